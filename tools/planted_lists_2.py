"""Planted errors, lists P11 to P19: (file, old, new, kind) tuples read by
planted_errors.py."""

# An eleventh set (--eleventh), written apart from the tests: each row says
# the page and the presses or state where the slip shows.
P11 = [
 # calculus
 # page 353 (the complex iteration), n增 in the right column: n grows by a quarter, as n减 takes a fifth off
 ("src/calculus/complex_iteration.cpp", "if (TextButton(pDC, R, T, Gbk(u8\"n增\"))) m_nDemoStep = int(10LL * m_nDemoStep / 8);", "if (TextButton(pDC, R, T, Gbk(u8\"n增\"))) m_nDemoStep = int(12LL * m_nDemoStep / 8);", "B"),
 # the Calculus1 pages (319-325), the integral's increment and differential (增量与微分), cursor in the plot, dx增加: dx doubles, as dx减少 halves it
 ("src/calculus/integrals.cpp", "m_dStepH = std::min(m_dStepH * 2, kMaxStepH);", "m_dStepH = std::min(m_dStepH * 3, kMaxStepH);", "B"),
 # pages 300-305 at their first state, the ε-δ box figure: ε read out at six decimals
 ("src/calculus/epsilon_delta.cpp", "m_dYMin + 0.2 * m_dYSpan, Gbk(u8\"ε=\"), 6,", "m_dYMin + 0.2 * m_dYSpan, Gbk(u8\"ε=\"), 5,", "R"),
 # page 329 (mean values), Lagrange variant: the points ξ1, ξ2 .. numbered from one
 ("src/calculus/mean_value.cpp", "MeanLabelY(*this), Gbk(u8\"ξ\"), 0, *k, 5);", "MeanLabelY(*this), Gbk(u8\"ξ\"), 0, *k + 1, 5);", "R"),
 # page 329 (mean values), Lagrange variant: the chord from (a, f(a)) to (b, f(b))
 ("src/calculus/mean_value.cpp", "DrawLineWorld(pDC, a, F(a), b, F(b), m_crSecondDerivative);", "DrawLineWorld(pDC, a, F(a), b, F(a), m_crSecondDerivative);", "D"),
 # page 329 (mean values), Lagrange variant: the tangent piece at ξ rises with the chord's slope, not against it
 ("src/calculus/mean_value.cpp", "DrawLineWorld(pDC, x - d, y - slope * d, x + d, y + slope * d, c);", "DrawLineWorld(pDC, x - d, y + slope * d, x + d, y - slope * d, c);", "S"),
 # pages 300-305, the ε-δ figure with unequal left and right widths: the right hollow dot at x0+δ from the right width
 ("src/calculus/epsilon_delta.cpp", "DrawDotPx(pDC, X + ToPixel(drPx), Y0, r, r, pen, hollow);", "DrawDotPx(pDC, X + ToPixel(dlPx), Y0, r, r, pen, hollow);", "S"),
 # solid
 # page 344 (vector fields), 含源和汇: sources and sinks both, not the sources alone (含源)
 ("src/solid/field_elements.cpp", "if (TextButton(pDC, xAll, T + 4, all)) m_dDemoVariant = 2.0, m_dDemoParam = 0;", "if (TextButton(pDC, xAll, T + 4, all)) m_dDemoVariant = 2.0, m_dDemoParam = 1.0;", "B"),
 # pages 341 and 343 (volume elements), 分割 then 取消: the partition goes away
 ("src/solid/volume_elements.cpp", "if (TextButton(pDC, x, T + 2 * row, Gbk(u8\"取消\"))) m_dDemoVariant = kCancelled;", "if (TextButton(pDC, x, T + 2 * row, Gbk(u8\"取消\"))) m_dDemoVariant = kElement;", "B"),
 # the Surf pages (364, 375-377) on the quadratic-form surface: the discriminant b^2-ac at three decimals
 ("src/solid/scene_frame.cpp", "\"b^2-ac=\", 3, c[1] * c[1] / 4 - c[0] * c[2],", "\"b^2-ac=\", 2, c[1] * c[1] / 4 - c[0] * c[2],", "R"),
 # page 344 (vector fields) on a surface, cursor in the scene: each arrow on the surface ends on the surface at its head
 ("src/solid/field_elements.cpp", "DrawArrow3D(pDC, xa, ya, f(xa, ya), xb, yb, f(xb, yb), 0, \"\", \"\", m_crCurveSetting);", "DrawArrow3D(pDC, xa, ya, f(xa, ya), xb, yb, f(xa, ya), 0, \"\", \"\", m_crCurveSetting);", "D"),
 # page 374 (space curves) with the projection on xOz shown: the projected curve's chords in the plane y = 0
 ("src/solid/space_curves.cpp", "DrawLine3D(pDC, p.x, 0, p.z, q.x, 0, q.z, m_crDefaultPen);", "DrawLine3D(pDC, p.x, 0, p.z, q.x, 0, p.z, m_crDefaultPen);", "D"),
 # page 344 (flux through a surface), upper side chosen, cursor in the scene: the normal (-p, -q, 1)/n, p along x and q along y
 ("src/solid/field_elements.cpp", "DrawArrow3D(pDC, x0, y0, z0, x0 - p / n, y0 - q / n, z0 + 1 / n, 0, \"\", \"\",", "DrawArrow3D(pDC, x0, y0, z0, x0 - q / n, y0 - p / n, z0 + 1 / n, 0, \"\", \"\",", "S"),
 # page 374 (space curves) with the projection on yOz shown: the projected chord from (0, y, z) to the next (0, y, z)
 ("src/solid/space_curves.cpp", "DrawLine3D(pDC, 0, p.y, p.z, 0, q.y, q.z, m_crDefaultPen);", "DrawLine3D(pDC, 0, p.y, p.z, 0, q.z, q.y, m_crDefaultPen);", "S"),
 # stats
 # page 212, the Poisson figure, λ增: λ rises by one step, as λ减 lowers it
 ("src/stats/discrete_demo.cpp", "m_dSavedLambda += m_dParamStep;", "m_dSavedLambda += 2 * m_dParamStep;", "B"),
 # page 202 (interval estimation), μ已知 then μ未知: the variance interval with the mean unknown again
 ("src/stats/interval_demo.cpp", "if (button(24, u8\"μ未知\")) m_bSavedShowMean = 0;", "if (button(24, u8\"μ未知\")) m_bSavedShowMean = 1;", "B"),
 # page 202 (hypothesis tests) for variances, χ 检验 then F检验: the F test
 ("src/stats/test_demo.cpp", "if (button(24, u8\"F检验\")) m_bSavedShowMean = 0;", "if (button(24, u8\"F检验\")) m_bSavedShowMean = 1;", "B"),
 # page 202, the two-sample interval for μ1-μ2 with σ unknown: the t quantile's degrees of freedom n+m-2
 ("src/stats/interval_demo.cpp", "Label(v, pDC, StatsX(0.35), StatsY(0), u8\"t    (\", 0, n + m - 2);", "Label(v, pDC, StatsX(0.35), StatsY(0), u8\"t    (\", 0, n + m - 1);", "R"),
 # page 202, the two-sample u test with σ known: the pooled σ at three decimals
 ("src/stats/test_demo.cpp", "Label(v, pDC, StatsX(0.65), StatsY(0), u8\"σ=\", 3, t.e);", "Label(v, pDC, StatsX(0.65), StatsY(0), u8\"σ=\", 2, t.e);", "R"),
 # page 202, the two-sided χ² test of a variance: the acceptance region's upper end is χ²(α/2), not χ²(1-α/2)
 ("src/stats/test_demo.cpp", "Label(v, pDC, StatsX(0.12), StatsY(0.11), u8\"接受域:上限 \", 3, t.c2);", "Label(v, pDC, StatsX(0.12), StatsY(0.11), u8\"接受域:上限 \", 3, t.c1);", "S"),
 # page 202, the interval for σ1²/σ2²: its lower end first
 ("src/stats/interval_demo.cpp", "Label(v, pDC, StatsX(0.35), StatsY(0.1), u8\"σ /σ :[\", 3, r.lower);", "Label(v, pDC, StatsX(0.35), StatsY(0.1), u8\"σ /σ :[\", 3, r.upper);", "S"),
 # numeric
 # page 200 (steepest descent), 下一步 twice then 开始: the walk starts again from step 0
 ("src/numeric/descent_demo.cpp", "if (button(7, u8\"开始\")) m_nDemoStep = 0;", "if (button(7, u8\"开始\")) m_nDemoStep = 1;", "B"),
 # page 201 (Gauss elimination), the keep-decimals row b: rounds the right-hand side to the chosen places
 ("src/numeric/display_controls.cpp", "m_nKeepDecimalsB = b.value;", "m_nKeepDecimalsB = b.value + 1;", "B"),
 # page 465 (interpolation), 显示插值 with the cursor in the plot: the interpolant's value at four decimals
 ("src/numeric/interpolation_demo.cpp", "v.m_dYMax - 0.15 * v.m_dYSpan, label, 4, y,", "v.m_dYMax - 0.15 * v.m_dYSpan, label, 3, y,", "R"),
 # page 465 (orthogonal approximation), 显示逼近系数: the coefficients b_j at four decimals
 ("src/numeric/approximation_demo.cpp", "\"b =\", 4, m_adMatrixA[j][kRhs],", "\"b =\", 3, m_adMatrixA[j][kRhs],", "R"),
 # page 465 (piecewise linear interpolation), basis shown: each inner hat falls from 1 at x_i to 0 at x_i+1
 ("src/numeric/interpolation_demo.cpp", "DrawLineWorld(pDC, x[i], 1, x[i + 1], 0, m_acrPalette[i]);", "DrawLineWorld(pDC, x[i], 1, x[i + 1], 0.5, m_acrPalette[i]);", "D"),
 # page 465 (orthogonal approximation), 显示特殊函数: the basis functions drawn chord by chord
 ("src/numeric/approximation_demo.cpp", "v.DrawLineWorld(pDC, px, previous[j], x, current[j],", "v.DrawLineWorld(pDC, px, previous[j], x, previous[j],", "D"),
 # page 465 (piecewise linear interpolation), basis shown: each inner hat rises from 0 at x_i-1 to 1 at x_i
 ("src/numeric/interpolation_demo.cpp", "DrawLineWorld(pDC, x[i - 1], 0, x[i], 1, m_acrPalette[i]);", "DrawLineWorld(pDC, x[i - 1], 1, x[i], 0, m_acrPalette[i]);", "S"),
 # catalog
 # the Surf pages (364, 375-377), the quadric surface's coefficient panel, a coefficient's lower button: it lowers the coefficient by one step, as the upper raises it
 ("src/catalog/panels_steps.cpp", "v[i] += row == 0 ? m_dParamStep : -m_dParamStep;", "v[i] += row == 0 ? m_dParamStep : -2 * m_dParamStep;", "B"),
 # the Curve pages (231, 233, 511), the function panel with a parameter (α, β or x0), its lower button: the parameter falls by one step
 ("src/catalog/panels.cpp", "            *saved -= m_dParamStep;", "            *saved -= 2 * m_dParamStep;", "B"),
 # the Curve pages (231, 233, 511), the function panel on a function with a break point: x0 at one decimal
 ("src/catalog/panels.cpp", "DrawLabelNumberBoxed(pDC, lx, y, t.x0Label, 1, m_dBreakF0, colour);", "DrawLabelNumberBoxed(pDC, lx, y, t.x0Label, 2, m_dBreakF0, colour);", "R"),
 # the classical curve pages (501-514), the cycloid, cursor in the plot: the radius from the rolling circle's centre (t, 1) to the curve's point
 ("src/catalog/classical_curves.cpp", "DrawLineWorld(pDC, x, y, t, 1.0, fill);", "DrawLineWorld(pDC, x, y, t, 0.0, fill);", "D"),
 # page 504, the sideways parabola (上下 not pressed), cursor in the plot: the distance from the point across to the directrix, level
 ("src/catalog/classical_curves.cpp", "DrawLineWorld(pDC, px, py, directrix, py, pen);", "DrawLineWorld(pDC, px, py, directrix, 0.0, pen);", "D"),
 # page 504 (the parabola), cursor in the plot: the point's distance to the focus (x, y), not (y, x)
 ("src/catalog/classical_curves.cpp", "DrawLineWorld(pDC, px, py, focus.x, focus.y, pen);", "DrawLineWorld(pDC, px, py, focus.y, focus.x, pen);", "S"),
 # script
 # page 306 (Δy and dy): the increment on the x axis named △x
 ("src/script/annotation_calculus.cpp", "DrawStringWorld(pDC, m_nDeltaXSign > 0 ? x0 : x1, 0, Gbk(u8\"△x\"), m_crDefaultFill);", "DrawStringWorld(pDC, m_nDeltaXSign > 0 ? x0 : x1, 0, Gbk(u8\"dx\"), m_crDefaultFill);", "R"),
 # page 369 (the osculating circle), cursor in the plot: the centre of curvature named D
 ("src/script/annotation_calculus.cpp", "DrawStringWorld(pDC, cx, cy, \"D\", m_crCurveSetting);", "DrawStringWorld(pDC, cx, cy, \"C\", m_crCurveSetting);", "R"),
 # page 306 with Δy shown: Δy on the y axis from f(x0) to f(x0+Δx)
 ("src/script/annotation_calculus.cpp", "DrawLineWorld(pDC, 0, y0, 0, y1, m_crDefaultPen);", "DrawLineWorld(pDC, 0, y0, 0, 0.5 * (y0 + y1), m_crDefaultPen);", "D"),
 # page 306 with dy shown: dy rises from f(x0) up to the tangent at x0+Δx
 ("src/script/annotation_calculus.cpp", "DrawLineWorld(pDC, x1, y0, x1, yd, m_crFirstDerivative);", "DrawLineWorld(pDC, x1, y0, x1, y1, m_crFirstDerivative);", "D"),
 # page 369 (the osculating circle), cursor in the plot: the normal goes through M = (x, f(x))
 ("src/script/annotation_calculus.cpp", "DrawLineAcrossWorld(pDC, x, y, -1 / p, m_crFirstDerivative);", "DrawLineAcrossWorld(pDC, y, x, -1 / p, m_crFirstDerivative);", "S"),
 # page 2100 (vectors), the vector sum, cursor in the plot: the vector a from the cursor, (ax, ay) not (ay, ax)
 ("src/script/annotation_vectors.cpp", "DrawArrowWorld(pDC, cx, cy, cx + ax, cy + ay, 0, \"\", \"\", m_crPen);", "DrawArrowWorld(pDC, cx, cy, cx + ay, cy + ax, 0, \"\", \"\", m_crPen);", "S"),
]

