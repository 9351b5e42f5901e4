// Space curves in the scene (y = f(x), z = g(x); a parametric triple; the
// meeting of a vertical cylinder with the two surfaces) with projections on
// the coordinate planes, and cylinders over a plane curve along a direction
// the reader turns.
#include "view/view.h"

#include "platform/real_steps.h"
#include "platform/text_codec.h"
#include "script/script_args.h"
#include "solid/math/coord_math.h"

#include <cmath>
#include <map>

namespace {

// Passed to ReadPlotSetup3D by CmdSpaceCurve; kArgCylinder below is what CmdCylinder passes.
constexpr int kArgSpaceCurve = 11;
constexpr int kArgCylinder = 9;
// Fine samples of a whole range, and a little more for rounding.
constexpr int kFineSamples = 10000;
// Caps the fine loop in DrawSpaceCurve, which runs over one coarse step at h = (t2 − t1) /
// kFineSamples. With N = 1 that is the whole range, kFineSamples steps, and the extra 16 absorbs
// rounding in the count.
constexpr int kFineCap = kFineSamples + 16;
// Caps the coarse loops; the coarse step is the range over m_nMeshDivX + m_nMeshDivY.
constexpr int kCoarseCap = 2000;
// The arrow's name stands this far right of its tip.
constexpr int kArrowNameDx = 8;

// The colour that shows most in the box (none outside the picture).
COLORREF CommonColour(CDC* pDC, const CRect& box) {
    // Counts each pixel colour in the box. GetPixel gives CLR_INVALID outside the clip, and those
    // pixels are not counted.
    std::map<COLORREF, int> count;
    for (int y = box.top; y < box.bottom; ++y)
        for (int x = box.left; x < box.right; ++x) {
            const COLORREF c = pDC->GetPixel(x, y);
            if (c != CLR_INVALID) ++count[c];
        }
    // An empty box, or one wholly outside the picture, returns CLR_INVALID.
    COLORREF best = CLR_INVALID;
    int most = 0;
    // The strict > keeps the first colour reaching the top count, so a tie goes to the lowest
    // COLORREF in map order.
    for (const auto& [colour, n] : count)
        if (n > most) best = colour, most = n;
    return best;
}

} // namespace

// The script's numbers are read in a fixed order: the setup first, then the projection, then the
// interval ends. Each read advances m_nParsePos, so the order must not change.
void CPemroView::CmdSpaceCurve(CDC* pDC) {
    ReadPlotSetup3D(kArgSpaceCurve);
    // Returning here leaves the projection and interval unread.
    if (!m_bPlaneCmdsEnabled || !m_bFigureVisible) return;
    DrawSurfaceScene(pDC, 0, 0, 0, 0, 0, 0, 0, "x", "y", "z");
    const int projection = ScriptInt(ReadScriptNumber(m_nParsePos));
    m_dIntervalA = ReadScriptNumber(m_nParsePos);
    m_dIntervalB = ReadScriptNumber(m_nParsePos);
    DrawSpaceCurve(pDC, m_nRegionType, projection, m_dIntervalA, m_dIntervalB);
}

