// Text records: set-up by parameter, titles, placed and angled pieces, the
// continuation gap between the lines of a paragraph, and click-to-reveal.
#include "render/text_typeset.h"

#include <cmath>
#include <cstring>

using namespace typeset;

namespace {

// Entries of one column or ring list; a list that never ends stops here.
constexpr int kMaxListEntries = 200;
// Text line room of the reader (at most 250 bytes of a line).
constexpr UINT kTextLineRoom = 251;
// Room 4 lets ReadString take at most three header characters (class, subtype, parameter) plus the
// terminator; PeekRecordHeader reads only those three.
constexpr UINT kHeaderRoom = 4;
// At most two bytes of column text are read: one two-byte character or two single-byte ones.
constexpr UINT kColumnTextRoom = 3;
// Steps of a ring mark: t = 0, 0.02, ... below 6.28.
constexpr int kRingSteps = 314;

} // namespace

namespace typeset {

// The metrics are taken from the view once, when the reader is made, so later changes to the font
// step or text y do not reach a reader already in use.
RecordReader::RecordReader(CPemroView& view, CDC* pDC, CStdioFile* file)
    : v(view), dc(pDC), m_pFile(file) {
    // H is a line with its font step and Q a sixth of it; M, half the character height, serves as
    // the left edge. For example, height 24 and step 6 give H 30, Q 5 and M 12.
    H = v.m_nCharHeight + v.m_nFontStep;
    Q = H / 6;
    M = v.m_nCharHeight / 2;
    W = v.m_nCharWidth + v.m_nFontStep / 2;
    Y = v.m_nTextY;
    P = v.m_nRecParam;
}

// Once ended, the reader stays ended. On failure the header is emptied and not parsed, so the
// m_nNextRec values still hold the last header that was read.
bool RecordReader::Header() {
    if (ended || !m_pFile->ReadString(v.m_szRecordHeader, kHeaderRoom)) {
        ended = true;
        v.m_szRecordHeader[0] = 0;
        return false;
    }
    v.PeekRecordHeader();
    return true;
}

// Origin is passed on to HideLineTailBeyondClick as the line's starting offset, and origin 1 also
// lets the words carried from the line before be joined in front.
bool RecordReader::Line(int origin) {
    char* line = v.m_szTextLine;
    if (ended || !m_pFile->ReadString(line, kTextLineRoom)) {
        ended = true;
        line[0] = 0;
        return false;
    }
    // The last line of a file may lack its line end; give it one so that its
    // last character is drawn like any other.
    const size_t n = std::strlen(line);
    // The check n < room - 1 leaves space for both the added line end and the terminator; a line
    // that filled the whole room gets no line end.
    if (n > 0 && n < kTextLineRoom - 1 && line[n - 1] != '\n') {
        line[n] = '\n';
        line[n + 1] = 0;
    }
    // m_nWrapJoined counts the leading bytes that came from the carry; it is reset for every line,
    // so a line that takes no carry reports 0.
    v.m_nWrapJoined = 0;
    if (origin == 1 && v.m_bTakeWrapCarry && !v.m_strWrapCarry.empty()) {
        // The words the line before handed on come first; two words of
        // letters keep a blank between them.
        std::string joined = v.m_strWrapCarry;
        const unsigned char last = (unsigned char)joined.back(), first = (unsigned char)line[0];
        // A blank is added only when both bytes at the seam are single-byte and the line does not
        // start with a blank or a control byte.
        if (last < 0x80 && first < 0x80 && first > ' ') joined += ' ';
        // The strlen includes the line end added above. If the carry does not fit, it is dropped
        // and the line stays unchanged: a 200-byte line leaves room for 50, so a 60-byte carry is
        // not joined.
        const size_t room = kTextLineRoom - 1 - std::strlen(line);
        if (joined.size() <= room) {
            v.m_nWrapJoined = int(joined.size());
            joined += line;
            std::memcpy(line, joined.c_str(), joined.size() + 1);
        }
    }
    // Hiding runs after the join, so the carried words count in the character positions it tests.
    v.HideLineTailBeyondClick(dc, v.m_nNextLineY, origin);
    return true;
}

// Only main lines (origin 1) can take a carry. Every style other than 1, 2, 13 and 14 is drawn as
// style 0, always at x = M.
void RecordReader::Draw(int style, int y, bool main) {
    if (!Line(main ? 1 : 0)) return;
    const char* t = v.m_szTextLine;
    switch (style) {
    case 1:
        v.DrawTextStyle1(dc, M, y, t, P);
        break;
    case 2:
        v.DrawTextStyle2(dc, M, y, t, P);
        break;
    case 13:
        v.DrawTextStyle13(dc, M, y, t, P);
        break;
    case 14:
        v.DrawTextStyle14(dc, M, y, t, P);
        break;
    default:
        v.DrawTextStyle0(dc, M, y, t, P);
        break;
    }
}

void RecordReader::DrawScaled(int x, int y, double widthScale, double heightScale) {
    if (Line(0)) v.DrawTextStyle3Scaled(dc, x, y, widthScale, heightScale, v.m_szTextLine, P);
}

// A gap is a header followed by any continuation pieces; with no header left, nothing is drawn.
void RecordReader::Gap(int y) {
    if (Header()) Loop(y);
}

// A class outside 6, 8, 9 and 0 stops the loop with its header already read and parsed, so the
// caller finds that record waiting in the m_nNextRec values.
void RecordReader::Loop(int y) {
    // Every piece reads a line, so the loop ends with the file at the latest.
    while (!ended) {
        const int cls = v.m_nNextRecClass;
        if (cls != 6 && cls != 8 && cls != 9 && cls != 0) return;
        if (!Line(0)) return;
        v.DrawContinuationRecord(dc, v.m_szTextLine, cls, v.m_nNextRecSubtype, v.m_nNextRecParam, y,
                                 P);
        if (!Header()) return;
    }
}

// For example, header "23" gives 23. A non-digit class gives -10 plus the subtype, which is always
// negative, and "00" gives 0; both end a list.
int RecordReader::PeekedColumn() const {
    return v.m_nNextRecClass * 10 + v.m_nNextRecSubtype;
}

// Each entry is a header naming the column, then up to two bytes of text. The x is M + W*(n +
// offset): with W 15, n 3 and offset 0.5 it is M + ToPixel(52.5). An entry skipped as invisible is
// still consumed.
void RecordReader::ColumnList(int c, double offset, ColumnWriter writer, bool drawOnlyIfVisible) {
    for (int entry = 0; entry < kMaxListEntries; ++entry) {
        if (!Header()) return;
        const int n = PeekedColumn();
        if (n <= 0) return;
        if (!m_pFile->ReadString(v.m_szTextLine, kColumnTextRoom)) {
            ended = true;
            v.m_szTextLine[0] = 0;
            return;
        }
        v.HideLineTailBeyondClick(dc, v.m_nNextLineY, H * n);
        // Y is the text y taken when the reader was made, so every entry of one list gets the same
        // visibility answer.
        if (drawOnlyIfVisible && !v.IsTextLineVisible(Y)) continue;
        const int x = M + ToPixel(W * (n + offset));
        if (writer == ColumnWriter::Rotated90)
            v.DrawTextRotated(dc, x, c, v.m_szTextLine, P, 90, 0);
        else
            v.DrawTextStyle0(dc, x, c, v.m_szTextLine, P);
    }
}

// A ring entry is a header only, with no text line; its parameter gives the ring's colour.
void RecordReader::RingList(int c, bool drawOnlyIfVisible) {
    for (int entry = 0; entry < kMaxListEntries; ++entry) {
        if (!Header()) return;
        const int n = PeekedColumn();
        if (n <= 0) return;
        if (!drawOnlyIfVisible || v.IsTextLineVisible(Y)) Ring(n, c, v.m_nNextRecParam);
    }
}

// While the record is only being measured, nothing is drawn. Otherwise the ring is an ellipse, W
// wide in radius and H/5 tall, centred (n - 0.5) cells right of M, plotted one pixel per step.
void RecordReader::Ring(int n, int c, int colour) {
    if (v.m_bWrapMeasure) return;
    // Rings belong to the text line: they move with it on printed pages,
    // and to its row.
    const CPoint row = v.WrapOffset(n - 1, W);
    // The print offset is taken off so that the ring sits on the printed page where the line does.
    const int yc = c + row.y - v.m_nPrintOffsetY;
    const COLORREF cr = v.TextPaletteColour(colour);
    double t = 0;
    // The step count bounds the loop even if the added steps of 0.02 drift past the 6.28 test.
    for (int k = 0; k < kRingSteps + 1 && t < 6.28; ++k, t += 0.02)
        dc->SetPixel(M + row.x + int((std::cos(t) + n - 0.5) * W), yc + int(std::sin(t) * H / 5.0),
                     cr);
}

} // namespace typeset

