"""Planted errors, lists P20 to P27: (file, old, new, kind) tuples read by
planted_errors.py."""

# A twentieth set (--twentieth), written apart from the tests; each row
# names the sample page and the presses (clicks at 1280x2400, scrolled where it says)
# under which its change shows.
P20 = [
 # calculus
 # page 303, the ε-δ figure: the opening state — the left δ line straight down at x0-δ
 ('src/calculus/epsilon_delta.cpp', 'DrawLinePx(pDC, w, l, Y - e, l, Y0, c);', 'DrawLinePx(pDC, w, l, Y - e, r, Y0, c);', 'D'),
 # page 303, the ε-δ figure: ε增加 once (click 726,313) — ε one step up
 ('src/calculus/epsilon_delta.cpp', 'u8"ε增加")) m_dEpsilon *= kScaleUp;\n    if (button(1, u8"ε减少")) m_dEpsilon *= kScaleDown;\n    if (m_nLimitSide', 'u8"ε增加")) m_dEpsilon *= kScaleDown;\n    if (button(1, u8"ε减少")) m_dEpsilon *= kScaleDown;\n    if (m_nLimitSide', 'B'),
 # page 308, the second figure (the tangent's equation): the opening state — the tangent's left half ends on the line at P
 ('src/calculus/tangent.cpp', 'DrawLineWorld(pDC, xl, line(xl), x0, y0, colour);', 'DrawLineWorld(pDC, xl, line(xr), x0, y0, colour);', 'D'),
 # page 308, the first figure: 切线 once (click 203,260) — the secant turns into the tangent
 ('src/calculus/tangent3d.cpp', 'Gbk(u8"切线"))) m_dDemoVariant = 1;', 'Gbk(u8"切线"))) m_dDemoVariant = 0;', 'B'),
 # page 308, the first figure: N趋于M once (click 352,260) — the dot of N on the curve
 ('src/calculus/tangent3d.cpp', 'DrawDotWorld(pDC, xn, yn, 3, 3, m_crFirstDerivative, m_crFirstDerivative);', 'DrawDotWorld(pDC, xn, y0, 3, 3, m_crFirstDerivative, m_crFirstDerivative);', 'D'),
 # page 327 (z = xy at (0.5, 0.3), fx ≠ fy): the opening state — the y partial's arrow rises by fy·sinφ
 ('src/calculus/direct3d.cpp', 'DrawArrow3D(pDC, x0, y0, z0, x0, y1, zc, 0, "", "", part);', 'DrawArrow3D(pDC, x0, y0, z0, x0, y1, za, 0, "", "", part);', 'S'),
 # page 327, the second figure (the ray's direction off the diagonal): the opening state — the ray's floor line ends at the path's y
 ('src/calculus/direct3d.cpp', 'ly = b + path.count * path.dy;', 'ly = b + path.count * path.dx;', 'S'),
 # page 329, the interval strips: the opening state — b written at its end point
 ('src/calculus/mean_value.cpp', 'DrawStringWorld(pDC, b, 0, rightLabel, axes);', 'DrawStringWorld(pDC, b - m_dXSpan / 20, 0, rightLabel, axes);', 'R'),
 # page 350: 中点 once (click 716,340) — the bars' heights at the middle of each step
 ('src/calculus/sequences.cpp', 'Gbk(u8"中点"))) m_dDemoParam = 0.5;', 'Gbk(u8"中点"))) m_dDemoParam = 0.25;', 'B'),
 # page 336: the opening state — M written as a whole number
 ('src/calculus/sequences.cpp', '"M=", 0, m_dEscapeBound,', '"M=", 2, m_dEscapeBound,', 'R'),
 # solid
 # page 342: 矩形 once (click 862,248) — the element's far edge at y0 + hy
 ('src/solid/field_elements.cpp', '[&](double x) { outlineDot(x, y0 - hy), outlineDot(x, y0 + hy); });', '[&](double x) { outlineDot(x, y0 - hy), outlineDot(x, y0); });', 'D'),
 # page 342: 矩形, 有向, then 正向 (clicks 862,248 then 862,360 then 862,416) — the near edge's arrows point the positive way round
 ('src/solid/field_elements.cpp', 'arrowPair(x0 - k * hx, y0 - hy, x0 + k * hx, y0 - hy);', 'arrowPair(x0 + k * hx, y0 - hy, x0 - k * hx, y0 - hy);', 'D'),
 # page 345: 打开投影 once (click 792,222) — the projection opens
 ('src/solid/scene_frame.cpp', 'm_nProjectionDisplay = m_nProjectionDisplay == 0 ? 1 : 0;', 'm_nProjectionDisplay = m_nProjectionDisplay == 1 ? 1 : 0;', 'B'),
 # page 365: 按z型, then 按x型 (clicks 866,373 then 866,317) — the z cut goes when the x section comes
 ('src/solid/solid_cut.cpp', '        m_bCutZc = 0;\n    }\n    if (TextButton(pDC, R, y + 82', '        m_bCutZc = 1;\n    }\n    if (TextButton(pDC, R, y + 82', 'B'),
 # page 374 (x = cos t, y = sin t): the opening state — each generatrix stands at (x(t), y(t)), shaded by t
 ('src/solid/space_curves.cpp', 'generatrix(Q(X, Y), blend(100, 250, 150, (t - a) / (b - a)));', 'generatrix(Q(Y, X), blend(100, 250, 150, (t - a) / (b - a)));', 'S'),
 # page 374: the opening state — the directrix's copy at the generatrices' far ends
 ('src/solid/space_curves.cpp', 'q.z + gen.z, c);', 'q.z, c);', 'D'),
 # page 374, the helix figure: the opening state — the caption's middle line between x=x(t) and z=z(t)
 ('src/solid/space_curves.cpp', 'caption(m_dZMax - 0.1 * m_dZSpan, u8"空间曲线{y=y(t)  ");', 'caption(m_dZMax - 0.2 * m_dZSpan, u8"空间曲线{y=y(t)  ");', 'R'),
 # page 375: 坐标面 once (click 308,306) — the traces on the three coordinate planes
 ('src/solid/surface_traces.cpp', 'm_dDemoVariant = 1.0, m_bCutZc = 0, m_nProjectionDisplay = 0;', 'm_dDemoVariant = 2.0, m_bCutZc = 0, m_nProjectionDisplay = 0;', 'B'),
 # page 375: 平行坐标面, then z=c (clicks 395,306 then 857,418) — the plane z = c comes in
 ('src/solid/surface_traces.cpp', 'if (TextButton(pDC, R, y + 96, "z=c")) choose(0, 1, 1);', 'if (TextButton(pDC, R, y + 96, "z=c")) choose(0, 0, 1);', 'B'),
 # page 321: 近似和 once (click 872,252) — 体积近似值 written at the top of the box
 ('src/solid/scene_surfaces.cpp', 'const double x = m_dXMin, y = m_dYMin + Dy / 50, z = m_dZMax - Dz / 9;', 'const double x = m_dXMin, y = m_dYMin + Dy / 50, z = m_dZMax - Dz / 6;', 'R'),
 # stats
 # page 212, the binomial figure: n增 once (click 948,267) — n one step up
 ('src/stats/discrete_demo.cpp', 'if (hit(44, T().nUp)) m_nSavedCountN = StepCount(m_nSavedCountN, step);\n    if (hit(66, T().nDown)) m_nSavedCountN = StepCount(m_nSavedCountN, -step);\n    if (hit(88, T().pUp))', 'if (hit(44, T().nUp)) m_nSavedCountN = StepCount(m_nSavedCountN, step + 1);\n    if (hit(66, T().nDown)) m_nSavedCountN = StepCount(m_nSavedCountN, -step);\n    if (hit(88, T().pUp))', 'B'),
 # page 212, the hypergeometric figure: n增 once (click 948,1826) — n one step up
 ('src/stats/discrete_demo.cpp', 'if (hit(44, T().nUp)) m_nSavedCountN = StepCount(m_nSavedCountN, step);\n    if (hit(66, T().nDown)) m_nSavedCountN = StepCount(m_nSavedCountN, -step);\n    if (hit(88, T().bigNUp))', 'if (hit(44, T().nUp)) m_nSavedCountN = StepCount(m_nSavedCountN, -step);\n    if (hit(66, T().nDown)) m_nSavedCountN = StepCount(m_nSavedCountN, -step);\n    if (hit(88, T().bigNUp))', 'B'),
 # page 212, the Poisson figure: the opening state — the variance's label
 ('src/stats/discrete_demo.cpp', 'poissonVariance = Gbk(u8"方差=λ=");', 'poissonVariance = Gbk(u8"方差=λ^2=");', 'R'),
 # page 212, the hypergeometric figure (n 5, N 20, M 8): n增 four times (click 948,1826 four times) — n held at M, not at N
 ('src/stats/discrete_demo.cpp', 'if (m_nSavedCountN > m_nSavedMarkedM) m_nSavedCountN = m_nSavedMarkedM;', 'if (m_nSavedCountN > m_nSavedPopulationN) m_nSavedCountN = m_nSavedMarkedM;', 'S'),
 # page 212 scrolled to 2400, the normal figure (μ = 0, σ = 1): σ增 once (click 951,607) — σ kept positive, μ left at 0
 ('src/stats/continuous_demo.cpp', 'KeepPositive(&m_dSavedSigma);\n        break;\n    case stats::kStudentT:', 'KeepPositive(&m_dSavedMu);\n        break;\n    case stats::kStudentT:', 'S'),
 # page 202, the first figure (σ unknown): a click inside it (476,476) — the t quantile's subscript α/2
 ('src/stats/interval_demo.cpp', 'Small(v, pDC, StatsX(0.25), StatsY(0.05), u8"  ", 3, alpha / 2);\n            Label(v, pDC, StatsX(0.25), StatsY(0), u8"        )="', 'Small(v, pDC, StatsX(0.25), StatsY(0.05), u8"  ", 3, alpha);\n            Label(v, pDC, StatsX(0.25), StatsY(0), u8"        )="', 'R'),
 # page 202, the first figure: a click inside it (476,476) — a dot for each of the n data
 ('src/stats/interval_demo.cpp', 'for (int i = 0; i < n; ++i)\n            DrawDotWorld(pDC, m_adDataX[i]', 'for (int i = 0; i < n - 1; ++i)\n            DrawDotWorld(pDC, m_adDataX[i]', 'D'),
 # page 202, the first figure (α 0.1): a click inside it, then α增加 (clicks 476,476 then 950,280) — α one step up to 0.2
 ('src/stats/interval_demo.cpp', 'constexpr double kMaxAlpha = 0.25;', 'constexpr double kMaxAlpha = 0.15;', 'B'),
 # page 202, the first figure: a click inside it (476,476) — the fill starts at the interval's lower end
 ('src/stats/distribution_kernels.cpp', 'do step(false);\n    while (x < regionStart', 'do step(true);\n    while (x < regionStart', 'D'),
 # page 202 scrolled to 1800, the F test (n = 10, m = 5): the opening state — the mean of the m values of Y
 ('src/stats/test_demo.cpp', 'u8"y=", 3, stats::Mean(m_adDataY, m),', 'u8"y=", 3, stats::Mean(m_adDataY, n),', 'S'),
 # numeric
 # page 201, the Gauss figure: 下一步 once (click 1131,312) — one more row operation
 ('src/numeric/demo_controls.cpp', '        ++m_nDemoStep;', '        m_nDemoStep += 2;', 'B'),
 # page 201, the Gauss figure: 精度 3 位 once (click 45,376) — the elimination kept to three digits
 ('src/numeric/display_controls.cpp', '{u8"3 位", 2}', '{u8"3 位", 3}', 'B'),
 # page 201, the Gauss figure: 保留小数点 A: 2位 once (click 228,717) — A, not b, rounded to two decimals
 ('src/numeric/display_controls.cpp', 'm_nKeepDecimalsA = b.value;', 'm_nKeepDecimalsB = b.value;', 'S'),
 # page 205: the opening state — the unknowns' names x1, x2, x3 over the start vector
 ('src/numeric/iterative_demo.cpp', '"x", 0, j + 1, m_crCurveSetting);\n            DrawLabelValue(pDC, colX(j), m_dYMin + 0.2 * m_dYSpan', '"x", 0, j, m_crCurveSetting);\n            DrawLabelValue(pDC, colX(j), m_dYMin + 0.2 * m_dYSpan', 'R'),
 # page 205: 下一步 once (click 872,254) — 迭代次数 over the last column
 ('src/numeric/iterative_demo.cpp', 'DrawStringWorld(pDC, colX(n), m_dYMax, Gbk(u8"迭代次数"), m_crCurveSetting);', 'DrawStringWorld(pDC, colX(n - 1), m_dYMax, Gbk(u8"迭代次数"), m_crCurveSetting);', 'R'),
 # page 313: 弦截法 once (click 729,441) — the secant's upright from x1 up to f(x1)
 ('src/numeric/root_demo.cpp', 'DrawLineWorld(pDC, x1, 0, x1, f1, line);', 'DrawLineWorld(pDC, x1, 0, x1, f2, line);', 'D'),
 # page 313: ε减少 once (click 729,344) — ε one step down
 ('src/numeric/root_demo.cpp', 'm_dEpsilon *= kEpsilonDown, m_bLoadScriptSettings = FALSE;', 'm_dEpsilon *= kEpsilonUp, m_bLoadScriptSettings = FALSE;', 'B'),
 # page 464: the opening state — m= at its place over the plot
 ('src/numeric/regression_demo.cpp', 'DrawLabelValue(pDC, m_dXMin + 0.6 * m_dXSpan, m_dYMax, "m=", 0, m, m_crCurveSetting);', 'DrawLabelValue(pDC, m_dXMin + 0.5 * m_dXSpan, m_dYMax, "m=", 0, m, m_crCurveSetting);', 'R'),
 # page 464: m增加 once (click 745,312) — the degree one up
 ('src/numeric/regression_demo.cpp', '++m_nSavedCountM, m_bLoadScriptSettings = FALSE;', 'm_nSavedCountM += 2, m_bLoadScriptSettings = FALSE;', 'B'),
 # page 464 (sin x at 10 points of [0, π]): the opening state — Q from the residuals at the points' x
 ('src/numeric/regression_demo.cpp', 'const double r = fit(m_adDataX[i]) - m_adDataY[i];', 'const double r = fit(m_adDataY[i]) - m_adDataY[i];', 'S'),
 # catalog
 # page 372 (the cycloid x = t - sin t, y = 1 - cos t): the opening state — the second derivative from x''
 ('src/catalog/graph_curve.cpp', 'const double xpp = (xNext - 2 * x + xBack) / (dt * dt);', 'const double xpp = (xNext - 2 * y + xBack) / (dt * dt);', 'S'),
 # page 372: the opening state — the upright where dy/dx changes sign reaches the curve
 ('src/catalog/graph_curve.cpp', 'if (d1Prev * d1 <= 0) lines.Line(x, 0.0, x, y, m_crFirstDerivative);', 'if (d1Prev * d1 <= 0) lines.Line(x, 0.0, x, d1, m_crFirstDerivative);', 'D'),
 # page 504 (y = ax² + bx + c): the opening state — the focus and directrix from a, b and c
 ('src/catalog/classical_curves.cpp', ': catalog::ParabolaFocus(A[0], A[3], A[5], false, &focus, &directrix);', ': catalog::ParabolaFocus(A[0], A[3], A[4], false, &focus, &directrix);', 'S'),
 # page 502: a增 once (click 738,284) — the ellipse wider along x, where a lies
 ('src/catalog/classical_curves.cpp', 'const double a = m_dDirM, b = m_dDirN;', 'const double a = m_dDirN, b = m_dDirM;', 'S'),
 # page 233: the opening state — the coefficients' names d= and e= in the second row
 ('src/catalog/panels_steps.cpp', '{"a=", "b=", "c=", "d=", "e=", "f="}', '{"a=", "b=", "c=", "e=", "d=", "f="}', 'R'),
 # page 211, the Period figure: 周期增加 once (click 169,256) — the period a quarter longer
 ('src/catalog/graph_function.cpp', 'constexpr double kPeriodUp = 1.25;', 'constexpr double kPeriodUp = 1.2;', 'B'),
 # page 513: the opening state — c= and f= in the third column
 ('src/catalog/panels_steps.cpp', 'm_dXMin + 0.7 * m_dXSpan};', 'm_dXMin + 0.75 * m_dXSpan};', 'R'),
 # page 2100, the first figure: the opening state — the parabola through three points starts on itself
 ('src/catalog/plot_curves.cpp', 'double uPrev = lo, vPrev = (a * lo + b) * lo + c;', 'double uPrev = lo, vPrev = (a * lo + b) * lo;', 'D'),
 # page 502: the opening state — 在椭圆上选一点P at the top of the plot
 ('src/catalog/classical_curves.cpp', 'capY = m_dYMax - 0.05 * m_dYSpan;', 'capY = m_dYMax - 0.1 * m_dYSpan;', 'R'),
 # page 502: a增 once (click 738,284) — the half axis a one step longer
 ('src/catalog/classical_curves.cpp', 'constexpr double kParamStep = 0.1;', 'constexpr double kParamStep = 0.2;', 'B'),
 # script
 # page 2100, the first figure (the points (2, 0), (1, 1), (2, 2)): the opening state — the parabola through the first point
 ('src/script/annotation_shapes.cpp', 'DrawParabola(pDC, form, space, v[0], v[1], v[2], v[3], v[4], v[5], m_crDefaultPen);', 'DrawParabola(pDC, form, space, v[1], v[0], v[2], v[3], v[4], v[5], m_crDefaultPen);', 'S'),
 # page 2100, the first figure: the opening state — the ellipse's arrows all the way round
 ('src/script/annotation_shapes.cpp', 'for (double t = kArrowStart; t < kArrowEnd; t += kArrowSpacing)', 'for (double t = kArrowStart; t < kArrowEnd - kArrowSpacing; t += kArrowSpacing)', 'D'),
 # page 2100, the first figure: the opening state — the triangle filled inside its green border
 ('src/script/annotation_shapes.cpp', 'FloodFillWorld(pDC, x, y, m_crPen, m_crFill);', 'FloodFillWorld(pDC, x, y, m_crFill, m_crFill);', 'D'),
 # page 2100 scrolled to 2300, the Rectangular figure: the opening state — the rectangle from (x1, y1) to (x2, y2)
 ('src/script/annotation_polygons.cpp', 'FillRectGradientWorld(pDC, v[0], v[2], v[1], v[3], m_crPen, m_crFill);', 'FillRectGradientWorld(pDC, v[0], v[1], v[2], v[3], m_crPen, m_crFill);', 'S'),
 # page 2100 scrolled to 2300, the region figure: the opening state — the polygon's closing side
 ('src/script/annotation_polygons.cpp', 'for (int i = 0; i < n; ++i) {\n        const int j = i + 1 < n ? i + 1 : 0;\n        DrawLineWorld', 'for (int i = 0; i + 1 < n; ++i) {\n        const int j = i + 1 < n ? i + 1 : 0;\n        DrawLineWorld', 'D'),
 # page 2100, the vector figure: the opening state — each Vector2 arrow from its first point to its second
 ('src/script/annotation_vectors.cpp', 'ForEachGroup(*this, n, 4, [&](const double* g) {\n        DrawArrowWorld(pDC, g[0], g[1], g[2], g[3]', 'ForEachGroup(*this, n, 4, [&](const double* g) {\n        DrawArrowWorld(pDC, g[2], g[3], g[0], g[1]', 'D'),
 # page 2100 scrolled to 2300, the region figure (x span 6, y span 5): the opening state — the largest disc inside the region round its point
 ('src/script/annotation_vectors.cpp', 'v = (y - cy) / m_dYSpan;', 'v = (y - cy) / m_dXSpan;', 'S'),
 # page 306 (x span 4, y span 1.9): the opening state — M a twentieth of the x span left of its point
 ('src/script/annotation_calculus.cpp', 'DrawStringWorld(pDC, std::max(x0 - 0.05 * m_dXSpan, m_dXMin + inside), y0, "M",', 'DrawStringWorld(pDC, std::max(x0 - 0.05 * m_dYSpan, m_dXMin + inside), y0, "M",', 'S'),
 # page 306: the opening state — (△y-dy)/△x= at the top left of the plot
 ('src/script/annotation_calculus.cpp', 'DrawLabelNumber(pDC, 0, m_dXMin + 0.1 * m_dXSpan, m_dYMax - 0.1 * m_dYSpan,', 'DrawLabelNumber(pDC, 0, m_dXMin + 0.1 * m_dXSpan, m_dYMax - 0.15 * m_dYSpan,', 'R'),
 # page 2100, the vector figure: the opening state — P+△x written at x0 + △x, not at the cursor
 ('src/script/annotation_labels.cpp', 'if (IsInsideWorldRange(x, y)) DrawStringWorld(pDC, x, y, m_astrCommandLabel[0], m_crPen);', 'if (IsInsideWorldRange(x, y)) DrawStringWorld(pDC, m_dCursorX, y, m_astrCommandLabel[0], m_crPen);', 'R'),
]

