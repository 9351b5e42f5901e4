"""Planted errors, lists P28 to P35: (file, old, new, kind) tuples read by
planted_errors.py."""

# A twenty-eighth set (--twentyeighth): lines picked from the program code
# alone; each row names the sample page and the state in which its change
# shows; the last fifteen are in the mathematics libraries.
P28 = [
 # calculus
 # page 308: the opening state — the tangent's slope halved, y= read-out and line with it
 ('src/calculus/tangent.cpp', '*s = (EvalCurveY(*x0 + delta, k) - *y0) / delta;', '*s = (EvalCurveY(*x0 + delta, k) - *y0) / (2 * delta);', 'R'),
 # page 320: a click inside the polar region — the r upper-limit stroke stops at the lower limit
 ('src/calculus/regions.cpp', 'DrawPolarSegment(pDC, 0, phi, F, phi, mark);', 'DrawPolarSegment(pDC, 0, phi, G, phi, mark);', 'S'),
 # page 326: x型, 显示外部 then 显示内部 — the outside stays shown
 ('src/calculus/revolution.cpp', 'Gbk(u8"显示内部"))) m_nDemoOption = 0;', 'Gbk(u8"显示内部"))) m_nDemoOption = 1;', 'B'),
 # page 323: 显示数据 then 不显示数据 — the table of f(x_i) stays shown
 ('src/calculus/integrals.cpp', 'm_nValueTableShown = shown ? 2 : 1;', 'm_nValueTableShown = shown ? 1 : 2;', 'B'),
 # page 348: the opening state — 水中取物做功 written with three decimals
 ('src/calculus/vessels.cpp', 'DrawLabelValue(pDC, x, y, Gbk(u8"水中取物做功:"), 4, work, colour);', 'DrawLabelValue(pDC, x, y, Gbk(u8"水中取物做功:"), 3, work, colour);', 'R'),
 # page 324: the Gauss rule — each strip's right edge slants to its left top
 ('src/calculus/quadrature_demo.cpp', 'DrawLineWorld(pDC, r, 0, r, y, m_crSection);', 'DrawLineWorld(pDC, r, 0, l, y, m_crSection);', 'D'),
 # page 305: the ε-δ definition — the box's top edge drawn as a diagonal
 ('src/calculus/epsilon_delta.cpp', 'DrawLineWorld(pDC, x0 + hw, y0 + hh, x0 - hw, y0 + hh, c);', 'DrawLineWorld(pDC, x0 + hw, y0 + hh, x0 - hw, y0 - hh, c);', 'D'),
 # page 211: the inverse (mode 1) — the mirrored level line starts at (0, y0), not (0, x0)
 ('src/calculus/sections_calculus.cpp', 'DrawLineWorld(pDC, 0, x0, y0, x0, m_crDefaultPen);', 'DrawLineWorld(pDC, 0, y0, y0, x0, m_crDefaultPen);', 'S'),
 # solid
 # page 365: 按x型 — the section slice shaded with the blue base in the green channel
 ('src/solid/solid_between.cpp', 'MakeRGB(solid::Blend(t, B, R0), solid::Blend(t, B, G0), solid::Blend(t, B, B0));', 'MakeRGB(solid::Blend(t, B, R0), solid::Blend(t, B, B0), solid::Blend(t, B, B0));', 'D'),
 # page 365: 按x型 — the slice x = c evaluated at y = c
 ('src/solid/solid_between.cpp', 'const auto px = [&](double s) { return alongY ? xc : s; };', 'const auto px = [&](double s) { return alongY ? yc : s; };', 'S'),
 # page 378: the opening state — the z axis's arrow ends half way up
 ('src/solid/curvilinear_surfaces.cpp', 'DrawArrow3D(pDC, 0, 0, EvalSurfaceCatalogueF(0, 0, m_nSurfaceUpper), 0, 0, m_dZMax, 1, "", "z",', 'DrawArrow3D(pDC, 0, 0, EvalSurfaceCatalogueF(0, 0, m_nSurfaceUpper), 0, 0, 0.5 * m_dZMax, 1, "", "z",', 'D'),
 # page 603: the region integral — its y floor clipped at the rectangle's x sides
 ('src/solid/region_integral.cpp', 'y1 = std::max(y1, std::min(m_adRegionRect[2], m_adRegionRect[3]));', 'y1 = std::max(y1, std::min(m_adRegionRect[0], m_adRegionRect[1]));', 'S'),
 # page 374: P增 — the curve keeps the script's direction instead of the one pressed
 ('src/solid/space_curves.cpp', '            m_adPQR[bt.index] += bt.sign * m_dParamStep;\n            m_dDemoParam = 1.0;', '            m_adPQR[bt.index] += bt.sign * m_dParamStep;\n            m_dDemoParam = 0.0;', 'B'),
 # page 374: 参数t then 参数x — the curve stays in the parameter form
 ('src/solid/space_curves.cpp', 'Gbk(u8"参数x"))) m_dDemoParam = 0.0;', 'Gbk(u8"参数x"))) m_dDemoParam = 1.0;', 'B'),
 # page 365: the opening state — the x axis's name below the axis instead of above
 ('src/solid/scene_surfaces.cpp', 'DrawText3D(pDC, m_dXMax, 0.05 * Dy, 0.1 * Dz, strXLabel, m_crAxes);', 'DrawText3D(pDC, m_dXMax, 0.05 * Dy, -0.1 * Dz, strXLabel, m_crAxes);', 'D'),
 # stats
 # page 212: the normal density with 期望 — the mean written with three decimals
 ('src/stats/continuous_demo.cpp', 'mean = {Gbk(u8"期望=μ="), 2, mu};', 'mean = {Gbk(u8"期望=μ="), 3, mu};', 'R'),
 # page 212: the binomial figure — the dots filled in the curve colour
 ('src/stats/discrete_demo.cpp', 'BinomialProbability(n, p, k), kDotRadius, kDotRadius,\n                     m_crDefaultPen, m_crDefaultPen);', 'BinomialProbability(n, p, k), kDotRadius, kDotRadius,\n                     m_crDefaultPen, m_crCurveSetting);', 'D'),
 # page 202: the F test — the pivot's degrees of freedom swapped
 ('src/stats/distribution_kernels.cpp', 'm_nCountN = df1;\n        m_nCountM = df2;', 'm_nCountN = df2;\n        m_nCountM = df1;', 'S'),
 # page 212: the hypergeometric figure — the marked count read into N
 ('src/stats/stats_sections.cpp', 'if (IsArgListOpen()) m_nMarkedM = ScriptInt(ReadScriptNumber(m_nParsePos));', 'if (IsArgListOpen()) m_nPopulationN = ScriptInt(ReadScriptNumber(m_nParsePos));', 'S'),
 # page 212: the F density, m减 eight times — m stops at 5 instead of going on to 4
 ('src/stats/continuous_demo.cpp', 'm_nSavedCountM = ClampDegrees(m_nSavedCountM, 1);', 'm_nSavedCountM = ClampDegrees(m_nSavedCountM, 5);', 'B'),
 # page 202: σ已知 — the u quantile's subscript α/2 with two decimals
 ('src/stats/interval_demo.cpp', 'u8"u     =", 3, r.q2);\n            Small(v, pDC, StatsX(0.25), StatsY(0.05), u8"  ", 3, alpha / 2);', 'u8"u     =", 3, r.q2);\n            Small(v, pDC, StatsX(0.25), StatsY(0.05), u8"  ", 2, alpha / 2);', 'R'),
 # numeric
 # page 213: the opening state — the matrix entries with one decimal more
 ('src/numeric/qr_demo.cpp', 'DrawLabelValue(pDC, m_dXMin + col * dx, y, "", m_nDecimals, v, c);', 'DrawLabelValue(pDC, m_dXMin + col * dx, y, "", m_nDecimals + 1, v, c);', 'R'),
 # page 213: the opening state — the matrix written transposed
 ('src/numeric/qr_demo.cpp', 'for (int j = 0; j < order; ++j) cell(i, j, false, r->b[i][j], m_crCurveSetting);', 'for (int j = 0; j < order; ++j) cell(i, j, false, r->b[j][i], m_crCurveSetting);', 'S'),
 # page 203: the opening state — the matrix written transposed
 ('src/numeric/lu_demo.cpp', 'DrawLabelValue(pDC, cellX(j), rowY(i), label, m_nDecimals, v, c);', 'DrawLabelValue(pDC, cellX(i), rowY(j), label, m_nDecimals, v, c);', 'S'),
 # page 331: the opening state — the starting point's dot below the axis
 ('src/numeric/ode_demo.cpp', 'DrawDotWorld(pDC, t0, y0, 3, 3, curve, curve);', 'DrawDotWorld(pDC, t0, -y0, 3, 3, curve, curve);', 'D'),
 # page 465: 显示插值 — the basis functions shown instead of the value
 ('src/numeric/interpolation_demo.cpp', 'constexpr int option[] = {kShowBasis, kShowValue, 0};', 'constexpr int option[] = {kShowBasis, kShowBasis, 0};', 'B'),
 # page 465: 取消 under the approximation — it shows the coefficients again
 ('src/numeric/approximation_demo.cpp', 'm_nPendingFuncLower = i == 0 ? 1 : i == 1 ? 0 : 2,', 'm_nPendingFuncLower = i == 0 ? 1 : i == 1 ? 1 : 2,', 'B'),
 # page 331: the direction field — the arrows point down the slope
 ('src/numeric/ode_demo.cpp', 'DrawArrowWorld(pDC, x, y, x + d, y + d * slope, 0, "", "", m_crDefaultPen);', 'DrawArrowWorld(pDC, x, y, x + d, y - d * slope, 0, "", "", m_crDefaultPen);', 'D'),
 # catalog
 # page 366: the opening state — the draining vessel's outlet read from the second coefficient
 ('src/catalog/ode_members.cpp', 'EvalDrainingVessel(y, m_adCoefSurfF[0], EvalF(y, m_nFuncUpper));', 'EvalDrainingVessel(y, m_adCoefSurfF[1], EvalF(y, m_nFuncUpper));', 'S'),
 # page 364: the solid's coefficient labels — b written twice its value
 ('src/catalog/panels_steps.cpp', 'const double values[kCoefCount] = {upper[0], upper[1] / 2, upper[2],', 'const double values[kCoefCount] = {upper[0], upper[1], upper[2],', 'R'),
 # page 364: the surface panel's g(x,y) — it selects f instead
 ('src/catalog/panels.cpp', 'if (TextButtonInPlot(pDC, x, T + 2 * H / 3, 40, 20, t.gxy, colour)) m_nPanelSurfaceSel = 1;', 'if (TextButtonInPlot(pDC, x, T + 2 * H / 3, 40, 20, t.gxy, colour)) m_nPanelSurfaceSel = 0;', 'B'),
 # page 364: the 3-D coefficient panel's lower surface — it selects the upper
 ('src/catalog/panels.cpp', 'if (TextButtonSimple(pDC, x, T + 2 * H / 3, strLower)) m_nPanelSurfaceSel = 1;', 'if (TextButtonSimple(pDC, x, T + 2 * H / 3, strLower)) m_nPanelSurfaceSel = 0;', 'B'),
 # page 233: a piecewise function — the end dots drawn twice as wide
 ('src/catalog/graph_curve.cpp', 'DrawDotWorld(pDC, x, y, kDotRadius, kDotRadius, pen, brush);', 'DrawDotWorld(pDC, x, y, 2 * kDotRadius, kDotRadius, pen, brush);', 'D'),
 # page 2100: the Parabola command — each stroke's first end mirrored in the x axis
 ('src/catalog/plot_curves.cpp', 'const double ax = swap ? v1 : u1, ay = swap ? u1 : v1;', 'const double ax = swap ? v1 : u1, ay = swap ? u1 : -v1;', 'D'),
 # script
 # page 358: the line's trace — its colour fades to green-white, not blue
 ('src/script/annotation_lines.cpp', 'MakeRGB(r, 255, 255 - r)', 'MakeRGB(r, 255, r)', 'D'),
 # page 356: the line's point marker — the drop runs to −z
 ('src/script/annotation_lines.cpp', 'if (EvalRegionFunction(x1, y1, m_nFuncF) > 0) DrawLine3D(pDC, x1, y1, z1, x1, y1, z, m_crPen);', 'if (EvalRegionFunction(x1, y1, m_nFuncF) > 0) DrawLine3D(pDC, x1, y1, z1, x1, y1, -z, m_crPen);', 'D'),
 # page 365: the opening state — the region rectangle's floor a margin of the x span up
 ('src/script/page_draw.cpp', 'm_adRegionRect[2] = m_dYMin + 0.05 * m_dYSpan;', 'm_adRegionRect[2] = m_dYMin + 0.05 * m_dXSpan;', 'S'),
 # page 308: the opening state — F's coefficients read in reverse order
 ('src/script/data_commands.cpp', 'for (int i = 0; i < 6; ++i) coef[i] = list[i];', 'for (int i = 0; i < 6; ++i) coef[i] = list[5 - i];', 'S'),
 # page gs020: a减 past zero — the speed comes back as 0.5, not 1
 ('src/script/sections_curve.cpp', 'if (!(m_dIntervalA > 0)) m_dSavedIntervalA = m_dIntervalA = 1.0;', 'if (!(m_dIntervalA > 0)) m_dSavedIntervalA = m_dIntervalA = 0.5;', 'B'),
 # page 2101: 按z型 with the plane above the crossing — the name written at the cut's height c
 ('src/script/annotation_labels.cpp', 'DrawText3D(pDC, s * m_dXSpan, s * m_dYSpan, h, m_astrCommandLabel[0], m_crPen);', 'DrawText3D(pDC, s * m_dXSpan, s * m_dYSpan, c, m_astrCommandLabel[0], m_crPen);', 'R'),
 # mathematics libraries
 # page 359: the pencil's angle — the plane normal's length without its z part
 ('src/calculus/math/plane_angles.cpp', 'r.lengths = std::sqrt(d * d + e * e + 1) *', 'r.lengths = std::sqrt(d * d + e * e) *', 'R'),
 # page 373: the opening state — the cone's base twice as wide across e2
 ('src/calculus/math/cone.cpp', 'base->e2 = Scaled(Cross(d, e1), 1 / len);', 'base->e2 = Scaled(Cross(d, e1), 2 / len);', 'D'),
 # page 327: the opening state — the rise along x takes sin φ for cos φ
 ('src/calculus/math/directional.cpp', 'slope.riseX = std::cos(phi) * slope.fx;', 'slope.riseX = std::sin(phi) * slope.fx;', 'S'),
 # page 347: the opening state — the Gauss sum of the work over h/3, not h/2
 ('src/calculus/math/vessels.cpp', 'return h / 2 * sum;', 'return h / 3 * sum;', 'R'),
 # page 344: the opening state — the sink's distance measured from z=1
 ('src/solid/math/coord_math.cpp', '*r2 = std::sqrt(q + (z + 1) * (z + 1) + 0.0001);', '*r2 = std::sqrt(q + (z - 1) * (z + 1) + 0.0001);', 'D'),
 # page 310: the opening state — the tangent plane's y slope from a step in x
 ('src/solid/math/scene_math.cpp', 't.fy = (s(x0, y0 + kPartialStep) - t.z0) * 1000;', 't.fy = (s(x0 + kPartialStep, y0) - t.z0) * 1000;', 'S'),
 # page 364: Meshx 减少 — the mesh keeps three quarters, not two thirds
 ('src/solid/math/scene_math.cpp', 'const long long fewer = (long long)n * 2 / 3;', 'const long long fewer = (long long)n * 3 / 4;', 'B'),
 # page 369: the opening state — the centre of curvature on the convex side
 ('src/script/math/annotation_geometry.cpp', '*cx = x - p / (w * k);', '*cx = x + p / (w * k);', 'D'),
 # page 360: the opening state — the foot of the perpendicular off the plane
 ('src/script/math/annotation_geometry.cpp', '(plane.a * plane.a + plane.b * plane.b + 1);', '(plane.a * plane.a + plane.b * plane.b + 2);', 'D'),
 # page 202: σ已知 — the mean's interval half-width σ/n instead of σ/√n
 ('src/stats/math/inference.cpp', ': sigma / std::sqrt(s.n);', ': sigma / s.n;', 'R'),
 # page 202: the F test — the quantile's degrees of freedom swapped
 ('src/stats/math/inference.cpp', 'dp.n = pv.df1, dp.m = pv.df2;', 'dp.n = pv.df2, dp.m = pv.df1;', 'S'),
 # page 204: 精度 3 — values cut instead of rounded to three digits
 ('src/numeric/math/rounding.cpp', 'const double r = std::trunc(a * PowerOfTen(precision) + 0.5);', 'const double r = std::trunc(a * PowerOfTen(precision));', 'R'),
 # page 213: the Householder variant — the reflection's sign turned
 ('src/numeric/math/qr.cpp', 'm_o.sigma = R(std::sqrt(sum)) * (negative ? -1.0 : 1.0);', 'm_o.sigma = R(std::sqrt(sum)) * (negative ? 1.0 : -1.0);', 'S'),
 # page 331: 改进欧拉 — the corrector's slope taken at x, not x+h
 ('src/numeric/math/ode_steps.cpp', '*result = y + h / 2 * (k + f.Single(x + h, p));', '*result = y + h / 2 * (k + f.Single(x, p));', 'D'),
 # page 366: the opening state — the draining speed from √(9.8y), not √(19.6y)
 ('src/catalog/math/ode_forms.cpp', 'return -0.62 * a * std::sqrt(19.6 * y) / (std::fabs(area) + 0.001);', 'return -0.62 * a * std::sqrt(9.8 * y) / (std::fabs(area) + 0.001);', 'R'),
]

