// A surface element dS of the upper surface with its projection, normal and
// boundary orientation; the field of a point source and a point sink on a
// lattice or on a closed surface; the schematic of a series circuit.
#include "view/view.h"

#include "platform/real_steps.h"
#include "platform/text_codec.h"
#include "script/script_args.h"
#include "solid/math/coord_math.h"

#include <algorithm>
#include <cmath>

namespace {

// Argument counts handed to the plot-setup readers: this one by CmdAreaElement, the next two by
// CmdField and CmdElectric.
constexpr int kArgAreaElement = 12;
constexpr int kArgField = 6;
constexpr int kArgElectric = 9;
// Lattice points along each axis of the field, and grid points of the
// closed surface along each side.
constexpr int kLatticeSteps = 10;
constexpr int kGridSteps = 20;
// Cap on steps for each steps::Count or steps::ForEach sweep below. The angle sweep of the
// elliptical fill gets ten times this.
constexpr int kFillCap = 1000;

} // namespace

void CPemroView::CmdAreaElement(CDC* pDC) {
    ReadPlotSetup3D(kArgAreaElement);
    if (!m_bFigureVisible) return;
    // The script's next numbers fill m_adCommandPoint3D in order. Its first three become the
    // (P,Q,R) arrow drawn at the element's centre.
    for (double& v : m_adCommandPoint3D) v = ReadScriptNumber(m_nParsePos);
    DrawAreaElement(pDC, m_adCommandPoint3D[0], m_adCommandPoint3D[1], m_adCommandPoint3D[2]);
}