# A twelfth set (--twelfth), written apart from the tests: each row says the
# page and the presses or state where the slip shows.
P12 = [
 # calculus
 # page 320, the x-type region (二), a click in the region: the segment between y的下限 and y的上限, from the lower curve up, not from the x axis
 ("src/calculus/regions.cpp", "DrawLineWorldMode(pDC, x, lo, x, hi, mark, 0);", "DrawLineWorldMode(pDC, x, 0, x, hi, mark, 0);", "D"),
 # page 320, the strip element (三), a click in the region: the strip's top edge level at its top
 ("src/calculus/regions.cpp", "DrawLineWorldMode(pDC, x, top, r, top, mark, 0);", "DrawLineWorldMode(pDC, x, top, r, bottom, mark, 0);", "D"),
 # page 320, the polar θ-type region (四), a click in the region: r的下限 stands at the inner curve r = sinθ, r的上限 at r = θ
 ("src/calculus/regions.cpp", "at(G, &x, &y);", "at(F, &x, &y);", "S"),
 # page 320, the polar region (四), r-型 then a click in the region: θ的下限 at θ1(r), θ的上限 at θ2(r)
 ("src/calculus/regions.cpp", "const double lo = t1(rho), hi = t2(rho);", "const double lo = t2(rho), hi = t1(rho);", "S"),
 # page 320, the x-type region (二), y_型 then a click in the region: the row with x的下限 and x的上限
 ("src/calculus/sections_integrals.cpp", "{u8\"y_型\", 74, 0, 2, 0}", "{u8\"y_型\", 74, 0, 1, 0}", "B"),
 # page 320, the polar region (四), r-型: the region sin r≤θ≤r
 ("src/calculus/sections_integrals.cpp", "m_nDemoOption = 2, m_dDemoParam = 8.0;", "m_nDemoOption = 1, m_dDemoParam = 8.0;", "B"),
 # page 328 at its first state: the arc length at four decimals
 ("src/calculus/sections_integrals.cpp", "DrawLabelValue(pDC, at, row, label, 4, value, m_crPen);", "DrawLabelValue(pDC, at, row, label, 3, value, m_crPen);", "R"),
 # solid
 # pages 341 and 343, 体元: the volume element, not the partition
 ("src/solid/volume_elements.cpp", "if (TextButton(pDC, x, T + row, Gbk(u8\"体元\"))) m_dDemoVariant = kElement;", "if (TextButton(pDC, x, T + row, Gbk(u8\"体元\"))) m_dDemoVariant = kPartition;", "B"),
 # page 343, 体元 then a point of the floor: the two level lines from the z axis at height r·cosφ to the element's edges
 ("src/solid/volume_elements.cpp", "DrawLine3D(pDC, 0, 0, zc, a.x, a.y, a.z, m_crSecondDerivative);", "DrawLine3D(pDC, 0, 0, 0, a.x, a.y, a.z, m_crSecondDerivative);", "D"),
 # page 343, a point of the floor chosen: the arc of φ from the z axis toward (x0, y0, zc), x before y
 ("src/solid/volume_elements.cpp", "DrawArc3D(pDC, 0, 0, 0, 0, 0, rho / 4, x0 / 4, y0 / 4, zc / 4, m_crDefaultPen);", "DrawArc3D(pDC, 0, 0, 0, 0, 0, rho / 4, y0 / 4, x0 / 4, zc / 4, m_crDefaultPen);", "S"),
 # page 342 (the area element), 有向 then 负向: the lower side, its arrows turned
 ("src/solid/field_elements.cpp", "if (TextButton(pDC, bx, T + 168, Gbk(u8\"负向\"))) m_nOdeMethodFamily = 4;", "if (TextButton(pDC, bx, T + 168, Gbk(u8\"负向\"))) m_nOdeMethodFamily = 3;", "B"),
 # page 342 (the area element), 有向, 负向, cursor in the scene: the lower side's normal (p, q, -1)/n points down
 ("src/solid/field_elements.cpp", "DrawArrow3D(pDC, x0, y0, z0, x0 + p / n, y0 + q / n, z0 - 1 / n, 0, \"\", \"\",", "DrawArrow3D(pDC, x0, y0, z0, x0 + p / n, y0 + q / n, z0 + 1 / n, 0, \"\", \"\",", "D"),
 # page 603 (x from -0.25 to 1.25, y from -0.5 to 2.5), 按x型: the section x = c runs the whole y range
 ("src/solid/solid_between.cpp", "const double lo = alongY ? m_dYMin : m_dXMin, hi = alongY ? m_dYMax : m_dXMax;", "const double lo = alongY ? m_dXMin : m_dYMin, hi = alongY ? m_dXMax : m_dYMax;", "S"),
 # stats
 # page 212, the normal density, σ增 then a click in the plot: 方差=σ^2, not σ
 ("src/stats/continuous_demo.cpp", "variance = {Gbk(u8\"方差=σ^2=\"), 2, sigma * sigma};", "variance = {Gbk(u8\"方差=σ^2=\"), 2, sigma};", "R"),
 # page 212, the F density (n=9, m=12), a click in the plot: n= under the curve shows n
 ("src/stats/continuous_demo.cpp", "params[paramCount++] = {Gbk(u8\"n=\"), 0.25, 0, double(n)};", "params[paramCount++] = {Gbk(u8\"n=\"), 0.25, 0, double(m)};", "S"),
 # page 212, the Γ density shifted by λ=5, a click in the plot: the mean λ+α/β with its shift
 ("src/stats/continuous_demo.cpp", "mean = {Gbk(u8\"期望=λ+α/β=\"), 2, lambda + ga / gb};", "mean = {Gbk(u8\"期望=λ+α/β=\"), 2, ga / gb};", "R"),
 # page 212, the χ² density in the quantile view, α then a click in the plot: α given, u read off
 ("src/stats/continuous_demo.cpp", "if (TextButton(pDC, alphaX, top - 22, T().alpha)) m_nDemoOption = 2;", "if (TextButton(pDC, alphaX, top - 22, T().alpha)) m_nDemoOption = 1;", "B"),
 # page 212, the F density, m增 then a click in the plot: m rises, n stays
 ("src/stats/continuous_demo.cpp", "count(&m_nSavedCountM, 2);", "count(&m_nSavedCountN, 2);", "B"),
 # page 212, the χ² density in the quantile view, a click in the plot: 1-α stands left of the split
 ("src/stats/continuous_demo.cpp", "DrawLabelValueSmallClear(pDC, std::max(split - 0.1 * m_dXSpan, m_dXMin),", "DrawLabelValueSmallClear(pDC, std::max(split + 0.1 * m_dXSpan, m_dXMin),", "D"),
 # page 212, the hypergeometric figure with 期望 shown, n增 or n减 once: nM/N off a whole number keeps its fraction (6·8/20 = 2.40)
 ("src/stats/discrete_demo.cpp", "const double mean = double(n) * marked / bigN;", "const double mean = double(n * marked / bigN);", "R"),
 # numeric
 # page 203 (LU), 开  始: the augmented matrix with its column b
 ("src/numeric/lu_demo.cpp", "for (int j = 0; j <= order; ++j) cell(i, j, \"\", r.m[i][j], m_crCurveSetting);", "for (int j = 0; j < order; ++j) cell(i, j, \"\", r.m[i][j], m_crCurveSetting);", "R"),
 # page 203 (LU), 下一步 until solved: the row Y=[ holds y of Ly = b, X=[ holds x
 ("src/numeric/lu_demo.cpp", "vectorRow(order + 1, \"Y=[\", r.y, m_crFirstDerivative);", "vectorRow(order + 1, \"Y=[\", r.x, m_crFirstDerivative);", "S"),
 # page 204 (Jacobi's method), ε增加: ε grows by one factor, as ε减少 shrinks it
 ("src/numeric/jacobi_demo.cpp", "m_dEpsilon *= kJacobiEpsilonGrow, m_bLoadScriptSettings = FALSE;", "m_dEpsilon *= kJacobiEpsilonGrow * kJacobiEpsilonGrow, m_bLoadScriptSettings = FALSE;", "B"),
 # page 204 (Jacobi's method), 下一步 once: the rotation matrix's index stays 0 until the rotation is done
 ("src/numeric/jacobi_demo.cpp", "(m_nDemoStep - 1) / 2, m_crCurveSetting);", "m_nDemoStep / 2, m_crCurveSetting);", "R"),
 # page 465 (Newton's interpolation), 后插值: the backward form and its title
 ("src/numeric/newton_demo.cpp", "{u8\"后插值\", &m_nPendingPlotMode, 1},", "{u8\"后插值\", &m_nPendingPlotMode, 0},", "B"),
 # page 465 (piecewise linear interpolation), 显示Ii: the first hat falls from 1 at x0 to 0 at x1
 ("src/numeric/interpolation_demo.cpp", "DrawLineWorld(pDC, x[0], 1, x[1], 0, m_acrPalette[0]);", "DrawLineWorld(pDC, x[0], 1, x[2], 0, m_acrPalette[0]);", "D"),
 # page 465 (the special functions), 显示全部 then 单个显示: one function again
 ("src/numeric/approximation_demo.cpp", "Gbk(u8\"单个显示\"), m_crCurveSetting))\n        m_nPendingFuncLower = 0,", "Gbk(u8\"单个显示\"), m_crCurveSetting))\n        m_nPendingFuncLower = 1,", "B"),
 # catalog
 # page 504 (the parabola), 左右 then 上下: the parabola opens up again
 ("src/catalog/classical_curves.cpp", "if (ClassicalButton(pDC, 6, u8\"上下\", bx)) m_dDemoVariant = 1.0;", "if (ClassicalButton(pDC, 6, u8\"上下\", bx)) m_dDemoVariant = -1.0;", "B"),
 # page 503 (the hyperbola) at its first state: the top edge of the asymptotes' box, level at y = b
 ("src/catalog/classical_curves.cpp", "DrawLineWorld(pDC, a, b, -a, b, pen);", "DrawLineWorld(pDC, a, b, -a, -b, pen);", "D"),
 # pages 505 and 506 (sine, cosine), a click on the x axis: the radius to the circle's centre (-2, 0)
 ("src/catalog/classical_curves.cpp", "DrawLineWorld(pDC, cx, y, -2.0, 0.0, pen);", "DrawLineWorld(pDC, cx, y, 0.0, -2.0, pen);", "S"),
 # page 504 (x from -4 to 4, y from -3 to 3) at its first state: the directrix across the whole x range
 ("src/catalog/classical_curves.cpp", "DrawLineWorld(pDC, m_dXMin, directrix, m_dXMax, directrix, fill);", "DrawLineWorld(pDC, m_dYMin, directrix, m_dYMax, directrix, fill);", "S"),
 # page 508 (the cycloid), a click in the plot: the rolling circle's centre (t, 1)
 ("src/catalog/classical_curves.cpp", "DrawDotWorld(pDC, t, 1.0, kDotRadius, kDotRadius, pen, pen);", "DrawDotWorld(pDC, t, 0.0, kDotRadius, kDotRadius, pen, pen);", "D"),
 # the Curve pages (231, 233, 511), the function panel (opened from the function menu) on a function with α: α at one decimal
 ("src/catalog/panels.cpp", "DrawLabelNumberBoxed(pDC, lx, y, t.alphaLabel, 1, m_dAlphaF, colour);", "DrawLabelNumberBoxed(pDC, lx, y, t.alphaLabel, 2, m_dAlphaF, colour);", "R"),
 # a function's coefficient panel (opened from the function menu on a Curve or Surf page): the second row shows d, e, f, not a, b, c
 ("src/catalog/panels_steps.cpp", "nTop + 2 * H / 5, kCoefLabels[i], 1, v[i], colour);", "nTop + 2 * H / 5, kCoefLabels[i], 1, v[i - 3], colour);", "R"),
 # script
 # page 306 (Δy and dy), △x负 then △x正: Δx to the right of M again
 ("src/script/annotation_calculus.cpp", "m_nDeltaXSign = b.sign;", "m_nDeltaXSign *= b.sign;", "B"),
 # page 306 (Δy and dy) at its first state: the level line from M across to the y axis at f(x0)
 ("src/script/annotation_calculus.cpp", "DrawLineWorld(pDC, x0, y0, 0, y0, m_crDefaultPen);", "DrawLineWorld(pDC, x0, y0, 0, y1, m_crDefaultPen);", "D"),
 # page 369 (the osculating circle), cursor in the plot: the circle about its centre D
 ("src/script/annotation_calculus.cpp", "const double u = cx + std::cos(t) / kappa, v = cy + std::sin(t) / kappa;", "const double u = x + std::cos(t) / kappa, v = cy + std::sin(t) / kappa;", "D"),
 # page 306, the chord (割线与切线): the dot at the chord's end B on the curve
 ("src/script/annotation_calculus.cpp", "DrawDotWorld(pDC, bx, by, r, r, m_crPen, m_crFill);", "DrawDotWorld(pDC, bx, ay, r, r, m_crPen, m_crFill);", "D"),
 # page 2101, the free vector from (1, 2.5, 2.5), cursor in the figure: its y toward the floor point's y
 ("src/script/annotation_vectors.cpp", "y0 + scale * (by - y0),", "y0 + scale * (by - x0),", "S"),
 # page 2100, 渐变矩形、弦长与数值 (x from -3 to 3): Print's row of values, F at x mirrored about the middle of the range
 ("src/script/annotation_polygons.cpp", "const double value = EvalF(m_dXMax - x + m_dXMin, k);", "const double value = EvalF(m_dXMax - x - m_dXMin, k);", "R"),
]

# A thirteenth set (--thirteenth), written apart from the tests: each row says
# the page and the presses or state where the slip shows.
P13 = [
 # calculus
 # page 329 (the mean value theorems), 拉氏 then 罗尔: Rolle's theorem and its title again
 ("src/calculus/mean_value.cpp", "if (TextButton(pDC, x, m_nPlotTop + 2, Gbk(u8\"罗尔\"))) m_dDemoVariant = kRolle;", "if (TextButton(pDC, x, m_nPlotTop + 2, Gbk(u8\"罗尔\"))) m_dDemoVariant = kLagrange;", "B"),
 # page 329, 拉氏 then an arrow box that moves b (the chord no longer level): the tangent pieces at each ξ parallel to the chord
 ("src/calculus/mean_value.cpp", "for (int i = 0; i < count; ++i) MarkMeanPoint(pDC, points[i], s, d, &label);", "for (int i = 0; i < count; ++i) MarkMeanPoint(pDC, points[i], 0, d, &label);", "D"),
 # page 330 (the mean value theorem for integrals) at its first state: the mean points are named ξ1, ξ2, … from 1
 ("src/calculus/mean_value.cpp", "Gbk(u8\"ξ\"), 0, i + 1, 5);", "Gbk(u8\"ξ\"), 0, i, 5);", "R"),
 # page 338 (Fourier series) at its first state and after 显示系数: a_k with the cosines, b_k with the sines
 ("src/calculus/fourier.cpp", "T, n, a, b);", "T, n, b, a);", "S"),
 # page 326 (solids of revolution, washers), 显示外部 then a click in the region: the outer discs
 ("src/calculus/revolution.cpp", "Gbk(u8\"显示外部\"))) m_nDemoOption = 1;", "Gbk(u8\"显示外部\"))) m_nDemoOption = 0;", "B"),
 # page 328 (surface of revolution), 面积近似和 then a click in the region: the approximate area at three decimals
 ("src/calculus/revolution.cpp", "Gbk(u8\"侧面积近似值:\"), 3,", "Gbk(u8\"侧面积近似值:\"), 2,", "R"),
 # page 326, 二、柱壳法, a click in the region: each shell's side also at its mirror image across the axis x = c
 ("src/calculus/revolution.cpp", "DrawLineWorld(pDC, 2 * c - t, F, 2 * c - t, G, side);", "DrawLineWorld(pDC, 2 * c + t, F, 2 * c + t, G, side);", "D"),
 # page 326 (x型), 体积元素 then a click in the region: the element at the cursor's x, not its y
 ("src/calculus/revolution.cpp", "const double u = m_nPlotOrientation == 0 ? m_dCursorX : m_dCursorY;", "const double u = m_nPlotOrientation == 0 ? m_dCursorY : m_dCursorX;", "S"),
 # solid
 # page 344 (sources and sinks), 含汇: the closed surface around a sink, not a source
 ("src/solid/field_elements.cpp", "Gbk(u8\"含汇\"))) m_dDemoVariant = 2.0, m_dDemoParam = 2.0;", "Gbk(u8\"含汇\"))) m_dDemoVariant = 2.0, m_dDemoParam = 1.0;", "B"),
 # page 344, 含源和汇 (or 含源): the upper surface above the lower, the field's arrows on both
 ("src/solid/field_elements.cpp", "SetSettingBlock(1, 1, kUpper[which], kLower[which]);", "SetSettingBlock(1, 1, kLower[which], kUpper[which]);", "S"),
 # page 2100, the series circuit (Electric) at its first state: the open switch's arm from its pivot to the contact at 0.3 of the width
 ("src/solid/field_elements.cpp", "line(X0 + 0.4 * Dx, Y0 + 0.15 * Dy, X0 + 0.3 * Dx, yB);", "line(X0 + 0.4 * Dx, Y0 + 0.15 * Dy, X0 + 0.4 * Dx, yB);", "D"),
 # pages 365 and 603 (solids), 按x型 then 取消: the whole solid again, the section gone
 ("src/solid/solid_cut.cpp", "Gbk(u8\"取消\"))) m_bCutZc = 0, m_nSectionPlane = 0;", "Gbk(u8\"取消\"))) m_bCutZc = 0;", "B"),
 # page 321 (double integrals), 积分法: the solid by sections, not the approximate sum
 ("src/solid/solid_sections.cpp", "if (button(T + 48, u8\"积分法\")) m_nDemoOption = kIntegration;", "if (button(T + 48, u8\"积分法\")) m_nDemoOption = kSums;", "B"),
 # page 321 at its first state: the read-out of kind 2 is 立体的体积
 ("src/solid/solid_sections.cpp", "{u8\"投影区域面积: \", u8\"二重积分: \", u8\"立体的体积: \",", "{u8\"投影区域面积: \", u8\"立体的体积: \", u8\"二重积分: \",", "R"),
 # page 345 (partial derivatives), a click in the scene: the tangent line in the plane x = x0 runs along y
 ("src/solid/partials.cpp", "dot(x0, y, EvalSurfaceG(x0, y, kQuadricForm), m_crDefaultPen);", "dot(x0, y, EvalSurfaceG(y, x0, kQuadricForm), m_crDefaultPen);", "S"),
 # page 343 (spherical coordinates), the mouse moved over the floor and clicked there, then φ减: φ less by one step of 0.1
 ("src/solid/volume_elements.cpp", "Gbk(u8\"φ减\"))) m_dDirP -= 0.1;", "Gbk(u8\"φ减\"))) m_dDirP -= 0.2;", "B"),
 # page 343, the mouse moved over the floor and clicked there: the arc of θ on the floor from the x axis to (x0, y0)
 ("src/solid/volume_elements.cpp", "DrawArc3D(pDC, 0, 0, 0, rho / 4, 0, 0, x0 / 4, y0 / 4, 0, m_crDefaultPen);", "DrawArc3D(pDC, 0, 0, 0, 0, rho / 4, 0, x0 / 4, y0 / 4, 0, m_crDefaultPen);", "D"),
 # stats
 # page 212, the χ² density in the quantile view, α then u then a click in the plot: x given, α read off
 ("src/stats/continuous_demo.cpp", "if (TextButton(pDC, uX, top - 22, T().u)) m_nDemoOption = 1;", "if (TextButton(pDC, uX, top - 22, T().u)) m_nDemoOption = 2;", "B"),
 # page 212, the Γ density, β增 then a click in the plot: β rises (the button below β减's place)
 ("src/stats/continuous_demo.cpp", "{{u8\"α增\", u8\"α减\", u8\"β增\", u8\"β减\"}},", "{{u8\"α增\", u8\"α减\", u8\"β减\", u8\"β增\"}},", "B"),
 # page 212, any density, a click in the plot: right of the split the distribution function's points in the first-derivative colour
 ("src/stats/continuous_demo.cpp", "do draw(lines, m_crSecondDerivative, m_crFirstDerivative);", "do draw(lines, m_crSecondDerivative, m_crSecondDerivative);", "D"),
 # page 202, the second test (F, n=10, m=5), 右侧: F(n-1, m-1) at 1-α is the lower quantile c1
 ("src/stats/test_demo.cpp", "fQuantile(0, 1 - alpha, t.c1);", "fQuantile(0, 1 - alpha, t.c2);", "S"),
 # page 202, the second test (F), 左侧: the one-sided quantile's index is α, not α/2
 ("src/stats/test_demo.cpp", "fQuantile(0, alpha, t.c2);", "fQuantile(0, alpha / 2, t.c2);", "R"),
 # page 202, the first test (one sample), 右侧: the acceptance region starts at -u_α
 ("src/stats/test_demo.cpp", "Label(v, pDC, StatsX(0.15), StatsY(0.1), u8\"接受域: \", 3, -q);", "Label(v, pDC, StatsX(0.15), StatsY(0.1), u8\"接受域: \", 3, q);", "R"),
 # page 202, the first test (n=10), t检验: t has n-1 = 9 degrees of freedom
 ("src/stats/test_demo.cpp", "u8\"t   ( \", 0, n - 1, \"\", 3, a, 1.5, -0.5);", "u8\"t   ( \", 0, n, \"\", 3, a, 1.5, -0.5);", "R"),
 # page 202, the second interval (σ², one sample) at its first state: the upper bound below the lower one's row
 ("src/stats/interval_demo.cpp", "u8\"σ =\", 3, r.upper);", "u8\"σ =\", 3, r.lower);", "S"),
 # page 212, the hypergeometric figure (N=20, M=8, n=5) at its first state: 方差 n·M·(N-n)·(N-M)/((N-1)N²) = 0.95
 ("src/stats/discrete_demo.cpp", "double(n) * marked * (bigN - n) * (bigN - marked) /", "double(n) * marked * (bigN - n) * (bigN - n) /", "R"),
 # numeric
 # page 213 (QR), P减少: the shift P less by one step
 ("src/numeric/qr_demo.cpp", "m_dStepH -= m_dParamStep;", "m_dStepH -= 2 * m_dParamStep;", "B"),
 # page 213, 2位 in the row 显示小数点: P= at two decimals, as the matrix is
 ("src/numeric/qr_demo.cpp", "\"P=\", m_nDecimals, m_dStepH, m_crCurveSetting);", "\"P=\", 4, m_dStepH, m_crCurveSetting);", "R"),
 # page 213, HQR then 下一步: σ= shows σ, β= shows β
 ("src/numeric/qr_demo.cpp", "Gbk(u8\"σ=\"), m_nDecimals, r->sigma,", "Gbk(u8\"σ=\"), m_nDecimals, r->beta,", "S"),
 # page 201 (elimination), 下一步: the pivot row in its colour, the others plain
 ("src/numeric/gauss_demo.cpp", "i == r.highlight ? m_crFirstDerivative : m_crCurveSetting);", "i == r.highlight + 1 ? m_crFirstDerivative : m_crCurveSetting);", "D"),
 # page 465, the cubic spline, 样条积分值: the integral at six decimals
 ("src/numeric/spline_demo.cpp", "Gbk(u8\"样条积分值:\"), 6,", "Gbk(u8\"样条积分值:\"), 5,", "R"),
 # page 465, the cubic spline, y″0减少 or y″n增加: each pair moves its own end's value
 ("src/numeric/spline_demo.cpp", "m_adSavedCoefF[i / 2] += i % 2 == 0 ? m_dParamStep : -m_dParamStep;", "m_adSavedCoefF[i % 2] += i % 2 == 0 ? m_dParamStep : -m_dParamStep;", "B"),
 # page 465, the cubic spline, 显示LUx=b: U in the second-derivative colour, the right-hand side in the first
 ("src/numeric/spline_demo.cpp", "cell(i + 1, j, m_adMatrixU[i][j], m_crSecondDerivative);", "cell(i + 1, j, m_adMatrixU[i][j], m_crFirstDerivative);", "D"),
 # page 465, the cubic spline, 显示多项式: the column c holds each piece's x coefficient, not its x² one
 ("src/numeric/spline_demo.cpp", "py, \"\", 3, k[1], m_crCurveSetting);", "py, \"\", 3, k[2], m_crCurveSetting);", "S"),
 # page 367 (Romberg), 显示数据: each node x_j at three decimals
 ("src/numeric/romberg_demo.cpp", "\"f    =\", 6, f(xj), \"\", 3, xj,", "\"f    =\", 6, f(xj), \"\", 2, xj,", "R"),
 # catalog
 # page 307 (second derivative) at its first state: f'' in its own colour
 ("src/catalog/graph_curve.cpp", "DrawLineWorld(pDC, xPrev, d2, x, d2New, m_crSecondDerivative);", "DrawLineWorld(pDC, xPrev, d2, x, d2New, m_crFirstDerivative);", "D"),
 # page 372 (derivative of a parametric function) at its first state: dy/dx = y'(t)/x'(t)
 ("src/catalog/graph_curve.cpp", "d1 = yp / xp;", "d1 = xp / yp;", "S"),
 # page 503 (the hyperbola), b减: b less by one step of 0.1
 ("src/catalog/classical_curves.cpp", "u8\"b减\", bx)) m_dDirN -= kParamStep;\n    if (ClassicalButton(pDC, 4, u8\"实轴x\"", "u8\"b减\", bx)) m_dDirN -= 2 * kParamStep;\n    if (ClassicalButton(pDC, 4, u8\"实轴x\"", "B"),
 # page 503 at its first state: the left edge of the asymptotes' box, upright at x = -a
 ("src/catalog/classical_curves.cpp", "DrawLineWorld(pDC, -a, b, -a, -b, pen);", "DrawLineWorld(pDC, -a, b, a, -b, pen);", "D"),
 # page 502 (the ellipse, a = b = 1 at first), a增 then a click on the ellipse: PF1 ends at the focus (c, 0)
 ("src/catalog/classical_curves.cpp", "DrawLineWorld(pDC, px, py, f1.x, f1.y, m_crDefaultPen);", "DrawLineWorld(pDC, px, py, f1.y, f1.x, m_crDefaultPen);", "S"),
 # page 501 (the circle), two points chosen on it: the tangent piece at each, square to its radius
 ("src/catalog/classical_curves.cpp", "DrawLineWorld(pDC, x + y, y - x, x, y, m_crDefaultFill);", "DrawLineWorld(pDC, x + y, y + x, x, y, m_crDefaultFill);", "D"),
 # page 502 (the ellipse), a增: a grows, b stays
 ("src/catalog/classical_curves.cpp", "u8\"b减\"});\n    if (ClassicalButton(pDC, 0, u8\"a增\", bx)) m_dDirM += kParamStep;", "u8\"b减\"});\n    if (ClassicalButton(pDC, 0, u8\"a增\", bx)) m_dDirN += kParamStep;", "B"),
 # page 233, 函数 > 在视图中修改曲线系数 (the coefficient panel over the figure): a, b, c at one decimal
 ("src/catalog/panels_steps.cpp", "nTop + H / 5, kCoefLabels[i], 1, v[i], colour);", "nTop + H / 5, kCoefLabels[i], 2, v[i], colour);", "R"),
 # script
 # page 214 (answers), 解答: the folded solution opens
 ("src/script/answer_commands.cpp", "m_anAnswerState[nBlock] = IsAnswerBlockClosed(nBlock) ? 0 : 1;", "m_anAnswerState[nBlock] = 1;", "B"),
 # page 214, 补充 pressed: its button reads 关闭补充
 ("src/script/answer_commands.cpp", "{u8\" 补 充 \", u8\"关闭补充\"},", "{u8\" 补 充 \", u8\"关闭证明\"},", "R"),
 # page 214, the choice question of kind 4 at its first state: four answers A to D, no E
 ("src/script/answer_commands.cpp", "const int choices = nKind > kChoiceKind ? kMaxChoices : kChoiceKind;", "const int choices = nKind >= kChoiceKind ? kMaxChoices : kChoiceKind;", "B"),
 # page 2100, the first figure (Ellipse2 with arrows, rx=0.55, ry=0.45): the arrows' heads on the ellipse
 ("src/script/annotation_shapes.cpp", "cy + ry * std::sin(t + d), 1, \"\", \"\", m_crDefaultPen);", "cy + rx * std::sin(t + d), 1, \"\", \"\", m_crDefaultPen);", "S"),
 # page 2101, a click in the scene: the arc of Arc3 from (0, 1.2, 0) round to (0, 0, 1.2)
 ("src/script/annotation_shapes.cpp", "DrawArc3D(pDC, c[0], c[1], c[2], u[0], u[1], u[2], v[0], v[1], v[2], m_crPen);", "DrawArc3D(pDC, c[0], c[1], c[2], u[0], u[2], u[1], v[0], v[1], v[2], m_crPen);", "S"),
 # page 2100, 区域与圆盘 (the filled square) at its first state: the outline closes from the last vertex back to the first
 ("src/script/annotation_polygons.cpp", "const int j = i + 1 < n ? i + 1 : 0;\n        DrawLineWorld(pDC, x[i], y[i], x[j], y[j], m_crPen);", "const int j = i + 1 < n ? i + 1 : i;\n        DrawLineWorld(pDC, x[i], y[i], x[j], y[j], m_crPen);", "D"),
 # page 2100, 渐变矩形、弦长与数值 (BoxLine of kind 1) with the cursor in the plot: the box's top edge level at y2
 ("src/script/annotation_planes.cpp", "DrawLineWorld(pDC, box.x2, box.y2, box.x1, box.y2, m_crFill);", "DrawLineWorld(pDC, box.x2, box.y2, box.x1, box.y1, m_crFill);", "D"),
]

