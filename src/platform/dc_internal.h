// Pixel formats and integer helpers shared by the device context's sources.
#pragma once

#include "platform/types.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace dcdetail {

constexpr std::uint32_t kOpaque = 0xFF000000u;

// COLORREF is 0x00BBGGRR, the surface 0xFFRRGGBB.
inline std::uint32_t ToRgb32(COLORREF c) {
    return kOpaque | ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
}
inline COLORREF FromRgb32(std::uint32_t p) {
    return ((p >> 16) & 0xFFu) | (p & 0xFF00u) | ((p & 0xFFu) << 16);
}

// Division rounding towards minus infinity (b > 0).
inline long long FloorDiv(long long a, long long b) {
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}
inline long long CeilDiv(long long a, long long b) {
    return -FloorDiv(-a, b);
}

// A floating pixel bound as an integer that later clamping can handle.
inline long long ClampToPixel(double v) {
    constexpr double kLimit = 4.0e15;
    if (!(v == v)) return 0;
    if (v > kLimit) return (long long)kLimit;
    if (v < -kLimit) return -(long long)kLimit;
    return (long long)v;
}

// ClampToPixel(std::ceil(v)) without the library call: a scan takes it
// twice a span.
inline long long CeilToPixel(double v) {
    constexpr double kLimit = 4.0e15;
    // One test for the usual case; a NaN fails it and goes to 0.
    if (!(std::fabs(v) <= kLimit))
        return v > 0 ? (long long)kLimit : v < 0 ? -(long long)kLimit : 0;
    // Truncation is the ceiling but for a positive fraction.
    const long long t = (long long)v;
    return t + (double(t) < v ? 1 : 0);
}

// A row of one colour. Fills cover whole figure boxes every pass: long
// rows are stored eight pixels at a time.
inline void FillPixels(std::uint32_t* p, std::size_t n, std::uint32_t v) {
#if defined(__SSE2__)
    if (n >= 8) {
        const __m128i q = _mm_set1_epi32(int(v));
        std::uint32_t* const end = p + (n & ~std::size_t(7));
        for (; p != end; p += 8) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(p), q);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(p + 4), q);
        }
        n &= 7;
    }
#endif
    for (; n > 0; --n) *p++ = v;
}

// One edge of a polygon being scanned, from its top down.
struct ScanEdge {
    double xTop, yTop, yBottom, slope;
};

// Many edges in order of their tops.
void SortScanEdges(ScanEdge* edges, int count);

// Alternate-rule scan conversion with pixel centres at (x + 0.5, y + 0.5);
// vertices are integers, so no centre ever lies on a vertex row. Scans the
// rows top..bottom (the rows whose centres lie inside run from the topmost
// vertex to the row above yHigh, the lowest) and calls span(y, last, l, r)
// for each piece [l, r) the rows y..last share, l and r as CeilToPixel
// gives them, l >= r where nothing is filled; rows joined only where
// kJoinRows (pieces a few rows high gain nothing by it). `edges` and
// `cross` hold n each.
template <bool kJoinRows, class Span>
void ScanPolygon(const long long* xs, const long long* ys, int n, long long yHigh, long long top,
                 long long bottom, ScanEdge* edges, double* cross, Span span) {
    int count = 0;
    for (int i = 0; i < n; ++i) {
        const int j = i + 1 < n ? i + 1 : 0;
        if (ys[i] == ys[j]) continue;
        const bool down = ys[i] < ys[j];
        const double xa = double(down ? xs[i] : xs[j]), ya = double(down ? ys[i] : ys[j]);
        const double xb = double(down ? xs[j] : xs[i]), yb = double(down ? ys[j] : ys[i]);
        edges[count++] = {xa, ya, yb, (xb - xa) / (yb - ya)};
    }
    // Many edges are put in order of their tops (edges beginning on one row
    // in any order), so that a row looks at the begun ones only; a few are
    // all looked at.
    constexpr int kFewEdges = 16;
    const bool sorted = count > kFewEdges;
    if (sorted) SortScanEdges(edges, count);
    const double yMax = double(yHigh);
    int begun = count;
    if (sorted) begun = 0;
    for (long long y = top; y <= bottom; ++y) {
        const double yc = double(y) + 0.5;
        if (sorted)
            while (begun < count && edges[begun].yTop <= yc) ++begun;
        int k = 0;
        // Rows where only vertical edges cross and none begins or ends
        // have the same spans: a wall's long sides fill as rectangles.
        bool vertical = true;
        double until = sorted && begun < count ? edges[begun].yTop : yMax;
        for (int e = 0; e < begun; ++e) {
            if (edges[e].yTop > yc) {
                // Not begun yet (only where the edges are not in order).
                if (kJoinRows) until = std::min(until, edges[e].yTop);
                continue;
            }
            if (edges[e].yBottom > yc) {
                // In order as they come (insertion): few crossings a row.
                const double x = edges[e].xTop + (yc - edges[e].yTop) * edges[e].slope;
                int at = k++;
                while (at > 0 && cross[at - 1] > x) cross[at] = cross[at - 1], --at;
                cross[at] = x;
                if (kJoinRows) {
                    vertical = vertical && edges[e].slope == 0;
                    until = std::min(until, edges[e].yBottom);
                }
            }
        }
        long long last = y;
        if (kJoinRows && vertical)
            last = std::max(y, std::min(bottom, CeilToPixel(until - 0.5) - 1));
        for (int c = 0; c + 1 < k; c += 2)
            span(y, last, CeilToPixel(cross[c] - 0.5), CeilToPixel(cross[c + 1] - 0.5));
        y = last;
    }
}

} // namespace dcdetail
