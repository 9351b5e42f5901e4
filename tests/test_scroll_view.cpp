// The scrolling view base and its window: when passes run, what they are
// clipped to, what persists between them, scrolling and the client DC.
#include "platform/scroll_view.h"
#include "platform/view_widget.h"
#include "test_support.h"
#include "view/math/page_step.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <gtest/gtest.h>

#include <vector>

namespace {

// Records every pass; can invalidate or resize from inside a pass.
class CTestView : public CScrollView {
public:
    // Each pass appends one entry to each of the three vectors: the clip box in page coordinates,
    // the clip in device pixels and the viewport origin. Index i in any of them is therefore the
    // i-th pass since the last Prepare or construction.
    void OnDraw(CDC* pDC) override {
        CRect box;
        pDC->GetClipBox(&box);
        clipBoxes.push_back(box);
        deviceClips.push_back(pDC->GetClipRect());
        origins.push_back(pDC->GetViewportOrg());
        // Filling exactly the clip box marks which pixels a pass touched, so PixelAt can later
        // show what a pass left alone.
        if (fill) pDC->FillSolidRect(box, colour);
        // Counts down so that only the first invalidateInPass passes invalidate again. With 1, a
        // single RenderPending call runs two passes.
        if (invalidateInPass > 0) {
            --invalidateInPass;
            Invalidate();
        }
        // Invalidating the same small rectangle in every pass never settles, which is how a test
        // reaches the limit on passes per call.
        if (alwaysInvalidate) InvalidateRect(&alwaysRect);
        // Only a positive width starts the resize, and resizeInPass is reset to an empty size so
        // that later passes do not resize again.
        if (resizeInPass.cx > 0) {
            // The image's address is taken before ResizeClient so the pass can check afterwards
            // whether the image it draws on was replaced or resized under it.
            imageDuringPass = &BackingImage();
            ResizeClient(resizeInPass.cx, resizeInPass.cy);
            resizeInPass = CSize();
            // This is true only when the same image object still has its starting width, that is,
            // when the resize waited for the pass to end.
            sameImageAfterResize =
                imageDuringPass == &BackingImage() && BackingImage().width() == widthAtStart;
        }
        if (updateInPass) {
            updateInPass = false;
            Invalidate();
            UpdateWindow(); // must not start a pass inside this one
            // Records the pass count right after UpdateWindow. A value of 1 shows that
            // UpdateWindow returned without running a pass inside this one.
            nestedPassesSeen = int(clipBoxes.size());
        }
    }
    void OnLButtonDown(UINT flags, CPoint p) override {
        downFlags = flags;
        downPoint = p;
    }

    // Each pass pushes exactly one clip box, so the size of clipBoxes is the number of passes.
    int Passes() const { return int(clipBoxes.size()); }

    std::vector<CRect> clipBoxes;
    std::vector<CRect> deviceClips;
    std::vector<CPoint> origins;
    bool fill = true;
    COLORREF colour = RGB(255, 0, 0);
    int invalidateInPass = 0;
    bool alwaysInvalidate = false;
    CRect alwaysRect = CRect(0, 0, 5, 5);
    // An empty size means no resize; a positive width triggers one resize in the next pass.
    CSize resizeInPass;
    const QImage* imageDuringPass = nullptr;
    int widthAtStart = 0;
    bool sameImageAfterResize = false;
    bool updateInPass = false;
    int nestedPassesSeen = 0;
    UINT downFlags = 0;
    CPoint downPoint;
};

// A window side that only counts what the view asks of it.
class CCountingHost : public CViewHost {
public:
    void ScheduleRender() override { ++schedules; }
    void ScrollSizesChanged() override { ++sizeChanges; }
    void PresentAndWait(int) override { ++presents; }
    // Keeps the latest state rather than a count, so a test sees whether capture is held right
    // now.
    void SetMouseCapture(bool on) override { capture = on; }
    void SetTitle(const std::string&) override {}
    void RefreshScreen() override { ++refreshes; }
    // The counters only grow. Tests compare them before and after a call instead of expecting
    // absolute values.
    int schedules = 0, sizeChanges = 0, presents = 0, refreshes = 0;
    bool capture = false;
};

COLORREF PixelAt(const CScrollView& view, int x, int y) {
    // Reads the backing image in client pixels, independent of the scroll position.
    return test_support::ColourAt(view.BackingImage(), x, y);
}

// A view of 200 x 100 whose first full pass has run.
void Prepare(CTestView& view, int cx = 200, int cy = 100) {
    // Resizing a new view invalidates the whole client, so exactly one pass is expected here; the
    // recorded vectors are then cleared so the test's indices start at its own first pass. A
    // failing ASSERT leaves only this helper, not the calling test.
    view.ResizeClient(cx, cy);
    ASSERT_EQ(view.RenderPending(), 1);
    view.clipBoxes.clear();
    view.deviceClips.clear();
    view.origins.clear();
}

} // namespace