# A fourteenth set (--fourteenth), written apart from the tests: each row says
# the page and the presses or state where the slip shows.
P14 = [
 # calculus
 # page 352 (limits, the kind chosen by buttons), x0-0: the left-hand limit, not the right-hand one
 ("src/calculus/sections_calculus.cpp", "{\"x0\", 24, 6},  {\"x0-0\", 48, 7},", "{\"x0\", 24, 6},  {\"x0-0\", 48, 8},", "B"),
 # page 211, the Period figure, a click in the plot: the period marks also run left of the cursor
 ("src/calculus/sections_calculus.cpp", "const double x = m_dCursorX - P * i;", "const double x = m_dCursorX + P * i;", "D"),
 # page 211, Inverse (the inverse function's graph), a click in the plot: the level line from the y axis to (x0, y0)
 ("src/calculus/sections_calculus.cpp", "DrawLineWorld(pDC, 0, y0, x0, y0, m_crDefaultFill);", "DrawLineWorld(pDC, 0, x0, x0, y0, m_crDefaultFill);", "D"),
 # page 368 (inscribed polygons), n增加: area/r² at six decimals
 ("src/calculus/polygons.cpp", "Gbk(u8\"面积/r^2近似值:  \"), 6,", "Gbk(u8\"面积/r^2近似值:  \"), 5,", "R"),
 # page 359 (the pencil of planes), 方式2 then 方式1: the strips and the projection again
 ("src/calculus/planes3d.cpp", "Gbk(u8\"方式1\"))) m_nDemoOption2 = 1;", "Gbk(u8\"方式1\"))) m_nDemoOption2 = 0;", "B"),
 # page 352, x0: the two-sided limit at three decimals
 ("src/calculus/limit.cpp", "DrawLabelValue(pDC, x, y, Gbk(u8\"极限: \"), 3, Shown(R), c);", "DrawLabelValue(pDC, x, y, Gbk(u8\"极限: \"), 2, Shown(R), c);", "R"),
 # page 305 (ε-δ, the first figure) at its first state and after ε减少: δ at six decimals
 ("src/calculus/epsilon_delta.cpp", "Gbk(u8\"δ=\"), 6, delta, 5);", "Gbk(u8\"δ=\"), 5, delta, 5);", "R"),
 # page 317 (Taylor series of z=f(x,y)), n增加: △ = 4ac - b² of the quadric, positive over a bowl
 ("src/calculus/taylor2.cpp", "Gbk(u8\"△=\"), 4, 4 * g[0] * g[2] - g[1] * g[1],", "Gbk(u8\"△=\"), 4, g[1] * g[1] - 4 * g[0] * g[2],", "R"),
 # page 368, n增加 then n减少: back to the first polygon
 ("src/calculus/polygons.cpp", "m_nDemoStep / 2 >= kFirstSides)", "m_nDemoStep / 2 > kFirstSides)", "B"),
 # numeric
 # page 465, Newton, 显示插值 then a click on the x axis: each partial sum of the Newton form at x
 ("src/numeric/newton_demo.cpp", "p *= x - t[k];", "p *= x + t[k];", "R"),
 # page 465, Newton, 显示均差 then 取消: the table goes
 ("src/numeric/newton_demo.cpp", "{u8\"取消\", &m_nPendingFuncLower, kShowNeither},", "{u8\"取消\", &m_nPendingFuncLower, kShowTable},", "B"),
 # page 465, Newton, 后插值: the title reads 牛顿后插值
 ("src/numeric/newton_demo.cpp", "Gbk(direction == 0 ? u8\"牛顿前插值\" : u8\"牛顿后插值\")", "Gbk(direction == 1 ? u8\"牛顿前插值\" : u8\"牛顿后插值\")", "R"),
 # page 203 (LU), 下一步: the entry just found below the diagonal marked, not its mirror above
 ("src/numeric/lu_demo.cpp", "if (i == r.hiRow && j == r.hiCol) c = m_crSecondDerivative;", "if (i == r.hiCol && j == r.hiRow) c = m_crSecondDerivative;", "S"),
 # page 203, 下一步 until solved: the row X holds x, the row Y above it y
 ("src/numeric/lu_demo.cpp", "vectorRow(order + 2, \"X=[\", r.x, m_crCurveSetting);", "vectorRow(order + 2, \"X=[\", r.y, m_crCurveSetting);", "S"),
 # page 203, 下一步: the right-hand side column in the curve colour
 ("src/numeric/lu_demo.cpp", "cell(i, order, \"\", r.m[i][order], m_crCurveSetting);", "cell(i, order, \"\", r.m[i][order], m_crFirstDerivative);", "D"),
 # page 204 (Jacobi), 下一步: the pivot a_pq marked in the upper triangle, at row p and column q
 ("src/numeric/jacobi_demo.cpp", "if (before) value(r.p, r.q, r.a[r.p][r.q], m_crSecondDerivative);", "if (before) value(r.q, r.p, r.a[r.p][r.q], m_crSecondDerivative);", "D"),
 # page 204 (Jacobi), 下一步 twice: the rotation matrix J row by row, not transposed
 ("src/numeric/jacobi_demo.cpp", "value(n + 1 + i, k, r.j[i][k],", "value(n + 1 + i, k, r.j[k][i],", "S"),
 # page 464 (Regressionm), 显示多项式系数: Q the mean of the squared residuals over all n points
 ("src/numeric/regression_demo.cpp", "q /= n;", "q /= n - 1;", "R"),
 # page 464 (Regressionm), m减少: the degree less by one
 ("src/numeric/regression_demo.cpp", "m_nSavedCountM = m - 1, m_bLoadScriptSettings = FALSE;", "m_nSavedCountM = m - 2, m_bLoadScriptSettings = FALSE;", "B"),
 # stats
 # page 202, the first test (t, two-sided) at its first state: the acceptance region's lower end -t
 ("src/stats/test_demo.cpp", "u8\"接受域t:下限 \",\n                      3, -q);", "u8\"接受域t:下限 \",\n                      3, q);", "R"),
 # page 202, the first test, 左侧: the region -∞ < t < q
 ("src/stats/test_demo.cpp", "u8\"接受域:-∞<t< \",\n                      3, q);", "u8\"接受域:-∞<t< \",\n                      3, -q);", "R"),
 # page 202, the first test, u检验: the statistic u with its sign
 ("src/stats/test_demo.cpp", "Label(v, pDC, at(false), foot, u8\"u=\", 3, T);", "Label(v, pDC, at(false), foot, u8\"u=\", 3, -T);", "R"),
 # page 202, the second test (F, n=10, m=5) at its first state: S1² of the first sample beside S1
 ("src/stats/test_demo.cpp", "u8\"S =\", 3, t.s1, u8\"2\"", "u8\"S =\", 3, t.s2, u8\"2\"", "S"),
 # page 202, the second test, two-sided: the region c1 < F < c2 starts at c1
 ("src/stats/test_demo.cpp", "u8\"接受域:\", 3, t.c1);\n            Label(v, pDC, StatsX(0.15), StatsY(0.2), u8\"             <F<\"", "u8\"接受域:\", 3, t.c2);\n            Label(v, pDC, StatsX(0.15), StatsY(0.2), u8\"             <F<\"", "S"),
 # page 202, the second test, two-sided: the lower quantile's index 1-α/2
 ("src/stats/test_demo.cpp", "fQuantile(0, 1 - alpha / 2, t.c1);", "fQuantile(0, alpha / 2, t.c1);", "R"),
 # page 212, the hypergeometric figure, N增: N rises, M stays
 ("src/stats/discrete_demo.cpp", "if (hit(88, T().bigNUp)) m_nSavedPopulationN = StepCount(m_nSavedPopulationN, step);", "if (hit(88, T().bigNUp)) m_nSavedMarkedM = StepCount(m_nSavedMarkedM, step);", "B"),
 # page 212, the hypergeometric figure (n=5, M=8) at its first state: n= shows n
 ("src/stats/discrete_demo.cpp", "DrawLabelValue(pDC, StatsX(0.15), y, T().n, 0, n, m_crCurveSetting);", "DrawLabelValue(pDC, StatsX(0.15), y, T().n, 0, marked, m_crCurveSetting);", "S"),
 # page 212, a density with 方差 shown: the variance's row holds the variance, not the mean
 ("src/stats/continuous_demo.cpp", "if (m_bShowVariance) write(StatsY(0.1), variance);", "if (m_bShowVariance) write(StatsY(0.1), mean);", "S"),
 # page 212, any density at its first state: the legend's first stroke level
 ("src/stats/continuous_demo.cpp", "DrawLineWorld(pDC, StatsX(0.05), StatsY(0.15), StatsX(0.075), StatsY(0.15), m_crDefaultFill);", "DrawLineWorld(pDC, StatsX(0.05), StatsY(0.15), StatsX(0.075), StatsY(0.05), m_crDefaultFill);", "D"),
 # page 212, the normal density, 分位数: the quantile view with its u and α buttons
 ("src/stats/continuous_demo.cpp", "        m_bSavedQuantileMode = 1;\n", "        m_bSavedQuantileMode = 0;\n", "B"),
 # catalog
 # page 502 (the ellipse), b增: b grows, a stays
 ("src/catalog/classical_curves.cpp", "if (ClassicalButton(pDC, 2, u8\"b增\", bx)) m_dDirN += kParamStep;\n    if (ClassicalButton(pDC, 3, u8\"b减\", bx)) m_dDirN -= kParamStep;\n    const double a = m_dDirM, b = m_dDirN;\n    m_adCoefF[2] = a;", "if (ClassicalButton(pDC, 2, u8\"b增\", bx)) m_dDirM += kParamStep;\n    if (ClassicalButton(pDC, 3, u8\"b减\", bx)) m_dDirN -= kParamStep;\n    const double a = m_dDirM, b = m_dDirN;\n    m_adCoefF[2] = a;", "B"),
 # page 502, a增 then a click on the ellipse: the focus F1 dotted at (-c, 0)
 ("src/catalog/classical_curves.cpp", "DrawDotWorld(pDC, f1.x, f1.y, kDotRadius, kDotRadius, m_crDefaultFill, m_crDefaultFill);", "DrawDotWorld(pDC, f1.y, f1.x, kDotRadius, kDotRadius, m_crDefaultFill, m_crDefaultFill);", "S"),
 # page 503 (the hyperbola), a增: x²/a² - y²/b² with a, not b, under x²
 ("src/catalog/classical_curves.cpp", "m_adCoefF[0] = s / (a * a + 0.0001);", "m_adCoefF[0] = s / (b * b + 0.0001);", "S"),
 # page 503 at its first state: the bottom edge of the asymptotes' box, level at y = -b
 ("src/catalog/classical_curves.cpp", "DrawLineWorld(pDC, a, -b, -a, -b, pen);", "DrawLineWorld(pDC, a, -b, -a, b, pen);", "D"),
 # page 503, a click in the plot then on the curve: PF1 ends at F1
 ("src/catalog/classical_curves.cpp", "DrawLineWorld(pDC, px, py, f1.x, f1.y, pen);\n    DrawLineWorld(pDC, px, py, f2.x, f2.y, pen);\n    DrawLabelValue(pDC, ReadoutX(", "DrawLineWorld(pDC, px, py, f2.x, f2.y, pen);\n    DrawLineWorld(pDC, px, py, f2.x, f2.y, pen);\n    DrawLabelValue(pDC, ReadoutX(", "D"),
 # page 504 (the parabola), a click in the plot, then b减: b less by one step
 ("src/catalog/classical_curves.cpp", "u8\"b减\", bx)) m_dDirN -= kParamStep;\n    if (ClassicalButton(pDC, 4, u8\"c增\"", "u8\"b减\", bx)) m_dDirN += kParamStep;\n    if (ClassicalButton(pDC, 4, u8\"c增\"", "B"),
 # page 504, a click in the plot, then 左右: the directrix upright at x = d
 ("src/catalog/classical_curves.cpp", "DrawLineWorld(pDC, directrix, m_dYMin, directrix, m_dYMax, fill);", "DrawLineWorld(pDC, directrix, m_dYMin, -directrix, m_dYMax, fill);", "D"),
 # page 504, a click in the plot, then b增: the axis upright through the focus's x
 ("src/catalog/classical_curves.cpp", "DrawLineWorld(pDC, focus.x, m_dYMin, focus.x, m_dYMax, fill);", "DrawLineWorld(pDC, focus.x, m_dYMin, focus.y, m_dYMax, fill);", "S"),
 # script
 # page 2100 at its first state: DotVector's dot at the arrow's tail
 ("src/script/annotation_vectors.cpp", "DrawDotWorld(pDC, g[0], g[1], kDotVectorRadius, kDotVectorRadius, m_crPen, m_crPen);", "DrawDotWorld(pDC, g[2], g[3], kDotVectorRadius, kDotVectorRadius, m_crPen, m_crPen);", "D"),
 # page 2100 at its first state: the boundary arrows run anticlockwise, from ta to tb
 ("src/script/annotation_vectors.cpp", "DrawArrowWorld(pDC, x1, y1, x2, y2, 0, \"\", \"\", m_crPen);\n        return;", "DrawArrowWorld(pDC, x2, y2, x1, y1, 0, \"\", \"\", m_crPen);\n        return;", "D"),
 # page 2101 at its first state: the boundary arrows on the floor end at (x2, y2)
 ("src/script/annotation_vectors.cpp", "DrawArrow3D(pDC, x1, y1, m_dZMin, x2, y2, m_dZMin, 0, \"\", \"\", m_crPen);", "DrawArrow3D(pDC, x1, y1, m_dZMin, y2, x2, m_dZMin, 0, \"\", \"\", m_crPen);", "S"),
 # page 2101, a click in the scene: FreeVector3's guide line in the fill colour
 ("src/script/annotation_vectors.cpp", "DrawLine3D(pDC, x0, y0, z0, bx, by, bz, m_crDefaultFill);", "DrawLine3D(pDC, x0, y0, z0, bx, by, bz, m_crPen);", "D"),
 # pages 306 and 2100, a click on the curve: the tangent vector rises where the curve rises
 ("src/script/annotation_vectors.cpp", "const double s = (EvalF(x0 + kTangentStep, m_nFuncF) - y0) / kTangentStep;", "const double s = (y0 - EvalF(x0 + kTangentStep, m_nFuncF)) / kTangentStep;", "D"),
 # page 2100, InnerPoint (the first, with buttons), 半径增: the disc takes the button's radius
 ("src/script/annotation_vectors.cpp", "ScaleStepH(1.25);\n            m_nDemoOption = 1;", "ScaleStepH(1.25);\n            m_nDemoOption = 0;", "B"),
 # page 2100 at its first state: Dots at (x, y), not (y, x)
 ("src/script/annotation_vectors.cpp", "[&](const double* g) { DrawDotWorld(pDC, g[0], g[1], r, r, m_crPen, m_crPen); });", "[&](const double* g) { DrawDotWorld(pDC, g[1], g[0], r, r, m_crPen, m_crPen); });", "S"),
 # solid
 # page 374 (the cylinder), R增 then 取消: all three of P, Q, R back to the script's
 ("src/solid/space_curves.cpp", "Gbk(u8\"取消\"))) {\n        for (int i = 0; i < 3; ++i) m_adPQR[i] = m_adCommandPoint3D[i];", "Gbk(u8\"取消\"))) {\n        for (int i = 0; i < 2; ++i) m_adPQR[i] = m_adCommandPoint3D[i];", "B"),
 # page 375 (the ellipsoid), 平行坐标面 then y=c: the section y = c, not x = c
 ("src/solid/surface_traces.cpp", "choose(2, 0, 0), m_dDirN = KeepInsideBox(m_dDirN, m_dYMin, m_dYMax);", "choose(1, 0, 0), m_dDirN = KeepInsideBox(m_dDirN, m_dYMin, m_dYMax);", "B"),
 # page 375, 平行坐标面 then z=c: the plane's x line at height c
 ("src/solid/surface_traces.cpp", "DrawLine3D(pDC, m_dXMin, 0, c, m_dXMax, 0, c, pen);", "DrawLine3D(pDC, m_dXMin, 0, c, m_dXMax, 0, 0, pen);", "D"),
 # pages 365 and 603 (solids), 按x型: the section x = c
 ("src/solid/solid_cut.cpp", "m_nSectionPlane = 1;\n        m_dDirM = (m_dXMin + m_dXMax) / 2;", "m_nSectionPlane = 2;\n        m_dDirM = (m_dXMin + m_dXMax) / 2;", "B"),
 # page 321 (double integrals), 分割: the partition, not the sums
 ("src/solid/solid_sections.cpp", "if (button(T - 24, u8\"分割\")) m_nDemoOption = kPartition;", "if (button(T - 24, u8\"分割\")) m_nDemoOption = kSums;", "B"),
 # page 343 (spherical coordinates), a click on the floor: the second radius of the element ends on the sphere at b
 ("src/solid/volume_elements.cpp", "DrawLine3D(pDC, 0, 0, zc, b.x, b.y, b.z, m_crSecondDerivative);", "DrawLine3D(pDC, 0, 0, zc, b.x, b.y, zc, m_crSecondDerivative);", "D"),
 # page 341 (cylindrical coordinates), a click on the floor: the element's radial edges along (cos θ, sin θ)
 ("src/solid/volume_elements.cpp", "DrawLine3D(pDC, r * c, r * s, z0, (r + dR) * c, (r + dR) * s, z0, colour);", "DrawLine3D(pDC, r * c, r * s, z0, (r + dR) * s, (r + dR) * c, z0, colour);", "S"),
 # page 381 (the ball on a curve), t减: t at three decimals
 ("src/calculus/ball_curve.cpp", "\"t:\", 3, m_dTimeT, c);", "\"t:\", 2, m_dTimeT, c);", "R"),
]

