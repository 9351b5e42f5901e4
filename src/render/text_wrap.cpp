// A text record wider than the window (a larger font, a narrow window) is
// written in rows: its lines are cut at the same columns, where no line has
// a character or a word across the cut, and each row after the first is one
// record advance below the row before. The writers draw each row's piece.
#include "platform/text_codec.h"
#include "render/text_typeset.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

using namespace typeset;

namespace {

// Rows narrower than this many columns are not worth a cut: such a window
// shows the record as it is.
constexpr int kMinRowColumns = 12;
// Rows after the first start at the record's own left edge only when it is
// set off this far, and never more than this share of a row in.
constexpr int kMinIndent = 5;
constexpr int kMaxIndentShare = 4;

// What stands in a column of one line.
enum Cell : unsigned char { kBlank, kAscii, kLead, kTrail };

struct Column {
    bool filled = false; // some line has ink here
    bool forbid = false; // a cut before it splits a character or a mark
    bool poor = false;   // a cut before it splits a word or strands a sign
};

bool IsLead(const std::string& t, size_t i) {
    if (i + 1 >= t.size() || (unsigned char)t[i] < 0x80) return false;
    const unsigned char trail = (unsigned char)t[i + 1];
    return trail >= 0x40 && trail != 0x7F && trail != 0xFF;
}

// Two-byte signs a row should not start with (closing ones) or end with
// (opening ones), in GBK.
const std::vector<std::string>& WideSigns(bool closing) {
    static const auto convert = [](std::initializer_list<const char*> utf8) {
        std::vector<std::string> out;
        for (const char* s : utf8) out.push_back(Gbk(s));
        return out;
    };
    static const std::vector<std::string> kClosing =
        convert({u8"，", u8"。", u8"、", u8"；", u8"：", u8"？", u8"！", u8"）", u8"”", u8"’",
                 u8"》", u8"」", u8"…"});
    static const std::vector<std::string> kOpening =
        convert({u8"（", u8"“", u8"‘", u8"《", u8"「"});
    return closing ? kClosing : kOpening;
}

bool IsSignAt(const std::string& t, size_t i, bool wide, bool closing) {
    if (!wide) return std::strchr(closing ? ",.;:)]}!?" : "([{", t[i]) != nullptr && t[i];
    for (const std::string& g : WideSigns(closing))
        if (t.compare(i, 2, g) == 0) return true;
    return false;
}

int StartColumn(int x, int margin, int pitch) {
    return pitch > 0 ? int(std::lround(double(x - margin) / pitch)) : 0;
}

} // namespace

void CPemroView::FollowTextWrap() {
    // A piece placed against the line above stands on that record's last row.
    if (m_textWrap.record != m_nPassRecords - 1) {
        m_textWrap = TextWrap();
        return;
    }
    m_textWrap.base = m_textWrap.rows - 1;
    m_textWrap.record = m_nPassRecords;
}

void CPemroView::PlanTextWrap(int advance, int margin, bool fill) {
    TextWrap plan;
    plan.margin = margin;
    plan.advance = advance;
    plan.record = m_nPassRecords;
    m_textWrap = plan;
    if (advance <= 0 || m_aWrapLines.empty()) return;
    int pitch = 0, overhang = 0;
    for (const WrapLine& l : m_aWrapLines)
        pitch = std::max(pitch, l.pitch), overhang = std::max(overhang, l.overhang);
    if (pitch <= 0) return;
    // A glyph's ink may reach a pixel or two past its cells, a slanted
    // letter's top a little further: the last cell ends that far inside.
    const int columns = (m_nClipRight - pitch / 16 - 1 - overhang - margin) / pitch;
    if (columns < kMinRowColumns) return;
    // The columns of all lines, each line at its own start column.
    std::vector<Column> col;
    int indent = kMaxLineBytes;
    for (const WrapLine& l : m_aWrapLines) {
        const int c0 = StartColumn(l.x, margin, l.pitch);
        if (c0 < 0 || c0 > 4 * kMaxLineBytes) continue;
        const std::string& t = l.text;
        std::vector<Cell> cells(t.size(), kBlank);
        for (size_t i = 0; i < t.size();) {
            if (IsLead(t, i)) {
                cells[i] = kLead, cells[i + 1] = kTrail;
                i += 2;
            } else {
                cells[i] = t[i] == ' ' || t[i] == '\n' || t[i] == '\r' ? kBlank : kAscii;
                ++i;
            }
        }
        if (col.size() < size_t(c0) + t.size() + 1) col.resize(size_t(c0) + t.size() + 1);
        for (size_t i = 0; i < t.size(); ++i) {
            Column& c = col[size_t(c0) + i];
            if (cells[i] == kBlank) continue;
            c.filled = true;
            indent = std::min(indent, c0 + int(i));
            if (cells[i] == kTrail) c.forbid = true;
            if (i == 0) continue;
            const unsigned char before = (unsigned char)t[i - 1];
            if (std::strchr("&@$#", before) && before) c.forbid = true;
            const bool prevWide = cells[i - 1] == kTrail;
            const size_t prevAt = prevWide ? i - 2 : i - 1;
            if (cells[i] == kAscii && cells[i - 1] == kAscii) c.poor = true;
            if (cells[i - 1] != kBlank && IsSignAt(t, prevAt, prevWide, false)) c.poor = true;
        }
        // A closing sign stays with the word before it, across blanks: a
        // row does not start with it.
        bool closingNext = false, inkBefore = false;
        std::vector<bool> closes(t.size(), false);
        for (size_t i = t.size(); i-- > 0;) {
            if (cells[i] == kTrail) continue;
            if (cells[i] != kBlank) closingNext = IsSignAt(t, i, cells[i] == kLead, true);
            closes[i] = closingNext;
        }
        for (size_t i = 0; i < t.size(); ++i) {
            if (inkBefore && closes[i]) col[size_t(c0) + i].poor = true;
            if (cells[i] != kBlank) inkBefore = true;
        }
    }
    int end = int(col.size());
    while (end > 0 && !col[size_t(end) - 1].filled) --end;
    if (end <= columns) return;
    plan.indent = indent >= kMinIndent ? std::min(indent, columns / kMaxIndentShare) : 0;
    int start = 0, rows = 1;
    // The first row keeps the lines' own columns; the others start at the indent.
    while (end - start > (rows == 1 ? columns : columns - plan.indent) && rows < kMaxWrapRows) {
        const int room = rows == 1 ? columns : columns - plan.indent;
        const int least = start + room / 3;
        // A cut at `last` fills the row; a last row of a few characters
        // takes a few more from the row before.
        int last = start + room;
        if (!fill && end - last < room / 4) last = std::max(least + 1, end - room / 4);
        int cut = -1;
        for (int pass = 0; pass < 2 && cut < 0; ++pass)
            for (int c = last; c > least; --c) {
                const Column& k = col[size_t(c)];
                if (k.forbid || (pass == 0 && k.poor)) continue;
                cut = c;
                break;
            }
        if (cut < 0) {
            cut = last;
            while (cut > start + 1 && col[size_t(cut)].forbid) --cut;
        }
        // The next row starts at its first ink.
        while (cut < end && !col[size_t(cut)].filled) ++cut;
        plan.breaks[rows++] = cut;
        start = cut;
    }
    plan.rows = rows;
    m_textWrap = plan;
}

