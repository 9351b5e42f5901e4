// The curve of the general graph: explicit, parametric, polar and implicit,
// with the derivative curves, the marks where a derivative changes sign and
// the dots at the jumps of an explicit function.
#include "catalog/catalog_params.h"
#include "catalog/curve_strokes.h"
#include "catalog/math/explicit_catalogue.h"
#include "catalog/math/plane_curves.h"
#include "view/view.h"

#include "platform/real_steps.h"
#include "render/world_polyline.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <deque>
#include <utility>
#include <vector>

namespace {

constexpr int kExplicitSamplesPerSpan = 10000;
constexpr double kParamStepBase = 0.0001;    // parameter step: interval times this ...
constexpr double kJumpFraction = 1.0 / 20.0; // ... joined below a twentieth of the span
constexpr double kTraceJumpFraction = 1.0 / 40.0;
constexpr double kTraceMarkFraction = 1.0 / 100.0;
constexpr int kSeedColumns = 10;               // implicit seeds: x span / 10 ...
constexpr int kSeedRows = 20;                  // ... and y span / 20
constexpr double kForwardTraceFraction = 0.01; // times the parameter step
constexpr double kBackwardTraceFraction = 0.001;
constexpr double kSameRootFraction = 1e-9; // of the y span: one root for the seeds' traces
constexpr double kBreakScanFraction = 1.0 / 400.0;
constexpr double kSlopeSpan = 5.0; // one-sided slopes over five differencing steps
constexpr int kDotRadius = 3;
// No loop of a curve takes more steps than these, whatever the parameter
// step has been made by its buttons: a smaller step is widened.
constexpr long kMaxParamSteps = 200000;
constexpr long kMaxTraceSteps = 100000;
constexpr long kMaxBreakSteps = 100000;

// A coordinate's pixel as an affine guess: the world value at pixel
// coordinate c is base + (c - origin) * perPixel. Values off [min, max] are
// not drawn.
struct PixelAxis {
    double base, origin, perPixel, min, max;
};

// Values between two that map to one pixel map to it as well: each step of
// the mapping (a difference, a quotient, a product, a sum, the truncation,
// the range test) keeps the order of its arguments, or reverses it
// throughout.
// An outside span holds the values off [lo, hi].
struct PixelSpan {
    double lo = INFINITY, hi = -INFINITY;
    bool outside = false;
    bool Holds(double v) const { return (lo <= v && v <= hi) != outside; }
};

// The span about v, which maps to `pixel`: v and the guesses near the
// pixel's ends that `maps` confirms.
template <class Maps> PixelSpan SpanAbout(double v, int pixel, const PixelAxis& axis, Maps maps) {
    PixelSpan span{v, v};
    // Truncation takes [p, p + 1) to p above 0 and (p - 1, p] below.
    const double edge = pixel >= 0 ? double(pixel) : pixel - 1.0;
    for (const double c : {edge + 1.0 / 64, edge + 63.0 / 64}) {
        const double w = axis.base + (c - axis.origin) * axis.perPixel;
        if (maps(w)) span.lo = std::min(span.lo, w), span.hi = std::max(span.hi, w);
    }
    return span;
}

bool SameBits(double a, double b) {
    std::uint64_t u, v;
    std::memcpy(&u, &a, sizeof u);
    std::memcpy(&v, &b, sizeof v);
    return u == v;
}

// The step for covering `length` in steps of `step`, widened to at most
// `maxSteps` steps; 0 when there is nothing to step through.
double BoundedStep(double length, double step, long maxSteps) {
    if (!(step > 0) || !std::isfinite(step) || !(length > 0) || !std::isfinite(length)) return 0.0;
    if (length / step > double(maxSteps)) step = length / double(maxSteps);
    return step;
}

} // namespace

void CPemroView::DrawGraphCurve(CDC* pDC, double dFrom, double dTo) {
    if (!(m_dXSpan > 0) || !(m_dYSpan > 0) || !std::isfinite(m_dXSpan) || !std::isfinite(m_dYSpan))
        return;
    switch (m_nPlotMode) {
    case 0:
        DrawGraphCurveExplicit(pDC, dFrom, dTo);
        break;
    case 1:
        DrawGraphCurveParametric(pDC, dFrom, dTo, FALSE);
        break;
    case 2:
        DrawGraphCurveImplicit(pDC);
        break;
    case 3:
        DrawGraphCurveParametric(pDC, dFrom, dTo, TRUE);
        break;
    default:
        break;
    }
}