# A fifteenth set (--fifteenth), written apart from the tests: each row says
# the page and the presses or state where the slip shows.
P15 = [
 # calculus
 # page 308 (secant and tangent), a click on the curve: the level line from M ends on the y axis at y0
 ("src/calculus/tangent.cpp", "if (nDropToYAxis == 1) DrawLineWorld(pDC, x0, y0, 0, y0, colour);", "if (nDropToYAxis == 1) DrawLineWorld(pDC, x0, y0, 0, 0, colour);", "D"),
 # page 330 (the integral mean value) at its first state: the level y = μ in the first-derivative colour, as its strips
 ("src/calculus/mean_value.cpp", "DrawLineWorld(pDC, m_dXMin, mu, m_dXMax, mu, m_crFirstDerivative);", "DrawLineWorld(pDC, m_dXMin, mu, m_dXMax, mu, m_crSecondDerivative);", "D"),
 # page 382 (the ball on a surface), h增: the step doubles
 ("src/calculus/ball_surface.cpp", "if (TextButton(pDC, xs[5], ys[5], Gbk(kRow[5]))) m_dOdeStep *= 2;", "if (TextButton(pDC, xs[5], ys[5], Gbk(kRow[5]))) m_dOdeStep *= 1.5;", "B"),
 # page 381 (the ball on a curve), 初速增: the initial speed up by one
 ("src/calculus/ball_curve.cpp", "{u8\"初速增\", &CPemroView::m_dY0, 1, 0},", "{u8\"初速增\", &CPemroView::m_dY0, 2, 0},", "B"),
 # page 381, 初速增: the initial speed at three decimals
 ("src/calculus/ball_curve.cpp", "DrawLabelValue(pDC, c1, row(1), Gbk(u8\"初始速:\"), 3, m_dY0, c);", "DrawLabelValue(pDC, c1, row(1), Gbk(u8\"初始速:\"), 2, m_dY0, c);", "R"),
 # page 315 (Taylor's formula), n增加: the number of terms n as it stands
 ("src/calculus/taylor.cpp", "Gbk(u8\"级数项数n=\"), 0, n, 5);", "Gbk(u8\"级数项数n=\"), 0, n + 1, 5);", "R"),
 # page 347 (pumping water out), a click in the plot: the vessel's rim at the level B
 ("src/calculus/vessels.cpp", "DrawArcWorld(pDC, cx, B, rb, 0.1 * rb, 0.0, kRimTo, m_crFirstDerivative);", "DrawArcWorld(pDC, cx, C, rb, 0.1 * rb, 0.0, kRimTo, m_crFirstDerivative);", "D"),
 # page 370 (attraction), a click on the curve: the element at (u, f(u)) on y=f(x)
 ("src/calculus/vessels.cpp", "const double px = alongY ? fu : u, py = alongY ? u : fu;", "const double px = alongY ? u : fu, py = alongY ? fu : u;", "S"),
 # solid
 # page 341 (cylindrical coordinates), 体元 then a click on the floor: the outer column below the element in the fill colour
 ("src/solid/volume_elements.cpp", "DrawCylVolumeElement(pDC, theta0, r0, dTheta, dR, 0, zE, m_crDefaultFill);", "DrawCylVolumeElement(pDC, theta0, r0, dTheta, dR, 0, zE, m_crDefaultPen);", "D"),
 # page 343 (spherical coordinates), 体元 then a click on the floor: the second radius goes to (r0, θ0, φ0), θ before φ
 ("src/solid/volume_elements.cpp", "const solid::Vec3 b = solid::SphericalPoint(r0, t0, p0);", "const solid::Vec3 b = solid::SphericalPoint(r0, p0, t0);", "S"),
 # page 345 (partial derivatives), a click in the scene: the tangent line in the plane y = y0 in the pen colour
 ("src/solid/partials.cpp", "dot(x, y0, EvalSurfaceG(x, y0, kQuadricForm), m_crDefaultPen);", "dot(x, y0, EvalSurfaceG(x, y0, kQuadricForm), m_crCurveSetting);", "D"),
 # page 342 (the area element), 有向 then a click: the normal leans by ∂z/∂x along x and ∂z/∂y along y
 ("src/solid/field_elements.cpp", "const double p = (f(x0 + 0.0001, y0) - z0) * 10000, q = (f(x0, y0 + 0.0001) - z0) * 10000;", "const double p = (f(x0, y0 + 0.0001) - z0) * 10000, q = (f(x0 + 0.0001, y0) - z0) * 10000;", "S"),
 # page 342, 椭圆 then 矩形 and a click: the element is a rectangle again
 ("src/solid/field_elements.cpp", "if (TextButton(pDC, bx, T, Gbk(u8\"矩形\"))) m_nDemoOption2 = 1;", "if (TextButton(pDC, bx, T, Gbk(u8\"矩形\"))) m_nDemoOption2 = 2;", "B"),
 # page 321 (double integrals), 近似和 and a click in the scene: the approximate volume in the curve colour
 ("src/solid/scene_surfaces.cpp", "grid.cx * grid.cy * sum,\n                             m_crCurveSetting);", "grid.cx * grid.cy * sum,\n                             m_crFirstDerivative);", "R"),
 # pages 365 and 603 (solids), 按y型: the section y = c
 ("src/solid/solid_cut.cpp", "m_nSectionPlane = 2;\n        m_dDirN = (m_dYMin + m_dYMax) / 2;", "m_nSectionPlane = 1;\n        m_dDirN = (m_dYMin + m_dYMax) / 2;", "B"),
 # stats
 # page 212, the binomial figure, n减: n less by one step
 ("src/stats/discrete_demo.cpp", "StepCount(m_nSavedCountN, -step);\n    if (hit(88, T().pUp))", "StepCount(m_nSavedCountN, -2 * step);\n    if (hit(88, T().pUp))", "B"),
 # page 212, the normal density, σ增: σ rises, μ stays
 ("src/stats/continuous_demo.cpp", "change(&m_dSavedSigma, 2);", "change(&m_dSavedMu, 2);", "B"),
 # page 212, any density at its first state: the legend's second stroke in the first-derivative colour
 ("src/stats/continuous_demo.cpp", "DrawLineWorld(pDC, StatsX(0.075), StatsY(0.15), StatsX(0.1), StatsY(0.15), m_crFirstDerivative);", "DrawLineWorld(pDC, StatsX(0.075), StatsY(0.15), StatsX(0.1), StatsY(0.15), m_crDefaultPen);", "D"),
 # page 212, the hypergeometric figure at its first state: the probabilities' dots in the pen colour
 ("src/stats/discrete_demo.cpp", "                     kDotRadius, m_crDefaultPen, m_crDefaultPen);", "                     kDotRadius, m_crCurveSetting, m_crCurveSetting);", "D"),
 # page 202, the first estimate at its first state: the sample's dots in the fill colour
 ("src/stats/interval_demo.cpp", "kDotRadius, kDotRadius,\n                         m_crDefaultFill, m_crDefaultFill);", "kDotRadius, kDotRadius,\n                         m_crFirstDerivative, m_crFirstDerivative);", "D"),
 # page 212, a density with 期望 shown: the expectation's read-out in the curve colour
 ("src/stats/continuous_demo.cpp", "DrawLabelValue(pDC, StatsX(0.3), y, r.label, r.decimals, r.value, m_crCurveSetting);", "DrawLabelValue(pDC, StatsX(0.3), y, r.label, r.decimals, r.value, m_crFirstDerivative);", "R"),
 # page 202, the first estimate (t, n=10) at its first state: the quantile t(n-1) at three decimals
 ("src/stats/interval_demo.cpp", "Label(v, pDC, StatsX(0.25), StatsY(0), u8\"        )=\", 3, r.q2,", "Label(v, pDC, StatsX(0.25), StatsY(0), u8\"        )=\", 2, r.q2,", "R"),
 # page 202, the first test, 左侧: the region shaded up to its upper end q, not to the plot's edge
 ("src/stats/test_demo.cpp", "const double hi = std::isfinite(t.hi) ? t.hi : m_dXMax;", "const double hi = std::isfinite(t.lo) ? t.hi : m_dXMax;", "S"),
 # numeric
 # page 213 (QR), P增加: the shift up by one step
 ("src/numeric/qr_demo.cpp", "Gbk(u8\"P增加\"), m_crCurveSetting)) {\n        m_dStepH += m_dParamStep;", "Gbk(u8\"P增加\"), m_crCurveSetting)) {\n        m_dStepH += 2 * m_dParamStep;", "B"),
 # page 204 (power method), 下一步 twice: each row's vector x1, x2, x3 in order
 ("src/numeric/power_demo.cpp", "DrawLabelValue(pDC, m_dXMin + i * colW, y, \"\", m_nDecimals, row.v[i],", "DrawLabelValue(pDC, m_dXMin + i * colW, y, \"\", m_nDecimals, row.v[n - 1 - i],", "S"),
 # page 213, SQR then 下一步: the columns found so far, below the matrix, in the first-derivative colour
 ("src/numeric/qr_demo.cpp", "if (j < r->lowerColumns) cell(i, j, true, r->lower[i][j], m_crFirstDerivative);", "if (j < r->lowerColumns) cell(i, j, true, r->lower[i][j], m_crSecondDerivative);", "R"),
 # page 201 (elimination), 下一步 until solved: the solution row x1, x2, x3 in order
 ("src/numeric/gauss_demo.cpp", "DrawLabelValue(pDC, cellX(j), rowY(r.m + 1), \"\", m_nDecimals, r.x[j],", "DrawLabelValue(pDC, cellX(j), rowY(r.m + 1), \"\", m_nDecimals, r.x[r.n - 1 - j],", "S"),
 # page 204 (power method), 平移法 then P增加: the shift up by one step
 ("src/numeric/power_demo.cpp", "if (button(11, u8\"P增加\")) {\n            m_dStepH += m_dParamStep;", "if (button(11, u8\"P增加\")) {\n            m_dStepH += 2 * m_dParamStep;", "B"),
 # page 205 (iterations), 下一步: the iteration count beside each row
 ("src/numeric/iterative_demo.cpp", "DrawLabelValue(pDC, colX(n), y, \"  \", 0, r->rows[k].number, m_crCurveSetting);", "DrawLabelValue(pDC, colX(n), y, \"  \", 0, r->rows[k].number + 1, m_crCurveSetting);", "R"),
 # page 465, 三次样条插值 then 显示多项式: each piece's a at three decimals
 ("src/numeric/spline_demo.cpp", "DrawLabelValue(pDC, m_dXMin, py, \"\", 3, k[3], m_crCurveSetting);", "DrawLabelValue(pDC, m_dXMin, py, \"\", 2, k[3], m_crCurveSetting);", "R"),
 # page 465, 线性插值 then 显示Ii: the last hat function in its own palette colour
 ("src/numeric/interpolation_demo.cpp", "DrawLineWorld(pDC, x[n - 1], 0, x[n], 1, m_acrPalette[n]);", "DrawLineWorld(pDC, x[n - 1], 0, x[n], 1, m_acrPalette[n - 1]);", "D"),
 # page 313 (Newton's method), 弦截法 then a click: each secant runs from (x1, f1) to (x2, f(x2))
 ("src/numeric/root_demo.cpp", "DrawLineWorld(pDC, x2, f2, x1, f1, line);", "DrawLineWorld(pDC, x2, 0, x1, f1, line);", "D"),
 # catalog
 # page 503 (the hyperbola), 实轴y then 实轴x: the real axis back on x
 ("src/catalog/classical_curves.cpp", "if (ClassicalButton(pDC, 4, u8\"实轴x\", bx)) m_dDemoVariant = 1.0;", "if (ClassicalButton(pDC, 4, u8\"实轴x\", bx)) m_dDemoVariant = -1.0;", "B"),
 # page 503, a增: a up by one step
 ("src/catalog/classical_curves.cpp", "u8\"实轴y\"});\n    if (ClassicalButton(pDC, 0, u8\"a增\", bx)) m_dDirM += kParamStep;", "u8\"实轴y\"});\n    if (ClassicalButton(pDC, 0, u8\"a增\", bx)) m_dDirM += 2 * kParamStep;", "B"),
 # page 504 (the parabola), a减: a down, not up
 ("src/catalog/classical_curves.cpp", "u8\"左右\"});\n    if (ClassicalButton(pDC, 0, u8\"a增\", bx)) m_dDirM += kParamStep;\n    if (ClassicalButton(pDC, 1, u8\"a减\", bx)) m_dDirM -= kParamStep;", "u8\"左右\"});\n    if (ClassicalButton(pDC, 0, u8\"a增\", bx)) m_dDirM += kParamStep;\n    if (ClassicalButton(pDC, 1, u8\"a减\", bx)) m_dDirM += kParamStep;", "B"),
 # page 501 (the circle), a click in the plot: the radius to the origin in the pen colour
 ("src/catalog/classical_curves.cpp", "DrawLineWorld(pDC, x, y, 0.0, 0.0, m_crDefaultPen);", "DrawLineWorld(pDC, x, y, 0.0, 0.0, m_crDefaultFill);", "D"),
 # page 508 (the cycloid), a click in the plot: the tracing point's dot in the pen colour
 ("src/catalog/classical_curves.cpp", "DrawDotWorld(pDC, x, y, kDotRadius, kDotRadius, pen, pen);", "DrawDotWorld(pDC, x, y, kDotRadius, kDotRadius, fill, fill);", "D"),
 # page 503, a增: the asymptotes' slope b/a
 ("src/catalog/classical_curves.cpp", "const double slope = b / (std::fabs(a) + 0.01);", "const double slope = a / (std::fabs(b) + 0.01);", "S"),
 # page 507 (the lemniscate), a click in the plot: the product of the distances to F1 and to F2
 ("src/catalog/classical_curves.cpp", "std::hypot(px - f1.x, py - f1.y) * std::hypot(px - f2.x, py - f2.y);", "std::hypot(px - f1.x, py - f1.y) * std::hypot(px - f1.x, py - f2.y);", "S"),
 # page 510 (the cardioid), a click in the plot: the line from M=(x, y) to the origin
 ("src/catalog/classical_curves.cpp", "DrawLineWorld(pDC, px, py, 0.0, 0.0, fill);", "DrawLineWorld(pDC, py, px, 0.0, 0.0, fill);", "S"),
 # script
 # page 2100, InnerPoint (the first, with buttons), 半径减: the disc takes the button's radius
 ("src/script/annotation_vectors.cpp", "ScaleStepH(0.8);\n            m_nDemoOption = 1;", "ScaleStepH(0.8);\n            m_nDemoOption = 0;", "B"),
 # page 356 (point to plane), LINE3 mode 1: the foot's dot on the plane, at f.z
 ("src/script/annotation_lines.cpp", "DrawDotProjected(pDC, f.x, f.y, f.z, kDotRadius, kDotRadius, m_crDefaultPen, m_crDefaultFill);", "DrawDotProjected(pDC, f.x, f.y, z0, kDotRadius, kDotRadius, m_crDefaultPen, m_crDefaultFill);", "D"),
 # page 358 (line and line), LINE3 at its first state: the line runs along (m, n, p), n along y
 ("src/script/annotation_lines.cpp", "py = y0 + s * n, pz = z0 + s * p;", "py = y0 + s * p, pz = z0 + s * n;", "S"),
 # page 360 (point to line) at its first state: the parallelogram's side from M ends at M - e
 ("src/script/annotation_lines.cpp", "DrawArrow3D(pDC, pm.x, pm.y, pm.z, pm.x - ex, pm.y - ey, pm.z - ez, 0, \"\", \"\", m_crDefaultPen);", "DrawArrow3D(pDC, pm.x, pm.y, pm.z, pm.x - ex, pm.y - ey, pm.z + ez, 0, \"\", \"\", m_crDefaultPen);", "D"),
 # page 356, n增: n= in the pen colour
 ("src/script/annotation_lines.cpp", "\"n=\", 3, m_dDirN,\n                     m_crDefaultPen);", "\"n=\", 3, m_dDirN,\n                     m_crCurveSetting);", "R"),
 # page 2100, LINE2, θ增: q= in the pen colour
 ("src/script/annotation_lines.cpp", "\"q=\", 3, std::sin(m_dRotationAngle),\n                   m_crDefaultPen);", "\"q=\", 3, std::sin(m_dRotationAngle),\n                   m_crCurveSetting);", "R"),
 # page 2100, BoxLine, a click in the box: the chord from Q1 to Q2
 ("src/script/annotation_planes.cpp", "DrawLineWorld(pDC, q1x, q1y, q2x, q2y, m_crPen);", "DrawLineWorld(pDC, q1x, q1y, q2x, q1y, m_crPen);", "D"),
 # page 306, Chord, a click on the curve: A's dot at (ax, f(ax))
 ("src/script/annotation_calculus.cpp", "DrawDotWorld(pDC, ax, ay, r, r, m_crPen, m_crFill);", "DrawDotWorld(pDC, ay, ax, r, r, m_crPen, m_crFill);", "S"),
 # page 369, the second figure (osculating circle), a click on the curve: M's dot at (x, y)
 ("src/script/annotation_calculus.cpp", "DrawDotWorld(pDC, x, y, kMarkRadius, kMarkRadius, m_crSecondDerivative, m_crSecondDerivative);", "DrawDotWorld(pDC, y, x, kMarkRadius, kMarkRadius, m_crSecondDerivative, m_crSecondDerivative);", "S"),
]