# A twenty-first set (--twentyfirst), written apart from the tests; each row
# names the sample page and the presses (clicks at 1280x2400, scrolled where it says)
# under which its change shows.
P21 = [
 # calculus
 # page 319, the first figure: the opening state — Φ(x) in the second-derivative colour
 ('src/calculus/integrals.cpp', 'if (Inside(S, m_dYMin, m_dYMax)) phi.Dot(*this, pDC, x, S, m_crSecondDerivative);', 'if (Inside(S, m_dYMin, m_dYMax)) phi.Dot(*this, pDC, x, S, m_crFirstDerivative);', 'D'),
 # page 319, the first figure: 增量与微分 once (click 281,311) — the increment and the differential shown
 ('src/calculus/integrals.cpp', 'Gbk(u8"增量与微分"))) m_nDemoOption2 = 2;', 'Gbk(u8"增量与微分"))) m_nDemoOption2 = 1;', 'B'),
 # page 319, the first figure: 增量与微分 once (click 281,311) — the level stroke of f(x)dx ends at x + dx
 ('src/calculus/integrals.cpp', 'DrawLineWorld(pDC, x - Dx, top, x, top, m_crCurveSetting);', 'DrawLineWorld(pDC, x - Dx, top, x + Dx, top, m_crCurveSetting);', 'D'),
 # page 319, the first figure (x span 6.5, y span 4): 增量与微分 once (click 281,311) — dx a share of the x span
 ('src/calculus/integrals.cpp', 'const double Dx = m_dStepH * m_dXSpan;', 'const double Dx = m_dStepH * m_dYSpan;', 'S'),
 # page 319, the second figure: 不定积分 once (click 621,1194) — the whole family of antiderivatives
 ('src/calculus/integrals.cpp', 'Gbk(u8"不定积分")))\n        m_dDemoParam = 0;', 'Gbk(u8"不定积分")))\n        m_dDemoParam = 1;', 'B'),
 # page 319, the second figure (x span 6.5, y span 4): 不定积分 once (click 621,1194) — the constants C a share of the y span apart
 ('src/calculus/integrals.cpp', 'const double cStep = m_dParamStep * m_dYSpan;', 'const double cStep = m_dParamStep * m_dXSpan;', 'S'),
 # page 329, the first figure: the opening state (罗尔) — the dot on the curve at ξ
 ('src/calculus/mean_value.cpp', 'DrawDotWorld(pDC, x, y, kDotRadius, kDotRadius, c, c);', 'DrawDotWorld(pDC, x + d, y, kDotRadius, kDotRadius, c, c);', 'D'),
 # page 329, the first figure (x span 7.5, y span 5): the opening state — the tangent strokes at ξ a share of the x span long
 ('src/calculus/mean_value.cpp', 'const double d = m_dParamStep * m_dXSpan, h = m_dDiffStep;', 'const double d = m_dParamStep * m_dYSpan, h = m_dDiffStep;', 'S'),
 # page 329, the interval strips below: the opening state — the bracket rises from a
 ('src/calculus/mean_value.cpp', 'DrawLineWorld(pDC, a, kStrokeFoot, a + kBracketInset, kBracketHeight, bracket);', 'DrawLineWorld(pDC, a, kBracketHeight, a + kBracketInset, kBracketHeight, bracket);', 'D'),
 # page 329, the interval strips below: the opening state — a written left of its dot
 ('src/calculus/mean_value.cpp', 'DrawStringWorld(pDC, a - m_dXSpan / 20, 0, leftLabel, axes);', 'DrawStringWorld(pDC, a + m_dXSpan / 20, 0, leftLabel, axes);', 'R'),
 # solid
 # page 344: 画矢量场 once (click 710,252) — the lattice rows along y by their own index
 ('src/solid/field_elements.cpp', 'm_dYMin + j * m_dYSpan / kLatticeSteps,', 'm_dYMin + k * m_dYSpan / kLatticeSteps,', 'S'),
 # page 344: 含源和汇 once (click 796,252) — the arrows on the lower and the upper surface
 ('src/solid/field_elements.cpp', 'if (zf > zg) DrawFieldArrow(pDC, x, y, onLower ? zg : zf);', 'if (zf > zg) DrawFieldArrow(pDC, x, y, onLower ? zf : zg);', 'D'),
 # page 344: 含源 once (click 862,252) — the closed surface round the source only
 ('src/solid/field_elements.cpp', 'const int which = m_dDemoParam == 1.0 ? 1 : m_dDemoParam == 2.0 ? 2 : 0;', 'const int which = m_dDemoParam == 1.0 ? 2 : m_dDemoParam == 2.0 ? 2 : 0;', 'B'),
 # page 337: the opening state — 重积分中值定理 just above the far corner of the floor
 ('src/solid/partials.cpp', 'DrawString(pDC, sx, sy - height - 2, Gbk(u8"重积分中值定理"), m_crCurveSetting);', 'DrawString(pDC, sx, sy - 2 * height - 2, Gbk(u8"重积分中值定理"), m_crCurveSetting);', 'R'),
 # page 365: 按x型 once (click 867,318) — the part beyond the plane x = c
 ('src/solid/solid_cut.cpp', 'DrawSurfaceScene(pDC, 1, 0, 1, m_dDirM, x2, y1, y2, "x", "y", "z");', 'DrawSurfaceScene(pDC, 1, 0, 0, m_dDirM, x2, y1, y2, "x", "y", "z");', 'D'),
 # page 365: 按z型 once (click 867,373) — the plane z = c alone
 ('src/solid/solid_cut.cpp', 'm_nSectionPlane = 0;\n        m_dDirP', 'm_nSectionPlane = 2;\n        m_dDirP', 'B'),
 # page 341: the opening state — 在底面上选一点 ten pixels right of the z axis top
 ('src/solid/volume_elements.cpp', 'DrawString(pDC, m_nProjOriginX + 10, m_nProjOriginY - m_nProjScaleZ, Gbk(u8"在底面上选一点"),\n               m_crDefaultPen);\n    DrawVolumeElementButtons(pDC, &m_dDZ', 'DrawString(pDC, m_nProjOriginX + 20, m_nProjOriginY - m_nProjScaleZ, Gbk(u8"在底面上选一点"),\n               m_crDefaultPen);\n    DrawVolumeElementButtons(pDC, &m_dDZ', 'R'),
 # page 341: 体元 once (click 862,276) — the inner element dz high
 ('src/solid/volume_elements.cpp', 'DrawCylVolumeElement(pDC, theta0, 0, dTheta, r0, zE, zE + dZ, m_crDefaultFill);', 'DrawCylVolumeElement(pDC, theta0, 0, dTheta, r0, zE, zE + 2 * dZ, m_crDefaultFill);', 'D'),
 # page 341: 分割 once (click 862,248) — each element's red from its angle
 ('src/solid/volume_elements.cpp', 'MakeRGB((1 - u) * L[0] + u * U[0], (1 - s) * L[1] + s * U[1],', 'MakeRGB((1 - s) * L[0] + u * U[0], (1 - s) * L[1] + s * U[1],', 'S'),
 # page 341: the opening state (the point at the origin) — (r,θ,0) and (r,θ,z) left of the point
 ('src/solid/volume_elements.cpp', 'const CPoint at = ClearOfFigureText(pDC, sx - h, sy - lines * h, Gbk(label));', 'const CPoint at = ClearOfFigureText(pDC, sx + h, sy - lines * h, Gbk(label));', 'R'),
 # stats
 # page 212, the binomial figure: n增 once (click 948,267) — n one up, from 10 to 11
 ('src/stats/discrete_demo.cpp', 'const int step = !(tenSteps > 1) ? 1 :', 'const int step = !(tenSteps > 1) ? 2 :', 'B'),
 # page 212, the binomial figure: the opening state — the dot at k = n
 ('src/stats/discrete_demo.cpp', 'for (int k = 0; k <= n; ++k)', 'for (int k = 0; k < n; ++k)', 'D'),
 # page 212, the binomial figure (x span 12, y span 1): the opening state — p= and n= a tenth of the y span up
 ('src/stats/discrete_demo.cpp', 'const double y = m_dYMin + 0.1 * m_dYSpan;\n    DrawLabelValue(pDC, m_dXMin + 0.25', 'const double y = m_dYMin + 0.1 * m_dXSpan;\n    DrawLabelValue(pDC, m_dXMin + 0.25', 'S'),
 # page 212, the Poisson figure: the opening state — 普哇松分布 a quarter of the plot down
 ('src/stats/discrete_demo.cpp', 'm_nPlotTop + m_nPlotHeight / 4, T().poisson,', 'm_nPlotTop + m_nPlotHeight / 5, T().poisson,', 'R'),
 # page 212, the Poisson figure: λ增 once (click 948,1137) — the plot starts at n = -1
 ('src/stats/discrete_demo.cpp', 'm_adSavedWorldRange[0] = -1;\n    m_nSavedCountN = int(xMax) - 1;', 'm_adSavedWorldRange[0] = -2;\n    m_nSavedCountN = int(xMax) - 1;', 'D'),
 # page 212, the hypergeometric figure (x span 7, y span 1): the opening state — n=, N=, M= a tenth of the y span up
 ('src/stats/discrete_demo.cpp', 'const double y = m_dYMin + 0.1 * m_dYSpan;\n    DrawLabelValue(pDC, StatsX(0.15)', 'const double y = m_dYMin + 0.1 * m_dXSpan;\n    DrawLabelValue(pDC, StatsX(0.15)', 'S'),
 # page 202 scrolled to 2300, the first test: t检验 once (click 946,228) — the t quantile to three decimals
 ('src/stats/test_demo.cpp', 'Label(v, pDC, StatsX(0.15), StatsY(0), u8"        )= ", 3, q,', 'Label(v, pDC, StatsX(0.15), StatsY(0), u8"        )= ", 2, q,', 'R'),
 # page 202 scrolled to 2300, the F test (n = 10, m = 5): the opening state — n= shows n
 ('src/stats/test_demo.cpp', 'Label(v, pDC, StatsX(0.7), StatsY(0.2), u8"n=", 0, n);\n        Label(v, pDC, StatsX(0.83)', 'Label(v, pDC, StatsX(0.7), StatsY(0.2), u8"n=", 0, m);\n        Label(v, pDC, StatsX(0.83)', 'S'),
 # page 202 scrolled to 2300, the u test: 左侧 once (click 946,356) — the acceptance region from the left end of the plot
 ('src/stats/test_demo.cpp', 'const double lo = std::isfinite(t.lo) ? t.lo : (positive ? 0.0 : m_dXMin);', 'const double lo = std::isfinite(t.lo) ? t.lo : (positive ? 0.0 : m_dXMax);', 'D'),
 # page 202, the first interval figure: σ已知, then a click in the plot (clicks 946,218 then 476,476) — the upper u quantile
 ('src/stats/interval_demo.cpp', 'Label(v, pDC, StatsX(0.25), StatsY(0), u8"u     =", 3, r.q2);', 'Label(v, pDC, StatsX(0.25), StatsY(0), u8"u     =", 3, r.q1);', 'R'),
 # numeric
 # page 201, the Gauss figure: 开  始 once (click 1131,376) — back to the system as given
 ('src/numeric/demo_controls.cpp', 'm_nDemoStep = restart;', 'm_nDemoStep = restart + 1;', 'B'),
 # page 201, the Gauss figure: 列主元 once (click 1131,441) — the new method starts from the system as given
 ('src/numeric/demo_controls.cpp', 'm_bSelectionPending = TRUE;\n        m_nDemoStep = 0;', 'm_bSelectionPending = TRUE;\n        m_nDemoStep = 1;', 'B'),
 # page 465, the orthogonal-polynomial figure: 单个显示, then 显示全部 (clicks 762,1445 then 762,1413) — the polynomials of degree 0 to n again
 ('src/numeric/approximation_demo.cpp', 'Gbk(u8"显示全部"), m_crCurveSetting))\n        m_nPendingFuncLower = 1,', 'Gbk(u8"显示全部"), m_crCurveSetting))\n        m_nPendingFuncLower = 0,', 'B'),
 # page 201, the Gauss figure: the opening state — the matrix cell in row i, column j
 ('src/numeric/gauss_demo.cpp', 'DrawLabelValue(pDC, cellX(j), rowY(i), "", m_nDecimals, r.a[i][j],', 'DrawLabelValue(pDC, cellX(j), rowY(i), "", m_nDecimals, r.a[j][i],', 'S'),
 # page 201, the row-reduction figure (3 rows, 4 columns): the opening state — the rows a (m+1)-th of the height apart
 ('src/numeric/reduce_demo.cpp', 'const double dx = m_dXSpan / (r.n + 1), dy = m_dYSpan / (r.m + 1);', 'const double dx = m_dXSpan / (r.n + 1), dy = m_dYSpan / (r.n + 1);', 'S'),
 # page 201, the Gauss figure: the opening state — the columns of the augmented matrix a quarter of the width apart
 ('src/numeric/gauss_demo.cpp', 'const double dx = m_dXSpan / (last + 1), dy = m_dYSpan / (r.n + 3);', 'const double dx = m_dXSpan / last, dy = m_dYSpan / (r.n + 3);', 'R'),
 # page 201, the row-reduction figure: the opening state — the pivot columns ξ1, ξ3 counted from one
 ('src/numeric/reduce_demo.cpp', 'DrawLabelValue(pDC, m_dXMin + i * dx, readY, Gbk(u8"ξ"), 0, c + 1,', 'DrawLabelValue(pDC, m_dXMin + i * dx, readY, Gbk(u8"ξ"), 0, c,', 'R'),
 # page 200: 线性方程组 once (click 910,337) — the least-squares system AᵀAx = Aᵀb in place of the quadratic form
 ('src/numeric/descent_demo.cpp', 'if (button(1, u8"线性方程组")) pending(&m_nPendingFuncUpper, numeric::kLinearSystem);', 'if (button(1, u8"线性方程组")) pending(&m_nPendingFuncUpper, numeric::kQuadraticForm);', 'B'),
 # page 200 (b = (4, -3)): the opening state — the level colours of ½x′Ax - b′x
 ('src/numeric/descent_demo.cpp', '-B[0][2], -B[1][2], 0};', '-B[1][2], -B[0][2], 0};', 'S'),
 # page 200: the opening state — the level colours of the quadratic form
 ('src/numeric/descent_demo.cpp', 'DrawLevelColourMap(pDC, kind == numeric::kNonlinearSystem ? 0 : 1);', 'DrawLevelColourMap(pDC, kind == numeric::kNonlinearSystem ? 1 : 0);', 'D'),
 # catalog
 # page 231: the opening state — the second column of coefficients four tenths of the plot in
 ('src/catalog/panels_steps.cpp', 'const double xs[3] = {m_dXMin + 0.1 * m_dXSpan, m_dXMin + 0.4 * m_dXSpan,', 'const double xs[3] = {m_dXMin + 0.1 * m_dXSpan, m_dXMin + 0.5 * m_dXSpan,', 'R'),
 # page 319: the opening state — the third arrow box ends where its two arrows do
 ('src/catalog/graph_function.cpp', 'const int nominal[4][2] = {{6, 78}, {90, 162}, {174, 210}, {222, 258}};', 'const int nominal[4][2] = {{6, 78}, {90, 162}, {174, 214}, {222, 258}};', 'D'),
 # page 371
 ('src/catalog/graph_function.cpp', 'DrawString(pDC, m_nPlotRight - (4 * lineH + 24), m_nPlotTop, Labels().firstDerivative,', 'DrawString(pDC, m_nPlotRight - (4 * lineH + 24), m_nPlotTop + lineH, Labels().firstDerivative,', 'R'),
 # page 319, both figures: the opening state — the origin mark where y = 0
 ('src/catalog/graph_function.cpp', 'const double fy = m_nPlotBottom + m_dYMin / m_dYSpan * m_nPlotHeight;', 'const double fy = m_nPlotBottom - m_dYMin / m_dYSpan * m_nPlotHeight;', 'D'),
 # page 319, both figures: the opening state — the x tick values four pixels below the plot
 ('src/catalog/graph_function.cpp', 'const int xRowTop = m_nPlotBottom + 4;', 'const int xRowTop = m_nPlotBottom + 8;', 'R'),
 # page 504 (y = ax² + bx + c): a增 once (click 738,284) — a one step up
 ('src/catalog/classical_curves.cpp', 'u8"上下", u8"左右"});\n    if (ClassicalButton(pDC, 0, u8"a增", bx)) m_dDirM += kParamStep;', 'u8"上下", u8"左右"});\n    if (ClassicalButton(pDC, 0, u8"a增", bx)) m_dDirM += 2 * kParamStep;', 'B'),
 # page 504: 左右 once (click 738,510) — the focus and directrix of x = ay² + by + c from a, b and c
 ('src/catalog/classical_curves.cpp', 'catalog::ParabolaFocus(A[2], A[4], A[5], true,', 'catalog::ParabolaFocus(A[2], A[3], A[5], true,', 'S'),
 # page 503 (the hyperbola): the opening state — the second asymptote in the fill colour
 ('src/catalog/classical_curves.cpp', 'DrawLineAcrossWorld(pDC, 0, 0, -slope, fill);', 'DrawLineAcrossWorld(pDC, 0, 0, -slope, pen);', 'D'),
 # page 503 (the hyperbola, foci on the x axis): the opening state — the focus F1 at (c, 0)
 ('src/catalog/classical_curves.cpp', 'DrawDotWorld(pDC, f1.x, f1.y, kDotRadius, kDotRadius, fill, fill);\n    DrawDotWorld(pDC, f2.x', 'DrawDotWorld(pDC, f1.y, f1.x, kDotRadius, kDotRadius, fill, fill);\n    DrawDotWorld(pDC, f2.x', 'S'),
 # page 503 (the hyperbola): the opening state — the second focus ringed in the fill colour
 ('src/catalog/classical_curves.cpp', 'DrawDotWorld(pDC, f2.x, f2.y, kDotRadius, kDotRadius, fill, fill);\n}\n\nvoid CPemroView::DrawClassicalParabola', 'DrawDotWorld(pDC, f2.x, f2.y, kDotRadius, kDotRadius, pen, fill);\n}\n\nvoid CPemroView::DrawClassicalParabola', 'D'),
 # script
 # page 214, the choice question: B once (click 357,1539) — 对 or 错 shown on the right
 ('src/script/answer_commands.cpp', 'm_nAnswerVerdictBlock = nBlock;', 'm_nAnswerVerdictBlock = nBlock + 1;', 'B'),
 # page 214, example 1: 解答 once (click 98,843) — its own answer opens
 ('src/script/answer_commands.cpp', '                         m_crLeftFrame))\n        ToggleAnswerBlock(nBlock);', '                         m_crLeftFrame))\n        ToggleAnswerBlock(nBlock + 1);', 'B'),
 # page 214, the choice question: 查看解答 once (click 738,1539) — its own solution opens
 ('src/script/answer_commands.cpp', 'ToggleAnswerBlock(nBlock);\n        return;', 'ToggleAnswerBlock(nBlock + 1);\n        return;', 'B'),
 # page 214, the choice question: the opening state — 选择答案 in the first-derivative colour
 ('src/script/answer_commands.cpp', 'GbkText(u8"选择答案"),\n                     m_crFirstDerivative', 'GbkText(u8"选择答案"),\n                     m_crCurveSetting', 'R'),
 # page 214, the folded answers: the opening state — 解答, 证明, 补充, 源程序 on the closed blocks
 ('src/script/answer_commands.cpp', 'kFoldCaptions[nKind][IsAnswerBlockClosed(nBlock) ? 0 : 1]', 'kFoldCaptions[nKind][IsAnswerBlockClosed(nBlock) ? 1 : 0]', 'R'),
 # page 306, the first figure (x span 4, y span 1.9): the opening state — △x a share of the x span
 ('src/script/annotation_calculus.cpp', 'const double x1 = x0 + m_dStepH * m_dXSpan * m_nDeltaXSign;', 'const double x1 = x0 + m_dStepH * m_dYSpan * m_nDeltaXSign;', 'S'),
 # page 306, the chord figure (x span 4, y span 1.9): the opening state — the chord a share of the x span long
 ('src/script/annotation_calculus.cpp', 'const double length = m_dStepH * m_dXSpan;', 'const double length = m_dStepH * m_dYSpan;', 'S'),
 # page 369, the first curvature figure (x span 4, y span 1.9): the opening state — the arc Δs a share of the x span long
 ('src/script/annotation_calculus.cpp', 'const double h = kCurveStep, length = m_dStepH * m_dXSpan;', 'const double h = kCurveStep, length = m_dStepH * m_dYSpan;', 'S'),
 # page 2101, the plane figure: the opening state — the Ellipse3 dot at the cursor ringed in the pen colour, filled in the fill colour
 ('src/script/annotation_shapes.cpp', 'DrawDotProjected(pDC, x, y, z, rx, ry, m_crPen, m_crFill);', 'DrawDotProjected(pDC, x, y, z, rx, ry, m_crFill, m_crPen);', 'D'),
 # page 369, the second curvature figure (the evolute): the opening state — the centre of curvature D filled in the second-derivative colour
 ('src/script/annotation_calculus.cpp', 'DrawDotWorld(pDC, cx, cy, kMarkRadius, kMarkRadius, m_crSecondDerivative,\n                     m_crSecondDerivative);', 'DrawDotWorld(pDC, cx, cy, kMarkRadius, kMarkRadius, m_crSecondDerivative,\n                     m_crFirstDerivative);', 'D'),
]