CPoint CPemroView::WrapOffset(int column, int pitch) const {
    const TextWrap& w = m_textWrap;
    if (w.record != m_nPassRecords || (w.rows <= 1 && w.base == 0)) return CPoint(0, 0);
    int row = 0;
    while (row + 1 < w.rows && column >= w.breaks[row + 1]) ++row;
    const int dx = row == 0 ? 0 : (w.indent - w.breaks[row]) * pitch;
    return CPoint(dx, (row - w.base) * w.advance);
}

std::vector<CPemroView::WrapPiece> CPemroView::WrapTextLine(int x, int y, int pitch,
                                                            const char* text, int overhang) {
    std::vector<WrapPiece> pieces;
    if (!text) return pieces;
    const std::string line(text);
    // The bytes a writer draws: never the line's last (its line end).
    const size_t drawn = std::min<size_t>(line.empty() ? 0 : line.size() - 1,
                                          kMaxLineBytes + std::max(0, m_nWrapJoined));
    if (m_bWrapMeasure) {
        std::string bytes = line.substr(0, drawn);
        // A two-byte character at the end takes its trail byte along.
        if (drawn > 0 && drawn < line.size() && IsLead(line, drawn - 1)) bytes += line[drawn];
        m_aWrapLines.push_back({x, pitch, std::move(bytes), std::max(0, overhang)});
        return pieces;
    }
    const TextWrap& w = m_textWrap;
    // Cut in rows, placed against a cut line, or handing words on.
    const bool handsOn = w.rows < kMaxWrapRows && w.breaks[w.rows] > 0;
    const bool wrapped = w.record == m_nPassRecords && (w.rows > 1 || w.base != 0 || handsOn);
    if (!wrapped) {
        if (IsTextLineVisible(m_nTextY - m_nPrintOffsetY)) pieces.push_back({x, y, line, 0});
        return pieces;
    }
    const int c0 = StartColumn(x, w.margin, pitch);
    for (int row = 0; row < w.rows; ++row) {
        // The last row ends where the words handed on start, if any.
        const int lo = w.breaks[row];
        const int next = row + 1 < kMaxWrapRows ? w.breaks[row + 1] : 0;
        const int hi = next > lo ? next : 1 << 20;
        // The characters whose first byte stands in the row's columns.
        size_t first = drawn, after = 0;
        for (size_t i = 0; i < drawn;) {
            const size_t n = IsLead(line, i) ? 2 : 1;
            const int c = c0 + int(i);
            if (c >= lo && c < hi) {
                first = std::min(first, i);
                after = i + n;
            }
            i += n;
        }
        if (first >= after) continue;
        std::string piece = line.substr(first, after - first);
        if (piece.find_first_not_of(" \r\n") == std::string::npos) continue;
        piece += '\n';
        const int rowY = (row - w.base) * w.advance;
        if (!IsTextLineVisible(m_nTextY + rowY - m_nPrintOffsetY)) continue;
        const int shift = row == 0 ? 0 : (lo - w.indent) * pitch;
        pieces.push_back({x + int(first) * pitch - shift, y + rowY, std::move(piece), int(first)});
    }
    return pieces;
}