P29 = [
 # calculus
 # page 359: the opening state and after λ增 — the pencil's member is (λP2+P1)/(λ+1) instead of (λP1+P2)/(λ+1)
 ('src/calculus/planes3d.cpp', 'member[i] = std::fabs(w) >= kMinWeight ? (m_dLambda * p1[i] + p2[i]) / w : p1[i];', 'member[i] = std::fabs(w) >= kMinWeight ? (m_dLambda * p2[i] + p1[i]) / w : p1[i];', 'S'),
 # page 382: vy减 — the 初始速b cell of the table shows vx (初始速a) instead of vy
 ('src/calculus/ball_surface.cpp', '{u8"初始速a ", m_dParamA}, {u8"初始速b ", m_dParamB}},', '{u8"初始速a ", m_dParamA}, {u8"初始速b ", m_dParamA}},', 'R'),
 # page 381: μ减 — the damping falls by a tenth of the step (阻尼系数μ read-out and the run)
 ('src/calculus/ball_curve.cpp', '{u8"μ减", &CPemroView::m_dSavedMu, -0.1, 0},', '{u8"μ减", &CPemroView::m_dSavedMu, -0.01, 0},', 'B'),
 # page 327: the directional derivative figure (opened page) — the tangent parallelogram's closing line ends at the y-rise instead of the x-rise
 ('src/calculus/direct3d.cpp', 'DrawLine3D(pDC, x1, y1, zt, x1, y0, za, part);', 'DrawLine3D(pDC, x1, y1, zt, x1, y0, zc, part);', 'S'),
 # page 318: the opening state (Maclaurin) — the polynomial's solid reaches a third of the x span right of the point instead of a sixth
 ('src/calculus/taylor2.cpp', 'x0 - m_dXSpan / 6, x0 + m_dXSpan / 6, y0 - m_dYSpan / 6,', 'x0 - m_dXSpan / 6, x0 + m_dXSpan / 3, y0 - m_dYSpan / 6,', 'D'),
 # page 308: the opening state — the line through M falls on the right of M with the slope's sign flipped
 ('src/calculus/tangent3d.cpp', 'DrawLineWorld(pDC, x0, y0, xr, y0 + s * (xr - x0), m_crFirstDerivative);', 'DrawLineWorld(pDC, x0, y0, xr, y0 - s * (xr - x0), m_crFirstDerivative);', 'D'),
 # page 308: 切线 then 割线 — the tangent stays, no secant and no N趋于M/N离开M buttons
 ('src/calculus/tangent3d.cpp', 'Gbk(u8"割线"))) m_dDemoVariant = 0;', 'Gbk(u8"割线"))) m_dDemoVariant = 1;', 'B'),
 # page 323: a counted sum (e.g. 矩形法), n增加 twice then n减少 — n falls to a quarter instead of a half
 ('src/calculus/integrals.cpp', 'm_nDemoStep = calculus::HalvedSubintervals(m_nDemoStep);', 'm_nDemoStep = calculus::HalvedSubintervals(m_nDemoStep / 2);', 'B'),
 # calculus/math
 # page 338: the opening state — the Fourier partial sums drawn with twice the period
 ('src/calculus/math/fourier.cpp', 'const double omega = UsablePeriod(T) ? 2 * kPi / T : 0;', 'const double omega = UsablePeriod(T) ? kPi / T : 0;', 'D'),
 # page 314: y=a+bx+cx^2 then 最小二乘法 — the quadratic fit's a read-out (and curve) with the c term's sign flipped
 ('src/calculus/math/least_squares.cpp', 'fit.a = mz - mx * fit.b - mq * fit.c;', 'fit.a = mz - mx * fit.b + mq * fit.c;', 'R'),
 # page 315: the opening state and after n增加 — the Taylor polynomial drawn without its highest term
 ('src/calculus/math/taylor.cpp', '    for (int i = 0; i <= n; ++i) {\n        sum += C[i] * power;', '    for (int i = 0; i < n; ++i) {\n        sum += C[i] * power;', 'D'),
 # solid
 # page 364: the opening state — the x axis's arrow runs to the box's front y edge instead of along y = 0
 ('src/solid/scene_frame.cpp', 'if (ox < m_dXMax) DrawArrow3D(pDC, ox, oy, oz, m_dXMax, oy, oz, 1, "", xl, m_crAxes);', 'if (ox < m_dXMax) DrawArrow3D(pDC, ox, oy, oz, m_dXMax, m_dYMin, oz, 1, "", xl, m_crAxes);', 'D'),
 # page 365: the opening state — the x tick values 0.125 and 0.875 rounded to two decimals
 ('src/solid/scene_frame.cpp', 'constexpr int kMostSceneTickDecimals = 4;', 'constexpr int kMostSceneTickDecimals = 2;', 'R'),
 # page 378: the opening state — the sphere's mesh colours shaded by a third of the depth instead of a half
 ('src/solid/curvilinear_surfaces.cpp', 'return ((m_dXMax - p.x) / m_dXSpan + (p.z - m_dZMin) / m_dZSpan) / 2;', 'return ((m_dXMax - p.x) / m_dXSpan + (p.z - m_dZMin) / m_dZSpan) / 3;', 'D'),
 # page 341: 体元, then dz增 several times — dz stops growing at 0.3 instead of 0.4
 ('src/solid/volume_elements.cpp', 'm_dDZ = solid::KeepWithin(m_dDZ, 0.05, 0.4);', 'm_dDZ = solid::KeepWithin(m_dDZ, 0.05, 0.3);', 'B'),
 # page 341: 体元, then dθ减 several times — dθ stops shrinking at 0.2 instead of 0.1
 ('src/solid/volume_elements.cpp', 'm_dDTheta = solid::KeepWithin(m_dDTheta, 0.1, 1.0);', 'm_dDTheta = solid::KeepWithin(m_dDTheta, 0.2, 1.0);', 'B'),
 # page 343: 体元, then dθ增 several times — dθ stops growing at 1.2 instead of 1.6
 ('src/solid/volume_elements.cpp', 'm_dDTheta = solid::KeepWithin(m_dDTheta, 0.1, 1.6);', 'm_dDTheta = solid::KeepWithin(m_dDTheta, 0.1, 1.2);', 'B'),
 # page 365: 近似和 — the prisms' side stripes counted in y from the x minimum
 ('src/solid/riemann_prisms.cpp', 'b = solid::StripeLevel((y - m_dYMin) / Dy);', 'b = solid::StripeLevel((y - m_dXMin) / Dy);', 'S'),
 # solid/math
 # page 321: the opening state — 立体的体积 written twice its value (each Gauss piece times the full width)
 ('src/solid/math/region_quadrature.cpp', '        return s * half;', '        return s * (b - a);', 'R'),
 # page 364: the opening state — the scene's origin a fifth of the height above the bottom instead of a quarter
 ('src/solid/math/scene_math.cpp', 's.originY = bottom - (bottom - top) / 4;', 's.originY = bottom - (bottom - top) / 5;', 'D'),
 # stats
 # page 212: a click inside the χ² figure (quantile view) — its distribution function and α read-out taken with m=5 degrees of freedom, not n=10
 ('src/stats/distribution_kernels.cpp', '    dp.n = m_nCountN;', '    dp.n = m_nCountM;', 'S'),
 # page 202: the mean interval, σ已知 then a click inside the figure — the interval stays the t interval (σ flag read from the μ flag)
 ('src/stats/interval_demo.cpp', '        kind, m_bShowVariance, m_bShowMean, m_adDataX, n, m_adDataY, 0, mu, sigma, alpha);', '        kind, m_bShowMean, m_bShowVariance, m_adDataX, n, m_adDataY, 0, mu, sigma, alpha);', 'S'),
 # page 202: the two-sample u test, the opening state (双侧) — the u quantile's subscript reads α, not α/2
 ('src/stats/test_demo.cpp', '    const double a = side == stats::kTwoSided ? alpha / 2 : alpha;', '    const double a = side == stats::kTwoSided ? alpha : alpha / 2;', 'R'),
 # page 202: the F test, the opening state — the quantiles written F(9,5) instead of F(9,4)
 ('src/stats/test_demo.cpp', 'Label(v, pDC, StatsX(0.15), StatsY(b), u8"         ,", 0, m - 1, comma);', 'Label(v, pDC, StatsX(0.15), StatsY(b), u8"         ,", 0, m, comma);', 'R'),
 # page 212: the binomial figure, the opening state — its x axis starts at -2 instead of -1
 ('src/stats/discrete_demo.cpp', '    m_adSavedWorldRange[0] = square ? -0.2 : -1;', '    m_adSavedWorldRange[0] = square ? -0.2 : -2;', 'D'),
 # page 212: the normal density, the opening state — the legend words 密度函数/分布函数 start over their colour strokes
 ('src/stats/continuous_demo.cpp', '    const int legendX = m_nPlotLeft + m_nPlotWidth / 10;', '    const int legendX = m_nPlotLeft + m_nPlotWidth / 20;', 'D'),
 # stats/math
 # page 202: the two-sample test, t检验 — the pooled error divided by n+m-1, so t= reads too large
 ('src/stats/math/inference.cpp', 'return std::sqrt((sx + sy) / (n + m - 2.0) * (n + m) / (double(n) * m));', 'return std::sqrt((sx + sy) / (n + m - 1.0) * (n + m) / (double(n) * m));', 'R'),
 # page 212: a click inside the shifted Γ figure — its distribution function drawn with α and β swapped
 ('src/stats/math/distributions.cpp', 'return GammaCdf(x, dp.gammaAlpha, dp.gammaBeta, dp.lambda);', 'return GammaCdf(x, dp.gammaBeta, dp.gammaAlpha, dp.lambda);', 'S'),
 # numeric
 # page 201: the Gauss figure, 下一步 then 开  始 — it returns to the first row operation, not the system as the page gives it
 ('src/numeric/gauss_demo.cpp', 'DrawStepButtons(pDC, r.overdetermined ? -2 : 0);', 'DrawStepButtons(pDC, r.overdetermined ? -2 : 1);', 'B'),
 # page 205: ε增加 — the tolerance grows by half instead of a quarter (误差限ε= 0.150000, not 0.125000)
 ('src/numeric/iterative_demo.cpp', 'constexpr double kSolverEpsilonFactor = 1.25;', 'constexpr double kSolverEpsilonFactor = 1.5;', 'B'),
 # page 201: the Gauss figure, 保留小数点 A: 2位 — the matrix is not rounded to two decimals
 ('src/numeric/display_controls.cpp', '    if (m_nKeepDecimalsA >= kKeepMin && m_nKeepDecimalsA <= kKeepMax)', '    if (m_nKeepDecimalsA > kKeepMin && m_nKeepDecimalsA <= kKeepMax)', 'B'),
 # page 201: the Gauss figure, the opening state — 显示小数点 lacks its 6位 button, so six decimals cannot be chosen
 ('src/numeric/display_controls.cpp', 'for (int k = 1; k <= kMaxShownDecimals && k <= maxDecimals; ++k)', 'for (int k = 1; k <= kMaxShownDecimals && k < maxDecimals; ++k)', 'B'),
 # page 465: the Legendre approximation, n减少 twice — n stops at 1 instead of going down to 0
 ('src/numeric/approximation_demo.cpp', '        m_nSavedCountN > lo)', '        m_nSavedCountN > lo + 1)', 'B'),
 # page 367: ε增加 — ε multiplied by 10 instead of 5 (ε= 1.000000 from 0.1, not 0.500000)
 ('src/numeric/romberg_demo.cpp', 'constexpr double kEpsilonUp = 5.0;', 'constexpr double kEpsilonUp = 10.0;', 'B'),
 # page 367: the opening state — the hatching under x^2 drawn twice as far apart
 ('src/numeric/numeric_sections.cpp', '    const double step = kHatchStep * m_dXSpan;', '    const double step = 2 * kHatchStep * m_dXSpan;', 'D'),
 # numeric/math
 # page 201: the Gauss figure, the opening state (first row operation) — the highlighted row's right-hand side left unchanged
 ('src/numeric/math/elimination.cpp', 'if (k + 1 <= last && !Eliminate(i, k, k + 1, last, false)) return false;', 'if (k + 1 <= last && !Eliminate(i, k, k + 1, last - 1, false)) return false;', 'R'),
 # page 367: the opening state — the Romberg table's extrapolated columns divided by 4^c+1, not 4^c-1
 ('src/numeric/math/romberg.cpp', '            t->r[r][c] = (p * t->r[r][c - 1] - t->r[r - 1][c - 1]) / (p - 1);', '            t->r[r][c] = (p * t->r[r][c - 1] - t->r[r - 1][c - 1]) / (p + 1);', 'R'),
 # page 465: the Legendre approximation, the opening state — P1 taken as 2x, so the approximating curve is wrong
 ('src/numeric/math/approximation.cpp', '        for (int q = 0; q < N; ++q) v[1][q] = s[q];', '        for (int q = 0; q < N; ++q) v[1][q] = 2 * s[q];', 'D'),
 # catalog
 # page 355: π2 then π1 — the plane panel stays on π2
 ('src/catalog/panels.cpp', 'if (TextButtonSimple(pDC, x, T + H / 3, strUpper)) m_nPanelSurfaceSel = 0;', 'if (TextButtonSimple(pDC, x, T + H / 3, strUpper)) m_nPanelSurfaceSel = 1;', 'B'),
 # page 507: a click to draw the curve, then a click on it — the line to F2 ends at (0, −c)
 ('src/catalog/classical_curves.cpp', '    if (!product) return;\n    DrawLineWorld(pDC, px, py, f1.x, f1.y, pen);\n    DrawLineWorld(pDC, px, py, f2.x, f2.y, pen);', '    if (!product) return;\n    DrawLineWorld(pDC, px, py, f1.x, f1.y, pen);\n    DrawLineWorld(pDC, px, py, f2.y, f2.x, pen);', 'D'),
 # page 355: the opening state — the panel's formula written π1:z=ax+bx+c
 ('src/catalog/formula_texts.cpp', '"π1:z=ax+by+c",', '"π1:z=ax+bx+c",', 'R'),
 # page 514: 椭圆 tool, a click at the centre and one at the edge — the ellipse's height from the x distance
 ('src/catalog/draw_tools.cpp', 'const double rx = std::fabs(x1 - x2), ry = std::fabs(y1 - y2);', 'const double rx = std::fabs(x1 - x2), ry = std::fabs(x1 - x2);', 'S'),
 # page 514: 画直线 with two clicks, 关闭画图输入, two more clicks — a second line is still drawn
 ('src/catalog/draw_tools.cpp', '    m_bDrawToolsOff = 1;', '    m_bDrawToolsOff = 0;', 'B'),
 # page 514: the 抛物线(上下) tool and three clicks — the parabola opens sideways
 ('src/catalog/draw_tools.cpp', '    m_nDrawTool = kParabolaUpDown;', '    m_nDrawTool = kParabolaLeftRight;', 'B'),
 # script
 # page gs020: t增 — both halves of the wave run to the left, one bump of full height
 ('src/script/sections_curve.cpp', 'return 0.5 * (EvalF(at + spread, phi) + EvalF(at - spread, phi)) + integral / (2 * a);', 'return 0.5 * (EvalF(at + spread, phi) + EvalF(at + spread, phi)) + integral / (2 * a);', 'D'),
 # page gs020: t增 then a增 — the speed a stays, the halves do not move further apart
 ('src/script/sections_curve.cpp', 'if (dt != 0 || da != 0) {', 'if (dt != 0) {', 'B'),
 # page 306: △x负 — Δx keeps its sign and shrinks to almost nothing
 ('src/script/annotation_calculus.cpp', '        if (b.sign != 0)\n            m_nDeltaXSign = b.sign;', '        if (b.sign > 0)\n            m_nDeltaXSign = b.sign;', 'B'),
 # page 306: the opening state — the differential dy drawn with half the tangent's slope
 ('src/script/annotation_calculus.cpp', 'const double m = (EvalF(x0 + kSlopeStep, m_nFuncF) - y0) / kSlopeStep;', 'const double m = (EvalF(x0 + kSlopeStep, m_nFuncF) - y0) / (2 * kSlopeStep);', 'D'),
 # page 357: the opening state — the second plane's x slope given its y slope
 ('src/script/annotation_lines.cpp', 'v->m_adCoefSurfF[3] = v->m_adCoefSurfG[3] = plane.a;', 'v->m_adCoefSurfF[3] = v->m_adCoefSurfG[3] = plane.b;', 'S'),
 # page 360: the opening state — the parallelogram and arrows on a direction vector longer than 1
 ('src/script/annotation_lines.cpp', 'const double len = std::sqrt(m_dDirM * m_dDirM + m_dDirN * m_dDirN + m_dDirP * m_dDirP);', 'const double len = std::sqrt(m_dDirM * m_dDirM + m_dDirN * m_dDirN);', 'D'),
 # mathematics libraries
 # page 357: the opening state — the plane through the line tilted the wrong way in x
 ('src/script/math/annotation_geometry.cpp', 'const double d = (p * b + n) / det;', 'const double d = (p * b - n) / det;', 'D'),
 # page 360: the opening state — the plane through M perpendicular to the line takes M's x and y swapped
 ('src/script/math/annotation_geometry.cpp', '*out = {a, b, point.z - a * point.x - b * point.y};', '*out = {a, b, point.z - a * point.y - b * point.x};', 'S'),
 # page 323: the opening state — 矩形中点公式 takes each piece at its first third
 ('src/catalog/math/quadrature.cpp', 'return fn.F(flag == 0 ? x : (flag == 1 ? x + h / 2 : x + h));', 'return fn.F(flag == 0 ? x : (flag == 1 ? x + h / 3 : x + h));', 'R'),
 # page 233: the opening state — the axis numbers of the range −5..5 written with two decimals
 ('src/catalog/math/graph_axes.cpp', '    else if (a < 10 && b < 10)\n        d = 1;', '    else if (a < 10 && b < 10)\n        d = 2;', 'R'),
]

P30 = [
 # calculus
 # page 368: the opening state — the hexagon for N=6 is not drawn (only polygons with fewer sides than N)
 ('src/calculus/polygons.cpp', 'for (int k = kFirstSides; k <= N && k <= kLastDrawnSides; k *= 2, ++colour) {', 'for (int k = kFirstSides; k < N && k <= kLastDrawnSides; k *= 2, ++colour) {', 'D'),
 # page 327: the opening state — the tangent parallelogram's second closing line ends at the x-rise instead of the y-rise
 ('src/calculus/direct3d.cpp', 'DrawLine3D(pDC, x1, y1, zt, x0, y1, zc, part);', 'DrawLine3D(pDC, x1, y1, zt, x0, y1, za, part);', 'S'),
 # page 381: R减 pressed — the ball's radius falls by two pixels instead of one
 ('src/calculus/ball_curve.cpp', '        --m_nBallRadius;', '        m_nBallRadius -= 2;', 'B'),
 # page 348: 比重减 pressed once — 物体比重 falls by a tenth instead of a fifth (and 水中取物做功 with it)
 ('src/calculus/vessels.cpp', '            m_dSpecificGravity *= 0.8;', '            m_dSpecificGravity *= 0.9;', 'B'),
 # page 381: p增大 pressed — p grows by half the step (p= read-out)
 ('src/calculus/vibration.cpp', '{u8"p增大", 48, &CPemroView::m_dSavedOdeP, &CPemroView::m_dOdeP, 1},', '{u8"p增大", 48, &CPemroView::m_dSavedOdeP, &CPemroView::m_dOdeP, 0.5},', 'B'),
 # page 314: y=a+bx+cx^2 pressed — c= written with two decimals, not three
 ('src/calculus/least_squares.cpp', 'DrawLabelNumber(pDC, 0, m_dXMin + 0.4 * m_dXSpan, y, "c=", 3, m_adCoefSurfF[0],', 'DrawLabelNumber(pDC, 0, m_dXMin + 0.4 * m_dXSpan, y, "c=", 2, m_adCoefSurfF[0],', 'R'),
 # page 353: the panel's 减少 row, M pressed — the escape bound falls to a quarter instead of a half (M= read-out)
 ('src/calculus/complex_iteration.cpp', 'if (TextButtonSimple(pDC, L + 23 * cw, y, "M")) m_dEscapeBound *= row == 0 ? 2 : 0.5;', 'if (TextButtonSimple(pDC, L + 23 * cw, y, "M")) m_dEscapeBound *= row == 0 ? 2 : 0.25;', 'B'),
 # page 314: y=a+bx then 最小二乘法 — M= written with two decimals (7.22, not 7.224)
 ('src/calculus/least_squares.cpp', 'DrawLabelNumber(pDC, 0, m_dXMin + 0.6 * m_dXSpan, y, "M=", 3, M, kValueColour);', 'DrawLabelNumber(pDC, 0, m_dXMin + 0.6 * m_dXSpan, y, "M=", 2, M, kValueColour);', 'R'),
 # solid
 # page 343: 体元, then dφ增 several times — dφ stops growing at 0.8 instead of 1.0
 ('src/solid/volume_elements.cpp', 'm_dDPhi = solid::KeepWithin(m_dDPhi, 0.1, 1.0);', 'm_dDPhi = solid::KeepWithin(m_dDPhi, 0.1, 0.8);', 'B'),
 # page 375: the opening state — the z axis starts at z=0 inside the ellipsoid, not at its lower half below the origin
 ('src/solid/scene_surfaces.cpp', 'DrawArrow3D(pDC, 0, 0, g00, 0, 0, m_dZMax, 1, "", strZLabel, m_crAxes);', 'DrawArrow3D(pDC, 0, 0, 0, 0, 0, m_dZMax, 1, "", strZLabel, m_crAxes);', 'D'),
 # page 374: P增 pressed — the generatrix arrow (P,Q,R) points down by R instead of up
 ('src/solid/space_curves.cpp', 'DrawArrow3D(pDC, A.x, A.y, A.z, A.x + gen.x, A.y + gen.y, A.z + gen.z, 1, "", "(P,Q,R)",', 'DrawArrow3D(pDC, A.x, A.y, A.z, A.x + gen.x, A.y + gen.y, A.z - gen.z, 1, "", "(P,Q,R)",', 'D'),
 # page 343: the opening state — the three axes of the frame left out
 ('src/solid/coordinate_frame.cpp', '    if (m_nFuncUpper != 0) {', '    if (m_nFuncUpper == 0) {', 'D'),
 # page 345: a click on the floor — each slice's upper outline runs down to the lower surface
 ('src/solid/solid_between.cpp', 'DrawLine3DFast(pDC, px(s), py(s), f0, px(s + step), py(s + step), f1, crOutline);', 'DrawLine3DFast(pDC, px(s), py(s), f0, px(s + step), py(s + step), g1, crOutline);', 'D'),
 # page 379: the opening state — the z axis's arrow starts at the floor instead of on the lower surface at the origin
 ('src/solid/curvilinear_surfaces.cpp', 'DrawArrow3D(pDC, 0, 0, EvalSurfaceG(0, 0, m_nSurfaceLower), 0, 0, m_dZMax, 1, "", "z",', 'DrawArrow3D(pDC, 0, 0, m_dZMin, 0, 0, m_dZMax, 1, "", "z",', 'D'),
 # page 345: the opening state and a click — the surface normal's arrow points down (its z part negated)
 ('src/solid/partials.cpp', 'DrawArrow3D(pDC, x, y, t.z0, xe, ye, t.z0 + length / N, 2, label1, label2, colour);', 'DrawArrow3D(pDC, x, y, t.z0, xe, ye, t.z0 - length / N, 2, label1, label2, colour);', 'D'),
 # calculus/math
 # page 368: n增加 — N tripled (18, not 12)
 ('src/calculus/math/polygons.cpp', '    return 2 * n;', '    return 3 * n;', 'B'),
 # page 327: the opening state — fx taken against the y step's value, so the tangent and its x arrow rise by fx − fy
 ('src/calculus/math/directional.cpp', 'slope.fx = (zx - z0) / h;', 'slope.fx = (zx - zy) / h;', 'S'),
 # page 328: 面积近似和 — the sum of the frustums' side areas doubled
 ('src/calculus/math/revolution_sums.cpp', '        y0 = y1;\n    }\n    return kPi * sum;', '        y0 = y1;\n    }\n    return 2 * kPi * sum;', 'R'),
 # solid/math
 # page 337: the opening state — the region's area halved, so the mean-value flat top stands twice as high
 ('src/solid/math/region_quadrature.cpp', 'if (kind_ == kRegionArea) return b - a;', 'if (kind_ == kRegionArea) return (b - a) / 2;', 'D'),
 # page 344: 画矢量场 — the sink's pull taken by 1/r², not 1/r³, so the arrows turn
 ('src/solid/math/coord_math.cpp', 'const double c1 = 1 / (*r1 * *r1 * *r1), c2 = 1 / (*r2 * *r2 * *r2);', 'const double c1 = 1 / (*r1 * *r1 * *r1), c2 = 1 / (*r2 * *r2);', 'D'),
 # stats
 # page 202: the hypothesis-test figures, the opening state — their axes labelled p along x and x along y
 ('src/stats/stats_sections.cpp', 'DrawFunctionGraph(pDC, 0, 0, m_dXMin, m_dXMin + kAxesOnlyRange, CString("x"), CString("p"));', 'DrawFunctionGraph(pDC, 0, 0, m_dXMin, m_dXMin + kAxesOnlyRange, CString("p"), CString("x"));', 'S'),
 # page 202: the variance interval (second figure), a click inside it — the right quantile written χ²(10) instead of χ²(9)
 ('src/stats/interval_demo.cpp', '        Label(v, pDC, StatsX(0.55), StatsY(0.01), u8"χ    (", 0, df);', '        Label(v, pDC, StatsX(0.55), StatsY(0.01), u8"χ    (", 0, n);', 'R'),
 # page 212: the F density, a click inside the figure, then n减 four times — n stops at 6 instead of 5
 ('src/stats/continuous_demo.cpp', '        m_nSavedCountN = ClampDegrees(m_nSavedCountN, 5);', '        m_nSavedCountN = ClampDegrees(m_nSavedCountN, 6);', 'B'),
 # page 212: the binomial figure, the opening state — its y axis starts at -0.4 instead of -0.2
 ('src/stats/discrete_demo.cpp', 'liveN + 1.0;\n    m_adSavedWorldRange[2] = -0.2;', 'liveN + 1.0;\n    m_adSavedWorldRange[2] = -0.4;', 'D'),
 # page 212: the hypergeometric figure, the opening state — n= reads 8 and M= reads 5 (n and M swapped; the dots are symmetric in them)
 ('src/stats/discrete_demo.cpp', 'const int n = m_nCountN, bigN = m_nPopulationN, marked = m_nMarkedM;', 'const int n = m_nMarkedM, bigN = m_nPopulationN, marked = m_nCountN;', 'S'),
 # page 202: the variance interval (second figure), a click inside it — the density of σ² drawn with s/x instead of s/x² as the Jacobian
 ('src/stats/distribution_kernels.cpp', 'if (mode == 1) return x <= 0 ? 0.0 : EvalDensity(s / x, k) * s / (x * x);', 'if (mode == 1) return x <= 0 ? 0.0 : EvalDensity(s / x, k) * s / x;', 'D'),
 # stats/math
 # page 202: the variance interval (second figure), a click inside it — the upper bound of σ² equals the lower one (divided by the upper quantile)
 ('src/stats/math/inference.cpp', '        r.upper = r.spread / r.q1;', '        r.upper = r.spread / r.q2;', 'R'),
 # page 202: the mean interval (first figure, σ未知), a click inside it — the t quantile taken with 10 degrees of freedom, t(9)= reads 1.812, not 1.833
 ('src/stats/math/distributions.cpp', 'return QuantileOf(boost::math::students_t_distribution<double, NoThrow>(n), p, -kInf);', 'return QuantileOf(boost::math::students_t_distribution<double, NoThrow>(n + 1), p, -kInf);', 'R'),
 # numeric
 # page 465: 三次样条插值, n减少 five times — n stops at 2 instead of going down to 1
 ('src/numeric/spline_demo.cpp', '    if (TextButtonInPlot(pDC, L + 240, T, 40, 20, Gbk(u8"n减少"), m_crCurveSetting) &&\n        m_nSavedCountN > 1)', '    if (TextButtonInPlot(pDC, L + 240, T, 40, 20, Gbk(u8"n减少"), m_crCurveSetting) &&\n        m_nSavedCountN > 2)', 'B'),
 # page 465: 拉格朗日插值, 显示插值 (and a click on the x axis) — the abscissa in f(x)= written with one decimal
 ('src/numeric/interpolation_demo.cpp', 'std::snprintf(label, sizeof label, "f(%.2f)=", x);', 'std::snprintf(label, sizeof label, "f(%.1f)=", x);', 'R'),
 # page 204: the Jacobi rotation figure, ε减少 — ε halves instead of shrinking by a fifth
 ('src/numeric/jacobi_demo.cpp', 'constexpr double kJacobiEpsilonShrink = 0.8;', 'constexpr double kJacobiEpsilonShrink = 0.5;', 'B'),
 # page 201: the Matrixtransform figure, 下一步 twice then 开  始 — it returns to the first row operation, not the matrix as the page gives it
 ('src/numeric/reduce_demo.cpp', '    DrawStepButtons(pDC, 0);', '    DrawStepButtons(pDC, 1);', 'B'),
 # page 465: 牛顿插值, the opening state — the Newton curve drawn without its highest term (a parabola, not x^3)
 ('src/numeric/newton_demo.cpp', '[&](double x) { return numeric::EvalNewtonForm(t, D, n, x); }, m_crCurveSetting);', '[&](double x) { return numeric::EvalNewtonForm(t, D, n - 1, x); }, m_crCurveSetting);', 'D'),
 # page 465: 牛顿插值, 后插值 then 前插值 — it stays backward (title 牛顿后插值)
 ('src/numeric/newton_demo.cpp', '{u8"前插值", &m_nPendingPlotMode, 0},', '{u8"前插值", &m_nPendingPlotMode, 1},', 'B'),
 # page 205: the Jacobi/Seidel figure, the opening state — the typed matrix read column by column (A transposed)
 ('src/numeric/linear_system.cpp', '                const int k = i * cols + j;', '                const int k = j * rows + i;', 'S'),
 # numeric/math
 # page 203: LU分解, 下一步 six times — u22 shown as a22 itself (the l21·u12 term not subtracted)
 ('src/numeric/math/triangular.cpp', '                for (int q = 0; q < k; ++q) s -= R(l[k][q] * u[q][j]);', '                for (int q = 0; q < k - 1; ++q) s -= R(l[k][q] * u[q][j]);', 'R'),
 # page 465: 三次样条插值, 样条积分值 — the spline's integral read-out wrong (the moment term of each piece divided by 12h, not 24h)
 ('src/numeric/math/splines.cpp', '    return (Mr * q * q * q * q - Ml * p * p * p * p) / (24 * h) +', '    return (Mr * q * q * q * q - Ml * p * p * p * p) / (12 * h) +', 'R'),
 # page 204: the Jacobi rotation figure, 下一步 — the rotated matrix's a_qq computed with the cross term's sign flipped
 ('src/numeric/math/jacobi.cpp', '        a[q][q] = R(si * si * app + co * co * aqq - 2 * co * si * apq);', '        a[q][q] = R(si * si * app + co * co * aqq + 2 * co * si * apq);', 'R'),
 # catalog
 # page 233: the opening state — the a增/a减 buttons are missing from the coefficient column (only b and c can be stepped)
 ('src/catalog/panels_steps.cpp', 'for (int k = n - 1; k >= 0; --k)', 'for (int k = n - 1; k > 0; --k)', 'B'),
 # page 233: the opening state — the lower buttons are labelled a增/b增/c增 instead of a减/b减/c减
 ('src/catalog/panels_steps.cpp', 'lower[i] = kCoefNames[i] + Gbk(u8"减");', 'lower[i] = kCoefNames[i] + Gbk(u8"增");', 'R'),
 # page 355: 结束 in the plane panel — the panel stays open instead of closing
 ('src/catalog/panels.cpp', 'if (TextButtonSimple(pDC, x, T + 4, Labels().close)) m_nSurfaceCoefEdit = 2;', 'if (TextButtonSimple(pDC, x, T + 4, Labels().close)) m_nSurfaceCoefEdit = 1;', 'B'),
 # page 369: the opening state — the second derivative halved, so the osculating circle drawn twice as large
 ('src/catalog/explicit_members.cpp', 'return (EvalFDeriv(x + kDerivStep, k) - EvalFDeriv(x - kDerivStep, k)) * kDerivScale;', 'return (EvalFDeriv(x + kDerivStep, k) - EvalFDeriv(x - kDerivStep, k)) * kDerivScale / 2;', 'D'),
 # page 2100: 区域与圆盘, the opening state — the x-type region's lower curve taken from catalogue A (the upper curve), so the BoundaryVector arrows round the region vanish
 ('src/catalog/curve_members.cpp', 'return (EvalF(x, m_nFuncUpper) - y) * (y - EvalCatalogueB(x, m_nFuncLower));', 'return (EvalF(x, m_nFuncUpper) - y) * (y - EvalF(x, m_nFuncLower));', 'S'),
 # page 507: a click in the figure to draw the curve — the lemniscate's y² coefficient +2c, so a circle is drawn instead
 ('src/catalog/classical_curves.cpp', 'const double coef[6] = {1, 1, 0, 2 * m, -2 * m, 0};', 'const double coef[6] = {1, 1, 0, 2 * m, 2 * m, 0};', 'D'),
 # script
 # page 306: the opening state (before △x正/△x负 is pressed) — the button column starts on △x负, so N and Δx lie left of M
 ('src/script/annotation_calculus.cpp', 'if (m_nDeltaXSign != 1 && m_nDeltaXSign != -1) m_nDeltaXSign = 1;', 'if (m_nDeltaXSign != 1 && m_nDeltaXSign != -1) m_nDeltaXSign = -1;', 'B'),
 # page 214: the choice question, click B — the verdict reads 错 instead of 对 (B's flag read into C's place)
 ('src/script/answer_commands.cpp', '    flags[1] = ScriptInt(ReadScriptNumber(m_nParsePos));', '    flags[2] = ScriptInt(ReadScriptNumber(m_nParsePos));', 'B'),
 # page 2101: the opening state — the yellow boundary arrows raised onto the plane π1 are missing (only the floor ones drawn)
 ('src/script/annotation_vectors.cpp', 'if (kind == 1 || kind == 2)', 'if (kind == 1)', 'D'),
 # page 2100: the opening state (first figure) — the ellipse's orientation arrows point clockwise instead of anticlockwise
 ('src/script/annotation_shapes.cpp', 'constexpr double kArrowSpan = 0.3;', 'constexpr double kArrowSpan = -0.3;', 'D'),
 # page 2101: a click in the figure — the Ellipse3 disc on the floor stands at (x, x) of the mouse point instead of (x, y)
 ('src/script/annotation_shapes.cpp', '        y = m_adMousePoint3D[1];', '        y = m_adMousePoint3D[0];', 'S'),
 # page 2100: 渐变矩形、弦长与数值, the opening state — Print writes twelve values of cos x (and dots twice as many dots) at half the spacing
 ('src/script/annotation_polygons.cpp', '    const double step = span / n;', '    const double step = span / (2 * n);', 'R'),
 # mathematics libraries
 # page 2100: 渐变矩形、弦长与数值, the opening state — the chord's back end taken forward of A, so 长度: reads wrong
 ('src/script/math/annotation_geometry.cpp', 'const double tf = double(kf) * kChordStep, tb = -double(kb) * kChordStep;', 'const double tf = double(kf) * kChordStep, tb = double(kb) * kChordStep;', 'R'),
 # page 357: the opening state — the plane through the line tilted the wrong way in y
 ('src/script/math/annotation_geometry.cpp', 'const double e = -(p * a + m) / det;', 'const double e = -(p * a - m) / det;', 'D'),
 # page 507: a click in the figure to draw the curve — the lemniscate's x² and y² terms swapped, so it lies along the y axis
 ('src/catalog/math/plane_curves.cpp', 'return d * x2 + e * y2 + f * x * y - r * r;', 'return d * y2 + e * x2 + f * x * y - r * r;', 'S'),
 # page 514: the 抛物线(上下) tool and three clicks — the parabola's c taken from the second point's height, so it misses the first point
 ('src/catalog/math/plane_curves.cpp', '*c = v1 - (ra * u1 + rb) * u1;', '*c = v2 - (ra * u1 + rb) * u1;', 'D'),
]