TEST(ScrollView, ResizeInvalidatesTheWholeClient) {
    CTestView view;
    view.ResizeClient(200, 100);
    EXPECT_TRUE(view.HasPendingPaint());
    EXPECT_EQ(view.RenderPending(), 1);
    // The first pass covers the whole 200 x 100 client in a single pass.
    EXPECT_EQ(view.clipBoxes[0], CRect(0, 0, 200, 100));
    EXPECT_EQ(view.BackingImage().format(), QImage::Format_RGB32);
    EXPECT_FALSE(view.HasPendingPaint());
    // Once the paint has been consumed, a call with nothing invalid runs no pass and returns 0.
    EXPECT_EQ(view.RenderPending(), 0); // nothing invalid: no pass
}

TEST(ScrollView, TwoInvalidationsMakeOnePassOverTheirUnion) {
    CTestView view;
    Prepare(view);
    CRect a(10, 10, 20, 20), b(50, 40, 60, 70);
    view.InvalidateRect(&a);
    view.InvalidateRect(&b);
    EXPECT_EQ(view.RenderPending(), 1);
    // The pending area is the bounding box of both rectangles, (10,10)-(60,70), drawn in one pass
    // rather than two.
    EXPECT_EQ(view.clipBoxes[0], CRect(10, 10, 60, 70));
}

TEST(ScrollView, InvalidationOutsideTheClientIsClippedOrIgnored) {
    CTestView view;
    Prepare(view);
    CRect outside(300, 300, 400, 400);
    view.InvalidateRect(&outside);
    // A rectangle wholly outside the 200 x 100 client leaves nothing pending.
    EXPECT_FALSE(view.HasPendingPaint());
    CRect across(150, 80, 260, 140);
    view.InvalidateRect(&across);
    EXPECT_EQ(view.RenderPending(), 1);
    // (150,80,260,140) is cut to the client, giving (150,80,200,100).
    EXPECT_EQ(view.clipBoxes[0], CRect(150, 80, 200, 100));
}

TEST(ScrollView, InvalidateInsideAPassRunsASecondPass) {
    CTestView view;
    Prepare(view);
    view.invalidateInPass = 1;
    view.Invalidate();
    EXPECT_EQ(view.RenderPending(), 2);
    EXPECT_FALSE(view.HasPendingPaint());
}

TEST(ScrollView, PassesPerCallAreCappedAndTheRestIsScheduled) {
    CTestView view;
    CCountingHost host;
    view.SetHost(&host);
    Prepare(view);
    view.alwaysInvalidate = true;
    view.Invalidate();
    const int schedulesBefore = host.schedules;
    // Since every pass invalidates again, one call stops after 4 passes and returns that count
    // while paint is still pending.
    EXPECT_EQ(view.RenderPending(), 4);
    EXPECT_TRUE(view.HasPendingPaint());
    // Work left over past the cap is handed to the host through ScheduleRender instead of being
    // run in this call.
    EXPECT_GT(host.schedules, schedulesBefore); // the rest runs on a later turn
    // Every pass after the first was started by alwaysRect, so the last clip box is that 5 x 5
    // rectangle.
    EXPECT_EQ(view.clipBoxes.back(), CRect(0, 0, 5, 5));
    view.SetHost(nullptr);
}