// The form selects the figure: 0 is y = f(x), z = g(x); 1 is a parametric triple; 2 and 3 are the
// vertical cylinder over those plane curves, cut by the two surfaces. A negative form takes 0 or 1
// from the demo buttons.
void CPemroView::DrawSpaceCurve(CDC* pDC, int form, int projection, double t1, double t2) {
    if (!IsFigureBandVisible()) return;
    if (!IsFigureRedrawn()) return;
    SplitRGB(m_crSection);
    const int r = m_anSplitRgb[0], g = m_anSplitRgb[1], b = m_anSplitRgb[2];
    const double B = m_nBrightness3D;
    // Mixes the section colour toward grey at the brightness: d = 0 gives the section colour and d
    // = 1 gives B. For example, r = 100, B = 200 and d = 0.5 give 150.
    const auto shade = [&](double d) {
        return MakeRGB(B * d + (1 - d) * r, B * d + (1 - d) * g, B * d + (1 - d) * b);
    };
    // For example, t1 = 0 and t2 = 2 give h = 0.0002.
    const double h = (t2 - t1) / kFineSamples;
    m_nSideSurfaces = projection;
    if (form < 0) {
        if (TextButton(pDC, m_nFigureRight, m_nFigureTop, Gbk(u8"参数x"))) m_dDemoParam = 0.0;
        if (TextButton(pDC, m_nFigureRight, m_nFigureTop + 24, Gbk(u8"参数t"))) m_dDemoParam = 1.0;
        // Whichever button was clicked last sets the form. Any other m_dDemoParam value is
        // rejected by the range test below.
        form = ScriptInt(m_dDemoParam);
    }
    if (form < 0 || form > 3 || !IsSceneUsable()) return;
    const int N = m_nMeshDivX + m_nMeshDivY;
    // For example, t1 = −2, t2 = 2 and N = 20 give coarse = 0.2, so samples fall at −2, −1.8 and
    // so on. N = 0 leaves coarse at 0 for StepUsable to judge.
    const double coarse = N > 0 ? (t2 - t1) / N : 0;

    if (form == 0 || form == 1) {
        // The captions stand at the x minimum, m_dParamStep of the way across y.
        const double xc = m_dXMin, yc = m_dYMin + m_dParamStep * m_dYSpan;
        const auto caption = [&](double z, const char* text) {
            DrawText3D(pDC, xc, yc, z, Gbk(text), m_crCurveSetting);
        };
        if (form == 0) {
            caption(m_dZMax - 0.05 * m_dZSpan, u8"空间曲线{             ");
            caption(m_dZMax, u8"         y=f(x)");
            caption(m_dZMax - 0.12 * m_dZSpan, u8"         z=g(x)");
        } else {
            caption(m_dZMax - 0.1 * m_dZSpan, u8"空间曲线{y=y(t)  ");
            caption(m_dZMax, u8"         x=x(t) ");
            caption(m_dZMax - 0.2 * m_dZSpan, u8"         z=z(t) ");
        }
        // Form 0 runs x = t itself. Both forms take z from catalogue B with m_nFuncLower.
        const auto at = [&](double t) {
            if (form == 0)
                return solid::Vec3{t, EvalF(t, m_nFuncF), EvalCatalogueB(t, m_nFuncLower)};
            return solid::Vec3{EvalParamX(t, m_nFuncF), EvalParamY(t, m_nFuncF),
                               EvalCatalogueB(t, m_nFuncLower)};
        };
        if (!solid::StepUsable(coarse)) return;
        // Starting q at the first sample makes the n = 0 segment a single point.
        solid::Vec3 q = at(t1);
        const long nCount = steps::Count(t1, t2, coarse, kCoarseCap, true);
        for (long n = 0; n < nCount; ++n) {
            const double t = t1 + double(n) * coarse;
            const solid::Vec3 p = at(t);
            // The bounds are strict. Form 0 leaves x unchecked, since x is t.
            const bool inside = m_dYMin < p.y && p.y < m_dYMax && m_dZMin < p.z && p.z < m_dZMax &&
                                (form == 0 || (m_dXMin < p.x && p.x < m_dXMax));
            if (inside) {
                // Projection 1 drops to z = 0, 2 to y = 0 and 3 to x = 0; 4 or more draws all
                // three. Each drop is shaded by the distance along the dropped axis, and the
                // projected curve is drawn in the default pen.
                if (projection == 1 || projection >= 4) {
                    DrawLine3D(pDC, p.x, p.y, p.z, p.x, p.y, 0, shade((p.z - m_dZMin) / m_dZSpan));
                    DrawLine3D(pDC, p.x, p.y, 0, q.x, q.y, 0, m_crDefaultPen);
                }
                if (projection == 2 || projection >= 4) {
                    DrawLine3D(pDC, p.x, p.y, p.z, p.x, 0, p.z, shade((p.y - m_dYMin) / m_dYSpan));
                    DrawLine3D(pDC, p.x, 0, p.z, q.x, 0, q.z, m_crDefaultPen);
                }
                if (projection == 3 || projection >= 4) {
                    DrawLine3D(pDC, p.x, p.y, p.z, 0, p.y, p.z, shade((p.x - m_dXMin) / m_dXSpan));
                    DrawLine3D(pDC, 0, p.y, p.z, 0, q.y, q.z, m_crDefaultPen);
                }
                DrawLine3D(pDC, p.x, p.y, p.z, q.x, q.y, q.z, m_crCurveSetting);
            }
            // q advances at every sample, inside or not, so the first segment after a gap starts
            // from the last sample outside.
            q = p;
        }
        return;
    }

    // Forms 2 and 3: the vertical cylinder over a plane curve between the
    // two surfaces.
    if (!solid::StepUsable(coarse) || !solid::StepUsable(h)) return;
    // The curve's foot in the xy plane: y = f(x) for form 2, or the parametric pair for form 3.
    const auto foot = [&](double s, double* x, double* y) {
        if (form == 2) {
            *x = s, *y = EvalF(s, m_nFuncF);
        } else {
            *x = EvalParamX(s, m_nFuncF), *y = EvalParamY(s, m_nFuncF);
        }
    };
    // Unlike forms 0 and 1 these bounds are closed, and form 2 again skips x.
    const auto inside = [&](double x, double y) {
        return m_dYMin <= y && y <= m_dYMax && (form == 2 || (m_dXMin <= x && x <= m_dXMax));
    };
    // A zero-length line, i.e. one dot.
    const auto dot = [&](double x, double y, double z, COLORREF c) {
        DrawLine3D(pDC, x, y, z, x, y, z, c);
    };
    const long nCount = steps::Count(t1, t2, coarse, kCoarseCap, true);
    for (long n = 0; n < nCount; ++n) {
        const double t = t1 + double(n) * coarse;
        double x, y;
        foot(t, &x, &y);
        const double zU = EvalSurfaceF(x, y, m_nSurfaceUpper),
                     zL = EvalSurfaceG(x, y, m_nSurfaceLower);
        // Weighs the y and x positions equally; for example, a point at (x min, y max) gives d =
        // 0.5.
        const double d = 0.5 * (y - m_dYMin) / m_dYSpan + 0.5 * (x - m_dXMin) / m_dXSpan;
        // A vertical element line from the upper surface down to the lower one at each coarse
        // sample.
        if (inside(x, y)) DrawLine3D(pDC, x, y, zU, x, y, zL, shade(d));
        // The fine dots between two element lines: for example, 10000 / N = 500 of them when N =
        // 20.
        const long nfCount = steps::Count(t, t + coarse, h, kFineCap, true);
        for (long nf = 0; nf < nfCount; ++nf) {
            const double s = t + double(nf) * h;
            foot(s, &x, &y);
            if (inside(x, y)) {
                // The upper dot is always drawn. The lower dot is drawn only inside the z range
                // for form 2, and for form 3 it is drawn unconditionally.
                dot(x, y, EvalSurfaceF(x, y, m_nSurfaceUpper), m_crCurveSetting);
                const double z = EvalSurfaceG(x, y, m_nSurfaceLower);
                if (form == 3 || (m_dZMin < z && z < m_dZMax)) dot(x, y, z, m_crCurveSetting);
            }
            // The curve's shadows on z min and on z = 0 are drawn whether or not the point lies in
            // the region.
            if (m_bProjectBase) dot(x, y, m_dZMin, m_crFirstDerivative);
            if (m_bProjectXoy) dot(x, y, 0, m_crFirstDerivative);
        }
    }
}

