// The text writers: each binds a text style to the three typesetting passes;
// beside them the angled text, the plain wide line and the glyph bitmaps.
#include "render/text_typeset.h"

#include <algorithm>
#include <cstring>

using namespace typeset;

namespace {

// Which passes a writer runs, in which styles: pass 1 once or twice (-1:
// not again), then passes 2 and 3; x is moved by dx; pass 2 of the small
// styles sits a tenth of a character higher.
struct WriterPlan {
    // Each number is passed as the style argument of DrawScriptLinePass1, 2 or 3, and pass1Again
    // is drawn at the same point with the same text right after pass1.
    int pass1, pass1Again, pass2, pass3;
    int dx;
    bool raisePass2;
};
// Styles 0, 1 and 2 repeat pass 1 in styles 4, 5 and 6, style 13 repeats it in 10 and style 14 in
// 15. Style 11 is drawn one pixel left of x and style 12 one pixel right, and only styles 1 and 13
// raise pass 2.
constexpr WriterPlan kStyle0{0, 4, 0, 0, 0, false};
constexpr WriterPlan kStyle1{1, 5, 1, 1, 0, true};
constexpr WriterPlan kStyle2{2, 6, 2, 2, 0, false};
constexpr WriterPlan kStyle3{3, -1, 3, 3, 0, false};
constexpr WriterPlan kStyle7{7, -1, 7, 7, 0, false};
constexpr WriterPlan kStyle9{9, -1, 9, 9, 0, false};
constexpr WriterPlan kStyle11{11, -1, 11, 11, -1, false};
constexpr WriterPlan kStyle12{12, -1, 12, 12, 1, false};
constexpr WriterPlan kStyle13{13, 10, 13, 13, 0, true};
constexpr WriterPlan kStyle14{14, 15, 14, 14, 0, false};

} // namespace

// Runs the passes of one writer on each visible row's piece of the line.
static void RunWriter(CPemroView& v, CDC* pDC, const WriterPlan& plan, int x, int y,
                      const char* text, int colour) {
    if (!pDC || !text) return;
    const Metrics m(v);
    // The pitch must match the one the line was measured with, because WrapTextLine turns x into a
    // column with it. The title style's columns are widened by m_dTitleWidthScale, so w0 of 8 at
    // scale 1.5 gives ToPixel(12).
    const int pitch = plan.pass1 == 3 ? ToPixel(m.w0 * v.m_dTitleWidthScale) : m.w0;
    // While wrap lines are being measured, WrapTextLine only records the line and returns no
    // pieces, so nothing is drawn. An unwrapped line comes back whole, once, if visible; a wrapped
    // line comes back as one piece per visible row.
    for (const CPemroView::WrapPiece& piece : v.WrapTextLine(x, y, pitch, text)) {
        // The column mask of a fraction's minus signs goes with the piece.
        char mask[CPemroView::kWideLineSize];
        // m_szWideLine is indexed by the line's byte columns, so for a piece that starts at byte
        // first the mask is shifted left by first and padded with spaces; with first 30, mask byte
        // 30 moves to 0. The buffer's last byte is left untouched, and a piece at byte 0 needs no
        // shift.
        const bool moved = piece.first > 0 && piece.first < CPemroView::kWideLineSize - 1;
        if (moved) {
            std::memcpy(mask, v.m_szWideLine, sizeof mask);
            std::memset(v.m_szWideLine, ' ', sizeof mask - 1);
            std::memcpy(v.m_szWideLine, mask + piece.first, sizeof mask - 1 - piece.first);
        }
        // t points into piece.text, which lives until the end of this iteration, through all the
        // passes.
        const char* t = piece.text.c_str();
        const int yc = piece.y - v.m_nPrintOffsetY;
        // dx is in whole pixels and moves all passes alike.
        const int xc = piece.x + plan.dx;
        v.DrawScriptLinePass1(pDC, plan.pass1, xc, yc, t, colour);
        if (plan.pass1Again >= 0) v.DrawScriptLinePass1(pDC, plan.pass1Again, xc, yc, t, colour);
        // Raised by a tenth of the character height, so 2 pixels when m_nCharHeight is 20; the
        // integer division gives 0 for any height below 10.
        v.DrawScriptLinePass2(pDC, plan.pass2, xc, plan.raisePass2 ? yc - v.m_nCharHeight / 10 : yc,
                              t, colour);
        v.DrawScriptLinePass3(pDC, plan.pass3, xc, yc, t, colour);
        // Restored after all three passes, so the next piece and later writers shift from the
        // unshifted mask.
        if (moved) std::memcpy(v.m_szWideLine, mask, sizeof mask);
    }
}