TEST(ScrollView, InvalidateAsksTheHostAndAPassRefreshesTheScreen) {
    CTestView view;
    CCountingHost host;
    view.SetHost(&host);
    view.ResizeClient(100, 50);
    EXPECT_GE(host.schedules, 1);
    EXPECT_EQ(host.refreshes, 0); // nothing drawn yet
    view.RenderPending();
    // The host's screen refresh follows a pass that drew, not the invalidation itself.
    EXPECT_EQ(host.refreshes, 1);
    view.SetHost(nullptr);
}

TEST(ScrollView, ScrollPositionIsClampedToThePage) {
    CTestView view;
    Prepare(view);
    view.SetScrollSizes(MM_TEXT, CSize(1000, 3000));
    view.ScrollToPosition(CPoint(-5, 5000));
    // With a 1000 x 3000 page and a 200 x 100 client, the largest position is (800, 2900). So -5
    // becomes 0 and 5000 becomes 2900.
    EXPECT_EQ(view.GetScrollPosition(), CPoint(0, 2900));
    view.ScrollToPosition(CPoint(50, 100));
    EXPECT_EQ(view.GetScrollPosition(), CPoint(50, 100));
    view.ScrollToPosition(CPoint(900, 0));
    EXPECT_EQ(view.GetScrollPosition(), CPoint(800, 0));
    // A page shorter than the window does not scroll.
    view.SetScrollSizes(MM_TEXT, CSize(150, 80));
    // The largest position for a 150 x 80 page in a 200 x 100 client is below zero, so the
    // position is reset to (0, 0).
    EXPECT_EQ(view.GetScrollPosition(), CPoint(0, 0));
    view.ScrollToPosition(CPoint(10, 10));
    EXPECT_EQ(view.GetScrollPosition(), CPoint(0, 0));
}

TEST(ScrollView, NegativeTotalSizeCountsAsEmpty) {
    CTestView view;
    Prepare(view);
    view.SetScrollSizes(MM_TEXT, CSize(-10, -2000));
    // Negative dimensions are stored as zero, and nothing can scroll afterwards.
    EXPECT_EQ(view.GetTotalSize(), CSize(0, 0));
    view.ScrollToPosition(CPoint(5, 5));
    EXPECT_EQ(view.GetScrollPosition(), CPoint(0, 0));
}

TEST(ScrollView, ScrollingRepaintsTheWholeClientInPageCoordinates) {
    CTestView view;
    Prepare(view);
    view.SetScrollSizes(MM_TEXT, CSize(200, 1000));
    // The position is still (0, 0) after setting a larger page, so no repaint is queued.
    EXPECT_FALSE(view.HasPendingPaint()); // position unchanged
    view.ScrollToPosition(CPoint(0, 300));
    EXPECT_EQ(view.RenderPending(), 1);
    // After scrolling to y 300 the whole client is repainted. Its clip box is given in page
    // coordinates (0,300)-(200,400), while the device clip stays (0,0)-(200,100).
    EXPECT_EQ(view.clipBoxes[0], CRect(0, 300, 200, 400));
    EXPECT_EQ(view.deviceClips[0], CRect(0, 0, 200, 100));
    // The viewport origin (0, -300) maps page row 300 to client row 0.
    EXPECT_EQ(view.origins[0], CPoint(0, -300));
    // A smaller invalidation after scrolling: its clip box is in the page.
    CRect r(10, 10, 20, 20);
    view.InvalidateRect(&r);
    view.RenderPending();
    // The client rectangle (10,10,20,20) is moved down by the scroll of 300 to give
    // (10,310,20,320).
    EXPECT_EQ(view.clipBoxes[1], CRect(10, 310, 20, 320));
    // Scrolling to the same place changes nothing.
    view.ScrollToPosition(CPoint(0, 300));
    EXPECT_FALSE(view.HasPendingPaint());
}