// Here the normalise flag is read before the scene is drawn, then the interval, then each entry of
// m_adCommandPoint3D in order.
void CPemroView::CmdCylinder(CDC* pDC) {
    ReadPlotSetup3D(kArgCylinder);
    if (!m_bFigureVisible || !m_bPlaneCmdsEnabled) return;
    const int normalise = ScriptInt(ReadScriptNumber(m_nParsePos));
    DrawSurfaceScene(pDC, m_nSurfaceLower == 1 ? 0 : 1, 0, 0, 0, 0, 0, 0, "x", "y", "z");
    m_dIntervalA = ReadScriptNumber(m_nParsePos);
    m_dIntervalB = ReadScriptNumber(m_nParsePos);
    for (double& v : m_adCommandPoint3D) v = ReadScriptNumber(m_nParsePos);
    // The script's direction replaces P, Q, R only while m_dDemoParam is neither 0 nor 1. A turn
    // by the buttons sets it to 1 and "取消" sets it to 0, so a turned direction survives redraws.
    if (m_dDemoParam != 0.0 && m_dDemoParam != 1.0) {
        for (int i = 0; i < 3; ++i) m_adPQR[i] = m_adCommandPoint3D[i];
        m_dDemoParam = 0.0;
    }
    DrawCylinder(pDC, m_nSurfaceUpper, normalise);
}

