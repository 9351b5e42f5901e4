// Each figure of a page shows its own state: the same pixels whether the
// page is drawn in one tall window, scrolled to the figure in a short one,
// or reached after every other figure was visited and its buttons clicked;
// and the pages where figures used to take each other's values.
#include "test_support.h"

#include <QImage>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using test_support::Control;
using test_support::ControlLog;
using test_support::ControlsOfRepaint;
using test_support::InRunDir;
using test_support::TextRecorder;

constexpr int kWidth = 1280;
constexpr int kOpenHeight = 960;

struct Band {
    int top, bottom; // page rows of a figure box
};

// A view on the sample topic in a window of the size, on a plain background
// (the pattern follows the window's height, the figures must not).
std::unique_ptr<CPemroView> Open(const std::string& code, int height,
                                 TextRecorder* text = nullptr) {
    auto v = std::make_unique<CPemroView>();
    v->m_pTextSink = text;
    v->ResetTopic(-1);
    v->m_strTopicCode = code;
    v->m_nBackgroundMode = 0;
    v->ResizeClient(kWidth, height);
    test_support::RenderUntilDrawn(*v);
    return v;
}

// The figure boxes of the page, each once, from a full pass.
std::vector<Band> FigureBands(CPemroView& v) {
    v.m_nPrintFigureCount = 0;
    v.m_bRecordPrintFigures = TRUE;
    v.Invalidate();
    test_support::RenderUntilDrawn(v);
    v.m_bRecordPrintFigures = FALSE;
    std::vector<Band> bands;
    for (int i = 0; i < v.m_nPrintFigureCount; ++i) {
        const Band b{v.m_anPrintFigureTop[i], v.m_anPrintFigureBottom[i]};
        const bool known = std::any_of(bands.begin(), bands.end(), [&](const Band& o) {
            return o.top == b.top && o.bottom == b.bottom;
        });
        if (!known && b.bottom > b.top) bands.push_back(b);
    }
    return bands;
}

// The rows of the figure box as the window shows them now.
QImage BoxOf(const CPemroView& v, const Band& b) {
    return v.BackingImage().copy(0, b.top - v.m_nClipTop, kWidth, b.bottom - b.top);
}

void ScrollTo(CPemroView& v, const Band& b) {
    v.ScrollToPosition(CPoint(0, std::max(0, b.top - 40)));
    v.Invalidate();
    test_support::RenderUntilDrawn(v);
}

// A click on every control drawn inside the figure box, once each.
void ClickEveryButton(CPemroView& v, const Band& b) {
    ScrollTo(v, b);
    const ControlLog log = ControlsOfRepaint(&v);
    for (const Control& c : log.controls) {
        const int y = (c.box.top + c.box.bottom) / 2;
        if (y < b.top || y >= b.bottom) continue;
        test_support::ClickPage(v, (c.box.left + c.box.right) / 2, y);
    }
}

int DifferentPixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return a.width() * a.height();
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

// The sample pages with more than one figure, counted by a layout pass in a
// window one row tall: every figure is placed, none is drawn. Every test
// process builds its list of tests, so the count runs only where these tests
// are selected.
std::vector<std::string> PagesWithFigures() {
    const std::string filter = ::testing::GTEST_FLAG(filter);
    if (filter != "*" && filter.find("FigureStateSweep") == std::string::npos) return {};
    InRunDir dir;
    std::vector<std::string> pages;
    const std::filesystem::path data = std::filesystem::path(test_paths::kRunDir) / "data";
    for (const auto& e : std::filesystem::directory_iterator(data)) {
        if (e.path().extension() != ".txt") continue;
        const std::string page = e.path().stem().string();
        auto v = Open(page, 1);
        if (FigureBands(*v).size() >= 2) pages.push_back(page);
    }
    std::sort(pages.begin(), pages.end());
    return pages;
}

class FigureStateSweep : public ::testing::TestWithParam<std::string> {};

