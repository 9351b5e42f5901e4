// Gathering, joining and drawing the graph's curve strokes, and the memo of
// the last curves drawn.
#include "catalog/curve_strokes.h"

#include "catalog/catalog_params.h"
#include "render/pixel_line.h"

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <utility>

namespace catalog {

// Drawing constructor: m_set stays null, so every Line goes straight to the view's DrawLineWorld
// on dc.
CurveLines::CurveLines(CPemroView& v, CDC* dc) : m_view(v), m_pDC(dc) {}

// Gathering constructor: m_pDC is null, and Line never reaches DrawLineWorld while m_set is set.
CurveLines::CurveLines(CPemroView& v, StrokeSet* set) : m_view(v), m_pDC(nullptr), m_set(set) {}

// DrawLineWorldMode with the view's region type, the band known visible.
void CurveLines::Line(double x1, double y1, double x2, double y2, COLORREF colour) {
    // With no set the segment is drawn at once. Otherwise both ends are mapped to pixels, and the
    // stroke is kept only when both are drawn. A segment with either end outside the world range
    // is dropped whole rather than clipped.
    if (!m_set) return m_view.DrawLineWorld(m_pDC, x1, y1, x2, y2, colour);
    const StrokePoint a = MapStrokePoint(m_view, x1, y1);
    // The second end is not mapped once the first has failed.
    if (!a.drawn) return;
    const StrokePoint b = MapStrokePoint(m_view, x2, y2);
    if (b.drawn) m_set->Add({a.p, b.p, colour});
}

namespace {

// Order counts: a stroke from a to b is not the same as one from b to a, and strokes of different
// colours differ too.
bool Same(const CurveStroke& s, const CurveStroke& t) {
    return s.a == t.a && s.b == t.b && s.colour == t.colour;
}

// Each pixel coordinate and the colour are multiplied by their own constant and xored together.
// The high bits are then folded down, because both tables index by the low bits alone (& mask).
// Equal strokes always hash equal, which both tables rely on.
std::uint64_t Hash(const CurveStroke& s) {
    std::uint64_t h = std::uint32_t(s.a.x) * 0x9E3779B97F4A7C15ull;
    h ^= std::uint32_t(s.a.y) * 0xC2B2AE3D27D4EB4Full;
    h ^= std::uint32_t(s.b.x) * 0x165667B19E3779F9ull;
    h ^= std::uint32_t(s.b.y) * 0xD6E8FEB86659FD93ull;
    h ^= std::uint64_t(s.colour) * 0xFF51AFD7ED558CCDull;
    return h ^ (h >> 29);
}

} // namespace

// The vectors keep their capacity. UINT32_MAX is never below m_entries.size(), so Add skips the
// emptied recent marks. The slots are not touched here: a slot counts as used only while its
// generation equals m_generation.
void StrokeSet::Clear() {
    m_entries.clear();
    m_serial = 0;
    m_nextRecent = 0;
    for (std::uint32_t& r : m_recent) r = UINT32_MAX;
    // A new generation empties every slot at once; on wrapping they are
    // emptied by hand.
    if (++m_generation == 0) {
        // Any slot left at a generation that is met again after wrapping would look used, so all
        // are zeroed and counting restarts at 1.
        for (Slot& slot : m_slots) slot.generation = 0;
        m_generation = 1;
    }
}

void StrokeSet::Grow() {
    // The size starts at 1024 (the first Add on an empty table lands here) and doubles, so it is
    // always a power of two, as the & (slots - 1) masks need.
    const size_t slots = std::max<size_t>(1024, 2 * m_slots.size());
    m_slots.assign(slots, Slot{});
    // The old slots are gone, so generation 1 marks the rebuilt ones. Entries are distinct, so
    // they are reinserted by linear probing without any equality test.
    m_generation = 1;
    for (size_t i = 0; i < m_entries.size(); ++i) {
        size_t at = Hash(m_entries[i].s) & (slots - 1);
        while (m_slots[at].generation == m_generation) at = (at + 1) & (slots - 1);
        m_slots[at] = {m_generation, std::uint32_t(i)};
    }
}

// The kRecent entries stored last are checked before any hashing. For example, a run of samples on
// one pixel that cycles the curve, derivative and axis strokes hits here each time, and only the
// serial moves.
void StrokeSet::Add(const CurveStroke& s) {
    for (std::uint32_t r : m_recent)
        if (r < m_entries.size() && Same(m_entries[r].s, s)) {
            m_entries[r].last = ++m_serial;
            return;
        }
    // The oldest recent mark is replaced in turn; with kRecent 4, index 3 wraps to 0.
    m_recent[m_nextRecent] = AddLookedUp(s);
    m_nextRecent = (m_nextRecent + 1) & (kRecent - 1);
}

std::uint32_t StrokeSet::AddLookedUp(const CurveStroke& s) {
    // Every call takes a new serial, repeats included, so an entry's last always names its latest
    // coming.
    const std::uint32_t serial = ++m_serial;
    // At most half the slots in use.
    if (2 * (m_entries.size() + 1) > m_slots.size()) Grow();
    const size_t mask = m_slots.size() - 1;
    size_t at = Hash(s) & mask;
    std::uint32_t found = UINT32_MAX;
    // Probing stops at a slot of another generation, that is, an empty one. On a match, at is left
    // on the match; otherwise it is the empty slot used below.
    for (; m_slots[at].generation == m_generation; at = (at + 1) & mask)
        if (Same(m_entries[m_slots[at].entry].s, s)) {
            found = m_slots[at].entry;
            break;
        }
    if (found == UINT32_MAX) {
        found = std::uint32_t(m_entries.size());
        m_slots[at] = {m_generation, found};
        m_entries.push_back({s, serial});
    } else
        m_entries[found].last = serial;
    return found;
}

void StrokeSet::TakeInto(CurveStrokes* out) {
    // Ordered by the serial of the last coming, eleven bits a round from the
    // lowest: the serials differ, so this is the one order by serial, and a
    // round costs two walks over the entries instead of a comparison sort.
    // A few hundred entries are sorted as they stand: a round's counts would
    // cost more.
    const size_t n = m_entries.size();
    // m_sorted serves as the second buffer. After each round from points at the latest order,
    // which lies in m_sorted after an odd number of rounds and in m_entries after an even one.
    m_sorted.resize(n);
    Entry *from = m_entries.data(), *to = m_sorted.data();
    constexpr int kBits = 11;
    constexpr std::uint32_t kMask = (1u << kBits) - 1;
    constexpr size_t kCountFrom = 256;
    if (n < kCountFrom)
        std::sort(from, from + n, [](const Entry& a, const Entry& b) { return a.last < b.last; });
    // Every last is at most m_serial, so rounds stop once its remaining digits are zero. Example:
    // m_serial 3000 gives rounds at shift 0 and 11, since 3000 >> 22 is 0. The three shifts 0, 11
    // and 22 cover 33 bits.
    for (int shift = 0; n >= kCountFrom && shift < 32 && (m_serial >> shift) != 0; shift += kBits) {
        // Counts are stored one place up, so the running sum turns start[d] into digit d's first
        // index. The scatter is stable, which keeps the order that earlier rounds made.
        std::uint32_t start[kMask + 2] = {};
        for (size_t i = 0; i < n; ++i) ++start[((from[i].last >> shift) & kMask) + 1];
        for (std::uint32_t d = 1; d <= kMask + 1; ++d) start[d] += start[d - 1];
        for (size_t i = 0; i < n; ++i) to[start[(from[i].last >> shift) & kMask]++] = from[i];
        std::swap(from, to);
    }
    out->clear();
    out->reserve(n);
    for (size_t i = 0; i < n; ++i) out->push_back(from[i].s);
    // The set is emptied with its buffers kept, and serials start again at 1.
    Clear();
}

namespace {

// A view's sample sets and a few more.
constexpr size_t kMaxSpareSamples = 4 * (CPemroView::kCurveSampleSets + 2);

// Shared by every thread, unlike the thread_local stores, so the vector is read only under the
// lock.
struct SpareSamples {
    std::mutex lock;
    std::vector<std::vector<double>> arrays;
};

SpareSamples& Spares() {
    static SpareSamples spares;
    return spares;
}

} // namespace

// An array with no capacity is not kept. When the pool is full, v replaces the smallest array only
// if v is larger; a tie keeps the old one, and v is then left untouched.
void KeepSpareSamples(std::vector<double>* v) {
    if (v->capacity() == 0) return;
    SpareSamples& spares = Spares();
    const std::lock_guard<std::mutex> hold(spares.lock);
    auto& arrays = spares.arrays;
    if (arrays.size() >= kMaxSpareSamples) {
        const auto smallest =
            std::min_element(arrays.begin(), arrays.end(), [](const auto& a, const auto& b) {
                return a.capacity() < b.capacity();
            });
        if (smallest->capacity() >= v->capacity()) return;
        arrays.erase(smallest);
    }
    arrays.push_back(std::move(*v));
}

// Nothing is done when v already holds n values. Example with n = 1000 and spare capacities 500,
// 2000 and 4000: the pick is 2000. With only 500 and 300, the pick is 500, the largest.
void TakeSpareSamples(std::vector<double>* v, size_t n) {
    if (v->capacity() >= n) return;
    SpareSamples& spares = Spares();
    const std::lock_guard<std::mutex> hold(spares.lock);
    auto& arrays = spares.arrays;
    // The smallest that holds n, else the largest.
    const auto better = [n](const std::vector<double>& a, const std::vector<double>& b) {
        const bool fits = a.capacity() >= n;
        if (fits != (b.capacity() >= n)) return fits;
        return fits ? a.capacity() < b.capacity() : a.capacity() > b.capacity();
    };
    // On an empty pool pick stays at end(), and the test below returns before any swap.
    auto pick = arrays.begin();
    for (auto it = arrays.begin(); it != arrays.end(); ++it)
        if (better(*it, *pick)) pick = it;
    // Only an array larger than v's own is worth the swap.
    if (pick == arrays.end() || pick->capacity() <= v->capacity()) return;
    std::swap(*v, *pick);
    // After the swap the pool holds v's old array, which is dropped if it is empty, so the pool
    // never keeps an empty array.
    if (pick->capacity() == 0) arrays.erase(pick);
}

// Callers Clear it before each gathering; the grown slots and vectors survive between gatherings.
StrokeSet& ScratchStrokeSet() {
    thread_local StrokeSet set;
    return set;
}

// Example: the pieces [A, B] and [B, C]. Walking backward keeps C, then B, skips the earlier B,
// then keeps A. Reversing gives A, B, C, with B in the place of its last coming.
CurveStrokes JoinKeepingLast(const std::vector<const CurveStrokes*>& pieces) {
    // The pieces from the last: one already met repeats later strokes only.
    std::vector<const CurveStrokes*> distinct;
    size_t total = 0;
    for (size_t i = pieces.size(); i-- > 0;) {
        if (std::find(distinct.begin(), distinct.end(), pieces[i]) != distinct.end()) continue;
        distinct.push_back(pieces[i]);
        total += pieces[i]->size();
    }
    CurveStrokes kept;
    kept.reserve(total);
    // Open addressing on the kept strokes' indices.
    size_t slots = 16;
    while (slots < 2 * total) slots *= 2;
    // Slots are a power of two at least twice the total, so a probe always ends on a -1 (empty)
    // slot.
    std::vector<std::int32_t> table(slots, -1);
    for (const CurveStrokes* piece : distinct)
        for (size_t j = piece->size(); j-- > 0;) {
            const CurveStroke& s = (*piece)[j];
            size_t at = Hash(s) & (slots - 1);
            for (; table[at] >= 0; at = (at + 1) & (slots - 1))
                if (Same(kept[size_t(table[at])], s)) break;
            // The probe stopped on an equal stroke that is already kept.
            if (table[at] >= 0) continue;
            table[at] = std::int32_t(kept.size());
            kept.push_back(s);
        }
    std::reverse(kept.begin(), kept.end());
    return kept;
}

// The same values are added in the same order on every call, so equal frames give equal keys.
void AddCurveFrame(KeyHash* key, const CPemroView& v) {
    for (double d : {v.m_dXMin, v.m_dXMax, v.m_dYMin, v.m_dYMax, v.m_dXSpan, v.m_dYSpan,
                     v.m_dDiffStep, v.m_dParamStep})
        key->Add(d);
    for (int n :
         {v.m_nPlotLeft, v.m_nPlotBottom, v.m_nPlotWidth, v.m_nPlotHeight, v.m_nRegionType,
          v.m_nPlotMode, v.m_nFuncF, v.m_nDerivativeArg, v.m_nPlotOption1, v.m_nPlotOption2})
        key->Add(n);
    for (COLORREF c : {v.m_crCurveSetting, v.m_crFirstDerivative, v.m_crSecondDerivative})
        key->Add(c);
}

void AddCatalogueInputs(KeyHash* key, const CPemroView& v) {
    AddFormInputs(key, v);
    key->Add(v.m_adRegionRect);
}

void AddFormInputs(KeyHash* key, const CPemroView& v) {
    for (int n : {v.m_nCombineMode, v.m_nFuncUpper, v.m_nFuncLower, v.m_nFuncRight, v.m_nFuncLeft,
                  int(v.m_bFigure3D)})
        key->Add(n);
    for (const ExplicitCoefs& cf :
         {CoefsOf(v.m_adCoefF, v.m_adCoefFExtra[0], v.m_adCoefFExtra[1], v.m_adCoefFExtra[2],
                  v.m_dAlphaF, v.m_dBetaF, v.m_dBreakF0, v.m_dBreakF1),
          CoefsB(v)})
        for (double d : {cf.a, cf.b, cf.c, cf.d, cf.e, cf.f, cf.g, cf.h, cf.i, cf.alpha, cf.beta,
                         cf.x0, cf.x1})
            key->Add(d);
    const Extension ext = ExtensionOf(v);
    key->Add(ext.periodic), key->Add(ext.period), key->Add(ext.symmetry);
    const Densities dn = DensitiesOf(v);
    for (double d : {dn.lambda, dn.mu, dn.sigma, dn.invSqrt2Pi, dn.gammaAlpha, dn.gammaBeta})
        key->Add(d);
    key->Add(dn.n), key->Add(dn.m);
    key->Add(v.m_dImplicitC), key->Add(v.m_dX0);
}

} // namespace catalog