P31 = [
 # calculus
 # page 373: a click in the figure — the back half of the cone starts at θ=π, so a quarter of the fan (θ from π/2 to π) is missing
 ('src/calculus/cone3d.cpp', '    half(kPi / 2);', '    half(kPi);', 'D'),
 # page 382: vy增 pressed — 初始速b grows by two steps instead of one
 ('src/calculus/ball_surface.cpp', '{u8"vy增", &CPemroView::m_dParamB, 1, 0},', '{u8"vy增", &CPemroView::m_dParamB, 2, 0},', 'B'),
 # page 382: μ增 pressed — 阻尼系数μ grows by two tenths of a step instead of one
 ('src/calculus/ball_surface.cpp', '{u8"μ增", &CPemroView::m_dSavedMu, 0.1, 0},', '{u8"μ增", &CPemroView::m_dSavedMu, 0.2, 0},', 'B'),
 # page 381: x0左移 pressed — 初始点x0 moves left by two steps and the ball with it
 ('src/calculus/ball_curve.cpp', '{u8"x0左移", &CPemroView::m_dX0, -1, 0},', '{u8"x0左移", &CPemroView::m_dX0, -2, 0},', 'B'),
 # page 382: the opening state — the ball's centre is set off along x by the y slope (0 at y0=0) instead of the x slope, so it sits inside the paraboloid
 ('src/calculus/ball_surface.cpp', 'c[0] = x - R * fx * m_dXSpan / (w * m_nProjScaleX);', 'c[0] = x - R * fy * m_dXSpan / (w * m_nProjScaleX);', 'S'),
 # page 351: the opening state — the panel's A=, +i, B=, +i, C=, +i values written with two decimals (-1.00), not one
 ('src/calculus/complex_iteration.cpp', '                             kValueLabels[i], 1, values[i], m_crCurveSetting);', '                             kValueLabels[i], 2, values[i], m_crCurveSetting);', 'R'),
 # page 368: the opening state (the ε-N figure) — 数列极限 written with two decimals, not three
 ('src/calculus/sequences.cpp', '                             Gbk(u8"数列极限:"), 3, A, m_crFirstDerivative);', '                             Gbk(u8"数列极限:"), 2, A, m_crFirstDerivative);', 'R'),
 # page 324: n增加 twice, then 显示数据 — the table's f(x_i) values written with five decimals, not six
 ('src/calculus/integrals.cpp', 'DrawLabelValuePair(pDC, x, y, calculus::SubscriptLabel("f", 3, xi, "="), 6,', 'DrawLabelValuePair(pDC, x, y, calculus::SubscriptLabel("f", 3, xi, "="), 5,', 'R'),
 # solid
 # page 321: 近似和 pressed — the prisms' side edges take the palette colours in reverse order along x
 ('src/solid/riemann_prisms.cpp', 'DrawCube(pDC, 2, x, y, gc, x + cx, y + cy, fc, m_acrPalette[solid::PaletteSlot(ux)], keep);', 'DrawCube(pDC, 2, x, y, gc, x + cx, y + cy, fc, m_acrPalette[solid::PaletteSlot(1 - ux)], keep);', 'D'),
 # page 321: 近似和 pressed — the prisms' top faces blend the upper mesh's green into red and red into green
 ('src/solid/riemann_prisms.cpp', '             MakeRGB(solid::Blend(t2, 255, U[0]), solid::Blend(t2, 255, U[1]),', '             MakeRGB(solid::Blend(t2, 255, U[1]), solid::Blend(t2, 255, U[0]),', 'S'),
 # page 317: the opening state — the small Taylor solid's upper face shaded toward blue instead of fading its green and blue together
 ('src/solid/solid_between.cpp', 'stroke(x, y, ty0, ty1, f0, f1, solid::PackRGB(255, u * B, u * B));', 'stroke(x, y, ty0, ty1, f0, f1, solid::PackRGB(255, u * B, B));', 'D'),
 # page 365: 按x型 pressed — the x=c section drops a line to the floor every fifth step instead of every tenth
 ('src/solid/solid_between.cpp', 'constexpr int kDropEveryX = 10;', 'constexpr int kDropEveryX = 5;', 'D'),
 # page 365: 按x型, then 前移 pressed 7 times — the plane x=c stops a fifth of the span inside the box (x=0.95, a section still drawn) instead of moving on to x=1.025 past the solid
 ('src/solid/solid_cut.cpp', 'constexpr double kPlaneInset = 0.001;', 'constexpr double kPlaneInset = 0.2;', 'B'),
 # page 321: the opening state — 立体的体积 integrates over an empty strip (y up to the region's lower edge), 0 instead of 30.9375
 ('src/solid/region_integral.cpp', 'y2 = std::min(y2, std::max(m_adRegionRect[2], m_adRegionRect[3]));', 'y2 = std::min(y2, std::max(m_adRegionRect[2], m_adRegionRect[2]));', 'R'),
 # page 321: 分割 pressed — the walls along x lose their stripe's half-step in green (255-stripe instead of 255-stripe/2)
 ('src/solid/surface_mesh.cpp', 'wallColour = alongX ? RGB(255 - stripe, 255 - stripe / 2, stripe)', 'wallColour = alongX ? RGB(255 - stripe, 255 - stripe, stripe)', 'D'),
 # calculus/math
 # page 323: n增加 three times (n=8), then n减少 — n falls to 2 instead of 4
 ('src/calculus/math/integrals.cpp', '    return n > 0 ? n / 2 : 0;', '    return n > 0 ? n / 4 : 0;', 'B'),
 # page 353: a click in the figure — the Julia set is drawn for C = 0.1 - 0.75i instead of -0.75 + 0.1i
 ('src/calculus/math/escape_rows.cpp', '    square->C = {f[5], g[5]};', '    square->C = {g[5], f[5]};', 'S'),
 # page 314: y=a+bx+cx^2, then 最小二乘法 — c is halved (and a with it), so the c= and a= read-outs are wrong and the parabola misses the points
 ('src/calculus/math/least_squares.cpp', 'fit.c = (Sqz * Sxx - Sxz * Sxq) / D;', 'fit.c = (Sqz * Sxx - Sxz * Sxq) / (2 * D);', 'R'),
 # solid/math
 # page 321: the opening state — the plane inset (projection) starts a sixth of the y scale further left, so it is wider
 ('src/solid/math/scene_math.cpp', '    s.insetLeft = s.originX + s.scaleY / 2;', '    s.insetLeft = s.originX + s.scaleY / 3;', 'D'),
 # page 321: Meshx 减少 pressed — the mesh drops to one division fewer than two thirds of it
 ('src/solid/math/scene_math.cpp', '    return fewer < kMinMeshDivisions ? kMinMeshDivisions : int(fewer);', '    return fewer < kMinMeshDivisions ? kMinMeshDivisions : int(fewer) - 1;', 'B'),
 # stats
 # page 212: the Γ figure (last), a click in it — α= written with one decimal (5.0), not two
 ('src/stats/continuous_demo.cpp', '        params[paramCount++] = {Gbk(u8"α="), 0.25, 2, ga};', '        params[paramCount++] = {Gbk(u8"α="), 0.25, 1, ga};', 'R'),
 # page 202: the first RegionEstimate figure, a click in it — the upper bound is labelled μ₁ like the lower, not μ₂
 ('src/stats/interval_demo.cpp', 'Label(v, pDC, StatsX(0.25), StatsY(0.2), u8"μ =", 3, r.upper);\n            Small(v, pDC, StatsX(0.25), StatsY(0.25), u8"   ", 0, 2);', 'Label(v, pDC, StatsX(0.25), StatsY(0.2), u8"μ =", 3, r.upper);\n            Small(v, pDC, StatsX(0.25), StatsY(0.25), u8"   ", 0, 1);', 'S'),
 # page 202: the second AssumeVerify figure (F test), a click in it — the first sample's S² is indexed S₂² like the second's
 ('src/stats/test_demo.cpp', 'Beside(v, pDC, StatsX(0.7), StatsY(0.3), u8"S =", u8"1", -1, 0, 1, -0.5);', 'Beside(v, pDC, StatsX(0.7), StatsY(0.3), u8"S =", u8"2", -1, 0, 1, -0.5);', 'S'),
 # page 202: the second AssumeVerify figure (F test), a click in it — the F quantiles F(9,4)= written with two decimals, not three
 ('src/stats/test_demo.cpp', '            Label(v, pDC, StatsX(0.15), StatsY(b), u8"            )=", 3, value,', '            Label(v, pDC, StatsX(0.15), StatsY(b), u8"            )=", 2, value,', 'R'),
 # page 212: the χ² figure (quantile view), a click in it — the u= read-out stands at half the width instead of 0.7 of it
 ('src/stats/continuous_demo.cpp', '            at = std::clamp(double(room) / m_nPlotWidth, 0.0, 0.7);', '            at = std::clamp(double(room) / m_nPlotWidth, 0.0, 0.5);', 'D'),
 # page 212: the first DisDistribution figure (binomial), p增 pressed five times — p stops at 0.900 instead of reaching 1.000
 ('src/stats/discrete_demo.cpp', '    if (m_dSavedProbP > 1) m_dSavedProbP = 1;', '    if (m_dSavedProbP > 0.9) m_dSavedProbP = 0.9;', 'B'),
 # stats/math
 # page 202: the second AssumeVerify figure (F test), a click in it — S₂² divides the second sum of squares by m, not m-1 (and F= with it)
 ('src/stats/math/inference.cpp', '        r.s2 = s.sy / (m - 1);', '        r.s2 = s.sy / m;', 'R'),
 # page 202: the second AssumeVerify figure (F test, two-sided), a click in it — the acceptance region is filled from 0 instead of from the lower quantile
 ('src/stats/math/inference.cpp', '        r.lo = side == kLeftOpen ? 0.0 : r.c1;', '        r.lo = side != kRightOpen ? 0.0 : r.c1;', 'D'),
 # numeric
 # page 204: JacobiMethod, ε增加 pressed — ε doubles (0.0002) instead of growing by a quarter (0.0001 at four decimals)
 ('src/numeric/jacobi_demo.cpp', 'constexpr double kJacobiEpsilonGrow = 1.25;', 'constexpr double kJacobiEpsilonGrow = 2.0;', 'B'),
 # page 204: JacobiMethod, the opening state — the rotation label V written at 0.3 of the width instead of 0.1
 ('src/numeric/jacobi_demo.cpp', 'DrawLabelIntegerWorld(pDC, m_dXMin + 0.1 * m_dXSpan, m_dYMax - n * rowH, "V", indexDx, 4,', 'DrawLabelIntegerWorld(pDC, m_dXMin + 0.3 * m_dXSpan, m_dYMax - n * rowH, "V", indexDx, 4,', 'D'),
 # page 213: QR, the opening state — P= written at 0.6 of the width instead of 0.4
 ('src/numeric/qr_demo.cpp', '    double px = m_dXMin + 0.4 * m_dXSpan;', '    double px = m_dXMin + 0.6 * m_dXSpan;', 'D'),
 # page 213: QR, HQR then 下一步 pressed — the lower half of the table takes the upper half's colour
 ('src/numeric/qr_demo.cpp', '    const COLORREF bottom = r->finished ? m_crDefaultFill : m_crSecondDerivative;', '    const COLORREF bottom = r->finished ? m_crDefaultFill : m_crFirstDerivative;', 'S'),
 # page 201: Gauss, 并求A逆 pressed — the column-pivot variant (列主元) is chosen instead
 ('src/numeric/demo_controls.cpp', '        m_nPendingPlotMode = method;', '        m_nPendingPlotMode = method == 2 ? 1 : method;', 'B'),
 # page 465: Splines, 显示多项式 pressed — the spline's integral is shown instead of the cubics
 ('src/numeric/spline_demo.cpp', 'constexpr int displayValue[] = {kShowSystem, kShowFactors, kShowCubics, kShowIntegral, 0};', 'constexpr int displayValue[] = {kShowSystem, kShowFactors, kShowIntegral, kShowCubics, 0};', 'B'),
 # page 465: Splines, 已知y′ pressed — the end conditions stay y″ (buttons y″0增加 ... and the curve unchanged)
 ('src/numeric/spline_demo.cpp', '        m_nPendingFuncLower = 2, m_bSelectionPending = TRUE;', '        m_nPendingFuncLower = 1, m_bSelectionPending = TRUE;', 'B'),
 # numeric/math
 # page 204: JacobiMethod, 下一步 pressed — the rotation matrix J has +sinθ under the diagonal instead of -sinθ
 ('src/numeric/math/jacobi.cpp', '        J[q][p] = -si;', '        J[q][p] = si;', 'R'),
 # page 367: the opening state — the Romberg table's first trapezoid value (and all after it) halved: h/4 instead of h/2
 ('src/numeric/math/romberg.cpp', '    t->r[0][0] = h / 2 * (f(a) + f(b));', '    t->r[0][0] = h / 4 * (f(a) + f(b));', 'R'),
 # page 204: JacobiMethod, 下一步 pressed twice — the eigenvector panel's row q takes +sinθ·v_p instead of -sinθ·v_p
 ('src/numeric/math/jacobi.cpp', '            o.v[q][k] = -si * vp + co * vq;', '            o.v[q][k] = si * vp + co * vq;', 'R'),
 # catalog
 # page 233: the opening state — the y-axis tick numbers stand half a line higher than their ticks
 ('src/catalog/graph_function.cpp', '        int top = py - 8;', '        int top = py - 16;', 'D'),
 # page 233: line tool (command 33544), then two clicks in the graph — the drawn line ends at the first click's height, not the second's
 ('src/catalog/draw_tools.cpp', '            DrawLineWorld(pDC, x1, y1, x2, y2, line);', '            DrawLineWorld(pDC, x1, y1, x2, y1, line);', 'D'),
 # page 233: line tool chosen (command 33544), then two clicks — an arrow is drawn instead of a plain line
 ('src/catalog/draw_tools.cpp', '    m_nDrawTool = kLine;', '    m_nDrawTool = kVector;', 'B'),
 # page 233: two shapes drawn, then 关闭画线 — only the last shape is erased
 ('src/catalog/draw_tools.cpp', '    m_nDrawTool = kNone;\n    m_nUserShapeCount = 0;', '    m_nDrawTool = kNone;\n    m_nUserShapeCount = m_nUserShapeCount > 0 ? m_nUserShapeCount - 1 : 0;', 'B'),
 # page 323: the opening state — every rule's value in the table is taken over n+1 subintervals (the simple rules read as composite ones)
 ('src/catalog/integrate.cpp', 'const double value = catalog::IntegrateRule(a, b, n, method, flag, fn);', 'const double value = catalog::IntegrateRule(a, b, n + 1, method, flag, fn);', 'R'),
 # a y-type region page (plot mode 4): the gathered curve strokes are not turned, x and y swapped against the rest of the figure
 ('src/catalog/curve_strokes.cpp', '    if (v.m_nRegionType == 2) std::swap(x, y);', '    if (v.m_nRegionType == 1) std::swap(x, y);', 'S'),
 # catalog/math
 # page 233: the opening state — the five ticks stand at fifths of the range, the last short of the right end
 ('src/catalog/math/graph_axes.cpp', '    return lo + i * ((hi - lo) / 4);', '    return lo + i * ((hi - lo) / 5);', 'D'),
 # page 323: the opening state — 梯形公式 takes the midpoint in place of the right end
 ('src/catalog/math/quadrature.cpp', '        return fn.F(x) + fn.F(x + h);', '        return fn.F(x) + fn.F(x + h / 2);', 'R'),
 # script
 # page 375: the opening state — the lower half's constant coefficient is not read, so the lower half of the ellipsoid lies flat
 ('src/script/data_commands.cpp', '        for (int i = 0; i < 6; ++i) m_adCoefSurfG[i] = list[i];', '        for (int i = 0; i < 5; ++i) m_adCoefSurfG[i] = list[i];', 'D'),
 # page 214: the opening state — the text after the picture moves down by half the picture's height only and runs into it
 ('src/script/picture_commands.cpp', 'm_nTextY = PagePos(std::int64_t(m_nTextY) + m_nPictureBottom - m_nPictureTop);', 'm_nTextY = PagePos(std::int64_t(m_nTextY) + (m_nPictureBottom - m_nPictureTop) / 2);', 'D'),
 # any page opened with --family 3 --variant 1: the heading reads 文科类 instead of 工科类 (and family 2 reads 工科类)
 ('src/script/page_draw.cpp', 'word = m_nDataFamily == 3 ? &engineering : &arts;', 'word = m_nDataFamily == 2 ? &engineering : &arts;', 'S'),
 # page 200: the opening state — the DATAs(0 …) list loses its last point (one data point fewer drawn and counted)
 ('src/script/data_commands.cpp', '        m_nDataCountX = ReadScriptNumberList(0);', '        m_nDataCountX = ReadScriptNumberList(0) - 1;', 'R'),
 # a y-type region page (plot mode 4): the right curve is the lower function too, so the region between left and right collapses
 ('src/script/plot_setup.cpp', '    m_nFuncRight = m_nFuncUpper;', '    m_nFuncRight = m_nFuncLower;', 'S'),
 # gsdata/gs020 (达朗贝尔公式): t增 pressed — the time (and a增/a减 the speed) steps by twice the step, the wave moves too far
 ('src/script/sections_curve.cpp', '        const double step = m_dParamStep;', '        const double step = 2 * m_dParamStep;', 'B'),
 # script/math
 # the curvature page: the osculating circle's curvature divides by (1+p^2) instead of its 3/2 power (wrong centre and radius)
 ('src/script/math/annotation_geometry.cpp', '    const double k = q / (w * w * w);', '    const double k = q / (w * w);', 'D'),
 # the plane-chord page: the chord's second end takes the x step in its y (x/y mixed up)
 ('src/script/math/annotation_geometry.cpp', '    *q2x = ax + tb * dx, *q2y = ay + tb * dy;', '    *q2x = ax + tb * dx, *q2y = ay + tb * dx;', 'S'),
]