# A sixteenth set (--sixteenth), written apart from the tests: each row says
# on which sample page, and after which presses, the slip shows.
P16 = [
 # calculus
 # the Calculus1 pages (319-325), 增量与微分, cursor in the plot, dx减少: dx halves
 ("src/calculus/integrals.cpp", "m_dStepH = std::max(m_dStepH / 2, kMinStepH);", "m_dStepH = std::max(m_dStepH / 4, kMinStepH);", "B"),
 # pages 300-305, the limit definition figure, δ减少: δ shrinks by one factor
 ("src/calculus/epsilon_delta.cpp", "if (button(3, u8\"δ减少\")) m_dDelta *= kScaleDown;", "if (button(3, u8\"δ减少\")) m_dDelta *= kScaleUp;", "B"),
 # page 368 (inscribed polygons), n增加 twice then n减少: the sides halve
 ("src/calculus/polygons.cpp", "        m_nDemoStep /= 2;", "        m_nDemoStep -= 2;", "B"),
 # page 381 (the ball on a curve) at its first state and after μ增: μ at three decimals
 ("src/calculus/ball_curve.cpp", "Gbk(u8\"阻尼系数μ:\"), 3, m_dSavedMu, c);", "Gbk(u8\"阻尼系数μ:\"), 2, m_dSavedMu, c);", "R"),
 # page 329 (mean values), 拉氏: the dot at each ξ's foot on the x axis, filled in the first-derivative colour
 ("src/calculus/mean_value.cpp", "DrawDotWorld(pDC, x, 0, kDotRadius, kDotRadius, c, c);", "DrawDotWorld(pDC, x, 0, kDotRadius, kDotRadius, c, m_crDefaultFill);", "D"),
 # page 329, 拉氏: the ordinate at each ξ stands at x = ξ, from the axis up to f(ξ)
 ("src/calculus/mean_value.cpp", "DrawLineWorld(pDC, x, 0, x, y, c);", "DrawLineWorld(pDC, y, 0, x, y, c);", "S"),
 # page 211, Inverse, 反函数 mode and a click: the mirrored point's drop from (y0, x0) to the x axis at x = y0
 ("src/calculus/sections_calculus.cpp", "DrawLineWorld(pDC, y0, x0, y0, 0, m_crDefaultPen);", "DrawLineWorld(pDC, x0, y0, y0, 0, m_crDefaultPen);", "S"),
 # pages 300-305, the ε-δ figure with unequal widths: the right width's stretch of the x axis in the right-hand colour
 ("src/calculus/epsilon_delta.cpp", "DrawLineWorld(pDC, x0, 0, x0 + dr, 0, cr);", "DrawLineWorld(pDC, x0, 0, x0 + dr, 0, cl);", "D"),
 # solid
 # pages 365 and 603 (solids), 按z型 then 按y型: the plane z = c goes when y = c is chosen
 ("src/solid/solid_cut.cpp", "m_dDirN = (m_dYMin + m_dYMax) / 2;\n        m_bCutZc = 0;", "m_dDirN = (m_dYMin + m_dYMax) / 2;\n        m_bCutZc = 1;", "B"),
 # page 342 (the area element), 有向: the upper side's normal, not the lower side's
 ("src/solid/field_elements.cpp", "if (TextButton(pDC, bx, T + 96, Gbk(u8\"有向\"))) m_nOdeMethodFamily = 2;", "if (TextButton(pDC, bx, T + 96, Gbk(u8\"有向\"))) m_nOdeMethodFamily = 4;", "B"),
 # page 342, 有向 and a click in the scene: each boundary arrow on the floor ends at its head (xb, yb)
 ("src/solid/field_elements.cpp", "DrawArrow3D(pDC, xa, ya, m_dZMin, xb, yb, m_dZMin, 0, \"\", \"\", m_crCurveSetting);", "DrawArrow3D(pDC, xa, ya, m_dZMin, xb, ya, m_dZMin, 0, \"\", \"\", m_crCurveSetting);", "D"),
 # page 364, 坐标面: the traces on y = 0 in the curve colour, apart from those on x = 0
 ("src/solid/surface_traces.cpp", "const COLORREF onX = m_crFirstDerivative, onY = m_crCurveSetting;", "const COLORREF onX = m_crFirstDerivative, onY = m_crFirstDerivative;", "D"),
 # page 2100, the series circuit (Electric) at its first state: the switch's second contact at 0.3 of the width
 ("src/solid/field_elements.cpp", "DrawDotWorld(pDC, X0 + 0.3 * Dx, yB, 3, 3, c, c);", "DrawDotWorld(pDC, X0 + 0.35 * Dx, yB, 3, 3, c, c);", "D"),
 # page 310 (the tangent plane), a click in the scene: the normal leans by fx along x and by fy along y
 ("src/solid/partials.cpp", "const double xe = x - length * t.fx / N, ye = y - length * t.fy / N;", "const double xe = x - length * t.fy / N, ye = y - length * t.fx / N;", "S"),
 # page 337 (the mean value of a double integral) at its first state: the volume's read-out in the curve colour
 ("src/solid/partials.cpp", "3, integral,\n                     m_crCurveSetting);", "3, integral,\n                     m_crFirstDerivative);", "R"),
 # page 341 at its first state: the scene's tick values in the ground colour
 ("src/solid/scene_frame.cpp", "DrawLabelValue3D(pDC, x, y, z, \"\", decimals(u), u, m_crGround);", "DrawLabelValue3D(pDC, x, y, z, \"\", decimals(u), u, m_crAxes);", "R"),
 # stats
 # page 212, the fourth density (Γ), β增: β rises, α stays
 ("src/stats/continuous_demo.cpp", "change(&m_dSavedGammaBeta, 2);", "change(&m_dSavedGammaAlpha, 2);", "B"),
 # page 212, the second density (χ²), n增: n up by one
 ("src/stats/continuous_demo.cpp", "count(&m_nSavedCountN, 0);\n        m_nSavedCountN = ClampDegrees(m_nSavedCountN, 2);", "count(&m_nSavedCountN, 1);\n        m_nSavedCountN = ClampDegrees(m_nSavedCountN, 2);", "B"),
 # page 202, the tests, F检验 then χ 检验: the χ² test again
 ("src/stats/test_demo.cpp", "if (button(0, u8\"χ 检验\")) m_bSavedShowMean = 1;", "if (button(0, u8\"χ 检验\")) m_bSavedShowMean = 0;", "B"),
 # page 212, the normal density, a click in the plot: the distribution function left of the cursor in the fill colour
 ("src/stats/continuous_demo.cpp", "do draw(true, m_crDefaultPen, m_crDefaultFill);", "do draw(true, m_crDefaultPen, m_crFirstDerivative);", "D"),
 # page 212, a density, 分位数: the quantile's subscript α = 1 - (the mass left of u)
 ("src/stats/continuous_demo.cpp", "stats_page::Small(*this, pDC, StatsX(0.7), StatsY(row + 0.03), u8\"  \", 3, 1 - mass);", "stats_page::Small(*this, pDC, StatsX(0.7), StatsY(row + 0.03), u8\"  \", 3, mass);", "R"),
 # page 212, any density at its first state: the parameters' read-outs in the curve colour
 ("src/stats/continuous_demo.cpp", "params[i].decimals, params[i].value, m_crCurveSetting);", "params[i].decimals, params[i].value, m_crDefaultPen);", "R"),
 # page 202, the second test (χ²), 右侧: the acceptance region's lower end at three decimals
 ("src/stats/test_demo.cpp", "Label(v, pDC, StatsX(0.12), StatsY(0.11), u8\"接受域: \", 3, t.c1);", "Label(v, pDC, StatsX(0.12), StatsY(0.11), u8\"接受域: \", 2, t.c1);", "R"),
 # page 202, the second test (χ²), 左侧: the acceptance region ends at the upper quantile c2
 ("src/stats/test_demo.cpp", "u8\"接受域:0<χ< \", 3, t.c2,", "u8\"接受域:0<χ< \", 3, t.c1,", "S"),
 # page 202, the second estimate (σ²) at its first state: the lower quantile's index 1 - α/2
 ("src/stats/interval_demo.cpp", "Small(v, pDC, StatsX(0.15), StatsY(0.06), u8\"   \", 3, 1 - alpha / 2);", "Small(v, pDC, StatsX(0.15), StatsY(0.06), u8\"   \", 3, alpha / 2);", "R"),
 # page 212, the hypergeometric figure, 方差: the variance divided by N², not by N·M
 ("src/stats/discrete_demo.cpp", "(bigN - 1.0) / bigN / bigN", "(bigN - 1.0) / bigN / marked", "S"),
 # numeric
 # page 205 (iterations), ε减少: ε shrinks
 ("src/numeric/iterative_demo.cpp", "if (button(7, u8\"ε减少\")) m_dEpsilon *= kSolverEpsilonShrink;", "if (button(7, u8\"ε减少\")) m_dEpsilon *= kSolverEpsilonFactor;", "B"),
 # page 465 (approximation), n增加 twice then n减少: n down by one
 ("src/numeric/approximation_demo.cpp", "--m_nSavedCountN, m_bLoadScriptSettings = FALSE;", "m_nSavedCountN -= 2, m_bLoadScriptSettings = FALSE;", "B"),
 # page 200 (descent), ε增加: ε doubles
 ("src/numeric/descent_demo.cpp", "if (button(3, u8\"ε增加\")) m_dEpsilon *= kDescentEpsilonFactor,", "if (button(3, u8\"ε增加\")) m_dEpsilon *= kDescentEpsilonFactor * kDescentEpsilonFactor,", "B"),
 # page 313 (roots), 二分法: each midpoint's line up (or down) to f(m)
 ("src/numeric/root_demo.cpp", "DrawLineWorld(pDC, m, 0, m, fm, line);", "DrawLineWorld(pDC, m, 0, m, -fm, line);", "D"),
 # page 313, 迭代法 then a click: each iterate's drop from (x, φ(x)) to (x, 0)
 ("src/numeric/root_demo.cpp", "DrawLineWorld(pDC, x, 0, x, y, line);", "DrawLineWorld(pDC, y, 0, x, y, line);", "S"),
 # page 465, 三次样条插值 then 显示多项式: each piece's constant at three decimals
 ("src/numeric/spline_demo.cpp", "DrawLabelValue(pDC, m_dXMin + 0.72 * m_dXSpan, py, \"\", 3, k[0], m_crCurveSetting);", "DrawLabelValue(pDC, m_dXMin + 0.72 * m_dXSpan, py, \"\", 2, k[0], m_crCurveSetting);", "R"),
 # page 465, 三次样条插值: the nodes' dots in the second-derivative colour
 ("src/numeric/spline_demo.cpp", "DrawDotWorld(pDC, x[i], y[i], 2, 2, m_crSecondDerivative, m_crSecondDerivative);", "DrawDotWorld(pDC, x[i], y[i], 2, 2, m_crFirstDerivative, m_crFirstDerivative);", "D"),
 # page 204 (Jacobi's method), 下一步: the rotated rows and columns in the second-derivative colour
 ("src/numeric/jacobi_demo.cpp", "                c = m_crSecondDerivative;\n            value(i, k, r.a[i][k], c);", "                c = m_crFirstDerivative;\n            value(i, k, r.a[i][k], c);", "R"),
 # page 204 (power method), 平移法: the shift P at four decimals
 ("src/numeric/power_demo.cpp", "\"P=\", 4, m_dStepH, m_crCurveSetting);", "\"P=\", 3, m_dStepH, m_crCurveSetting);", "R"),
 # page 464 (regression), the normal equations shown: each row's second coefficient
 ("src/numeric/regression_demo.cpp", "DrawLabelValue(pDC, m_dXMin + m_dXSpan / 3, y, \"\", 2, m_adMatrixA[r][1],", "DrawLabelValue(pDC, m_dXMin + m_dXSpan / 3, y, \"\", 2, m_adMatrixA[r][0],", "S"),
 # catalog
 # page 503 (the hyperbola), b增: b rises, a stays
 ("src/catalog/classical_curves.cpp", "    if (ClassicalButton(pDC, 2, u8\"b增\", bx)) m_dDirN += kParamStep;\n    if (ClassicalButton(pDC, 3, u8\"b减\", bx)) m_dDirN -= kParamStep;\n    if (ClassicalButton(pDC, 4, u8\"实轴x\"", "    if (ClassicalButton(pDC, 2, u8\"b增\", bx)) m_dDirM += kParamStep;\n    if (ClassicalButton(pDC, 3, u8\"b减\", bx)) m_dDirN -= kParamStep;\n    if (ClassicalButton(pDC, 4, u8\"实轴x\"", "B"),
 # page 504 (the parabola), b增: b up, not down
 ("src/catalog/classical_curves.cpp", "    if (ClassicalButton(pDC, 2, u8\"b增\", bx)) m_dDirN += kParamStep;\n    if (ClassicalButton(pDC, 3, u8\"b减\", bx)) m_dDirN -= kParamStep;\n    if (ClassicalButton(pDC, 4, u8\"c增\"", "    if (ClassicalButton(pDC, 2, u8\"b增\", bx)) m_dDirN -= kParamStep;\n    if (ClassicalButton(pDC, 3, u8\"b减\", bx)) m_dDirN -= kParamStep;\n    if (ClassicalButton(pDC, 4, u8\"c增\"", "B"),
 # page 503, a增: the box's right side from (a, b) down to (a, -b)
 ("src/catalog/classical_curves.cpp", "DrawLineWorld(pDC, a, b, a, -b, pen);", "DrawLineWorld(pDC, a, b, a, 0.0, pen);", "D"),
 # page 504, 左右 then b增: the line through the focus parallel to the axis in the fill colour
 ("src/catalog/classical_curves.cpp", "if (focus.y != 0) DrawLineWorld(pDC, m_dXMin, focus.y, m_dXMax, focus.y, fill);", "if (focus.y != 0) DrawLineWorld(pDC, m_dXMin, focus.y, m_dXMax, focus.y, pen);", "D"),
 # page 506 (the cosine), a click on the x axis: the radius to the circle's top, (-2, 1) to (-2, 0)
 ("src/catalog/classical_curves.cpp", "DrawLineWorld(pDC, -2.0, 1.0, -2.0, 0.0, pen);", "DrawLineWorld(pDC, -2.0, 1.0, -1.0, 0.0, pen);", "D"),
 # page 509 (the astroid), a click on the x axis: the rolling circle's radius along (cos φ, sin φ)
 ("src/catalog/classical_curves.cpp", "px + kAstroidSmallRadius * std::cos(phi),", "px + kAstroidSmallRadius * std::sin(phi),", "S"),
 # page 502 (the ellipse), a click in the plot: the distance sum's read-out in the pen colour
 ("src/catalog/classical_curves.cpp", "catalog::FocalDistanceSum({px, py}, f1, f2),\n                   m_crDefaultPen);", "catalog::FocalDistanceSum({px, py}, f1, f2),\n                   m_crDefaultFill);", "R"),
 # page 307 (derivatives) with f'' shown: the marks where f'' changes sign in the second-derivative colour
 ("src/catalog/graph_curve.cpp", "                            DrawLineWorld(pDC, x, 0.0, x, y, m_crSecondDerivative);", "                            DrawLineWorld(pDC, x, 0.0, x, y, m_crFirstDerivative);", "D"),
 # page 307 with f'' shown: the legend's second line in the second-derivative colour
 ("src/catalog/graph_function.cpp", "Labels().secondDerivative, m_crSecondDerivative);", "Labels().secondDerivative, m_crFirstDerivative);", "R"),
 # script
 # page 306 (Differentiation), |△x|减: Δx shrinks by one factor
 ("src/script/annotation_calculus.cpp", "            ScaleStepH(b.factor);", "            ScaleStepH(b.factor * b.factor);", "B"),
 # page 306 at its first state and after |△x|增: "dy" in the first-derivative colour
 ("src/script/annotation_calculus.cpp", "DrawStringWorld(pDC, at, std::isfinite(y) ? y : top, \"dy\", m_crFirstDerivative);", "DrawStringWorld(pDC, at, std::isfinite(y) ? y : top, \"dy\", m_crDefaultPen);", "R"),
 # page 369, the second figure (osculating circle), a click on the curve: the tangent at M with slope f'(x)
 ("src/script/annotation_calculus.cpp", "DrawLineAcrossWorld(pDC, x, y, p, m_crFirstDerivative);", "DrawLineAcrossWorld(pDC, x, y, -p, m_crFirstDerivative);", "D"),
 # page 2100, Line2 at its first state and after a click: each line from (x1, y1) to (x2, y2)
 ("src/script/annotation_lines.cpp", "DrawLineWorld(pDC, x1, y1, x2, y2, m_crPen);", "DrawLineWorld(pDC, x1, y1, y2, x2, m_crPen);", "S"),
 # page 2101, Vector3 at its first state: each arrow's head at (x2, y2, z2), the second one along y
 ("src/script/annotation_vectors.cpp", "DrawArrow3D(pDC, g[0], g[1], g[2], g[3], g[4], g[5], 0, \"\", \"\", m_crPen);", "DrawArrow3D(pDC, g[0], g[1], g[2], g[3], g[1], g[5], 0, \"\", \"\", m_crPen);", "D"),
 # page 360 (point to line) at its first state and after m增: the distance from the foot f to M
 ("src/script/annotation_lines.cpp", "DrawLine3D(pDC, f.x, f.y, f.z, pm.x, pm.y, pm.z, m_crCurveSetting);", "DrawLine3D(pDC, f.x, f.y, f.z, x0, y0, z0, m_crCurveSetting);", "D"),
 # page 2100, Polygon at its first state: each side from (x[i], y[i]) to (x[j], y[j])
 ("src/script/annotation_polygons.cpp", "DrawLineWorld(pDC, x[i], y[i], x[j], y[j], m_crPen);", "DrawLineWorld(pDC, x[i], y[i], y[j], x[j], m_crPen);", "S"),
 # page 2100, BoxLine, a click in the box: the length's read-out near the box's top
 ("src/script/annotation_planes.cpp", "box.y2 - 0.1 * (box.y2 - box.y1),", "box.y1 + 0.1 * (box.y2 - box.y1),", "R"),
]