// The plane picks the cylinder's base: 0 lies on z = z min, 1 on y = y min and 2 on x = x min.
// CylinderGeneratrix turns P, Q, R into the offset between the two ends.
void CPemroView::DrawCylinder(CDC* pDC, int plane, int normalise) {
    if (!IsFigureBandVisible()) return;
    if (!IsFigureRedrawn()) return;
    if (HitTestGraphRegion(1) && plane >= 0 && plane <= 2 && IsSceneUsable()) {
        const double span = plane == 0 ? m_dZSpan : plane == 1 ? m_dYSpan : m_dXSpan;
        solid::Vec3 gen{0, 0, 0};
        const bool haveGen = solid::CylinderGeneratrix(m_adPQR[0], m_adPQR[1], m_adPQR[2], plane,
                                                       normalise == 1, span, &gen);
        const int N = m_nMeshDivX + m_nMeshDivY;
        const double a = m_dIntervalA, b = m_dIntervalB;
        // Ten fine steps per coarse step, with the inner count capped at 16.
        const double coarse = N > 0 ? (b - a) / N : 0, fine = coarse / 10;
        SplitRGB(m_crDefaultPen);
        const int pr = m_anSplitRgb[0], pg = m_anSplitRgb[1], pb = m_anSplitRgb[2];
        // d = 0 keeps the default pen colour and d = 1 gives the target colour.
        const auto blend = [&](int tr, int tg, int tb, double d) {
            return MakeRGB((1 - d) * pr + d * tr, (1 - d) * pg + d * tg, (1 - d) * pb + d * tb);
        };
        // Places the plane curve's coordinates (u, w) on the base plane.
        const auto Q = [&](double u, double w) {
            if (plane == 0) return solid::Vec3{u, w, m_dZMin};
            if (plane == 1) return solid::Vec3{u, m_dYMin, w};
            return solid::Vec3{m_dXMin, u, w};
        };
        // Draws a segment on the base and the same segment shifted by gen, i.e. the cylinder's two
        // ends.
        const auto both = [&](solid::Vec3 p, solid::Vec3 q, COLORREF c) {
            DrawLine3D(pDC, p.x, p.y, p.z, q.x, q.y, q.z, c);
            DrawLine3D(pDC, p.x + gen.x, p.y + gen.y, p.z + gen.z, q.x + gen.x, q.y + gen.y,
                       q.z + gen.z, c);
        };
        const auto generatrix = [&](solid::Vec3 p, COLORREF c) {
            DrawLine3D(pDC, p.x, p.y, p.z, p.x + gen.x, p.y + gen.y, p.z + gen.z, c);
        };
        if (haveGen && solid::StepUsable(coarse) && solid::StepUsable(fine)) {
            const long n = steps::Count(a, b, coarse, kCoarseCap, true);
            // Region type 0 takes both boundary curves, w = catalogue B and w = f with
            // m_nFuncUpper. Element lines are coloured by u's place across the x range.
            if (m_nRegionType == 0) {
                for (long i = 0; i < n; ++i) {
                    const double u = a + double(i) * coarse;
                    const double d = (u - m_dXMin) / m_dXSpan;
                    const double wg = EvalCatalogueB(u, m_nFuncLower), wf = EvalF(u, m_nFuncUpper);
                    generatrix(Q(u, wg), blend(200, 100, 250, d));
                    generatrix(Q(u, wf), blend(100, 250, 150, d));
                    const long nfCount = steps::Count(u, u + coarse, fine, 16, true);
                    for (long nf = 0; nf < nfCount; ++nf) {
                        const double s = u + double(nf) * fine;
                        both(Q(s, wg), Q(s, EvalCatalogueB(s, m_nFuncLower)), m_crCurveSetting);
                        both(Q(s, wf), Q(s, EvalF(s, m_nFuncUpper)), m_crCurveSetting);
                    }
                }
            } else if (m_nRegionType == 1) {
                // Region type 1 takes the parametric curve with m_nFuncUpper. Element lines are
                // coloured by the parameter's place in [a, b].
                for (long i = 0; i < n; ++i) {
                    const double t = a + double(i) * coarse;
                    const double X = EvalParamX(t, m_nFuncUpper), Y = EvalParamY(t, m_nFuncUpper);
                    generatrix(Q(X, Y), blend(100, 250, 150, (t - a) / (b - a)));
                    steps::ForEach(t, t + coarse, fine, 16, true, [&](double v) {
                        both(Q(X, Y), Q(EvalParamX(v, m_nFuncUpper), EvalParamY(v, m_nFuncUpper)),
                             m_crCurveSetting);
                    });
                }
            }
        }
        // The arrow starts on the base plane, m_dParamStep of the way in from the maximum along
        // one axis and halfway along the other.
        const double p = m_dParamStep;
        solid::Vec3 A;
        if (plane == 0)
            A = {m_dXMax - p * m_dXSpan, m_dYMax - 0.5 * m_dYSpan, m_dZMin};
        else if (plane == 1)
            A = {m_dXMax - p * m_dXSpan, m_dYMin, m_dZMax - 0.5 * m_dZSpan};
        else
            A = {m_dXMin, m_dYMax - p * m_dYSpan, m_dZMax - 0.5 * m_dZSpan};
        // The direction's name stands among the cylinder's element lines,
        // which a dense mesh runs close: on a plate of the wall behind it.
        m_aArrowLabelGrounds = SceneStageColours();
        // A mesh dense enough to hide the wall there leaves it no wall to
        // stand on: the colour that shows most where it goes stands in.
        {
            // The arrow's tip goes through the scene's turn, arrangement and projection so that
            // its screen place can be found.
            double x = A.x + gen.x, y = A.y + gen.y, z = A.z + gen.z;
            TurnPoint3D(&x, &y);
            ArrangeAxes3D(&x, &y, &z);
            int sx = 0, sy = 0;
            if (pDC && ProjectPoint3D(x, y, z, &sx, &sy)) {
                CSize size;
                {
                    // The font is released at the block's end, before any pixels are read.
                    const CFontSelect font(pDC, PlainStringFont(FALSE, m_nLabelZoom));
                    size = pDC->GetTextExtent("(P,Q,R)");
                }
                // This box is where the label is placed; it is clipped to the figure frame, so
                // pixels outside the figure are not counted.
                const CRect box(sx + kArrowNameDx, sy, sx + kArrowNameDx + size.cx, sy + size.cy);
                const COLORREF common = CommonColour(pDC, box.Intersect(m_rcFigureFrame));
                if (common != CLR_INVALID) m_aArrowLabelGrounds.push_back(common);
            }
        }
        DrawArrow3D(pDC, A.x, A.y, A.z, A.x + gen.x, A.y + gen.y, A.z + gen.z, 1, "", "(P,Q,R)",
                    m_crDefaultFill);
        // Cleared so that the grounds apply only to this arrow.
        m_aArrowLabelGrounds.clear();
    }
    struct Button {
        int offset;
        const char* label;
        int index;
        double sign;
    } const buttons[] = {{0, u8"P增", 0, 1},   {20, u8"P减", 0, -1}, {40, u8"Q增", 1, 1},
                         {60, u8"Q减", 1, -1}, {80, u8"R增", 2, 1},  {100, u8"R减", 2, -1}};
    // Each pair of buttons steps one of P, Q, R up or down by m_dParamStep; for example, step 0.1
    // moves Q from 1.0 to 1.1. The buttons stand 20 pixels apart.
    for (const Button& bt : buttons)
        if (TextButton(pDC, m_nFigureRight, m_nPlotTop + bt.offset, Gbk(bt.label))) {
            m_adPQR[bt.index] += bt.sign * m_dParamStep;
            m_dDemoParam = 1.0;
        }
    // "取消" goes back to the direction the script gives.
    if (TextButton(pDC, m_nFigureRight, m_nPlotTop + 120, Gbk(u8"取消"))) {
        // Restores the script's direction; a demo value of 0 makes CmdCylinder leave it alone on
        // the next run.
        for (int i = 0; i < 3; ++i) m_adPQR[i] = m_adCommandPoint3D[i];
        m_dDemoParam = 0.0;
    }
}