TEST(ScrollView, ShrinkingTheTotalMovesThePositionAndRepaints) {
    CTestView view;
    CCountingHost host;
    view.SetHost(&host);
    Prepare(view);
    view.SetScrollSizes(MM_TEXT, CSize(200, 1000));
    view.ScrollToPosition(CPoint(0, 800));
    view.RenderPending();
    const int changes = host.sizeChanges;
    view.SetScrollSizes(MM_TEXT, CSize(200, 500));
    // Shrinking the page height to 500 with a client height of 100 makes 400 the largest top, so
    // the old position 800 is clamped to it. That move queues a repaint and tells the host that
    // the sizes changed.
    EXPECT_EQ(view.GetScrollPosition(), CPoint(0, 400));
    EXPECT_TRUE(view.HasPendingPaint());
    EXPECT_GT(host.sizeChanges, changes);
    view.SetHost(nullptr);
}

TEST(ScrollView, WhatAPassDoesNotRepaintPersists) {
    CTestView view;
    Prepare(view); // filled red
    view.colour = RGB(0, 0, 255);
    CRect r(0, 0, 10, 10);
    view.InvalidateRect(&r);
    view.RenderPending();
    EXPECT_EQ(PixelAt(view, 5, 5), RGB(0, 0, 255));
    EXPECT_EQ(PixelAt(view, 9, 9), RGB(0, 0, 255));
    // The right and bottom edges are exclusive, so pixel (10,10) lies outside (0,0,10,10) and
    // keeps the red from the first pass.
    EXPECT_EQ(PixelAt(view, 10, 10), RGB(255, 0, 0));
    EXPECT_EQ(PixelAt(view, 150, 50), RGB(255, 0, 0));
}

TEST(ScrollView, ResizeKeepsTheOldPictureAndBlackensTheNewArea) {
    CTestView view;
    Prepare(view); // 200 x 100 red
    // Growing the client keeps the old pixels at their place and fills the added area with black
    // before any pass runs.
    view.ResizeClient(300, 150);
    EXPECT_EQ(view.BackingImage().size(), QSize(300, 150));
    EXPECT_EQ(PixelAt(view, 10, 10), RGB(255, 0, 0));
    EXPECT_EQ(PixelAt(view, 199, 99), RGB(255, 0, 0));
    EXPECT_EQ(PixelAt(view, 250, 20), RGB(0, 0, 0));
    EXPECT_EQ(PixelAt(view, 20, 120), RGB(0, 0, 0));
    EXPECT_EQ(view.RenderPending(), 1);
    // The pass after the resize covers the whole new 300 x 150 client, not only the added strip.
    EXPECT_EQ(view.clipBoxes[0], CRect(0, 0, 300, 150));
}

TEST(ScrollView, AnEmptyClientRunsNoPass) {
    CTestView view;
    view.Invalidate();
    // A view that was never resized has an empty client, so Invalidate leads to no pass.
    EXPECT_EQ(view.RenderPending(), 0);
    view.ResizeClient(0, 50);
    EXPECT_EQ(view.RenderPending(), 0);
    view.ResizeClient(-20, -20);
    // Negative sizes leave a null backing image and no pass.
    EXPECT_TRUE(view.BackingImage().isNull());
    EXPECT_EQ(view.RenderPending(), 0);
}

TEST(ScrollView, AResizeDuringAPassWaitsForThePassToEnd) {
    CTestView view;
    Prepare(view);
    view.widthAtStart = 200;
    view.resizeInPass = CSize(120, 60);
    view.Invalidate();
    view.RenderPending();
    EXPECT_TRUE(view.sameImageAfterResize);
    // Once the pass ends, the deferred resize takes effect at 120 x 60.
    EXPECT_EQ(view.BackingImage().size(), QSize(120, 60));
    // The resize invalidated the new client; its pass ran in the same call.
    EXPECT_EQ(view.Passes(), 2);
    // The second pass covers the new client and runs within the same RenderPending call.
    EXPECT_EQ(view.clipBoxes[1], CRect(0, 0, 120, 60));
}

TEST(ScrollView, UpdateWindowInsideAPassStartsNoNestedPass) {
    CTestView view;
    Prepare(view);
    view.updateInPass = true;
    view.Invalidate();
    EXPECT_EQ(view.RenderPending(), 2);
    EXPECT_EQ(view.nestedPassesSeen, 1); // still in the first pass
}