P32 = [
 # calculus
 # page 368 (ε-N 说明 figure): ε减少 pressed — ε falls to a quarter instead of a half (ε= read-out, band)
 ('src/calculus/sequences.cpp', '        m_dEpsilon /= 2;\n    DrawDotWorld(pDC, A, 0, kDotRadius', '        m_dEpsilon /= 4;\n    DrawDotWorld(pDC, A, 0, kDotRadius', 'B'),
 # page 368 (ε-N 说明 figure): the opening state — ε= written with four decimals (0.2400, not 0.240000)
 ('src/calculus/sequences.cpp', 'DrawLabelNumberBoxed(pDC, epsilonX, y, epsilon, 6, e, m_crCurveSetting);', 'DrawLabelNumberBoxed(pDC, epsilonX, y, epsilon, 4, e, m_crCurveSetting);', 'R'),
 # page 368 (ε-N 说明 figure): Xn=f(Xn-1) pressed — the reading stays Xn=f(n)
 ('src/calculus/sequences.cpp', '        m_nPendingFuncLower = 0;', '        m_nPendingFuncLower = 1;', 'B'),
 # page 320 (三、带状元素): dx增 pressed — the strip gets narrower instead of wider
 ('src/calculus/sections_integrals.cpp', 'm_dStepH = std::clamp(m_dStepH * r.factor, kMinStripWidth, kMaxStripWidth);', 'm_dStepH = std::clamp(m_dStepH / r.factor, kMinStripWidth, kMaxStripWidth);', 'B'),
 # page 317: 麦克 pressed — the Taylor surface (not the Maclaurin one) is drawn
 ('src/calculus/taylor2.cpp', '            m_nSeries2Choice = m_nPendingSubDemo = m_nSubDemo = kMaclaurin;', '            m_nSeries2Choice = m_nPendingSubDemo = m_nSubDemo = kTaylor;', 'B'),
 # page 349 (IntegralApp figure): x=f(y) then y=f(x) pressed — the figure stays in the x=f(y) form
 ('src/calculus/vessels.cpp', '        m_nPendingPlotOption2 = 0;\n        m_bLoadScriptSettings = 0;', '        m_nPendingPlotOption2 = 1;\n        m_bLoadScriptSettings = 0;', 'B'),
 # page 359: the opening state (λ=5) — the pencil's member plane is divided by λ-1 instead of λ+1 (tilted too steeply)
 ('src/calculus/planes3d.cpp', '    const double w = m_dLambda + 1;', '    const double w = m_dLambda - 1;', 'D'),
 # page 304 (左极限 animation): the opening state — the left-side approach dots take the right side's colour and vice versa
 ('src/calculus/limit.cpp', 'const COLORREF c = bLeft ? m_crFirstDerivative : m_crSecondDerivative;', 'const COLORREF c = bLeft ? m_crSecondDerivative : m_crFirstDerivative;', 'S'),
 # solid
 # page 379: the opening state — the cylindrical-coordinate surface is drawn with a mesh twice as coarse
 ('src/solid/curvilinear_surfaces.cpp', 'std::sqrt(double(m_nMeshDivX) * m_nMeshDivX + double(m_nMeshDivY) * m_nMeshDivY);\n    const double dT = 6.2832 / M;\n    const double d2 =\n        form == 0', 'std::sqrt(double(m_nMeshDivX) * m_nMeshDivX + double(m_nMeshDivY) * m_nMeshDivY) / 2;\n    const double dT = 6.2832 / M;\n    const double d2 =\n        form == 0', 'D'),
 # page 365: the opening state — the solid's first side outline runs up to the top of the box, not to the upper surface
 ('src/solid/solid_between.cpp', 'DrawLine3DFast(pDC, px(s0), py(s0), g0, px(s0), py(s0), f0, crOutline);', 'DrawLine3DFast(pDC, px(s0), py(s0), g0, px(s0), py(s0), m_dZMax, crOutline);', 'D'),
 # page 2101: the opening state — a cube's corners take the y bit for x (the cube collapses to a slanted sheet)
 ('src/solid/scene_marks.cpp', 'const auto px = [&](int c) { return c & 1 ? x2 : x1; };', 'const auto px = [&](int c) { return c & 2 ? x2 : x1; };', 'D'),
 # page 321: 高斯和 pressed — the cells' front and back side colours are swapped
 ('src/solid/gauss_sum_walls.cpp', 'DrawSurfaceMesh(pDC, x, y, cx, cy, front[0], front[1], front[2], back[0], back[1], back[2], 1,', 'DrawSurfaceMesh(pDC, x, y, cx, cy, back[0], back[1], back[2], front[0], front[1], front[2], 1,', 'S'),
 # page 354: after the axis-turn arrows (arrangement 2) — the y and z axes' names are swapped
 ('src/solid/coordinate_frame.cpp', '        xl = "z", yl = "x", zl = "y";', '        xl = "z", yl = "y", zl = "x";', 'S'),
 # page 321: 高斯和 pressed — 高斯积分 takes the upper surface for the lower one (the read-out falls to 0.000)
 ('src/solid/scene_surfaces.cpp', '                                                   dYTo, m_nSurfaceUpper, m_nSurfaceLower,', '                                                   dYTo, m_nSurfaceUpper, m_nSurfaceUpper,', 'R'),
 # page 321: 近似和 pressed — the floor strokes of each prism reach only half across the cell
 ('src/solid/riemann_prisms.cpp', '        stroke(x, s, gc, x + cx, s, gc, m_crCurveSetting);', '        stroke(x, s, gc, x + cx / 2, s, gc, m_crCurveSetting);', 'D'),
 # calculus/math
 # page 348: the opening state — the Gauss panels are not shifted to their middles (水中取物做功 W= read-out)
 ('src/calculus/math/vessels.cpp', 'sum += kWeights[j] * K(x + h / 2 + h / 2 * kNodes[j]);', 'sum += kWeights[j] * K(x + h / 2 * kNodes[j]);', 'R'),
 # page 326: the opening state — the washer sum loses a factor two (the volume read-out halves)
 ('src/calculus/math/revolution_sums.cpp', '        sum += std::fabs(F * F - G * G) * (ElementEnd(a, b, dx, i) - x);', '        sum += std::fabs(F * F - G * G) * (ElementEnd(a, b, dx, i) - x) / 2;', 'R'),
 # page 327: the opening state — the y slope is taken from the x neighbour's difference (the tangent parallelogram's y side)
 ('src/calculus/math/directional.cpp', '    slope.fy = (zy - z0) / h;', '    slope.fy = (zy - zx) / h;', 'D'),
 # solid/math
 # page 321: the opening state — the Gauss nodes of each piece are not scaled to the piece (立体的体积 read-out)
 ('src/solid/math/region_quadrature.cpp', 'for (int j = 0; j < 5; ++j) s += kWeights5[j] * Integrand(x, mid + half * kNodes5[j]);', 'for (int j = 0; j < 5; ++j) s += kWeights5[j] * Integrand(x, mid + kNodes5[j]);', 'R'),
 # page 344: the opening state — the source-sink field's q takes x*y for y*y (arrows off the axis turn wrongly)
 ('src/solid/math/coord_math.cpp', '    const double q = x * x + y * y;', '    const double q = x * x + x * y;', 'S'),
 # stats
 # page 212: the binomial figure, n增 — n rises by 2 (n= 12, 期望=np= 6.00) instead of by 1
 ('src/stats/discrete_demo.cpp', 'const double tenSteps = 10 * m_dParamStep;', 'const double tenSteps = 20 * m_dParamStep;', 'B'),
 # page 202: the mean interval, α减少 then a click inside the figure — α stops at 0.001 instead of 0.0001 (t quantile and μ1, μ2 differ)
 ('src/stats/interval_demo.cpp', 'constexpr double kMinAlpha = 0.0001;', 'constexpr double kMinAlpha = 0.001;', 'B'),
 # page 212: the Poisson figure, the opening state — its x axis runs to 7 with a dot more instead of ending at 6
 ('src/stats/discrete_demo.cpp', 'constexpr double kPoissonXMaxFloor = 6;', 'constexpr double kPoissonXMaxFloor = 7;', 'D'),
 # page 212: the hypergeometric figure, the opening state — its title 超几何分布 stands a third of the way down, not a quarter
 ('src/stats/discrete_demo.cpp', 'm_nPlotTop + m_nPlotHeight / 4,\n               T().hypergeometric', 'm_nPlotTop + m_nPlotHeight / 3,\n               T().hypergeometric', 'D'),
 # page 212: a click inside the χ² figure — the degrees of freedom under the curve read n= 10.0 instead of n= 10
 ('src/stats/continuous_demo.cpp', 'variance = {Gbk(u8"方差=2n="), 2, 2.0 * n};\n        params[paramCount++] = {Gbk(u8"n="), 0.3, 0, double(n)};', 'variance = {Gbk(u8"方差=2n="), 2, 2.0 * n};\n        params[paramCount++] = {Gbk(u8"n="), 0.3, 1, double(n)};', 'R'),
 # page 212: a click inside the shifted Γ figure — its distribution function computed with α set to β
 ('src/stats/distribution_kernels.cpp', '    dp.gammaAlpha = m_dGammaAlpha;', '    dp.gammaAlpha = m_dGammaBeta;', 'S'),
 # stats/math
 # page 202: the mean interval, a click inside the figure — the t quantile taken at 1-α (t=1.383) not 1-α/2 (1.833); μ1, μ2 narrower
 ('src/stats/math/inference.cpp', '        r.q2 = PivotQuantile(r.pivot, 1 - alpha / 2);\n        r.location', '        r.q2 = PivotQuantile(r.pivot, 1 - alpha);\n        r.location', 'R'),
 # page 202: the variance interval, a click inside the figure — the χ² quantiles with n+1 degrees of freedom (3.940, 18.307 instead of 3.325, 16.919)
 ('src/stats/math/distributions.cpp', 'return QuantileOf(boost::math::chi_squared_distribution<double, NoThrow>(n), p, 0.0);', 'return QuantileOf(boost::math::chi_squared_distribution<double, NoThrow>(n + 1), p, 0.0);', 'R'),
 # numeric
 # page 213: HJR — the title and run stay 斯密特正交化QR分解 (SQR and HJR buttons swapped)
 ('src/numeric/qr_demo.cpp', 'DrawMethodButton(pDC, 3 + k, kQrVariants[k].button, k);', 'DrawMethodButton(pDC, 3 + k, kQrVariants[k].button, 2 - k);', 'B'),
 # page 201: the Gauss figure, the opening state — the third method button is missing
 ('src/numeric/gauss_demo.cpp', 'for (int v = 0; v < 3; ++v) DrawMethodButton(pDC, 3 + v, kVariantNames[v], v);', 'for (int v = 0; v < 2; ++v) DrawMethodButton(pDC, 3 + v, kVariantNames[v], v);', 'B'),
 # page 203: 精度 5 位 — the 迭代改善法 button does not appear
 ('src/numeric/lu_demo.cpp', 'const int methods = m_nPrecisionDigits <= 5 ? kMethodCount : kMethodCount - 1;', 'const int methods = m_nPrecisionDigits < 5 ? kMethodCount : kMethodCount - 1;', 'B'),
 # page 205: 下一步 then 开  始 — it returns to the iteration table (step 2), not to the system
 ('src/numeric/iterative_demo.cpp', 'DrawStepButtons(pDC, 1);', 'DrawStepButtons(pDC, 2);', 'B'),
 # page 203: 下一步 until Y and X are solved — each vector's closing ] drawn a row lower (Y's on X's row)
 ('src/numeric/lu_demo.cpp', 'DrawStringWorld(pDC, cellX(order), rowY(row), "   ]", c);', 'DrawStringWorld(pDC, cellX(order), rowY(row + 1), "   ]", c);', 'D'),
 # page 205: the opening state — the system's rows spaced for a height of 5 rows, not 6 (rows spread further apart)
 ('src/numeric/iteration_sections.cpp', 'm_nDemoStep < 5 && m_nCountN < 5 ? 6 : std::max<double>(m_nDemoStep, m_nCountN) + 2;', 'm_nDemoStep < 5 && m_nCountN < 5 ? 5 : std::max<double>(m_nDemoStep, m_nCountN) + 2;', 'D'),
 # page 334: the opening state — the solution starts from (y0, x0) instead of (x0, y0)
 ('src/numeric/numeric_sections.cpp', 'if (m_bLoadScriptSettings) m_dX0 = x0, m_dY0 = y0;\n    int exact = -1;', 'if (m_bLoadScriptSettings) m_dX0 = y0, m_dY0 = x0;\n    int exact = -1;', 'S'),
 # numeric/math
 # page 213: SQR, 下一步 five times (one iteration done) — the diagonal gets twice the shift added back (0.8705 instead of 0.7705)
 ('src/numeric/math/qr.cpp', 'm_b[i][j] + (m_o.finished && i == j && m_o.steps > 0 ? m_in.shift : 0);', 'm_b[i][j] + (m_o.finished && i == j && m_o.steps > 0 ? 2 * m_in.shift : 0);', 'R'),
 # page 213: HQR then 下一步 — the reflection vector's first entry is σ - pivot, so β= and the H matrix read wrong
 ('src/numeric/math/qr.cpp', 'i == first ? R(m_o.sigma + pivot) : R(m_b[i][j]);', 'i == first ? R(m_o.sigma - pivot) : R(m_b[i][j]);', 'R'),
 # page 203: 下一步 eight times — l32 of the LU factors adds the l31·u12 term (13.2 instead of 1.2), and Y, X follow
 ('src/numeric/math/triangular.cpp', 'for (int q = 0; q < k; ++q) s -= R(l[i][q] * u[q][k]);', 'for (int q = 0; q < k; ++q) s += R(l[i][q] * u[q][k]);', 'R'),
 # catalog
 # page 362: the opening state (Duffing, form 15) — the second-order right side takes the upper surface's coefficients instead of DATA2(1,…)'s
 ('src/catalog/ode_members.cpp', 'if (k >= 1 && k <= 17) return catalog::EvalSecondOrderForm(x, y, yp, k, m_adCoefSurfG);', 'if (k >= 1 && k <= 17) return catalog::EvalSecondOrderForm(x, y, yp, k, m_adCoefSurfF);', 'S'),
 # page 362: ↑ in the first range box — the lower y end moves down instead of up
 ('src/catalog/panels_steps.cpp', '{nLeft + 3 * W / 4, &t.up, &CPemroView::OnRangeYMinUp, &CPemroView::OnRangeYMaxUp},', '{nLeft + 3 * W / 4, &t.up, &CPemroView::OnRangeYMinDown, &CPemroView::OnRangeYMaxUp},', 'B'),
 # page 362: → in the second (initial-range) pair of boxes — the right end shrinks instead of growing
 ('src/catalog/panels_steps.cpp', '{nLeft + W / 2, &t.right, &CPemroView::OnRangeInitMinUp, &CPemroView::OnRangeInitMaxUp},', '{nLeft + W / 2, &t.right, &CPemroView::OnRangeInitMinUp, &CPemroView::OnRangeInitMaxDown},', 'B'),
 # page 364: ↑ in the second (maximum) range box of the 3-D scene — z max falls to 2.0 instead of rising to 3.0
 ('src/catalog/panels_steps.cpp', '{nLeft + x[5], &t.up, &CPemroView::OnRangeZMinUp, &CPemroView::OnRangeZMaxUp},', '{nLeft + x[5], &t.up, &CPemroView::OnRangeZMinUp, &CPemroView::OnRangeZMaxDown},', 'B'),
 # page 362: the equation text of form 15 (where the figure writes its f(x,y,y')) — the forcing written d*sin(e*x)
 ('src/catalog/formula_texts.cpp', '"f(x,y,y\')=-ay\'-b*y-cy^3+d*cos(e*x)",', '"f(x,y,y\')=-ay\'-b*y-cy^3+d*sin(e*x)",', 'R'),
 # script
 # page 214: the picture of LoadBmp(0.3,4,16,5,…) (scroll down) — left and width swapped: a narrow picture far right
 ('src/script/picture_commands.cpp', 'LayoutPictureRect(m_adFrameArgs[3], m_adFrameArgs[0], m_adFrameArgs[1], m_adFrameArgs[2]);', 'LayoutPictureRect(m_adFrameArgs[3], m_adFrameArgs[1], m_adFrameArgs[0], m_adFrameArgs[2]);', 'D'),
 # page 214: the opening state — the text after each 解答/证明/补充 button starts half a line lower
 ('src/script/answer_commands.cpp', 'const int below = PagePos(std::int64_t(m_nFigureBottom) + m_nBaseCharHeight / 8);', 'const int below = PagePos(std::int64_t(m_nFigureBottom) + m_nBaseCharHeight / 2);', 'D'),
 # page 232: the opening state in a window wider than 800 — every character narrower (117/8000 of the width)
 ('src/script/page_draw.cpp', 'm_nBaseCharWidth = layoutWidth > 800 ? layoutWidth * 117 / 7200 : layoutWidth * 59 / 3600;', 'm_nBaseCharWidth = layoutWidth > 800 ? layoutWidth * 117 / 8000 : layoutWidth * 59 / 3600;', 'D'),
 # catalog/math
 # page 362: the opening state — the Duffing forcing taken as d·sin(e·x): the solution curve and its derivative change
 ('src/catalog/math/ode_forms.cpp', 'return -a * p - b * y - c * y * y * y + d * std::cos(e * x); // Duffing', 'return -a * p - b * y - c * y * y * y + d * std::sin(e * x); // Duffing', 'D'),
 # page 326: a click on the curve (the solid from a to the point) — the volume it writes is doubled (2π instead of π)
 ('src/catalog/math/quadrature.cpp', 'if (method == 6) result *= kPi;', 'if (method == 6) result *= 2.0 * kPi;', 'R'),
]