// Class is a digit or -1. Subtype is a digit, or 0 when absent. The parameter is a digit, 'a'..'i'
// for -1..-9, or 3 otherwise. For example, "15b" gives class 1, subtype 5, parameter -2, and "1"
// alone gives class 1, subtype 0, parameter 3.
void CPemroView::PeekRecordHeader() {
    const char* h = m_szRecordHeader;
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    m_nNextRecClass = digit(h[0]) ? h[0] - '0' : -1;
    m_nNextRecSubtype = h[0] && digit(h[1]) ? h[1] - '0' : 0;
    const char p = h[0] && h[1] ? h[2] : 0;
    m_nNextRecParam = digit(p) ? p - '0' : (p >= 'a' && p <= 'i') ? -(p - 'a' + 1) : 3;
}

// Classes 6 and 8 as records of their own: small or scaled pieces placed
// relative to the line above; they take no height.
static void TypesetPlacedPiece(RecordReader& r, int prevParam) {
    // P, the record's own parameter, sets the offsets here, while the parameter of the record
    // before colours the piece.
    CPemroView& v = r.v;
    const int Y = r.Y, H = r.H, P = r.P, M = r.M;
    const bool lowered = v.m_nRecClass == 8;
    // The next line keeps the piece's y, so the piece takes no height of its own.
    v.m_nNextLineY = Y;
    if (!r.Line(0)) return;
    const char* t = v.m_szTextLine;
    const int colour = prevParam;
    CDC* dc = r.dc;
    switch (v.m_nRecSubtype) {
    case 0:
        if (v.m_bShowRecordText) {
            // Class 8 lowers by P*H/8. Class 6 raises by (P+1)*H/4 below parameter 5 and lowers by
            // (P-4)*H/4 from 5 up. With H 32, P 2 gives -24 and P 6 gives +16. The line is read
            // either way.
            const int d = lowered ? (P * H) / 8 : P < 5 ? -(((P + 1) * H) / 4) : ((P - 4) * H) / 4;
            v.m_nTextY = PagePos(std::int64_t(v.m_nTextY) + d);
            v.m_nNextLineY = PagePos(std::int64_t(v.m_nNextLineY) + d);
        }
        break;
    case 1:
    case 2: {
        // Subtype 2 lifts the piece ten more quarter lines: P 1 puts it 11 quarter lines above Y.
        const int k = v.m_nRecSubtype == 2 ? P + 10 : P;
        const int x = (2 * v.m_nCharHeight) / 5, y = Y - (k * H) / 4;
        if (lowered)
            v.DrawTextStyle11(dc, x, y, t, colour);
        else
            v.DrawTextStyle7(dc, x, y, t, colour);
        break;
    }
    case 3:
        if (lowered)
            v.DrawTextStyle13(dc, M, Y - (P * H) / 3, t, colour);
        else
            v.DrawTextStyle1(dc, M, Y - (P * H) / 3 + 1, t, colour);
        break;
    case 4:
        if (lowered)
            v.DrawTextStyle12(dc, M, Y - (P * H) / 3, t, colour);
        else
            v.DrawTextStyle9(dc, M, Y - (P * H) / 3, t, colour);
        break;
    case 5:
        if (lowered)
            v.DrawTextStyle14(dc, M, Y - (P * H) / 2, t, colour);
        else
            v.DrawTextStyle2(dc, M, Y - (P * H) / 2, t, colour);
        break;
    case 6:
        v.DrawTextStyle3Scaled(dc, M, Y - P * H, 1.0, lowered ? 2.0 : 2.8, t, colour);
        break;
    case 7:
        v.DrawTextStyle3Scaled(dc, M, Y - P * H - H / 2, 1.0, lowered ? 3.5 : 4.5, t, colour);
        break;
    case 8:
        v.DrawTextStyle3Scaled(dc, M, Y - P * H - H / 2, 1.0, lowered ? 5.5 : 6.5, t, colour);
        break;
    case 9:
        if (lowered)
            v.DrawTextStyle3Scaled(dc, M, Y - P * H - H / 2, 1.0, 7.5, t, colour);
        else
            v.DrawTextStyle0(dc, M, Y - ((P + 1) * H) / 2 - H / 8, t, colour);
        break;
    default:
        break;
    }
}

