#include "view/math/page_step.h"

#include <algorithm>
#include <cstdint>

namespace paging {

namespace {

bool HasBox(const Band& f) {
    return f.boxBottom > f.boxTop;
}

// Whether the window [top, top + height) shows the figure at all.
bool Drawn(const Band& f, std::int64_t top, int height) {
    if (!HasBox(f)) return f.top < top + height && f.bottom > top;
    return f.boxTop > top && f.boxBottom < top + height;
}

bool Inside(const Band& f, std::int64_t top, int height) {
    return f.top >= top && f.bottom <= top + height;
}

// A figure that fits in the window is drawn there without lying inside it.
bool CutsAFigure(std::int64_t top, int height, const std::vector<Band>& figures) {
    for (const Band& f : figures) {
        if (f.bottom - f.top > height) continue; // cut wherever it stands
        if (Drawn(f, top, height) && !Inside(f, top, height)) return true;
    }
    return false;
}

} // namespace

int PageStepTop(int from, int direction, int height, int maxTop, int contentEnd,
                const std::vector<Band>& figures) {
    if (height <= 0 || maxTop <= 0) return std::clamp(from, 0, std::max(0, maxTop));
    const bool down = direction >= 0;
    const std::int64_t step = down ? height : -std::int64_t(height);
    const std::int64_t whole = std::clamp<std::int64_t>(from + step, 0, maxTop);
    // A figure that fits but the old window did not show whole, ahead in
    // the step's direction, is not passed over: the window goes no further
    // than to show it at its edge.
    std::int64_t reach = whole;
    for (const Band& f : figures) {
        if (f.bottom - f.top > height || Inside(f, from, height)) continue;
        if (down && f.top > from) reach = std::min<std::int64_t>(reach, f.top);
        if (!down && f.bottom < std::int64_t(from) + height)
            reach = std::max<std::int64_t>(reach, std::int64_t(f.bottom) - height);
    }
    if (whole == from || (reach == whole && !CutsAFigure(whole, height, figures)))
        return int(whole);
    // Between the old top (excluded) and the reach (included).
    const auto between = [&](std::int64_t t) {
        return down ? from < t && t <= reach : reach <= t && t < from;
    };
    std::int64_t best = from;
    const auto consider = [&](std::int64_t t) {
        if (!between(t) || CutsAFigure(t, height, figures)) return;
        // The place nearest the reach goes furthest.
        if (best == from || (down ? t > best : t < best)) best = t;
    };
    consider(reach);
    for (const Band& f : figures) {
        if (f.bottom - f.top > height) continue;
        for (std::int64_t t : {std::int64_t(f.top), std::int64_t(f.bottom) - height,
                               std::int64_t(f.top) - height, std::int64_t(f.bottom)})
            consider(t);
        // Where the window's edge meets the box, the figure is not drawn.
        if (HasBox(f)) {
            consider(f.boxTop);
            consider(std::int64_t(f.boxBottom) - height);
        }
    }
    if (best != from) return int(best);
    // At the page's end, a window clear of figures that shows the rest
    // stays rather than cut a figure by the last few rows.
    const bool atEnd = down && whole == maxTop && std::int64_t(from) + height >= contentEnd;
    if (atEnd && !CutsAFigure(from, height, figures)) return from;
    return int(whole);
}

} // namespace paging