# Each list and the flag that picks it; the first, P, runs without a flag.
P33 = [
 # calculus
 # page 338: opening — the partial sum is built with the a and b coefficients swapped
 ("src/calculus/fourier.cpp", "calculus::FourierPartialSums(a, b, n, T, m_dXMin, step, kSumSamples, sums);", "calculus::FourierPartialSums(b, a, n, T, m_dXMin, step, kSumSamples, sums);", "S"),
 # page 308, tangentline2 figure: opening — the dot at M takes the second-derivative colour
 ("src/calculus/tangent.cpp", "DrawDotWorld(pDC, x0, y0, 3, 3, m_crFirstDerivative, colour);", "DrawDotWorld(pDC, x0, y0, 3, 3, m_crSecondDerivative, colour);", "D"),
 # page 329, interval figures: opening — the bracket's right stroke slants outward
 ("src/calculus/mean_value.cpp", "DrawLineWorld(pDC, b, kStrokeFoot, b - kBracketInset, kBracketHeight, bracket);", "DrawLineWorld(pDC, b, kStrokeFoot, b + kBracketInset, kBracketHeight, bracket);", "D"),
 # page 350: opening — the bars are filled in the pen colour
 ("src/calculus/sequences.cpp", "if (l < r && lo < hi) FillRectWorld(pDC, l, r, lo, hi, m_crDefaultFill);", "if (l < r && lo < hi) FillRectWorld(pDC, l, r, lo, hi, m_crDefaultPen);", "D"),
 # page 324: opening — the 积分值 / 积分近似值 row stands higher
 ("src/calculus/integrals.cpp", "const double y = m_dYMin + 0.12 * m_dYSpan;", "const double y = m_dYMin + 0.2 * m_dYSpan;", "D"),
 # page 381: after "R增" — the ball grows by two pixels a press
 ("src/calculus/ball_curve.cpp", "        ++m_nBallRadius;", "        m_nBallRadius += 2;", "B"),
 # page 314: after "y=a+bx" then "最小二乘法" — the exponential fit is drawn instead
 ("src/calculus/least_squares.cpp", "if (TextButton(pDC, L + 110, T, \"y=a+bx\")) m_nDemoOption2 = 1;", "if (TextButton(pDC, L + 110, T, \"y=a+bx\")) m_nDemoOption2 = 2;", "B"),
 # page 315: opening — the "级数项数n=" read-out stands higher
 ("src/calculus/taylor.cpp", "DrawLabelNumber(pDC, 0, m_dXMin + m_dParamStep * m_dXSpan, m_dYMin + 0.12 * m_dYSpan,", "DrawLabelNumber(pDC, 0, m_dXMin + m_dParamStep * m_dXSpan, m_dYMin + 0.2 * m_dYSpan,", "D"),
 # solid
 # page 341: opening — the ticks of the z axis are twice as long
 ("src/solid/scene_frame.cpp", "DrawLine3D(pDC, m_dXMax, m_dYMin, u, m_dXMax - 0.04 * Dx, m_dYMin, u, m_crAxes);", "DrawLine3D(pDC, m_dXMax, m_dYMin, u, m_dXMax - 0.08 * Dx, m_dYMin, u, m_crAxes);", "D"),
 # page 341: opening — the back wall is filled lighter
 ("src/solid/scene_frame.cpp", "FillRectPx(pDC, X0, T, R, Y0, Lightened(m_crGround, 5));", "FillRectPx(pDC, X0, T, R, Y0, Lightened(m_crGround, 3));", "D"),
 # page 343: after "分割" — the element colours vary with φ where θ was meant
 ("src/solid/volume_elements.cpp", "MakeRGB(20 * t + 155, 40 * p + 100, 255 * (1 - r / R)), FALSE,", "MakeRGB(20 * p + 155, 40 * p + 100, 255 * (1 - r / R)), FALSE,", "S"),
 # page 364: opening — the back edges are drawn on the outer box instead of the inner one
 ("src/solid/scene_marks.cpp", "if (style == 1 || style >= 3)", "if (style == 0 || style >= 3)", "D"),
 # page 379: opening — the strokes down to the lower surface take the front-side colour
 ("src/solid/curvilinear_surfaces.cpp", "seg(p, {p.x, p.y, zL}, m_crBackSide);", "seg(p, {p.x, p.y, zL}, m_crFrontSide);", "D"),
 # page 343: opening — the left wall is filled lighter
 ("src/solid/scene_frame.cpp", "const COLORREF wall = Lightened(m_crGround, 10);", "const COLORREF wall = Lightened(m_crGround, 5);", "D"),
 # page 364: opening — the box outline is drawn in the axes colour
 ("src/solid/scene_frame.cpp", "m_dZMin - m_dZSpan / 200,\n             m_dXMax, m_dYMax, m_dZMax, m_crCurveSetting);", "m_dZMin - m_dZSpan / 200,\n             m_dXMax, m_dYMax, m_dZMax, m_crAxes);", "D"),
 # stats
 # page 212, Poisson figure: opening — the probability dots are outlined in the curve colour
 ("src/stats/discrete_demo.cpp", "                     m_crDefaultPen, m_crDefaultPen);\n    DrawLabelValue(pDC, StatsX(0.25)", "                     m_crCurveSetting, m_crDefaultPen);\n    DrawLabelValue(pDC, StatsX(0.25)", "D"),
 # page 212, hypergeometric figure: opening — the y range ends at 0.9
 ("src/stats/discrete_demo.cpp", "    m_adSavedWorldRange[3] = 0.8;\n    m_nSavedPopulationN", "    m_adSavedWorldRange[3] = 0.9;\n    m_nSavedPopulationN", "D"),
 # page 212, normal figure: after "期望" and a click in the plot — the mean line changes colour
 ("src/stats/continuous_demo.cpp", "DrawLineWorld(pDC, mean.value, 0, mean.value, EvalDensity(mean.value, k),\n                          m_crCurveSetting);", "DrawLineWorld(pDC, mean.value, 0, mean.value, EvalDensity(mean.value, k),\n                          m_crFirstDerivative);", "D"),
 # page 202, second interval figure (σ²): after a click in the plot — the square of χ reads 3
 ("src/stats/interval_demo.cpp", "        Small(v, pDC, StatsX(0.15), StatsY(0), u8\"   \", 0, 2);", "        Small(v, pDC, StatsX(0.15), StatsY(0), u8\"   \", 0, 3);", "R"),
 # page 202, u test: opening — the statistic's read-out is pulled to mid-plot
 ("src/stats/test_demo.cpp", "const double right = m_dXMax - 0.15 * m_dXSpan;", "const double right = m_dXMax - 0.5 * m_dXSpan;", "D"),
 # page 202, first interval figure: after "α减少" twice and a click in the plot — α stops at 0.05
 ("src/stats/interval_demo.cpp", "if (!(m_dSavedSignificance >= kMinAlpha)) m_dSavedSignificance = kMinAlpha;", "if (!(m_dSavedSignificance >= kMinAlpha)) m_dSavedSignificance = 0.05;", "B"),
 # numeric
 # page 204, power method: opening — the v0 row has three decimals whatever the selector
 ("src/numeric/power_demo.cpp", "DrawLabelValue(pDC, x, m_dYMin + 0.2 * m_dYSpan, \"\", m_nDecimals, r->v0[i],", "DrawLabelValue(pDC, x, m_dYMin + 0.2 * m_dYSpan, \"\", 3, r->v0[i],", "R"),
 # page 312: after "显示数据" — the step numbers of the table get a decimal
 ("src/numeric/root_demo.cpp", "DrawLabelValue(pDC, m_dXMin + 0.05 * xs, rowY(), \"n=\", 0, k, colour);", "DrawLabelValue(pDC, m_dXMin + 0.05 * xs, rowY(), \"n=\", 1, k, colour);", "R"),
 # page 312: after "牛顿法" then "按重根" — it stays "牛顿迭代法按单根"
 ("src/numeric/root_demo.cpp", "            m_nDemoOption2 = 1;\n        if (TextButtonInPlot(pDC, R - ch, T + 216", "            m_nDemoOption2 = 0;\n        if (TextButtonInPlot(pDC, R - ch, T + 216", "B"),
 # page 205: opening — the x0 row stands higher
 ("src/numeric/iterative_demo.cpp", "DrawLabelValue(pDC, colX(j), m_dYMin + 0.2 * m_dYSpan, \"\", m_nDecimals, r->x0[j],", "DrawLabelValue(pDC, colX(j), m_dYMin + 0.3 * m_dYSpan, \"\", m_nDecimals, r->x0[j],", "D"),
 # page 312: after "n减少" twice — n stops at 1, not 0
 ("src/numeric/root_demo.cpp", "if (m_nDemoStep < 0) m_nDemoStep = 0;", "if (m_nDemoStep < 0) m_nDemoStep = 1;", "B"),
 # page 204, power method: opening — the matrix columns stand closer
 ("src/numeric/power_demo.cpp", "DrawLabelValue(pDC, m_dXMin + j * m_dXSpan / (n + 1),", "DrawLabelValue(pDC, m_dXMin + j * m_dXSpan / (n + 2),", "D"),
 # page 312: after "弦截法" — Newton's method runs instead
 ("src/numeric/root_demo.cpp", "m_nPendingFuncLower = kMethodOfButton[i];", "m_nPendingFuncLower = kMethodOfButton[0];", "B"),
 # catalog
 # page 307: opening — the second-derivative legend stands a line lower
 ("src/catalog/graph_function.cpp", "DrawString(pDC, m_nPlotRight - (4 * lineH + 24), m_nPlotTop + lineH,", "DrawString(pDC, m_nPlotRight - (4 * lineH + 24), m_nPlotTop + 2 * lineH,", "D"),
 # page 307: opening — the inflection drops follow the first derivative's sign
 ("src/catalog/graph_curve.cpp", "if (d2 * d2New <= 0 && yPrev != y)", "if (d1 * d2New <= 0 && yPrev != y)", "S"),
 # page 300: opening — the figure frame reaches further left
 ("src/catalog/graph_function.cpp", "FillRectGradientPx(pDC, m_nPlotLeft - 16 - m_nSidePanelWidth,", "FillRectGradientPx(pDC, m_nPlotLeft - 26 - m_nSidePanelWidth,", "D"),
 # page 306: opening — the curve is drawn in the first-derivative colour
 ("src/catalog/graph_curve.cpp", "render::WorldPolyline curve(*this, pDC, m_crCurveSetting);", "render::WorldPolyline curve(*this, pDC, m_crFirstDerivative);", "D"),
 # page 307: opening — the first-derivative graph follows the second derivative
 ("src/catalog/graph_curve.cpp", "const double d1New = derivatives > 0 ? EvalFDeriv(x, k) : 0.0;", "const double d1New = derivatives > 0 ? EvalFDeriv2(x, k) : 0.0;", "S"),
 # page 300: opening — the range-arrow boxes end lower
 ("src/catalog/graph_function.cpp", "const int top = m_nPlotTop - (c * 10) / 11, bottom = m_nPlotTop - c / 9;", "const int top = m_nPlotTop - (c * 10) / 11, bottom = m_nPlotTop - c / 5;", "D"),
 # script
 # page 214: opening — the fold button's panel is a third of the figure wide
 ("src/script/answer_commands.cpp", "FillRectPxAlways(pDC, L, T, L + W / 4, B, m_crLeftFrame);", "FillRectPxAlways(pDC, L, T, L + W / 3, B, m_crLeftFrame);", "D"),
 # page 360: opening — the parallelogram on the line is filled in the pen colour
 ("src/script/annotation_lines.cpp", "FillPolygon3D(pDC, px, py, pz, 4, m_crDefaultFill);", "FillPolygon3D(pDC, px, py, pz, 4, m_crDefaultPen);", "D"),
 # page 2100, dots figure: opening — the curve is drawn although the command asks for none
 ("src/script/annotation_polygons.cpp", "if (withGraph == 1) PlotCurveByKind(pDC, k, 0, m_dIntervalA, m_dIntervalB, m_crPen);", "if (withGraph == 0) PlotCurveByKind(pDC, k, 0, m_dIntervalA, m_dIntervalB, m_crPen);", "D"),
 # page 356: opening — the "p=" read-out takes the curve colour
 ("src/script/annotation_lines.cpp", "m_dDirP,\n                     m_crDefaultPen);", "m_dDirP,\n                     m_crCurveSetting);", "R"),
 # page 2100, first figure: after "θ增" — the line through (0,1) runs in the wrong direction
 ("src/script/annotation_lines.cpp", "const double c = sign * std::cos(m_dRotationAngle), s = sign * std::sin(m_dRotationAngle);", "const double c = sign * std::cos(m_dRotationAngle), s = sign * std::cos(m_dRotationAngle);", "S"),
 # page 2100, vector figure: opening — "△x减" stands lower
 ("src/script/annotation_labels.cpp", "if (TextButtonInPlot(pDC, bx, m_nFigureTop + 26, 36, 20, Gbk(u8\"△x减\"), m_crCurveSetting))", "if (TextButtonInPlot(pDC, bx, m_nFigureTop + 36, 36, 20, Gbk(u8\"△x减\"), m_crCurveSetting))", "D"),
 # calculus/math
 # page 338: opening — the coefficients are taken at half the angle
 ("src/calculus/math/fourier.cpp", "const double theta = 2 * kPi * t / T;", "const double theta = kPi * t / T;", "R"),
 # page 338: opening — the cosine coefficients come from the odd part
 ("src/calculus/math/fourier.cpp", "even[m] = left + right;", "even[m] = left - right;", "R"),
 # page 457: opening — the third Gauss node and its value move
 ("src/calculus/math/integrals.cpp", "{0, 0, 0.7745966692, 0.3399810436", "{0, 0, 0.7754966692, 0.3399810436", "R"),
 # solid/math
 # page 341: opening — the walls are lightened less
 ("src/solid/math/scene_math.cpp", "return n > 0 ? ((n - 1) * c + 255) / n : c;", "return n > 0 ? ((n - 1) * c + 200) / n : c;", "D"),
 # page 341: opening — the box is lower
 ("src/solid/math/scene_math.cpp", "s.scaleZ = 3 * (bottom - top) / 4;", "s.scaleZ = 3 * (bottom - top) / 5;", "D"),
 # stats/math
 # page 202, u test: opening — the mean leaves out the first datum
 ("src/stats/math/inference.cpp", "for (int i = 0; i < n; ++i) sum += x[i];", "for (int i = 1; i < n; ++i) sum += x[i];", "R"),
 # page 202, u test: opening — the normal quantile takes μ and σ swapped
 ("src/stats/math/distributions.cpp", "normal_distribution<double, NoThrow>(mu, sigma), p, -kInf", "normal_distribution<double, NoThrow>(sigma, mu), p, -kInf", "S"),
 # page 212, normal figure: after a click in the plot — the distribution function takes μ and σ swapped
 ("src/stats/math/distributions.cpp", "return NormalCdf(x, dp.mu, dp.sigma);", "return NormalCdf(x, dp.sigma, dp.mu);", "S"),
 # numeric/math
 # page 367: opening — the midpoints of the Romberg table sit a quarter step in
 ("src/numeric/math/romberg.cpp", "(double(j) - 0.5) * h", "(double(j) - 0.25) * h", "R"),
 # page 465, Lagrange figure: opening — the interpolant leaves out the last node
 ("src/numeric/math/interpolation.cpp", "for (int k = 0; k <= n; ++k) sum += y[k] * EvalLagrangeBasis(x, n, k, t);", "for (int k = 0; k < n; ++k) sum += y[k] * EvalLagrangeBasis(x, n, k, t);", "D"),
 # catalog/math
 # page 331: opening — the x term of the right-hand side reads y
 ("src/catalog/math/ode_forms.cpp", "return k[0] * x * x + k[1] * x * y + k[2] * y * y + k[3] * x + k[4] * y + k[5];", "return k[0] * x * x + k[1] * x * y + k[2] * y * y + k[3] * y + k[4] * y + k[5];", "S"),
 # page 212, χ² figure: opening — the density decays half as fast
 ("src/catalog/math/explicit_catalogue.cpp", "std::exp(-0.5 * x) / EvalGamma(n / 2.0)", "std::exp(-0.25 * x) / EvalGamma(n / 2.0)", "D"),
 # page 212, normal figure: opening — the density is wider
 ("src/catalog/math/explicit_catalogue.cpp", "std::exp(-z * z / 2.0)", "std::exp(-z * z / 3.0)", "D"),
 # page 338: opening — F(x) = x is drawn as -x
 ("src/catalog/math/explicit_catalogue.cpp", "return s * x;", "return -s * x;", "D"),
]

P34 = [
 # calculus
 # page 381: after t增 — t triples (t: 12.000) instead of doubling
 ('src/calculus/ball_curve.cpp', 'if (TextButton(pDC, xs[4], ys[4], Gbk(u8"t增")) && longer) m_dTimeT *= 2;', 'if (TextButton(pDC, xs[4], ys[4], Gbk(u8"t增")) && longer) m_dTimeT *= 3;', 'B'),
 # page 382: after R增 — the ball grows by two pixels instead of one
 ('src/calculus/ball_surface.cpp', '        ++m_nBallRadius;\n        m_bSelectionPending = 1;\n    }\n    if (TextButton(pDC, xs[4]', '        m_nBallRadius += 2;\n        m_bSelectionPending = 1;\n    }\n    if (TextButton(pDC, xs[4]', 'B'),
 # page 300: after ε增加 — ε grows by half instead of a quarter, the band widens more
 ('src/calculus/epsilon_delta.cpp', 'constexpr double kScaleUp = 1.25;', 'constexpr double kScaleUp = 1.5;', 'B'),
 # page 381: after λ减 — λ drops by two steps instead of one
 ('src/calculus/ball_curve.cpp', '{u8"λ减", &CPemroView::m_dSavedLambda, -1, 0},', '{u8"λ减", &CPemroView::m_dSavedLambda, -2, 0},', 'B'),
 # page 381: after x0右移 — the start point moves left instead of right
 ('src/calculus/ball_curve.cpp', '{u8"x0右移", &CPemroView::m_dX0, 1, 0},', '{u8"x0右移", &CPemroView::m_dX0, -1, 0},', 'B'),
 # page 382: opening — the y0 read-out prints x0 (1.500 instead of 0.000)
 ('src/calculus/ball_surface.cpp', '{u8"初始点x0 ", m_dX0}, {"y0 ", m_dY0}},', '{u8"初始点x0 ", m_dX0}, {"y0 ", m_dX0}},', 'R'),
 # page 382: opening — the t: read-out prints the step h instead of the time t
 ('src/calculus/ball_surface.cpp', '{{"t:", m_dTimeT}, {u8"阻尼系数μ ", m_dSavedMu}, {u8"迭代步长h ", m_dOdeStep}},', '{{"t:", m_dOdeStep}, {u8"阻尼系数μ ", m_dSavedMu}, {u8"迭代步长h ", m_dOdeStep}},', 'R'),
 # page 314: after 最小二乘法 — the b= read-out prints the intercept a instead of the slope b
 ('src/calculus/least_squares.cpp', 'm_adCoefSurfF[1] = fit.b;', 'm_adCoefSurfF[1] = fit.a;', 'S'),
 # solid
 # page 365: opening — the walls' green channel is mixed from the back colour's red
 ('src/solid/surface_mesh.cpp', 'return solid::PackRGB(u * front[0] + (1 - u) * back[0], u * front[1] + (1 - u) * back[1],', 'return solid::PackRGB(u * front[0] + (1 - u) * back[0], u * front[1] + (1 - u) * back[0],', 'S'),
 # page 364: opening — the mesh and shadow tints take their green from the blue channel
 ('src/solid/surface_mesh.cpp', 'COLORREF Tinted(double t, double toward, const double* base) const {\n        return solid::PackRGB(solid::Blend(t, toward, base[0]), solid::Blend(t, toward, base[1]),', 'COLORREF Tinted(double t, double toward, const double* base) const {\n        return solid::PackRGB(solid::Blend(t, toward, base[0]), solid::Blend(t, toward, base[2]),', 'S'),
 # page 365: opening — the walls' blue channel is mixed from the front colour's red
 ('src/solid/surface_mesh.cpp', '                              u * front[2] + (1 - u) * back[2]);', '                              u * front[0] + (1 - u) * back[2]);', 'S'),
 # page 365: opening — the lower surface's mesh takes a darker tint
 ('src/solid/surface_mesh.cpp', 'COLORREF LowerMesh(double g0) const { return Tinted(T1(g0), 200, m_tints[kLowerTint]); }', 'COLORREF LowerMesh(double g0) const { return Tinted(T1(g0), 150, m_tints[kLowerTint]); }', 'D'),
 # page 364: opening — the shadow on the xoy plane takes a darker tint
 ('src/solid/surface_mesh.cpp', 'COLORREF XoyShadowAt(double h) const { return Tinted(h, 200, m_tints[kFrontTint]); }', 'COLORREF XoyShadowAt(double h) const { return Tinted(h, 150, m_tints[kFrontTint]); }', 'D'),
 # stats
 # page 212: after 期望 — the expectation read-out and its dot are switched off instead of on
 ('src/stats/discrete_demo.cpp', '        m_bSavedShowMean = 1;\n        m_bLoadScriptSettings = 0;\n    }\n    if (TextButton(pDC, x, m_nPlotTop + 22, T().variance)) {', '        m_bSavedShowMean = 0;\n        m_bLoadScriptSettings = 0;\n    }\n    if (TextButton(pDC, x, m_nPlotTop + 22, T().variance)) {', 'B'),
 # page 212: opening — the axis names n and p are swapped
 ('src/stats/discrete_demo.cpp', '               n == 1 ? T().bernoulli : T().binomial, m_crCurveSetting);\n    DrawFunctionGraph(pDC, 1, 0, 1.0, 1.0, CString("n"), CString("p"));', '               n == 1 ? T().bernoulli : T().binomial, m_crCurveSetting);\n    DrawFunctionGraph(pDC, 1, 0, 1.0, 1.0, CString("p"), CString("n"));', 'S'),
 # page 212: opening — the probability dots are drawn larger
 ('src/stats/discrete_demo.cpp', 'constexpr int kDotRadius = 3;', 'constexpr int kDotRadius = 4;', 'D'),
 # page 202: after a click in the figure — the data dots are drawn smaller
 ('src/stats/interval_demo.cpp', 'constexpr int kDotRadius = 3;', 'constexpr int kDotRadius = 2;', 'D'),
 # page 212: hypergeometric figure — the x range starts at -2 instead of -1
 ('src/stats/discrete_demo.cpp', '    m_adSavedWorldRange[0] = -1;\n    m_adSavedWorldRange[1] = m_nSavedCountN + 1.0;', '    m_adSavedWorldRange[0] = -2;\n    m_adSavedWorldRange[1] = m_nSavedCountN + 1.0;', 'D'),
 # numeric
 # page 312: after ε增加 — ε grows four times instead of two
 ('src/numeric/root_demo.cpp', 'constexpr double kEpsilonUp = 2.0;', 'constexpr double kEpsilonUp = 4.0;', 'B'),
 # page 204: after ε增加 — ε grows by half instead of a quarter
 ('src/numeric/power_demo.cpp', 'constexpr double kPowerEpsilonGrow = 1.25;', 'constexpr double kPowerEpsilonGrow = 1.5;', 'B'),
 # page 312: after ε减少 — ε drops to a quarter instead of a half
 ('src/numeric/root_demo.cpp', 'constexpr double kEpsilonDown = 0.5;', 'constexpr double kEpsilonDown = 0.25;', 'B'),
 # page 204: after ε减少 — ε halves instead of shrinking by a fifth
 ('src/numeric/power_demo.cpp', 'constexpr double kPowerEpsilonShrink = 0.8;', 'constexpr double kPowerEpsilonShrink = 0.5;', 'B'),
 # page 204: opening — the matrix columns stand closer together
 ('src/numeric/power_demo.cpp', 'const double colW = m_dXSpan / (n + 2);', 'const double colW = m_dXSpan / (n + 3);', 'R'),
 # page 213: opening — the matrix columns stand closer together
 ('src/numeric/qr_demo.cpp', 'const double dx = m_dXSpan / (order + 1);', 'const double dx = m_dXSpan / (order + 2);', 'R'),
 # page 464: opening — the Q= read-out has five decimals instead of six
 ('src/numeric/regression_demo.cpp', 'label(0, slots.LabelX(0), "Q=", 6, q);', 'label(0, slots.LabelX(0), "Q=", 5, q);', 'R'),
 # page 205: opening — the matrix columns stand closer together
 ('src/numeric/iterative_demo.cpp', 'const double dx = m_dXSpan / (n + 1);\n    auto colX', 'const double dx = m_dXSpan / (n + 2);\n    auto colX', 'R'),
 # page 200: opening — the table columns stand closer together
 ('src/numeric/descent_demo.cpp', 'DrawLabelValue(pDC, m_dXMin + j * m_dXSpan / (n + 2),', 'DrawLabelValue(pDC, m_dXMin + j * m_dXSpan / (n + 3),', 'R'),
 # page 200: opening — the table rows stand closer together
 ('src/numeric/descent_demo.cpp', 'm_dYMax - (i + 1) * m_dYSpan / (n + 3), "", m_nDecimals, v,', 'm_dYMax - (i + 1) * m_dYSpan / (n + 4), "", m_nDecimals, v,', 'R'),
 # page 201: opening — the last column of the augmented matrix is not written
 ('src/numeric/gauss_demo.cpp', '        for (int j = 0; j <= last; ++j)', '        for (int j = 0; j < last; ++j)', 'R'),
 # page 464: opening — the coefficient labels read a1..a4 instead of a0..a3
 ('src/numeric/regression_demo.cpp', 'label(j + 1, slots.LabelX(j + 1), "a", 0, j);', 'label(j + 1, slots.LabelX(j + 1), "a", 0, j + 1);', 'R'),
 # catalog
 # page 231: opening — the y range starts at the x minimum (-4 instead of -3)
 ('src/catalog/panels_steps.cpp', '        m_dYMin = drawn[2];', '        m_dYMin = drawn[0];', 'S'),
 # page 231: opening — the y range ends at the x maximum (4 instead of 3)
 ('src/catalog/panels_steps.cpp', '        m_dYMax = drawn[3];', '        m_dYMax = drawn[1];', 'S'),
 # page 501: opening — the axis ticks are longer
 ('src/catalog/graph_function.cpp', 'constexpr int kTickLength = 4;', 'constexpr int kTickLength = 6;', 'D'),
 # page 231: opening — the rows of coefficient read-outs stand further apart
 ('src/catalog/panels_steps.cpp', 'std::max(rowStep, (m_nBaseCharHeight + m_nFontStep + 4) * m_dYSpan / m_nPlotHeight);', 'std::max(rowStep, (m_nBaseCharHeight + m_nFontStep + 8) * m_dYSpan / m_nPlotHeight);', 'D'),
 # page 233: opening — the frame leaves a wider margin right of the plot
 ('src/catalog/graph_function.cpp', 'constexpr int kFrameRightMargin = 20;', 'constexpr int kFrameRightMargin = 24;', 'D'),
 # script
 # page 360: opening — the plane's y coefficient is read from c instead of b
 ('src/script/annotation_lines.cpp', 'v->m_adCoefSurfF[4] = v->m_adCoefSurfG[4] = plane.b;', 'v->m_adCoefSurfF[4] = v->m_adCoefSurfG[4] = plane.c;', 'S'),
 # page 360: opening — the plane's constant is read from b instead of c
 ('src/script/annotation_lines.cpp', 'v->m_adCoefSurfF[5] = v->m_adCoefSurfG[5] = plane.c;', 'v->m_adCoefSurfF[5] = v->m_adCoefSurfG[5] = plane.b;', 'S'),
 # page 2100: opening — the cursor's y goes to the Line2 start point instead of its end
 ('src/script/annotation_lines.cpp', '    PlanePointOrCursor(&x2, &y2);\n', '    PlanePointOrCursor(&x2, &y1);\n', 'S'),
 # page 2100: vectors figure — the DotVector dot is drawn larger
 ('src/script/annotation_vectors.cpp', 'constexpr int kDotVectorRadius = 3;', 'constexpr int kDotVectorRadius = 4;', 'D'),
 # page 360: opening — the Line_Point dot is drawn larger
 ('src/script/annotation_lines.cpp', 'constexpr int kDotRadius = 3;', 'constexpr int kDotRadius = 4;', 'D'),
 # libraries (math/)
 # page 314: after 最小二乘法 — the linear fit's b uses the x² sums, the line and b= change
 ('src/calculus/math/least_squares.cpp', 'fit.b = Sxz / Sxx;', 'fit.b = Sxq / Sxx;', 'S'),
 # page 368: opening — the regular polygon is drawn with the wrong angle step
 ('src/calculus/math/polygons.cpp', 'const double twoPi = 2.0 * std::acos(-1.0);', 'const double twoPi = 2.0 * std::acos(1.0);', 'D'),
 # page 314: after y=a+bx+cx^2 and 最小二乘法 — the quadratic fit's b is wrong
 ('src/calculus/math/least_squares.cpp', 'fit.b = (Sxz * Sqq - Sqz * Sxq) / D;', 'fit.b = (Sxz * Sqq - Sqz * Sxx) / D;', 'S'),
 # page 364: opening — the scene's origin moves left
 ('src/solid/math/scene_math.cpp', 's.originX = left + (right - left) / 3;', 's.originX = left + (right - left) / 4;', 'D'),
 # page 364: opening — the corner inset stands lower
 ('src/solid/math/scene_math.cpp', 's.insetBottom = s.originY - 2 * s.scaleZ / 3;', 's.insetBottom = s.originY - s.scaleZ / 3;', 'D'),
 # page 365: opening — the scene's x scale shrinks
 ('src/solid/math/scene_math.cpp', 's.scaleX = (bottom - top) / 4;', 's.scaleX = (bottom - top) / 5;', 'D'),
 # page 364: opening — the corner inset's right end follows the x scale instead of the y scale
 ('src/solid/math/scene_math.cpp', 's.insetRight = s.originX + s.scaleY;', 's.insetRight = s.originX + s.scaleX;', 'S'),
 # page 202: after a click in the figure — the lower end μ1 of the interval is wider
 ('src/stats/math/inference.cpp', 'r.lower = r.location - r.q2 * e;', 'r.lower = r.location - r.q2 * 2 * e;', 'R'),
 # page 202: after a click in the figure — the sample mean x̄ and the interval shift
 ('src/stats/math/inference.cpp', 'return n > 0 ? sum / n : 0.0;', 'return n > 0 ? sum / (n + 1) : 0.0;', 'R'),
 # page 367: opening — the Romberg table's trapezoid column is wrong
 ('src/numeric/math/romberg.cpp', 't->r[r][0] = (t->r[r - 1][0] + h * sum) / 2;', 't->r[r][0] = (t->r[r - 1][0] + h * sum) / 3;', 'R'),
 # page 367: opening — the Romberg table halves h by four
 ('src/numeric/math/romberg.cpp', '        h /= 2;\n', '        h /= 4;\n', 'R'),
 # page 212: opening — axis numbers under 1 take three decimals
 ('src/catalog/math/graph_axes.cpp', '        d = 2;\n', '        d = 3;\n', 'R'),
 # page 503: opening — the foci of the hyperbola move (c from a²-b²)
 ('src/catalog/math/classical_curves.cpp', 'const double c = std::sqrt(a * a + b * b);', 'const double c = std::sqrt(a * a - b * b);', 'D'),
 # page 503: opening — the first focus lands on the y axis
 ('src/catalog/math/classical_curves.cpp', '    if (realAxisX) {\n        *f1 = {c, 0};', '    if (realAxisX) {\n        *f1 = {0, c};', 'S'),
]