// A null DC is never gathered. The band test matches the early return in DrawCurveStrokes.
BOOL CPemroView::AreCurveStrokesGathered(CDC* pDC) const {
    // Repeats may be left out only where a stroke overwrites what it meets.
    return pDC && DrawingCachesEnabled() && !pDC->IsPrinting() && pDC->GetROP2() == R2_COPYPEN &&
           IsFigureBandVisible();
}

namespace {

// Shared by the views of a thread: their keys name every input the curves
// read, the view's frame included.
struct CurveStore {
    // Ring buffers, each filled in turn by KeepCurveMemo and CurveSamplesFor.
    CPemroView::CurveMemo memos[CPemroView::kCurveMemos];
    int nextMemo = 0;
    CPemroView::CurveSamples samples[CPemroView::kCurveSampleSets];
    int nextSamples = 0;
};

CurveStore& Store() {
    thread_local CurveStore store;
    return store;
}

} // namespace

// The pointer stays valid until KeepCurveMemo has gone round the ring back to that slot.
const CPemroView::CurveMemo* CPemroView::FindCurveMemo(unsigned long long key) {
    for (const CurveMemo& m : Store().memos)
        if (m.known && m.key == key) return &m;
    return nullptr;
}

// No lookup by key comes first: the next slot in turn is overwritten, whatever it holds.
void CPemroView::KeepCurveMemo(unsigned long long key, std::vector<CurveStroke> strokes) {
    CurveStore& store = Store();
    CurveMemo& m = store.memos[store.nextMemo];
    store.nextMemo = (store.nextMemo + 1) % kCurveMemos;
    m.key = key, m.known = true, m.strokes = std::move(strokes);
}