TEST(ScrollView, UpdateWindowRendersAtOnce) {
    CTestView view;
    Prepare(view);
    view.Invalidate();
    view.UpdateWindow();
    // Outside a pass, UpdateWindow runs the pending pass at once, without RenderPending.
    EXPECT_EQ(view.Passes(), 1);
    EXPECT_FALSE(view.HasPendingPaint());
}

TEST(ScrollView, ClientDcDrawsInClientCoordinatesOnTheWholeImage) {
    CTestView view;
    CCountingHost host;
    view.SetHost(&host);
    Prepare(view);
    view.SetScrollSizes(MM_TEXT, CSize(200, 1000));
    view.ScrollToPosition(CPoint(0, 300));
    view.RenderPending();
    const int refreshes = host.refreshes;
    {
        CClientDC dc(&view);
        CRect box;
        dc.GetClipBox(&box);
        // Even while scrolled to y 300, the client DC clips to the whole client and has origin (0,
        // 0), so it draws in client pixels rather than page coordinates.
        EXPECT_EQ(box, CRect(0, 0, 200, 100));
        EXPECT_EQ(dc.GetViewportOrg(), CPoint(0, 0));
        dc.FillSolidRect(CRect(0, 0, 5, 5), RGB(0, 255, 0));
    }
    // The fill lands directly on the backing image without any pass.
    EXPECT_EQ(PixelAt(view, 2, 2), RGB(0, 255, 0));
    EXPECT_EQ(PixelAt(view, 6, 6), RGB(255, 0, 0));
    // Destroying the DC at the end of the block refreshes the screen exactly once.
    EXPECT_EQ(host.refreshes, refreshes + 1);
    view.SetHost(nullptr);
}

TEST(ScrollView, CaptureAndPausesGoToTheHostAndAreHarmlessWithout) {
    CTestView view;
    view.SetCapture();
    // Without a host, capture and waiting have nothing to forward to and return at once.
    view.ShowAndWait(1000); // headless: returns at once
    view.ReleaseCapture();
    CCountingHost host;
    view.SetHost(&host);
    view.SetCapture();
    EXPECT_TRUE(host.capture);
    view.ReleaseCapture();
    EXPECT_FALSE(host.capture);
    view.ShowAndWait(10);
    // With a host, ShowAndWait goes through PresentAndWait once.
    EXPECT_EQ(host.presents, 1);
    view.SetHost(nullptr);
}

// --- The window ---------------------------------------------------------------

TEST(ViewWidget, PassesRunFromTheEventLoopAndPaintsOnlyCopy) {
    auto owned = std::make_unique<CTestView>();
    CTestView* view = owned.get();
    // The widget takes ownership of the view, and the raw pointer is kept only to inspect it while
    // the widget lives.
    CViewWidget widget(std::move(owned));
    widget.resize(300, 200);
    widget.show();
    QApplication::processEvents();
    ASSERT_GE(view->Passes(), 1);
    const QSize client = widget.viewport()->size();
    // The backing image follows the viewport's size, which excludes the widget's frame and scroll
    // bars.
    EXPECT_EQ(view->BackingImage().size(), client);

    const int passes = view->Passes();
    view->Invalidate();
    // Invalidate only queues work. The pass runs on a later turn of the event loop.
    EXPECT_EQ(view->Passes(), passes); // not inside the caller
    QApplication::processEvents();
    EXPECT_EQ(view->Passes(), passes + 1);

    // A repaint of the viewport copies the stored image and does not count as a pass.
    widget.viewport()->repaint(); // an uncovered window: no pass
    QApplication::processEvents();
    EXPECT_EQ(view->Passes(), passes + 1);
}

