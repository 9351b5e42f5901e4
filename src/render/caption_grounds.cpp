// A figure's captions kept readable over the lines the figure draws through
// them: each caption remembers its box, and when the figure is done the
// lines across it give way to it and to the ground about it.
#include "platform/dc_internal.h"
#include "view/view.h"

#include <QImage>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <utility>

namespace {

// Words only: a name of a letter or two stands where lines meet.
constexpr int kMinCaptionBytes = 4;
// A caption or button larger than any screen (a hostile page's run of text)
// is written as it comes: its box is not kept.
constexpr int kMaxGuardWidth = 4096, kMaxGuardHeight = 1024;

// The surface's pixels as colours (GetPixel's values), four at a time:
// a box is read several times a pass for every caption and button.
void ToColours(const std::uint32_t* from, COLORREF* to, size_t n) {
#if defined(__SSE2__)
    const __m128i low = _mm_set1_epi32(0xFF), green = _mm_set1_epi32(0xFF00);
    for (; n >= 4; n -= 4, from += 4, to += 4) {
        const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
        const __m128i red = _mm_and_si128(_mm_srli_epi32(p, 16), low);
        const __m128i blue = _mm_slli_epi32(_mm_and_si128(p, low), 16);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to),
                         _mm_or_si128(_mm_or_si128(red, blue), _mm_and_si128(p, green)));
    }
#endif
    for (; n > 0; --n) *to++ = dcdetail::FromRgb32(*from++);
}

bool Keepable(const CRect& box) {
    return !box.IsRectEmpty() && box.Width() <= kMaxGuardWidth && box.Height() <= kMaxGuardHeight;
}

std::vector<COLORREF> BoxPixels(const CDC& dc, const CRect& box) {
    if (box.IsRectEmpty()) return {};
    const int w = box.Width();
    std::vector<COLORREF> pixels(size_t(w) * size_t(box.Height()), CLR_INVALID);
    // GetPixel's reads, the image asked for its layout and the clip cut
    // once for the box rather than at every pixel.
    const QImage* image = dc.Surface();
    if (!image || image->width() != dc.Width() || image->height() != dc.Height()) return pixels;
    const auto* bits = reinterpret_cast<const std::uint32_t*>(image->constBits());
    const size_t stride = size_t(image->bytesPerLine() / 4);
    const CRect clip = dc.GetClipRect();
    const CPoint org = dc.GetViewportOrg();
    const long long left = (long long)box.left + org.x, right = (long long)box.right + org.x;
    const long long x0 = std::max<long long>(left, clip.left);
    const long long x1 = std::min<long long>(right, clip.right);
    if (x0 >= x1) return pixels;
    for (int y = box.top; y < box.bottom; ++y) {
        const long long dy = (long long)y + org.y;
        if (dy < clip.top || dy >= clip.bottom) continue;
        const std::uint32_t* row = bits + size_t(dy) * stride;
        ToColours(row + x0, pixels.data() + size_t(y - box.top) * size_t(w) + size_t(x0 - left),
                  size_t(x1 - x0));
    }
    return pixels;
}

// The colours that fill the ground about the box: those that run on for
// a stretch along the ring just outside it. A line crossing the ring shows
// there in a run of a few pixels only.
std::vector<COLORREF> GroundColours(const CDC& dc, const CRect& box) {
    constexpr int kGroundRun = 6;
    std::vector<COLORREF> ground;
    COLORREF last = CLR_INVALID;
    int run = 0;
    const auto step = [&](int x, int y) {
        const COLORREF c = dc.GetPixel(x, y);
        run = c == last ? run + 1 : 1;
        last = c;
        if (run == kGroundRun && c != CLR_INVALID &&
            std::find(ground.begin(), ground.end(), c) == ground.end())
            ground.push_back(c);
    };
    const auto side = [&](int x0, int y0, int dx, int dy, int n) {
        last = CLR_INVALID;
        for (int i = 0; i < n; ++i) step(x0 + i * dx, y0 + i * dy);
    };
    const int w = box.Width() + 2, h = box.Height() + 2;
    side(box.left - 1, box.top - 1, 1, 0, w);
    side(box.left - 1, box.bottom, 1, 0, w);
    side(box.left - 1, box.top - 1, 0, 1, h);
    side(box.right, box.top - 1, 0, 1, h);
    return ground;
}