void CPemroView::DrawGraphCurveExplicit(CDC* pDC, double dFrom, double dTo) {
    // A pass that only lays the page out, or acts on a press, shows nothing
    // of what it draws, and this curve leaves nothing else behind.
    if (pDC && pDC->IsDrawingDiscarded()) return;
    const int k = m_nFuncF;
    const int derivatives = m_nDerivativeArg;
    const double h = m_dDiffStep;
    if (dFrom < m_dXMin) dFrom = m_dXMin;
    if (dTo > m_dXMax) dTo = m_dXMax;
    if (!(dFrom <= dTo)) return;
    const catalog::ViewFunctionF F(*this, k);
    const double jump = m_dYSpan * kJumpFraction;

    const double y0 = F(dFrom);
    if (m_nPlotOption1) DrawLineWorld(pDC, dFrom, y0, dFrom, 0.0, m_crCurveSetting);
    double xPrev = dFrom, yPrev = y0;
    double d1 = derivatives > 0 ? F.Slope(dFrom) : 0.0;
    double d2 = derivatives > 1 ? F.Slope2(dFrom, y0) : 0.0;
    bool havePrev = false;
    render::WorldPolyline curve(*this, pDC, m_crCurveSetting);

    // Measured hot loop: 10,000 samples per span, up to six evaluations each.
    const double step = m_dXSpan / kExplicitSamplesPerSpan;
    const long iCount = steps::Count(dFrom, dTo, step, kExplicitSamplesPerSpan + 2, true);
    for (long i = 0; i < iCount; ++i) {
        const double x = dFrom + double(i) * step;
        const double y = F(x);
        const double d1New = derivatives > 0 ? F.Slope(x) : 0.0;
        const double d2New = derivatives > 1 ? F.Slope2(x, y) : 0.0;
        if (!havePrev || !(std::fabs(y - yPrev) < jump)) curve.MoveTo(x, y);
        if (havePrev && std::fabs(y - yPrev) < jump) {
            curve.LineTo(x, y);
            if (derivatives > 0) {
                const double sL = (y - F(x - kSlopeSpan * h)) / (kSlopeSpan * h);
                const double sR = (F(x + kSlopeSpan * h) - y) / (kSlopeSpan * h);
                if (d1 * d1New <= 0 && yPrev != y)
                    DrawLineWorld(pDC, x, 0.0, x, y, m_crFirstDerivative);
                // A corner (slopes of opposite sign far apart) leaves a gap.
                if (sL * sR >= 0 || std::fabs(sR - sL) < jump) {
                    DrawLineWorld(pDC, xPrev, d1, x, d1New, m_crFirstDerivative);
                    if (derivatives > 1) {
                        DrawLineWorld(pDC, xPrev, d2, x, d2New, m_crSecondDerivative);
                        if (d2 * d2New <= 0 && yPrev != y)
                            DrawLineWorld(pDC, x, 0.0, x, y, m_crSecondDerivative);
                    }
                }
            }
        }
        havePrev = true;
        xPrev = x;
        yPrev = y;
        d1 = d1New;
        d2 = d2New;
    }
    if (m_nFuncFBreak >= 0) DrawDiscontinuityMarks(pDC, dFrom, dTo);
    if (m_nPlotOption2) DrawLineWorld(pDC, dTo, yPrev, dTo, 0.0, m_crCurveSetting);
}

