// The double integral of the surface demonstrations over the active plane
// region: area, integral of the upper surface, volume between the two, and
// the areas of the two surfaces.
#include "view/view.h"

#include "catalog/surface_pass.h"
#include "platform/key_hash.h"
#include "solid/math/scene_math.h"
#include "solid/surface_inputs.h"

#include <algorithm>
#include <optional>

namespace {

// The last values, keyed by everything they depend on, for every view: a
// pass that prints an unchanged figure's integral, or the page opened again,
// takes it from here.
struct RegionIntegralMemo {
    unsigned long long key = 0;
    bool known = false;
    double value = 0;
};
constexpr int kRegionIntegralMemos = 8;
thread_local RegionIntegralMemo g_aRegionIntegralMemo[kRegionIntegralMemos];
thread_local int g_nRegionIntegralMemoNext = 0;

} // namespace

double CPemroView::ComputeRegionIntegral(int nx, int ny, double x1, double x2, double y1, double y2,
                                         int upperIndex, int lowerIndex, int kind) {
    SurfacePass pass(*this);
    const auto region = [&](double x, double y) { return EvalRegionFunction(x, y, m_nFuncF); };
    // The region of a 3-D figure ends at its rectangle: integrate over that
    // part only, so its edges are the rectangle's, not points found on lines.
    if (m_bFigure3D == 1 && m_nFuncF != 0) {
        x1 = std::max(x1, std::min(m_adRegionRect[0], m_adRegionRect[1]));
        x2 = std::min(x2, std::max(m_adRegionRect[0], m_adRegionRect[1]));
        y1 = std::max(y1, std::min(m_adRegionRect[2], m_adRegionRect[3]));
        y2 = std::min(y2, std::max(m_adRegionRect[2], m_adRegionRect[3]));
    }
    // Keyed on the counts the quadrature takes: the solid's volume asked
    // with finer cells than it uses is the one already found for the page.
    int cellsX = nx, cellsY = ny;
    solid::RegionIntegralCells(&cellsX, &cellsY);
    KeyHash key;
    for (double v : {x1, x2, y1, y2}) key.Add(v);
    for (int v : {cellsX, cellsY, upperIndex, lowerIndex, kind, m_nFuncF, int(m_bDrawInverted)})
        key.Add(v);
    // Inverted, the area and the integrals of the upper surface never read
    // the lower one: a demonstration that sets the lower plane from such an
    // integral finds the same integral kept.
    const bool lowerRead =
        !m_bDrawInverted || kind == solid::kRegionVolume || kind == solid::kLowerSurfaceArea;
    solid::AddSurfaceInputs(&key, *this, lowerRead);
    const bool memo = DrawingCachesEnabled();
    if (memo)
        for (const RegionIntegralMemo& m : g_aRegionIntegralMemo)
            if (m.known && m.key == key.Value()) return m.value;
    // Tens of thousands of points: the surfaces' choices made once. An
    // expansion's coefficients are taken at its first point only, and the
    // lower surface only where it is read.
    std::optional<SurfacePass::Sampler> upperAt, lowerAt;
    if (upperIndex != 0) upperAt.emplace(*this, 0, upperIndex);
    if (lowerRead && lowerIndex != 0) lowerAt.emplace(*this, 1, lowerIndex);
    const auto f = [&](double x, double y) {
        return upperAt ? (*upperAt)(x, y) : EvalSurfaceF(x, y, upperIndex);
    };
    const auto g = [&](double x, double y) {
        return lowerAt ? (*lowerAt)(x, y) : EvalSurfaceG(x, y, lowerIndex);
    };
    // Surfaces that read nothing of the view may be read down whole lines,
    // points the quadrature would pass over included.
    const bool columns =
        upperAt && upperAt->Detached() && (!lowerRead || (lowerAt && lowerAt->Detached()));
    const SurfacePass::Region regionAt(*this, m_nFuncF);
    const auto column = [](const std::optional<SurfacePass::Sampler>& at, auto point) {
        return [&at, point](double x, const double* ys, int n, double* out) {
            if (at)
                at->Column(x, ys, n, out);
            else
                for (int j = 0; j < n; ++j) out[j] = point(x, ys[j]);
        };
    };
    const auto upperColumn = column(upperAt, f);
    const auto lowerColumn = column(lowerAt, g);
    const auto regionColumn = [&](double x, const double* ys, int n, double* out) {
        regionAt.Grid(&x, 1, ys, n, out, 1);
    };
    const solid::RegionColumns lines{upperColumn, lowerColumn, regionColumn};
    const double value = solid::RegionIntegral(nx, ny, x1, x2, y1, y2, kind, f, g, region,
                                               m_bDrawInverted != 0, columns ? &lines : nullptr);
    if (memo) {
        RegionIntegralMemo& m = g_aRegionIntegralMemo[g_nRegionIntegralMemoNext];
        g_nRegionIntegralMemoNext = (g_nRegionIntegralMemoNext + 1) % kRegionIntegralMemos;
        m.key = key.Value(), m.known = true, m.value = value;
    }
    return value;
}