# A twenty-second set (--twentysecond), written apart from the tests; each row
# names the sample page and the presses (clicks at 1280x2400, scrolled where it says)
# under which its change shows.
P22 = [
 # calculus
 # page 326: a point on the curve, then dx减 (clicks 549,450 then 750,340) — each press makes the slices 0.8 as thick
 ('src/calculus/revolution.cpp', 'm_dStepH = std::max(m_dStepH * 0.8, kMinElement);', 'm_dStepH = std::max(m_dStepH * 0.75, kMinElement);', 'B'),
 # page 326: a point on the curve (click 549,450) — each slice's edge arc in the first-derivative colour
 ('src/calculus/revolution.cpp', 'DrawShadedArcWorld(pDC, x0, c, r / 8, r, kEdgeFrom, kEdgeTo, m_crFirstDerivative);', 'DrawShadedArcWorld(pDC, x0, c, r / 8, r, kEdgeFrom, kEdgeTo, m_crSecondDerivative);', 'D'),
 # page 326: a point on the curve (click 549,450) — the volume read-out 0.55 of the x span across
 ('src/calculus/revolution.cpp', 'const double vx = m_dXMin + 0.55 * m_dXSpan;\n    DrawLabelValue(pDC, vx, m_dYMin + 0.2 * m_dYSpan, Gbk(u8"旋转体体积:")', 'const double vx = m_dXMin + 0.5 * m_dXSpan;\n    DrawLabelValue(pDC, vx, m_dYMin + 0.2 * m_dYSpan, Gbk(u8"旋转体体积:")', 'R'),
 # page 303 (x span 16, y span 1.5): the opening state — the ε band a share of the y span high
 ('src/calculus/epsilon_delta.cpp', 'const double band = m_dEpsilon * m_dYSpan;', 'const double band = m_dEpsilon * m_dXSpan;', 'S'),
 # page 211, the horizontal-line figure: the opening state — the level line y = F(x0) in the first-derivative colour
 ('src/calculus/sections_calculus.cpp', 'DrawLineWorld(pDC, m_dXMin, y0, m_dXMax, y0, m_crFirstDerivative);', 'DrawLineWorld(pDC, m_dXMin, y0, m_dXMax, y0, m_crSecondDerivative);', 'D'),
 # page 368 (x span 4.2, y span 2.4): the opening state — the area read-outs a fifth of the x span in
 ('src/calculus/polygons.cpp', 'x2 = m_dXMin + 0.2 * m_dXSpan;', 'x2 = m_dXMin + 0.2 * m_dYSpan;', 'S'),
 # page 211, the horizontal-line figure (x span 6, y span 10): the opening state — the level's tolerance a share of the y span
 ('src/calculus/sections_calculus.cpp', 'tol = kLevelTolerance * (m_dYMax - m_dYMin);', 'tol = kLevelTolerance * (m_dXMax - m_dXMin);', 'S'),
 # page 319, the first figure: 变上限函数 once (click 150,311) — the variable upper limit view, not the differential one
 ('src/calculus/integrals.cpp', 'Gbk(u8"变上限函数"))) m_nDemoOption2 = 1;', 'Gbk(u8"变上限函数"))) m_nDemoOption2 = 2;', 'B'),
 # page 319, the second figure: 原函数 once (click 708,1194) — one antiderivative, not the family
 ('src/calculus/integrals.cpp', 'Gbk(u8"原函数"))) m_dDemoParam = 1;', 'Gbk(u8"原函数"))) m_dDemoParam = 0;', 'B'),
 # page 338: the opening state — the term count a fifth of the x span in
 ('src/calculus/fourier.cpp', 'DrawLabelNumber(pDC, 0, m_dXMin + 0.2 * m_dXSpan, m_dYMin + 0.22 * m_dYSpan,', 'DrawLabelNumber(pDC, 0, m_dXMin + 0.25 * m_dXSpan, m_dYMin + 0.22 * m_dYSpan,', 'R'),
 # solid
 # page 342 (x span 3, z span 2.5): 矩形 once (click 862,248) — the patch shaded by its height over the z span
 ('src/solid/field_elements.cpp', 'const double z = f(x, y), s = (z - m_dZMin) / m_dZSpan;', 'const double z = f(x, y), s = (z - m_dZMin) / m_dXSpan;', 'S'),
 # page 342: 矩形 once (click 862,248) — the patch's dots on the floor in the fill colour
 ('src/solid/field_elements.cpp', 'dot(x, y, m_dZMin, m_crDefaultFill);', 'dot(x, y, m_dZMin, m_crDefaultPen);', 'D'),
 # page 342: 矩形, 有向, then 正向 (clicks 862,248 then 862,360 then 862,416) — the upper pair of arrows runs along y = y0 + h
 ('src/solid/field_elements.cpp', 'arrowPair(x0 + k * hx, y0 + hy, x0 - k * hx, y0 + hy);', 'arrowPair(x0 + k * hx, y0 + hy, x0 - k * hx, y0 - hy);', 'D'),
 # page 341: 分割 once (click 862,248) — each cell's third colour channel from its radius and its height
 ('src/solid/volume_elements.cpp', 'w = (r / R + s) / 2;', 'w = (r / R + u) / 2;', 'S'),
 # page 341: 体元 once (click 862,276) — the element's lower blocks reach 0.3 of the z span
 ('src/solid/volume_elements.cpp', 'const double zE = Max2(zP, m_dZMin + 0.3 * m_dZSpan);', 'const double zE = Max2(zP, m_dZMin + 0.4 * m_dZSpan);', 'D'),
 # page 341: the opening state (the point at the origin) — the label (r,θ,0) one line above its point
 ('src/solid/volume_elements.cpp', 'DrawCoordinateArrow3D(pDC, origin, foot, 0, 1, u8"(r,θ,0)");', 'DrawCoordinateArrow3D(pDC, origin, foot, 0, 2, u8"(r,θ,0)");', 'R'),
 # page 375: 坐标面 once (click 308,306) — the trace in the plane y = 0 in the curve colour
 ('src/solid/surface_traces.cpp', 'DrawCube(pDC, 1, m_dXMin, 0, m_dZMin, m_dXMax, 0, 0, onY);', 'DrawCube(pDC, 1, m_dXMin, 0, m_dZMin, m_dXMax, 0, 0, onX);', 'D'),
 # page 321: 近似和 once (click 872,252) — the prisms' y step from the y projection scale
 ('src/solid/riemann_prisms.cpp', 'p.stepY = 0.5 * v.m_dYSpan / v.m_nProjScaleY,', 'p.stepY = 0.5 * v.m_dYSpan / v.m_nProjScaleX,', 'S'),
 # page 375: Meshx 增加 once (click 110,306) — the x divisions grow, not the y ones
 ('src/solid/scene_frame.cpp', 'density(&m_nMeshDivX, L - ch / 2 - 10, L - ch / 2 + 30, T);', 'density(&m_nMeshDivY, L - ch / 2 - 10, L - ch / 2 + 30, T);', 'B'),
 # page 341: the opening state (the point at the origin) — the label (r,θ,z) two lines above the origin
 ('src/solid/volume_elements.cpp', 'DrawCoordinateArrow3D(pDC, foot, top, 1, atOrigin ? 2 : 1, u8"(r,θ,z)");', 'DrawCoordinateArrow3D(pDC, foot, top, 1, atOrigin ? 3 : 1, u8"(r,θ,z)");', 'R'),
 # stats
 # page 202, the first figure: a click inside it, then α增加 twice (clicks 476,476 then 950,280 twice) — α past its top stays at the top
 ('src/stats/interval_demo.cpp', 'if (m_dSavedSignificance > kMaxAlpha) m_dSavedSignificance = kMaxAlpha;', 'if (m_dSavedSignificance > kMaxAlpha) m_dSavedSignificance = kMinAlpha;', 'B'),
 # page 212, the Poisson figure: the opening state — a dot at every k up to the last
 ('src/stats/discrete_demo.cpp', 'for (int k = 0; k <= m_nCountN; ++k)', 'for (int k = 0; k < m_nCountN; ++k)', 'D'),
 # page 212, the hypergeometric figure: the opening state — the dots up to min(n, M)
 ('src/stats/discrete_demo.cpp', 'for (int k = 0; k <= last; ++k)', 'for (int k = 0; k < last; ++k)', 'D'),
 # page 212, the binomial figure: the opening state — its title a third of the plot across
 ('src/stats/discrete_demo.cpp', 'DrawString(pDC, m_nPlotLeft + m_nPlotWidth / 3, m_nPlotTop + m_nPlotHeight / 4,\n               n == 1', 'DrawString(pDC, m_nPlotLeft + m_nPlotWidth / 4, m_nPlotTop + m_nPlotHeight / 4,\n               n == 1', 'R'),
 # page 212 scrolled to 1900, the normal figure: a click inside it (450,1300) — the legend's second row a ninth of the plot down
 ('src/stats/continuous_demo.cpp', 'm_nPlotTop + m_nPlotHeight / 9};', 'm_nPlotTop + m_nPlotHeight / 8};', 'D'),
 # page 212 scrolled to 1900, the normal figure: a click inside it (450,1300) — μ= and σ= a tenth of the y span up
 ('src/stats/continuous_demo.cpp', 'DrawLabelValue(pDC, StatsX(params[i].at), m_dYMin + 0.1 * m_dYSpan,', 'DrawLabelValue(pDC, StatsX(params[i].at), m_dYMin + 0.15 * m_dYSpan,', 'R'),
 # page 212 scrolled to 3200, the F figure: n增 once (click 945,1198) — n grows, not m
 ('src/stats/continuous_demo.cpp', 'case stats::kFisherF:\n        count(&m_nSavedCountN, 0);', 'case stats::kFisherF:\n        count(&m_nSavedCountN, 2);', 'B'),
 # page 202, the first figure: a click inside it (476,476) — the lower bound's subscript 1
 ('src/stats/interval_demo.cpp', 'r.lower);\n            Small(v, pDC, StatsX(0.25), StatsY(0.15), u8"   ", 0, 1);', 'r.lower);\n            Small(v, pDC, StatsX(0.25), StatsY(0.15), u8"   ", 0, 2);', 'R'),
 # page 202, the first figure (one sample of 10): a click inside it (476,476) — n from the first count, m from the second
 ('src/stats/interval_demo.cpp', 'int n = m_nCountN, m = m_nCountM;', 'int n = m_nCountM, m = m_nCountN;', 'S'),
 # page 212 scrolled to 3200, the Γ figure (α = 5, β = 6): a click inside it (400,2100) — α= shows α, β= shows β
 ('src/stats/continuous_demo.cpp', 'ga = v.m_dGammaAlpha, gb = v.m_dGammaBeta;', 'ga = v.m_dGammaBeta, gb = v.m_dGammaAlpha;', 'S'),
 # numeric
 # page 204, the power figure: 平移法, then P减少 (clicks 860,512 then 860,640) — p one step lower
 ('src/numeric/power_demo.cpp', 'm_dStepH -= m_dParamStep;', 'm_dStepH -= 2 * m_dParamStep;', 'B'),
 # page 204, the power figure: 下一步 twice (click 848,254 twice) — the column head i 1.3 columns past the last component
 ('src/numeric/power_demo.cpp', 'DrawLabelValue(pDC, m_dXMin + (n + 1.3) * colW, m_dYMax, "i"', 'DrawLabelValue(pDC, m_dXMin + (n + 1.5) * colW, m_dYMax, "i"', 'R'),
 # page 204, the Jacobi figure: the opening state — ε= at 0.7 of the x span
 ('src/numeric/jacobi_demo.cpp', 'DrawLabelValue(pDC, m_dXMin + 0.7 * m_dXSpan, m_dYMin + 0.1 * m_dYSpan, Gbk(u8"ε="),', 'DrawLabelValue(pDC, m_dXMin + 0.75 * m_dXSpan, m_dYMin + 0.1 * m_dYSpan, Gbk(u8"ε="),', 'R'),
 # page 203: 改 进, then 下一步 (clicks 868,474 then 872,312) — the improved factors' diagonal in the default pen
 ('src/numeric/lu_demo.cpp', 'const COLORREF diagonal = r.method <= 1 ? m_crCurveSetting : m_crDefaultPen;', 'const COLORREF diagonal = r.method <= 2 ? m_crCurveSetting : m_crDefaultPen;', 'D'),
 # page 204, the Jacobi figure: the opening state — before the rotation the columns p, q of V in the second-derivative colour
 ('src/numeric/jacobi_demo.cpp', 'const COLORREF pivotColumns = before ? m_crSecondDerivative : m_crFirstDerivative;', 'const COLORREF pivotColumns = before ? m_crFirstDerivative : m_crSecondDerivative;', 'D'),
 # page 367: the opening state — the title at 0.6 of the x span
 ('src/numeric/romberg_demo.cpp', 'DrawStringWorld(pDC, m_dXMin + 0.6 * m_dXSpan, m_dYMin + 0.1 * m_dYSpan, Gbk(u8"Romberg积分"),', 'DrawStringWorld(pDC, m_dXMin + 0.65 * m_dXSpan, m_dYMin + 0.1 * m_dYSpan, Gbk(u8"Romberg积分"),', 'D'),
 # page 312 (x span 3, y span 8): 显示数据 once (click 740,538) — the table's rows a tenth of the y span apart
 ('src/numeric/root_demo.cpp', 'auto rowY = [&] { return m_dYMax - row * ys / 10; };', 'auto rowY = [&] { return m_dYMax - row * xs / 10; };', 'S'),
 # page 464 (x span 3.8, y span 1.8): 显示方程组 once (click 770,474) — the normal equations' rows spread over the y span
 ('src/numeric/regression_demo.cpp', 'const double y = m_dYMin + (m + 1 - r) * m_dYSpan / (m + 2);', 'const double y = m_dYMin + (m + 1 - r) * m_dXSpan / (m + 2);', 'S'),
 # page 367: 显示数据 once (click 752,330) — the list's right column half the x span in
 ('src/numeric/romberg_demo.cpp', 'const double px = leftColumn ? m_dXMin : m_dXMin + 0.5 * m_dXSpan;', 'const double px = leftColumn ? m_dXMin : m_dXMin + 0.45 * m_dXSpan;', 'R'),
 # page 464: 显示方程组 once (click 770,474) — the equations shown, not the coefficients
 ('src/numeric/regression_demo.cpp', 'constexpr int selector[] = {1, 2, 0};', 'constexpr int selector[] = {2, 1, 0};', 'B'),
 # catalog
 # page 231 (x span 8, y span 6): the opening state — the coefficient rows a tenth of the y span apart
 ('src/catalog/panels_steps.cpp', 'double rowStep = 0.1 * m_dYSpan;', 'double rowStep = 0.1 * m_dXSpan;', 'S'),
 # page 233: the opening state — the first coefficient row a twentieth of the y span below the top
 ('src/catalog/panels_steps.cpp', 'const double ys[2] = {m_dYMax - 0.05 * m_dYSpan,', 'const double ys[2] = {m_dYMax - 0.08 * m_dYSpan,', 'R'),
 # page 233: the opening state — the origin's o 4 pixels right of the axes' crossing
 ('src/catalog/graph_function.cpp', 'PutTypesetText(pDC, x0 + 4, y0 - 16, "o", 1);', 'PutTypesetText(pDC, x0 + 6, y0 - 16, "o", 1);', 'D'),
 # page 507: the opening state — the foci's dots in the fill colour all through
 ('src/catalog/classical_curves.cpp', 'DrawDotWorld(pDC, f1.x, f1.y, kDotRadius, kDotRadius, fill, fill);\n        DrawDotWorld(pDC, f2.x', 'DrawDotWorld(pDC, f1.x, f1.y, kDotRadius, kDotRadius, pen, fill);\n        DrawDotWorld(pDC, f2.x', 'D'),
 # page 508 (x span 9, y span 3.8): a click in the plot (400,400) — the traced cycloid stepped by a share of the x span
 ('src/catalog/classical_curves.cpp', 'const double step = TraceStep(px, kTraceStep * m_dXSpan);', 'const double step = TraceStep(px, kTraceStep * m_dYSpan);', 'S'),
 # page 510: the opening state — the rolling circle about (a/2, 0)
 ('src/catalog/classical_curves.cpp', 'DrawArcWorld(pDC, b / 2, 0.0, 0.5, 0.5, 0.0, 6.28, pen);', 'DrawArcWorld(pDC, b, 0.0, 0.5, 0.5, 0.0, 6.28, pen);', 'D'),
 # page 510: 顶点(-2a,0) once (click 724,316) — the coefficients of the left vertex
 ('src/catalog/classical_curves.cpp', 'kLeft[6] = {1, -1, 1, 1, -1, 1};', 'kLeft[6] = {1, -1, 1, 1, 1, 1};', 'B'),
 # page 505: a click in the plot (400,400) — the traced sine points in the fill colour
 ('src/catalog/classical_curves.cpp', 'DrawLineWorld(pDC, u, y, u, y, fill);', 'DrawLineWorld(pDC, u, y, u, y, pen);', 'D'),
 # page 510: 顶点(2a,0) once (click 724,284) — x max the vertex's own
 ('src/catalog/classical_curves.cpp', 'm_adSavedWorldRange[1] = xmax;', 'm_adSavedWorldRange[1] = xmax + xmin;', 'B'),
 # page 507: a click in the plot (400,400) — the product read-out a twentieth of the x span in
 ('src/catalog/classical_curves.cpp', 'PlanePoint readout{m_dXMin + 0.05 * m_dXSpan, m_dYMin + 0.1 * m_dYSpan};', 'PlanePoint readout{m_dXMin + 0.08 * m_dXSpan, m_dYMin + 0.1 * m_dYSpan};', 'R'),
 # script
 # page 2100, the vector figure: the opening state — the DotVector arrow ends at (x2, y2)
 ('src/script/annotation_vectors.cpp', 'm_crPen, m_crPen);\n        DrawArrowWorld(pDC, g[0], g[1], g[2], g[3]', 'm_crPen, m_crPen);\n        DrawArrowWorld(pDC, g[0], g[1], g[3], g[2]', 'S'),
 # page 2101: the opening state — the Cube's far corner (x2, y2, z2)
 ('src/script/annotation_planes.cpp', 'DrawCube(pDC, kCubeAllEdges, v[0], v[1], v[2], v[3], v[4], v[5], m_crPen);', 'DrawCube(pDC, kCubeAllEdges, v[0], v[1], v[2], v[3], v[5], v[4], m_crPen);', 'S'),
 # page 2100, the first figure: the opening state — the Ellipse2 arrows 0.79 rad apart
 ('src/script/annotation_shapes.cpp', 'constexpr double kArrowSpacing = 0.79;', 'constexpr double kArrowSpacing = 0.69;', 'D'),
 # page 2100 scrolled to 2300, the Rectangular figure (x span 6, y span 5): the opening state — the dots a share of the x span apart
 ('src/script/annotation_polygons.cpp', 'ForEachRowEntry(m_dXMin, m_dXMax, m_dXMax - m_dXMin, n,', 'ForEachRowEntry(m_dXMin, m_dXMax, m_dYMax - m_dYMin, n,', 'S'),
 # page 2100, the first figure (x from -3 to 3, y from -1 to 5): the opening state — the LINE2 trace stops at the y range
 ('src/script/annotation_lines.cpp', 'annotation::SlabInterval(y0, s, m_dYMin, m_dYMax, &ly, &hy);', 'annotation::SlabInterval(y0, s, m_dXMin, m_dXMax, &ly, &hy);', 'S'),
 # page 2100 scrolled to 2300, the region figure: the opening state — the BoundaryVector arrows one step apart past their own length
 ('src/script/annotation_vectors.cpp', '-kBoundaryArrowAngle) + step;', '-kBoundaryArrowAngle) + 2 * step;', 'D'),
 # page 2100 scrolled to 2300, the Rectangular figure: the opening state — the BoxLine chord along (1.6, 1.5)
 ('src/script/annotation_planes.cpp', 'const double ax = v[4], ay = v[5];', 'const double ax = v[4], ay = v[4];', 'S'),
 # page 2101: the opening state — the Polygon3 face in its fill colour
 ('src/script/annotation_polygons.cpp', 'FillPolygon3D(pDC, x, y, z, n, m_crFill);', 'FillPolygon3D(pDC, x, y, z, n, m_crPen);', 'D'),
 # page 214, the choice question: B once (click 357,1539) — the verdict 4 pixels right of the row
 ('src/script/answer_commands.cpp', 'FilledTextButton(pDC, R + 4, T + 2, W / 12, H - 4,', 'FilledTextButton(pDC, R + 8, T + 2, W / 12, H - 4,', 'R'),
 # page 214, the choice question: the opening state — the button C at 9/20 of the row
 ('src/script/answer_commands.cpp', 'L + 9 * W / 20 + 2,', 'L + 10 * W / 20 + 2,', 'R'),
]