TEST_P(FigureStateSweep, EachFigureLooksTheSameHoweverItIsReached) {
    InRunDir dir;
    const std::string page = GetParam();
    auto probe = Open(page, kOpenHeight);
    const std::vector<Band> bands = FigureBands(*probe);
    ASSERT_GE(bands.size(), 2u);
    int tallest = 0;
    for (const Band& b : bands) tallest = std::max(tallest, b.bottom - b.top);
    // High enough for the line height of the whole width (8 rows, then
    // 17.68 a line: 751 rows for 42 lines, by hand), as a wide window lays
    // the page out narrower.
    const int shortHeight = std::max(tallest + 160, (kWidth / 30 * 1768 + 99) / 100 + 8);
    const int tallHeight = probe->GetTotalSize().cy + 200;
    probe.reset();

    auto tall = Open(page, tallHeight);
    for (size_t k = 0; k < bands.size(); ++k) {
        SCOPED_TRACE(page + " figure " + std::to_string(k));
        const QImage inTall = BoxOf(*tall, bands[k]);

        auto scrolled = Open(page, shortHeight);
        ScrollTo(*scrolled, bands[k]);
        EXPECT_EQ(DifferentPixels(inTall, BoxOf(*scrolled, bands[k])), 0) << "scrolled to it";

        auto visited = Open(page, shortHeight);
        for (size_t j = 0; j < bands.size(); ++j)
            if (j != k) ClickEveryButton(*visited, bands[j]);
        // The last press stays stored in window coordinates, where a button
        // under it shows pressed: a press in the margin, as a user's
        // next press elsewhere would.
        test_support::ClickPoint(*visited, CPoint(2, 2));
        ScrollTo(*visited, bands[k]);
        EXPECT_EQ(DifferentPixels(inTall, BoxOf(*visited, bands[k])), 0)
            << "after the other figures' buttons";
    }
}

GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(FigureStateSweep);
INSTANTIATE_TEST_SUITE_P(Pages, FigureStateSweep, ::testing::ValuesIn(PagesWithFigures()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             return "p" + info.param;
                         });

// --- Pages where one figure took another's values ----------------------------------

class FigureStateRegression : public ::testing::Test {
protected:
    InRunDir dir;
    TextRecorder text;

    // The text of a full repaint.
    void Repaint(CPemroView& v) {
        text.pieces.clear();
        v.Invalidate();
        test_support::RenderUntilDrawn(v);
    }
};

// Gauss's system 1/(i+j+2) with the right-hand side 1/(i+101), solved to the
// end: x = 0.107503, -0.542999, 0.548597 (exact fractions, python3), still
// shown after the matrix figure below has been drawn.
TEST_F(FigureStateRegression, EliminationKeepsItsSystemAfterTheMatrixFigureWasDrawn) {
    auto v = Open("201", kOpenHeight, &text);
    const std::vector<Band> bands = FigureBands(*v);
    ASSERT_GE(bands.size(), 2u);
    for (int i = 0; i < 12; ++i) test_support::PressControl(*v, u8"下一步");
    ScrollTo(*v, bands[1]);
    v->ScrollToPosition(CPoint(0, 0));
    Repaint(*v);
    for (const char* x : {"0.1075", "-0.5430", "0.5486"}) EXPECT_TRUE(text.Saw(x)) << x;
    EXPECT_FALSE(text.Saw(u8"无法三角分解"));
}

// The midpoint sum of x^2 over [0, 1] in one piece is 0.5^2 = 0.25; the
// table of sums below the figure draws with other sample points.
TEST_F(FigureStateRegression, RiemannFigureKeepsItsMidpointWhenTheTableShows) {
    auto v = Open("323", 4000, &text);
    Repaint(*v);
    const ControlLog log = ControlsOfRepaint(v.get());
    EXPECT_NE(log.Find(u8"取中点"), nullptr);
    EXPECT_EQ(log.Find(u8"取左端点"), nullptr);
    EXPECT_TRUE(text.Saw("0.250000"));
    EXPECT_FALSE(text.Saw("0.000000"));
}

