// Pixel formats and integer helpers shared by the device context's sources.
#pragma once

#include "platform/types.h"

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

} // namespace dcdetail