// Each writer only picks its plan; the wrapping, the mask shift and the order of passes all live
// in RunWriter.
void CPemroView::DrawTextStyle0(CDC* pDC, int x, int y, const char* text, int colour) {
    RunWriter(*this, pDC, kStyle0, x, y, text, colour);
}
void CPemroView::DrawTextStyle1(CDC* pDC, int x, int y, const char* text, int colour) {
    RunWriter(*this, pDC, kStyle1, x, y, text, colour);
}
void CPemroView::DrawTextStyle2(CDC* pDC, int x, int y, const char* text, int colour) {
    RunWriter(*this, pDC, kStyle2, x, y, text, colour);
}
void CPemroView::DrawTextStyle7(CDC* pDC, int x, int y, const char* text, int colour) {
    RunWriter(*this, pDC, kStyle7, x, y, text, colour);
}
void CPemroView::DrawTextStyle9(CDC* pDC, int x, int y, const char* text, int colour) {
    RunWriter(*this, pDC, kStyle9, x, y, text, colour);
}
void CPemroView::DrawTextStyle11(CDC* pDC, int x, int y, const char* text, int colour) {
    RunWriter(*this, pDC, kStyle11, x, y, text, colour);
}
void CPemroView::DrawTextStyle12(CDC* pDC, int x, int y, const char* text, int colour) {
    RunWriter(*this, pDC, kStyle12, x, y, text, colour);
}
void CPemroView::DrawTextStyle13(CDC* pDC, int x, int y, const char* text, int colour) {
    RunWriter(*this, pDC, kStyle13, x, y, text, colour);
}
void CPemroView::DrawTextStyle14(CDC* pDC, int x, int y, const char* text, int colour) {
    RunWriter(*this, pDC, kStyle14, x, y, text, colour);
}

void CPemroView::DrawTextStyle3Scaled(CDC* pDC, int x, int y, double widthScale, double heightScale,
                                      const char* text, int colour) {
    if (!pDC || !text) return; // each row asks whether it shows
    // RunWriter reads m_dTitleWidthScale for style 3's pitch, so the scales must be set before it
    // runs; they stay set after the call.
    m_dTitleWidthScale = widthScale;
    m_dTitleHeightScale = heightScale;
    RunWriter(*this, pDC, kStyle3, x, y, text, colour);
}

void CPemroView::DrawTextRotated(CDC* pDC, int x, int y, const char* text, int colour,
                                 int escapementDegrees, int orientationDegrees) {
    if (!pDC || !text) return;
    const int escapement = m_lfCurrent.lfEscapement;
    const int orientation = m_lfCurrent.lfOrientation;
    // Font angles are counted in tenths of a degree, so 90 becomes 900. Both fields are put back
    // once the line is drawn, so later text is not turned.
    m_lfCurrent.lfEscapement = 10 * escapementDegrees;
    m_lfCurrent.lfOrientation = 10 * orientationDegrees;
    DrawTextStyle0(pDC, x, y, text, colour);
    m_lfCurrent.lfEscapement = escapement;
    m_lfCurrent.lfOrientation = orientation;
}