// The lines of one record, as its class lays them out.
static void TypesetRecordBody(RecordReader& r, int prevParam) {
    // A class 0 title is scaled by s = 1.3 + 0.2 * subtype; subtype 2 gives 1.7, and the next line
    // then lies (1.3 + spacing) * 1.7 * H below.
    CPemroView& v = r.v;
    switch (v.m_nRecClass) {
    case 0: {
        const double s = 1.3 + 0.2 * v.m_nRecSubtype;
        if (v.m_bShowRecordText)
            v.m_nNextLineY =
                PagePos(std::int64_t(r.Y) + ToPixel((1.3 + v.m_dLineSpacing) * s * r.H));
        if (r.Line(1))
            v.DrawTextStyle3Scaled(r.dc, r.M, r.Y + v.m_nFontStep, s, s, v.m_szTextLine, r.P);
        break;
    }
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
        TypesetParagraph(r);
        break;
    case 6:
    case 8:
        TypesetPlacedPiece(r, prevParam);
        break;
    case 9:
        // An angled piece also takes no height.
        v.m_nNextLineY = r.Y;
        if (r.Line(0))
            v.DrawTextAtAngle(r.dc, v.m_nRecSubtype, r.M, r.Y - ((r.P + 1) * r.H) / 2,
                              v.m_szTextLine, prevParam);
        break;
    default:
        break;
    }
}