# A twenty-third set (--twentythird), written apart from the tests; each row
# names the sample page and the presses (clicks at 1280x2400, scrolled where it says)
# under which its change shows; the last twenty are in the mathematics libraries.
P23 = [
 # calculus
 # page 373: a click in the scene (500,500) — the marked generator at θ = 2
 ('src/calculus/cone3d.cpp', 'constexpr double kMarkedTheta = 2.0;', 'constexpr double kMarkedTheta = 2.5;', 'D'),
 # page 381, the spring figure: the opening state — q= at six decimals
 ('src/calculus/vibration.cpp', '"q=", 6, m_dOdeQ,', '"q=", 5, m_dOdeQ,', 'R'),
 # page 381, the spring figure: q增大 once (click 767,1317) — q grows by one step
 ('src/calculus/vibration.cpp', '{u8"q增大", 94, &CPemroView::m_dSavedOdeQ, &CPemroView::m_dOdeQ, 1},', '{u8"q增大", 94, &CPemroView::m_dSavedOdeQ, &CPemroView::m_dOdeQ, 2},', 'B'),
 # page 381, the spring figure: the opening state — the rest point's dot filled in the curve colour
 ('src/calculus/vibration.cpp', 'DrawDotWorld(pDC, xa, ym, 3, 3, m_crCurveSetting, m_crCurveSetting);', 'DrawDotWorld(pDC, xa, ym, 3, 3, m_crCurveSetting, m_crSecondDerivative);', 'D'),
 # page 320 scrolled to 1800, the polar region (四): the opening state — the region filled in RGB(0,155,155)
 ('src/calculus/regions.cpp', 'constexpr COLORREF kPolarFill = RGB(0, 155, 155);', 'constexpr COLORREF kPolarFill = RGB(0, 155, 255);', 'D'),
 # page 320 scrolled to 1800, the polar region (四): the opening state — the arrow to r=sinθ ends on the inner curve at θ = (a+b)/2
 ('src/calculus/regions.cpp', 'const double gx = gm * std::cos(tm), gy = gm * std::sin(tm);', 'const double gx = gm * std::cos(tm), gy = fm * std::sin(tm);', 'S'),
 # page 320 scrolled to 1800, the strip figure (三): a click in the region, then dx减 (clicks 524,413 then 750,281) — the strip 0.8 as wide
 ('src/calculus/sections_integrals.cpp', '{u8"dx减", 26, 1, 0, 0.8}', '{u8"dx减", 26, 1, 0, 0.75}', 'B'),
 # solid
 # page 378: the opening state — the upper mesh graded from grey 150 toward the mesh colour
 ('src/solid/curvilinear_surfaces.cpp', 'const int grey150[3] = {150, 150, 150}', 'const int grey150[3] = {150, 150, 250}', 'D'),
 # page 378: the opening state — the φ cells 7.85/M apart
 ('src/solid/curvilinear_surfaces.cpp', 'const double dT = 15.7 / M, dP = 7.85 / M;', 'const double dT = 15.7 / M, dP = 6.28 / M;', 'D'),
 # page 379 (x span 3.2, z span 2.2): the opening state — the θ_r cells a share of the z span apart
 ('src/solid/curvilinear_surfaces.cpp', 'form == 0 ? m_dZSpan / M :', 'form == 0 ? m_dXSpan / M :', 'S'),
 # page 2101: the opening state — the Cube's front edges meet at corner 7 (x2, y2, z2)
 ('src/solid/scene_marks.cpp', 'kFrontEdges[] = {{5, 7}, {3, 7}, {6, 7}};', 'kFrontEdges[] = {{5, 7}, {3, 7}, {6, 5}};', 'D'),
 # page 2101: the opening state — the Cube's back edges from corner 0 to corners 4, 2 and 1
 ('src/solid/scene_marks.cpp', 'kBackEdges[] = {{0, 4}, {0, 2}, {0, 1}};', 'kBackEdges[] = {{0, 6}, {0, 2}, {0, 1}};', 'D'),
 # page 364: the opening state — the upper mesh tinted by the mean of its place across and its height
 ('src/solid/surface_mesh.cpp', 'return Tinted((Ux() + h) / 2, m_dBrightness, m_tints[kUpperTint]);', 'return Tinted((Ux() + h) / 3, m_dBrightness, m_tints[kUpperTint]);', 'D'),
 # page 364 (y from -1.5, z from -2.5): the opening state — the mesh colour from the height over the z range
 ('src/solid/surface_mesh.cpp', 'double Height(double f0) const { return (f0 - v.m_dZMin) / Dz; }', 'double Height(double f0) const { return (f0 - v.m_dYMin) / Dz; }', 'S'),
 # stats
 # page 202 scrolled to 2300, the first test: a click in the figure (500,500) — n= a fifth of the y span down
 ('src/stats/test_demo.cpp', 'u8"―", -1, 0, 0, 0.1);\n        Label(v, pDC, StatsX(0.7), StatsY(0.2), u8"n=", 0, n);', 'u8"―", -1, 0, 0, 0.1);\n        Label(v, pDC, StatsX(0.7), StatsY(0.25), u8"n=", 0, n);', 'R'),
 # page 202 scrolled to 2300, the first test: a click in the figure (500,500) — the verdict at 0.3 of the x span
 ('src/stats/test_demo.cpp', 'DrawStringWorld(pDC, StatsX(0.3), StatsY(0.5), Gbk(t.accepted', 'DrawStringWorld(pDC, StatsX(0.35), StatsY(0.5), Gbk(t.accepted', 'R'),
 # page 212, the Poisson figure: the opening state — y up to 0.8
 ('src/stats/discrete_demo.cpp', 'm_adSavedWorldRange[2] = -0.2;\n    m_adSavedWorldRange[3] = 0.8;\n    SaveRestoreDisplaySettings(0);\n\n    const double lambda', 'm_adSavedWorldRange[2] = -0.2;\n    m_adSavedWorldRange[3] = 0.9;\n    SaveRestoreDisplaySettings(0);\n\n    const double lambda', 'D'),
 # page 212 scrolled to 2300, the normal figure: the opening state — the title a sixth of the plot down
 ('src/stats/continuous_demo.cpp', 'm_nPlotTop + m_nPlotHeight / 6,', 'm_nPlotTop + m_nPlotHeight / 5,', 'R'),
 # page 212 scrolled to 2300, the normal figure: σ增 once (click 951,707) — σ grows by one step
 ('src/stats/continuous_demo.cpp', '    const double step = m_dParamStep;', '    const double step = 2 * m_dParamStep;', 'B'),
 # page 212 scrolled to 3200, the F figure (n=9, m=12): a click in the plot (635,1429) — the distribution function with m = 12
 ('src/stats/distribution_kernels.cpp', 'dp.m = m_nCountM;', 'dp.m = m_nCountN;', 'S'),
 # page 212 scrolled to 3200, the Γ figure (α=5, β=6): a click in the plot (635,2144) — the distribution function with β = 6
 ('src/stats/distribution_kernels.cpp', 'dp.gammaBeta = m_dGammaBeta;', 'dp.gammaBeta = m_dGammaAlpha;', 'S'),
 # numeric
 # page 213: the opening state — the matrix rows half the y span over the order apart
 ('src/numeric/qr_demo.cpp', 'm_dYMax - 0.5 * row * m_dYSpan / order', 'm_dYMax - 0.4 * row * m_dYSpan / order', 'R'),
 # page 465, the approximation figure (x span 5, y span 3.2): the opening state — n= a tenth of the y span up
 ('src/numeric/approximation_demo.cpp', 'DrawLabelValue(pDC, m_dXMin + 0.1 * m_dXSpan, m_dYMin + 0.1 * m_dYSpan, "n=", 0, n,\n                   m_crCurveSetting);\n    if (powers)', 'DrawLabelValue(pDC, m_dXMin + 0.1 * m_dXSpan, m_dYMin + 0.1 * m_dXSpan, "n=", 0, n,\n                   m_crCurveSetting);\n    if (powers)', 'S'),
 # page 205: 松弛法 once (click 872,416) — the relaxation method, titled 松弛法
 ('src/numeric/iterative_demo.cpp', 'DrawMethodButton(pDC, 3 + k, kSolverButtons[k], k);', 'DrawMethodButton(pDC, 3 + k, kSolverButtons[k], k + 1);', 'B'),
 # page 465, the approximation figure: the opening state — 平均误差 at 0.3 of the x span
 ('src/numeric/approximation_demo.cpp', 'm_dXMin + 0.3 * m_dXSpan, m_dYMin + 0.1 * m_dYSpan, Gbk(u8"平均误差:")', 'm_dXMin + 0.35 * m_dXSpan, m_dYMin + 0.1 * m_dYSpan, Gbk(u8"平均误差:")', 'R'),
 # page 465, the approximation figure: 勒让德 once (click 751,381) — the Legendre basis stays
 ('src/numeric/approximation_demo.cpp', 'Gbk(label), m_crCurveSetting))\n            m_nSavedCountM = i, m_bLoadScriptSettings = FALSE;', 'Gbk(label), m_crCurveSetting))\n            m_nSavedCountM = i + 1, m_bLoadScriptSettings = FALSE;', 'B'),
 # page 204, the power figure: 下一步 once (click 848,254) — the column heads x1 .. xn
 ('src/numeric/power_demo.cpp', 'DrawLabelValue(pDC, m_dXMin + i * colW, m_dYMax, " x", 0, i + 1, m_crCurveSetting);', 'DrawLabelValue(pDC, m_dXMin + i * colW, m_dYMax, " x", 0, i, m_crCurveSetting);', 'R'),
 # page 204 scrolled to 1000, the Jacobi figure: the opening state — the matrix entries in the curve colour
 ('src/numeric/jacobi_demo.cpp', 'COLORREF c = m_crCurveSetting;', 'COLORREF c = m_crFirstDerivative;', 'D'),
 # catalog
 # page 2100, the first figure: the opening state — the sideways parabola through (2,2) as its third point
 ('src/catalog/plot_curves.cpp', 'v3 = swap ? x3 : y3;', 'v3 = swap ? x2 : y3;', 'S'),
 # page 307: the opening state — the derivative curve at its true scale (1/(2·1e-7))
 ('src/catalog/explicit_members.cpp', 'constexpr double kDerivScale = 5e6;', 'constexpr double kDerivScale = 4e6;', 'D'),
 # page 212 scrolled to 2300, the normal figure (μ=0, σ=1): the opening state — the density centred at μ
 ('src/catalog/explicit_members.cpp', 'dn.mu = v.m_dMu;', 'dn.mu = v.m_dSigma;', 'S'),
 # page 212 scrolled to 3200, the Γ figure (α=5, β=6): the opening state — the density with shape α
 ('src/catalog/explicit_members.cpp', 'dn.gammaAlpha = v.m_dGammaAlpha;', 'dn.gammaAlpha = v.m_dGammaBeta;', 'S'),
 # page 211, the Period figure: the opening state — 周期增加 10 nominal pixels right of the plot's left
 ('src/catalog/graph_function.cpp', 'TextButtonInPlot(pDC, X(10), m_nPlotTop + 4,', 'TextButtonInPlot(pDC, X(20), m_nPlotTop + 4,', 'D'),
 # script
 # page 381, the spring figure (DATA1 p=0.2, q=1): the opening state — q= from the list's eighth number
 ('src/script/data_commands.cpp', 'm_dBetaF = m_dOdeQ = list[7];', 'm_dBetaF = m_dOdeQ = list[6];', 'S'),
 # page 381, the spring figure (DATA1 p=0.2, q=1): the opening state — p= from the list's seventh number
 ('src/script/data_commands.cpp', 'm_dAlphaF = m_dOdeP = list[6];', 'm_dAlphaF = m_dOdeP = list[5];', 'S'),
 # page 2100, the first figure: the opening state — the Ellipse2 arrows from 0.3 rad on
 ('src/script/annotation_shapes.cpp', 'constexpr double kArrowStart = 0.3;', 'constexpr double kArrowStart = 0.4;', 'D'),
 # page 2100, the first figure: the opening state — the Ellipse2 arrows up to 6 rad
 ('src/script/annotation_shapes.cpp', 'constexpr double kArrowEnd = 6.0;', 'constexpr double kArrowEnd = 5.0;', 'D'),
 # page 214, the choice question: the opening state — the button D at 11/20 of the row
 ('src/script/answer_commands.cpp', 'L + 11 * W / 20 + 2, L + 13 * W / 20 + 2};', 'L + 12 * W / 20 + 2, L + 13 * W / 20 + 2};', 'R'),
 # page 214: the opening state — Font(n) makes the text (12+n)/12 as high
 ('src/script/answer_commands.cpp', 'm_nCharHeight = m_nBaseCharHeight * (12 + n) / 12;', 'm_nCharHeight = m_nBaseCharHeight * (13 + n) / 12;', 'R'),
 # page 214, the choice question: the opening state — the row's band a tenth of its width past the right
 ('src/script/answer_commands.cpp', 'FillRectPxAlways(pDC, L, T, R + W / 10, B, m_crLeftFrame);', 'FillRectPxAlways(pDC, L, T, R + W / 8, B, m_crLeftFrame);', 'D'),
 # mathematics libraries
 # page 373: a click in the scene (500,500) — the slanted base circle, centre B minus its turn along the axis
 ('src/calculus/math/cone.cpp', 'o.z - k * along};', 'o.z + k * along};', 'R'),
 # page 338: the opening state — the Fourier coefficients 2/T times the integrals
 ('src/calculus/math/fourier.cpp', 'const double scale = 2 / T;', 'const double scale = 1 / T;', 'R'),
 # page 368: the opening state — the inscribed polygon's area n r^2 sin(2π/n)/2
 ('src/calculus/math/polygons.cpp', 'r * r * n * std::sin(twoPi / n) / 2.0;', 'r * r * n * std::sin(twoPi / n) / 3.0;', 'R'),
 # page 330: the opening state — the mean value by Simpson panels (f0 + 4fm + f1)·w/6
 ('src/calculus/math/mean_value.cpp', 'F(x + width)) * width / 6;', 'F(x + width)) * width / 5;', 'R'),
 # page 327, the directional figure: a click in the scene (500,500) — the rise along y is sinφ·fy
 ('src/calculus/math/directional.cpp', 'slope.riseY = std::sin(phi) * slope.fy;', 'slope.riseY = std::cos(phi) * slope.fy;', 'S'),
 # page 354: the opening state — the scene's y scale two thirds of its width
 ('src/solid/math/scene_math.cpp', 's.scaleY = 2 * (right - left) / 3;', 's.scaleY = 2 * (right - left) / 4;', 'R'),
 # page 374: the opening state — the cylinder's generatrix turned toward its plane's positive side
 ('src/solid/math/coord_math.cpp', 'if (across < 0) g = {-g.x, -g.y, -g.z};', 'if (across > 0) g = {-g.x, -g.y, -g.z};', 'S'),
 # page 321: the opening state — the volume read-out, Gauss points over half each piece
 ('src/solid/math/region_quadrature.cpp', 'if (kind_ == kRegionArea) return b - a;\n        const double mid = (a + b) / 2, half = (b - a) / 2;', 'if (kind_ == kRegionArea) return b - a;\n        const double mid = (a + b) / 2, half = (b - a) / 3;', 'R'),
 # page 212, the binomial figure (n=10, p=0.5): the opening state — P(k) with q = 1 - p
 ('src/stats/math/discrete.cpp', '(n - k) * std::log1p(-p)', '(n - k) * std::log1p(p)', 'R'),
 # page 212, the Poisson figure (λ=2): the opening state — P(k) = λ^k e^-λ / k!
 ('src/stats/math/discrete.cpp', 'std::lgamma(k + 1.0));', 'std::lgamma(k + 2.0));', 'R'),
 # page 202, the first figure (σ unknown, n=10): a click in the figure (476,476) — the t quantile with n-1 = 9 degrees
 ('src/stats/math/inference.cpp', 'pv.df1 = s.n - 1;', 'pv.df1 = s.n - 2;', 'R'),
 # page 202, the variance figure: a click in the figure (476,1350) — the lower bound divides by the upper quantile
 ('src/stats/math/inference.cpp', 'r.lower = r.spread / r.q2;', 'r.lower = r.spread / r.q1;', 'S'),
 # page 212 scrolled to 3200, the Γ figure (α=5, β=6): a click in the plot (635,2144) — the distribution function with scale 1/β
 ('src/stats/math/distributions.cpp', 'd(alpha, 1.0 / beta);\n    return CdfOf(d, x - shift, 0.0);', 'd(alpha, beta);\n    return CdfOf(d, x - shift, 0.0);', 'R'),
 # page 465, the approximation figure: the opening state — the Legendre norms 2/(2j+1) in a_j
 ('src/numeric/math/approximation.cpp', 'return 2.0 / (2 * j + 1);', 'return 2.0 / (2 * j + 3);', 'R'),
 # page 465, the approximation figure: the opening state — P_j from (2j-1)t P_{j-1} - (j-1) P_{j-2}
 ('src/numeric/math/approximation.cpp', '- (j - 1) * v[j - 2][q])', '- j * v[j - 2][q])', 'R'),
 # page 204, the power figure: 下一步 twice (click 848,254 twice) — λ the newest component at the largest place
 ('src/numeric/math/power.cpp', '            lambda = c;\n', '            lambda = b;\n', 'S'),
 # page 204 scrolled to 1000, the Jacobi figure: the opening state — sin of the rotation t·cos
 ('src/numeric/math/jacobi.cpp', 'const double si = R(t * co);', 'const double si = R(t / co);', 'R'),
 # page 330 (y up to 12): the opening state — the y numbers one digit wider above 10
 ('src/catalog/math/graph_axes.cpp', 'if (m > 10) return base + 1;', 'if (m > 10) return base + 2;', 'R'),
 # page 320, the first figure: the opening state — the curve sin x and its integral 2
 ('src/catalog/math/explicit_catalogue.cpp', 'return s * std::sin(x);', 'return s * std::cos(x);', 'R'),
 # page 364 (z = x^2 - y^2): the opening state — the quadric form a x^2 + b xy + c y^2 + …
 ('src/catalog/math/surfaces.cpp', '    case 1:\n        return Quadric(co, x, y);', '    case 1:\n        return Quadric(co, y, x);', 'S'),
]