P35 = [
 # calculus
 # page 301: opening — the x→+∞ page says 极限不存在 and loses its ε band; page 302 reads "(x→+∞)极限"
 ('src/calculus/limit.cpp', 'm_nLimitInfinity == 2   ? Infinity::Plus', 'm_nLimitInfinity == 3   ? Infinity::Plus', 'S'),
 # page 353: press ramp 3 under the figure, click the figure — the set is painted in another ramp
 ('src/calculus/complex_iteration.cpp', 'L + rampX[i], y, kRamps[i])) m_nProfileFunc = i + 1;', 'L + rampX[i], y, kRamps[i])) m_nProfileFunc = i;', 'B'),
 # page 309: press 割线 — the tangent line is drawn where the secant MN should be
 ('src/calculus/tangent3d.cpp', 'm_dDemoVariant = i - 2;', 'm_dDemoVariant = i - 1;', 'B'),
 # page 310: opening — the tangent plane patch and the normal n tilt by f_x across y too
 ('src/calculus/tangent3d.cpp', 'const double fy = (f(x0, y0 + 0.0001) - z0) * 10000;', 'const double fy = (f(x0 + 0.0001, y0) - z0) * 10000;', 'S'),
 # page 311: press 梯度场 — the gradient arrows come out two thirds as long
 ('src/calculus/tangent3d.cpp', 'const double length = -6 * std::sqrt', 'const double length = -4 * std::sqrt', 'D'),
 # page 326: press y型 — the figure stays the x-type solid
 ('src/calculus/revolution.cpp', 'm_nPendingPlotOrientation = 1;', 'm_nPendingPlotOrientation = 0;', 'B'),
 # page 353: opening — the iteration count reads "n=100.0"
 ('src/calculus/complex_iteration.cpp', 'm_dYMin + 0.4 * m_dYSpan, "n=", 0, m_nDemoStep', 'm_dYMin + 0.4 * m_dYSpan, "n=", 1, m_nDemoStep', 'R'),
 # page 314: press 自选 — the point count reads "n=" with a decimal
 ('src/calculus/least_squares.cpp', '"n=", 0, N,', '"n=", 1, N,', 'R'),
 # solid
 # page 354: opening — the box is outlined along its three front edges, through the room
 ('src/solid/scene_frame.cpp', 'DrawCube(pDC, 1, m_dXMin, m_dYMin, m_dZMin, m_dXMax, m_dYMax, m_dZMax, m_crCurveSetting);', 'DrawCube(pDC, 2, m_dXMin, m_dYMin, m_dZMin, m_dXMax, m_dYMax, m_dZMax, m_crCurveSetting);', 'D'),
 # page 359: opening — the floor of the room takes the lighter wall colour
 ('src/solid/scene_frame.cpp', 'FillRectPx(pDC, X0 - d, yi, R - d, yi + 1, m_crGround);', 'FillRectPx(pDC, X0 - d, yi, R - d, yi + 1, wall);', 'D'),
 # page 309: opening — the y axis is drawn out to the x maximum instead of the y maximum
 ('src/solid/scene_frame.cpp', 'DrawArrow3D(pDC, ox, oy, oz, ox, m_dYMax, oz, yPlacement', 'DrawArrow3D(pDC, ox, oy, oz, ox, m_dXMax, oz, yPlacement', 'S'),
 # page 364: press 坐标面 — the trace z = x² on y = 0 is drawn in the plane x = 0
 ('src/solid/surface_traces.cpp', 'if (fv >= gv) dot(x, 0, fv, onY);', 'if (fv >= gv) dot(0, x, fv, onY);', 'S'),
 # page 364: press 坐标面 — the outline of the plane z = 0 takes the x = 0 trace colour
 ('src/solid/surface_traces.cpp', 'DrawCube(pDC, 1, m_dXMin, m_dYMin, 0, m_dXMax, m_dYMax, 0, m_crSecondDerivative);', 'DrawCube(pDC, 1, m_dXMin, m_dYMin, 0, m_dXMax, m_dYMax, 0, m_crFirstDerivative);', 'D'),
 # page 309: opening — the z axis is drawn in the curve colour, not the axes colour
 ('src/solid/scene_frame.cpp', 'm_dZMax, 1, origin ? "O" : "", zl, m_crAxes);', 'm_dZMax, 1, origin ? "O" : "", zl, m_crCurveSetting);', 'D'),
 # page 364: press 关闭投影, then 恢复 — 恢复 stays on the frame, the settings are not restored
 ('src/solid/scene_frame.cpp', '        m_bLoadScriptSettings = 1;\n        m_bSelectionPending = 0;\n        m_bScriptValuesAsked = 1;', '        m_bLoadScriptSettings = 0;\n        m_bSelectionPending = 0;\n        m_bScriptValuesAsked = 1;', 'B'),
 # stats
 # page 212 (Poisson figure): opening — the y range starts at -0.1, the axis and ticks move
 ('src/stats/discrete_demo.cpp', '    m_adSavedWorldRange[2] = -0.2;\n    m_adSavedWorldRange[3] = 0.8;\n    SaveRestoreDisplaySettings(0);\n\n    const double lambda', '    m_adSavedWorldRange[2] = -0.1;\n    m_adSavedWorldRange[3] = 0.8;\n    SaveRestoreDisplaySettings(0);\n\n    const double lambda', 'D'),
 # page 212 (F distribution): click the figure — the variance reads with three decimals
 ('src/stats/continuous_demo.cpp', 'variance = {Gbk(u8"方差=2m^2(n+m-2)/n/(m-2)^2/(m-4)="), 2,', 'variance = {Gbk(u8"方差=2m^2(n+m-2)/n/(m-2)^2/(m-4)="), 3,', 'R'),
 # page 202 (F test): opening — "F=" reads with two decimals
 ('src/stats/test_demo.cpp', 'Label(v, pDC, at(false), foot, u8"F=", 3, T);', 'Label(v, pDC, at(false), foot, u8"F=", 2, T);', 'R'),
 # page 202 (F test): opening — the F(0.050) row repeats the lower critical value
 ('src/stats/test_demo.cpp', 'fQuantile(0.1, alpha / 2, t.c2);', 'fQuantile(0.1, alpha / 2, t.c1);', 'S'),
 # page 212 (continuous figures): opening — the x axis is named y and the y axis x
 ('src/stats/stats_sections.cpp', 'DrawFunctionGraph(pDC, 0, 0, m_dXMin, m_dXMax, xLabel, yLabel);', 'DrawFunctionGraph(pDC, 0, 0, m_dXMin, m_dXMax, yLabel, xLabel);', 'S'),
 # page 202: click the first interval figure — the density curve takes the derivative colour
 ('src/stats/interval_demo.cpp', 'DrawDensityWithRegion(pDC, m_nFuncF, r.lower, r.upper, m_crCurveSetting, r.scale,\n', 'DrawDensityWithRegion(pDC, m_nFuncF, r.lower, r.upper, m_crFirstDerivative, r.scale,\n', 'D'),
 # numeric
 # page 334: opening — the x column of the table reads with two decimals
 ('src/numeric/ode_demo.cpp', '"x =", 3, x, "", 0, n, 1.0, -0.3, m_crDefaultFill);', '"x =", 2, x, "", 0, n, 1.0, -0.3, m_crDefaultFill);', 'R'),
 # page 204 (Jacobi): press ε减少 — ε=0.00008 is written 0.0001 at the table's decimals
 ('src/numeric/jacobi_demo.cpp', '? std::max(m_nDecimals, std::min(int(std::ceil(-std::log10(m_dEpsilon))), 10))', '? std::min(m_nDecimals, std::min(int(std::ceil(-std::log10(m_dEpsilon))), 10))', 'R'),
 # page 203: press 平方根 — the title and the steps stay on the LU method
 ('src/numeric/demo_controls.cpp', '        m_nPendingPlotMode = method;\n        m_bSelectionPending = TRUE;', '        m_nPendingPlotMode = method;\n        m_bSelectionPending = FALSE;', 'B'),
 # page 331: press 特解 — the general solution stays, without the 特解/导数 legend
 ('src/numeric/ode_demo.cpp', 'particular)) m_dDemoParam = 1;', 'particular)) m_dDemoParam = 0;', 'B'),
 # page 331: opening — the step reads "步长h=0.010" with three decimals
 ('src/numeric/ode_demo.cpp', 'Gbk(u8"步长h="), 4, h, curve);', 'Gbk(u8"步长h="), 3, h, curve);', 'R'),
 # page 465 (分段线性插值): opening — the nodes and the polyline follow m and n swapped
 ('src/numeric/fit_sections.cpp', 'DrawLineInterpolate(pDC, m_nCountM, m_nCountN);', 'DrawLineInterpolate(pDC, m_nCountN, m_nCountM);', 'S'),
 # page 465 (拉格朗日插值): opening — "n=" shows 0, the second count, instead of 10
 ('src/numeric/interpolation_demo.cpp', '"n=", 0, m_nCountN,\n                   m_crCurveSetting);\n    if (m_nDemoOption == kShowValue) {', '"n=", 0, m_nCountM,\n                   m_crCurveSetting);\n    if (m_nDemoOption == kShowValue) {', 'R'),
 # catalog
 # page 233: toolbar 抛物线(左右), three clicks in the plot — an up-down parabola is drawn
 ('src/catalog/draw_tools.cpp', 'm_nDrawTool = kParabolaLeftRight;', 'm_nDrawTool = kParabolaUpDown;', 'B'),
 # page 233: press a增, then 恢复 — the 恢复 button stays on the frame
 ('src/catalog/graph_function.cpp', '                m_bLoadScriptSettings = 1;\n                m_bSelectionPending = 0;\n            }\n        }', '                m_bLoadScriptSettings = 1;\n                m_bSelectionPending = 1;\n            }\n        }', 'B'),
 # page 233: opening — the frame's gradient runs from grey on the left to green on the right
 ('src/catalog/graph_function.cpp', 'm_nPlotBottom + bottomBand, m_crLeftFrame, m_crRightFrame);', 'm_nPlotBottom + bottomBand, m_crRightFrame, m_crLeftFrame);', 'D'),
 # page 2100: opening — the sideways parabola loses its lower half (starts at y = 1)
 ('src/catalog/plot_curves.cpp', 'const double lo = std::fmin(u1, std::fmin(u2, u3));', 'const double lo = std::fmin(u2, u3);', 'D'),
 # page 233: toolbar 椭圆(箭头), two clicks — the arrows leave the ellipse (cos for sin in y)
 ('src/catalog/draw_tools.cpp', 'arrow(x1 + rx * std::cos(s), y1 + ry * std::sin(s),', 'arrow(x1 + rx * std::cos(s), y1 + ry * std::cos(s),', 'S'),
 # page 301: opening — the y tick numbers lose their decimal ("2", "1" for "2.0", "1.0")
 ('src/catalog/graph_function.cpp', 'place(m_dYMin, m_dYMax, i, nYDecimals, fitsY, &t)', 'place(m_dYMin, m_dYMax, i, nXDecimals, fitsY, &t)', 'R'),
 # script
 # page 214: press B in the choice question — no 对/错 verdict appears
 ('src/script/answer_commands.cpp', 'if (m_nAnswerVerdictBlock == nBlock && m_strAnswerVerdictPath == m_strDataPath)', 'if (m_nAnswerVerdictBlock == nBlock && m_strAnswerVerdictPath != m_strDataPath)', 'B'),
 # page 2100 (区域与圆盘): opening and after 半径增 — the disc takes the step radius, not the given one
 ('src/script/annotation_vectors.cpp', 'if (m_nDemoOption == 1) r = m_dStepH;', 'if (m_nDemoOption == 0) r = m_dStepH;', 'B'),
 # page 306 (弦, lower figure): opening — the chord's end A lies a whole chord length left of x0, its dots move
 ('src/script/annotation_calculus.cpp', 'const double ax = x0 - t * length, bx = x0 + (1 - t) * length;', 'const double ax = x0 - length, bx = x0 + (1 - t) * length;', 'D'),
 # page 2100 (BoxLine): click the figure — the chord aims at (x, x), its 长度 changes
 ('src/script/annotation_planes.cpp', 'px = m_dCursorX, py = m_dCursorY;', 'px = m_dCursorX, py = m_dCursorX;', 'S'),
 # page 2100 (区域与圆盘), page 2101: opening — the boundary arrows run along wrong rays
 ('src/script/annotation_vectors.cpp', 'const double c = std::cos(t), s = std::sin(t);', 'const double c = std::cos(t), s = std::cos(t);', 'S'),
 # page 306: opening — the read-out (△y-dy)/△x is computed from f at N instead of M
 ('src/script/annotation_calculus.cpp', 'const double f0 = EvalF(x0, m_nFuncF);', 'const double f0 = EvalF(x1, m_nFuncF);', 'R'),
 # calculus/math
 # page 316: opening — the Maclaurin polynomial of sin x is built from cos coefficients
 ('src/calculus/math/taylor.cpp', 'C[i] *= cosine ? c : s;', 'C[i] *= cosine ? s : c;', 'S'),
 # page 373: click the figure — the cone's shading runs toward another blue
 ('src/calculus/math/cone.cpp', 'mix(pen.b, fill.b)', 'mix(pen.b, fill.g)', 'D'),
 # page 314: press y=a+bx+cx^2, then 最小二乘法 — another parabola and coefficients
 ('src/calculus/math/least_squares.cpp', 'dq = x[i] * x[i] - mq;', 'dq = x[i] * x[i] - mx;', 'S'),
 # solid/math
 # page 310: opening — the projection inset starts lower in the scene
 ('src/solid/math/scene_math.cpp', 's.insetTop = s.originY - s.scaleZ;', 's.insetTop = s.originY - s.scaleX;', 'D'),
 # page 354: right click (zoom) — the zoomed scene box is shorter
 ('src/solid/math/scene_math.cpp', '3LL * std::max(0, box.right - box.left) / 4', '3LL * std::max(0, box.right - box.left) / 5', 'D'),
 # page 344: press 画矢量场 — the field arrows change, the source seen at z = -1
 ('src/solid/math/coord_math.cpp', '*r1 = std::sqrt(q + (z - 1) * (z - 1) + 0.0001);', '*r1 = std::sqrt(q + (z + 1) * (z + 1) + 0.0001);', 'S'),
 # stats/math
 # page 202 (F test): opening — the critical values F(9, 4) are those of F(4, 9)
 ('src/stats/math/distributions.cpp', 'return FisherFQuantile(p, dp.n, dp.m);', 'return FisherFQuantile(p, dp.m, dp.n);', 'S'),
 # page 202 (u test): opening — u reads -0.527 and its line moves to the other side
 ('src/stats/math/inference.cpp', '(s.xbar - mu) / r.e', '(mu - s.xbar) / r.e', 'S'),
 # numeric/math
 # page 335: opening — the Runge-Kutta values y_n and the polyline change
 ('src/numeric/math/ode_steps.cpp', 'y + h * k2.y / 2', 'y + h * k1.y / 2', 'S'),
 # page 363: opening — the Adams values from the fourth step on change
 ('src/numeric/math/ode_steps.cpp', '55 * back[0].y - 59 * back[1].y', '55 * back[0].y - 59 * back[2].y', 'S'),
 # page 465 (牛顿插值): opening — the divided differences change sign, the curve moves
 ('src/numeric/math/interpolation.cpp', 'D[i][j + 1] = (D[i + 1][j] - D[i][j]) / h;', 'D[i][j + 1] = (D[i][j] - D[i + 1][j]) / h;', 'S'),
 # catalog/math
 # page 202 (second interval figure): opening — the y numbers read with three decimals
 ('src/catalog/math/graph_axes.cpp', 'if (a < 0.1 && b < 0.1)', 'if (a < 0.2 && b < 0.2)', 'R'),
 # page 334: opening — the Euler values and polyline follow y′ = x instead of y′ = y
 ('src/catalog/math/ode_forms.cpp', '        return den == 0 ? 0.0 : Quadric(coef, x, y) / den;\n    }\n    return y;', '        return den == 0 ? 0.0 : Quadric(coef, x, y) / den;\n    }\n    return x;', 'S'),
 # page 507: opening — the lemniscate's foci stand at √d instead of √(d/2)
 ('src/catalog/math/classical_curves.cpp', 'const double c = std::sqrt(d / 2);', 'const double c = std::sqrt(d);', 'D'),
]