// The file position is put back whatever was read. The answer is true only for a next header "10"
// whose digit parameter equals this record's and whose line starts with a printable byte; a letter
// parameter maps to -100, which no parsed parameter equals.
bool CPemroView::NextLineGoesOn(CStdioFile* pFile) const {
    const long long at = pFile->Position();
    if (at < 0) return false;
    char header[kTextLineRoom] = {}, line[kTextLineRoom] = {};
    const bool read =
        pFile->ReadString(header, kHeaderRoom) && pFile->ReadString(line, kTextLineRoom);
    pFile->Seek(at);
    const unsigned char first = (unsigned char)line[0];
    return read && header[0] == '1' && header[1] == '0' && header[2] &&
           m_nRecParam == (header[2] >= '0' && header[2] <= '9' ? header[2] - '0' : -100) &&
           first > ' ';
}

void CPemroView::MeasureTextRecord(CDC* pDC, CStdioFile* pFile, int nPrevParam) {
    m_textWrap = TextWrap();
    m_textWrap.record = m_nPassRecords;
    const long long at = pFile->Position();
    // Hidden text is not measured: m_textWrap stays empty apart from its record number.
    if (at < 0 || !m_bShowRecordText) return;
    // The record is read once without writing, then read again and written
    // in the rows its lines need; what the reading changes is put back.
    const int nextLineY = m_nNextLineY, textY = m_nTextY;
    const int cls = m_nRecClass, subtype = m_nRecSubtype, param = m_nRecParam;
    const int nextCls = m_nNextRecClass, nextSubtype = m_nNextRecSubtype,
              nextParam = m_nNextRecParam;
    const LOGFONT font = m_lfCurrent;
    const double titleWidth = m_dTitleWidthScale, titleHeight = m_dTitleHeightScale;
    char header[sizeof m_szRecordHeader], line[sizeof m_szTextLine], wide[sizeof m_szWideLine];
    std::memcpy(header, m_szRecordHeader, sizeof header);
    std::memcpy(line, m_szTextLine, sizeof line);
    std::memcpy(wide, m_szWideLine, sizeof wide);
    m_aWrapLines.clear();
    // A plain line: it may take the words the line before handed on, and
    // hand its own last row on to the next line of its paragraph.
    const bool plain = m_nRecClass == 1 && m_nRecSubtype == 0 && m_nTextRevealMode == -1;
    // A carry is taken only when the record just before in this pass left it and had the same
    // parameter.
    m_bTakeWrapCarry =
        plain && m_nWrapCarryRecord == m_nPassRecords - 1 && m_nWrapCarryParam == m_nRecParam;
    if (!m_bTakeWrapCarry) m_strWrapCarry.clear();
    m_strWrapCarryNext.clear();
    // While this flag is set the drawing calls run as a measurement; Ring, for one, returns at
    // once.
    m_bWrapMeasure = true;
    int margin = 0;
    bool goesOn = false;
    {
        RecordReader r(*this, pDC, pFile);
        margin = r.M;
        TypesetRecordBody(r, nPrevParam);
        // This check runs while the file still stands just after the record, before the position
        // is put back.
        goesOn = plain && !r.ended && NextLineGoesOn(pFile);
    }
    m_bWrapMeasure = false;
    // The height the record would take is measured from the text y saved before it was read.
    const int advance = m_nNextLineY - textY;
    m_nNextLineY = nextLineY, m_nTextY = textY;
    m_nRecClass = cls, m_nRecSubtype = subtype, m_nRecParam = param;
    m_nNextRecClass = nextCls, m_nNextRecSubtype = nextSubtype, m_nNextRecParam = nextParam;
    m_lfCurrent = font;
    m_dTitleWidthScale = titleWidth, m_dTitleHeightScale = titleHeight;
    std::memcpy(m_szRecordHeader, header, sizeof header);
    std::memcpy(m_szTextLine, line, sizeof line);
    std::memcpy(m_szWideLine, wide, sizeof wide);
    pFile->Seek(at);
    PlanTextWrap(advance, margin, goesOn);
    const TextWrap& w = m_textWrap;
    if (goesOn && w.rows > 1 && m_aWrapLines.size() == 1) {
        // The last row's words go on in the next line instead.
        const WrapLine& l = m_aWrapLines[0];
        // The row's start in cells is turned into a byte index of the line. With margin 12, x 42
        // and pitch 15 the line starts 2 cells in, so break 30 becomes byte 28.
        const int from = w.breaks[w.rows - 1] - (l.pitch > 0 ? (l.x - margin) / l.pitch : 0);
        if (from > 0 && size_t(from) < l.text.size()) {
            std::string rest = l.text.substr(size_t(from));
            while (!rest.empty() && rest.back() == ' ') rest.pop_back();
            m_strWrapCarryNext = rest;
            // The last row is handed on as the next line's carry, with trailing blanks cut, and is
            // no longer counted here, so it takes no height.
            --m_textWrap.rows;
        }
    }
    m_aWrapLines.clear();
}