# A twenty-fourth set (--twentyfourth), written apart from the tests; each row
# names the sample page and the presses (clicks at 1280x2400, scrolled where it says)
# under which its change shows; the last fifteen are in the mathematics libraries.
P24 = [
 # calculus
 # page 315: the opening state — the title 泰勒公式n<7 0.22 of the y span up
 ('src/calculus/taylor.cpp', 'm_dYMin + 0.22 * m_dYSpan,', 'm_dYMin + 0.32 * m_dYSpan,', 'R'),
 # page 328: the opening state — 曲线弧长 from the arc length of the upper curve (rule 7)
 ('src/calculus/sections_integrals.cpp', '{1, 7, u8"(上)曲线弧长: "', '{1, 8, u8"(上)曲线弧长: "', 'S'),
 # page 382: the opening state — the read-out rows a tenth of the z span apart
 ('src/calculus/ball_surface.cpp', '(0.01 + 0.1 * row) * Dz', '(0.01 + 0.15 * row) * Dz', 'R'),
 # page 382: t增 once (click 860,504) — t doubles, t:8.000
 ('src/calculus/ball_surface.cpp', '&& longer) m_dTimeT *= 2;', '&& longer) m_dTimeT *= 3;', 'B'),
 # page 359: the opening state — the upper mesh strokes graded from red toward white
 ('src/calculus/planes3d.cpp', 'MakeRGB(255, t, t)', 'MakeRGB(255, t, 0)', 'D'),
 # page 366: the opening state — the vessel's front rims flattened to a tenth of their radius
 ('src/calculus/vessels.cpp', 'DrawShadedArcWorld(pDC, cx, y, r, 0.1 * r, kFrontFrom, kFrontTo, colour);', 'DrawShadedArcWorld(pDC, cx, y, r, 0.2 * r, kFrontFrom, kFrontTo, colour);', 'D'),
 # page 300: the opening state — the limit read-outs 0.05 of the x span right of the left
 ('src/calculus/limit.cpp', 'const double x = m_dXMin + 0.05 * m_dXSpan;', 'const double x = m_dXMin + 0.15 * m_dXSpan;', 'R'),
 # page 314: y=ae^(bx) once (click 346,310) — the exponential model chosen
 ('src/calculus/least_squares.cpp', 'if (TextButton(pDC, L + 180, T, "y=ae^(bx)")) m_nDemoOption2 = 2;', 'if (TextButton(pDC, L + 180, T, "y=ae^(bx)")) m_nDemoOption2 = 3;', 'B'),
 # page 314: 数据1 once (click 744,340) — the first data set stays
 ('src/calculus/least_squares.cpp', 'Gbk(u8"数据1"))) m_nDemoOption = 1;', 'Gbk(u8"数据1"))) m_nDemoOption = 2;', 'B'),
 # solid
 # page 321 (region x and y from -1.5 to 1.5): the opening state — the volume over the region's x extent up to its right edge
 ('src/solid/region_integral.cpp', 'x2 = std::min(x2, std::max(m_adRegionRect[0], m_adRegionRect[1]));', 'x2 = std::min(x2, std::max(m_adRegionRect[0], m_adRegionRect[2]));', 'S'),
 # page 354: the opening state — the y tick numbers a tenth of the y span before their ticks
 ('src/solid/scene_frame.cpp', 'value(m_dXMax, u - Dy / 10, m_dZMin - Dz / 15, u);', 'value(m_dXMax, u - Dy / 5, m_dZMin - Dz / 15, u);', 'R'),
 # page 337: the opening state — the integral read-out a fiftieth of the z span below the top
 ('src/solid/partials.cpp', 'm_dYMin + m_dYSpan / 50, m_dZMax - m_dZSpan / 50,', 'm_dYMin + m_dYSpan / 50, m_dZMax - m_dZSpan / 10,', 'R'),
 # page 354: the opening state — the box outline's edge from corner 1 to corner 3
 ('src/solid/scene_marks.cpp', '{1, 5}, {1, 3}, {2, 3}};', '{1, 5}, {1, 2}, {2, 3}};', 'D'),
 # page 2101, the coordinate-system figure: the opening state — the ticks with their numbers as the script asks
 ('src/solid/coordinate_frame.cpp', 'DrawSceneTicks(pDC, m_nFuncLower != 0);', 'DrawSceneTicks(pDC, m_nFuncLower == 0);', 'D'),
 # page 364: the opening state — the caption Meshx: in RGB(0,0,255)
 ('src/solid/scene_frame.cpp', '"Meshx:", RGB(0, 0, 255));', '"Meshx:", RGB(0, 0, 155));', 'D'),
 # stats
 # page 202, the first figure: the opening state — the x axis named x[xi]
 ('src/stats/stats_sections.cpp', 'CString("x[xi]")', 'CString("x")', 'R'),
 # page 212 scrolled to 2300: the opening state — the densities counted from the uniform entry (mode 2 the normal)
 ('src/stats/stats_sections.cpp', 'm_nFuncF = ScriptIntPlus(m_nPlotMode, stats::kUniform);', 'm_nFuncF = ScriptIntPlus(m_nPlotMode, stats::kExponential);', 'D'),
 # page 202, the first figure (x span 15, y span 0.65): a click in the figure (476,476) — the read-outs placed down a share of the y span
 ('src/stats/distribution_kernels.cpp', 'return m_dYMax - b * m_dYSpan;', 'return m_dYMax - b * m_dXSpan;', 'S'),
 # page 202, the first figure (x̄ = 5.5): a click in the figure (476,476) — the pivot's density centred at x̄
 ('src/stats/distribution_kernels.cpp', 'EvalDensity((x - m) / s, k) / s', 'EvalDensity((x + m) / s, k) / s', 'D'),
 # page 202, the first figure (x span 15, y span 0.65): a click in the figure (476,476) — the data dots rise by 0.7 of the y span over n
 ('src/stats/interval_demo.cpp', 'const double rise = kDataDotBand * m_dYSpan / n;', 'const double rise = kDataDotBand * m_dXSpan / n;', 'S'),
 # page 202, the first figure: a click in the figure (476,476) — the data dots over 0.7 of the height
 ('src/stats/interval_demo.cpp', 'constexpr double kDataDotBand = 0.7;', 'constexpr double kDataDotBand = 0.5;', 'D'),
 # numeric
 # page 367: the opening state — the hatching under x^2 a hundredth of the x span apart
 ('src/numeric/numeric_sections.cpp', 'constexpr double kHatchStep = 0.01;', 'constexpr double kHatchStep = 0.02;', 'D'),
 # page 205 (DATA2 20, 33, 36): the opening state — the right-hand sides from the point list's x
 ('src/numeric/linear_system.cpp', 'm_adPointX[i] : 0.0', 'm_adPointY[i] : 0.0', 'S'),
 # page 201, the row-reduction figure (3 rows, 4 columns): the opening state — entry (i, j) at column j, row i
 ('src/numeric/reduce_demo.cpp', 'm_nDecimals, r.a[i][j],', 'm_nDecimals, r.a[j][i],', 'S'),
 # page 465 scrolled to 3300, the Newton figure (x span 5, y span 34): the opening state — n= at 0.6 of the x span
 ('src/numeric/newton_demo.cpp', 'DrawLabelValue(pDC, m_dXMin + 0.6 * m_dXSpan, m_dYMax, "n=", 0, n, m_crCurveSetting);', 'DrawLabelValue(pDC, m_dXMin + 0.6 * m_dYSpan, m_dYMax, "n=", 0, n, m_crCurveSetting);', 'S'),
 # page 465, the approximation figure: the opening state — √x drawn from a to b
 ('src/numeric/fit_sections.cpp', 'DrawFunctionGraph(pDC, 0, 0, m_dIntervalA, m_dIntervalB, "x", "y");', 'DrawFunctionGraph(pDC, 0, 0, m_dIntervalA, m_dIntervalA, "x", "y");', 'D'),
 # page 367: ε减少 once (click 748,394) — ε= 0.020000
 ('src/numeric/romberg_demo.cpp', 'constexpr double kEpsilonDown = 0.2;', 'constexpr double kEpsilonDown = 0.25;', 'B'),
 # page 205: ε减少 once (click 872,480) — ε 0.8 as large, 0.080000
 ('src/numeric/iterative_demo.cpp', 'constexpr double kSolverEpsilonShrink = 0.8;', 'constexpr double kSolverEpsilonShrink = 0.75;', 'B'),
 # catalog
 # page 365 (region x 0..1, y 0..2): the opening state — the region cut off at its rectangle's y edges
 ('src/catalog/curve_members.cpp', '(y - r[2]) * (r[3] - y) <= 0)) return -1.0;', '(y - r[2]) * (r[1] - y) <= 0)) return -1.0;', 'S'),
 # page 211, the Period figure: the opening state — chx sampled 10000 times across the x span
 ('src/catalog/plot_curves.cpp', 'constexpr int kSamplesPerSpan = 10000;', 'constexpr int kSamplesPerSpan = 50;', 'D'),
 # page 307: the opening state — the derivative's difference step a ten-thousandth of the x span
 ('src/catalog/graph_function.cpp', 'm_dDiffStep = 0.0001 * m_dXSpan;', 'm_dDiffStep = 0.01 * m_dXSpan;', 'D'),
 # page 211: the opening state — the plots filled in the ground colour
 ('src/catalog/graph_function.cpp', 'FillRectPx(pDC, m_nPlotLeft, m_nPlotTop, m_nPlotRight, m_nPlotBottom, m_crGround);\n        }', 'FillRectPx(pDC, m_nPlotLeft, m_nPlotTop, m_nPlotRight, m_nPlotBottom, m_crLeftFrame);\n        }', 'D'),
 # page 332 (DATA1 p=0, q=0.3): the opening state — x'' = -p x' - q x with p and q apart
 ('src/catalog/ode_members.cpp', 'if (k == 0) return -m_dOdeP * yp - m_dOdeQ * y', 'if (k == 0) return -m_dOdeQ * yp - m_dOdeQ * y', 'S'),
 # page 212 scrolled to 3200, the F figure (n=9, m=12): the opening state — the density with n = 9
 ('src/catalog/explicit_members.cpp', 'dn.n = v.m_nCountN;', 'dn.n = v.m_nCountM;', 'S'),
 # script
 # page 214: the opening state — the picture (placement 1) pushes the text below it
 ('src/script/picture_commands.cpp', 'if (placement == 1 || placement == 3)', 'if (placement == 2 || placement == 3)', 'D'),
 # page 464 (DATAs 1: 15.3 .. 117.6): the opening state — the y data from list 1
 ('src/script/data_commands.cpp', '        ReadScriptNumberList(1);', '        ReadScriptNumberList(2);', 'S'),
 # page 365 (DATA2 0: z = 6 - y^2): the opening state — all six coefficients of the upper surface
 ('src/script/data_commands.cpp', 'for (int i = 0; i < 6; ++i) m_adCoefSurfF[i] = list[i];', 'for (int i = 0; i < 5; ++i) m_adCoefSurfF[i] = list[i];', 'S'),
 # page 2100, the first figure (x -3..3, y -1..5): the opening state — a point's y kept while inside the y range
 ('src/script/annotation_common.cpp', 'if (*y < m_dYMin || *y > m_dYMax)', 'if (*y < m_dYMin || *y > m_dXMax)', 'S'),
 # page 214: the opening state — Font(n) makes the characters (12+n)/12 as wide
 ('src/script/answer_commands.cpp', 'm_nCharWidth = m_nBaseCharWidth * (12 + n) / 12;', 'm_nCharWidth = m_nBaseCharWidth * (13 + n) / 12;', 'R'),
 # page 2100, the tangent-vector figure: the opening state — △x增 4 pixels below the figure's top
 ('src/script/annotation_labels.cpp', 'if (TextButtonInPlot(pDC, bx, m_nFigureTop + 4, 36, 20, Gbk(u8"△x增")', 'if (TextButtonInPlot(pDC, bx, m_nFigureTop + 14, 36, 20, Gbk(u8"△x增")', 'D'),
 # mathematics libraries
 # page 367: the opening state — Romberg's columns extrapolated with 4^c
 ('src/numeric/math/romberg.cpp', 'double p = 4;', 'double p = 2;', 'R'),
 # page 205: Seidel, then 下一步 twice (clicks 872,380 then 872,254 twice) — Seidel uses the new components before i
 ('src/numeric/math/iterative.cpp', 'o.method != kJacobi && j < i ? xNew[j] : xOld[j];', 'o.method != kJacobi && j > i ? xNew[j] : xOld[j];', 'S'),
 # page 369: the opening state — the centre of curvature on the concave side, y + 1/(wk)
 ('src/script/math/annotation_geometry.cpp', '*cy = y + 1 / (w * k);', '*cy = y - 1 / (w * k);', 'R'),
 # page 316, the first figure (sin x at 0): the opening state — the odd Maclaurin terms times cos x0
 ('src/calculus/math/taylor.cpp', 'C[i + 1] *= cosine ? -s : c;', 'C[i + 1] *= cosine ? -s : -c;', 'R'),
 # page 366: the opening state — the vessel's radius sqrt(area/π)
 ('src/calculus/math/vessels.cpp', 'return std::sqrt(std::fabs(area / kVesselPi));', 'return std::cbrt(std::fabs(area / kVesselPi));', 'R'),
 # page 332: the opening state — the Runge-Kutta step h(k1+2k2+2k3+k4)/6
 ('src/numeric/math/ode_steps.cpp', 'return {y + h * (k1.y + 2 * k2.y + 2 * k3.y + k4.y) / 6,', 'return {y + h * (k1.y + 2 * k2.y + 2 * k3.y + k4.y) / 5,', 'R'),
 # page 464, the polynomial regression: the opening state — back substitution with the later unknowns x[j]
 ('src/numeric/math/linear_solvers.cpp', 'for (int j = i + 1; j < n; ++j) s -= w[i][j] * x[j];', 'for (int j = i + 1; j < n; ++j) s -= w[i][j] * x[i];', 'S'),
 # page 464: the opening state — the normal equations' sum of X·Y
 ('src/numeric/math/regression.cpp', 'sx += X, sxx += X * X, sy += Y, sxy += X * Y;', 'sx += X, sxx += X * X, sy += Y, sxy += Y * Y;', 'S'),
 # page 202, the first figure (σ unknown, n=10): a click in the figure (476,476) — the standard error sqrt(S/(n-1)/n)
 ('src/stats/math/inference.cpp', '*e = std::sqrt(s.sx / (s.n - 1) / s.n);', '*e = std::sqrt(s.sx / (s.n - 2) / s.n);', 'R'),
 # page 212, the hypergeometric figure (N=20, M=8, n=5): the opening state — C(M,k)C(N-M,n-k)/C(N,n)
 ('src/stats/math/discrete.cpp', 'LogChoose(N - M, n - k)', 'LogChoose(N - n, n - k)', 'S'),
 # page 382: a click in the figure (400,450) — the rolling ball's inertia factor 1 + 0.4λ^2
 ('src/calculus/math/ball_surface.cpp', 'const double L = 1 + 0.4 * law.lambda * law.lambda', 'const double L = 1 + 0.5 * law.lambda * law.lambda', 'R'),
 # page 314: 最小二乘法 once (click 184,368) — the intercept a = mean z - b·mean x
 ('src/calculus/math/least_squares.cpp', 'fit.a = mz - mx * fit.b;\n    }', 'fit.a = mz - mq * fit.b;\n    }', 'S'),
 # page 338: the opening state — the b_k from the odd part against sin
 ('src/calculus/math/fourier.cpp', 'sb[q] += odd[i] * s[i];', 'sb[q] += odd[i] * c[i];', 'S'),
 # page 300, the first figure: the opening state — (1 + 1/x)^x toward e
 ('src/catalog/math/explicit_catalogue.cpp', 's * std::exp(x * std::log(1.0 / x + 1.0))', 's * std::exp(x * std::log(1.0 / x + 2.0))', 'R'),
 # page 354: the opening state — the oblique factor 0.4 of the y scale over the x scale
 ('src/solid/math/scene_math.cpp', 'return layout.scaleX > 0 ? 0.4 * layout.scaleY / layout.scaleX : 0.0;', 'return layout.scaleX > 0 ? 0.5 * layout.scaleY / layout.scaleX : 0.0;', 'R'),
]