P36 = [
 # calculus
 # page 300: opening — the ε band is filled green instead of blue
 ('src/calculus/epsilon_delta.cpp', 'constexpr COLORREF kBlue = RGB(0, 0, 250);', 'constexpr COLORREF kBlue = RGB(0, 250, 0);', 'D'),
 # page 348: opening — the water lines are drawn olive instead of teal
 ('src/calculus/vessels.cpp', 'constexpr COLORREF kWaterColour = RGB(0, 155, 155);', 'constexpr COLORREF kWaterColour = RGB(155, 155, 0);', 'D'),
 # page 336: opening — the n= read-out under the points is one too high
 ('src/calculus/sequences.cpp', '                             m_nDemoStep, m_crCurveSetting);', '                             m_nDemoStep + 1, m_crCurveSetting);', 'R'),
 # page 381: after pressing "p增大" — p goes down: the p= read-out and the curve
 ('src/calculus/vibration.cpp', '            this->*s.saved += s.sign * k;', '            this->*s.saved -= s.sign * k;', 'B'),
 # page 351: after pressing ReA in the 增加 row — A's real part falls instead of rising
 ('src/calculus/complex_iteration.cpp', '                *saved[i] += sign * m_dParamStep;', '                *saved[i] -= sign * m_dParamStep;', 'B'),
 # page 382: opening — the read-outs beside the surface show two decimals, not three
 ('src/calculus/ball_surface.cpp', 'Gbk(rows[row][col].text), 3, rows[row][col].value, c);', 'Gbk(rows[row][col].text), 2, rows[row][col].value, c);', 'R'),
 # page 382: opening — the ball's starting place uses the x slope for the y slope
 ('src/calculus/ball_surface.cpp', '    const double fy = (f(x0, y0 + kStartSlopeStep) - z0) / kStartSlopeStep;', '    const double fy = (f(x0 + kStartSlopeStep, y0) - z0) / kStartSlopeStep;', 'S'),
 # solid
 # page 2100: opening — the resistor box in the circuit is drawn taller
 ('src/solid/field_elements.cpp', 'FillRectWorld(pDC, X0 + 0.4 * Dx, X0 + 0.6 * Dx, Y1 - 0.15 * Dy, Y1 - 0.05 * Dy, c);', 'FillRectWorld(pDC, X0 + 0.4 * Dx, X0 + 0.6 * Dx, Y1 - 0.25 * Dy, Y1 - 0.05 * Dy, c);', 'D'),
 # page 365: opening — the lower surface's mesh takes the upper mesh's colour
 ('src/solid/surface_mesh.cpp', '            m_tints[kLowerTint][k] = v.m_anLowerMeshRgb[k];', '            m_tints[kLowerTint][k] = v.m_anUpperMeshRgb[k];', 'S'),
 # page 365: opening — the shadow on the base is a darker tint
 ('src/solid/surface_mesh.cpp', 'COLORREF BaseShadowAt(double h) const { return Tinted(h, 200, m_tints[kBackTint]); }', 'COLORREF BaseShadowAt(double h) const { return Tinted(h, 100, m_tints[kBackTint]); }', 'D'),
 # page 365: opening — the frame round the scene is one colour, not a gradient
 ('src/solid/scene_frame.cpp', 'FillRectGradientPx(pDC, L - 7 * ch / 4, T - ch, R + 2 * ch, B + 2 * ch, m_crLeftFrame,', 'FillRectGradientPx(pDC, L - 7 * ch / 4, T - ch, R + 2 * ch, B + 2 * ch, m_crRightFrame,', 'D'),
 # page 365: opening — the surfaces' y step is scaled by the x scale
 ('src/solid/scene_frame.cpp', '        double sx = 0.16 * m_dXSpan / s.scaleX, sy = 0.5 * m_dYSpan / s.scaleY;', '        double sx = 0.16 * m_dXSpan / s.scaleX, sy = 0.5 * m_dYSpan / s.scaleX;', 'S'),
 # stats
 # page 212: after a click in the normal-distribution figure — the distribution function uses μ for σ
 ('src/stats/distribution_kernels.cpp', '    dp.sigma = m_dSigma;', '    dp.sigma = m_dMu;', 'S'),
 # page 212: after pressing 方差 in the binomial figure — the variance read-out goes away
 ('src/stats/discrete_demo.cpp', '        m_bSavedShowVariance = 1;', '        m_bSavedShowVariance = 0;', 'B'),
 # page 212: after pressing 期望 in the normal-distribution figure — the expectation read-out goes away
 ('src/stats/continuous_demo.cpp', '        m_bSavedShowMean = 1;', '        m_bSavedShowMean = 0;', 'B'),
 # page 202: opening — F-test quantile labels read F(n, ...) instead of F(n-1, ...)
 ('src/stats/test_demo.cpp', 'Pair(v, pDC, StatsX(0.15), StatsY(b), u8"F    (", 0, n - 1, "", 3, sub, 1.5, -0.5);', 'Pair(v, pDC, StatsX(0.15), StatsY(b), u8"F    (", 0, n, "", 3, sub, 1.5, -0.5);', 'R'),
 # page 202: opening — the second sample's S² in the F test is labelled S₁
 ('src/stats/test_demo.cpp', '        Beside(v, pDC, StatsX(0.7), StatsY(0.4), u8"S =", u8"2", -1, 0, 1, -0.5);', '        Beside(v, pDC, StatsX(0.7), StatsY(0.4), u8"S =", u8"1", -1, 0, 1, -0.5);', 'R'),
 # page 212: after pressing μ增 in the normal-distribution figure — μ does not move
 ('src/stats/continuous_demo.cpp', '        if (!hit[i] && !hit[i + 1]) return;', '        if (!hit[i] || !hit[i + 1]) return;', 'B'),
 # page 202: after a click in the variance-estimate figure — the lower bound is labelled σ₂² instead of σ₁²
 ('src/stats/interval_demo.cpp', '        Small(v, pDC, StatsX(0.25), StatsY(0.15), u8"   ", 0, 1);\n        Label(v, pDC, StatsX(0.25), StatsY(0.2), u8"σ =", 3, r.upper);', '        Small(v, pDC, StatsX(0.25), StatsY(0.15), u8"   ", 0, 2);\n        Label(v, pDC, StatsX(0.25), StatsY(0.2), u8"σ =", 3, r.upper);', 'R'),
 # page 202: after a click in the variance-estimate figure — the upper bound is labelled σ₁² instead of σ₂²
 ('src/stats/interval_demo.cpp', '        Small(v, pDC, StatsX(0.25), StatsY(0.25), u8"   ", 0, 2);\n    }\n    Label(v, pDC, StatsX(0.67), StatsY(0.2), u8"n=", 0, n);', '        Small(v, pDC, StatsX(0.25), StatsY(0.25), u8"   ", 0, 1);\n    }\n    Label(v, pDC, StatsX(0.67), StatsY(0.2), u8"n=", 0, n);', 'R'),
 # numeric
 # page 200: after 显示数据, 梯度 and two 下一步 — the β column shows λ
 ('src/numeric/descent_demo.cpp', '                             step->beta, v.m_crCurveSetting);', '                             step->lambda, v.m_crCurveSetting);', 'S'),
 # page 332: after pressing "p增大" — p goes down and the curves change
 ('src/numeric/ode_demo.cpp', '                *buttons[i].field += buttons[i].sign * m_dParamStep;', '                *buttons[i].field -= buttons[i].sign * m_dParamStep;', 'B'),
 # page 213: after pressing 显示相关数据 — the related data stay hidden
 ('src/numeric/display_controls.cpp', '        m_bShowRelatedData = TRUE;', '        m_bShowRelatedData = FALSE;', 'B'),
 # page 464: after pressing 奇次幂 — the fit takes even powers instead
 ('src/numeric/regression_demo.cpp', '                m_nDemoOption2 = i;\n        if (m_nDemoOption2 < 0', '                m_nDemoOption2 = i + 1;\n        if (m_nDemoOption2 < 0', 'B'),
 # page 200: after 显示数据, 梯度 and two 下一步 — the λ column has two decimals
 ('src/numeric/descent_demo.cpp', 'v.DrawLabelValue(pDC, v.m_dXMin + (n + 1.2) * colW, rowY(row), "", v.m_nDecimals,', 'v.DrawLabelValue(pDC, v.m_dXMin + (n + 1.2) * colW, rowY(row), "", 2,', 'R'),
 # page 200: after 显示数据, 梯度 and two 下一步 — the column heads are numbered from 1, not 0
 ('src/numeric/descent_demo.cpp', 'v.DrawLabelIntegerWorld(pDC, v.m_dXMin + (i + 0.6) * colW, v.m_dYMax, "x ", 8, 8, i,', 'v.DrawLabelIntegerWorld(pDC, v.m_dXMin + (i + 0.6) * colW, v.m_dYMax, "x ", 8, 8, i + 1,', 'R'),
 # page 465: opening — the approximation figure's n= read-out is one too high
 ('src/numeric/approximation_demo.cpp', 'DrawLabelValue(pDC, m_dXMin + 0.1 * m_dXSpan, m_dYMin + 0.1 * m_dYSpan, "n=", 0, n,\n                   m_crCurveSetting);\n    if (k >= 0 && k < 3)', 'DrawLabelValue(pDC, m_dXMin + 0.1 * m_dXSpan, m_dYMin + 0.1 * m_dYSpan, "n=", 0, n + 1,\n                   m_crCurveSetting);\n    if (k >= 0 && k < 3)', 'R'),
 # page 465: opening — the interpolation figure's n= read-out is one too high
 ('src/numeric/interpolation_demo.cpp', 'DrawInterpOptionButtons(*this, pDC, u8"显示Ii", u8"线性插值");\n    DrawLabelValue(pDC, m_dXMin + 0.6 * m_dXSpan, m_dYMax - 0.1 * m_dYSpan, "n=", 0, m_nCountN,', 'DrawInterpOptionButtons(*this, pDC, u8"显示Ii", u8"线性插值");\n    DrawLabelValue(pDC, m_dXMin + 0.6 * m_dXSpan, m_dYMax - 0.1 * m_dYSpan, "n=", 0, m_nCountN + 1,', 'R'),
 # page 332: after pressing 相平面 — the phase plane does not open
 ('src/numeric/ode_demo.cpp', '        m_bPhasePlane = m_bSavedPhasePlane = TRUE, m_bLoadScriptSettings = FALSE;', '        m_bPhasePlane = m_bSavedPhasePlane = FALSE, m_bLoadScriptSettings = FALSE;', 'B'),
 # page 465: after pressing 显示Li in the Lagrange figure — the interpolation values show instead
 ('src/numeric/interpolation_demo.cpp', '            v.m_nDemoOption = option[i];', '            v.m_nDemoOption = option[1];', 'B'),
 # catalog
 # page 507: opening — the label F1 is written in the fill colour
 ('src/catalog/classical_curves.cpp', '        DrawStringWorld(pDC, n1.x, n1.y, "F1", pen);', '        DrawStringWorld(pDC, n1.x, n1.y, "F1", fill);', 'D'),
 # page 509: after a click in the figure — the small circle's radius line ends in the wrong place
 ('src/catalog/classical_curves.cpp', 'cy + kAstroidSmallRadius * std::sin(phi), fill);', 'cy + kAstroidSmallRadius * std::cos(phi), fill);', 'S'),
 # page 509: after a click in the figure — the traced astroid is drawn in the pen colour
 ('src/catalog/classical_curves.cpp', 'DrawLineWorld(pDC, c * c * c, s * s * s, c * c * c, s * s * s, fill);', 'DrawLineWorld(pDC, c * c * c, s * s * s, c * c * c, s * s * s, pen);', 'D'),
 # page 505: after a click on the x axis — the circle point uses cos for the sine curve
 ('src/catalog/classical_curves.cpp', 'return bCosine ? std::cos(u) : std::sin(u); };', 'return bCosine ? std::cos(u) : std::cos(u); };', 'S'),
 # page 504: opening — the parabola takes c for b
 ('src/catalog/classical_curves.cpp', 'const double a = m_dDirM, b = m_dDirN, c = m_dDirP;', 'const double a = m_dDirM, b = m_dDirP, c = m_dDirP;', 'S'),
 # script
 # page 369: opening — the centre of curvature D is marked in the first-derivative colour
 ('src/script/annotation_calculus.cpp', 'DrawDotWorld(pDC, cx, cy, kMarkRadius, kMarkRadius, m_crSecondDerivative,', 'DrawDotWorld(pDC, cx, cy, kMarkRadius, kMarkRadius, m_crFirstDerivative,', 'D'),
 # page 369: opening — the arc walked is cut at the wrong length
 ('src/script/annotation_calculus.cpp', 's += std::sqrt(h * h + (y - y1) * (y - y1));', 's += std::sqrt(h * h + (y - y1) * (x - y1));', 'S'),
 # page 360: opening — the foot dots are filled with the pen colour
 ('src/script/annotation_lines.cpp', '        DrawDotProjected(pDC, d.x, d.y, d.z, kDotRadius, kDotRadius, m_crDefaultPen,\n                         m_crDefaultFill);', '        DrawDotProjected(pDC, d.x, d.y, d.z, kDotRadius, kDotRadius, m_crDefaultPen,\n                         m_crDefaultPen);', 'D'),
 # page 2101: opening — the flood fill stops at the fill colour, not the pen
 ('src/script/annotation_shapes.cpp', '    FloodFillPx(pDC, sx, sy, m_crPen, m_crFill);', '    FloodFillPx(pDC, sx, sy, m_crPen, m_crPen);', 'D'),
 # page 2100: opening — colours given in the script come out with green and blue swapped
 ('src/script/record_reader.cpp', '        return RGB(r, g, b);', '        return RGB(r, b, g);', 'S'),
 # calculus/math
 # page 339: opening — the Fourier partial sums come out wrong
 ('src/calculus/math/fourier.cpp', '            c1[m] = c[m] = std::cos(theta);', '            c1[m] = c[m] = std::sin(theta);', 'S'),
 # page 303: opening — the δ found from the ε band is shorter
 ('src/calculus/math/limits.cpp', '        const double m = (inside + out) / 2;', '        const double m = (inside + out) / 3;', 'D'),
 # page 304: opening — the limit read-out takes the term before the last
 ('src/calculus/math/limits.cpp', '    r.last = r.limit = tail[count - 1];', '    r.last = r.limit = tail[count - 2];', 'R'),
 # page 330: opening — the mean value comes out wrong: every Simpson panel is as wide as b
 ('src/calculus/math/mean_value.cpp', '        const double width = x + w > b ? b - x : w;', '        const double width = x + w > b ? b - x : b;', 'R'),
 # solid/math
 # page 345: opening — the tangent plane takes the y slope for the x slope
 ('src/solid/math/scene_math.cpp', '    t.fx = (s(x0 + kPartialStep, y0) - t.z0) * 1000;', '    t.fx = (s(x0, y0 + kPartialStep) - t.z0) * 1000;', 'S'),
 # stats/math
 # page 202: opening — the F-test statistic reads S2²/S1²
 ('src/stats/math/inference.cpp', '            r.statistic = r.s1 / r.s2;', '            r.statistic = r.s2 / r.s1;', 'S'),
 # page 202: opening — the F-test quantiles for two sides use 1-α
 ('src/stats/math/inference.cpp', 'const double pTwo = 1 - alpha / 2, pOne = 1 - alpha;', 'const double pTwo = 1 - alpha, pOne = 1 - alpha;', 'R'),
 # numeric/math
 # page 464: opening — the exponential regression curve uses a for b
 ('src/numeric/math/regression.cpp', '        return a * std::exp(b * x);', '        return a * std::exp(a * x);', 'S'),
 # page 213: opening — A + pI is factorised instead of A - pI
 ('src/numeric/math/qr.cpp', '            m_b[i][j] = R(i == j ? m_in.a[i][j] - m_in.shift : m_in.a[i][j]);', '            m_b[i][j] = R(i == j ? m_in.a[i][j] + m_in.shift : m_in.a[i][j]);', 'R'),
 # catalog/math
 # page 202: opening — the F density of the F test takes m/2 for n/2
 ('src/catalog/math/explicit_catalogue.cpp', '        return std::pow(u, n / 2.0) * std::pow(1.0 + u, -(m + n) / 2.0) * EvalGamma((m + n) / 2.0) /', '        return std::pow(u, m / 2.0) * std::pow(1.0 + u, -(m + n) / 2.0) * EvalGamma((m + n) / 2.0) /', 'S'),
 # page 303: opening — sin x / x is drawn as cos x / x
 ('src/catalog/math/explicit_catalogue.cpp', '        return std::fabs(x) <= 1e-5 ? 1.0 : s * std::sin(x) / x;', '        return std::fabs(x) <= 1e-5 ? 1.0 : s * std::cos(x) / x;', 'S'),
 # page 212: after a click in the Γ-distribution figure — the Γ density is scaled by α instead of β
 ('src/catalog/math/explicit_catalogue.cpp', '        const double u = (x - dn.lambda) * dn.gammaBeta;', '        const double u = (x - dn.lambda) * dn.gammaAlpha;', 'S'),
 # page 502: opening — the ellipse's foci are placed too far out
 ('src/catalog/math/classical_curves.cpp', '        const double c = std::sqrt(b * b - a * a);', '        const double c = std::sqrt(b * b + a * a);', 'D'),
 # page 503: after a click in the hyperbola figure — the distance difference read-out takes u for v
 ('src/catalog/math/classical_curves.cpp', '    return std::sqrt((u + c) * (u + c) + v * v) - std::sqrt((u - c) * (u - c) + v * v);', '    return std::sqrt((u + c) * (u + c) + v * v) - std::sqrt((u - c) * (u - c) + u * u);', 'S'),
]

P37 = [
 # calculus
 # page 338: after pressing 余弦展开 — the series stays a sine expansion
 ('src/calculus/fourier.cpp', 'm_nFuncFSymmetry = k;\n            m_bLoadScriptSettings = 0;', 'm_nFuncFSymmetry = k;\n            m_bLoadScriptSettings = 1;', 'B'),
 # page 316: opening — the Maclaurin polynomial of sin x is drawn with cosine coefficients
 ('src/calculus/taylor.cpp', 'SineCosineCoefficients(k == kFormCosine,', 'SineCosineCoefficients(k == kFormSine,', 'S'),
 # page 316: opening (n = 1) — the x0 label takes the polynomial's colour
 ('src/calculus/taylor.cpp', 'DrawStringWorldInPlot(pDC, x0, 0, "x0", m_crFirstDerivative);', 'DrawStringWorldInPlot(pDC, x0, 0, "x0", m_crSecondDerivative);', 'D'),
 # page 314: after pressing 最小二乘法 — a shows the fitted b
 ('src/calculus/least_squares.cpp', 'm_adCoefSurfF[2] = fit.a;', 'm_adCoefSurfF[2] = fit.b;', 'S'),
 # page 314: after pressing 最小二乘法 — M sums the residuals, not their squares
 ('src/calculus/least_squares.cpp', 'M += d * d;', 'M += d;', 'R'),
 # page 314: after 找拟合曲线 and a增 — a goes down instead of up
 ('src/calculus/least_squares.cpp', 'm_adCoefSurfF[s.index] += s.step * ratio;', 'm_adCoefSurfF[s.index] -= s.step * ratio;', 'B'),
 # page 338: after pressing 取消显示 — the coefficient list stays
 ('src/calculus/fourier.cpp', 'm_nPendingPlotOption2 = 0;\n        m_bLoadScriptSettings = 0;', 'm_nPendingPlotOption2 = 0;\n        m_bLoadScriptSettings = 1;', 'B'),
 # page 328: opening — calculus1 reads a and b in each other's places
 ('src/calculus/sections_integrals.cpp', '    m_dIntervalA = ReadScriptNumber(m_nParsePos);\n    m_dIntervalB = ReadScriptNumber(m_nParsePos);\n    const double x = ReadScriptNumber(m_nParsePos), y', '    m_dIntervalB = ReadScriptNumber(m_nParsePos);\n    m_dIntervalA = ReadScriptNumber(m_nParsePos);\n    const double x = ReadScriptNumber(m_nParsePos), y', 'S'),
 # solid
 # page 345: opening — the last quarter's cut face is drawn in the curve colour
 ('src/solid/partials.cpp', 'DrawSolidSlice(pDC, x0, m_dXMax, x0, y0, m_crCurveSetting, TRUE, m_crSection);', 'DrawSolidSlice(pDC, x0, m_dXMax, x0, y0, m_crCurveSetting, TRUE, m_crCurveSetting);', 'D'),
 # page 321: opening — the volume label is placed with y and z swapped
 ('src/solid/solid_sections.cpp', '    const double y = ReadScriptNumber(m_nParsePos);\n    const double z = ReadScriptNumber(m_nParsePos);\n    ReadScriptColors(TRUE, FALSE);\n    static const char* const kLabels[5]', '    const double z = ReadScriptNumber(m_nParsePos);\n    const double y = ReadScriptNumber(m_nParsePos);\n    ReadScriptColors(TRUE, FALSE);\n    static const char* const kLabels[5]', 'S'),
 # page 365: opening — the stage's gradient ends in the left frame colour
 ('src/solid/scene_frame.cpp', 'B + 2 * ch, m_crLeftFrame,\n                       m_crRightFrame);', 'B + 2 * ch, m_crLeftFrame,\n                       m_crLeftFrame);', 'D'),
 # page 354: after an arrow box and 恢复 — the scene keeps the changed view
 ('src/solid/coordinate_frame.cpp', 'm_bLoadScriptSettings = 1;', 'm_bLoadScriptSettings = 0;', 'B'),
 # pages 365, 354: opening — the scene's floor is sheared by 1/k instead of k
 ('src/solid/scene_frame.cpp', 'const int d = int((v - Y0) * k), yi = int(v);', 'const int d = int((v - Y0) / k), yi = int(v);', 'D'),
 # page 321: opening — the volume is integrated from the region's right edge
 ('src/solid/region_integral.cpp', 'x1 = std::max(x1, std::min(m_adRegionRect[0], m_adRegionRect[1]));', 'x1 = std::max(x1, std::max(m_adRegionRect[0], m_adRegionRect[1]));', 'R'),
 # stats
 # page 212: after pressing λ增 on the Poisson figure — λ stays 2
 ('src/stats/discrete_demo.cpp', 'm_dSavedLambda += m_dParamStep;\n        m_bLoadScriptSettings = 0;', 'm_dSavedLambda += m_dParamStep;\n        m_bLoadScriptSettings = 1;', 'B'),
 # page 212: opening — the hypergeometric figure's p axis starts at -0.1
 ('src/stats/discrete_demo.cpp', 'm_nSavedCountN + 1.0;\n    m_adSavedWorldRange[2] = -0.2;', 'm_nSavedCountN + 1.0;\n    m_adSavedWorldRange[2] = -0.1;', 'D'),
 # page 202: after pressing 右侧 — the test stays two-sided
 ('src/stats/test_demo.cpp', 'if (!TextButtonInPlot(pDC, x, top + dy, 44, 20, Gbk(utf8), m_crCurveSetting)) return false;\n        m_bLoadScriptSettings = 0;', 'if (!TextButtonInPlot(pDC, x, top + dy, 44, 20, Gbk(utf8), m_crCurveSetting)) return false;\n        m_bLoadScriptSettings = 1;', 'B'),
 # page 202: after pressing 右侧 — '<u<+∞' is written one cell off the bound
 ('src/stats/test_demo.cpp', 'stats_page::Cells(u8"接受域: ", 3, -q)', 'stats_page::Cells(u8"接受域: ", 3, q)', 'D'),
 # page 202: after a click in the variance figure — the square of the second χ is moved off its letter
 ('src/stats/interval_demo.cpp', 'Small(v, pDC, StatsX(0.55), StatsY(0), u8"   ", 0, 2);', 'Small(v, pDC, StatsX(0.55), StatsY(0.05), u8"   ", 0, 2);', 'D'),
 # page 212: opening — the hypergeometric figure reads m and N in each other's places
 ('src/stats/stats_sections.cpp', 'if (IsArgListOpen()) m_nCountM = ScriptInt(ReadScriptNumber(m_nParsePos));\n    if (IsArgListOpen()) m_nPopulationN = ScriptInt', 'if (IsArgListOpen()) m_nPopulationN = ScriptInt(ReadScriptNumber(m_nParsePos));\n    if (IsArgListOpen()) m_nCountM = ScriptInt', 'S'),
 # numeric
 # page 203: after pressing A: 2位 — the matrix is kept to b's decimals
 ('src/numeric/display_controls.cpp', 'KeepDecimals(m_adMatrixInput[i][j], m_nKeepDecimalsA)', 'KeepDecimals(m_adMatrixInput[i][j], m_nKeepDecimalsB)', 'S'),
 # page 204: opening (Jacobi) — the table cells show one decimal more
 ('src/numeric/jacobi_demo.cpp', 'm_dYMax - row * rowH, "", m_nDecimals, v, c);', 'm_dYMax - row * rowH, "", m_nDecimals + 1, v, c);', 'R'),
 # page 204: after 埃特肯 and 下一步 ×4 — the Aitken values carry the next index
 ('src/numeric/power_demo.cpp', 'r->aitken[t], "", 0, r->aitkenK - 1 + t, 1.2,', 'r->aitken[t], "", 0, r->aitkenK + t, 1.2,', 'R'),
 # page 205: opening — the matrix cells show one decimal more
 ('src/numeric/iterative_demo.cpp', 'DrawLabelValue(pDC, colX(j), m_dYMax - i, "", m_nDecimals, r->m[i][j],', 'DrawLabelValue(pDC, colX(j), m_dYMax - i, "", m_nDecimals + 1, r->m[i][j],', 'R'),
 # page 312: after pressing 显示数据 — the f(x) column shows 4 decimals
 ('src/numeric/root_demo.cpp', 'DrawLabelNumber(pDC, 0, m_dXMin + 0.15 * xs, rowY(), "f(", 6, x, kTablePalette);', 'DrawLabelNumber(pDC, 0, m_dXMin + 0.15 * xs, rowY(), "f(", 4, x, kTablePalette);', 'R'),
 # pages 334, 335, 363: opening — the step h is written with 3 decimals
 ('src/numeric/ode_demo.cpp', 'DrawNumber(pDC, x + pDC->GetTextExtent(label).cx + 2, y, 4, h, curve);', 'DrawNumber(pDC, x + pDC->GetTextExtent(label).cx + 2, y, 3, h, curve);', 'R'),
 # page 464: opening — the regression read-outs are written with 2 decimals
 ('src/numeric/regression_demo.cpp', 'DrawLabelValue(pDC, x, slots.Y(slot), text, decimals, value, m_crCurveSetting);', 'DrawLabelValue(pDC, x, slots.Y(slot), text, 2, value, m_crCurveSetting);', 'R'),
 # page 465: opening (Newton) — the divided-difference table shows one decimal more
 ('src/numeric/newton_demo.cpp', '(n + 1 - r) * row, "",\n                               m_nDecimals, value', '(n + 1 - r) * row, "",\n                               m_nDecimals + 1, value', 'R'),
 # catalog
 # pages 501-503: opening — the construction caption takes the curve colour
 ('src/catalog/classical_curves.cpp', 'DrawStringWorld(pDC, capX, capY, text, m_crDefaultPen);', 'DrawStringWorld(pDC, capX, capY, text, m_crCurveSetting);', 'D'),
 # page 211: opening — the period button that shrinks the period reads 周期增加
 ('src/catalog/graph_function.cpp', 'Labels().periodDown, m_crSection)) {', 'Labels().periodUp, m_crSection)) {', 'B'),
 # page 231: after pressing a增 — a stays 1.00
 ('src/catalog/panels_steps.cpp', 'm_adSavedCoefF[k] += m_dParamStep;\n                m_bLoadScriptSettings = 0;', 'm_adSavedCoefF[k] += m_dParamStep;\n                m_bLoadScriptSettings = 1;', 'B'),
 # page 231: opening — the coefficient read-outs take the curve colour
 ('src/catalog/panels_steps.cpp', 'kCoefLabels[i], 2, m_adCoefF[i],\n                           m_crDefaultPen);', 'kCoefLabels[i], 2, m_adCoefF[i],\n                           m_crCurveSetting);', 'D'),
 # page 231: after pressing a减 — a stays 1.00
 ('src/catalog/panels_steps.cpp', 'm_adSavedCoefF[k] -= m_dParamStep;\n                m_bLoadScriptSettings = 0;', 'm_adSavedCoefF[k] -= m_dParamStep;\n                m_bLoadScriptSettings = 1;', 'B'),
 # pages 316, 338: opening — the x axis numbers carry one decimal more
 ('src/catalog/graph_function.cpp', 'place(m_dXMin, m_dXMax, i, nXDecimals, fitsX(i), &t)', 'place(m_dXMin, m_dXMax, i, nXDecimals + 1, fitsX(i), &t)', 'R'),
 # script
 # page 2100: opening — Line2 reads its end point as (y2, x2)
 ('src/script/annotation_lines.cpp', '    double x2 = ReadScriptNumber(m_nParsePos);\n    double y2 = ReadScriptNumber(m_nParsePos);\n    ReadScriptColors(TRUE, FALSE);\n    PlanePointOrCursor(&x1, &y1);', '    double y2 = ReadScriptNumber(m_nParsePos);\n    double x2 = ReadScriptNumber(m_nParsePos);\n    ReadScriptColors(TRUE, FALSE);\n    PlanePointOrCursor(&x1, &y1);', 'S'),
 # page 2100: opening — Text2 reads its place as (y, x)
 ('src/script/annotation_labels.cpp', '    double x = ReadScriptNumber(kArgText);\n    double y = ReadScriptNumber(m_nParsePos);\n    ReadScriptColors(TRUE, FALSE);\n    // ', '    double y = ReadScriptNumber(kArgText);\n    double x = ReadScriptNumber(m_nParsePos);\n    ReadScriptColors(TRUE, FALSE);\n    // ', 'S'),
 # page 2101: opening — Line3 reads its end point with x2 and y2 swapped
 ('src/script/annotation_lines.cpp', '    const double x2 = ReadScriptNumber(m_nParsePos);\n    const double y2 = ReadScriptNumber(m_nParsePos);\n    const double z2', '    const double y2 = ReadScriptNumber(m_nParsePos);\n    const double x2 = ReadScriptNumber(m_nParsePos);\n    const double z2', 'S'),
 # page 2101: opening — Text3 labels take the curve colour, not the pen's
 ('src/script/annotation_labels.cpp', 'DrawString(pDC, at.x, at.y, text, m_crPen);', 'DrawString(pDC, at.x, at.y, text, m_crCurveSetting);', 'D'),
 # page 2100: opening — FreeVector2 reads its point as (py, px)
 ('src/script/annotation_vectors.cpp', '    const double px = ReadScriptNumber(m_nParsePos);\n    const double py = ReadScriptNumber(m_nParsePos);\n    const int showSum', '    const double py = ReadScriptNumber(m_nParsePos);\n    const double px = ReadScriptNumber(m_nParsePos);\n    const int showSum', 'S'),
 # page 214: opening — the answer block's fold starts the other way round
 ('src/script/answer_commands.cpp', 'm_anAnswerState[m_nAnswerBlock] = 0;', 'm_anAnswerState[m_nAnswerBlock] = 1;', 'B'),
 # calculus/math
 # page 330: opening — the integral mean leaves out the last panel
 ('src/calculus/math/mean_value.cpp', 'for (long i = 0; i < panels; ++i) {', 'for (long i = 0; i < panels - 1; ++i) {', 'R'),
 # page 314: after pressing 最小二乘法 — the slope uses Σdz² for Σdx·dz
 ('src/calculus/math/least_squares.cpp', 'Sxx += dx * dx, Sxz += dx * dz,', 'Sxx += dx * dx, Sxz += dz * dz,', 'R'),
 # page 316: opening (the exponential figure) — the Taylor coefficients are divided by i + 1
 ('src/calculus/math/taylor.cpp', 'for (int i = 1; i <= n; ++i) C[i] = rate * C[i - 1] / i;', 'for (int i = 1; i <= n; ++i) C[i] = rate * C[i - 1] / (i + 1);', 'R'),
 # solid/math
 # page 321: opening — the cells of the volume integral overlap
 ('src/solid/math/region_quadrature.cpp', 'b = i + 1 == nx ? x2 : x1 + (i + 1) * dx_;', 'b = i + 1 == nx ? x2 : x1 + (i + 2) * dx_;', 'R'),
 # page 321: after pressing 近似和 or 分割 — the prisms' stripes step by 32
 ('src/solid/math/scene_math.cpp', 'const std::int64_t level = 16 * (std::int64_t(v) / 16);', 'const std::int64_t level = 32 * (std::int64_t(v) / 32);', 'D'),
 # stats/math
 # page 202: after a click in the mean figure — the interval is centred on ȳ
 ('src/stats/math/inference.cpp', 'r.location = m > 0 ? s.xbar - s.ybar : s.xbar;', 'r.location = m > 0 ? s.xbar - s.ybar : s.ybar;', 'S'),
 # page 202: after a click in the variance figure — the lower quantile is taken at α
 ('src/stats/math/inference.cpp', 'r.q1 = PivotQuantile(r.pivot, alpha / 2);', 'r.q1 = PivotQuantile(r.pivot, alpha);', 'R'),
 # page 202: opening (the u test) — the acceptance region starts at +u
 ('src/stats/math/inference.cpp', 'r.lo = side == kLeftOpen ? -kInf : -r.q;', 'r.lo = side == kLeftOpen ? -kInf : r.q;', 'D'),
 # page 202: opening (the u test) — the verdict reads 拒绝 for an accepted u
 ('src/stats/math/inference.cpp', 'r.accepted = r.valid && r.lo < r.statistic && r.statistic < r.hi;', 'r.accepted = r.valid && r.lo < r.statistic && r.statistic > r.hi;', 'R'),
 # numeric/math
 # page 204: after 下一步 — the start vector is multiplied, not divided, by its largest entry
 ('src/numeric/math/power.cpp', 'v[i] = first != 0 ? R(v[i] / first) : v[i];', 'v[i] = first != 0 ? R(v[i] * first) : v[i];', 'R'),
 # page 205: after 下一步 ×2 — the iteration rows are numbered from 0
 ('src/numeric/math/iterative.cpp', 'r.number = k + 1;', 'r.number = k;', 'R'),
 # page 334: opening — Euler's step leaves out h
 ('src/numeric/math/ode_steps.cpp', '        *result = y + h * k;\n    } else if (method == 1) {', '        *result = y + k;\n    } else if (method == 1) {', 'D'),
 # catalog/math
 # pages 314, 464: opening — axis numbers above 100 get one digit less of room
 ('src/catalog/math/graph_axes.cpp', 'if (m > 100) return base + 2;', 'if (m > 100) return base + 1;', 'R'),
 # page 504: opening — the parabola's focus and directrix move along the axis
 ('src/catalog/math/classical_curves.cpp', 'const double along = -0.5 * D / A;', 'const double along = -D / A;', 'D'),
]