// The shifted Γ density, λ = 5, α = 5, β = 6, peaks at λ + (α-1)/β = 5.6667
// with the height 6^5 (2/3)^4 e^-4 / 4! = 1.1722 (python3): drawn there with
// the Poisson figure's λ = 2 above it, on screen and in print.
TEST_F(FigureStateRegression, GammaFigureUsesItsOwnShift) {
    auto v = Open("212", 6000);
    CPemroView& g = *v; // the Γ figure is the page's last
    ASSERT_DOUBLE_EQ(g.m_dLambda, 5.0);
    const auto px = [&](double x) {
        return g.m_nPlotLeft + int((x - g.m_dXMin) / (g.m_dXMax - g.m_dXMin) * g.m_nPlotWidth);
    };
    const auto py = [&](double y) {
        return g.m_nPlotBottom - int((y - g.m_dYMin) / (g.m_dYMax - g.m_dYMin) * g.m_nPlotHeight);
    };
    const auto drawnNear = [&](double x, double y) {
        const int cx = px(x) - g.m_nClipLeft, cy = py(y) - g.m_nClipTop;
        return test_support::CountColour(g.BackingImage(), g.m_crGround, cx - 3, cy - 4, cx + 4,
                                         cy + 5) < 7 * 9;
    };
    EXPECT_TRUE(drawnNear(5.0 + 4.0 / 6.0, 1.1722));
    EXPECT_FALSE(drawnNear(5.0 + 4.0 / 6.0, 0.6));
    EXPECT_FALSE(drawnNear(4.8, 0.6));

    QImage sheet(1000, 1400, QImage::Format_RGB32);
    CDC dc(&sheet);
    dc.SetPrinting(TRUE);
    CPrintInfo info;
    v->OnPreparePrinting(&info);
    v->OnBeginPrinting(&dc, &info);
    for (UINT page = 1; page <= info.GetMaxPage(); ++page) {
        info.m_nCurPage = page;
        sheet.fill(Qt::white);
        v->OnPrint(&dc, &info);
        EXPECT_DOUBLE_EQ(v->m_dLambda, 5.0) << "sheet " << page;
    }
    v->OnEndPrinting(&dc, &info);
}

// "r-型" of the polar region acts, and stays, while the Riemann figure at the
// top of the page draws in the same passes.
TEST_F(FigureStateRegression, PolarRegionTypeStaysWithItsFigure) {
    auto v = Open("320", 4000);
    const std::vector<Band> bands = FigureBands(*v);
    ASSERT_EQ(bands.size(), 4u);
    const QImage before = BoxOf(*v, bands[3]);
    test_support::PressControl(*v, u8"r-型");
    EXPECT_EQ(v->m_nDemoOption, 2);
    const QImage clicked = BoxOf(*v, bands[3]);
    EXPECT_GT(DifferentPixels(before, clicked), 0);
    v->Invalidate();
    test_support::RenderUntilDrawn(*v);
    EXPECT_EQ(DifferentPixels(clicked, BoxOf(*v, bands[3])), 0);
    EXPECT_EQ(v->m_nDemoOption, 2);
}