# A twenty-fifth set (--twentyfifth): lines picked from the program code alone.
P25 = [
 # calculus
 # page 381, the rolling-ball figure: the opening state — 迭代步长h: at three decimals
 ('src/calculus/ball_curve.cpp', 'DrawLabelValue(pDC, c1, row(3), Gbk(u8"迭代步长h:"), 3, m_dOdeStep, c);', 'DrawLabelValue(pDC, c1, row(3), Gbk(u8"迭代步长h:"), 2, m_dOdeStep, c);', 'R'),
 # page 381, the rolling-ball figure: μ增 once — μ grows by 0.1 of the step
 ('src/calculus/ball_curve.cpp', '{u8"μ增", &CPemroView::m_dSavedMu, 0.1, 0},', '{u8"μ增", &CPemroView::m_dSavedMu, 0.2, 0},', 'B'),
 # page 338: 显示系数 once — the b column of the coefficient list at 0.45 of the x span
 ('src/calculus/fourier.cpp', 'xb = m_dXMin + 0.45 * m_dXSpan;', 'xb = m_dXMin + 0.55 * m_dXSpan;', 'R'),
 # page 381, the spring figure: q减小 once — q lowered by one step
 ('src/calculus/vibration.cpp', '{u8"q减小", 118, &CPemroView::m_dSavedOdeQ, &CPemroView::m_dOdeQ, -1},', '{u8"q减小", 118, &CPemroView::m_dSavedOdeQ, &CPemroView::m_dOdeQ, -2},', 'B'),
 # page 330 (interval 0.5..4.5): the opening state — each strip's left edge drawn up to the mean value μ
 ('src/calculus/mean_value.cpp', 'DrawLineWorld(pDC, x, 0, x, mu, m_crFirstDerivative);', 'DrawLineWorld(pDC, x, 0, x, 0.9 * mu, m_crFirstDerivative);', 'D'),
 # page 327: φ增 once — φ turns by one step
 ('src/calculus/direct3d.cpp', '            m_dDemoVariant += kPhiStep;', '            m_dDemoVariant += 2 * kPhiStep;', 'B'),
 # page 353: ε in the 减少 row once — ε a tenth as large
 ('src/calculus/complex_iteration.cpp', 'm_dEpsilon *= row == 0 ? 10 : 0.1;', 'm_dEpsilon *= row == 0 ? 10 : 0.2;', 'B'),
 # page 314: y=a+bx+cx^2 once — the quadratic model chosen
 ('src/calculus/least_squares.cpp', 'if (TextButton(pDC, L + 270, T, "y=a+bx+cx^2")) m_nDemoOption2 = 3;', 'if (TextButton(pDC, L + 270, T, "y=a+bx+cx^2")) m_nDemoOption2 = 1;', 'B'),
 # solid
 # page 364: the opening state — the caption Meshy: in RGB(0,0,255)
 ('src/solid/scene_frame.cpp', '"Meshy:", RGB(0, 0, 255));', '"Meshy:", RGB(0, 0, 155));', 'D'),
 # page 603 (x span 1.5, y span 3): 按z型 once (click 864,372) — z= written 0.3 of the y span in from the back
 ('src/solid/scene_frame.cpp', 'DrawLabelValue3D(pDC, m_dXMin, m_dYMax - 0.3 * m_dYSpan, m_dZMax - 0.1 * m_dZSpan,', 'DrawLabelValue3D(pDC, m_dXMin, m_dYMax - 0.3 * m_dXSpan, m_dZMax - 0.1 * m_dZSpan,', 'S'),
 # page 321: 近似和 once (click 872,252) — the prisms' back faces in RGB(a, a/2, 255-a)
 ('src/solid/riemann_prisms.cpp', 'const COLORREF colourX = RGB(a, a / 2, 255 - a);', 'const COLORREF colourX = RGB(a, a / 3, 255 - a);', 'D'),
 # page 321: 近似和 once (click 872,252) — 体积: a fiftieth of the y span in from the front
 ('src/solid/scene_frame.cpp', 'DrawLabelValue3D(pDC, m_dXMin, m_dYMin + m_dYSpan / 50, m_dZMax - m_dZSpan / 50,\n                                 Gbk(u8"体积:")', 'DrawLabelValue3D(pDC, m_dXMin, m_dYMin + m_dYSpan / 10, m_dZMax - m_dZSpan / 50,\n                                 Gbk(u8"体积:")', 'R'),
 # page 603 (x span 1.5, y span 3): the opening state — the solid's strokes half the y span over the y scale apart
 ('src/solid/solid_between.cpp', 'straight ? 1.0 : 0.0) * m_dXSpan / m_nProjScaleX;\n    const double sy = 0.5 * m_dYSpan / m_nProjScaleY;', 'straight ? 1.0 : 0.0) * m_dXSpan / m_nProjScaleX;\n    const double sy = 0.5 * m_dXSpan / m_nProjScaleY;', 'S'),
 # page 310 (the tangent plane), a click in the scene — the section y = y0 of the back left quadrant
 ('src/solid/partials.cpp', 'DrawSolidSlice(pDC, m_dXMin, x0, x0, y0, m_crCurveSetting, TRUE, m_crSection);', 'DrawSolidSlice(pDC, m_dXMin, x0, y0, x0, m_crCurveSetting, TRUE, m_crSection);', 'S'),
 # page 342: 矩形 once (click 862,248) — the patch's dots shaded toward RGB(255,155,100)
 ('src/solid/field_elements.cpp', '(1 - s) * S[1] + 155 * s,', '(1 - s) * S[1] + 105 * s,', 'D'),
 # stats
 # page 212, the F figure (n=9, m=12): the opening state — 期望=m/(m-2) from m
 ('src/stats/continuous_demo.cpp', 'const double e = m > 2 ? m / (m - 2.0) : inf;', 'const double e = m > 2 ? n / (n - 2.0) : inf;', 'S'),
 # page 212, the normal figure: the opening state — μ= at 0.25 of the x span
 ('src/stats/continuous_demo.cpp', 'params[paramCount++] = {Gbk(u8"μ="), 0.25, 2, mu};', 'params[paramCount++] = {Gbk(u8"μ="), 0.35, 2, mu};', 'R'),
 # page 212, the normal figure: the opening state — the distribution function's points at F(t)
 ('src/stats/continuous_demo.cpp', 'const double s = ComputeCdfOrQuantile(0, t);', 'const double s = 0.9 * ComputeCdfOrQuantile(0, t);', 'D'),
 # page 202 scrolled to 2300, the F test (n = 10, m = 5): the opening state — n from the x sample, m from the y sample
 ('src/stats/test_demo.cpp', 'int n = m_nCountN, m = m_nCountM;', 'int n = m_nCountM, m = m_nCountN;', 'S'),
 # page 212, the Γ figure: the opening state — λ= at 0.45 of the x span
 ('src/stats/continuous_demo.cpp', 'params[paramCount++] = {Gbk(u8"λ="), 0.45, 2, lambda};', 'params[paramCount++] = {Gbk(u8"λ="), 0.5, 2, lambda};', 'R'),
 # page 212, the χ² figure (n=10): the opening state — 期望=n= as a whole number
 ('src/stats/continuous_demo.cpp', 'mean = {Gbk(u8"期望=n="), 0, double(n)};', 'mean = {Gbk(u8"期望=n="), 1, double(n)};', 'R'),
 # numeric
 # page 204: 埃特肯 once — the power method with Aitken's step (mode + 2)
 ('src/numeric/power_demo.cpp', 'if (button(7, u8"埃特肯") && mode <= numeric::kInversePower) pending(mode + 2);', 'if (button(7, u8"埃特肯") && mode <= numeric::kInversePower) pending(mode + 4);', 'B'),
 # page 204: 平移法 once — the shifted power method (mode + 4)
 ('src/numeric/power_demo.cpp', 'pending(mode <= numeric::kInversePower    ? mode + 4', 'pending(mode <= numeric::kInversePower    ? mode + 3', 'B'),
 # page 204: 下一步 twice — the rows of iterates a tenth of the y span apart
 ('src/numeric/power_demo.cpp', 'const double y = m_dYMax - (k + 1) * 0.1 * m_dYSpan;', 'const double y = m_dYMax - (k + 1) * 0.12 * m_dYSpan;', 'R'),
 # page 204 (n = 3): 折线表示, then 下一步 twice — each iterate's broken line from v[i]
 ('src/numeric/power_demo.cpp', 'DrawLineWorld(pDC, m_dXMin + i * m_dXSpan / n, v[i],', 'DrawLineWorld(pDC, m_dXMin + i * m_dXSpan / n, -v[i],', 'D'),
 # page 204: 反幂法, then 下一步 once — the L entries below the diagonal (j < i) coloured
 ('src/numeric/power_demo.cpp', 's == 1 && inverse && j < i ? m_crFirstDerivative : m_crCurveSetting;', 's == 1 && inverse && j > i ? m_crFirstDerivative : m_crCurveSetting;', 'S'),
 # page 213: HQR, then 下一步 once — entry (i, j) of the reduced matrix at row i, column j
 ('src/numeric/qr_demo.cpp', 'cell(i, j, false, r->b[i][j], top);', 'cell(i, j, false, r->b[j][i], top);', 'S'),
 # page 333: 无数值, then 有数值 — the numbers shown again
 ('src/numeric/ode_demo.cpp', 'if (TextButton(pDC, x, T + 74, Gbk(u8"有数值"))) m_nDemoOption2 = 0;', 'if (TextButton(pDC, x, T + 74, Gbk(u8"有数值"))) m_nDemoOption2 = 1;', 'B'),
 # catalog
 # page 212, the F figure (n=9, m=12): the opening state — the density with m = 12
 ('src/catalog/explicit_members.cpp', 'dn.m = v.m_nCountM;', 'dn.m = v.m_nCountN;', 'S'),
 # page 381, the rolling-ball figure: the opening state — the ball off the curve along the normal from a central difference
 ('src/catalog/explicit_members.cpp', 'return (EvalF(x + kDerivStep, k) - EvalF(x - kDerivStep, k)) * kDerivScale;', 'return (EvalF(x + kDerivStep, k) - EvalF(x, k)) * kDerivScale;', 'D'),
 # page 502: a click on the ellipse — the distance sum half across the plot
 ('src/catalog/classical_curves.cpp', 'const double rx = m_dXMin + 0.5 * m_dXSpan;', 'const double rx = m_dXMin + 0.6 * m_dXSpan;', 'R'),
 # page 504: the opening state — y = ax² + bx + c up and down, not sideways
 ('src/catalog/classical_curves.cpp', 'm_adCoefF[i] = sideways ? leftRight[i] : upDown[i];', 'm_adCoefF[i] = sideways ? upDown[i] : leftRight[i];', 'S'),
 # page 505: a click on the x axis — the circle's point at cos t - 2
 ('src/catalog/classical_curves.cpp', 'return bCosine ? -std::sin(u) - 2 : std::cos(u) - 2; };', 'return bCosine ? -std::sin(u) - 2 : std::cos(u) - 1.5; };', 'D'),
 # page 503: a click on the hyperbola — the distance difference half across the plot
 ('src/catalog/classical_curves.cpp', 'const double half = v.m_dXMin + 0.5 * v.m_dXSpan;', 'const double half = v.m_dXMin + 0.6 * v.m_dXSpan;', 'R'),
 # script
 # page 2100, the Dert figure: △x增 once — Δx 1.25 times as long
 ('src/script/sections_curve.cpp', 'constexpr double kDertUp = 1.25;', 'constexpr double kDertUp = 1.5;', 'B'),
 # page 2100, the Print row (y = -1.7, y from -2 to 3): the opening state — the row at least a label's height above the bottom
 ('src/script/annotation_polygons.cpp', 'std::min(m_dYMin + row, m_dYMax));', 'std::min(m_dYMin + 2 * row, m_dYMax));', 'R'),
 # page 306: a click in the figure — the tangent vector of length 0.8 along (1, f\')
 ('src/script/annotation_vectors.cpp', 'const double d = std::sqrt(1 + s * s);', 'const double d = std::sqrt(2 + s * s);', 'D'),
 # page 2100, the free-vector figure: a click in the figure — the second vector toward (6, -1.6) from the cursor
 ('src/script/annotation_vectors.cpp', '(py - cy) * (py - cy) + kDirectionFloor', '(py - cx) * (py - cy) + kDirectionFloor', 'S'),
 # page 2100, the boundary-vector figure: the opening state — ten arrows spread over the sweep 0..6.28
 ('src/script/annotation_vectors.cpp', 'step = (t1 - t0) / n;', 'step = (t1 - t0) / (n + 1);', 'D'),
 # page 2101: a click in the scene — the free vector toward the clicked point (x, y)
 ('src/script/annotation_vectors.cpp', 'const double bx = m_adMousePoint3D[0], by = m_adMousePoint3D[1], bz = m_dZMin;', 'const double bx = m_adMousePoint3D[1], by = m_adMousePoint3D[0], bz = m_dZMin;', 'S'),
 # mathematics libraries
 # page 329: 拉氏 once — ξ where the central slope (F(x+h)-F(x-h))/2h meets the chord's
 ('src/calculus/math/mean_value.cpp', 'return (F(x + h) - F(x - h)) / (2 * h);', 'return (F(x + h) - F(x - h)) / h;', 'R'),
 # page 330 (interval 0.5..4.5): the opening state — the mean value ∫f/(b-a)
 ('src/calculus/math/mean_value.cpp', 'return sum / (b - a);', 'return sum / b;', 'R'),
 # page 314: y=ae^(bx) (click 346,310), then 最小二乘法 (click 184,368) — ln|y| with a millionth added
 ('src/calculus/math/least_squares.cpp', 'std::log(std::fabs(y[i]) + 0.000001)', 'std::log(std::fabs(y[i]) + 0.1)', 'R'),
 # page 328: 面积近似和 (click 272,310), then a click in the region (505,372) — each band π(r0 + r1)·slant
 ('src/calculus/math/revolution_sums.cpp', 'sum += (std::fabs(y0 - c) + std::fabs(y1 - c)) * std::hypot(x1 - x0, y1 - y0);', 'sum += 2 * std::fabs(y0 - c) * std::hypot(x1 - x0, y1 - y0);', 'R'),
 # page 502: a click on the ellipse — the foci at c = sqrt(a² - b²)
 ('src/catalog/math/classical_curves.cpp', 'const double c = std::sqrt(a * a - b * b);', 'const double c = std::sqrt(a * a + b * b);', 'D'),
 # page 504: the opening state — the directrix 1/(2A) below the focus
 ('src/catalog/math/classical_curves.cpp', '*directrix = across - 0.5 / A;', '*directrix = across - 0.25 / A;', 'D'),
 # page 503: a click on the hyperbola — the distances with v across the real axis
 ('src/catalog/math/classical_curves.cpp', 'const double v = realAxisX ? p.y : p.x;', 'const double v = realAxisX ? p.x : p.y;', 'S'),
 # page 202 scrolled to 2300, the F test (n = 10, m = 5): the opening state — the quantiles of F(n-1, m-1)
 ('src/stats/math/distributions.cpp', 'fisher_f_distribution<double, NoThrow>(n, m), p, 0.0)', 'fisher_f_distribution<double, NoThrow>(m, n), p, 0.0)', 'S'),
 # page 212, the χ² figure (n=10): the opening state — the distribution function with n degrees
 ('src/stats/math/distributions.cpp', 'chi_squared_distribution<double, NoThrow>(n), x, 0.0)', 'chi_squared_distribution<double, NoThrow>(n + 1), x, 0.0)', 'D'),
 # page 212, the binomial figure (n=10, p=0.5): the opening state — C(n, k) with (n-k)!
 ('src/stats/math/discrete.cpp', '- std::lgamma(a - b + 1.0);', '- std::lgamma(a - b + 2.0);', 'D'),
 # page 204: 平移法 (click on it), then 下一步 twice — λ = p + the dominant component
 ('src/numeric/math/power.cpp', 'lambda = R(in.shift + c);', 'lambda = R(c - in.shift);', 'R'),
 # page 204: 埃特肯, then 下一步 four times — Aitken's λ = a - (b-a)²/(c-2b+a)
 ('src/numeric/math/power.cpp', 'const double e = R(a - (b - a) * (b - a) / den);', 'const double e = R(b - (b - a) * (b - a) / den);', 'R'),
 # page 465, the spline figure: the opening state — each segment ends at yl and yr
 ('src/numeric/math/splines.cpp', '+ yr * t - yl * s;', '+ yr * t + yl * s;', 'D'),
 # page 344: 画矢量场 once (click 712,253) — each arrow half a unit along the field (x along x, y along y)
 ('src/solid/math/coord_math.cpp', 'return {e.x / (2 * n), e.y / (2 * n), e.z / (2 * n)};', 'return {e.y / (2 * n), e.x / (2 * n), e.z / (2 * n)};', 'S'),
 # page 357: the opening state — the foot of the perpendicular moved by t·(a, b, -1)
 ('src/script/math/annotation_geometry.cpp', 'return {p.x + t * plane.a, p.y + t * plane.b, p.z - t};', 'return {p.x + t * plane.a, p.y + t * plane.a, p.z - t};', 'S'),
]