// The rows (or columns) a thin straight line runs along: bands of at most
// four `full` rows, inside the box (a fill that reaches the box's edge is
// no line), widened by a row beside them the line shares with the strokes
// (`near`).
std::vector<bool> ThinBands(const std::vector<bool>& full, const std::vector<bool>& near) {
    const int n = int(full.size());
    std::vector<bool> band(size_t(n), false);
    for (int i = 0; i < n;) {
        if (!full[size_t(i)]) {
            ++i;
            continue;
        }
        int j = i;
        while (j < n && full[size_t(j)]) ++j;
        int from = i, to = j;
        if (from > 1 && near[size_t(from - 1)] && to - from < 4) --from;
        if (to + 1 < n && near[size_t(to)] && to - from < 4) ++to;
        if (from > 0 && to < n && to - from <= 4)
            for (int k = from; k < to; ++k) band[size_t(k)] = true;
        i = j;
    }
    return band;
}

} // namespace

void CPemroView::GuardCaption(CDC* pDC, int x, int y, const char* gbk, int count) {
    const bool guard = m_bHoldValueLabels && m_bNoteFigureBoxes && count >= kMinCaptionBytes &&
                       pDC->GetBkMode() == TRANSPARENT && !pDC->IsDrawingDiscarded();
    if (!guard) {
        pDC->TextOut(x, y, gbk, count);
        return;
    }
    std::string text(gbk, size_t(count));
    CRect box = pDC->GetTextInk(text);
    if (box.IsRectEmpty()) {
        pDC->TextOut(x, y, gbk, count);
        return;
    }
    box.OffsetRect(x, y);
    box = CRect(box.left - 1, box.top - 1, box.right + 1, box.bottom + 1);
    // The page's own text below or beside the figure is no caption of it.
    const CRect inFrame = box.Intersect(m_rcFigureFrame);
    if (inFrame.Width() <= 0 || inFrame.Height() <= 0 || !Keepable(box)) {
        pDC->TextOut(x, y, gbk, count);
        return;
    }
    // Written again in place (a figure drawn over in one pass): what lay
    // under the first stays what lies under it.
    for (CaptionGround& k : m_aCaptionGrounds)
        if (k.dc == pDC && k.x == x && k.y == y && k.text == text && k.box == box) {
            pDC->TextOut(x, y, gbk, count);
            k.colour = pDC->GetTextColor();
            k.written = BoxPixels(*pDC, box);
            return;
        }
    CaptionGround c{pDC,
                    x,
                    y,
                    std::move(text),
                    pDC->GetTextColor(),
                    pDC->GetClipRect(),
                    box,
                    BoxPixels(*pDC, box),
                    {},
                    false,
                    false};
    pDC->TextOut(x, y, gbk, count);
    c.written = BoxPixels(*pDC, box);
    m_aCaptionGrounds.push_back(std::move(c));
}

void CPemroView::GuardButton(CDC* pDC, const CRect& box) {
    if (!m_bHoldValueLabels || !m_bNoteFigureBoxes || !pDC || pDC->IsDrawingDiscarded() ||
        !Keepable(box))
        return;
    std::vector<COLORREF> pixels = BoxPixels(*pDC, box);
    // Nothing to take out from under it: the box covers what lay there.
    m_aCaptionGrounds.push_back({pDC, box.left, box.top, std::string(), pDC->GetTextColor(),
                                 pDC->GetClipRect(), box, pixels, pixels, true, true});
}

void CPemroView::ReleaseCaptionGrounds(const CRect& box) {
    const auto meets = [&](const CaptionGround& c) {
        const CRect i = c.box.Intersect(box);
        return i.Width() > 0 && i.Height() > 0;
    };
    m_aCaptionGrounds.erase(
        std::remove_if(m_aCaptionGrounds.begin(), m_aCaptionGrounds.end(), meets),
        m_aCaptionGrounds.end());
}