void CPemroView::TypesetTextRecord(CDC* pDC, CStdioFile* pFile, int nPrevParam) {
    if (!pDC || !pFile) return;
    const int P = m_nRecParam;
    const int fontStepBefore = m_nFontStep;
    // Formula text: the formula size step on top of the page's.
    if (P == 3) m_nFontStep += m_nFormulaFontStep;
    switch (P) {
    case 3:
        m_lfCurrent = m_alfTextFont[3];
        break;
    case 4:
    case 5:
        m_lfCurrent = m_alfTextFont[1];
        break;
    case 6:
        m_lfCurrent = m_alfTextFont[4];
        break;
    case 7:
        m_lfCurrent = m_alfTextFont[2];
        break;
    default:
        break;
    }
    // Parameters 4 to 6 force the text to show, while answer text (2 or 7) can be hidden.
    if (P >= 4 && P <= 6) m_bShowRecordText = 1;
    if (P == 7 || P == 2) {
        // Answer text: hidden with the main content only, or in a closed block.
        if (!m_bShowAllContent) m_bShowRecordText = 0;
        if (m_nAnswerBlock >= 0 && m_nAnswerBlock < kAnswerBlockCount &&
            m_anAnswerState[m_nAnswerBlock] == 1)
            m_bShowRecordText = 0;
    }
    // The wide-column marks are cleared to blanks for every record; pass 3 reads them for wider
    // minus signs.
    std::memset(m_szWideLine, ' ', kWideLineSize - 1);
    m_szWideLine[kWideLineSize - 1] = 0;
    // Mode -1 shows every record; from 0 up, only records up to the revealed count show; below -1
    // none do. A record not revealed returns before its lines are read.
    const bool revealed =
        m_nTextRevealMode == -1 || (m_nTextRevealMode > -1 && m_nRecordIndex <= m_nRevealedCount);
    if (!revealed) return;

    // Placed pieces follow the wrap of the record before instead of being measured.
    const bool placed = m_nRecClass == 6 || m_nRecClass == 8 || m_nRecClass == 9;
    if (placed)
        FollowTextWrap();
    else
        MeasureTextRecord(pDC, pFile, nPrevParam);
    {
        RecordReader r(*this, pDC, pFile);
        TypesetRecordBody(r, nPrevParam);
    }
    m_bTakeWrapCarry = false;
    m_strWrapCarry.swap(m_strWrapCarryNext);
    m_strWrapCarryNext.clear();
    // The next record takes the carry only if it is the next one in the pass and has the same
    // parameter.
    m_nWrapCarryRecord = m_strWrapCarry.empty() ? -1 : m_nPassRecords;
    m_nWrapCarryParam = m_nRecParam;
    // The rows after the first push what follows down.
    if (!placed && m_textWrap.rows > 1)
        m_nNextLineY = PagePos(std::int64_t(m_nNextLineY) +
                               std::int64_t(m_textWrap.rows - 1) * (m_textWrap.advance));
    // A paragraph whose last part carried another parameter than the formula
    // parameter would leave the formula step in force for the rest of the
    // pass: the step belongs to this record only.
    if (P == 3 && m_nRecParam != 3) m_nFontStep = fontStepBefore;
}