TEST(ViewWidget, ScrollBarsFollowTheViewAndMoveIt) {
    auto owned = std::make_unique<CTestView>();
    CTestView* view = owned.get();
    CViewWidget widget(std::move(owned));
    widget.resize(300, 200);
    widget.show();
    QApplication::processEvents();
    view->SetScrollSizes(MM_TEXT, CSize(100, 2000));
    QApplication::processEvents();
    const int clientHeight = widget.viewport()->height();
    // The scroll bar's maximum is the page height minus the client height, so its value is the
    // scroll position.
    EXPECT_EQ(widget.verticalScrollBar()->maximum(), 2000 - clientHeight);
    widget.verticalScrollBar()->setValue(500);
    // Moving the bar scrolls the view at once, and the repaint follows on the next turn of the
    // event loop with a clip box starting at row 500.
    EXPECT_EQ(view->GetScrollPosition(), CPoint(0, 500));
    QApplication::processEvents();
    EXPECT_EQ(view->clipBoxes.back().top, 500);
    view->ScrollToPosition(CPoint(0, 100));
    // Scrolling from the view's side moves the bar back in step with it.
    EXPECT_EQ(widget.verticalScrollBar()->value(), 100);
}

TEST(ViewWidget, MousePressReachesTheViewInClientCoordinates) {
    auto owned = std::make_unique<CTestView>();
    CTestView* view = owned.get();
    CViewWidget widget(std::move(owned));
    widget.resize(300, 200);
    widget.show();
    QApplication::processEvents();
    // The press at (40,30) in viewport coordinates reaches the view unchanged. Its button and
    // Shift modifier become the MK_LBUTTON and MK_SHIFT flags.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(40, 30), QPointF(40, 30), Qt::LeftButton,
                      Qt::LeftButton, Qt::ShiftModifier);
    QApplication::sendEvent(widget.viewport(), &press);
    EXPECT_EQ(view->downPoint, CPoint(40, 30));
    EXPECT_EQ(view->downFlags, MK_LBUTTON | MK_SHIFT);
}

TEST(ViewWidget, PresentAndWaitShowsTheImageWithoutAPass) {
    auto owned = std::make_unique<CTestView>();
    CTestView* view = owned.get();
    CViewWidget widget(std::move(owned));
    widget.resize(300, 200);
    widget.show();
    QApplication::processEvents();
    const int passes = view->Passes();
    view->Invalidate(); // queued; the wait must not run it inside a pass
    // Marks the view as inside a pass, so the wait must show the image without running the queued
    // invalidation.
    view->SetInPass(true);
    widget.PresentAndWait(1);
    view->SetInPass(false);
    EXPECT_EQ(view->Passes(), passes);
    // The invalidation queued before the wait is still pending afterwards and runs on the next
    // RenderPending.
    EXPECT_TRUE(view->HasPendingPaint());
    view->RenderPending();
    EXPECT_EQ(view->Passes(), passes + 1);
}

// --- Page steps ----------------------------------------------------------------

// A page step goes a whole window unless that cuts a figure that fits in
// it; then it stops where none is cut, never past a whole window. Expected
// tops by hand: window [t, t + 768), figures as [top, bottom).
struct PageStepCase {
    // direction is +1 for a step down and -1 for a step up; maxTop is the largest top a step may
    // reach.
    int from, direction, maxTop, contentEnd;
    std::vector<paging::Band> figures;
    int expected;
    const char* source;
};

// Three figures of 400 rows. In the cases below, only each figure's box has to lie inside the
// window.
const std::vector<paging::Band> kBoxed = {
    {100, 500, 130, 440}, {620, 1020, 650, 960}, {1140, 1540, 1170, 1480}};