void CPemroView::DrawDiscontinuityMarks(CDC* pDC, double dFrom, double dTo) {
    const int k = m_nFuncF;
    const double from = dFrom + m_dDiffStep;
    const double step =
        BoundedStep(dTo - from, m_dParamStep * m_dXSpan * kBreakScanFraction, kMaxBreakSteps);
    if (step == 0) return;
    const COLORREF pen = m_crCurveSetting, open = m_crGround, closed = m_crCurveSetting;
    const double jump = m_dYSpan * kJumpFraction;
    const auto dot = [&](double x, double y, COLORREF brush) {
        DrawDotWorld(pDC, x, y, kDotRadius, kDotRadius, pen, brush);
    };
    double yPrev = EvalF(dFrom, k);
    const long iCount = steps::Count(from, dTo, step, kMaxBreakSteps + 2, false);
    for (long i = 0; i < iCount; ++i) {
        const double x = from + double(i) * step;
        const double y = EvalF(x, k);
        if (std::fabs(y - yPrev) >= jump) {
            switch (m_nFuncFBreak) {
            case 0:
                dot(x, yPrev, open);
                dot(x, y, open);
                break;
            case 1:
                dot(x, y, closed);
                dot(x, yPrev, open);
                break;
            case 2:
                dot(x, yPrev, closed);
                dot(x, y, open);
                break;
            case 3:
                dot(x, yPrev, open);
                dot(x, y, open);
                dot(x, (yPrev + y) / 2, closed);
                break;
            default:
                break;
            }
        }
        yPrev = y;
    }
}

void CPemroView::DrawGraphCurveParametric(CDC* pDC, double dFrom, double dTo, BOOL bPolar) {
    const int k = m_nFuncF;
    const int derivatives = m_nDerivativeArg;
    const double dt = (dTo - dFrom) * kParamStepBase;
    const double step = BoundedStep(dTo - dFrom, dt * m_dParamStep, kMaxParamSteps);
    if (step == 0 || !(dt > 0)) return;
    // EvalPolarF, or EvalParamX and EvalParamY, with the work that stays
    // the same from sample to sample done once.
    const catalog::ViewFunctionF radius(*this, k);
    const auto point = [&](double t, double* x, double* y) {
        if (bPolar) {
            // A radius of cos t (the cardioid's) reads the angle's cosine.
            double sn, cs;
            catalog::PolarAngle(t, &sn, &cs);
            catalog::KnowCosine(t, cs);
            catalog::PolarPointAt(radius(t), sn, cs, x, y);
        } else
            catalog::EvalParamForm(t, k, m_adCoefF, x, y);
    };
    const double jump = m_dYSpan * kJumpFraction;

    const bool gather = AreCurveStrokesGathered(pDC);
    KeyHash key;
    if (gather) {
        catalog::AddCurveFrame(&key, *this);
        catalog::AddCatalogueInputs(&key, *this);
        key.Add(m_adCoefF), key.Add(int(bPolar)), key.Add(dFrom), key.Add(dTo);
        if (const CurveMemo* kept = FindCurveMemo(key.Value()))
            return DrawCurveStrokes(pDC, kept->strokes);
    }
    const long iCount = steps::Count(dFrom + step, dTo, step, kMaxParamSteps + 2, true);
    // The samples, evaluated once for a curve and its interval: kept under
    // what the forms read (the coefficients of a parametric form, the
    // catalogues a polar radius combines) and the steps.
    KeyHash own;
    catalog::AddFormInputs(&own, *this);
    own.Add(m_adCoefF);
    for (int n : {k, derivatives, int(bPolar)}) own.Add(n);
    for (double d : {dFrom, dTo, dt, step}) own.Add(d);
    // The plain drawing path keeps nothing.
    const bool keep = DrawingCachesEnabled();
    CurveSamples plain;
    CurveSamples& s = keep ? CurveSamplesFor(own.Value()) : plain;
    if (!s.known) {
        const size_t n = size_t(iCount) + 1;
        const auto tOf = [&](size_t i) {
            return i == 0 ? dFrom : dFrom + step + double(i - 1) * step;
        };
        for (std::vector<double>* v : {&s.x, &s.y}) catalog::TakeSpareSamples(v, n);
        if (derivatives > 0)
            for (std::vector<double>* v : {&s.d1, &s.d2}) catalog::TakeSpareSamples(v, n);
        s.x.resize(n), s.y.resize(n);
        for (size_t i = 0; i < n; ++i) point(tOf(i), &s.x[i], &s.y[i]);
        s.d1.resize(derivatives > 0 ? n : 0), s.d2.resize(derivatives > 0 ? n : 0);
        // t + dt and t - dt often fall on a sample's own t, bit for bit, a
        // few samples on: its point is read rather than evaluated again.
        const double lag = std::round(dt / step);
        const size_t m = lag >= 1 && lag < double(n) ? size_t(lag) : 0;
        const auto near = [&](double t, size_t j, bool inside, double* x, double* y) {
            if (inside && SameBits(tOf(j), t)) {
                *x = s.x[j], *y = s.y[j];
                return;
            }
            point(t, x, y);
        };
        // Slope and curvature term by differences with the step dt; where x'
        // vanishes the previous values stay. Only the curvature term reads
        // the point behind, and only a second derivative curve draws it.
        double d1 = 0, d2 = 0;
        for (size_t i = 0; i < n && derivatives > 0; ++i) {
            const double t = tOf(i), x = s.x[i], y = s.y[i];
            double xNext, yNext;
            near(t + dt, i + m, m > 0 && i + m < n, &xNext, &yNext);
            const double xp = (xNext - x) / dt, yp = (yNext - y) / dt;
            if (xp != 0 && derivatives < 2) {
                d1 = yp / xp;
            } else if (xp != 0) {
                double xBack, yBack;
                near(t - dt, i - m, m > 0 && i >= m, &xBack, &yBack);
                const double xpp = (xNext - 2 * x + xBack) / (dt * dt);
                const double ypp = (yNext - 2 * y + yBack) / (dt * dt);
                d1 = yp / xp;
                d2 = (xp * ypp - xpp * yp) / (xp * xp * xp);
            }
            s.d1[i] = d1, s.d2[i] = d2;
        }
        s.key = own.Value(), s.known = true;
    }

    if (gather) {
        DrawGatheredSamples(pDC, s, iCount, derivatives, jump, key.Value());
        return;
    }
    catalog::CurveLines lines(*this, pDC);
    double xPrev = s.x[0], yPrev = s.y[0];
    if (m_nPlotOption1) lines.Line(xPrev, yPrev, xPrev, 0.0, m_crCurveSetting);
    double d1 = 0, d2 = 0;
    if (derivatives > 0) d1 = s.d1[0], d2 = s.d2[0];
    double d1Prev = d1, d2Prev = d2;
    render::WorldPolyline curve(*this, pDC, m_crCurveSetting);
    curve.MoveTo(xPrev, yPrev);
    for (long i = 0; i < iCount; ++i) {
        const double x = s.x[size_t(i) + 1], y = s.y[size_t(i) + 1];
        curve.LineTo(x, y);
        if (derivatives > 0) {
            d1 = s.d1[size_t(i) + 1], d2 = s.d2[size_t(i) + 1];
            if (std::fabs(d1 - d1Prev) < jump) {
                lines.Line(xPrev, d1Prev, x, d1, m_crFirstDerivative);
                if (d1Prev * d1 <= 0) lines.Line(x, 0.0, x, y, m_crFirstDerivative);
                if (derivatives > 1 && std::fabs(d2 - d2Prev) < jump) {
                    lines.Line(xPrev, d2Prev, x, d2, m_crSecondDerivative);
                    if (d2Prev * d2 <= 0) lines.Line(x, 0.0, x, y, m_crSecondDerivative);
                }
            }
            d1Prev = d1;
            d2Prev = d2;
        }
        xPrev = x;
        yPrev = y;
    }
    if (m_nPlotOption2) lines.Line(xPrev, yPrev, xPrev, 0.0, m_crCurveSetting);
}