void CPemroView::DrawContinuationRecord(CDC* pDC, const char* line, int cls, int subtype, int param,
                                        int y, int colour) {
    if (!pDC || !line) return;
    // Colour 7 is drawn as colour 3.
    if (colour == 7) colour = 3;
    const int B = m_nBaseCharHeight;
    // The base height is used here, not the current one, so continuation pieces move by fixed
    // quarter lines.
    const int u = B + m_nFontStep; // a line; pieces move in quarter lines
    if (cls == 6 || cls == 8) {
        if (subtype == 0) {
            // These offsets follow those of TypesetPlacedPiece, but in units of u, and they move
            // both the next line and the text y.
            const int d = cls == 8    ? (param * u) / 8
                          : param < 5 ? -(((param + 1) * u) / 4)
                                      : ((param - 4) * u) / 4;
            m_nNextLineY = PagePos(std::int64_t(m_nNextLineY) + d);
            m_nTextY = PagePos(std::int64_t(m_nTextY) + d);
            return;
        }
        if (subtype < 1 || subtype > 9) return;
        const int k = subtype == 2 ? param + 10 : param;
        int yy = y - (k * u) / 4;
        // Subtype 3 is raised an extra eighth of a line and subtype 4 lowered one pixel; subtypes
        // 1 and 2 start at 2B/5, the rest at B/2.
        if (subtype == 3) yy -= u / 8;
        if (subtype == 4) yy += 1;
        const int x = subtype <= 2 ? 2 * B / 5 : B / 2;
        const bool six = cls == 6;
        switch (subtype) {
        case 1:
        case 2:
            if (six)
                DrawTextStyle7(pDC, x, yy, line, colour);
            else
                DrawTextStyle11(pDC, x, yy, line, colour);
            break;
        case 3:
            if (six)
                DrawTextStyle1(pDC, x, yy, line, colour);
            else
                DrawTextStyle13(pDC, x, yy, line, colour);
            break;
        case 4:
            if (six)
                DrawTextStyle9(pDC, x, yy, line, colour);
            else
                DrawTextStyle12(pDC, x, yy, line, colour);
            break;
        case 5:
            if (six)
                DrawTextStyle2(pDC, x, yy, line, colour);
            else
                DrawTextStyle14(pDC, x, yy, line, colour);
            break;
        case 6:
            DrawTextStyle3Scaled(pDC, x, yy, 1.0, six ? 2.8 : 2.0, line, colour);
            break;
        case 7:
            DrawTextStyle3Scaled(pDC, x, yy, 1.0, six ? 4.5 : 3.5, line, colour);
            break;
        case 8:
            DrawTextStyle3Scaled(pDC, x, yy, 1.0, six ? 6.5 : 5.5, line, colour);
            break;
        default:
            if (six)
                DrawTextStyle0(pDC, x, yy, line, colour);
            else
                DrawTextStyle3Scaled(pDC, x, yy, 1.0, 7.5, line, colour);
            break;
        }
    } else if (cls == 9) {
        DrawTextAtAngle(pDC, subtype, B / 2, y - (param * u) / 4, line, colour);
    } else if (cls == 0) {
        // Subtypes 0 to 4 give widths 1.5 to 3.5 at half height, and 5 to 9 the same widths at
        // full height: subtype 7 gives 2.5 and 1.0.
        const double widthScale = subtype < 5 ? 1.5 + 0.5 * subtype : 1.5 + 0.5 * (subtype - 5);
        const double heightScale = subtype < 5 ? 0.5 : 1.0;
        DrawPlainTextLine(pDC, B / 2, y - (param * u) / 4, widthScale, heightScale, line, colour);
    }
}

