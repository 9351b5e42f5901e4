// Where a page step of the window stops: a whole window further, unless
// that leaves a figure cut by the window's edge or passes one over.
#pragma once

#include <vector>

namespace paging {

// The rows a figure covers on the page, its labels and frame included:
// [top, bottom). A figure with a box [boxTop, boxBottom) is drawn only in a
// window its box lies strictly inside; one without a box (a picture) is
// drawn wherever the window meets it.
struct Band {
    int top, bottom;
    int boxTop = 0, boxBottom = 0;
};

// The window's new top after a page step from `from` (direction +1 down, -1
// up) in a window `height` rows high that may stand between 0 and `maxTop`.
// The step goes a whole window as long as that cuts no figure that fits in
// the window (a figure drawn in the window but not inside it) and passes
// over none the old window did not show whole; otherwise it stops short
// where no such figure is cut (a figure at the window's top or bottom edge,
// the window just clear of it, or the window where a figure it meets is not
// drawn), never further than a whole window nor past the first figure that
// was not shown whole, so the new window meets the old one.
// Where no such place exists the whole step is taken, except at the end
// of the page when the window already shows everything down to
// `contentEnd` and stands clear of every figure: then it stays.
int PageStepTop(int from, int direction, int height, int maxTop, int contentEnd,
                const std::vector<Band>& figures);

} // namespace paging
