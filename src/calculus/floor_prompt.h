// A prompt to pick a point on a 3-D figure's floor, written where the
// lecturer reads it clear of the box's edges and the surface.
#pragma once

#include "view/view.h"

#include <cstdlib>

namespace calculus {

// Pixels between the tick values under the box and the prompt below them.
constexpr int kFloorPromptGap = 3;

// The prompt stands in the frame under the box's front edge, below the y
// tick values, where neither the surface nor its shadow on the floor
// reaches; in small type where the full size leaves the frame, and on the
// floor's front corner, after the surface, where neither fits.
inline void DrawFloorPrompt(CPemroView& v, CDC* pDC, const CString& text) {
    const int Eb = v.m_nFontStep + v.m_nBaseCharHeight;
    const int valueHeight = (v.m_nLabelZoom + 3) * Eb / 5; // the tick values' font
    const int frameBottom = v.m_nFigureBottom + 2 * v.m_nBaseCharHeight;
    double x = v.m_dXMax, y = v.m_dYMin, z = v.m_dZMin - v.m_dZSpan / 15;
    v.ArrangeAxes3D(&x, &y, &z);
    int sx = 0, sy = 0;
    if (pDC && v.ProjectPoint3D(x, y, z, &sx, &sy)) {
        const int top = sy + valueHeight + kFloorPromptGap;
        for (const BOOL small : {FALSE, TRUE}) {
            const int height = std::abs(v.PlainStringFont(small, v.m_nLabelZoom).lfHeight);
            if (top + height > frameBottom - 1) continue;
            if (small)
                v.DrawStringSmall(pDC, v.m_nFigureLeft, top, text, v.m_crCurveSetting);
            else
                v.DrawString(pDC, v.m_nFigureLeft, top, text, v.m_crCurveSetting);
            return;
        }
    }
    // Written after the surface, whose shadow on the floor would cover it.
    v.DrawText3D(pDC, v.m_dXMax, v.m_dYMin, v.m_dZMin + 0.1 * v.m_dZSpan, text, v.m_crCurveSetting);
}

} // namespace calculus