// This hides characters in two cases: when line-by-line reveal has reached this record, or when a
// reveal down to the click finds both the text and the line below the click.
void CPemroView::HideLineTailBeyondClick(CDC* /*pDC*/, int y, int origin) {
    const int clickY = ScreenClickPoint().y;
    const bool lineByLine = m_nTextRevealMode > 0 && m_nRecordIndex == m_nRevealedCount;
    const bool downToClick = m_nTextRevealMode == 0 && m_nTextY > clickY && y > clickY;
    if (!lineByLine && !downToClick) return;
    // A byte at index last is hidden when last * step + origin > 2 * click x. With step 30, origin
    // 0 and click x 100, indexes from 7 up are hidden (210 > 200). Index 0 and indexes past 200
    // always stay.
    const long long limit = 2LL * m_ptClick.x;
    const long long step = m_nCharHeight + m_nFontStep;
    char* t = m_szTextLine;
    const int length = int(strnlen(t, kLineBufferSize - 1));
    // Characters are found from the start of the line so that a two-byte
    // character is always hidden whole; the line end stays.
    for (int i = 0; i < length;) {
        // A lead byte before the line end or at the end of the line counts as one byte, so the
        // line end is never blanked with it.
        const int n = ((unsigned char)t[i] >= 0x80 && i + 1 < length && t[i + 1] != '\n') ? 2 : 1;
        const int last = i + n - 1;
        const bool hide = last >= 1 && last <= 200 && t[last] != '\n' &&
                          (downToClick || last * step + origin > limit);
        if (hide)
            for (int k = i; k <= last; ++k) t[k] = ' ';
        i += n;
    }
}
