// The lines of the general graph's curves, drawn at once along the plain
// path or gathered as the pixel strokes DrawLineWorld would make. Gathered
// strokes are drawn at the end, and of equal strokes only the last: an
// opaque stroke drawn again sets the same pixels after the earlier one, so
// the earlier one shows nowhere. A curve sampled many times per pixel, or
// traced again from nearby seeds, repeats most of its strokes.
#pragma once

#include "view/view.h"

#include "platform/key_hash.h"
#include "render/world_polyline.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace catalog {

using CurveStroke = CPemroView::CurveStroke;
using CurveStrokes = std::vector<CurveStroke>;

// Strokes gathered with each repeat left out as it comes: what
// JoinKeepingLast makes of the whole stream, without holding the stream (a
// finely sampled curve sends a few thousand strokes hundreds of thousands of
// times). Its buffers keep their size from one gathering to the next.
class StrokeSet {
public:
    void Clear();
    void Add(const CurveStroke& s);
    // Add for a stream that holds no runs of a few strokes repeated: the
    // strokes met last are not looked at first. Returns the stroke's entry.
    std::uint32_t AddLookedUp(const CurveStroke& s);
    bool Empty() const { return m_entries.empty(); }
    // The distinct strokes in the order of their last coming; the set is
    // left empty.
    void TakeInto(CurveStrokes* out);

private:
    struct Entry {
        CurveStroke s;
        std::uint32_t last; // the serial of its last coming
    };
    struct Slot {
        std::uint32_t generation = 0;
        std::uint32_t entry = 0;
    };
    void Grow();

    std::vector<Entry> m_entries;
    std::vector<Entry> m_sorted; // TakeInto's other half
    std::vector<Slot> m_slots;
    std::uint32_t m_generation = 1;
    std::uint32_t m_serial = 0;
    // The entries met last: a curve's runs of samples within one pixel
    // repeat their strokes one after another, in a few colours.
    static constexpr int kRecent = 4; // a power of two
    std::uint32_t m_recent[kRecent] = {};
    int m_nextRecent = 0;
};

// The set each gathering on this thread uses in turn, its buffers reused.
StrokeSet& ScratchStrokeSet();

// A world point's pixel as the gathered lines map it (DrawLineWorld's
// mapping, the region type's swap included); drawn when it lies in the
// world range and becomes a pixel.
struct StrokePoint {
    CPoint p;
    bool drawn = false;
};
inline StrokePoint MapStrokePoint(const CPemroView& v, double x, double y) {
    if (v.m_nRegionType == 2) std::swap(x, y);
    StrokePoint p;
    p.drawn = v.m_dXMin <= x && x <= v.m_dXMax && v.m_dYMin <= y && y <= v.m_dYMax &&
              v.MapWorldWhole(x, y, &p.p.x, &p.p.y);
    return p;
}

// MapStrokePoint split for samples that share their first coordinate (a
// curve's point and its derivatives' at the same x): that coordinate is
// tested and mapped once. The frame is read once, so the view's frame must
// not change while one is in use. The arithmetic is MapWorldWhole's.
class SampleMap {
public:
    struct Across {
        int p = 0;
        bool ok = false;
    };
    explicit SampleMap(const CPemroView& v)
        : m_swap(v.m_nRegionType == 2), m_xMin(v.m_dXMin), m_xMax(v.m_dXMax), m_yMin(v.m_dYMin),
          m_yMax(v.m_dYMax), m_xSpan(v.m_dXSpan), m_ySpan(v.m_dYSpan), m_left(v.m_nPlotLeft),
          m_bottom(v.m_nPlotBottom), m_width(v.m_nPlotWidth), m_height(v.m_nPlotHeight) {}
    // The part of MapStrokePoint(x, ·) that reads x alone.
    Across First(double x) const {
        Across a;
        a.ok = m_swap ? Down(x, &a.p) : Right(x, &a.p);
        return a;
    }
    // MapStrokePoint(x, y) with First(x) given.
    StrokePoint At(Across a, double y) const {
        StrokePoint s;
        if (m_swap) {
            s.drawn = Right(y, &s.p.x) && a.ok;
            s.p.y = a.p;
        } else {
            s.drawn = a.ok && Down(y, &s.p.y);
            s.p.x = a.p;
        }
        return s;
    }

private:
    bool Right(double x, int* px) const {
        return m_xMin <= x && x <= m_xMax &&
               ToDrawablePixel(m_left + (x - m_xMin) / m_xSpan * m_width, px);
    }
    bool Down(double y, int* py) const {
        return m_yMin <= y && y <= m_yMax &&
               ToDrawablePixel(m_bottom - (y - m_yMin) / m_ySpan * m_height, py);
    }
    bool m_swap;
    double m_xMin, m_xMax, m_yMin, m_yMax, m_xSpan, m_ySpan;
    double m_left, m_bottom, m_width, m_height;
};

// Segments in any colour, each as DrawLineWorld draws it.
class CurveLines {
public:
    // Draws on dc.
    CurveLines(CPemroView& v, CDC* dc);
    // Gathers into the set, its repeats left out.
    CurveLines(CPemroView& v, StrokeSet* set);
    void Line(double x1, double y1, double x2, double y2, COLORREF colour);

private:
    CPemroView& m_view;
    CDC* m_pDC;
    StrokeSet* m_set = nullptr;
};

// Sample arrays of closed views, lent to the curves sampled next: a new
// view's first curve would otherwise fault in megabytes of fresh pages. The
// arrays keep their sizes, so that what is overwritten is not cleared first.
void KeepSpareSamples(std::vector<double>* v);
// Gives `v` a spare array able to hold n values when its own cannot.
void TakeSpareSamples(std::vector<double>* v, size_t n);

// The pieces' strokes in order, each stroke that an equal later one
// repeats left out (a piece met again later, all of it).
CurveStrokes JoinKeepingLast(const std::vector<const CurveStrokes*>& pieces);

// What every curve of the graph depends on: the world frame and its plot
// box, the curve's form, step and derivatives, the colours and end lines.
void AddCurveFrame(KeyHash* key, const CPemroView& v);
// The catalogue coefficients and settings the forms read.
void AddCatalogueInputs(KeyHash* key, const CPemroView& v);
// The same but the region's rectangle, which only the region and implicit
// forms read (a range step moves it).
void AddFormInputs(KeyHash* key, const CPemroView& v);

} // namespace catalog