// On a miss, the next set in turn is handed out marked unknown. Its arrays keep their capacity for
// the caller to refill, and the caller sets key and known.
CPemroView::CurveSamples& CPemroView::CurveSamplesFor(unsigned long long key) {
    CurveStore& store = Store();
    for (CurveSamples& c : store.samples)
        if (c.known && c.key == key) return c;
    CurveSamples& next = store.samples[store.nextSamples];
    store.nextSamples = (store.nextSamples + 1) % kCurveSampleSets;
    next.known = false;
    return next;
}

void CPemroView::DrawCurveStrokes(CDC* pDC, const std::vector<CurveStroke>& strokes) {
    if (strokes.empty() || !IsFigureBandVisible()) return;
    // StrokePx's pixels: a two-pixel stroke along an axis is its box, a
    // one-pixel line inside the clip written straight into the image, any
    // other in a pen kept selected while its colour and width stay.
    const CDC::DirectBoxes direct = pDC->Direct();
    // Boxes overwrite their pixels whatever the raster mode, so the box path is taken only with
    // the copy pen.
    const bool copy = pDC->GetROP2() == R2_COPYPEN;
    bool held = false;
    COLORREF heldColour = 0;
    int heldWidth = 0;
    // This holds the pen that was selected before the first one selected here, and it is put back
    // at the end.
    CPen old;
    for (const CurveStroke& s : strokes) {
        const int width = render::PixelLineWidth(m_nPixelSize, s.a.x, s.a.y, s.b.x, s.b.y);
        CRect box;
        if (copy && render::PixelStrokeBox(width, s.a, s.b, &box)) {
            if (!direct.Box(box, s.colour)) pDC->FillSolidRect(box, s.colour);
            continue;
        }
        if (width <= 1 && direct.Line(s.a, s.b, s.colour)) {
            pDC->EndLine(s.a, s.b);
            continue;
        }
        // Consecutive strokes of one colour and width share one selected pen.
        if (!held || s.colour != heldColour || width != heldWidth) {
            const CPen was = pDC->SelectObject(CPen(PS_SOLID, width, s.colour));
            if (!held) old = was;
            held = true, heldColour = s.colour, heldWidth = width;
        }
        pDC->MoveTo(s.a);
        pDC->LineTo(s.b);
    }
    if (held) pDC->SelectObject(old);
    // Where the last stroke left the pen.
    pDC->MoveTo(strokes.back().b);
}

// Each of the four arrays is handed to the shared pool; arrays with no capacity are skipped there.
CPemroView::CurveSamples::~CurveSamples() {
    for (std::vector<double>* v : {&x, &y, &d1, &d2}) catalog::KeepSpareSamples(v);
}