# A seventeenth set (--seventeenth), written apart from the tests; each row
# names the figure and the press or state in which the slip shows.
P17 = [
 # calculus
 # the ε-δ figure, δ再大: δ grows
 ("src/calculus/epsilon_delta.cpp", 'if (button(2, u8"δ再大")) m_dDelta *= kScaleUp;', 'if (button(2, u8"δ再大")) m_dDelta *= kScaleDown;', "B"),
 # the vessels figure: the water pressure at four decimals
 ("src/calculus/vessels.cpp", 'Gbk(u8"水压力:"), 4, IntegrateGauss5', 'Gbk(u8"水压力:"), 3, IntegrateGauss5', "R"),
 # the sequence figure: the count N read out
 ("src/calculus/sequences.cpp", 'DrawLabelNumberBoxed(pDC, countX, y, "N=", 0, N, m_crCurveSetting);', 'DrawLabelNumberBoxed(pDC, countX, y, "N=", 0, N - 1, m_crCurveSetting);', "R"),
 # the ε-δ figure, δ增加: δ grows
 ("src/calculus/epsilon_delta.cpp", 'if (button(2, u8"δ增加")) m_dDelta *= kScaleUp;', 'if (button(2, u8"δ增加")) m_dDelta *= kScaleDown;', "B"),
 # the ε-δ figure: the box's lower side is level
 ("src/calculus/epsilon_delta.cpp", "DrawLineWorld(pDC, x0 - hw, y0 - hh, x0 + hw, y0 - hh, c);", "DrawLineWorld(pDC, x0 - hw, y0 - hh, x0 + hw, y0 + hh, c);", "D"),
 # the solid of revolution: the axis y = c in the first-derivative colour
 ("src/calculus/revolution.cpp", "if (c != 0) DrawLineWorld(pDC, m_dXMin, c, m_dXMax, c, m_crFirstDerivative);", "if (c != 0) DrawLineWorld(pDC, m_dXMin, c, m_dXMax, c, m_crSecondDerivative);", "D"),
 # the solid of revolution about x = c: the segment at x = c from a to b
 ("src/calculus/revolution.cpp", "if (c > a) DrawLineWorld(pDC, c, a, c, b, m_crCurveSetting);", "if (c > a) DrawLineWorld(pDC, a, c, c, b, m_crCurveSetting);", "S"),
 # the integral figure: each ordinate stands at x, from the axis up to f(x)
 ("src/calculus/integrals.cpp", "DrawLineWorld(pDC, x, 0, x, EvalF(x, m_nFuncF), colour);", "DrawLineWorld(pDC, 0, x, x, EvalF(x, m_nFuncF), colour);", "S"),
 # the complex iteration figure: the escape bound M is whole
 ("src/calculus/complex_iteration.cpp", '"M=", 0, m_dEscapeBound', '"M=", 1, m_dEscapeBound', "R"),
 # solid
 # the sections figure, 取消: no section is chosen
 ("src/solid/solid_sections.cpp", 'if (button(T - 24, u8"取消")) m_nDemoOption = -1;', 'if (button(T - 24, u8"取消")) m_nDemoOption = 0;', "B"),
 # the sections figure, the second 取消: no section is chosen
 ("src/solid/solid_sections.cpp", 'if (button(T + 72, u8"取消")) m_nDemoOption = -1;', 'if (button(T + 72, u8"取消")) m_nDemoOption = 0;', "B"),
 # a 3-D scene's frame: the ticks on the right x edge point inward
 ("src/solid/scene_frame.cpp", "DrawLine3D(pDC, m_dXMax, u, m_dZMin, m_dXMax - 0.04 * Dx, u, m_dZMin, m_crAxes);", "DrawLine3D(pDC, m_dXMax, u, m_dZMin, m_dXMax + 0.04 * Dx, u, m_dZMin, m_crAxes);", "D"),
 # the volume element figure: the base edge from (x1, y1) to (x2, y2)
 ("src/solid/volume_elements.cpp", "DrawLine3D(pDC, x1, y1, z0, x2, y2, z0, colour);", "DrawLine3D(pDC, x1, y1, z0, y2, x2, z0, colour);", "S"),
 # a surface with a section: the section's strokes in the section colour
 ("src/solid/scene_surfaces.cpp", "DrawLine3D(pDC, s, t, c, s, t2, c, m_crSection);", "DrawLine3D(pDC, s, t, c, s, t2, c, m_crAxes);", "D"),
 # the field elements figure: the label R below the top edge
 ("src/solid/field_elements.cpp", 'DrawStringWorld(pDC, X0 + 0.5 * Dx, Y1 - 0.15 * Dy, "R", c);', 'DrawStringWorld(pDC, X0 + 0.5 * Dx, Y1 + 0.15 * Dy, "R", c);', "R"),
 # the field elements figure: the dot at two fifths of the step
 ("src/solid/field_elements.cpp", "DrawDotWorld(pDC, X0 + 0.4 * Dx, yB, 3, 3, c, c);", "DrawDotWorld(pDC, X0 + 0.6 * Dx, yB, 3, 3, c, c);", "D"),
 # the surface traces, the plane z = c: the z axis goes on from (0, 0, c)
 ("src/solid/surface_traces.cpp", 'DrawArrow3D(pDC, 0, 0, c, 0, 0, m_dZMax, 0, "", "", m_crAxes);', 'DrawArrow3D(pDC, 0, c, 0, 0, 0, m_dZMax, 0, "", "", m_crAxes);', "S"),
 # the surface traces: the plane y = 0 spans z from 0 to the top
 ("src/solid/surface_traces.cpp", "DrawCube(pDC, 1, m_dXMin, 0, m_dZMax, m_dXMax, 0, 0, onY);", "DrawCube(pDC, 1, m_dXMin, 0, m_dZMax, m_dXMax, 0, m_dZMax, onY);", "D"),
 # stats
 # a continuous distribution drawn by points: each at (t, f)
 ("src/stats/continuous_demo.cpp", "if (points) DrawLineWorld(pDC, t, f, t, f, m_crCurveSetting);", "if (points) DrawLineWorld(pDC, f, t, f, t, m_crCurveSetting);", "S"),
 # the interval figure: σ at three decimals
 ("src/stats/interval_demo.cpp", 'u8"σ=", 3, r.spread);', 'u8"σ=", 2, r.spread);', "R"),
 # the interval figure: the interval's right end is its upper bound
 ("src/stats/interval_demo.cpp", 'u8"                 ", 3, r.upper,', 'u8"                 ", 3, r.lower,', "R"),
 # a continuous distribution's read-outs: m of the F distribution
 ("src/stats/continuous_demo.cpp", '{Gbk(u8"m="), 0.65, 0, double(m)};', '{Gbk(u8"m="), 0.65, 0, double(n)};', "S"),
 # the uniform distribution's read-outs: a, not b
 ("src/stats/continuous_demo.cpp", '{Gbk(u8"a="), 0.25, 2, a};', '{Gbk(u8"a="), 0.25, 2, b};', "S"),
 # the two-sample test: the second sample's size m
 ("src/stats/test_demo.cpp", 'u8"m=", 0, m);', 'u8"m=", 0, n);', "S"),
 # the χ² test: the acceptance region's lower bound
 ("src/stats/test_demo.cpp", 'u8"       下限 ", 3, t.c1);', 'u8"       下限 ", 3, t.c2);', "R"),
 # the interval for a variance ratio: F's second degrees of freedom m - 1
 ("src/stats/interval_demo.cpp", 'Label(v, pDC, StatsX(a), StatsY(0), u8"         ,", 0, m - 1, comma);', 'Label(v, pDC, StatsX(a), StatsY(0), u8"         ,", 0, n - 1, comma);', "S"),
 # a discrete distribution: the x range ends one past n
 ("src/stats/discrete_demo.cpp", "m_adSavedWorldRange[1] = square ? 1.4 : liveN + 1.0;", "m_adSavedWorldRange[1] = square ? 1.4 : liveN + 2.0;", "D"),
 # numeric
 # the spline table: its values at three decimals
 ("src/numeric/spline_demo.cpp", 'DrawLabelValue(pDC, m_dXMin + cl * col, m_dYMax - r * row, "", 3, value, colour);', 'DrawLabelValue(pDC, m_dXMin + cl * col, m_dYMax - r * row, "", 2, value, colour);', "R"),
 # the iterative solver (relaxation), ω pressed out of range: ω comes back to 1
 ("src/numeric/iterative_demo.cpp", "if (!OmegaInRange(m_adSavedCoefF[0])) m_adSavedCoefF[0] = 1.0;", "if (!OmegaInRange(m_adSavedCoefF[0])) m_adSavedCoefF[0] = 1.5;", "B"),
 # the descent figure with two unknowns, 显示数据: the data show
 ("src/numeric/descent_demo.cpp", "m_nDemoOption = m_nDemoOption == 1 ? 0 : 1;", "m_nDemoOption = m_nDemoOption == 0 ? 0 : 1;", "B"),
 # the descent figure, 梯度: the gradient method
 ("src/numeric/descent_demo.cpp", 'if (button(9, u8"梯度")) pending(&m_nPendingFuncLower, 2);', 'if (button(9, u8"梯度")) pending(&m_nPendingFuncLower, 1);', "B"),
 # the power method, ε增加: ε grows
 ("src/numeric/power_demo.cpp", 'if (button(9, u8"ε增加")) m_dEpsilon *= kPowerEpsilonGrow', 'if (button(9, u8"ε增加")) m_dEpsilon *= kPowerEpsilonShrink', "B"),
 # the power method: each iterate's dot at (v0, v1)
 ("src/numeric/power_demo.cpp", "DrawDotWorld(pDC, v[0], v[1], 1, 1, m_crDefaultPen, m_crDefaultFill);", "DrawDotWorld(pDC, v[1], v[0], 1, 1, m_crDefaultPen, m_crDefaultFill);", "S"),
 # the ODE figure: q at four decimals
 ("src/numeric/ode_demo.cpp", '"q=", 4, m_dOdeQ', '"q=", 3, m_dOdeQ', "R"),
 # the ODE direction field: each stroke rises with the slope
 ("src/numeric/ode_demo.cpp", "DrawLineWorld(pDC, x, y, x + d, y + d * slope, m_crDefaultPen);", "DrawLineWorld(pDC, x, y, x + d, y - d * slope, m_crDefaultPen);", "D"),
 # the regression table: the first column of each row
 ("src/numeric/regression_demo.cpp", '"", 2, m_adMatrixA[r][0]', '"", 2, m_adMatrixA[r][1]', "R"),
 # catalog
 # the graph of a curve: the ordinate in the first-derivative colour
 ("src/catalog/graph_curve.cpp", "DrawLineWorld(pDC, x, 0.0, x, y, m_crFirstDerivative);", "DrawLineWorld(pDC, x, 0.0, x, y, m_crCurveSetting);", "D"),
 # the panel of the second function: its break point x0 at one decimal
 ("src/catalog/panels.cpp", "t.x0Label, 1, m_dBreakG0", "t.x0Label, 2, m_dBreakG0", "R"),
 # the panel of the second function: α of g, not of f
 ("src/catalog/panels.cpp", "t.alphaLabel, 1, m_dAlphaG", "t.alphaLabel, 1, m_dAlphaF", "S"),
 # the panel of β: β_G at one decimal
 ("src/catalog/panels.cpp", "t.betaLabel, 1, m_dBetaG", "t.betaLabel, 2, m_dBetaG", "R"),
 # the panel of β: the F row shows β_F
 ("src/catalog/panels.cpp", "t.betaLabel, 1, m_dBetaF", "t.betaLabel, 1, m_dBetaG", "R"),
 # the classical curves: the rolling circle drawn whole
 ("src/catalog/classical_curves.cpp", "DrawArcWorld(pDC, -2.0, 0.0, 1.0, 1.0, 0.0, 6.28, pen);", "DrawArcWorld(pDC, -2.0, 0.0, 1.0, 1.0, 0.0, 3.14, pen);", "D"),
 # the classical curves: the angle's arc from π/2 on by t
 ("src/catalog/classical_curves.cpp", "kArcRadius, kArcRadius, 1.57, t + 1.57, fill);", "kArcRadius, kArcRadius, 1.57, t, fill);", "D"),
 # a space curve's shadow on the floor: from (ax, ay) to (bx, by)
 ("src/catalog/plot_curves.cpp", "DrawLine3D(pDC, ax, ay, m_dZMin, bx, by, m_dZMin, colour);", "DrawLine3D(pDC, ax, ay, m_dZMin, bx, ay, m_dZMin, colour);", "S"),
 # the classical curves: the ray from the origin to (px, py)
 ("src/catalog/classical_curves.cpp", "DrawLineWorld(pDC, px, py, 0.0, 0.0, pen);", "DrawLineWorld(pDC, py, px, 0.0, 0.0, pen);", "S"),
 # script
 # an annotated page, the point on f at x0: filled in the fill colour
 ("src/script/annotation_calculus.cpp", "DrawDotWorld(pDC, x0, EvalF(x0, m_nFuncF), r, r, m_crPen, m_crFill);", "DrawDotWorld(pDC, x0, EvalF(x0, m_nFuncF), r, r, m_crPen, m_crPen);", "D"),
 # an annotated plane: the box's right side is upright
 ("src/script/annotation_planes.cpp", "DrawLineWorld(pDC, box.x2, box.y2, box.x2, box.y1, m_crFill);", "DrawLineWorld(pDC, box.x2, box.y2, box.x1, box.y1, m_crFill);", "D"),
 # the difference-quotient figure, △x减: △x shrinks
 ("src/script/sections_curve.cpp", "        m_dStepH *= kDertDown;", "        m_dStepH *= kDertUp;", "B"),
 # the d'Alembert figure, t减: the time goes back one step
 ("src/script/sections_curve.cpp", 'Gbk(u8"t减"))) dt = -step;', 'Gbk(u8"t减"))) dt = step;', "B"),
 # the d'Alembert figure, a减: the speed falls by one step
 ("src/script/sections_curve.cpp", 'Gbk(u8"a减"))) da = -step;', 'Gbk(u8"a减"))) da = -2 * step;', "B"),
 # an annotated curve: its points at (u, v)
 ("src/script/annotation_calculus.cpp", "if (inWindow(u, v)) DrawLineWorld(pDC, u, v, u, v, m_crPen);", "if (inWindow(u, v)) DrawLineWorld(pDC, v, u, v, u, m_crPen);", "S"),
 # two annotated planes: the panel names π1 and π2
 ("src/script/annotation_planes.cpp", 'DrawPlanePanel(pDC, Gbk(u8"π1"), Gbk(u8"π2:"));', 'DrawPlanePanel(pDC, Gbk(u8"π2"), Gbk(u8"π2:"));', "R"),
 # an annotated plane: the box's left side in the fill colour
 ("src/script/annotation_planes.cpp", "DrawLineWorld(pDC, box.x1, box.y1, box.x1, box.y2, m_crFill);", "DrawLineWorld(pDC, box.x1, box.y1, box.x1, box.y2, m_crPen);", "D"),
 # a curve page: each chord from (x, f(x)) to the next point
 ("src/script/sections_curve.cpp", "DrawLineWorld(pDC, x, value, next, nextValue, m_crDefaultPen);", "DrawLineWorld(pDC, x, value, next, value, m_crDefaultPen);", "S"),
]