void CPemroView::DrawAreaElement(CDC* pDC, double P, double Q, double R) {
    SplitRGB(m_crDefaultPen);
    m_nSurfaceLower = 1;
    for (int i = 0; i < 5; ++i) m_adCoefSurfG[i] = 0;
    m_adCoefSurfG[5] = m_dZMin;
    // First scene pass, with empty x and y ranges, drawn before the buttons.
    DrawSurfaceScene(pDC, 0, 0, 0, m_dXMin, m_dXMin, m_dYMin, m_dYMin, "x", "y", "z");
    if (!IsFigureBandVisible() || !IsFigureRedrawn()) return;
    const int bx = m_nFigureRight + 2, T = m_nFigureTop;
    // The buttons only change state that the code below reads on this same call. The option picks
    // rectangle (1) or ellipse (2). m_nOdeMethodFamily picks plain (1), upper normal (2), and
    // upper or lower normal with boundary arrows (3 or 4).
    if (TextButton(pDC, bx, T, Gbk(u8"矩形"))) m_nDemoOption2 = 1;
    if (TextButton(pDC, bx, T + 24, Gbk(u8"椭圆"))) m_nDemoOption2 = 2;
    if (TextButton(pDC, bx, T + 48, Gbk(u8"放大"))) m_dDirP += 0.05;
    if (TextButton(pDC, bx, T + 72, Gbk(u8"缩小"))) m_dDirP -= 0.05;
    if (TextButton(pDC, bx, T + 96, Gbk(u8"有向"))) m_nOdeMethodFamily = 2;
    if (TextButton(pDC, bx, T + 120, Gbk(u8"无向"))) m_nOdeMethodFamily = 1;
    if (m_nOdeMethodFamily >= 2) {
        if (TextButton(pDC, bx, T + 144, Gbk(u8"正向"))) m_nOdeMethodFamily = 3;
        if (TextButton(pDC, bx, T + 168, Gbk(u8"负向"))) m_nOdeMethodFamily = 4;
    }
    // Clamped after the buttons, so repeated clicks stop at the limits. For example, 0.2 plus 0.05
    // is pulled back to 0.2.
    m_dDirP = solid::KeepWithin(m_dDirP, 0.05, 0.2);
    m_dX0 = m_dCursorX, m_dY0 = m_dCursorY;
    // The scene is split at cut, 0.05 of the x span past the element's right edge. Up to cut it is
    // drawn before the element, the rest after it (last line). For example, dirP 0.1, span 4 and
    // x0 1 give an edge at 1.4 and a cut at 1.6.
    const double x0 = m_dX0, y0 = m_dY0, cut = x0 + (m_dDirP + 0.05) * m_dXSpan;
    DrawSurfaceScene(pDC, 1, 0, 0, m_dXMin, cut, m_dYMin, m_dYMax, "x", "y", "z");
    const int side = m_nOdeMethodFamily;
    // Not const: the ellipse negates it for side 4.
    double hx = m_dDirP * m_dXSpan;
    const double hy = m_dDirP * m_dYSpan;
    const int* S = m_anSplitRgb;
    const auto f = [&](double x, double y) { return EvalSurfaceF(x, y, m_nSurfaceUpper); };
    // A zero-length 3D line, used as a single point.
    const auto dot = [&](double x, double y, double z, COLORREF c) {
        DrawLine3D(pDC, x, y, z, x, y, z, c);
    };
    const auto fillDot = [&](double x, double y) {
        dot(x, y, m_dZMin, m_crDefaultFill);
        // s is the height as a fraction of the z span. The colour moves from the split pen colour
        // at s=0 to (255,155,100) at s=1.
        const double z = f(x, y), s = (z - m_dZMin) / m_dZSpan;
        dot(x, y, z,
            MakeRGB((1 - s) * S[0] + 255 * s, (1 - s) * S[1] + 155 * s, (1 - s) * S[2] + 100 * s));
    };
    const auto outlineDot = [&](double x, double y) {
        dot(x, y, m_dZMin, m_crDefaultPen);
        dot(x, y, f(x, y), m_crDefaultPen);
    };
    const auto arrowPair = [&](double xa, double ya, double xb, double yb) {
        DrawArrow3D(pDC, xa, ya, m_dZMin, xb, yb, m_dZMin, 0, "", "", m_crCurveSetting);
        DrawArrow3D(pDC, xa, ya, f(xa, ya), xb, yb, f(xb, yb), 0, "", "", m_crCurveSetting);
    };
    const auto centreArrows = [&](bool withVector) {
        const double z0 = f(x0, y0);
        // Forward differences with step 0.0001; multiplying by 10000 divides by the step.
        // (-p,-q,1)/n is the unit upward normal of z=f(x,y). A flat spot gives (0,0,1); side 4
        // draws its negation.
        const double p = (f(x0 + 0.0001, y0) - z0) * 10000, q = (f(x0, y0 + 0.0001) - z0) * 10000;
        const double n = std::sqrt(1 + p * p + q * q);
        // A zero (P,Q,R) draws no arrow.
        if (withVector && P * P + Q * Q + R * R > 0)
            DrawArrow3D(pDC, x0, y0, z0, x0 + P, y0 + Q, z0 + R, 1, "", "(P,Q,R)", m_crDefaultFill);
        if (side == 2 || side == 3)
            DrawArrow3D(pDC, x0, y0, z0, x0 - p / n, y0 - q / n, z0 + 1 / n, 0, "", "",
                        m_crFirstDerivative);
        else if (side == 4)
            DrawArrow3D(pDC, x0, y0, z0, x0 + p / n, y0 + q / n, z0 - 1 / n, 0, "", "",
                        m_crFirstDerivative);
    };
    if (HitTestGraphRegion(1) && IsSceneUsable()) {
        if (m_nDemoOption2 == 1) {
            // With dirP at most 0.2, each axis takes 2·0.2/0.001 = 400 steps, under kFillCap.
            const double sx = 0.001 * m_dXSpan, sy = 0.001 * m_dYSpan;
            bool centreDone = false;
            const long nxCount = steps::Count(x0 - hx, x0 + hx, sx, kFillCap, false);
            for (long nx = 0; nx < nxCount; ++nx) {
                const double x = x0 - hx + double(nx) * sx;
                const long nyCount = steps::Count(y0 - hy, y0 + hy, sy, kFillCap, false);
                for (long ny = 0; ny < nyCount; ++ny) {
                    const double y = y0 - hy + double(ny) * sy;
                    fillDot(x, y);
                    // The ±0.002 window is wider than the 0.001 step, so several samples match.
                    // The flag draws the centre arrows just once.
                    if (!centreDone && side >= 2 && std::fabs(x - x0) < 0.002 * m_dXSpan &&
                        std::fabs(y - y0) < 0.002 * m_dYSpan) {
                        centreArrows(true);
                        centreDone = true;
                    }
                }
            }
            // The outline uses a coarser step of 0.005 of a span than the fill.
            const double ox = 0.005 * m_dXSpan, oy = 0.005 * m_dYSpan;
            steps::ForEach(x0 - hx, x0 + hx, ox, kFillCap, false,
                           [&](double x) { outlineDot(x, y0 - hy), outlineDot(x, y0 + hy); });
            steps::ForEach(y0 - hy, y0 + hy, oy, kFillCap, false,
                           [&](double y) { outlineDot(x0 - hx, y), outlineDot(x0 + hx, y); });
            if (side == 3 || side == 4) {
                // The bottom edge runs from x0−k·hx to x0+k·hx and the top edge the other way.
                // Side 3 thus circulates left-to-right along the bottom, and side 4 reverses it.
                const double k = side == 3 ? 0.5 : -0.5;
                arrowPair(x0 - k * hx, y0 - hy, x0 + k * hx, y0 - hy);
                arrowPair(x0 + k * hx, y0 + hy, x0 - k * hx, y0 + hy);
            }
        } else if (m_nDemoOption2 == 2) {
            // A larger element gets a finer radial step. For example, hx+hy = 0.4 gives 0.01/0.41
            // ≈ 0.024, about 41 rings.
            const double dRho = 0.01 / (0.01 + hx + hy);
            // The negated hx mirrors every x below. The fill and outline cover the same ellipse,
            // but the boundary arrows, which use +sin, now turn the other way.
            if (side == 4) hx = -hx;
            const long nrCount = steps::Count(0, 1, dRho, kFillCap, false);
            for (long nr = 0; nr < nrCount; ++nr) {
                const double rho = double(nr) * dRho;
                // The angle step shrinks as the ring grows, keeping dots about 0.01 apart along
                // each ring. At rho=0 the step is 100, so the centre is drawn once. At rho=0.5 it
                // is about 0.02, giving roughly 320 dots.
                steps::ForEach(0, 6.4, 0.01 / (0.0001 + rho), kFillCap * 10, false, [&](double t) {
                    fillDot(x0 + rho * hx * std::cos(t), y0 - rho * hy * std::sin(t));
                });
            }
            if (side >= 2) centreArrows(false);
            // 640 steps of 0.01 run t up to 6.39, a little past a full turn.
            for (int i = 0; i < 640; ++i) {
                const double t = 0.01 * i;
                outlineDot(x0 + hx * std::cos(t), y0 - hy * std::sin(t));
            }
            if (side == 3 || side == 4)
                for (double t = 1.02; t < 6.0; t += 2.07)
                    arrowPair(x0 + hx * std::cos(t), y0 + hy * std::sin(t),
                              x0 + hx * std::cos(t + 0.5), y0 + hy * std::sin(t + 0.5));
        }
    }
    DrawSurfaceScene(pDC, 1, 0, 0, cut, m_dXMax, m_dYMin, m_dYMax, "x", "y", "z");
}