// The region figures of page 320 (the second and third) each keep the point
// picked in them: after x_型 the second shows the column of x² ≤ y ≤ x at
// its point, the third the strip whose left side stands at its own, both
// in (255, 100, 100) (hand: x² 0.09 to x 0.3 at 0.3, 0.36 to 0.6 at 0.6).
TEST_F(FigureStateRegression, EachRegionFigureKeepsThePointPickedInIt) {
    auto v = Open("320", 4000);
    v->m_nPrevClipBottom = 0; // every figure draws its buttons
    for (const Control& c : ControlsOfRepaint(v.get()).controls)
        if (c.label == Gbk(u8"x_型"))
            test_support::ClickPage(*v, (c.box.left + c.box.right) / 2,
                                    (c.box.top + c.box.bottom) / 2);
    std::vector<CPemroView::PlotMap> maps = v->m_aPlotMaps;
    std::sort(maps.begin(), maps.end(), [](const auto& a, const auto& b) { return a.top < b.top; });
    ASSERT_EQ(maps.size(), 4u);
    // The client point of a world point of the figure.
    const auto at = [&](int figure, double x, double y) {
        const CPemroView::PlotMap& m = maps[size_t(figure)];
        return CPoint(
            m.left + int((x - m.xMin) / (m.xMax - m.xMin) * (m.right - m.left)) - v->m_nClipLeft,
            m.bottom - int((y - m.yMin) / (m.yMax - m.yMin) * (m.bottom - m.top)) - v->m_nClipTop);
    };
    const auto pick = [&](int figure, double x, double y) {
        const CPoint p = at(figure, x, y);
        v->OnMouseMove(0, p);
        v->OnLButtonDown(MK_LBUTTON, p);
        v->OnLButtonUp(0, p);
        test_support::RenderUntilDrawn(*v);
    };
    pick(2, 0.3, 0.2);
    pick(1, 0.6, 0.45);
    v->m_nPrevClipBottom = 0;
    v->Invalidate();
    test_support::RenderUntilDrawn(*v);
    const struct {
        int figure;
        double x, y;
        bool marked;
    } rows[] = {
        {1, 0.6, 0.5, true},
        {1, 0.3, 0.2, false},
        {2, 0.3, 0.2, true},
        {2, 0.6, 0.5, false},
    };
    for (const auto& r : rows) {
        const CPoint p = at(r.figure, r.x, r.y);
        const int marks = test_support::CountColour(v->BackingImage(), RGB(255, 100, 100), p.x - 2,
                                                    p.y - 2, p.x + 3, p.y + 3);
        EXPECT_EQ(marks > 0, r.marked) << r.figure << " " << r.x << "," << r.y;
    }
}

// --- Settings of the whole page --------------------------------------------------

class FigureStatePageSettings : public ::testing::Test {
protected:
    test_support::ScratchDir scratch{"figstate"};

    // Two figures of the same frame and range, one function each, under
    // coefficients the script sets once before them.
    std::unique_ptr<CPemroView> TwoCurves(int f1, int f2) {
        std::filesystem::create_directories("data");
        std::string blank;
        for (int i = 0; i < 12; ++i) blank += "107\n";
        const auto curve = [](int f) {
            return "700Curve(0.3,3,34,9," + std::to_string(f) + ",-1,0,-2,2,-2,2,-2,2)\n";
        };
        test_support::WriteScript("901", u8"014图\n700DATA1(0,0.5,0,-1,0,0,0,)\n" + curve(f1) +
                                             blank + curve(f2) + blank);
        return Open("901", 2400);
    }
    static int Differ(CPemroView& v) {
        const std::vector<Band> b = FigureBands(v);
        EXPECT_EQ(b.size(), 2u);
        return b.size() == 2 ? DifferentPixels(BoxOf(v, b[0]), BoxOf(v, b[1])) : -1;
    }
};

// Coefficients set once before the figures hold for both: the same function
// draws the same picture in each.
TEST_F(FigureStatePageSettings, ASettingMadeOnceBeforeTheFiguresHoldsForAll) {
    auto v = TwoCurves(39, 39);
    EXPECT_EQ(Differ(*v), 0);
    EXPECT_GT(Differ(*TwoCurves(39, 21)), 0);
}

// A function chosen from the menu holds for every figure, also when it is
// the one the last figure drawn already shows.
TEST_F(FigureStatePageSettings, AFunctionChosenFromTheMenuHoldsForEveryFigure) {
    for (const int chosen : {39, 21}) {
        SCOPED_TRACE(chosen);
        auto v = TwoCurves(39, 21);
        v->m_nPendingFuncF = v->m_nPendingFuncUpper = v->m_nPendingFuncRight = chosen;
        v->m_bSelectionPending = 1;
        EXPECT_EQ(Differ(*v), 0);
    }
}

} // namespace