void CPemroView::DrawGatheredSamples(CDC* pDC, const CurveSamples& s, long iCount, int derivatives,
                                     double jump, unsigned long long key) {
    // The strokes the plain path would draw, in its order: each point is
    // mapped once (a derivative's point ends one stroke and starts the
    // next), and each stroke met again leaves its earlier coming out.
    catalog::StrokeSet& set = catalog::ScratchStrokeSet();
    set.Clear();
    using catalog::StrokePoint;
    // A sample's x is mapped once for its point, its derivatives' and the
    // axis below it.
    const catalog::SampleMap frame(*this);
    const auto map = [&frame](double x, double y) { return frame.At(frame.First(x), y); };
    // A sample's strokes, gathered only when they are not the previous
    // sample's over again: samples finer than the pixels repeat theirs, and
    // strokes that already came last, in that order, keep their order.
    struct Batch {
        CurveStroke s[5];
        int n = 0;
        bool operator==(const Batch& o) const {
            if (n != o.n) return false;
            for (int i = 0; i < n; ++i)
                if (s[i].a != o.s[i].a || s[i].b != o.s[i].b || s[i].colour != o.s[i].colour)
                    return false;
            return true;
        }
    };
    // The batch being built and the one that came last trade places rather
    // than being copied.
    Batch batches[2];
    Batch *now = &batches[0], *before = &batches[1];
    const auto add = [&now](const StrokePoint& a, const StrokePoint& b, COLORREF colour) {
        if (a.drawn && b.drawn) now->s[now->n++] = {a.p, b.p, colour};
    };
    const auto flush = [&] {
        if (!(*now == *before)) {
            for (int i = 0; i < now->n; ++i) set.AddLookedUp(now->s[i]);
            std::swap(now, before);
        }
        now->n = 0;
    };
    const COLORREF curve = m_crCurveSetting, first = m_crFirstDerivative,
                   second = m_crSecondDerivative;
    double xPrev = s.x[0];
    StrokePoint p = map(xPrev, s.y[0]);
    if (m_nPlotOption1) add(p, map(xPrev, 0.0), curve), flush();
    double d1Prev = 0, d2Prev = 0;
    StrokePoint p1, p2;
    if (derivatives > 0) d1Prev = s.d1[0], d2Prev = s.d2[0], p1 = map(xPrev, d1Prev);
    if (derivatives > 1) p2 = map(xPrev, d2Prev);
    // A sample's strokes follow from its points, the previous sample's and
    // which of its strokes are drawn. A sample whose points stay on the
    // previous one's pixels, after a sample that stayed too, with the same
    // strokes drawn, repeats the batch that came last: it is not built.
    const auto same = [](const StrokePoint& a, const StrokePoint& b) {
        return a.drawn == b.drawn && a.p == b.p;
    };
    // Each coordinate's span of values known to map to its last pixel: a
    // run of samples on the same pixels is told by comparisons alone.
    const bool swap = m_nRegionType == 2;
    const PixelAxis right{m_dXMin, double(m_nPlotLeft), m_dXSpan / m_nPlotWidth, m_dXMin, m_dXMax};
    const PixelAxis down{m_dYMin, double(m_nPlotBottom), -m_dYSpan / m_nPlotHeight, m_dYMin,
                         m_dYMax};
    const PixelAxis& across = swap ? down : right;
    const PixelAxis& along = swap ? right : down;
    catalog::SampleMap::Across column;
    PixelSpan xSpan, ySpan, d1Span, d2Span;
    // The span about v of a point q mapped in this column. A value off the
    // range leaves the point's other coordinate 0, whatever the value.
    const auto spanOf = [&](double v, const StrokePoint& q) {
        if (!q.drawn)
            return along.min <= v && v <= along.max ? PixelSpan{}
                                                    : PixelSpan{along.min, along.max, true};
        return SpanAbout(v, swap ? q.p.x : q.p.y, along, [&](double w) {
            const StrokePoint r = frame.At(column, w);
            return r.drawn && r.p == q.p;
        });
    };
    bool stayedBefore = false;
    int drawnBefore = -1;
    for (size_t i = 1; i <= size_t(iCount); ++i) {
        const double x = s.x[i], y = s.y[i];
        double d1 = 0, d2 = 0;
        int drawn = 0;
        if (derivatives > 0) {
            d1 = s.d1[i], d2 = s.d2[i];
            if (std::fabs(d1 - d1Prev) < jump) {
                drawn = 1 | (d1Prev * d1 <= 0 ? 2 : 0);
                if (derivatives > 1 && std::fabs(d2 - d2Prev) < jump)
                    drawn |= 4 | (d2Prev * d2 <= 0 ? 8 : 0);
            }
        }
        // Within every span the points are the previous sample's: after a
        // sample that stayed, with the same strokes drawn, nothing changes.
        bool stayed = xSpan.Holds(x) && ySpan.Holds(y) && (derivatives < 1 || d1Span.Holds(d1)) &&
                      (derivatives < 2 || d2Span.Holds(d2));
        if (stayed && stayedBefore && drawn == drawnBefore) {
            d1Prev = d1, d2Prev = d2, xPrev = x;
            continue;
        }
        StrokePoint q = p, q1 = p1, q2 = p2;
        if (!stayed) {
            if (!xSpan.Holds(x)) {
                column = frame.First(x);
                const int at = column.p;
                xSpan = !column.ok ? PixelSpan{} : SpanAbout(x, at, across, [&](double w) {
                    const catalog::SampleMap::Across c = frame.First(w);
                    return c.ok && c.p == at;
                });
            }
            q = frame.At(column, y);
            if (!ySpan.Holds(y)) ySpan = spanOf(y, q);
            stayed = same(p, q);
            if (derivatives > 0) {
                q1 = frame.At(column, d1);
                if (!d1Span.Holds(d1)) d1Span = spanOf(d1, q1);
                if (derivatives > 1) {
                    q2 = frame.At(column, d2);
                    if (!d2Span.Holds(d2)) d2Span = spanOf(d2, q2);
                }
                stayed = stayed && same(p1, q1) && same(p2, q2);
            }
        }
        if (!(stayed && stayedBefore && drawn == drawnBefore)) {
            add(p, q, curve);
            if (drawn & 1) {
                add(p1, q1, first);
                if (drawn & 2) add(frame.At(column, 0.0), q, first);
                if (drawn & 4) {
                    add(p2, q2, second);
                    if (drawn & 8) add(frame.At(column, 0.0), q, second);
                }
            }
            flush();
        }
        stayedBefore = stayed, drawnBefore = drawn;
        if (derivatives > 0) {
            d1Prev = d1, d2Prev = d2;
            p1 = q1, p2 = q2;
        }
        p = q;
        xPrev = x;
    }
    if (m_nPlotOption2) add(p, map(xPrev, 0.0), curve), flush();
    catalog::CurveStrokes strokes;
    set.TakeInto(&strokes);
    DrawCurveStrokes(pDC, strokes);
    if (PassSolverBudgetLeft()) KeepCurveMemo(key, std::move(strokes));
}