void CPemroView::CmdField(CDC* pDC) {
    ReadPlotSetup3D(kArgField);
    if (!m_bFigureVisible) return;
    // Any other value falls back to 0, so the buttons and the row picked below agree.
    if (m_dDemoParam != 0 && m_dDemoParam != 1 && m_dDemoParam != 2) m_dDemoParam = 0;
    DrawField(pDC);
}

void CPemroView::DrawFieldArrow(CDC* pDC, double x, double y, double z) {
    double r1, r2;
    const solid::Vec3 e = solid::HalfUnitDirection(solid::SourceSinkField(x, y, z, &r1, &r2));
    // Red falls with r1, blue with r2, and green grows with their sum. For example, r1=1 and r2=2
    // give (195,45,135).
    DrawArrow3D(pDC, x, y, z, x + e.x, y + e.y, z + e.z, 1, "", "",
                MakeRGB(255 - 60 * r1, 15 * (r1 + r2), 255 - 60 * r2));
}

void CPemroView::DrawField(CDC* pDC) {
    m_nUpperSurfaceStyle = m_nLowerSurfaceStyle = 0;
    m_bProjectXoy = m_bProjectBase = 0;
    if (!IsFigureBandVisible()) return;
    // The projection belongs to the closed surface's scene: the frame alone
    // (no region, which would turn it off) keeps the lecturer's choice.
    const int projection = m_dDemoVariant == 2.0 ? m_nProjectionDisplay : 0;
    m_nProjectionDisplay = projection;
    DrawSurfaceScene(pDC, 0, 0, 2, 0, 0, 0, 0, "x", "y", "z");
    // Set again after the scene pass, so whatever that pass does to m_nProjectionDisplay does not
    // carry over.
    m_nProjectionDisplay = projection;
    const int R = m_nFigureRight, T = m_nFigureTop;
    // The two long labels stand side by side along the figure's top, as
    // wide as the font makes them, ending left of the projection inset
    // (the top right of the back wall) that "打开投影" shows there.
    const CString all = Gbk(u8"含源和汇"), lattice = Gbk(u8"画矢量场");
    const int end = std::min(R, m_nInsetLeft - 2);
    // The left label is kept at least its width plus 2 from the figure's left edge. For example,
    // left 100 and width 60 put xAll at 164 or more and xLattice at 102 or more.
    const int xAll = std::max(end - ButtonWidth(all) - 2, m_nFigureLeft + ButtonWidth(lattice) + 4),
              xLattice = xAll - ButtonWidth(lattice) - 2;
    if (TextButton(pDC, xLattice, T + 4, lattice)) m_dDemoVariant = 1.0;
    if (TextButton(pDC, xAll, T + 4, all)) m_dDemoVariant = 2.0, m_dDemoParam = 0;
    if (TextButton(pDC, R + 2, T + 4, Gbk(u8"含源"))) m_dDemoVariant = 2.0, m_dDemoParam = 1.0;
    if (TextButton(pDC, R + 2, T + 26, Gbk(u8"含汇"))) m_dDemoVariant = 2.0, m_dDemoParam = 2.0;
    // Counted steps: the lattice has kLatticeSteps points a side whatever
    // the spans are (the last one may fall on the upper end by rounding).
    if (m_dDemoVariant == 1.0)
        for (int i = 0; i < kLatticeSteps; ++i)
            for (int k = 0; k < kLatticeSteps; ++k)
                for (int j = 0; j < kLatticeSteps; ++j)
                    DrawFieldArrow(pDC, m_dXMin + i * m_dXSpan / kLatticeSteps,
                                   m_dYMin + j * m_dYSpan / kLatticeSteps,
                                   m_dZMin + k * m_dZSpan / kLatticeSteps);
    static const double kUpper[3][6] = {
        {-1.3, 0.5, -1.0, 0, 0, 2}, {-0.8, 0.5, -0.5, 0, 0, 2}, {-0.8, 0.5, -0.5, 0, 0, 0}};
    static const double kLower[3][6] = {
        {1.2, 0.5, 1.4, 0, 0, -2}, {0.6, 0.5, 0.8, 0, 0, 0}, {0.6, 0.5, 0.8, 0, 0, -2}};
    // 0 (含源和汇), 1 (含源) or 2 (含汇). The block is set on every call, even when only the lattice is
    // drawn.
    const int which = m_dDemoParam == 1.0 ? 1 : m_dDemoParam == 2.0 ? 2 : 0;
    SetSettingBlock(1, 1, kUpper[which], kLower[which]);
    if (m_dDemoVariant != 2.0) return;
    // Arrows go only where the upper surface lies above the lower, placed on the lower or the
    // upper surface.
    const auto half = [&](int from, int to, bool onLower) {
        for (int i = from; i < to; ++i)
            for (int j = 0; j < kGridSteps; ++j) {
                const double x = m_dXMin + i * m_dXSpan / kGridSteps;
                const double y = m_dYMin + j * m_dYSpan / kGridSteps;
                const double zf = EvalSurfaceF(x, y, m_nSurfaceUpper);
                const double zg = EvalSurfaceG(x, y, m_nSurfaceLower);
                if (zf > zg) DrawFieldArrow(pDC, x, y, onLower ? zg : zf);
            }
    };
    // Columns in the lower half of x get their arrows before the surface pass and the rest after
    // it, so only the latter are drawn over the surfaces.
    half(0, kGridSteps / 2, true);
    half(0, kGridSteps / 2, false);
    DrawSurfaceScene(pDC, 1, 0, 0, m_dXMin, m_dXMax, m_dYMin, m_dYMax, "x", "y", "z");
    half(kGridSteps / 2, kGridSteps, true);
    half(kGridSteps / 2, kGridSteps, false);
}