# An eighteenth set (--eighteenth), written apart from the tests; each row
# names the sample page and the presses after which the slip shows.
P18 = [
 # numeric
 # page 367: ε增加 once — ε grows fivefold, read out as ε= and in the table
 ("src/numeric/romberg_demo.cpp", "m_dEpsilon *= kEpsilonUp;", "m_dEpsilon *= kEpsilonUp * kEpsilonUp;", "B"),
 # page 367: 显示数据 — the list of f values comes up
 ("src/numeric/romberg_demo.cpp", "m_nDemoOption = list ? 0 : 1;", "m_nDemoOption = list ? 1 : 0;", "B"),
 # page 367: 显示数据 — each f value beside its own node x
 ("src/numeric/romberg_demo.cpp", "const double xj = a + j * h;", "const double xj = a + (j + 1) * h;", "R"),
 # page 464, the fit of the eight data (x 1..8, y 15.3..117.6): the opening state — each datum's dot at (x, y)
 ("src/numeric/regression_demo.cpp", "DrawDotWorld(pDC, m_adDataX[i], m_adDataY[i], 3, 3, m_crFirstDerivative,", "DrawDotWorld(pDC, m_adDataY[i], m_adDataX[i], 3, 3, m_crFirstDerivative,", "S"),
 # page 213: HQR, then 下一步 — the upper matrix in the first-derivative colour while unfinished
 ("src/numeric/qr_demo.cpp", "r->finished ? m_crDefaultPen : m_crFirstDerivative;", "r->finished ? m_crDefaultPen : m_crSecondDerivative;", "D"),
 # page 203: 下一步 — the entries of L in the first-derivative colour
 ("src/numeric/lu_demo.cpp", "j < i ? m_crFirstDerivative : diagonal;", "j < i ? m_crSecondDerivative : diagonal;", "D"),
 # page 205: 下一步 twice — each iterate's components in their own columns
 ("src/numeric/iterative_demo.cpp", "m_nDecimals, r->rows[k].x[j], m_crCurveSetting);", "m_nDecimals, r->rows[k].x[n - 1 - j], m_crCurveSetting);", "S"),
 # page 204, the power method: 下一步 twice — the step numbers in the right column
 ("src/numeric/power_demo.cpp", 'y, "", 0, row.number,', 'y, "", 0, row.number + 1,', "R"),
 # page 204, the Jacobi method: the opening state — the diagonal in the first-derivative colour
 ("src/numeric/jacobi_demo.cpp", "                c = m_crFirstDerivative;", "                c = m_crSecondDerivative;", "D"),
 # page 464, the linear fit: 显示多项式系数 — Q at six decimals
 ("src/numeric/regression_demo.cpp", 'm_dYMax - 0.45 * m_dYSpan, "Q=", 6, q,', 'm_dYMax - 0.45 * m_dYSpan, "Q=", 4, q,', "R"),
 # stats
 # page 212, the normal density: the opening state — the 分布函数 legend in its own row
 ("src/stats/continuous_demo.cpp", "DrawString(pDC, legendX, legendY[1], *legend[1], m_crCurveSetting);", "DrawString(pDC, legendX, legendY[0], *legend[1], m_crCurveSetting);", "D"),
 # page 212, the normal density: a click in the figure — the distribution function a point at each step
 ("src/stats/continuous_demo.cpp", "if (inside(s)) DrawLineWorld(pDC, t, s, t, s, fill);", "if (inside(s)) DrawLineWorld(pDC, t, s, t, f, fill);", "D"),
 # page 212, the normal density (μ=0, σ=1): a click in the figure — σ= under the curve
 ("src/stats/continuous_demo.cpp", 'params[paramCount++] = {Gbk(u8"σ="), 0.65, 2, sigma};', 'params[paramCount++] = {Gbk(u8"σ="), 0.65, 2, mu};', "S"),
 # page 212, the F density (n=9, m=12): a click in the figure — the variance divides by n
 ("src/stats/continuous_demo.cpp", "2 * e * e * (n + m - 2.0) / n / (m - 4.0)", "2 * e * e * (n + m - 2.0) / m / (m - 4.0)", "S"),
 # page 212, the Γ density (α=5, β=6): a click in the figure — the variance α/β²
 ("src/stats/continuous_demo.cpp", "2, ga / gb / gb};", "2, ga / gb};", "R"),
 # page 212, the Γ density: a click in the figure, then α增 — α grows, β stays
 ("src/stats/continuous_demo.cpp", "change(&m_dSavedGammaAlpha, 0);", "change(&m_dSavedGammaBeta, 0);", "B"),
 # page 212, the χ² density in the quantile view: α, then a click in the figure — u from the cursor's height
 ("src/stats/continuous_demo.cpp", "split = ComputeCdfOrQuantile(1, m_dCursorY);", "split = ComputeCdfOrQuantile(1, m_dCursorX);", "S"),
 # page 212, the hypergeometric law (n=5, N=20, M=8): the opening state — the dot at k=5
 ("src/stats/discrete_demo.cpp", "const int last = n < marked ? n : marked;", "const int last = n < marked ? n - 1 : marked;", "D"),
 # page 202, the interval for σ²: a click in the figure — the upper χ² quantile's index α/2
 ("src/stats/interval_demo.cpp", 'StatsY(0.06), u8"   ", 3, alpha / 2);', 'StatsY(0.06), u8"   ", 3, alpha);', "R"),
 # page 202, the first test (α=0.05): a click in the figure, then α减少 once — α comes back to one step, 0.1
 ("src/stats/test_demo.cpp", "m_dSavedSignificance = m_dParamStep;", "m_dSavedSignificance = kAlphaZero;", "B"),
 # calculus
 # page 373: a click in the figure — the base circle in the first-derivative colour
 ("src/calculus/cone3d.cpp", "P.x, P.y, P.z, m_crFirstDerivative);", "P.x, P.y, P.z, m_crSecondDerivative);", "D"),
 # page 368: the opening hexagon — each chord ends at the next vertex
 ("src/calculus/polygons.cpp", "EvalParamY(t + h, f), m_acrPalette[colour]);", "EvalParamY(t, f), m_acrPalette[colour]);", "D"),
 # page 368: n增加 once — 正N边形N= reads 12
 ("src/calculus/polygons.cpp", 'Gbk(u8"正N边形N= "), 0, N, kLabelColour);', 'Gbk(u8"正N边形N= "), 0, kFirstSides, kLabelColour);', "R"),
 # page 308, the tangent at x0=1: the opening state — the tangent's right half ends on the line
 ("src/calculus/tangent.cpp", "DrawLineWorld(pDC, x0, y0, xr, line(xr), colour);", "DrawLineWorld(pDC, x0, y0, xr, line(x0), colour);", "D"),
 # page 315: the opening state — the caption 泰勒公式n<7 of an expansion about x0
 ("src/calculus/taylor.cpp", 'Gbk(where == 1 ? u8"泰勒公式n<7" : u8"麦克劳林公式"), c);', 'Gbk(where == 0 ? u8"泰勒公式n<7" : u8"麦克劳林公式"), c);', "R"),
 # page 315: a click in the plot off the line y=x — the expansion point x0 under the click
 ("src/calculus/taylor.cpp", "const double x0 = where == 1 ? m_dCursorX : 0.0;", "const double x0 = where == 1 ? m_dCursorY : 0.0;", "S"),
 # page 359: λ增 once — the pencil's member moves one step
 ("src/calculus/planes3d.cpp", "m_dSavedLambda += m_dParamStep, m_bLoadScriptSettings = 0;", "m_dSavedLambda += 2 * m_dParamStep, m_bLoadScriptSettings = 0;", "B"),
 # page 359: 方式1, then 方式2 — back to the second way of drawing
 ("src/calculus/planes3d.cpp", 'Gbk(u8"方式2"))) m_nDemoOption2 = 0;', 'Gbk(u8"方式2"))) m_nDemoOption2 = 1;', "B"),
 # page 382: R减 — the ball gets smaller
 ("src/calculus/ball_surface.cpp", "        --m_nBallRadius;", "        ++m_nBallRadius;", "B"),
 # page 327, the direction limit: θ增 — the direction turns forward
 ("src/calculus/direct3d.cpp", "m_dDemoParam += m_dParamStep, turned = TRUE;", "m_dDemoParam -= m_dParamStep, turned = TRUE;", "B"),
 # solid
 # page 354: the opening state — the axes named x, y and z
 ("src/solid/coordinate_frame.cpp", "DrawSceneAxes(pDC, xl, yl, zl);", "DrawSceneAxes(pDC, yl, xl, zl);", "R"),
 # page 345 (the surface has 0.6x+0.4y): a click in the figure — the section curve z=f(x, y0)
 ("src/solid/partials.cpp", "dot(x, y0, f(x, y0), m_crCurveSetting);", "dot(x, y0, f(y0, x), m_crCurveSetting);", "S"),
 # page 374, the cylinder: the opening state — the (P,Q,R) arrow in the fill colour
 ("src/solid/space_curves.cpp", '"(P,Q,R)",\n                    m_crDefaultFill);', '"(P,Q,R)",\n                    m_crDefaultPen);', "D"),
 # page 321: the opening state — 立体的体积 between the upper and the lower surface
 ("src/solid/solid_sections.cpp", "lower = kind == 0 ? 1 : m_nSurfaceLower;", "lower = kind == 0 ? 1 : m_nSurfaceUpper;", "S"),
 # page 321: 近似和 — the prisms' front strokes upright on the front face
 ("src/solid/riemann_prisms.cpp", "stroke(s, y, fc, s, y, gc, colourY);", "stroke(s, y, fc, s, y + cy, gc, colourY);", "D"),
 # page 344: 画矢量场 — the lattice of field vectors
 ("src/solid/field_elements.cpp", "lattice)) m_dDemoVariant = 1.0;", "lattice)) m_dDemoVariant = 2.0;", "B"),
 # page 364: 平行坐标面, then 取消 — no trace left
 ("src/solid/surface_traces.cpp", 'Gbk(u8"取消"))) choose(0, 0, 0), m_dDemoVariant = 0.0;', 'Gbk(u8"取消"))) choose(0, 0, 0), m_dDemoVariant = 1.0;', "B"),
 # page 337: the opening state — 重积分中值定理 at the front right corner of the floor
 ("src/solid/partials.cpp", "double cx = m_dXMax, cy = m_dYMin;", "double cx = m_dXMax, cy = m_dYMax;", "D"),
 # page 365 (x span 1.5, y span 3): the opening state — the x ticks a twenty-fifth of the y span long
 ("src/solid/scene_frame.cpp", "u, m_dYMax - 0.04 * Dy, m_dZMin, m_crAxes", "u, m_dYMax - 0.04 * Dx, m_dZMin, m_crAxes", "S"),
 # page 365: 按z型 — the section z=c comes in
 ("src/solid/solid_cut.cpp", "        m_bCutZc = 1;", "        m_bCutZc = 0;", "B"),
 # catalog
 # page 372, the parametric curve with two derivatives: a click in the figure — y'' from y's differences
 ("src/catalog/graph_curve.cpp", "const double ypp = (yNext - 2 * y + yBack) / (dt * dt);", "const double ypp = (yNext - 2 * x + yBack) / (dt * dt);", "S"),
 # page 503: a click in the plot — |PF1-PF2| read out, with c² = a² + b²
 ("src/catalog/classical_curves.cpp", "const double c = std::sqrt(a * a + b * b);", "const double c = std::sqrt(a * a - b * b);", "R"),
 # page 371: the opening state — the legend 一阶导数 in the first-derivative colour
 ("src/catalog/graph_function.cpp", "Labels().firstDerivative,\n                       m_crFirstDerivative);", "Labels().firstDerivative,\n                       m_crSecondDerivative);", "D"),
 # page 231 (x span 8, y span 6): the opening state — the x ticks at their values
 ("src/catalog/graph_function.cpp", "(t.value - m_dXMin) / m_dXSpan * m_nPlotWidth;", "(t.value - m_dXMin) / m_dYSpan * m_nPlotWidth;", "S"),
 # page 212, the binomial: the opening state — the y numbers at two decimals, the x numbers at none
 ("src/catalog/graph_function.cpp", "nXDecimals, nXDigits, nYDecimals, restoreBox);", "nXDecimals, nXDigits, nXDecimals, restoreBox);", "S"),
 # page 212, the binomial: p增, then 恢复 — p back to 0.5
 ("src/catalog/graph_function.cpp", "                m_bLoadScriptSettings = 1;", "                m_bLoadScriptSettings = 0;", "B"),
 # page 503: b增 — the hyperbola's y² coefficient follows b
 ("src/catalog/classical_curves.cpp", "m_adCoefF[2] = -s / (b * b + 0.0001);", "m_adCoefF[2] = -s / (a * a + 0.0001);", "S"),
 # page 508: a click in the plot — the rolling circle centred over its contact point
 ("src/catalog/classical_curves.cpp", "DrawArcWorld(pDC, t, 1.0, 1.0, 1.0, 0.0, 6.3, pen);", "DrawArcWorld(pDC, x, 1.0, 1.0, 1.0, 0.0, 6.3, pen);", "D"),
 # page 509: the opening state — the fixed circle in the pen colour
 ("src/catalog/classical_curves.cpp", "DrawArcWorld(pDC, 0.0, 0.0, 1.0, 1.0, 0.0, 6.3, pen);", "DrawArcWorld(pDC, 0.0, 0.0, 1.0, 1.0, 0.0, 6.3, fill);", "D"),
 # page 507: the opening state — the second focus named F2
 ("src/catalog/classical_curves.cpp", 'DrawStringWorld(pDC, n2.x, n2.y, "F2", pen);', 'DrawStringWorld(pDC, n2.x, n2.y, "F1", pen);', "R"),
 # script
 # page 358: the opening state — the name at (1.8, 2.85, 1.2) beside its point
 ("src/script/annotation_labels.cpp", "if (!ProjectText3D(x, y, z, &sx, &sy)) return;", "if (!ProjectText3D(y, x, z, &sx, &sy)) return;", "S"),
 # page 2100, the first figure: the opening state — the name at (-2, 4)
 ("src/script/annotation_labels.cpp", "    } else\n        DrawStringWorld(pDC, x, y, m_astrCommandLabel[0], m_crPen);", "    } else\n        DrawStringWorld(pDC, y, x, m_astrCommandLabel[0], m_crPen);", "S"),
 # page 2100, the vector figure (x span 8, y span 4): the opening state — the △x name a step right of the cursor
 ("src/script/annotation_labels.cpp", "x = m_dCursorX + m_dStepH * m_dXSpan;", "x = m_dCursorX + m_dStepH * m_dYSpan;", "S"),
 # page 2100, the last plane figure: the opening state — the row of dots filled in the fill colour
 ("src/script/annotation_polygons.cpp", "EvalF(x, k), r, r, m_crPen, m_crFill); });", "EvalF(x, k), r, r, m_crFill, m_crFill); });", "D"),
 # page 2100, the first figure: the opening state — the ellipse's arrows run anticlockwise
 ("src/script/annotation_shapes.cpp", "const double d = m_nOdeMethodFamily * kArrowSpan;", "const double d = -m_nOdeMethodFamily * kArrowSpan;", "D"),
 # page 2100, the last figure: the opening state — the row of six values of Print
 ("src/script/annotation_polygons.cpp", "ForEachRowEntry(m_dXMin, m_dXMax, m_dXSpan, n, [&](double x) {", "ForEachRowEntry(m_dXMin, m_dXMax, m_dXSpan, n - 1, [&](double x) {", "R"),
 # page 214, the fifth question: the second choice — 对
 ("src/script/answer_commands.cpp", 'GbkText(m_bAnswerVerdictRight ? u8"对" : u8"错")', 'GbkText(m_bAnswerVerdictRight ? u8"错" : u8"对")', "R"),
 # page 214, the fifth question: the opening state — the button reads 查看解答 while the answer is closed
 ("src/script/answer_commands.cpp", 'IsAnswerBlockClosed(nBlock) ? u8"查看解答" : u8"关闭解答";', '!IsAnswerBlockClosed(nBlock) ? u8"查看解答" : u8"关闭解答";', "R"),
 # page gs020: t增 — the wave at t one step later
 ("src/script/sections_curve.cpp", 'Gbk(u8"t增"))) dt = step;', 'Gbk(u8"t增"))) dt = 2 * step;', "B"),
 # page gs020: a增 — the speed a one step up
 ("src/script/sections_curve.cpp", 'Gbk(u8"a增"))) da = step;', 'Gbk(u8"a增"))) da = -step;', "B"),
]