# A twenty-sixth set (--twentysixth): lines picked from the program code alone;
# each row names the sample page and the state in which its change shows; the
# last fifteen are in the mathematics libraries.
P26 = [
 # calculus
 # page 320: the opening state — the x-type region's fill stops halfway down to the lower curve
 ('src/calculus/regions.cpp', 'DrawLineWorld(pDC, x, f(x), x, g(x), fill);', 'DrawLineWorld(pDC, x, f(x), x, (f(x) + g(x)) / 2, fill);', 'D'),
 # page 300: the opening state — the 极限 row a tenth of the y span under 极限点 sits lower
 ('src/calculus/limit.cpp', 'const double y = m_dYMax - 0.1 * m_dYSpan;', 'const double y = m_dYMax - 0.15 * m_dYSpan;', 'R'),
 # page 301: a point where the two sides differ — 极限不存在 stands further left
 ('src/calculus/limit.cpp', 'const int x = m_nPlotRight - kNoLimitColumns * (m_nFontStep + m_nBaseCharHeight);', 'const int x = m_nPlotRight - (kNoLimitColumns + 2) * (m_nFontStep + m_nBaseCharHeight);', 'R'),
 # page 317: n增加 once — the degree rises by one
 ('src/calculus/taylor2.cpp', 'if (TextButton(pDC, bx, top + 4, Gbk(u8"n增加"))) ++m_nDemoStep;', 'if (TextButton(pDC, bx, top + 4, Gbk(u8"n增加"))) m_nDemoStep += 2;', 'B'),
 # page 317: the opening state — 级数项数n= written as a whole number
 ('src/calculus/taylor2.cpp', 'Gbk(u8"级数项数n="), 0, m_nDemoStep, m_crCurveSetting);', 'Gbk(u8"级数项数n="), 1, m_nDemoStep, m_crCurveSetting);', 'R'),
 # page 308: the opening state — the secant's left half runs with the slope s
 ('src/calculus/tangent3d.cpp', 'DrawLineWorld(pDC, x0, y0, xl, y0 + s * (xl - x0), m_crFirstDerivative);', 'DrawLineWorld(pDC, x0, y0, xl, y0 - s * (xl - x0), m_crFirstDerivative);', 'D'),
 # page 309: the opening state — the space secant's forward half climbs by sy in y and sz in z
 ('src/calculus/tangent3d.cpp', 'DrawLine3D(pDC, m_dX0, m_dY0, m_dZ0, m_dX0 + q, m_dY0 + q * sy, m_dZ0 + q * sz,', 'DrawLine3D(pDC, m_dX0, m_dY0, m_dZ0, m_dX0 + q, m_dY0 + q * sz, m_dZ0 + q * sy,', 'S'),
 # page 309: 趋于M once — the step shrinks by one ratio
 ('src/calculus/tangent3d.cpp', 'm_dStepH = i == 4 ? m_dStepH / kStepRatio : m_dStepH * kStepRatio;', 'm_dStepH = i == 4 ? m_dStepH / (kStepRatio * kStepRatio) : m_dStepH * kStepRatio;', 'B'),
 # solid
 # page 378: the opening state — the sphere-coordinate surface's y is ρ·sinθ·sinφ
 ('src/solid/curvilinear_surfaces.cpp', 'm_adMousePoint[1] = rho * t.s * p.s;', 'm_adMousePoint[1] = rho * t.c * p.s;', 'S'),
 # page 378: the opening state — the upper mesh shades from the front
 ('src/solid/curvilinear_surfaces.cpp', 'const COLORREF cu = fanU ? Mix(grey150, m_anUpperMeshRgb, depth(pu)) : 0;', 'const COLORREF cu = fanU ? Mix(grey150, m_anUpperMeshRgb, 1 - depth(pu)) : 0;', 'D'),
 # page 379: the opening state — the cylinder mesh's angle step is a full turn over M
 ('src/solid/curvilinear_surfaces.cpp', 'const double dT = 6.2832 / M;', 'const double dT = 3.1416 / M;', 'D'),
 # page 365: 近似和 — the prisms' y-stripe colour
 ('src/solid/riemann_prisms.cpp', 'const COLORREF colourY = RGB(255 - b, 255 - b / 2, b);', 'const COLORREF colourY = RGB(255 - b, 255 - b / 3, b);', 'D'),
 # page 365: 近似和 — the sum adds each prism's full height
 ('src/solid/riemann_prisms.cpp', '*pSum += fc - gc;', '*pSum += (fc - gc) / 2;', 'R'),
 # page 374: the opening state — the lower curve's generatrices' colour
 ('src/solid/space_curves.cpp', 'generatrix(Q(u, wg), blend(200, 100, 250, d));', 'generatrix(Q(u, wg), blend(250, 100, 200, d));', 'D'),
 # page 375: 平行截面, x=c, 前移 until it stops — the plane x = c reaches the box's far wall
 ('src/solid/surface_traces.cpp', 'if (plane == 1) m_dDirM = KeepInsideBox(m_dDirM, m_dXMin, m_dXMax);', 'if (plane == 1) m_dDirM = KeepInsideBox(m_dDirM, m_dXMin, m_dXMax - m_dXSpan / 4);', 'B'),
 # stats
 # page 212: the uniform density — the distribution function's right end b
 ('src/stats/distribution_kernels.cpp', 'dp.b = m_adCoefF[1];', 'dp.b = m_adCoefF[0];', 'S'),
 # page 212: the normal density — the distribution function's mean
 ('src/stats/distribution_kernels.cpp', 'dp.mu = m_dMu;', 'dp.mu = m_dSigma;', 'S'),
 # page 202: the test figure's opening state — the sample mean at three decimals
 ('src/stats/test_demo.cpp', 'Pair(v, pDC, StatsX(0.7), StatsY(0.1), u8"x=", 3, xbar,', 'Pair(v, pDC, StatsX(0.7), StatsY(0.1), u8"x=", 2, xbar,', 'R'),
 # page 202: the test figure's opening state — the acceptance region filled from lo to hi
 ('src/stats/test_demo.cpp', 'DrawDensityWithRegion(pDC, m_nFuncF, lo, hi, m_crCurveSetting, 1, 0, 0);', 'DrawDensityWithRegion(pDC, m_nFuncF, hi, lo, m_crCurveSetting, 1, 0, 0);', 'S'),
 # page 202: α增加 until it stops — α reaches its largest value
 ('src/stats/test_demo.cpp', 'if (m_dSavedSignificance > kMaxAlpha) m_dSavedSignificance = kMaxAlpha;', 'if (m_dSavedSignificance > kMaxAlpha) m_dSavedSignificance = kMaxAlpha - m_dParamStep;', 'B'),
 # page 202: the interval figure's opening state — the data dots half a step above the foot
 ('src/stats/interval_demo.cpp', 'DrawDotWorld(pDC, m_adDataX[i], m_dYMin + (i + 0.5) * rise, kDotRadius, kDotRadius,', 'DrawDotWorld(pDC, m_adDataX[i], m_dYMin + (i + 1.5) * rise, kDotRadius, kDotRadius,', 'D'),
 # numeric
 # page 465, Newton: 显示插值 and a point picked — the partial sums take the first row of differences
 ('src/numeric/newton_demo.cpp', 's += p * D[0][k];', 's += p * D[k][0];', 'S'),
 # page 465, Newton: 显示插值 — the partial sums' rows
 ('src/numeric/newton_demo.cpp', 'DrawLabelValue(pDC, m_dXMin + 0.05 * m_dXSpan, m_dYMin + (n + 1 - k) * row, "",', 'DrawLabelValue(pDC, m_dXMin + 0.05 * m_dXSpan, m_dYMin + (n - k) * row, "",', 'R'),
 # page 367: the opening state — the hatching reaches the curve
 ('src/numeric/numeric_sections.cpp', 'DrawLineWorld(pDC, x, EvalF(x, m_nFuncF), x, 0, m_crCurveSetting);', 'DrawLineWorld(pDC, x, EvalF(x, m_nFuncF) / 2, x, 0, m_crCurveSetting);', 'D'),
 # page 201, Gauss: a 精度 choice — the digits the elimination rounds to
 ('src/numeric/display_controls.cpp', 'm_nPrecisionDigits = b.value;', 'm_nPrecisionDigits = b.value + 1;', 'B'),
 # page 465, Newton: 显示均差 — the table of divided differences comes up
 ('src/numeric/newton_demo.cpp', '{u8"显示均差", &m_nPendingFuncLower, kShowTable},', '{u8"显示均差", &m_nPendingFuncLower, kShowApproximations},', 'B'),
 # page 201, Gauss: 下一步 to the end — 特解 beside the solution row
 ('src/numeric/gauss_demo.cpp', 'DrawStringWorld(pDC, cellX(r.n), rowY(r.m + 1), Gbk(u8"特解"), m_crCurveSetting);', 'DrawStringWorld(pDC, cellX(r.n), rowY(r.m + 2), Gbk(u8"特解"), m_crCurveSetting);', 'R'),
 # page 201, Gauss: the opening state — the matrix's first row at the top
 ('src/numeric/gauss_demo.cpp', 'auto rowY = [&](int i) { return m_dYMax - i * dy; };', 'auto rowY = [&](int i) { return m_dYMax - (i + 1) * dy; };', 'R'),
 # catalog
 # page 2100: the opening state — the parabola through three points
 ('src/catalog/plot_curves.cpp', 'const double v = (a * u + b) * u + c;', 'const double v = (a * u - b) * u + c;', 'D'),
 # page 2101: the opening state — the parabola's second point (0.4, 1.6)
 ('src/catalog/plot_curves.cpp', 'const double u2 = swap ? y2 : x2, v2 = swap ? x2 : y2;', 'const double u2 = swap ? x2 : y2, v2 = swap ? y2 : x2;', 'S'),
 # page 300: the opening state — the explicit curve breaks at jumps of a twentieth of the y span
 ('src/catalog/graph_curve.cpp', 'const double jump = m_dYSpan * kJumpFraction;\n\n    const double y0 = F(dFrom);', 'const double jump = m_dXSpan * kJumpFraction;\n\n    const double y0 = F(dFrom);', 'S'),
 # page 320: the function panel open, 下曲线 — the lower curve's steps come up
 ('src/catalog/panels.cpp', 'if (TextButtonCore(pDC, x, T + 2 * H / 3, 40, 20, *second, colour))\n                m_nPanelCurveSel = 1;', 'if (TextButtonCore(pDC, x, T + 2 * H / 3, 40, 20, *second, colour))\n                m_nPanelCurveSel = 0;', 'B'),
 # page 307: the opening state — the parametric curve's second-derivative curve
 ('src/catalog/graph_curve.cpp', 'd2 = (xp * ypp - xpp * yp) / (xp * xp * xp);', 'd2 = (xp * ypp + xpp * yp) / (xp * xp * xp);', 'D'),
 # page 300: the opening state — the formula of form 27 as written
 ('src/catalog/formula_texts.cpp', '/* 27 */ "f(x)=(1+1/x)^x",', '/* 27 */ "f(x)=(1+x)^(1/x)",', 'R'),
 # script
 # page 2100: △x增 once — Δx grows by one factor
 ('src/script/sections_curve.cpp', '        m_dStepH *= kDertUp;', '        m_dStepH *= kDertUp * kDertUp;', 'B'),
 # page 2100: 半径增 until it stops — the disc's radius stops at the widest
 ('src/script/annotation_vectors.cpp', 'if (m_nDemoOption == 1 && m_dStepH > kMaxDiscRadius) r = m_dStepH = kMaxDiscRadius;', 'if (m_nDemoOption == 1 && m_dStepH > kMaxDiscRadius) r = m_dStepH = kMaxDiscRadius / 2;', 'B'),
 # page 356: the opening state — the plane z = ax + by + c the line meets
 ('src/script/annotation_lines.cpp', 'return {v.m_adCoefSurfF[0], v.m_adCoefSurfF[1], v.m_adCoefSurfF[2]};', 'return {v.m_adCoefSurfF[1], v.m_adCoefSurfF[0], v.m_adCoefSurfF[2]};', 'S'),
 # page 212: the normal density — σ from the script's second interval number
 ('src/script/plot_setup.cpp', 'm_dSigma = m_dIntervalB;', 'm_dSigma = m_dIntervalA;', 'S'),
 # page 202: the opening state — the second sample's size from the script
 ('src/script/plot_setup.cpp', 'm_nCountM = m_nPlotOption2;', 'm_nCountM = m_nPlotOption1;', 'S'),
 # page 2100: the opening state — the Δx piece of the curve
 ('src/script/sections_curve.cpp', 'const double x1 = x0 + m_dStepH * m_dXSpan;', 'const double x1 = x0 + 0.5 * m_dStepH * m_dXSpan;', 'D'),
 # mathematics libraries
 # page 300: the opening state — a geometric tail's limit
 ('src/calculus/math/limits.cpp', 'r.limit = r.last + (r.last - r.beforeLast) * q / (1 - q);', 'r.limit = r.last + (r.last - r.beforeLast) * q / (1 + q);', 'R'),
 # page 347: the opening state — the Riemann sum's sample point c of each piece
 ('src/calculus/math/integrals.cpp', 'for (int i = 0; i < n; ++i) s += F(a + i * h + c * h) * h;', 'for (int i = 0; i < n; ++i) s += F(a + i * h + c * h / 2) * h;', 'R'),
 # page 348: the opening state — Simpson's sum
 ('src/calculus/math/integrals.cpp', 's += (f0 + 4 * fm + f1) * h / 6;', 's += (f0 + 2 * fm + f1) * h / 4;', 'R'),
 # page 348: the opening state — the parabola pieces through three points
 ('src/calculus/math/integrals.cpp', 'return (2 * f0 * q * r - 4 * fm * p * r + 2 * f1 * p * q) / (h * h);', 'return (2 * f0 * q * r - 4 * fm * p * q + 2 * f1 * p * q) / (h * h);', 'D'),
 # page 320, polar region: a point picked below the x axis — its angle past π
 ('src/calculus/math/integrals.cpp', 'return a < 0 ? -std::atan(-cy / cx) : 6.28 - std::atan(-cy / cx);', 'return a < 0 ? -std::atan(-cy / cx) : 3.14 - std::atan(-cy / cx);', 'D'),
 # page 359: the opening state — the angle between the planes
 ('src/calculus/math/plane_angles.cpp', 'r.cosine = std::fabs(d * u[0] + e * u[1] - u[2]) / r.lengths;', 'r.cosine = std::fabs(d * u[0] + e * u[1] + u[2]) / r.lengths;', 'R'),
 # page 465, piecewise linear: the opening state — each piece between its two nodes
 ('src/numeric/math/interpolation.cpp', '*value = -y[i] * (t - x[i + 1]) / h + (t - x[i]) * y[i + 1] / h;', '*value = -y[i] * (t - x[i + 1]) / h + (t - x[i]) * y[i] / h;', 'S'),
 # page 465, Newton: the opening state — the Newton form's curve
 ('src/numeric/math/interpolation.cpp', 'for (int k = n - 1; k >= 0; --k) y = y * (x - t[k]) + D[0][k];', 'for (int k = n - 1; k >= 0; --k) y = y * (x - t[k + 1]) + D[0][k];', 'D'),
 # page 200: conjugate gradients, 下一步 twice — the second direction's β
 ('src/numeric/math/descent.cpp', 'step->beta = -Form(r, m_o.pOld) / den;', 'step->beta = Form(r, m_o.pOld) / den;', 'R'),
 # page 200: the nonlinear descent, 下一步 — the gradient's y part
 ('src/numeric/math/descent.cpp', 'm_p[1] = (f0 - F(x, y + kGradientStep)) / kGradientStep;', 'm_p[1] = (f0 - F(x + kGradientStep, y)) / kGradientStep;', 'S'),
 # page 348: the opening state — the Simpson rule's value by the library
 ('src/catalog/math/quadrature.cpp', 'return (fn.F(x) + 4.0 * fn.F(x + h / 2) + fn.F(x + h)) / 3.0;', 'return (fn.F(x) + 2.0 * fn.F(x + h / 2) + fn.F(x + h)) / 3.0;', 'R'),
 # page 328: the opening state — the arc length's slope
 ('src/catalog/math/quadrature.cpp', 'return (u(p + kSlopeStep) - u(p)) / kSlopeStep;', 'return (u(p + kSlopeStep) - u(p - kSlopeStep)) / kSlopeStep;', 'R'),
 # page 321: the opening state — the upper surface's area
 ('src/solid/math/region_quadrature.cpp', 'const double sy = (s(x, y + ey) - s(x, y - ey)) / (2 * ey);', 'const double sy = (s(x, y + ey) - s(x, y - ey)) / ey;', 'R'),
 # page 202: μ已知 — the variance interval's sum of squares about μ
 ('src/stats/math/inference.cpp', 'r.spread = known ? SumOfSquares(x, n, mu) : s.sx;', 'r.spread = known ? SumOfSquares(x, n, s.xbar) : s.sx;', 'S'),
 # page 202: the interval figure's opening state — the mean's upper limit
 ('src/stats/math/inference.cpp', 'r.upper = r.location + r.q2 * e;', 'r.upper = r.location + r.q1 * e;', 'R'),
]