void CPemroView::CmdElectric(CDC* pDC) {
    ReadPlotSetup(kArgElectric);
    // The function and plot-option fields serve as on/off switches for inductor, resistor,
    // capacitor and source.
    if (m_bFigureVisible)
        DrawElectric(pDC, m_nFuncUpper, m_nFuncLower, m_nPlotOption1, m_nPlotOption2);
}

void CPemroView::DrawElectric(CDC* pDC, int inductor, int resistor, int capacitor, int source) {
    DrawFunctionGraph(pDC, 0, -1, 0, 0, "", "");
    if (!IsFigureBandVisible()) return;
    // Redrawn only on a full repaint or when region 2 was hit.
    if (!m_bFullRepaint && !HitTestGraphRegion(2)) return;
    const double X0 = m_dXMin, X1 = m_dXMax, Y0 = m_dYMin, Y1 = m_dYMax;
    const double Dx = m_dXSpan, Dy = m_dYSpan, p = m_dParamStep;
    // Wires are inset by the fraction p of each span. For example, p=0.1, X0=0 and Dx=10 give xL=1
    // and xR=9.
    const double xL = X0 + p * Dx, xR = X1 - p * Dx, yT = Y1 - p * Dy, yB = Y0 + p * Dy;
    const COLORREF c = m_crCurveSetting;
    const auto line = [&](double x1, double y1, double x2, double y2) {
        DrawLineWorld(pDC, x1, y1, x2, y2, c);
    };
    if (inductor) {
        const auto coil = [&](double t, double* x, double* y) {
            *x = xL + 0.05 * Dx * std::cos(t);
            *y = Y1 - (0.4 + 0.2 * t / 46 + 0.02 * std::sin(t)) * Dy;
        };
        for (int i = 0; i < 4710; ++i) {
            const double t = -1.6 + 0.01 * i;
            if (!(t < 45.5)) break;
            double xa, ya, xb, yb;
            coil(t, &xa, &ya);
            // Each segment joins t to t+0.01.
            coil(t + 0.01, &xb, &yb);
            line(xa, ya, xb, yb);
        }
        line(xL, yT, xL, Y1 - 0.38 * Dy);
        line(xL, Y1 - 0.62 * Dy, xL, Y1 - 0.9 * Dy);
        DrawStringWorld(pDC, X0 + 0.15 * Dx, Y0 + 0.5 * Dy, "L", c);
    } else {
        line(xL, yT, xL, Y1 - 0.9 * Dy);
    }
    if (resistor) {
        FillRectWorld(pDC, X0 + 0.4 * Dx, X0 + 0.6 * Dx, Y1 - 0.15 * Dy, Y1 - 0.05 * Dy, c);
        DrawStringWorld(pDC, X0 + 0.5 * Dx, Y1 - 0.15 * Dy, "R", c);
    }
    // The top wire runs over the resistor box drawn just before it.
    line(xL, yT, X0 + 0.9 * Dx, yT);
    if (source) {
        // A full ellipse (0 to 6.3 radians) centred on the right wire at mid-height. The wire is
        // broken from 0.4 to 0.6 around it.
        DrawArcWorld(pDC, xR, Y0 + 0.5 * Dy, 0.05 * Dx, p * Dy, 0, 6.3, c);
        line(xR, yB, xR, Y0 + 0.4 * Dy);
        line(xR, Y0 + 0.6 * Dy, xR, Y0 + 0.9 * Dy);
        DrawStringWorld(pDC, X1 - 0.15 * Dx, Y0 + 0.55 * Dy, Gbk(u8"～E"), c);
    } else {
        line(xR, yB, xR, Y0 + 0.9 * Dy);
    }
    if (capacitor) {
        // Two plates 0.02·Dx apart. The bottom wire is split at the gap between them.
        line(X1 - 0.3 * Dx, Y0 + 0.15 * Dy, X1 - 0.3 * Dx, Y0 + 0.05 * Dy);
        line(X1 - 0.32 * Dx, Y0 + 0.15 * Dy, X1 - 0.32 * Dx, Y0 + 0.05 * Dy);
        line(xR, yB, X1 - 0.3 * Dx, yB);
        line(X1 - 0.32 * Dx, yB, X0 + 0.4 * Dx, yB);
        DrawStringWorld(pDC, X0 + 0.7 * Dx, Y0 + 0.25 * Dy, "C", c);
    } else {
        line(xR, yB, X1 - 0.6 * Dx, yB);
    }
    // Two terminal dots. A slanted line rises from the 0.3 dot to above the 0.4 dot, so no wire
    // joins the dots along yB.
    DrawDotWorld(pDC, X0 + 0.4 * Dx, yB, 3, 3, c, c);
    DrawDotWorld(pDC, X0 + 0.3 * Dx, yB, 3, 3, c, c);
    line(X0 + 0.3 * Dx, yB, xL, yB);
    line(X0 + 0.4 * Dx, Y0 + 0.15 * Dy, X0 + 0.3 * Dx, yB);
}