void CPemroView::RestoreCaptionGrounds() {
    for (CaptionGround& c : m_aCaptionGrounds) {
        CDC* dc = c.dc;
        if (dc->IsDrawingDiscarded()) continue;
        // Under a button lies nothing it keeps (it covers what lay there):
        // it asks for no ground.
        const std::vector<COLORREF> ground =
            c.button ? std::vector<COLORREF>() : GroundColours(*dc, c.box);
        if (ground.empty() && !c.button) continue;
        const auto isGround = [&](COLORREF k) {
            return std::find(ground.begin(), ground.end(), k) != ground.end();
        };
        const int w = c.box.Width(), h = c.box.Height();
        const size_t area = size_t(w) * size_t(h);
        const std::vector<COLORREF> now = BoxPixels(*dc, c.box);
        // Lines drawn there before the caption, and drawn over it after.
        std::vector<unsigned char> lined(area, 0), line(area, 0);
        bool anyLine = false;
        for (size_t i = 0; i < area; ++i) {
            const COLORREF u = c.under[i];
            // (Ink of the caption's own colour under it is the caption, drawn
            // before in this pass where a font step has moved it.)
            const bool before = !c.underKept && u != CLR_INVALID && u != c.colour &&
                                c.written[i] == u && !isGround(u);
            lined[i] = before;
            line[i] = before || now[i] != c.written[i];
            anyLine = anyLine || line[i];
        }
        // No line crosses it and none lay under it: nothing gives way.
        if (!anyLine) continue;
        // Only thin straight lines across the whole caption give way (an
        // axis, a frame's edge, a grid line): a curve or an arrow that meets
        // it is what the figure shows, and stays; so does a fill laid over
        // it or a fill's edge it stands on.
        // A row is full when the line and the caption's ink take nearly all
        // of it, the line a quarter at least (it runs on under the strokes).
        std::vector<int> rowLine(size_t(h), 0), rowInk(size_t(h), 0), columnLine(size_t(w), 0),
            columnInk(size_t(w), 0);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const size_t i = size_t(y * w + x);
                if (line[i])
                    ++rowLine[size_t(y)], ++columnLine[size_t(x)];
                else if (c.written[i] != c.under[i])
                    ++rowInk[size_t(y)], ++columnInk[size_t(x)];
            }
        const auto full = [](const std::vector<int>& on, const std::vector<int>& ink, int len,
                             int least) {
            std::vector<bool> f(on.size());
            for (size_t k = 0; k < on.size(); ++k)
                f[k] = 5 * (on[k] + ink[k]) >= 4 * len && 4 * on[k] >= least * len && on[k] > 0;
            return f;
        };
        const std::vector<bool> rowBand = ThinBands(full(rowLine, rowInk, w, 1),
                                                    full(rowLine, rowInk, w, 0)),
                                columnBand = ThinBands(full(columnLine, columnInk, h, 1),
                                                       full(columnLine, columnInk, h, 0));
        const auto at = [&](int px, int py) {
            return px >= 0 && px < w && py >= 0 && py < h
                       ? c.under[size_t(py) * size_t(w) + size_t(px)]
                       : dc->GetPixel(c.box.left + px, c.box.top + py);
        };
        const CRect clip = dc->GetClipRect();
        dc->SetClipRect(c.clip);
        bool changed = false;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const size_t i = size_t(y) * size_t(w) + size_t(x);
                if (!line[i] || !(c.button || rowBand[size_t(y)] || columnBand[size_t(x)]))
                    continue;
                // A line drawn over the caption: the caption as written. One
                // drawn before it: the nearest ground along the row, else along
                // the column.
                COLORREF want = c.written[i];
                if (lined[i]) {
                    want = CLR_INVALID;
                    for (int d = 1; d <= w && want == CLR_INVALID; ++d)
                        for (const int px : {x - d, x + d})
                            if (want == CLR_INVALID && px >= -1 && px <= w &&
                                !line[size_t(y * w) + size_t(std::clamp(px, 0, w - 1))] &&
                                isGround(at(px, y)))
                                want = at(px, y);
                    for (int d = 1; d <= h && want == CLR_INVALID; ++d)
                        for (const int py : {y - d, y + d})
                            if (want == CLR_INVALID && py >= -1 && py <= h && isGround(at(x, py)))
                                want = at(x, py);
                    if (want == CLR_INVALID) want = ground.front();
                }
                if (want != now[i]) {
                    dc->SetPixel(c.box.left + x, c.box.top + y, want);
                    changed = true;
                }
            }
        dc->SetClipRect(clip);
        if (changed) c.written = BoxPixels(*dc, c.box);
        c.underKept = c.underKept || changed;
    }
}