# A twenty-seventh set (--twentyseventh): lines picked from the program code
# alone; each row names the sample page and the state in which its change
# shows; the last fifteen are in the mathematics libraries.
P27 = [
 # calculus
 # page 338: 显示系数 then 取消显示 — the coefficient list stays on the page
 ('src/calculus/fourier.cpp', 'Gbk(u8"取消显示"))) {\n        m_nPendingPlotOption2 = 0;', 'Gbk(u8"取消显示"))) {\n        m_nPendingPlotOption2 = 1;', 'B'),
 # page 381: the opening state — 转动系数λ written with two decimals, not three
 ('src/calculus/ball_curve.cpp', 'Gbk(u8"转动系数λ:"), 3, m_dSavedLambda, c);', 'Gbk(u8"转动系数λ:"), 2, m_dSavedLambda, c);', 'R'),
 # page 350: 中点 then 左端点 — the bars start a tenth of a step right of n
 ('src/calculus/sequences.cpp', 'if (TextButton(pDC, x, T, Gbk(u8"左端点"))) m_dDemoParam = 0.0;', 'if (TextButton(pDC, x, T, Gbk(u8"左端点"))) m_dDemoParam = 0.1;', 'B'),
 # page 324: the opening state — 积分近似值 fitted to five decimals instead of six
 ('src/calculus/integrals.cpp', 'Gbk(u8"积分近似值:"),\n                       DecimalsFitting(6, S), S, c);', 'Gbk(u8"积分近似值:"),\n                       DecimalsFitting(5, S), S, c);', 'R'),
 # page 324: the opening state — the trapezoids' left sides in the second-derivative colour
 ('src/calculus/quadrature_demo.cpp', 'DrawLineWorld(pDC, x, 0, x, F0, m_crSection);', 'DrawLineWorld(pDC, x, 0, x, F0, m_crSecondDerivative);', 'D'),
 # page 457: the opening state — each Gauss strip's top drawn as a diagonal down to its left foot
 ('src/calculus/quadrature_demo.cpp', 'DrawLineWorld(pDC, r, y, l, y, m_crSection);', 'DrawLineWorld(pDC, r, y, l, 0, m_crSection);', 'D'),
 # page 315: the opening state — the Taylor polynomial's samples in the first-derivative colour
 ('src/calculus/taylor.cpp', 'DrawLineWorld(pDC, x, p, x, p, m_crSecondDerivative);', 'DrawLineWorld(pDC, x, p, x, p, m_crFirstDerivative);', 'D'),
 # page 329: 拉氏 — the mean points sought where the slope is (f(b)-f(a))/(a-b)
 ('src/calculus/mean_value.cpp', 'const double s = (F(b) - F(a)) / (b - a);', 'const double s = (F(b) - F(a)) / (a - b);', 'S'),
 # solid
 # page 341: 体积元素, dr增 pressed on — dr stops at a quarter, not a fifth, of the diagonal
 ('src/solid/volume_elements.cpp', 'm_dDTheta = solid::KeepWithin(m_dDTheta, 0.1, 1.0);\n        m_dDR = solid::KeepWithin(m_dDR, 0.05, 0.2);', 'm_dDTheta = solid::KeepWithin(m_dDTheta, 0.1, 1.0);\n        m_dDR = solid::KeepWithin(m_dDR, 0.05, 0.25);', 'B'),
 # page 341: 体积元素 — the element's dr a share of the x–z diagonal instead of the x–y one
 ('src/solid/volume_elements.cpp', 'const double dR = m_dDR * std::sqrt(m_dXSpan * m_dXSpan + m_dYSpan * m_dYSpan);', 'const double dR = m_dDR * std::sqrt(m_dXSpan * m_dXSpan + m_dZSpan * m_dZSpan);', 'S'),
 # page 341: 体积元素 — the cylindrical element's vertical edges stop halfway up
 ('src/solid/volume_elements.cpp', 'DrawLine3D(pDC, rho * c, rho * s, z0, rho * c, rho * s, z1, colour);', 'DrawLine3D(pDC, rho * c, rho * s, z0, rho * c, rho * s, (z0 + z1) / 2, colour);', 'D'),
 # page 343: 分割 — the spherical partition fills a third, not half, of the smaller span
 ('src/solid/volume_elements.cpp', 'const double R = Min2(m_dXSpan, m_dYSpan) / 2;', 'const double R = Min2(m_dXSpan, m_dYSpan) / 3;', 'D'),
 # page 364: 平行坐标面, x=c — the plane's line along y on the floor rises to the box's top
 ('src/solid/surface_traces.cpp', 'DrawLine3D(pDC, c, m_dYMin, 0, c, m_dYMax, 0, pen);', 'DrawLine3D(pDC, c, m_dYMin, 0, c, m_dYMax, m_dZMax, pen);', 'D'),
 # page 364: 平行坐标面, y=c, 右移 past the edge — y=c kept inside the x range, not the y range
 ('src/solid/surface_traces.cpp', 'if (plane == 2) m_dDirN = KeepInsideBox(m_dDirN, m_dYMin, m_dYMax);', 'if (plane == 2) m_dDirN = KeepInsideBox(m_dDirN, m_dXMin, m_dXMax);', 'S'),
 # page 342: 放大 pressed on — the element grows to a quarter of the span, past a fifth
 ('src/solid/field_elements.cpp', 'm_dDirP = solid::KeepWithin(m_dDirP, 0.05, 0.2);', 'm_dDirP = solid::KeepWithin(m_dDirP, 0.05, 0.25);', 'B'),
 # stats
 # page 212: the χ² figure, 方差 — 2(n-1) written
 ('src/stats/continuous_demo.cpp', 'variance = {Gbk(u8"方差=2n="), 2, 2.0 * n};', 'variance = {Gbk(u8"方差=2n="), 2, 2.0 * (n - 1)};', 'R'),
 # page 212: the Γ figure's opening state — β= shows α
 ('src/stats/continuous_demo.cpp', 'params[paramCount++] = {Gbk(u8"β="), 0.65, 2, gb};', 'params[paramCount++] = {Gbk(u8"β="), 0.65, 2, ga};', 'S'),
 # page 212: the χ² figure, n减 pressed on — n stops at 3, not 2
 ('src/stats/continuous_demo.cpp', 'm_nSavedCountN = ClampDegrees(m_nSavedCountN, 2);', 'm_nSavedCountN = ClampDegrees(m_nSavedCountN, 3);', 'B'),
 # page 212: the F figure, 期望 — m/(m-2) with three decimals
 ('src/stats/continuous_demo.cpp', 'mean = {Gbk(u8"期望=m/(m-2)="), 2, e};', 'mean = {Gbk(u8"期望=m/(m-2)="), 3, e};', 'R'),
 # page 212: the hypergeometric figure, M增 up to N — M stops one short of N
 ('src/stats/discrete_demo.cpp', 'if (m_nSavedMarkedM > m_nSavedPopulationN) m_nSavedMarkedM = m_nSavedPopulationN;', 'if (m_nSavedMarkedM > m_nSavedPopulationN) m_nSavedMarkedM = m_nSavedPopulationN - 1;', 'B'),
 # page 202: the interval figure's opening state — the density stops a tenth of the span short of the right
 ('src/stats/distribution_kernels.cpp', 'while (x < m_dXMax && i < last);', 'while (x < m_dXMax - 0.1 * m_dXSpan && i < last);', 'D'),
 # numeric
 # page 331: 有切线 — each slope of the field taken at (y, x)
 ('src/numeric/ode_demo.cpp', 'const double slope = EvalODERightSide(0, x, y, m_nSurfaceUpper);', 'const double slope = EvalODERightSide(0, y, x, m_nSurfaceUpper);', 'S'),
 # page 331: 步长增 pressed on — h doubles until it passes a quarter, not half, of the span
 ('src/numeric/ode_demo.cpp', 'if (TextButton(pDC, x, T - 22, Gbk(u8"步长增")) && 2 * m_dOdeStep <= span)', 'if (TextButton(pDC, x, T - 22, Gbk(u8"步长增")) && 4 * m_dOdeStep <= span)', 'B'),
 # page 204: Jacobi, the related data shown — its hide button leaves them shown
 ('src/numeric/display_controls.cpp', 'if (TextButtonSimple(pDC, x, y, shown)) m_bShowRelatedData = FALSE;', 'if (TextButtonSimple(pDC, x, y, shown)) m_bShowRelatedData = TRUE;', 'B'),
 # page 312: the opening state — the table's f(x) values with four decimals
 ('src/numeric/root_demo.cpp', 'DrawLabelNumber(pDC, 0, m_dXMin + 0.4 * xs, rowY(), ")=", 6, fx, kTablePalette);', 'DrawLabelNumber(pDC, 0, m_dXMin + 0.4 * xs, rowY(), ")=", 4, fx, kTablePalette);', 'R'),
 # page 464: the normal equations shown — the right-hand column with three decimals
 ('src/numeric/regression_demo.cpp', 'DrawLabelValue(pDC, m_dXMin + 2 * m_dXSpan / 3, y, "", 2, m_adMatrixA[r][kRhs],', 'DrawLabelValue(pDC, m_dXMin + 2 * m_dXSpan / 3, y, "", 3, m_adMatrixA[r][kRhs],', 'R'),
 # page 204: 反幂法's first step — the LU matrix written transposed
 ('src/numeric/power_demo.cpp', 'm_dYMax - i * m_dYSpan / (n + 1), "", m_nDecimals, M[i][j], c);', 'm_dYMax - i * m_dYSpan / (n + 1), "", m_nDecimals, M[j][i], c);', 'S'),
 # page 312: 二分法 — each midpoint's second mark halfway down, not on the x axis
 ('src/numeric/root_demo.cpp', 'mark(m, fm), mark(m, 0);', 'mark(m, fm), mark(m, fm / 2);', 'D'),
 # catalog
 # page 507: a click inside — the second focus's dot drawn on the first
 ('src/catalog/classical_curves.cpp', 'DrawDotWorld(pDC, f2.x, f2.y, kDotRadius, kDotRadius, fill, fill);\n        const PlanePoint n1', 'DrawDotWorld(pDC, -f2.x, f2.y, kDotRadius, kDotRadius, fill, fill);\n        const PlanePoint n1', 'D'),
 # page 503: a click inside — the line to F2 goes to (F2.y, F2.x)
 ('src/catalog/classical_curves.cpp', 'DrawLineWorld(pDC, px, py, f2.x, f2.y, pen);\n    DrawLabelValue(pDC, ReadoutX', 'DrawLineWorld(pDC, px, py, f2.y, f2.x, pen);\n    DrawLabelValue(pDC, ReadoutX', 'S'),
 # page 508: a click — the traced cycloid in the pen colour, not the fill colour
 ('src/catalog/classical_curves.cpp', 'DrawLineWorld(pDC, x, y, x, y, fill);', 'DrawLineWorld(pDC, x, y, x, y, pen);', 'D'),
 # page 502: a click inside — the distance sum's row a tenth of the y span lower
 ('src/catalog/classical_curves.cpp', 'DrawLabelValue(pDC, rx, ReadoutY(*this, pDC, Texts().ellipse, rx, m_dYMax - 0.05 * m_dYSpan),', 'DrawLabelValue(pDC, rx, ReadoutY(*this, pDC, Texts().ellipse, rx, m_dYMax - 0.15 * m_dYSpan),', 'R'),
 # page 233: a function with α from the function menu, its panel open, α up — g's α moves, not f's
 ('src/catalog/panels.cpp', 'if (HasAlpha(k)) steps(x, t.alpha, bSecond ? &m_dSavedAlphaG : &m_dSavedAlphaF);', 'if (HasAlpha(k)) steps(x, t.alpha, bSecond ? &m_dSavedAlphaF : &m_dSavedAlphaG);', 'S'),
 # page 320: the region's coefficient panel, 下 then 上 — the lower curve stays chosen
 ('src/catalog/panels.cpp', 'if (TextButtonCore(pDC, x, T + H / 3, 40, 20, *first, colour)) m_nPanelCurveSel = 0;', 'if (TextButtonCore(pDC, x, T + H / 3, 40, 20, *first, colour)) m_nPanelCurveSel = 1;', 'B'),
 # script
 # page 369: the opening state — the curvature centre's name M a few pixels further right
 ('src/script/annotation_calculus.cpp', 'DrawStringWorldInPlot(pDC, m_dXMin + (left - 2 - m_nPlotLeft) * m_dXSpan / m_nPlotWidth, y, "M",', 'DrawStringWorldInPlot(pDC, m_dXMin + (left + 4 - m_nPlotLeft) * m_dXSpan / m_nPlotWidth, y, "M",', 'R'),
 # page 369: △x减 pressed on — the arc stops at twice the smallest step
 ('src/script/annotation_common.cpp', 'if (!(h >= kStepHMin)) h = kStepHMin;', 'if (!(h >= kStepHMin)) h = 2 * kStepHMin;', 'B'),
 # page 356: the opening state — the line's colour graded along y instead of x
 ('src/script/annotation_lines.cpp', 'const double r = 255 * (px - m_dXMin) / m_dXSpan;', 'const double r = 255 * (py - m_dYMin) / m_dYSpan;', 'S'),
 # page 356: the opening state — the line's direction (n, m, p) instead of (m, n, p)
 ('src/script/annotation_lines.cpp', 'm_dDirM = m, m_dDirN = n, m_dDirP = p;\n        if (m_nSurfaceCoefEdit', 'm_dDirM = n, m_dDirN = m, m_dDirP = p;\n        if (m_nSurfaceCoefEdit', 'S'),
 # page 360: the opening state — the parallelogram's second corner at P0 + e
 ('src/script/annotation_lines.cpp', 'const double px[4] = {x0, x0 - ex, pm.x - ex, pm.x}', 'const double px[4] = {x0, x0 + ex, pm.x - ex, pm.x}', 'D'),
 # page 360: the opening state — the arrow from M rises by e's z instead of falling
 ('src/script/annotation_lines.cpp', 'DrawArrow3D(pDC, pm.x, pm.y, pm.z, pm.x - ex, pm.y - ey, pm.z - ez, 0, "", "",', 'DrawArrow3D(pDC, pm.x, pm.y, pm.z, pm.x - ex, pm.y - ey, pm.z + ez, 0, "", "",', 'D'),
 # mathematics libraries
 # page 315: sin x from the function menu, n增 — the even coefficients divided by i², not (i-1)i
 ('src/calculus/math/taylor.cpp', 'C[i] = -C[i - 2] / ((i - 1) * i);', 'C[i] = -C[i - 2] / (i * i);', 'R'),
 # page 330: the opening state — the mean taken over panels shifted a panel right
 ('src/calculus/math/mean_value.cpp', 'const double x = a + double(i) * w;', 'const double x = a + double(i + 1) * w;', 'R'),
 # page 324: n增 — the count of subintervals doubled plus one
 ('src/calculus/math/integrals.cpp', 'return n >= kMaxDemoSubintervals / 2 ? kMaxDemoSubintervals : 2 * n;', 'return n >= kMaxDemoSubintervals / 2 ? kMaxDemoSubintervals : 2 * n + 1;', 'B'),
 # page 212: the F density's opening state — the distribution function of F(m, n)
 ('src/stats/math/distributions.cpp', 'return CdfOf(boost::math::fisher_f_distribution<double, NoThrow>(n, m), x, 0.0);', 'return CdfOf(boost::math::fisher_f_distribution<double, NoThrow>(m, n), x, 0.0);', 'S'),
 # page 212: the Γ figure's opening state — the distribution function shifted by α, not λ
 ('src/stats/math/distributions.cpp', 'return CdfOf(d, x - shift, 0.0);', 'return CdfOf(d, x - alpha, 0.0);', 'S'),
 # page 202: the two-sample variance interval — S2² divided by n-1, not m-1
 ('src/stats/math/inference.cpp', 'r.spread = (s.sx / (n - 1)) / (s.sy / (m - 1));', 'r.spread = (s.sx / (n - 1)) / (s.sy / (n - 1));', 'S'),
 # page 202: the two-sample variance test — S1² divided by n, not n-1
 ('src/stats/math/inference.cpp', 'r.s1 = s.sx / (n - 1);', 'r.s1 = s.sx / n;', 'R'),
 # page 344: 画矢量场 — the field's x and y parts swapped
 ('src/solid/math/coord_math.cpp', 'return {(c1 - c2) * x, (c1 - c2) * y, (z - 1) * c1 - (z + 1) * c2};', 'return {(c1 - c2) * y, (c1 - c2) * x, (z - 1) * c1 - (z + 1) * c2};', 'S'),
 # page 343: 体积元素 — the spherical element's z by sin φ
 ('src/solid/math/coord_math.cpp', 'return {rho * std::cos(theta) * s, rho * std::sin(theta) * s, rho * std::cos(phi)};', 'return {rho * std::cos(theta) * s, rho * std::sin(theta) * s, rho * std::sin(phi)};', 'D'),
 # page 364: 增加 (mesh) — the divisions doubled instead of grown by half
 ('src/solid/math/scene_math.cpp', 'const long long more = (long long)n * 3 / 2;', 'const long long more = (long long)n * 2;', 'B'),
 # page 504: a click inside — the focus a quarter unit further along the axis
 ('src/catalog/math/classical_curves.cpp', 'const double across = 0.25 / A + F - 0.25 * D * D / A;', 'const double across = 0.5 / A + F - 0.25 * D * D / A;', 'D'),
 # page 502: a click inside — the distance sum takes P's x to F1 for both foci
 ('src/catalog/math/classical_curves.cpp', 'std::hypot(p.x - f2.x, p.y - f2.y);', 'std::hypot(p.x - f1.x, p.y - f2.y);', 'S'),
 # page 465: Lagrange with an odd n — each basis factor (t-xj)/(xj-xk)
 ('src/numeric/math/interpolation.cpp', 'if (j != k) l *= (t - x[j]) / (x[k] - x[j]);', 'if (j != k) l *= (t - x[j]) / (x[j] - x[k]);', 'S'),
 # page 465: Newton — the divided differences over t[i+j+1]-t[i+1]
 ('src/numeric/math/interpolation.cpp', 'const double h = t[i + j + 1] - t[i];', 'const double h = t[i + j + 1] - t[i + 1];', 'R'),
 # page 360: the opening state — the plane through M with slopes -n/p and -m/p swapped
 ('src/script/math/annotation_geometry.cpp', 'const double a = -m / p, b = -n / p;', 'const double a = -n / p, b = -m / p;', 'S'),
]