// Worked example: from 0, a whole step down gives 768, and the window [768,1536) cuts the figure
// [1000,1600). That figure fits in 768 rows, so the window ends at its top, giving 1000 - 768 =
// 232. Going up from 1500, a whole step gives 732, whose window cuts it, so the figure's bottom
// 1600 ends the window: 1600 - 768 = 832.
const PageStepCase kPageSteps[] = {
    {0, 1, 232, 1000, {}, 232, "no figure: to the page's end"},
    {0, 1, 5000, 5000, {{100, 400}}, 768, "a figure above the new window: whole step"},
    {0, 1, 232, 600, {{220, 577}}, 220, "232 cuts [220,577): it stands at the top"},
    {220, 1, 232, 600, {{220, 577}}, 220, "at the end, all shown: stays"},
    {220, 1, 232, 995, {{220, 577}}, 232, "text below the window: cut as before"},
    {0, 1, 5000, 5000, {{1000, 1600}}, 232, "1536 cuts it: the window ends at its top"},
    {0, 1, 5000, 5000, {{159, 601}, {1156, 1598}}, 159, "388 cuts the first: 159 shows it on top"},
    {159, 1, 5000, 5000, {{159, 601}, {1156, 1598}}, 927, "927 shows the second whole"},
    {0, 1, 5000, 5000, {{500, 1400}}, 768, "taller than the window: cut as before"},
    {927, -1, 5000, 5000, {{159, 601}, {1156, 1598}}, 159, "159 cuts none"},
    {1000, -1, 5000, 5000, {{100, 400}}, 400, "232 cuts [100,400): the window starts below it"},
    {1500, -1, 5000, 5000, {{1000, 1600}}, 832, "732 cuts it: it stands at the bottom"},
    {300, -1, 5000, 5000, {{100, 400}}, 0, "to the page's top"},
    // Figures drawn only with their box [box top, box bottom) inside the window.
    {0, 1, 5000, 5000, kBoxed, 620, "768 cuts the third, passing the second: the second on top"},
    {620, 1, 5000, 5000, kBoxed, 1140, "the third, its box cut at 1388, on top"},
    {1140, -1, 5000, 5000, kBoxed, 372, "372 shows the second; the first's box is cut"},
};

TEST(PageStep, StopsWhereNoFigureIsCut) {
    for (const PageStepCase& c : kPageSteps) {
        SCOPED_TRACE(c.source);
        // Every case uses a window 768 rows high, and each failure is labelled with the case's
        // text.
        EXPECT_EQ(paging::PageStepTop(c.from, c.direction, 768, c.maxTop, c.contentEnd, c.figures),
                  c.expected);
    }
}

// A view that stops every page step 37 rows on.
class CShortStepView : public CTestView {
public:
    // Ignores figures and always moves 37 rows. A call made while paint is still pending is
    // counted, to show a step was taken on an old picture.
    int PageStepTop(int from, int direction) const override {
        if (HasPendingPaint()) ++stepsOnAStalePicture;
        return from + 37 * direction;
    }
    mutable int stepsOnAStalePicture = 0;
};

TEST(ViewWidget, PageStepsByKeyAndBarGoWhereTheViewSays) {
    auto owned = std::make_unique<CShortStepView>();
    CShortStepView* view = owned.get();
    CViewWidget widget(std::move(owned));
    widget.resize(300, 200);
    widget.show();
    QApplication::processEvents();
    view->SetScrollSizes(MM_TEXT, CSize(100, 2000));
    QKeyEvent down(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
    QApplication::sendEvent(&widget, &down);
    // The Page Down key is routed through the view's PageStepTop, giving 0 + 37.
    EXPECT_EQ(view->GetScrollPosition().y, 37);
    widget.verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
    // The scroll bar's page actions use the same step, giving 37 + 37 = 74 and then back to 37.
    EXPECT_EQ(view->GetScrollPosition().y, 74);
    widget.verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepSub);
    EXPECT_EQ(view->GetScrollPosition().y, 37);
    // Held down, the key's steps come before the event loop runs: each is
    // still taken on the picture of the step before.
    for (int i = 0; i < 3; ++i) QApplication::sendEvent(&widget, &down);
    // Three more presses give 37 + 3 * 37 = 148. A zero stale count means the widget rendered the
    // pending paint before asking for each step.
    EXPECT_EQ(view->GetScrollPosition().y, 148);
    EXPECT_EQ(view->stepsOnAStalePicture, 0);
    // End and Home: the last screen (2000 - 200 rows high) and the top.
    QKeyEvent end(QEvent::KeyPress, Qt::Key_End, Qt::NoModifier);
    QApplication::sendEvent(&widget, &end);
    // End scrolls to the page height minus the viewport height, the largest position.
    EXPECT_EQ(view->GetScrollPosition().y, 2000 - widget.viewport()->height());
    QKeyEvent home(QEvent::KeyPress, Qt::Key_Home, Qt::ControlModifier);
    QApplication::sendEvent(&widget, &home);
    // Ctrl+Home returns to the top row.
    EXPECT_EQ(view->GetScrollPosition().y, 0);
}