void CPemroView::DrawTextAtAngle(CDC* pDC, int angleCode, int x, int y, const char* text,
                                 int colour) {
    if (!pDC || !text) return;
    const Metrics m(*this);
    const int escapement = m_lfCurrent.lfEscapement;
    // Codes up to 4, negative ones included, write at full size. Higher codes use three fifths of
    // E for the height and a third of C for the width, both scaled by m_dLetterSize.
    if (angleCode <= 4) {
        m_lfCurrent.lfHeight = m.E;
        m_lfCurrent.lfWidth = m.w0;
    } else {
        m_lfCurrent.lfHeight = ToPixel((m.E * 3 / 5) * m_dLetterSize);
        m_lfCurrent.lfWidth = ToPixel((m.C / 3) * m_dLetterSize);
    }
    // Codes 0..4 and 5..9: 45, 90, 135, 180 and 225 degrees.
    if (angleCode >= 0 && angleCode <= 9) m_lfCurrent.lfEscapement = 450 * (angleCode % 5 + 1);
    {
        // The font and the paint last only for this block, which ends before m_lfCurrent is
        // restored below.
        CFontSelect font(pDC, m_lfCurrent);
        TextPaint paint(pDC, TextPaletteColour(colour));
        m_lfCurrent.lfWidth = m.w0;
        // Each character stands at its column of the unturned line.
        for (const WrapPiece& piece : WrapTextLine(x, y, m.w0, text)) {
            LineWalk walk(piece.text.c_str(), piece.x, m.w0, 0, m.C, 0, 0);
            for (int i = 0; i < walk.End();) {
                const int n = walk.CharBytes(i);
                if (n > 0)
                    PutTypesetText(pDC, walk.Plain(i), piece.y - m_nPrintOffsetY, walk.Ptr(i), n);
                // i moves on by 2 for a two-byte character and by 1 otherwise, even when CharBytes
                // gives 0 and nothing is written, so the walk always advances.
                i += n == 2 ? 2 : 1;
            }
        }
    }
    // Only the escapement gets its saved value back; height and width return to m_nCharHeight and
    // m_nCharWidth whatever they were before. An angle code outside 0..9 leaves the escapement
    // unchanged.
    m_lfCurrent.lfEscapement = escapement;
    m_lfCurrent.lfHeight = m_nCharHeight;
    m_lfCurrent.lfWidth = m_nCharWidth;
}

void CPemroView::DrawPlainTextLine(CDC* pDC, int x, int y, double widthScale, double heightScale,
                                   const char* text, int colour) {
    if (!pDC || !text) return;
    const Metrics m(*this);
    // Width and height are scaled separately, so scales of 2 and 1 give glyphs twice as wide at
    // normal height.
    m_lfCurrent.lfWidth = ToPixel(m.w0 * widthScale);
    m_lfCurrent.lfHeight = ToPixel(m.E * heightScale);
    {
        CFontSelect font(pDC, m_lfCurrent);
        TextPaint paint(pDC, NonChineseTextColour(colour));
        m_lfCurrent.lfWidth = m.w0;
        // A widened glyph reaches past its two cells.
        const int overhang = ToPixel(2 * m.w0 * std::max(0.0, widthScale - 1.0));
        // The overhang is stored with the measured line and narrows the columns PlanTextWrap
        // allows. With w0 8 at width scale 1.5 the glyphs reach ToPixel(8) past their cells, and
        // any scale up to 1 gives 0.
        for (const WrapPiece& piece : WrapTextLine(x, y, m.w0, text, overhang)) {
            const int yc = piece.y - m_nPrintOffsetY;
            LineWalk walk(piece.text.c_str(), piece.x, m.w0, 0, m.C, 0, 0);
            for (int i = 0; i < walk.End();) {
                const int n = walk.CharBytes(i);
                const unsigned char c = walk.At(i);
                if (n == 2) {
                    // A two-byte character right after '&' is placed by walk.Frac instead of at
                    // its plain column, and the '&' itself is never written.
                    const int px = walk.At(i - 1) == '&' ? walk.Frac(i, 5, -2, 5) : walk.Plain(i);
                    PutTypesetText(pDC, px, yc, walk.Ptr(i), 2);
                } else if (n == 1 && c != '&' && c != ' ') {
                    PutTypesetText(pDC, walk.Plain(i), yc, walk.Ptr(i), 1);
                }
                i += n == 2 ? 2 : 1;
            }
        }
    }
    m_lfCurrent.lfHeight = m_nCharHeight;
    m_lfCurrent.lfWidth = m_nCharWidth;
}

void CPemroView::DrawGlyphBitmap(CDC* pDC, int glyph, int x, int y, COLORREF colour) {
    // Visibility is judged by the current text line m_nTextY, not by y, and y is moved into the
    // view by the print offset.
    if (!pDC || !IsTextLineVisible(m_nTextY - m_nPrintOffsetY)) return;
    PaintGlyphCell(pDC, glyph, x, y - m_nPrintOffsetY, colour);
}