# A nineteenth set (--nineteenth), written apart from the tests; each row
# names the sample page and the presses after which the slip shows.
P19 = [
 # calculus
 # page 338: 正弦展开 — the sine expansion is taken
 ("src/calculus/fourier.cpp", "m_nFuncFSymmetry = k;", "m_nFuncFSymmetry = 2 - k;", "B"),
 # page 338: 显示系数, then n增加 twice — each row of a, b below the a0/2 row
 ("src/calculus/fourier.cpp", "const double y = m_dYMax - pitch * (k + 1);", "const double y = m_dYMax - pitch * k;", "R"),
 # page 338: 显示系数 — the list of coefficients comes up
 ("src/calculus/fourier.cpp", "m_nPendingPlotOption2 = 1;", "m_nPendingPlotOption2 = 0;", "B"),
 # page 368: the opening state — the radius r= read-out
 ("src/calculus/polygons.cpp", 'Gbk(u8"外截圆半径r= "), 0, r,', 'Gbk(u8"外截圆半径r= "), 1, r,', "R"),
 # page 368: the opening state — the hexagon closes at its sixth vertex
 ("src/calculus/polygons.cpp", "const double h = kChordTurn / k;", "const double h = kChordTurn / (k + 1);", "D"),
 # page 330: the opening state — the ordinates at the mean points, second-derivative colour
 ("src/calculus/mean_value.cpp", "DrawLineWorld(pDC, points[i], 0, points[i], mu, m_crSecondDerivative);", "DrawLineWorld(pDC, points[i], 0, points[i], mu, m_crFirstDerivative);", "D"),
 # page 373: the opening state — the marked generator in the curve colour
 ("src/calculus/cone3d.cpp", "generator(calculus::ConeBasePoint(base, kMarkedTheta), m_crCurveSetting);", "generator(calculus::ConeBasePoint(base, kMarkedTheta), m_crFirstDerivative);", "D"),
 # page 373 (axis from (-1,-1,2.3) to (0.5,0.6,1)): the opening state — the axis's far end
 ("src/calculus/cone3d.cpp", "a3 + 1.5 * dz, m_crCurveSetting);", "a3 + 1.5 * dy, m_crCurveSetting);", "S"),
 # page 366: 水位时间曲线 — the water-level curve comes up
 ("src/calculus/vessels.cpp", 'if (TextButtonSimple(pDC, x, y, Gbk(u8"水位时间曲线"))) m_dDemoParam = 1.0;', 'if (TextButtonSimple(pDC, x, y, Gbk(u8"水位时间曲线"))) m_dDemoParam = 0.0;', "B"),
 # page 366: 水位时间曲线, then 水流问题 — the vessel comes back
 ("src/calculus/vessels.cpp", 'Gbk(u8"水流问题"))) m_dDemoParam = 0.0;', 'Gbk(u8"水流问题"))) m_dDemoParam = 1.0;', "B"),
 # stats
 # page 202, the first interval figure: the opening state — x̄ over all the data
 ("src/stats/interval_demo.cpp", "const double xbar = stats::Mean(m_adDataX, n);", "const double xbar = stats::Mean(m_adDataX, n - 1);", "S"),
 # page 202, the variance interval figure: the opening state — the degrees of freedom of the first χ² quantile
 ("src/stats/interval_demo.cpp", 'Label(v, pDC, StatsX(0.15), StatsY(0.01), u8"χ    (", 0, df);', 'Label(v, pDC, StatsX(0.15), StatsY(0.01), u8"χ    (", 0, df + 1);', "R"),
 # page 202, the first test figure: the opening state — the statistic from the sample's mean
 ("src/stats/test_demo.cpp", "const double xbar = stats::Mean(m_adDataX, n);", "const double xbar = stats::Mean(m_adDataY, n);", "S"),
 # page 212, the binomial figure: the opening state — the top of the y range above the dots
 ("src/stats/discrete_demo.cpp", "m_adSavedWorldRange[3] = square ? 1.4 : 0.8;", "m_adSavedWorldRange[3] = square ? 1.4 : 0.6;", "D"),
 # page 212, the Poisson figure: the opening state — a dot at every k up to the right edge
 ("src/stats/discrete_demo.cpp", "m_nSavedCountN = int(xMax) - 1;", "m_nSavedCountN = int(xMax) - 2;", "D"),
 # page 212, the hypergeometric figure: the opening state — the x range one past the last k
 ("src/stats/discrete_demo.cpp", "m_adSavedWorldRange[1] = m_nSavedCountN + 1.0;", "m_adSavedWorldRange[1] = m_nSavedCountN + 2.0;", "D"),
 # page 212, the binomial figure (n 10): the opening state — the title 二项分布
 ("src/stats/discrete_demo.cpp", "n == 1 ? T().bernoulli : T().binomial, m_crCurveSetting);", "n == 1 ? T().binomial : T().bernoulli, m_crCurveSetting);", "R"),
 # page 212, the first continuous figure: 分位数 — the subscript of u is α
 ("src/stats/continuous_demo.cpp", 'StatsY(row + 0.03), u8"  ", 3, 1 - mass);', 'StatsY(row + 0.03), u8"  ", 3, mass);', "R"),
 # page 212, the first continuous figure: the opening state — 密度函数 on the first legend row
 ("src/stats/continuous_demo.cpp", "DrawString(pDC, legendX, legendY[0], *legend[0], m_crCurveSetting);", "DrawString(pDC, legendX, legendY[1], *legend[0], m_crCurveSetting);", "D"),
 # numeric
 # page 465, the spline figure: the opening state — y″n= at three decimals
 ("src/numeric/spline_demo.cpp", 'Gbk(second ? u8"y″n=" : u8"y′n="), 3,', 'Gbk(second ? u8"y″n=" : u8"y′n="), 2,', "R"),
 # solid
 # page 345: a click on the scene — the tangent plane's slopes in x and in y
 ("src/solid/partials.cpp", "m_adCoefSurfG[3] = t.d, m_adCoefSurfG[4] = t.e, m_adCoefSurfG[5] = t.f;", "m_adCoefSurfG[3] = t.e, m_adCoefSurfG[4] = t.d, m_adCoefSurfG[5] = t.f;", "S"),
 # page 345: a click on the scene — the section x = x0 filled in the curve colour
 ("src/solid/partials.cpp", "DrawSolidSlice(pDC, m_dYMin, m_dYMax, x0, y0, m_crCurveSetting, TRUE, m_crCurveSetting);", "DrawSolidSlice(pDC, m_dYMin, m_dYMax, x0, y0, m_crCurveSetting, TRUE, m_crSection);", "D"),
 # catalog
 # script
 # page 360: the opening state — the arrow s from the point down the line
 ("src/script/annotation_lines.cpp", "x0 - ex, y0 - ey, z0 - ez, 0, \"\", \"s\",", "x0 - ex, y0 - ey, z0 + ez, 0, \"\", \"s\",", "D"),
 # page 202, the first interval figure: the opening state — the bar over x beside x̄
 ("src/stats/interval_demo.cpp", 'Small(v, pDC, StatsX(0.67), StatsY(0.07), "-", -1, 0);', 'Small(v, pDC, StatsX(0.57), StatsY(0.07), "-", -1, 0);', "R"),
 # numeric
 # page 465, the spline figure: the opening state — the spline in the curve colour
 ("src/numeric/spline_demo.cpp", "DrawLineWorld(pDC, px, py, t, v, m_crCurveSetting);", "DrawLineWorld(pDC, px, py, t, v, m_crFirstDerivative);", "D"),
 # page 465, the spline figure: n增加 once — one node more
 ("src/numeric/spline_demo.cpp", "++m_nSavedCountN, m_bLoadScriptSettings = FALSE;", "m_nSavedCountN += 2, m_bLoadScriptSettings = FALSE;", "B"),
 # page 465, the spline figure: n减少 once — one node fewer
 ("src/numeric/spline_demo.cpp", "--m_nSavedCountN, m_bLoadScriptSettings = FALSE;", "m_nSavedCountN -= 2, m_bLoadScriptSettings = FALSE;", "B"),
 # page 465, the piecewise-linear figure: 显示插值, then a click on the x axis — the dot's fill
 ("src/numeric/interpolation_demo.cpp", "DrawDotWorld(pDC, t, value, 3, 3, m_crCurveSetting, m_crCurveSetting);", "DrawDotWorld(pDC, t, value, 3, 3, m_crCurveSetting, m_crFirstDerivative);", "D"),
 # page 465, the Lagrange figure: 显示插值, then a click on the x axis — the value through all the nodes
 ("src/numeric/interpolation_demo.cpp", "numeric::EvalLagrangeInterpolant(x, y, n, t));", "numeric::EvalLagrangeInterpolant(x, y, n - 1, t));", "R"),
 # page 200: 显示数据, then 下一步 — the iteration number of each row
 ("src/numeric/descent_demo.cpp", 'v.DrawLabelValue(pDC, v.m_dXMin, rowY(row), "", 0, row, v.m_crCurveSetting);', 'v.DrawLabelValue(pDC, v.m_dXMin, rowY(row), "", 0, row + 1, v.m_crCurveSetting);', "R"),
 # page 200: 显示数据, then 下一步 — x1 and x2 each in its own column
 ("src/numeric/descent_demo.cpp", '(i + 0.4) * colW, rowY(row), "", v.m_nDecimals, x[i],', '(i + 0.4) * colW, rowY(row), "", v.m_nDecimals, x[n - 1 - i],', "S"),
 # page 204, the power method: 下一步 — one iteration more
 ("src/numeric/power_demo.cpp", 'if (button(0, u8"下一步")) ++m_nDemoStep;', 'if (button(0, u8"下一步")) m_nDemoStep += 2;', "B"),
 # page 204, the power method: ε减少 — ε= one factor down
 ("src/numeric/power_demo.cpp", "m_dEpsilon *= kPowerEpsilonShrink, m_bLoadScriptSettings = FALSE;", "m_dEpsilon *= kPowerEpsilonShrink * kPowerEpsilonShrink, m_bLoadScriptSettings = FALSE;", "B"),
 # solid
 # page 365: y=c — the part in front of the plane as a mesh, from the plane on
 ("src/solid/solid_cut.cpp", 'DrawSurfaceScene(pDC, 1, 1, 1, x1, x2, m_dDirN, y2, "x", "y", "z");', 'DrawSurfaceScene(pDC, 1, 1, 1, x1, x2, y1, y2, "x", "y", "z");', "D"),
 # page 365: y=c — the solid behind the plane, up to the plane
 ("src/solid/solid_cut.cpp", 'DrawSurfaceScene(pDC, 1, 0, 0, x1, x2, y1, m_dDirN, "x", "y", "z");', 'DrawSurfaceScene(pDC, 1, 0, 0, x1, x2, y1, y2, "x", "y", "z");', "D"),
 # page 342 (P, Q, R 0.3, 0.3, 0.6): the opening state — the vector (P,Q,R)
 ("src/solid/field_elements.cpp", "m_adCommandPoint3D[1], m_adCommandPoint3D[2]);", "m_adCommandPoint3D[2], m_adCommandPoint3D[1]);", "S"),
 # page 365: x=c — the inset axes of the section named y and z
 ("src/solid/solid_cut.cpp", 'DrawInsetAxes(pDC, 0, "y", "z");', 'DrawInsetAxes(pDC, 0, "x", "z");', "R"),
 # page 365: x=c — the section in the second-derivative colour
 ("src/solid/solid_cut.cpp", "m_dDirM - kPlaneBackX, m_dDirN, m_crSecondDerivative, TRUE,", "m_dDirM - kPlaneBackX, m_dDirN, m_crFirstDerivative, TRUE,", "D"),
 # page 374, the cylinder: the opening state — the guide curve from p to q
 ("src/solid/space_curves.cpp", "DrawLine3D(pDC, p.x, p.y, p.z, q.x, q.y, q.z, c);", "DrawLine3D(pDC, p.x, p.y, p.z, q.x, q.y, p.z, c);", "D"),
 # page 341: dr减 once — dr shrinks by its factor
 ("src/solid/volume_elements.cpp", "if (TextButton(pDC, x, y, Gbk(s.label))) *s.value *= s.factor;", "if (TextButton(pDC, x, y, Gbk(s.label))) *s.value *= s.factor * s.factor;", "B"),
 # page 342: the opening state — the vector (P,Q,R) in the fill colour
 ("src/solid/field_elements.cpp", '"(P,Q,R)", m_crDefaultFill);', '"(P,Q,R)", m_crDefaultPen);', "D"),
 # catalog
 # page 502: a增 once — the ellipse's x semi-axis a, b staying 1
 ("src/catalog/classical_curves.cpp", "m_adCoefF[2] = a;", "m_adCoefF[2] = b;", "S"),

 # page 503: the opening state — the asymptotes in the fill colour
 ("src/catalog/classical_curves.cpp", "DrawLineAcrossWorld(pDC, 0, 0, slope, fill);", "DrawLineAcrossWorld(pDC, 0, 0, slope, pen);", "D"),
 # page 504: the opening state — y = ax² + bx + c with b and c in their places
 ("src/catalog/classical_curves.cpp", "upDown[6] = {a, 0, 0, b, -1, c}", "upDown[6] = {a, 0, 0, c, -1, b}", "S"),
 # page 505: a click inside the figure — the arc of the unit circle in the fill colour
 ("src/catalog/classical_curves.cpp", "DrawArcWorld(pDC, -2.0, 0.0, kArcRadius, kArcRadius, 0.0, t, fill);", "DrawArcWorld(pDC, -2.0, 0.0, kArcRadius, kArcRadius, 0.0, t, pen);", "D"),
 # page 505: a click inside the figure — the traced point on the circle
 ("src/catalog/classical_curves.cpp", "DrawLineWorld(pDC, circleX(u), y, circleX(u), y, fill);", "DrawLineWorld(pDC, circleX(u), y, circleX(u), -y, fill);", "D"),



 # page 507: the opening state — F2 written at the second focus
 ("src/catalog/classical_curves.cpp", 'n2 = names.Place(f2, "F2");', 'n2 = names.Place(f1, "F2");', "R"),
 # page 507: a click inside the figure — P in the pen colour
 ("src/catalog/classical_curves.cpp", 'DrawStringWorld(pDC, np.x, np.y, "P", pen);', 'DrawStringWorld(pDC, np.x, np.y, "P", fill);', "D"),
 # page 508: a click inside the figure — the cycloid traced up to the point
 ("src/catalog/classical_curves.cpp", "const double x = u - std::sin(u), y = 1 - std::cos(u);", "const double x = u - std::sin(u), y = 1 + std::cos(u);", "D"),



 # page 508: a click inside the figure — the point of the rolling circle
 ("src/catalog/classical_curves.cpp", "const double x = t - std::sin(t), y = 1 - std::cos(t);", "const double x = t + std::sin(t), y = 1 - std::cos(t);", "D"),
 # page 509: a click inside the figure — the small rolling circle in the pen colour
 ("src/catalog/classical_curves.cpp", "kAstroidSmallRadius, kAstroidSmallRadius, 0.0, 6.3, pen);", "kAstroidSmallRadius, kAstroidSmallRadius, 0.0, 6.3, fill);", "D"),


 # script
 # page 306, the differential figure: the opening state — N at the point (x1, y1)
 ("src/script/annotation_calculus.cpp", 'DrawStringWorld(pDC, x1, y1, "N", m_crFirstDerivative);', 'DrawStringWorld(pDC, x1, y0, "N", m_crFirstDerivative);', "R"),
 # page 306, the differential figure: the opening state — Q under N
 ("src/script/annotation_calculus.cpp", 'DrawStringWorldInPlot(pDC, x1, qy, "Q", m_crFirstDerivative);', 'DrawStringWorldInPlot(pDC, x0, qy, "Q", m_crFirstDerivative);', "R"),
 # page 360: the opening state — the arrow s carried to the foot on the line
 ("src/script/annotation_lines.cpp", "z0 - ez, pm.x - ex, pm.y - ey, pm.z - ez, 0,", "z0 - ez, pm.x - ex, pm.y - ey, pm.z + ez, 0,", "D"),
 # page gs020: t增 once — the wave one step later
 ("src/script/sections_curve.cpp", "m_dTimeT += dt;", "m_dTimeT -= dt;", "B"),
 # page gs020: a增 once — the speed a one step up
 ("src/script/sections_curve.cpp", "m_dIntervalA += da;", "m_dIntervalA += 2 * da;", "B"),
 # page 356 (the point (2, 2, 2.6)): the opening state — the point's dot
 ("src/script/annotation_lines.cpp", "DrawDotProjected(pDC, x0, y0, z0, kDotRadius, kDotRadius, m_crDefaultPen, m_crDefaultFill);", "DrawDotProjected(pDC, x0, z0, y0, kDotRadius, kDotRadius, m_crDefaultPen, m_crDefaultFill);", "S"),
 # page 360: the opening state — the arrow from the point to its foot on the line
 ("src/script/annotation_lines.cpp", 'DrawArrow3D(pDC, x0, y0, z0, pm.x, pm.y, pm.z, 1, "", "", m_crDefaultPen);', 'DrawArrow3D(pDC, x0, y0, z0, pm.x, pm.y, z0, 1, "", "", m_crDefaultPen);', "D"),
 # page 2100 (x span 6, y span 5), the disc round a point: the opening state — its radii r of each span
 ("src/script/annotation_vectors.cpp", "r * m_dXSpan, r * m_dYSpan, m_crPen, m_crFill);", "r * m_dXSpan, r * m_dXSpan, m_crPen, m_crFill);", "S"),
 # page 2100, the arrows along the boundary: the opening state — each arrow points the way round
 ("src/script/annotation_vectors.cpp", "t1 > t0 ? t + kBoundaryArrowAngle : t - kBoundaryArrowAngle, x0, y0);", "t1 > t0 ? t - kBoundaryArrowAngle : t + kBoundaryArrowAngle, x0, y0);", "D"),
]