P38 = [
 # calculus
 # page 314: opening — the data points are drawn in the first-derivative colour, not the second
 ('src/calculus/least_squares.cpp', 'DrawDotWorld(pDC, m_adDataX[i], m_adDataY[i], 3, 3, m_crSecondDerivative,', 'DrawDotWorld(pDC, m_adDataX[i], m_adDataY[i], 3, 3, m_crFirstDerivative,', 'D'),
 # page 314: "y=a+bx", then "最小二乘法" — the button leaves the hand-fitting mode on, no fitted line
 ('src/calculus/least_squares.cpp', 'Gbk(u8"最小二乘法"))) m_dDemoVariant = kFitVariant;', 'Gbk(u8"最小二乘法"))) m_dDemoVariant = kHandVariant;', 'B'),
 # page 314: "y=a+bx", then "最小二乘法" — the residual sum M subtracts x_i for y_i
 ('src/calculus/least_squares.cpp', 'const double d = EvalF(m_adDataX[i], m_nFuncLower) - m_adDataY[i];', 'const double d = EvalF(m_adDataX[i], m_nFuncLower) - m_adDataX[i];', 'S'),
 # page 211: opening (Inverse) — the line y=x runs flat along the bottom of the plot
 ('src/calculus/sections_calculus.cpp', 'DrawLineWorld(pDC, m_dXMin, m_dYMin, m_dXMax, m_dYMax, m_crFirstDerivative);', 'DrawLineWorld(pDC, m_dXMin, m_dYMin, m_dXMax, m_dYMin, m_crFirstDerivative);', 'D'),
 # page 211: opening (horizontal-line test) — the level is f at the cursor's y, other crossings marked
 ('src/calculus/sections_calculus.cpp', 'const double y0 = m_dCursorY = EvalF(m_dCursorX, k);', 'const double y0 = m_dCursorY = EvalF(m_dCursorY, k);', 'S'),
 # pages 303, 352: opening — the dot on the x axis is hollow
 ('src/calculus/limit.cpp', 'if (m_dYMin <= 0 && 0 <= m_dYMax) DrawDotWorld(pDC, x, 0, kDotRadius, kDotRadius, c, c);', 'if (m_dYMin <= 0 && 0 <= m_dYMax) DrawDotWorld(pDC, x, 0, kDotRadius, kDotRadius, c, m_crGround);', 'D'),
 # page 457: opening (Gauss rule) — the data switch reads "显示数据" and the node table is hidden
 ('src/calculus/integrals.cpp', 'const bool shown = sub == kGauss ? m_nValueTableShown != 2 : m_nValueTableShown == 1;', 'const bool shown = sub == kGauss ? m_nValueTableShown == 1 : m_nValueTableShown == 1;', 'B'),
 # pages 457, 323: opening — 积分值 and 积分近似值 lose their last decimals
 ('src/calculus/integrals.cpp', 'constexpr int kMaxShownDigits = 12;', 'constexpr int kMaxShownDigits = 6;', 'R'),
 # solid
 # page 341: "体元", then "dz增" — the button widens dr instead of dz
 ('src/solid/volume_elements.cpp', 'DrawVolumeElementButtons(pDC, &m_dDZ, u8"dz增", u8"dz减");', 'DrawVolumeElementButtons(pDC, &m_dDR, u8"dz增", u8"dz减");', 'B'),
 # page 343: "体元", then "dφ增" — the button widens dθ instead of dφ
 ('src/solid/volume_elements.cpp', 'DrawVolumeElementButtons(pDC, &m_dDPhi, u8"dφ增", u8"dφ减");', 'DrawVolumeElementButtons(pDC, &m_dDTheta, u8"dφ增", u8"dφ减");', 'B'),
 # pages 341, 343: opening — the prompt "在底面上选一点" is written in the curve colour
 ('src/solid/volume_elements.cpp', '    DrawString(pDC, x, m_nProjOriginY - m_nProjScaleZ, text, m_crDefaultPen);', '    DrawString(pDC, x, m_nProjOriginY - m_nProjScaleZ, text, m_crCurveSetting);', 'D'),
 # page 341: "体元" — the element's arcs are drawn with cos and sin swapped, mirrored in y=x
 ('src/solid/volume_elements.cpp', 'const double x1 = rho * std::cos(t), y1 = rho * std::sin(t);', 'const double x1 = rho * std::sin(t), y1 = rho * std::cos(t);', 'S'),
 # page 603: "打开投影" — the press is undone, the projection stays closed
 ('src/solid/scene_frame.cpp', '            m_bLoadScriptSettings = 0;\n            m_bSelectionPending = 1;', '            m_bLoadScriptSettings = 1;\n            m_bSelectionPending = 1;', 'B'),
 # page 375: opening — the x axis's arrow past the surface is drawn in the curve colour
 ('src/solid/scene_surfaces.cpp', 'DrawArrow3D(pDC, x, 0, 0, m_dXMax, 0, 0, 1, "", "", m_crAxes);', 'DrawArrow3D(pDC, x, 0, 0, m_dXMax, 0, 0, 1, "", "", m_crCurveSetting);', 'D'),
 # pages 364, 375: opening — the mesh's two colours trade places on the surface
 ('src/solid/surface_mesh.cpp', '(alongX ? dy <= 0 : dx <= 0) ? v.m_crDefaultFill : v.m_crDefaultPen;', '(alongX ? dy <= 0 : dx <= 0) ? v.m_crDefaultPen : v.m_crDefaultFill;', 'D'),
 # stats
 # page 212: opening (F distribution) — the m buttons read "m减" above "m增"
 ('src/stats/continuous_demo.cpp', '{{u8"n增", u8"n减", u8"m增", u8"m减"}}', '{{u8"n增", u8"n减", u8"m减", u8"m增"}}', 'B'),
 # page 212: a click in the Γ figure — the last parameter read-out (β) is missing
 ('src/stats/continuous_demo.cpp', '    for (int i = 0; i < paramCount; ++i)', '    for (int i = 0; i < paramCount - 1; ++i)', 'R'),
 # page 212: a click in the F figure — n and m trade places in the read-outs and the mean
 ('src/stats/continuous_demo.cpp', '    const int n = v.m_nCountN, m = v.m_nCountM;', '    const int n = v.m_nCountM, m = v.m_nCountN;', 'S'),
 # page 202: opening (F test), then "左侧" — the bound of 接受域:0<F< has two decimals
 ('src/stats/test_demo.cpp', 'u8"接受域:0<F<", 3, t.c2);', 'u8"接受域:0<F<", 2, t.c2);', 'R'),
 # page 202: opening (u test) — the acceptance region is labelled t instead of u
 ('src/stats/test_demo.cpp', 'u ? u8"接受域u:下限 " : u8"接受域t:下限 ",', 'u ? u8"接受域t:下限 " : u8"接受域u:下限 ",', 'S'),
 # page 202: opening (u test) — the standard normal curve is twice as wide, its region lower
 ('src/stats/distribution_kernels.cpp', '        m_dSigma = 1;', '        m_dSigma = 2;', 'D'),
 # numeric
 # page 464: "m减少" three times — m stops at 1 instead of reaching 0
 ('src/numeric/regression_demo.cpp', 'Gbk(u8"m减少"), m_crCurveSetting) && m > 0)', 'Gbk(u8"m减少"), m_crCurveSetting) && m > 1)', 'B'),
 # page 464: "显示方程组" — the normal equations' entries have three decimals
 ('src/numeric/regression_demo.cpp', 'DrawLabelValue(pDC, columns.x[i], y, "", 2, m_adMatrixA[r][c], colour);', 'DrawLabelValue(pDC, columns.x[i], y, "", 3, m_adMatrixA[r][c], colour);', 'R'),
 # page 464: opening — the error column is written to five decimals
 ('src/numeric/regression_demo.cpp', 'const int decimals = numeric::VouchedDecimals(error[j], 6);', 'const int decimals = numeric::VouchedDecimals(error[j], 5);', 'R'),
 # page 367: opening — the Romberg triangle loses its diagonal
 ('src/numeric/romberg_demo.cpp', '            for (int c = 0; c <= r; ++c)', '            for (int c = 0; c < r; ++c)', 'R'),
 # page 367: opening — the list switch reads "不显示数据" and the list replaces the table
 ('src/numeric/romberg_demo.cpp', '    const bool list = m_nDemoOption == 1;', '    const bool list = m_nDemoOption != 1;', 'B'),
 # page 213: "显示相关数据" — the related-data panel shows one decimal more
 ('src/numeric/display_controls.cpp', '            DrawLabelValue(pDC, x, y, "", m_nDecimals, v, colour);', '            DrawLabelValue(pDC, x, y, "", m_nDecimals + 1, v, colour);', 'R'),
 # page 465: opening (Newton interpolation) — the node dots are drawn larger
 ('src/numeric/newton_demo.cpp', 'n = PrepareInterpolationNodes(pDC, m, n, m_crFirstDerivative, 2, m_crSecondDerivative,', 'n = PrepareInterpolationNodes(pDC, m, n, m_crFirstDerivative, 3, m_crSecondDerivative,', 'D'),
 # catalog
 # page 505: a click in the figure — the traced point's height follows the circle's x
 ('src/catalog/classical_curves.cpp', '    const double cx = circleX(t), y = circleY(t);', '    const double cx = circleY(t), y = circleY(t);', 'S'),
 # page 505: a click in the figure — the traced sine curve takes cos for sin
 ('src/catalog/classical_curves.cpp', '            const double y = circleY(u);', '            const double y = circleX(u);', 'S'),
 # page 509: a click in the figure — the astroid is traced with cos and sin swapped
 ('src/catalog/classical_curves.cpp', '        const double c = std::cos(u), s = std::sin(u);', '        const double c = std::sin(u), s = std::cos(u);', 'S'),
 # page 509: a click in the figure — the rolling circle's arc ends at the wrong angle
 ('src/catalog/classical_curves.cpp', 'const double phi = px > 0 ? -3 * theta : 6.28 - 3 * theta;', 'const double phi = px > 0 ? -2 * theta : 6.28 - 3 * theta;', 'D'),
 # page 510: "顶点(-2a,0)" — only four coefficients are copied, the cardioid keeps its old side
 ('src/catalog/classical_curves.cpp', '        for (int i = 0; i < 6; ++i) m_adSavedCoefF[i] = coef[i];', '        for (int i = 0; i < 4; ++i) m_adSavedCoefF[i] = coef[i];', 'B'),
 # page 211: 显示 > 显示函数名 > Yes — the Period figure's formula reads f(x)=shx
 ('src/catalog/formula_texts.cpp', '"f(x)=chx",', '"f(x)=shx",', 'R'),
 # script
 # pages 356, 357, 358: opening — the line's direction takes n for m
 ('src/script/annotation_lines.cpp', 'const double m = sign * m_dDirM, n = sign * m_dDirN, p = sign * m_dDirP;', 'const double m = sign * m_dDirN, n = sign * m_dDirM, p = sign * m_dDirP;', 'S'),
 # page 356: "m增" — the press is undone, m stays 0.400
 ('src/script/annotation_lines.cpp', '            this->*b.field += b.sign * m_dParamStep;\n            m_bLoadScriptSettings = 0;', '            this->*b.field += b.sign * m_dParamStep;\n            m_bLoadScriptSettings = 1;', 'B'),
 # pages 2100, 2101: opening — the boundary arrows' rays take cos for sin
 ('src/script/annotation_vectors.cpp', '        *py = y0 + r * s;', '        *py = y0 + r * c;', 'S'),
 # page 2100: opening — Text2 writes the second label instead of the first
 ('src/script/annotation_labels.cpp', 'DrawStringWorldInPlot(pDC, x, y, m_astrCommandLabel[0], m_crPen);', 'DrawStringWorldInPlot(pDC, x, y, m_astrCommandLabel[1], m_crPen);', 'R'),
 # page 214: opening — the choice question's solution button moves left
 ('src/script/answer_commands.cpp', 'if (FilledTextButton(pDC, R - W / 4, T + 2, W / 4 - 2, H - 4, GbkText(solution),', 'if (FilledTextButton(pDC, R - W / 3, T + 2, W / 4 - 2, H - 4, GbkText(solution),', 'D'),
 # page 214: opening — the choice buttons read A B B D
 ('src/script/answer_commands.cpp', 'kChoiceLetters[kMaxChoices] = {"A", "B", "C", "D", "E"};', 'kChoiceLetters[kMaxChoices] = {"A", "B", "B", "D", "E"};', 'R'),
 # calculus/math
 # page 314: "y=a+bx+cx^2", then "最小二乘法" — the determinant adds Sxq^2: a, b, c and the parabola change
 ('src/calculus/math/least_squares.cpp', 'const double D = Sxx * Sqq - Sxq * Sxq;', 'const double D = Sxx * Sqq + Sxq * Sxq;', 'R'),
 # page 314: "y=a+bx+cx^2", then "最小二乘法" — the mean of x^2 sums x instead
 ('src/calculus/math/least_squares.cpp', 'mx += x[i], mz += z(i), mq += x[i] * x[i];', 'mx += x[i], mz += z(i), mq += x[i];', 'S'),
 # pages 303, 304, 305, 352: opening — the limit's verdict turns over (exists / does not exist)
 ('src/calculus/math/limits.cpp', '    r.exists = !LimitsDiffer(r.last, r.beforeLast);', '    r.exists = LimitsDiffer(r.last, r.beforeLast);', 'R'),
 # solid/math
 # page 321: "分割" — the prisms' stripe colours run through half the range
 ('src/solid/math/scene_math.cpp', '    const double v = 256 * u;', '    const double v = 128 * u;', 'D'),
 # page 321: "近似和" — the prisms' walls take the neighbouring palette colours
 ('src/solid/math/scene_math.cpp', '    const double v = 19 * u;', '    const double v = 18 * u;', 'D'),
 # stats/math
 # page 212: a click in the F figure — the distribution function takes m for n
 ('src/stats/math/distributions.cpp', '        return FisherFCdf(x, dp.n, dp.m);', '        return FisherFCdf(x, dp.m, dp.n);', 'S'),
 # page 212: a click in the χ² figure — the distribution function has one degree of freedom less
 ('src/stats/math/distributions.cpp', '        return ChiSquareCdf(x, dp.n);', '        return ChiSquareCdf(x, dp.n - 1);', 'D'),
 # page 212: a click in the normal figure — μ and σ trade places, the distribution function is gone
 ('src/stats/math/distributions.cpp', 'return CdfOf(boost::math::normal_distribution<double, NoThrow>(mu, sigma), x, -kInf);', 'return CdfOf(boost::math::normal_distribution<double, NoThrow>(sigma, mu), x, -kInf);', 'S'),
 # numeric/math
 # page 367: opening — the table stops a row later
 ('src/numeric/math/romberg.cpp', 'if (r >= 2 && !(std::fabs(t->r[r][r] - t->r[r - 1][r - 1]) > eps)) break;', 'if (r >= 3 && !(std::fabs(t->r[r][r] - t->r[r - 1][r - 1]) > eps)) break;', 'R'),
 # page 367: opening — the first step is half the interval: every entry of the table changes
 ('src/numeric/math/romberg.cpp', '    double h = b - a;', '    double h = (b - a) / 2;', 'R'),
 # page 464: opening (Regression1) — Q divides by n-1
 ('src/numeric/math/regression.cpp', '    return q / n;\n}', '    return q / (n - 1);\n}', 'R'),
 # catalog/math
 # pages 457, 323, 324, 325: opening — 积分值 is two thirds of the integral
 ('src/catalog/math/quadrature.cpp', 'double result = halfWeight ? (h / 2) * sum : h * sum;', 'double result = halfWeight ? (h / 3) * sum : h * sum;', 'R'),
 # page 375: opening — the ellipsoid's upper and lower halves trade signs
 ('src/catalog/math/surfaces.cpp', '        return k == 2 ? std::sqrt(q) : -std::sqrt(q);', '        return k == 3 ? std::sqrt(q) : -std::sqrt(q);', 'S'),
 # page 211: opening (Period) — ch x is drawn as sh x
 ('src/catalog/math/explicit_catalogue.cpp', '        return s * (std::exp(x) + std::exp(-x)) / 2.0;', '        return s * (std::exp(x) - std::exp(-x)) / 2.0;', 'D'),
]