void CPemroView::PaintGlyphCell(CDC* pDC, int glyph, int x, int y, COLORREF colour) {
    // Glyph numbers outside 0..kGlyphCount-1, and a cell with no height or width, draw nothing.
    if (glyph < 0 || glyph >= kGlyphCount) return;
    const Metrics m(*this);
    const int height = m.E, width = m.w0;
    if (height <= 0 || width <= 0) return;
    // Sampled twice per pixel in each direction.
    for (int v = 0; v < 2 * height; ++v) {
        const double dy = v * 0.5;
        const int row = int(dy * kGlyphSize / height);
        for (int u = 0; u < 2 * width; ++u) {
            const double dx = u * 0.5;
            if (m_anGlyph[glyph][row][int(dx * kGlyphSize / width)])
                pDC->SetPixel(x + int(dx), y + int(dy), colour);
        }
    }
}

COLORREF CPemroView::TextPaletteColour(int colour) const {
    // A colour outside the palette, such as -1 or kPaletteSize, falls back to entry 7.
    return m_acrPalette[(colour >= 0 && colour < kPaletteSize) ? colour : 7];
}

COLORREF CPemroView::NonChineseTextColour(int colour) const {
    const COLORREF own = TextPaletteColour(colour);
    const COLORREF expression = m_acrPalette[3];
    // Mode 0 keeps the text's own colour and mode 2 uses palette entry 3. Any other mode takes the
    // mean of the two for each channel, so reds of 200 and 100 give 150.
    if (m_nNonChineseColorMode == 0) return own;
    if (m_nNonChineseColorMode == 2) return expression;
    return RGB((GetRValue(own) + GetRValue(expression)) / 2,
               (GetGValue(own) + GetGValue(expression)) / 2,
               (GetBValue(own) + GetBValue(expression)) / 2);
}

void CPemroView::PutTypesetText(CDC* pDC, int x, int y, const char* gbk, int count) {
    // The bookkeeping below runs only while value labels are held, an axis name is open or figure
    // boxes are being noted. Otherwise the text goes straight to the sink and to TextOut.
    if (!m_aHeldValuePieces.empty() || m_bAxisNameOpen || m_bNoteFigureBoxes) {
        // A negative count gives an empty string.
        std::string text(gbk, size_t(std::max(count, 0)));
        const CSize size = pDC->GetTextExtent(text);
        const CRect cell(x, y, x + size.cx, y + size.cy);
        // The piece is kept with the font, colours, mode and clip of the moment, and is neither
        // drawn nor sent to the sink here. m_aHeldAxisNames must hold an entry while
        // m_bAxisNameOpen is set, because its last entry is taken.
        if (m_bAxisNameOpen) {
            // A name is placed by its ink: it is written without a box.
            CRect ink = pDC->GetTextInk(text);
            ink.OffsetRect(x, y);
            m_aHeldAxisNames.back().pieces.push_back(
                {pDC, x, y, std::move(text), pDC->GetCurrentFont(), pDC->GetTextColor(),
                 pDC->GetBkColor(), pDC->GetBkMode(), HeldNameClip(pDC),
                 ink.IsRectEmpty() ? cell : ink, false});
            return;
        }
        // Text outside the figure frame is dropped and reaches neither the sink nor the device.
        if (IsOutsideFigureFrame(pDC, text, cell)) return;
        // Value labels held back stay under later text written over them.
        if (!m_aHeldValuePieces.empty()) FlushValueLabelsUnder(cell);
        // Text written over a caption's ink keeps its place on top; the
        // blank cells of a composed formula's rows do not count.
        if (!m_aCaptionGrounds.empty()) {
            // The ink is measured at the origin and then moved to x, y so it can be compared with
            // the caption grounds.
            CRect ink = pDC->GetTextInk(text);
            ink.OffsetRect(x, y);
            if (!ink.IsRectEmpty()) ReleaseCaptionGrounds(ink);
        }
        NoteFigureCell(cell);
    }
    // The sink sees every piece that is written, including pieces that are then passed to
    // GuardCaption.
    if (m_pTextSink)
        m_pTextSink->OnTextPiece(x, y, gbk, count, pDC->GetCurrentFont(), pDC->GetTextColor(),
                                 pDC->GetBkMode() == OPAQUE);
    // While figure boxes are being noted, text that is not on a box goes through GuardCaption
    // instead of TextOut.
    if (m_bNoteFigureBoxes && !m_bTextOnBox) return GuardCaption(pDC, x, y, gbk, count);
    pDC->TextOut(x, y, gbk, count);
}