void CPemroView::DrawGraphCurveImplicit(CDC* pDC) {
    // Traced only when the click lies in the graph window: a plain repaint
    // does not trace it again.
    if (!HitTestGraphRegion(0)) return;
    const int k = m_nFuncF;
    const int derivatives = m_nDerivativeArg;
    const double h = m_dDiffStep;
    const double jump = m_dYSpan * kTraceJumpFraction;
    const double markLimit = m_dYSpan * kTraceMarkFraction;
    const double seedDx = m_dXSpan / kSeedColumns, seedDy = m_dYSpan / kSeedRows;
    const double forward =
        BoundedStep(m_dXSpan, m_dParamStep * m_dXSpan * kForwardTraceFraction, kMaxTraceSteps);
    const double backward = m_dXSpan * kBackwardTraceFraction;
    m_nRegionType = 3;

    // Forms 0, 12 and 13 read the surfaces and the region curves, which the
    // key does not follow: their strokes are not kept.
    const bool gather = AreCurveStrokesGathered(pDC);
    const bool memo = gather && k != 0 && k != 12 && k != 13;
    KeyHash key;
    if (memo) {
        catalog::AddCurveFrame(&key, *this);
        // The implicit forms read their coefficients, constant, point and
        // the region's rectangle, all named here.
        catalog::AddCatalogueInputs(&key, *this);
        key.Add(m_adCoefF);
        if (const CurveMemo* kept = FindCurveMemo(key.Value())) {
            DrawCurveStrokes(pDC, kept->strokes);
            m_nRegionType = 0;
            return;
        }
    }

    // One trace from the seed in the direction of `step` (negative: back).
    const auto trace = [&](catalog::CurveLines& lines, double x0, double y0, double step,
                           double xEnd) {
        if (step == 0) return;
        const auto solve = [&](double u, double v) { return SolveImplicitY(u, v, k); };
        double xPrev = x0, yPrev = y0, d1Prev = 0, d2Prev = 0;
        if (derivatives > 0) d1Prev = (solve(x0 + h, y0) - y0) / h;
        if (derivatives > 1) d2Prev = (solve(x0 + h, y0) + solve(x0 - h, y0) - 2 * y0) / (h * h);
        const long points = step > 0 ? steps::Count(x0, xEnd, step, kMaxTraceSteps + 1, false)
                                     : steps::CountDown(x0, xEnd, -step, kMaxTraceSteps + 1, false);
        for (long count = 0; count < points; ++count) {
            const double x = x0 + double(count) * step;
            const double y = solve(x, yPrev);
            double d1 = 0, d2 = 0;
            if (derivatives > 0) d1 = (solve(x + h, y) - y) / h;
            if (derivatives > 1) d2 = (solve(x + h, y) + solve(x - h, y) - 2 * y) / (h * h);
            if (std::fabs(y - yPrev) < jump && count > 0) {
                lines.Line(xPrev, yPrev, x, y, m_crCurveSetting);
                if (derivatives > 0 && std::fabs(d1 - d1Prev) < jump)
                    lines.Line(xPrev, d1Prev, x, d1, m_crFirstDerivative);
                if (derivatives > 0 && d1Prev * d1 <= 0 && std::fabs(d1Prev) < markLimit)
                    lines.Line(x, 0.0, x, y, m_crFirstDerivative);
                if (derivatives > 1 && std::fabs(d2 - d2Prev) < jump) {
                    lines.Line(xPrev, d2Prev, x, d2, m_crSecondDerivative);
                    if (d2Prev * d2 <= 0 && std::fabs(d2Prev) < markLimit)
                        lines.Line(x, 0.0, x, y, m_crSecondDerivative);
                }
            }
            xPrev = x;
            yPrev = y;
            d1Prev = d1;
            d2Prev = d2;
            // A failed solve (kNoValue) leaves the range too.
            if (!(m_dYMin <= y && y <= m_dYMax)) break;
        }
    };
    // Gathered, each trace's strokes are a piece of the curve's, its own
    // repeats left out at once (a trace takes up to a hundred thousand
    // steps, a few pixels' strokes over and over); drawn, there are none.
    std::deque<catalog::CurveStrokes> pieces;
    std::vector<const catalog::CurveStrokes*> order;
    const auto traced = [&](double x0, double y0, double step, double xEnd) {
        if (!gather) {
            catalog::CurveLines lines(*this, pDC);
            trace(lines, x0, y0, step, xEnd);
            return static_cast<catalog::CurveStrokes*>(nullptr);
        }
        catalog::StrokeSet& set = catalog::ScratchStrokeSet();
        set.Clear();
        catalog::CurveLines lines(*this, &set);
        trace(lines, x0, y0, step, xEnd);
        catalog::CurveStrokes* piece = &pieces.emplace_back();
        order.push_back(piece);
        set.TakeInto(piece);
        return piece;
    };

    // The seeds of a column mostly fall onto the same few roots, and a trace
    // starts at its seed's root: a seed's own y is read only by slopes that
    // the first point of the trace replaces before any is drawn. Seeds whose
    // roots agree to far below a pixel (the Newton stop leaves them 1e-11
    // apart) retrace the same points. With the curve alone on the figure,
    // in one colour, a retrace changes no pixel; with derivative curves the
    // strokes of the first trace stand in for it, in its place among the
    // others, when they are gathered.
    const double sameRoot = kSameRootFraction * m_dYSpan;
    struct Root {
        double y;
        const catalog::CurveStrokes *forward, *backward;
    };
    std::vector<Root> roots;
    for (int ix = 0; ix <= kSeedColumns; ++ix) {
        const double x0 = m_dXMin + ix * seedDx;
        roots.clear();
        for (int iy = 0; iy <= kSeedRows; ++iy) {
            const double y0 = m_dYMin + iy * seedDy;
            const double root = SolveImplicitY(x0, y0, k);
            if (root == catalog::kNoValue) continue;
            const auto same = [&](const Root& r) {
                return (r.y < 0) == (root < 0) && std::fabs(r.y - root) <= sameRoot;
            };
            if (derivatives == 0 || gather) {
                const auto twin = std::find_if(roots.begin(), roots.end(), same);
                if (twin != roots.end()) {
                    if (derivatives > 0) order.insert(order.end(), {twin->forward, twin->backward});
                    continue;
                }
            }
            const catalog::CurveStrokes* ahead = traced(x0, y0, forward, m_dXMax);
            const catalog::CurveStrokes* back = traced(x0, y0, -backward, m_dXMin);
            roots.push_back({root, ahead, back});
        }
    }
    m_nRegionType = 0;
    if (!gather) return;
    catalog::CurveStrokes strokes = catalog::JoinKeepingLast(order);
    DrawCurveStrokes(pDC, strokes);
    if (memo && PassSolverBudgetLeft()) KeepCurveMemo(key.Value(), std::move(strokes));
}
