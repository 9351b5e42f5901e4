"""Planted errors, lists P to P10: (file, old, new, kind) tuples read by
planted_errors.py."""

P = [
 # calculus
 ("src/calculus/least_squares.cpp", "{u8\"a增\", 115, 2, 0.2}", "{u8\"a增\", 115, 2, 0.25}", "B"),
 ("src/calculus/least_squares.cpp", "{u8\"c减\", 290, 0, -0.004}", "{u8\"c减\", 290, 0, -0.005}", "B"),
 ("src/calculus/least_squares.cpp", "if (TextButton(pDC, R - 20, T + 120, Gbk(u8\"n减少\"))) --m_nLsqPointCount;", "if (TextButton(pDC, R - 20, T + 120, Gbk(u8\"n减少\"))) m_nLsqPointCount -= 2;", "B"),
 ("src/calculus/least_squares.cpp", "\"b=\", 3, m_adCoefSurfF[1]", "\"b=\", 2, m_adCoefSurfF[1]", "R"),
 ("src/calculus/least_squares.cpp", "{8, 3, 3, {57.6, 41.9, 31.0,", "{8, 3, 3, {57.6, 41.9, 31.1,", "R"),
 ("src/calculus/ball_curve.cpp", "if (TextButton(pDC, xs[5], ys[5], Gbk(u8\"t减\"))) m_dTimeT *= 0.5;", "if (TextButton(pDC, xs[5], ys[5], Gbk(u8\"t减\"))) m_dTimeT *= 0.4;", "B"),
 ("src/calculus/ball_surface.cpp", "if (TextButton(pDC, xs[4], ys[4], Gbk(kRow[4]))) m_dOdeStep *= 0.5;", "if (TextButton(pDC, xs[4], ys[4], Gbk(kRow[4]))) m_dOdeStep *= 0.4;", "B"),
 ("src/calculus/complex_iteration.cpp", "if (TextButton(pDC, R, T + 120, Gbk(u8\"M减\"))) m_dEscapeBound *= 0.5;", "if (TextButton(pDC, R, T + 120, Gbk(u8\"M减\"))) m_dEscapeBound *= 0.25;", "B"),
 ("src/calculus/planes3d.cpp", "m_dSavedLambda -= m_dParamStep, m_bLoadScriptSettings = 0;", "m_dSavedLambda -= 2 * m_dParamStep, m_bLoadScriptSettings = 0;", "B"),
 ("src/calculus/vibration.cpp", "if (TextButton(pDC, x, T + 24, Gbk(u8\"t减小\"))) m_dDemoParam *= 0.5;", "if (TextButton(pDC, x, T + 24, Gbk(u8\"t减小\"))) m_dDemoParam *= 0.4;", "B"),
 ("src/calculus/taylor2.cpp", "if (TextButton(pDC, bx, top + 34, Gbk(u8\"n减少\"))) --m_nDemoStep;", "if (TextButton(pDC, bx, top + 34, Gbk(u8\"n减少\"))) m_nDemoStep -= 2;", "B"),
 ("src/calculus/direct3d.cpp", "m_dDemoParam -= m_dParamStep, turned = TRUE;", "m_dDemoParam -= 2 * m_dParamStep, turned = TRUE;", "B"),
 ("src/calculus/direct3d.cpp", "m_dDemoVariant -= kPhiStep;", "m_dDemoVariant -= 2 * kPhiStep;", "B"),
 ("src/calculus/tangent3d.cpp", "Gbk(u8\"N离开M\"))) m_dStepH *= kStepRatio;", "Gbk(u8\"N离开M\"))) m_dStepH *= 2 * kStepRatio;", "B"),
 ("src/calculus/taylor.cpp", "Gbk(u8\"n减少\"), c)) --m_nDemoStep;", "Gbk(u8\"n减少\"), c)) m_nDemoStep -= 2;", "B"),
 ("src/calculus/sequences.cpp", "if (TextButton(pDC, x, T + 48, Gbk(u8\"右端点\"))) m_dDemoParam = 1.0;", "if (TextButton(pDC, x, T + 48, Gbk(u8\"右端点\"))) m_dDemoParam = 0.9;", "B"),
 # solid
 ("src/solid/volume_elements.cpp", "{u8\"dr减\", &m_dDR, 0.8}", "{u8\"dr减\", &m_dDR, 0.75}", "B"),
 ("src/solid/volume_elements.cpp", "{u8\"dθ减\", &m_dDTheta, 0.8}", "{u8\"dθ减\", &m_dDTheta, 0.75}", "B"),
 ("src/solid/volume_elements.cpp", "Gbk(u8\"z减\"))) m_dDirP -= 0.05 * m_dZSpan;", "Gbk(u8\"z减\"))) m_dDirP -= 0.1 * m_dZSpan;", "B"),
 ("src/solid/solid_cut.cpp", "Gbk(u8\"后移\"))) m_dDirM -= m_dXSpan / 20;", "Gbk(u8\"后移\"))) m_dDirM -= m_dXSpan / 10;", "B"),
 ("src/solid/solid_cut.cpp", "Gbk(u8\"左移\"))) m_dDirN -= m_dYSpan / 20;", "Gbk(u8\"左移\"))) m_dDirN -= m_dXSpan / 20;", "S"),
 ("src/solid/surface_traces.cpp", "if (TextButton(pDC, R, T + 24, Gbk(u8\"右移\"))) m_dDirN += m_dYSpan / 20;", "if (TextButton(pDC, R, T + 24, Gbk(u8\"右移\"))) m_dDirN += m_dYSpan / 10;", "B"),
 ("src/solid/field_elements.cpp", "Gbk(u8\"缩小\"))) m_dDirP -= 0.05;", "Gbk(u8\"缩小\"))) m_dDirP -= 0.1;", "B"),
 ("src/solid/space_curves.cpp", "{60, u8\"Q减\", 1, -1}", "{60, u8\"Q减\", 2, -1}", "B"),
 ("src/solid/space_curves.cpp", "{100, u8\"R减\", 2, -1}", "{100, u8\"R减\", 2, -2}", "B"),
 ("src/solid/scene_surfaces.cpp", "Gbk(u8\"体积近似值:\"), 3,", "Gbk(u8\"体积近似值:\"), 2,", "R"),
 ("src/solid/solid_sections.cpp", "DrawLabelValue3D(pDC, x, y, z, Gbk(kLabels[kind]), 4, value, m_crPen);", "DrawLabelValue3D(pDC, x, y, z, Gbk(kLabels[kind]), 3, value, m_crPen);", "R"),
 # stats
 ("src/stats/discrete_demo.cpp", "if (hit(110, T().pDown)) m_dSavedProbP -= m_dParamStep;", "if (hit(110, T().pDown)) m_dSavedProbP -= 2 * m_dParamStep;", "B"),
 ("src/stats/discrete_demo.cpp", "m_dSavedLambda -= m_dParamStep;", "m_dSavedLambda -= 2 * m_dParamStep;", "B"),
 ("src/stats/discrete_demo.cpp", "if (hit(152, T().mDown)) m_nSavedMarkedM = StepCount(m_nSavedMarkedM, -step);", "if (hit(152, T().mDown)) m_nSavedMarkedM = StepCount(m_nSavedMarkedM, -2 * step);", "B"),
 ("src/stats/discrete_demo.cpp", "T().binomialVariance, 2, n * p * (1 - p),", "T().binomialVariance, 2, n * p * (1 - p) * 1.01,", "R"),
 ("src/stats/discrete_demo.cpp", "T().poissonVariance, 2, lambda,", "T().poissonVariance, 2, lambda * 1.01,", "R"),
 ("src/stats/interval_demo.cpp", "if (button(72, u8\"α减少\")) m_dSavedSignificance -= m_dParamStep;", "if (button(72, u8\"α减少\")) m_dSavedSignificance -= 2 * m_dParamStep;", "B"),
 ("src/stats/continuous_demo.cpp", "*v += (hit[i] ? step : 0) - (hit[i + 1] ? step : 0);", "*v += (hit[i] ? step : 0) - (hit[i + 1] ? 2 * step : 0);", "B"),
 ("src/stats/discrete_demo.cpp", "DrawDotWorld(pDC, lambda, 0, kDotRadius, kDotRadius, m_crCurveSetting, m_crFirstDerivative);", "DrawDotWorld(pDC, lambda + 1, 0, kDotRadius, kDotRadius, m_crCurveSetting, m_crFirstDerivative);", "D"),
 # numeric
 ("src/numeric/ode_demo.cpp", "m_dOdeStep *= 0.5, m_bLoadScriptSettings = FALSE;", "m_dOdeStep *= 0.4, m_bLoadScriptSettings = FALSE;", "B"),
 ("src/numeric/ode_demo.cpp", "if (TextButton(pDC, x, T + 98, Gbk(u8\"无数值\"))) m_nDemoOption2 = 1;", "if (TextButton(pDC, x, T + 98, Gbk(u8\"无数值\"))) m_nDemoOption2 = 0;", "B"),
 ("src/numeric/jacobi_demo.cpp", "m_dEpsilon *= kJacobiEpsilonShrink, m_bLoadScriptSettings = FALSE;", "m_dEpsilon *= 0.25, m_bLoadScriptSettings = FALSE;", "B"),
 ("src/numeric/demo_controls.cpp", "                         m_crCurveSetting))\n        --m_nDemoStep;", "                         m_crCurveSetting))\n        m_nDemoStep -= 2;", "B"),
 ("src/numeric/ode_demo.cpp", "if (TextButton(pDC, R - 20, T + 24, Gbk(u8\"取消\")))", "if (TextButton(pDC, R - 20, T + 24, Gbk(u8\"取 消\")))", "B"),
 # catalog
 ("src/catalog/classical_curves.cpp", "catalog::FocalDistanceSum({px, py}, f1, f2), m_crDefaultPen);", "catalog::FocalDistanceSum({px, py}, f1, f1), m_crDefaultPen);", "S"),
 ("src/catalog/classical_curves.cpp", "catalog::HyperbolaDistanceDifference({px, py}, c, alongX), pen);", "catalog::HyperbolaDistanceDifference({px, py}, c, !alongX), pen);", "S"),
 ("src/catalog/classical_curves.cpp", "DrawLineWorld(pDC, px, py, f2.x, f2.y, m_crDefaultPen);", "DrawLineWorld(pDC, px, py, f2.x, -f2.y, m_crDefaultPen);", "D"),
 ("src/catalog/panels_steps.cpp", "DrawLabelValue(pDC, xs[i % 3], ys[i / 3], kCoefLabels[i], 2, m_adCoefF[i],", "DrawLabelValue(pDC, xs[i % 3], ys[i / 3], kCoefLabels[i], 1, m_adCoefF[i],", "R"),
 # script
 ("src/script/annotation_lines.cpp", "\"q=\", 3, std::sin(m_dRotationAngle),", "\"q=\", 3, std::cos(m_dRotationAngle),", "S"),
 ("src/script/annotation_lines.cpp", "m_dRotationAngle -= m_dParamStep, m_bLine2AngleHeld = TRUE;", "m_dRotationAngle -= 2 * m_dParamStep, m_bLine2AngleHeld = TRUE;", "B"),
 ("src/script/annotation_lines.cpp", "\"p=\", 3, m_dDirP,", "\"p=\", 3, m_dDirN,", "S"),
 ("src/script/annotation_calculus.cpp", "Gbk(u8\"弦长减\"), m_crCurveSetting))\n        ScaleStepH(0.8);", "Gbk(u8\"弦长减\"), m_crCurveSetting))\n        ScaleStepH(0.75);", "B"),
 ("src/script/annotation_labels.cpp", "Gbk(u8\"△x减\"), m_crCurveSetting))\n        ScaleStepH(0.8);", "Gbk(u8\"△x减\"), m_crCurveSetting))\n        ScaleStepH(0.75);", "B"),
]

# A second, fresh set (--fresh): lines none of the tests were written against.
P2 = [
 # calculus
 ("src/calculus/ball_surface.cpp", "if (TextButton(pDC, xs[0], ys[0], Gbk(kRow[0]))) m_dTimeT *= 0.5;", "if (TextButton(pDC, xs[0], ys[0], Gbk(kRow[0]))) m_dTimeT *= 0.4;", "B"),
 ("src/calculus/sequences.cpp", "Gbk(u8\"n减少\"))) m_dDirM -= kTableTerms;", "Gbk(u8\"n减少\"))) m_dDirM -= 2 * kTableTerms;", "B"),
 ("src/calculus/limit.cpp", "Gbk(u8\"左极限: \"), 3, Shown(L), c);", "Gbk(u8\"左极限: \"), 3, Shown(R), c);", "S"),
 ("src/calculus/integrals.cpp", "Gbk(u8\"积分近似值:\"), 6, S, c);", "Gbk(u8\"积分近似值:\"), 5, S, c);", "R"),
 ("src/calculus/planes3d.cpp", "Gbk(u8\"λ=\"), 3, m_dLambda,", "Gbk(u8\"λ=\"), 2, m_dLambda,", "R"),
 ("src/calculus/vessels.cpp", "Gbk(u8\"物体比重:\"), 4, G, colour);", "Gbk(u8\"物体比重:\"), 3, G, colour);", "R"),
 ("src/calculus/tangent.cpp", "\"y= \", 3, s, colour);", "\"y= \", 3, s + 0.01, colour);", "R"),
 # solid
 ("src/solid/field_elements.cpp", "Gbk(u8\"放大\"))) m_dDirP += 0.05;", "Gbk(u8\"放大\"))) m_dDirP += 0.1;", "B"),
 ("src/solid/space_curves.cpp", "{40, u8\"Q增\", 1, 1}", "{40, u8\"Q增\", 0, 1}", "S"),
 ("src/solid/solid_cut.cpp", "Gbk(u8\"前移\"))) m_dDirM += m_dXSpan / 20;", "Gbk(u8\"前移\"))) m_dDirM += m_dYSpan / 20;", "S"),
 ("src/solid/volume_elements.cpp", "{u8\"dθ增\", &m_dDTheta, 1.25}", "{u8\"dθ增\", &m_dDTheta, 1.3}", "B"),
 ("src/solid/scene_surfaces.cpp", "Gbk(u8\"高斯积分:\"), 3,", "Gbk(u8\"高斯积分:\"), 2,", "R"),
 ("src/solid/volume_elements.cpp", "DrawLine3D(pDC, 0, 0, zP, x0, y0, zP, m_crCurveSetting);", "DrawLine3D(pDC, 0, 0, zP, x0, -y0, zP, m_crCurveSetting);", "D"),
 # stats
 ("src/stats/discrete_demo.cpp", "T().p, 3, p, m_crCurveSetting);", "T().p, 3, 1 - p, m_crCurveSetting);", "S"),
 ("src/stats/discrete_demo.cpp", "T().hyperMean, 2, mean,", "T().hyperMean, 3, mean,", "R"),
 ("src/stats/interval_demo.cpp", "if (button(48, u8\"α增加\")) m_dSavedSignificance += m_dParamStep;", "if (button(48, u8\"α增加\")) m_dSavedSignificance += 2 * m_dParamStep;", "B"),
 ("src/stats/continuous_demo.cpp", "T().alphaIs, 3, 1 - mass,", "T().alphaIs, 3, mass,", "S"),
 ("src/stats/discrete_demo.cpp", "DrawDotWorld(pDC, n * p, 0, kDotRadius", "DrawDotWorld(pDC, n * p + 0.5, 0, kDotRadius", "D"),
 # numeric
 ("src/numeric/power_demo.cpp", "Gbk(u8\"ε=\"), 6, m_dEpsilon, m_crCurveSetting);", "Gbk(u8\"ε=\"), 5, m_dEpsilon, m_crCurveSetting);", "R"),
 ("src/numeric/regression_demo.cpp", "\"b=\", 6, m_adCoefF[1],", "\"b=\", 6, m_adCoefF[0],", "S"),
 ("src/numeric/ode_demo.cpp", "\"p=\", 4, m_dOdeP,", "\"p=\", 4, m_dOdeQ,", "S"),
 ("src/numeric/ode_demo.cpp", "m_dOdeStep *= 2, m_bLoadScriptSettings = FALSE;", "m_dOdeStep *= 2.5, m_bLoadScriptSettings = FALSE;", "B"),
 ("src/numeric/root_demo.cpp", "DrawDotWorld(pDC, x, y, 2, 2, m_crSecondDerivative, m_crSecondDerivative);", "DrawDotWorld(pDC, x, -y, 2, 2, m_crSecondDerivative, m_crSecondDerivative);", "D"),
 # catalog
 ("src/catalog/panels_steps.cpp", "m_adSavedCoefF[k] -= m_dParamStep;", "m_adSavedCoefF[k] -= 2 * m_dParamStep;", "B"),
 ("src/catalog/panels.cpp", "*saved += m_dParamStep;", "*saved += 2 * m_dParamStep;", "B"),
 ("src/catalog/classical_curves.cpp", "DrawDotWorld(pDC, focus.x, focus.y, kDotRadius", "DrawDotWorld(pDC, focus.y, focus.x, kDotRadius", "D"),
 # script
 ("src/script/annotation_lines.cpp", "m_dRotationAngle += m_dParamStep, m_bLine2AngleHeld = TRUE;", "m_dRotationAngle += 2 * m_dParamStep, m_bLine2AngleHeld = TRUE;", "B"),
 ("src/script/annotation_calculus.cpp", "{u8\"|△x|减\", 26, 0.8, 0},", "{u8\"|△x|减\", 26, 0.75, 0},", "B"),
 ("src/script/annotation_calculus.cpp", "Gbk(u8\"(△y-dy)/△x=\"), 4, r,", "Gbk(u8\"(△y-dy)/△x=\"), 3, r,", "R"),
 ("src/script/annotation_calculus.cpp", "DrawLineWorld(pDC, x1, y1, x1, 0, m_crCurveSetting);", "DrawLineWorld(pDC, x1, y1, x0, 0, m_crCurveSetting);", "D"),
 ("src/script/annotation_lines.cpp", "{u8\"n减\", &CPemroView::m_dDirN, -1}", "{u8\"n减\", &CPemroView::m_dDirM, -1}", "S"),
]

# A third fresh set (--third): lines none of the tests were written against.
P3 = [
 # calculus
 ("src/calculus/ball_curve.cpp", "Gbk(u8\"h增\"))) m_dOdeStep *= 2;", "Gbk(u8\"h增\"))) m_dOdeStep *= 2.5;", "B"),
 ("src/calculus/complex_iteration.cpp", "Gbk(u8\"ε增\"))) m_dEpsilon *= 10;", "Gbk(u8\"ε增\"))) m_dEpsilon *= 5;", "B"),
 ("src/calculus/taylor2.cpp", "Gbk(u8\"k增加\"))) m_dDemoParam += m_dParamStep;", "Gbk(u8\"k增加\"))) m_dDemoParam += 2 * m_dParamStep;", "B"),
 ("src/calculus/revolution.cpp", "Gbk(u8\"旋转体体积:\"), 3,", "Gbk(u8\"旋转体体积:\"), 2,", "R"),
 ("src/calculus/direct3d.cpp", "Gbk(u8\"方向极限:\"), 4, value,", "Gbk(u8\"方向极限:\"), 3, value,", "R"),
 ("src/calculus/ball_curve.cpp", "Gbk(u8\"重力加速度g:\"), 3, m_dGravity, c);", "Gbk(u8\"重力加速度g:\"), 3, m_dY0, c);", "S"),
 ("src/calculus/integrals.cpp", "DrawLineWorld(pDC, m_dCursorX, m_dCursorY, m_dCursorX, 0, m_crSecondDerivative);", "DrawLineWorld(pDC, m_dCursorX, m_dCursorY, m_dCursorX, 0.5 * m_dCursorY, m_crSecondDerivative);", "D"),
 # solid
 ("src/solid/volume_elements.cpp", "Gbk(u8\"φ增\"))) m_dDirP += 0.1;", "Gbk(u8\"φ增\"))) m_dDirP += 0.2;", "B"),
 ("src/solid/field_elements.cpp", "Gbk(u8\"椭圆\"))) m_nDemoOption2 = 2;", "Gbk(u8\"椭圆\"))) m_nDemoOption2 = 1;", "B"),
 ("src/solid/solid_cut.cpp", "Gbk(u8\"右移\"))) m_dDirN += m_dYSpan / 20;", "Gbk(u8\"右移\"))) m_dDirN += m_dXSpan / 20;", "S"),
 ("src/solid/scene_surfaces.cpp", "Gbk(u8\"体积近似值:\"), 3, grid.cx * grid.cy * sum,", "Gbk(u8\"体积近似值:\"), 3, grid.cx * grid.cx * sum,", "S"),
 ("src/solid/volume_elements.cpp", "DrawLine3D(pDC, r * c, r * s, z1, (r + dR) * c, (r + dR) * s, z1, colour);", "DrawLine3D(pDC, r * c, r * s, z1, (r + dR) * c, (r + dR) * s, z0, colour);", "D"),
 # stats
 ("src/stats/discrete_demo.cpp", "if (hit(88, T().pUp)) m_dSavedProbP += m_dParamStep;", "if (hit(88, T().pUp)) m_dSavedProbP += 2 * m_dParamStep;", "B"),
 ("src/stats/test_demo.cpp", "m_dSavedSignificance += m_dParamStep;", "m_dSavedSignificance += 2 * m_dParamStep;", "B"),
 ("src/stats/discrete_demo.cpp", "T().lambda, 3, lambda,", "T().lambda, 2, lambda,", "R"),
 ("src/stats/continuous_demo.cpp", "T().uIs, 3, split,", "T().uIs, 3, -split,", "S"),
 ("src/stats/discrete_demo.cpp", "DrawDotWorld(pDC, mean, 0, kDotRadius", "DrawDotWorld(pDC, mean + 0.5, 0, kDotRadius", "D"),
 # numeric
 ("src/numeric/iterative_demo.cpp", "m_adSavedCoefF[0] += m_dParamStep;", "m_adSavedCoefF[0] += 2 * m_dParamStep;", "B"),
 ("src/numeric/iterative_demo.cpp", "Gbk(u8\"ω=\"), 3,", "Gbk(u8\"ω=\"), 2,", "R"),
 ("src/numeric/reduce_demo.cpp", "Gbk(u8\"行列式:\"), 6, r.determinant", "Gbk(u8\"行列式:\"), 6, -r.determinant", "S"),
 ("src/numeric/interpolation_demo.cpp", "DrawDotWorld(pDC, m_adDataX[i], m_adDataY[i], dotRadius", "DrawDotWorld(pDC, m_adDataX[i], -m_adDataY[i], dotRadius", "D"),
 # catalog
 ("src/catalog/classical_curves.cpp", "if (ClassicalButton(pDC, 5, u8\"c减\", bx)) m_dDirP -= kParamStep;", "if (ClassicalButton(pDC, 5, u8\"c减\", bx)) m_dDirP -= 2 * kParamStep;", "B"),
 ("src/catalog/classical_curves.cpp", "if (ClassicalButton(pDC, 7, u8\"左右\", bx)) m_dDemoVariant = -1.0;", "if (ClassicalButton(pDC, 7, u8\"左右\", bx)) m_dDemoVariant = 1.0;", "B"),
 ("src/catalog/classical_curves.cpp", "Texts().distanceProduct, 2, product, pen);", "Texts().distanceProduct, 1, product, pen);", "R"),
 ("src/catalog/classical_curves.cpp", "DrawLineWorld(pDC, px, py, px, directrix, pen);", "DrawLineWorld(pDC, px, py, px, -directrix, pen);", "D"),
 # script
 ("src/script/annotation_calculus.cpp", "{u8\"|△x|增\", 2, 1.25, 0},", "{u8\"|△x|增\", 2, 1.3, 0},", "B"),
 ("src/script/annotation_planes.cpp", "Gbk(u8\"长度:\"), 4, length, m_crFill);", "Gbk(u8\"长度:\"), 3, length, m_crFill);", "R"),
 ("src/script/annotation_calculus.cpp", "{u8\"△x负\", 74, 0, -1},", "{u8\"△x负\", 74, 0, 1},", "S"),
 ("src/script/annotation_calculus.cpp", "DrawLineWorld(pDC, x0, y0, x1, y0, m_crFirstDerivative);", "DrawLineWorld(pDC, x0, y0, x1, y1, m_crFirstDerivative);", "D"),
]

# A fourth set (--fourth), written apart from the press tables that came after it.
P4 = [
 # calculus
 ("src/calculus/ball_curve.cpp", "Gbk(u8\"h减\"))) m_dOdeStep *= 0.5;", "Gbk(u8\"h减\"))) m_dOdeStep *= 0.4;", "B"),
 ("src/calculus/ball_curve.cpp", "Gbk(u8\"初始点x0:\"), 3, m_dX0, c);", "Gbk(u8\"初始点x0:\"), 2, m_dX0, c);", "R"),
 ("src/calculus/complex_iteration.cpp", "Gbk(u8\"M增\"))) m_dEscapeBound *= 2;", "Gbk(u8\"M增\"))) m_dEscapeBound *= 3;", "B"),
 ("src/calculus/integrals.cpp", "Gbk(u8\"积分值:\"), 6, ReferenceIntegral(a, b), c);", "Gbk(u8\"积分值:\"), 5, ReferenceIntegral(a, b), c);", "R"),
 ("src/calculus/limit.cpp", "Gbk(u8\"右极限: \"), 3, Shown(R), c);", "Gbk(u8\"右极限: \"), 3, Shown(L), c);", "S"),
 ("src/calculus/taylor.cpp", "Gbk(u8\"n增加\"), c)) ++m_nDemoStep;", "Gbk(u8\"n增加\"), c)) m_nDemoStep += 2;", "B"),
 ("src/calculus/taylor2.cpp", "Gbk(u8\"k减少\"))) m_dDemoParam -= m_dParamStep;", "Gbk(u8\"k减少\"))) m_dDemoParam -= 2 * m_dParamStep;", "B"),
 ("src/calculus/tangent3d.cpp", "Gbk(u8\"N趋于M\"))) m_dStepH /= kStepRatio;", "Gbk(u8\"N趋于M\"))) m_dStepH /= kStepRatio * kStepRatio;", "B"),
 ("src/calculus/tangent.cpp", "if (nDropToXAxis == 1) DrawLineWorld(pDC, x0, y0, x0, 0, colour);", "if (nDropToXAxis == 1) DrawLineWorld(pDC, x0, y0, x0, 0.5 * y0, colour);", "D"),
 ("src/calculus/revolution.cpp", "Gbk(u8\"体积近似值:\"), 3,", "Gbk(u8\"体积近似值:\"), 2,", "R"),
 ("src/calculus/fourier.cpp", "\"b =\", 4, Shown(b[k])", "\"b =\", 4, Shown(a[k])", "S"),
 ("src/calculus/least_squares.cpp", "Gbk(u8\"数据2\"))) m_nDemoOption = 2;", "Gbk(u8\"数据2\"))) m_nDemoOption = 3;", "B"),
 ("src/calculus/quadrature_demo.cpp", "DrawLineWorld(pDC, x, F0, x + h, F1, m_crSection);", "DrawLineWorld(pDC, x, F0, x + h, F0, m_crSection);", "D"),
 # solid
 ("src/solid/solid_cut.cpp", "m_dDirN = (m_dYMin + m_dYMax) / 2;", "m_dDirN = (m_dXMin + m_dXMax) / 2;", "S"),
 ("src/solid/surface_traces.cpp", "Gbk(u8\"后移\"))) m_dDirM -= m_dXSpan / 20;", "Gbk(u8\"后移\"))) m_dDirM -= m_dYSpan / 20;", "S"),
 ("src/solid/field_elements.cpp", "Gbk(u8\"无向\"))) m_nOdeMethodFamily = 1;", "Gbk(u8\"无向\"))) m_nOdeMethodFamily = 2;", "B"),
 ("src/solid/volume_elements.cpp", "Gbk(u8\"z增\"))) m_dDirP += 0.05 * m_dZSpan;", "Gbk(u8\"z增\"))) m_dDirP += 0.1 * m_dZSpan;", "B"),
 ("src/solid/space_curves.cpp", "Gbk(u8\"参数t\"))) m_dDemoParam = 1.0;", "Gbk(u8\"参数t\"))) m_dDemoParam = 0.0;", "B"),
 ("src/solid/curvilinear_surfaces.cpp", "Gbk(u8\"θ_z型\"))) m_bLoadScriptSettings = 0, m_nDemoOption = 1;", "Gbk(u8\"θ_z型\"))) m_bLoadScriptSettings = 0, m_nDemoOption = 0;", "B"),
 ("src/solid/field_elements.cpp", "Gbk(u8\"正向\"))) m_nOdeMethodFamily = 3;", "Gbk(u8\"正向\"))) m_nOdeMethodFamily = 4;", "B"),
 ("src/solid/volume_elements.cpp", "dR, zE, zE + dZ, m_crDefaultPen);", "dR, zE, zE + 2 * dZ, m_crDefaultPen);", "D"),
 ("src/solid/space_curves.cpp", "DrawLine3D(pDC, p.x, p.y, 0, q.x, q.y, 0, m_crDefaultPen);", "DrawLine3D(pDC, p.x, p.y, 0, q.x, p.y, 0, m_crDefaultPen);", "D"),
 ("src/solid/partials.cpp", "Gbk(integral < 0 ? u8\"二重积分: \" : u8\"体积: \"), 3, integral,", "Gbk(integral < 0 ? u8\"二重积分: \" : u8\"体积: \"), 2, integral,", "R"),
 # stats
 ("src/stats/discrete_demo.cpp", "if (hit(110, T().bigNDown)) m_nSavedPopulationN = StepCount(m_nSavedPopulationN, -step);", "if (hit(110, T().bigNDown)) m_nSavedPopulationN = StepCount(m_nSavedPopulationN, -2 * step);", "B"),
 ("src/stats/discrete_demo.cpp", "T().bigN, 0, bigN, m_crCurveSetting);", "T().bigN, 0, n, m_crCurveSetting);", "S"),
 ("src/stats/interval_demo.cpp", "if (button(24, u8\"σ未知\")) m_bSavedShowVariance = 0;", "if (button(24, u8\"σ未知\")) m_bSavedShowVariance = 1;", "B"),
 ("src/stats/interval_demo.cpp", "DrawLineWorld(pDC, xbar, m_dYMin, xbar, m_dYMax, m_crCurveSetting);", "DrawLineWorld(pDC, xbar, m_dYMin, xbar, m_dYMin + 0.5 * m_dYSpan, m_crCurveSetting);", "D"),
 ("src/stats/test_demo.cpp", "if (button(120, u8\"左侧\")) m_bSavedQuantileMode = stats::kLeftOpen;", "if (button(120, u8\"左侧\")) m_bSavedQuantileMode = stats::kRightOpen;", "B"),
 ("src/stats/continuous_demo.cpp", "T().oneMinusAlpha, 3, mass,", "T().oneMinusAlpha, 2, mass,", "R"),
 ("src/stats/test_demo.cpp", "DrawLineWorld(pDC, T, 0, T, EvalDensity(T, m_nFuncF), m_crCurveSetting);", "DrawLineWorld(pDC, T, 0, T, 0.5 * EvalDensity(T, m_nFuncF), m_crCurveSetting);", "D"),
 ("src/stats/discrete_demo.cpp", "T().poissonMean, 2, lambda,", "T().poissonMean, 1, lambda,", "R"),
 # numeric
 ("src/numeric/root_demo.cpp", "Gbk(u8\"n减少\"), btn)) --m_nDemoStep;", "Gbk(u8\"n减少\"), btn)) m_nDemoStep -= 2;", "B"),
 ("src/numeric/root_demo.cpp", "Gbk(u8\"从头开始\"), btn)) m_nDemoStep = 0;", "Gbk(u8\"从头开始\"), btn)) m_nDemoStep = 1;", "B"),
 ("src/numeric/display_controls.cpp", "Gbk(kLabels[k - 1]))) m_nDecimals = k;", "Gbk(kLabels[k - 1]))) m_nDecimals = k + 1;", "B"),
 ("src/numeric/spline_demo.cpp", "py, \"\", 3, k[2], m_crCurveSetting);", "py, \"\", 3, k[1], m_crCurveSetting);", "S"),
 ("src/numeric/gauss_demo.cpp", "\"Q=\", m_nDecimals, r.residual,", "\"Q=\", m_nDecimals, -r.residual,", "R"),
 ("src/numeric/qr_demo.cpp", "Gbk(u8\"β=\"), m_nDecimals, r->beta,", "Gbk(u8\"β=\"), m_nDecimals, r->sigma,", "S"),
 ("src/numeric/power_demo.cpp", "Gbk(u8\"λ=\"), m_nDecimals, row.lambda,", "Gbk(u8\"λ=\"), m_nDecimals - 1, row.lambda,", "R"),
 ("src/numeric/interpolation_demo.cpp", "DrawLineWorld(pDC, x[i], y[i], x[i + 1], y[i + 1], m_crFirstDerivative);", "DrawLineWorld(pDC, x[i], y[i], x[i + 1], y[i], m_crFirstDerivative);", "D"),
 ("src/numeric/romberg_demo.cpp", "Gbk(u8\"ε=\"), 6, m_dEpsilon,", "Gbk(u8\"ε=\"), 5, m_dEpsilon,", "R"),
 ("src/numeric/regression_demo.cpp", "\"a=\", 6, m_adCoefF[0],", "\"a=\", 6, m_adCoefF[1],", "S"),
 ("src/numeric/ode_demo.cpp", "\"y =\", 4, y,", "\"y =\", 3, y,", "R"),
 ("src/numeric/approximation_demo.cpp", "\"a =\", 4, c[j],", "\"a =\", 3, c[j],", "R"),
 # catalog
 ("src/catalog/classical_curves.cpp", "if (ClassicalButton(pDC, 5, u8\"实轴y\", bx)) m_dDemoVariant = -1.0;", "if (ClassicalButton(pDC, 5, u8\"实轴y\", bx)) m_dDemoVariant = 1.0;", "B"),
 ("src/catalog/classical_curves.cpp", "m_dXMax, -slope * m_dXMax, fill);", "m_dXMax, -0.5 * slope * m_dXMax, fill);", "D"),
 ("src/catalog/classical_curves.cpp", "u8\"c增\", bx)) m_dDirM += kParamStep;", "u8\"c增\", bx)) m_dDirM += 2 * kParamStep;", "B"),
 ("src/catalog/classical_curves.cpp", "vertex(kLeft, -3.0, 1.0);", "vertex(kLeft, -3.0, 3.0);", "B"),
 ("src/catalog/classical_curves.cpp", "DrawDotWorld(pDC, f2.x, f2.y, kDotRadius, kDotRadius, m_crDefaultFill, m_crDefaultFill);", "DrawDotWorld(pDC, 0.5 * f2.x, 0.5 * f2.y, kDotRadius, kDotRadius, m_crDefaultFill, m_crDefaultFill);", "D"),
 ("src/catalog/panels_steps.cpp", "kCoefLabels[i], 2, values[i],", "kCoefLabels[i], 1, values[i],", "R"),
 ("src/catalog/graph_curve.cpp", "if (m_nPlotOption1) DrawLineWorld(pDC, dFrom, y0, dFrom, 0.0, m_crCurveSetting);", "if (m_nPlotOption1) DrawLineWorld(pDC, dFrom, y0, dFrom, 0.5 * y0, m_crCurveSetting);", "D"),
 # script
 ("src/script/annotation_vectors.cpp", "ScaleStepH(1.25);\n            m_nDemoOption = 1;", "ScaleStepH(1.5);\n            m_nDemoOption = 1;", "B"),
 ("src/script/annotation_vectors.cpp", "Gbk(u8\"取消\"), m_crCurveSetting))\n            m_nDemoOption = 0;", "Gbk(u8\"取消\"), m_crCurveSetting))\n            m_nDemoOption = 1;", "B"),
 ("src/script/annotation_labels.cpp", "Gbk(u8\"△x增\"), m_crCurveSetting))\n        ScaleStepH(1.25);", "Gbk(u8\"△x增\"), m_crCurveSetting))\n        ScaleStepH(1.5);", "B"),
 ("src/script/annotation_lines.cpp", "{u8\"p增\", &CPemroView::m_dDirP, 1}", "{u8\"p增\", &CPemroView::m_dDirP, 2}", "B"),
 ("src/script/annotation_lines.cpp", "\"n=\", 3, m_dDirN,", "\"n=\", 3, m_dDirM,", "S"),
 ("src/script/annotation_planes.cpp", "\"B^2-AC=\", 4, value,", "\"B^2-AC=\", 3, value,", "R"),
 ("src/script/annotation_calculus.cpp", "DrawLineWorld(pDC, 0, y1, x1, y1, m_crDefaultPen);", "DrawLineWorld(pDC, 0, y1, x1, y0, m_crDefaultPen);", "D"),
 ("src/script/annotation_polygons.cpp", "kValueDecimals, EvalF(m_dXMax - x + m_dXMin, k)", "kValueDecimals, EvalF(x, k)", "S"),
 ("src/script/annotation_calculus.cpp", "DrawLineWorld(pDC, x1, 0, x0, 0, m_crDefaultFill);", "DrawLineWorld(pDC, x1, 0, 0.5 * (x0 + x1), 0, m_crDefaultFill);", "D"),
]

# A fifth set (--fifth), written apart from the tests: each row names the page
# and the presses (render-page at 1280x960) that show it.
P5 = [
 # calculus
 # page 320, click 138,309 (n增加) at 1280x960
 ("src/calculus/integrals.cpp", "m_nDemoStep = calculus::DoubledSubintervals(m_nDemoStep);", "m_nDemoStep = calculus::DoubledSubintervals(m_nDemoStep) + 1;", "B"),
 # page 320 at 1280x960
 ("src/calculus/integrals.cpp", "\"n=\", 0, n, c);", "\"n=\", 0, 2 * n, c);", "R"),
 # page 320 at 1280x960
 ("src/calculus/integrals.cpp", "const double s = x + 0.25 * (1 + std::sin(15 * x)) * w;", "const double s = x + 0.25 * (1 + std::sin(15 * x)) * unit;", "S"),
 # page 320 at 1280x960
 ("src/calculus/integrals.cpp", "if (Inside(Fs, m_dYMin, m_dYMax)) DrawLineWorld(pDC, x, top, x + w, top, m_crSection);", "if (Inside(Fs, m_dYMin, m_dYMax)) DrawLineWorld(pDC, x, top, x + 0.5 * w, top, m_crSection);", "D"),
 # page 338, click 412,373 (n增加) at 1280x960
 ("src/calculus/fourier.cpp", "m_nDemoStep < kFourierMaxTerms) ++m_nDemoStep;", "m_nDemoStep < kFourierMaxTerms) m_nDemoStep += 2;", "B"),
 # page 338 at 1280x960
 ("src/calculus/fourier.cpp", "\"a /2=\", 4, Shown(a[0])", "\"a /2=\", 3, Shown(a[0])", "R"),
 # page 338 at 1280x960
 ("src/calculus/fourier.cpp", "\"a =\", 4, Shown(a[k])", "\"a =\", 4, Shown(b[k])", "S"),
 # page 338 at 1280x960
 ("src/calculus/fourier.cpp", "double px = m_dXMin, py = sums[0];", "double px = m_dXMin, py = 0;", "D"),
 # page 300 at 1280x960
 ("src/calculus/limit.cpp", "Gbk(label), 3, Shown(far.right),", "Gbk(label), 2, Shown(far.right),", "R"),
 # page 300, click 726,349 (ε减少) at 1280x960
 ("src/calculus/epsilon_delta.cpp", "m_dEpsilon *= kScaleDown;\n    if (m_nLimitSide >= 0", "m_dEpsilon *= kScaleDown * kScaleDown;\n    if (m_nLimitSide >= 0", "B"),
 # page 300 at 1280x960
 ("src/calculus/epsilon_delta.cpp", "FillRectPx(pDC, P, Y - e, m_nPlotRight, Y + e, kBlue);", "FillRectPx(pDC, P, Y - e, m_nPlotRight, Y + e / 2, kBlue);", "D"),
 # page 300 at 1280x960
 ("src/calculus/epsilon_delta.cpp", "const double L = m_dLimitValueLeft, band = m_dEpsilon * m_dYSpan;", "const double L = m_dLimitValueLeft, band = m_dEpsilon * m_dXSpan;", "S"),
 # page 336, click 114,399 (the Xn axis) at 1280x960
 ("src/calculus/sequences.cpp", "Gbk(u8\"极限: \"), 3, limit.value,", "Gbk(u8\"极限: \"), 2, limit.value,", "R"),
 # page 336, click 114,399 (the Xn axis) at 1280x960
 ("src/calculus/sequences.cpp", "DrawDotWorld(pDC, x, 0, kDotRadius, kDotRadius, m_crCurveSetting, m_crCurveSetting);\n                s = F(s);", "DrawDotWorld(pDC, x + 0.5, 0, kDotRadius, kDotRadius, m_crCurveSetting, m_crCurveSetting);\n                s = F(s);", "D"),
 # page 336, click 114,399 (the Xn axis) at 1280x960
 ("src/calculus/sequences.cpp", "                s = F(s);", "                s = F(x);", "S"),
 # page 336, click 114,399 (the Xn axis) then 692,308 (Xn=f(n)) at 1280x960
 ("src/calculus/sequences.cpp", "m_nPendingFuncLower = 1;", "m_nPendingFuncLower = 0;", "B"),
 # solid
 # page 374, click 857,248 (P增) at 1280x960
 ("src/solid/space_curves.cpp", "m_adPQR[bt.index] += bt.sign * m_dParamStep;", "m_adPQR[bt.index] += 2 * bt.sign * m_dParamStep;", "B"),
 # page 374 at 1280x960
 ("src/solid/space_curves.cpp", "DrawLine3D(pDC, p.x, p.y, p.z, p.x + gen.x, p.y + gen.y, p.z + gen.z, c);", "DrawLine3D(pDC, p.x, p.y, p.z, p.x + gen.x, p.y + gen.y, p.z + 0.5 * gen.z, c);", "D"),
 # page 374, scrolled 1300 at 1280x960
 ("src/solid/space_curves.cpp", "return solid::Vec3{EvalParamX(t, m_nFuncF), EvalParamY(t, m_nFuncF),", "return solid::Vec3{EvalParamY(t, m_nFuncF), EvalParamX(t, m_nFuncF),", "S"),
 # page 344, click 864,253 (含源) at 1280x960
 ("src/solid/field_elements.cpp", "Gbk(u8\"含源\"))) m_dDemoVariant = 2.0, m_dDemoParam = 1.0;", "Gbk(u8\"含源\"))) m_dDemoVariant = 2.0, m_dDemoParam = 2.0;", "B"),
 # page 344, click 712,253 (画矢量场) at 1280x960
 ("src/solid/field_elements.cpp", "DrawArrow3D(pDC, x, y, z, x + e.x, y + e.y, z + e.z, 1,", "DrawArrow3D(pDC, x, y, z, x + e.x, y + e.y, z + 2 * e.z, 1,", "D"),
 # page 344, click 712,253 (画矢量场) at 1280x960
 ("src/solid/field_elements.cpp", "MakeRGB(255 - 60 * r1, 15 * (r1 + r2), 255 - 60 * r2)", "MakeRGB(255 - 60 * r2, 15 * (r1 + r2), 255 - 60 * r1)", "S"),
 # page 344 at 1280x960
 ("src/solid/scene_frame.cpp", "const int decimals = catalog::ExactDecimals(u, 2);", "const int decimals = catalog::ExactDecimals(u, 1);", "R"),
 # page 327, click 796,695 (Meshy 增加) at 1280x960
 ("src/solid/scene_frame.cpp", "density(&m_nMeshDivY, R - 2 * ch + 20,", "density(&m_nMeshDivX, R - 2 * ch + 20,", "S"),
 # page 327, click 111,253 (Meshx 增加) at 1280x960
 ("src/solid/scene_frame.cpp", "*n = solid::MoreMeshDivisions(*n), bDensity = TRUE;", "*n = solid::MoreMeshDivisions(*n) + 1, bDensity = TRUE;", "B"),
 # page 321, click 873,252 (近似和) at 1280x960
 ("src/solid/solid_sections.cpp", "if (button(T, u8\"近似和\")) m_nDemoOption = kSums, m_nDemoOption2 = 0;", "if (button(T, u8\"近似和\")) m_nDemoOption = kSums, m_nDemoOption2 = 1;", "B"),
 # page 345 at 1280x960
 ("src/solid/partials.cpp", "dot(x0, y, f(x0, y), m_crCurveSetting);", "dot(x0, y, f(x0, y) + 0.1, m_crCurveSetting);", "D"),
 # page 603, click 867,374 (按z型) at 1280x960
 ("src/solid/scene_frame.cpp", "\"z= \", 3, m_dDirP, m_crFirstDerivative);", "\"z= \", 2, m_dDirP, m_crFirstDerivative);", "R"),
 # stats
 # page 212, scrolled 1600, click 946,254 (n减) at 1280x960
 ("src/stats/discrete_demo.cpp", "StepCount(m_nSavedCountN, -step);\n    if (hit(88, T().bigNUp))", "StepCount(m_nSavedCountN, -2 * step);\n    if (hit(88, T().bigNUp))", "B"),
 # page 212 at 1280x960
 ("src/stats/discrete_demo.cpp", "T().binomialMean, 2, n * p,", "T().binomialMean, 1, n * p,", "R"),
 # page 212, scrolled 1600 at 1280x960
 ("src/stats/discrete_demo.cpp", "T().hyperVariance, 2, variance,", "T().hyperVariance, 3, variance,", "R"),
 # page 212, scrolled 1600 at 1280x960
 ("src/stats/discrete_demo.cpp", "T().m, 0, marked, m_crCurveSetting);", "T().m, 0, last, m_crCurveSetting);", "S"),
 # page 212 at 1280x960
 ("src/stats/discrete_demo.cpp", "DrawDotWorld(pDC, k, stats::BinomialProbability(n, p, k),", "DrawDotWorld(pDC, k + 0.5, stats::BinomialProbability(n, p, k),", "D"),
 # page 212, scrolled 2500, click 951,416 (方差) at 1280x960
 ("src/stats/continuous_demo.cpp", "T().variance)) {\n        m_bSavedShowVariance = 1;", "T().variance)) {\n        m_bSavedShowVariance = 0;", "B"),
 # page 212, scrolled 2500, click 951,447 (μ增) at 1280x960
 ("src/stats/continuous_demo.cpp", "change(&m_dSavedMu, 0);", "change(&m_dSavedSigma, 0);", "S"),
 # page 212, scrolled 2500, click 951,386 (期望) at 1280x960
 ("src/stats/continuous_demo.cpp", "DrawLineWorld(pDC, mean.value, 0, mean.value, EvalDensity(mean.value, k),", "DrawLineWorld(pDC, mean.value, 0, mean.value, EvalDensity(mean.value + 0.5, k),", "D"),
 # page 202, click 500,450 (the plot) at 1280x960
 ("src/stats/interval_demo.cpp", "Label(v, pDC, StatsX(0.25), StatsY(0.1), u8\"μ =\", 3, r.lower);", "Label(v, pDC, StatsX(0.25), StatsY(0.1), u8\"μ =\", 2, r.lower);", "R"),
 # page 202, click 500,450 (the plot) at 1280x960
 ("src/stats/interval_demo.cpp", "DrawDotWorld(pDC, m_adDataX[i], m_dYMin + i * m_dYSpan / n,", "DrawDotWorld(pDC, m_adDataX[i], m_dYMin + (i + 1) * m_dYSpan / n,", "D"),
 # numeric
 # page 313, click 556,318 (n增加) at 1280x960
 ("src/numeric/root_demo.cpp", "Gbk(u8\"n增加\"), btn)) ++m_nDemoStep;", "Gbk(u8\"n增加\"), btn)) m_nDemoStep += 2;", "B"),
 # page 313 at 1280x960
 ("src/numeric/root_demo.cpp", "Gbk(u8\"ε=\"), 6, eps,", "Gbk(u8\"ε=\"), 5, eps,", "R"),
 # page 313 at 1280x960
 ("src/numeric/root_demo.cpp", "next = x - fk / d;", "next = x - fk / s;", "S"),
 # page 313 at 1280x960
 ("src/numeric/root_demo.cpp", "DrawLineWorld(pDC, x, fk, next, 0, line);", "DrawLineWorld(pDC, x, fk, next, fn, line);", "D"),
 # page 367, click 751,395 (ε减少) at 1280x960
 ("src/numeric/romberg_demo.cpp", "m_dEpsilon *= kEpsilonDown;\n    const bool list", "m_dEpsilon *= kEpsilonDown * kEpsilonDown;\n    const bool list", "B"),
 # page 367 at 1280x960
 ("src/numeric/romberg_demo.cpp", "DrawLabelValue(pDC, m_dXMin + c * m_dXSpan / d, m_dYMax - r * m_dYSpan / d, \"\",", "DrawLabelValue(pDC, m_dXMin + r * m_dXSpan / d, m_dYMax - c * m_dYSpan / d, \"\",", "S"),
 # page 367 at 1280x960
 ("src/numeric/romberg_demo.cpp", "m_nDecimals, table.r[r][c],", "m_nDecimals + 1, table.r[r][c],", "R"),
 # page 465, click 746,318 (n增加) at 1280x960
 ("src/numeric/approximation_demo.cpp", "m_nSavedCountN < hi)\n        ++m_nSavedCountN,", "m_nSavedCountN < hi)\n        m_nSavedCountN += 2,", "B"),
 # page 465 at 1280x960
 ("src/numeric/approximation_demo.cpp", "Gbk(u8\"平均误差:\"),\n                       6, mean,", "Gbk(u8\"平均误差:\"),\n                       5, mean,", "R"),
 # page 465 at 1280x960
 ("src/numeric/approximation_demo.cpp", "DrawSampledCurve(*this, pDC, a, b, false, p, m_crFirstDerivative);", "DrawSampledCurve(*this, pDC, a, b - 0.1 * (b - a), false, p, m_crFirstDerivative);", "D"),
 # catalog
 # page 338, click 171,371 (周期增加) at 1280x960
 ("src/catalog/graph_function.cpp", "m_dSavedFuncFPeriod *= kPeriodUp;", "m_dSavedFuncFPeriod *= kPeriodUp * kPeriodUp;", "B"),
 # page 338, click 297,371 (周期减少) at 1280x960
 ("src/catalog/graph_function.cpp", "m_dSavedFuncFPeriod *= kPeriodDown;", "m_dSavedFuncFPeriod *= kPeriodDown * kPeriodDown;", "B"),
 # page 514 at 1280x960
 ("src/catalog/graph_function.cpp", "const int nYDecimals = catalog::AxisDecimals(m_dYMin, m_dYMax);", "const int nYDecimals = catalog::AxisDecimals(m_dYMin, m_dYMax) + 1;", "R"),
 # page 514 at 1280x960
 ("src/catalog/graph_function.cpp", "DrawNumber(pDC, left, m_nPlotBottom + 4, t.decimals, t.value, m_crGround);", "DrawNumber(pDC, left, m_nPlotBottom + 4, t.decimals + 1, t.value, m_crGround);", "R"),
 # page 514 at 1280x960
 ("src/catalog/graph_function.cpp", "const int nXDecimals = catalog::AxisDecimals(m_dXMin, m_dXMax);", "const int nXDecimals = catalog::AxisDecimals(m_dYMin, m_dYMax);", "S"),
 # page 514 at 1280x960
 ("src/catalog/graph_function.cpp", "DrawArrowPx(pDC, x0, m_nPlotBottom, x0, m_nPlotTop, 1,", "DrawArrowPx(pDC, x0, y0, x0, m_nPlotTop, 1,", "D"),
 # page 2100 at 1280x960
 ("src/catalog/plot_curves.cpp", "const double end = plane ? hi : hi + 0.0001 * span;", "const double end = plane ? hi - 0.1 * span : hi + 0.0001 * span;", "D"),
 # page 514 at 1280x960
 ("src/catalog/graph_function.cpp", "const double fy = m_nPlotBottom + m_dYMin / m_dYSpan * m_nPlotHeight;\n        const double fx = m_nPlotLeft - m_dXMin / m_dXSpan * m_nPlotWidth;", "const double fy = m_nPlotBottom + m_dYMin / m_dYSpan * m_nPlotHeight;\n        const double fx = m_nPlotLeft - m_dXMin / m_dXSpan * m_nPlotHeight;", "S"),
 # script
 # page 369, click 745,289 (△x增) at 1280x960
 ("src/script/annotation_calculus.cpp", "Gbk(u8\"△x增\"), m_crCurveSetting))\n        ScaleStepH(1.25);", "Gbk(u8\"△x增\"), m_crCurveSetting))\n        ScaleStepH(1.5);", "B"),
 # page 357, click 847,366 (m增) at 1280x960
 ("src/script/annotation_lines.cpp", "this->*b.field += b.sign * m_dParamStep;", "this->*b.field += 2 * b.sign * m_dParamStep;", "B"),
 # page 2100 at 1280x960
 ("src/script/annotation_lines.cpp", "\"p=\", 3, std::cos(m_dRotationAngle),", "\"p=\", 2, std::cos(m_dRotationAngle),", "R"),
 # page 357 at 1280x960
 ("src/script/annotation_lines.cpp", "\"m=\", 3, m_dDirM,", "\"m=\", 2, m_dDirM,", "R"),
 # page 2100 at 1280x960
 ("src/script/annotation_shapes.cpp", "DrawEllipseWorld(pDC, cx, cy, rx, ry, m_crPen, m_crFill);", "DrawEllipseWorld(pDC, cx, cy, ry, rx, m_crPen, m_crFill);", "S"),
 # page 306, scrolled 1000 at 1280x960
 ("src/script/annotation_calculus.cpp", "DrawDotWorld(pDC, x0, (1 - t) * ay + t * by, r, r, m_crFill, m_crPen);", "DrawDotWorld(pDC, x0, t * ay + (1 - t) * by, r, r, m_crFill, m_crPen);", "S"),
 # page 2100 at 1280x960
 ("src/script/annotation_shapes.cpp", "m_dArcStartAngle, m_dArcEndAngle, m_crPen);", "m_dArcStartAngle, 0.5 * m_dArcEndAngle, m_crPen);", "D"),
 # page 2101 at 1280x960
 ("src/script/annotation_lines.cpp", "DrawLine3D(pDC, x1, y1, z1, x2, y2, z2, m_crPen);", "DrawLine3D(pDC, x1, y1, z1, x2, y2, z1 + 0.5 * (z2 - z1), m_crPen);", "D"),
]


# A sixth set (--sixth), written apart from the tests: each row names the page
# and the presses (render-page at 1280x960) that show it.
P6 = [
 # calculus
 # page 338 at 1280x960
 ("src/calculus/fourier.cpp", "Gbk(u8\"展开项数: \"), 0, n, 5);", "Gbk(u8\"展开项数: \"), 0, n + 1, 5);", "R"),
 # page 338 at 1280x960
 ("src/calculus/fourier.cpp", "DrawLineWorld(pDC, px, py, x, sums[i], m_crFirstDerivative);", "DrawLineWorld(pDC, px, py, x, sums[i - 1], m_crFirstDerivative);", "D"),
 # page 338, click 411,372 then 411,372 then 509,372 (n增加 twice, n减少) at 1280x960
 ("src/calculus/fourier.cpp", "if (rowButton(kTermsDownDx, u8\"n减少\") && m_nDemoStep > 0) --m_nDemoStep;", "if (rowButton(kTermsDownDx, u8\"n减少\") && m_nDemoStep > 0) m_nDemoStep -= 2;", "B"),
 # page 314 at 1280x960
 ("src/calculus/least_squares.cpp", "\"a=\", 2, m_adCoefSurfF[2]", "\"a=\", 3, m_adCoefSurfF[2]", "R"),
 # page 314, click 746,404 (数据3) at 1280x960
 ("src/calculus/least_squares.cpp", "if (TextButton(pDC, R - 20, T + 72, Gbk(u8\"数据3\"))) m_nDemoOption = 3;", "if (TextButton(pDC, R - 20, T + 72, Gbk(u8\"数据3\"))) m_nDemoOption = 2;", "B"),
 # page 314 at 1280x960
 ("src/calculus/least_squares.cpp", "m_adDataX[i] = set.x0 + set.dx * i;", "m_adDataX[i] = set.x0 + set.dx * (i + 1);", "D"),
 # page 314, click 343,308 then 184,368 (y=ae^(bx), 最小二乘法) at 1280x960
 ("src/calculus/least_squares.cpp", "m_adCoefF[2] = std::exp(m_adCoefSurfF[2]);", "m_adCoefF[2] = std::exp(m_adCoefSurfF[1]);", "S"),
 # page 336 at 1280x960
 ("src/calculus/sequences.cpp", "Gbk(u8\"ε=\"), 6, m_dEpsilon,", "Gbk(u8\"ε=\"), 5, m_dEpsilon,", "R"),
 # page 336, click 692,308 (Xn=f(n)) at 1280x960
 ("src/calculus/sequences.cpp", "DrawDotWorld(pDC, x, last, kDotRadius, kDotRadius, m_crFirstDerivative,", "DrawDotWorld(pDC, x + 1, last, kDotRadius, kDotRadius, m_crFirstDerivative,", "D"),
 # page 336, click 692,308 (Xn=f(n)) at 1280x960
 ("src/calculus/sequences.cpp", "last = F(x);", "last = F(s);", "S"),
 # solid
 # page 321, click 873,280 (高斯和) at 1280x960
 ("src/solid/solid_sections.cpp", "if (button(T + 24, u8\"高斯和\")) m_nDemoOption = kSums, m_nDemoOption2 = 1;", "if (button(T + 24, u8\"高斯和\")) m_nDemoOption = kSums, m_nDemoOption2 = 0;", "B"),
 # page 374 at 1280x960
 ("src/solid/space_curves.cpp", "A = {m_dXMax - p * m_dXSpan, m_dYMax - 0.5 * m_dYSpan, m_dZMin};", "A = {m_dXMax - p * m_dXSpan, m_dYMax - 0.4 * m_dYSpan, m_dZMin};", "D"),
 # page 374 at 1280x960
 ("src/solid/space_curves.cpp", "EvalParamY(v, m_nFuncUpper)),", "EvalParamY(t, m_nFuncUpper)),", "S"),
 # page 341, click 864,247 (分割) at 1280x960
 ("src/solid/volume_elements.cpp", "DrawCylVolumeElement(pDC, t, r, dTheta, ringWidth, z, Min2(z + dZ, zTo), c);", "DrawCylVolumeElement(pDC, t, r, dTheta, ringWidth, z, Min2(z + 0.5 * dZ, zTo), c);", "D"),
 # page 343, click 864,247 (分割) at 1280x960
 ("src/solid/volume_elements.cpp", "element(1.57 + double(it) * dT, 1.57 - double(ip) * dP, R - double(ir) * dR);", "element(1.57 + double(it) * dT, 1.57 - double(ip) * dT, R - double(ir) * dR);", "S"),
 # page 341, click 864,247 (分割) at 1280x960
 ("src/solid/volume_elements.cpp", "if (TextButton(pDC, x, T, Gbk(u8\"分割\"))) m_dDemoVariant = kPartition;", "if (TextButton(pDC, x, T, Gbk(u8\"分割\"))) m_dDemoVariant = kElement;", "B"),
 # page 341 at 1280x960
 ("src/solid/scene_frame.cpp", "DrawLabelValue3D(pDC, x, y, z, \"\", SceneTickDecimals(u), u, m_crGround);", "DrawLabelValue3D(pDC, x, y, z, \"\", SceneTickDecimals(u) + 1, u, m_crGround);", "R"),
 # page 337 at 1280x960
 ("src/solid/partials.cpp", "ComputeRegionIntegral(kMeanCells, kMeanCells, x1, x2, y1, y2, m_nSurfaceUpper, kQuadricForm,", "ComputeRegionIntegral(kMeanCells, kMeanCells, x1, x2, y2, y1, m_nSurfaceUpper, kQuadricForm,", "S"),
 # stats
 # page 212, scrolled 1400, click 946,542 (M增) at 1280x960
 ("src/stats/discrete_demo.cpp", "if (hit(132, T().mUp)) m_nSavedMarkedM = StepCount(m_nSavedMarkedM, step);", "if (hit(132, T().mUp)) m_nSavedMarkedM = StepCount(m_nSavedMarkedM, step + 1);", "B"),
 # page 202, click 500,400 then 955,250 then 955,217 (graph, σ未知, σ已知) at 1280x960
 ("src/stats/interval_demo.cpp", "if (button(0, u8\"σ已知\")) m_bSavedShowVariance = 1;", "if (button(0, u8\"σ已知\")) m_bSavedShowVariance = 0;", "B"),
 # page 212 at 1280x960
 ("src/stats/discrete_demo.cpp", "m_dXMin + 0.6 * m_dXSpan, y, T().n, 0, n,", "m_dXMin + 0.6 * m_dXSpan, y, T().n, 1, n,", "R"),
 # page 202, click 500,400 (graph) at 1280x960
 ("src/stats/interval_demo.cpp", "Label(v, pDC, StatsX(0.67), StatsY(0.1), u8\"x=\", 3, xbar);", "Label(v, pDC, StatsX(0.67), StatsY(0.1), u8\"x=\", 2, xbar);", "R"),
 # page 202, click 500,400 (graph) at 1280x960
 ("src/stats/interval_demo.cpp", "Label(v, pDC, StatsX(0.25), StatsY(0.2), u8\"μ =\", 3, r.upper);", "Label(v, pDC, StatsX(0.25), StatsY(0.2), u8\"μ =\", 3, r.lower);", "S"),
 # page 212, scrolled 1400 at 1280x960
 ("src/stats/discrete_demo.cpp", "DrawDotWorld(pDC, k, stats::HypergeometricProbability(bigN, marked, n, k), kDotRadius,", "DrawDotWorld(pDC, k + 0.5, stats::HypergeometricProbability(bigN, marked, n, k), kDotRadius,", "D"),
 # numeric
 # page 313, click 729,311 (ε增加) at 1280x960
 ("src/numeric/root_demo.cpp", "m_dEpsilon *= kEpsilonUp, m_bLoadScriptSettings = FALSE;", "m_dEpsilon *= 2 * kEpsilonUp, m_bLoadScriptSettings = FALSE;", "B"),
 # page 313, click 739,537 (显示数据) at 1280x960
 ("src/numeric/root_demo.cpp", "m_nDemoOption = table ? 0 : 1;", "m_nDemoOption = table ? 1 : 0;", "B"),
 # page 313 at 1280x960
 ("src/numeric/root_demo.cpp", "DrawLabelValue(pDC, m_dXMin, m_dYMin + 0.1 * ys, \"n=\", 0, n, btn);", "DrawLabelValue(pDC, m_dXMin, m_dYMin + 0.1 * ys, \"n=\", 0, n + 1, btn);", "R"),
 # page 313, click 739,537 (显示数据) at 1280x960
 ("src/numeric/root_demo.cpp", "\"f        =\", 6, fn, \"\", 6,", "\"f        =\", 5, fn, \"\", 6,", "R"),
 # page 313 at 1280x960
 ("src/numeric/root_demo.cpp", "RootSlopes(*this, x, &d, &s);", "RootSlopes(*this, x, &s, &d);", "S"),
 # page 313 at 1280x960
 ("src/numeric/root_demo.cpp", "DrawLineWorld(pDC, next, 0, next, fn, line);", "DrawLineWorld(pDC, next, 0, next, 0.5 * fn, line);", "D"),
 # catalog
 # page 338, click 299,372 (周期减少) at 1280x960
 ("src/catalog/graph_function.cpp", "constexpr double kPeriodDown = 0.8;", "constexpr double kPeriodDown = 0.75;", "B"),
 # page 338 at 1280x960
 ("src/catalog/graph_function.cpp", "DrawNumber(pDC, yLeft, top, t.decimals, t.value, m_crGround);", "DrawNumber(pDC, yLeft, top, t.decimals + 1, t.value, m_crGround);", "R"),
 # page 2100 at 1280x960
 ("src/catalog/plot_curves.cpp", "const double hi = std::fmax(u1, std::fmax(u2, u3));", "const double hi = std::fmax(u1, u2);", "D"),
 # page 2100 at 1280x960
 ("src/catalog/plot_curves.cpp", "const double u1 = swap ? y1 : x1, v1 = swap ? x1 : y1;", "const double u1 = swap ? x1 : y1, v1 = swap ? y1 : x1;", "S"),
 # page 338 at 1280x960
 ("src/catalog/graph_function.cpp", "DrawLinePx(pDC, -1, m_nPlotLeft, py, m_nPlotLeft + kTickLength, py, m_crAxes);", "DrawLinePx(pDC, -1, m_nPlotLeft, py, m_nPlotLeft + 2 * kTickLength, py, m_crAxes);", "D"),
 # script
 # page 306, click 741,355 (△x正) at 1280x960
 ("src/script/annotation_calculus.cpp", "{u8\"△x正\", 50, 0, 1},", "{u8\"△x正\", 50, 0, -1},", "B"),
 # page 306 at 1280x960
 ("src/script/annotation_calculus.cpp", "const double r = ((EvalF(x1, m_nFuncF) - f0) - (x1 - x0) * d) / (x1 - x0);", "const double r = ((EvalF(x1, m_nFuncF) - f0) - (x1 - x0) * d) / (x0 - x1);", "R"),
 # page 306 at 1280x960
 ("src/script/annotation_calculus.cpp", "DrawLineWorld(pDC, x0, y0, x0, 0, m_crCurveSetting);", "DrawLineWorld(pDC, x0, y0, x0, 0.5 * y0, m_crCurveSetting);", "D"),
 # page 306 at 1280x960
 ("src/script/annotation_calculus.cpp", "DrawLineWorld(pDC, x0, y0, x1, yd, m_crFirstDerivative);", "DrawLineWorld(pDC, x0, y0, x1, y1, m_crFirstDerivative);", "S"),
 # page 2100 at 1280x960
 ("src/script/annotation_shapes.cpp", "DrawArrowWorld(pDC, cx + rx * std::cos(t), cy + ry * std::sin(t), cx + rx * std::cos(t + d),", "DrawArrowWorld(pDC, cx + rx * std::cos(t), cy + ry * std::sin(t), cx + rx * std::cos(t + 2 * d),", "D"),

]


# A seventh set (--seventh), written apart from the tests: each row names the
# page and presses that show it.
P7 = [
 # calculus
 # page 329, click 738,392 (拉氏) at 1280x960
 ("src/calculus/mean_value.cpp", "if (TextButton(pDC, x, m_nPlotTop + 24, Gbk(u8\"拉氏\"))) m_dDemoVariant = kLagrange;", "if (TextButton(pDC, x, m_nPlotTop + 24, Gbk(u8\"拉氏\"))) m_dDemoVariant = kRolle;", "B"),
 # page 323, click 384,310 (中点) at 1280x960
 ("src/calculus/integrals.cpp", "{5 * CH, u8\"中点\", 0.5}", "{5 * CH, u8\"中点\", 0.4}", "B"),
 # page 330 at 1280x960
 ("src/calculus/mean_value.cpp", "DrawLabelNumber(pDC, 5, points[i], MeanLabelY(*this), Gbk(u8\"ξ\"), 0, i + 1, 5);", "DrawLabelNumber(pDC, 5, points[i], MeanLabelY(*this), Gbk(u8\"ξ\"), 0, i, 5);", "R"),
 # page 323, scrolled 800 at 1280x960
 ("src/calculus/quadrature_demo.cpp", "DrawLabelValue(pDC, x, y, Gbk(r.label), 4, value, colour);", "DrawLabelValue(pDC, x, y, Gbk(r.label), 3, value, colour);", "R"),
 # page 457 at 1280x960
 ("src/calculus/quadrature_demo.cpp", "6, y, \"\", 3, t, 1.2, -0.3, m_crCurveSetting);", "6, y, \"\", 2, t, 1.2, -0.3, m_crCurveSetting);", "R"),
 # page 325, click 137,308 then 137,308 (n增加 twice) at 1280x960
 ("src/calculus/quadrature_demo.cpp", "DrawLineWorld(pDC, x + h, 0, x + h, F1, m_crSecondDerivative);", "DrawLineWorld(pDC, x + h, 0, x + h, F0, m_crSecondDerivative);", "S"),
 # page 457 at 1280x960
 ("src/calculus/quadrature_demo.cpp", "\"w[ ]=\", 6, w, \"\", 0, i,", "\"w[ ]=\", 6, w, \"\", 0, m,", "S"),
 # page 324, click 137,308 then 137,308 (n增加 twice) at 1280x960
 ("src/calculus/quadrature_demo.cpp", "DrawLineWorld(pDC, x + h, 0, x + h, F1, m_crSection);", "DrawLineWorld(pDC, x + h, 0, x + h, F0, m_crSection);", "S"),
 # page 457 at 1280x960
 ("src/calculus/quadrature_demo.cpp", "const double l = t - w * half / 2, r = l + w * half;", "const double l = t - w * half / 4, r = l + w * half;", "D"),
 # page 330 at 1280x960
 ("src/calculus/mean_value.cpp", "DrawLineWorld(pDC, x + w2 / 2, 0, x + w2 / 2, F(x + w2 / 2), m_crCurveSetting);", "DrawLineWorld(pDC, x + w2 / 2, 0, x + w2 / 2, F(x + w2), m_crCurveSetting);", "D"),
 # solid
 # page 364, click 396,254 then 858,310 then 858,262 (平行坐标面, x=c, 前移) at 1280x960
 ("src/solid/surface_traces.cpp", "if (TextButton(pDC, R, T, Gbk(u8\"前移\"))) m_dDirM += m_dXSpan / 20;", "if (TextButton(pDC, R, T, Gbk(u8\"前移\"))) m_dDirM += m_dXSpan / 10;", "B"),
 # page 603, click 864,372 (按z型) at 1280x960
 ("src/solid/solid_cut.cpp", "m_dDirP = (m_dZMin + m_dZMax) / 2;", "m_dDirP = (m_dZMin + m_dZMax) / 3;", "B"),
 # page 364, click 396,254 then 858,310 (平行坐标面, x=c) at 1280x960
 ("src/solid/surface_traces.cpp", "choose(1, 0, 0), m_dDirM = KeepInsideBox(m_dDirM, m_dXMin, m_dXMax);", "choose(2, 0, 0), m_dDirM = KeepInsideBox(m_dDirM, m_dXMin, m_dXMax);", "B"),
 # page 321, click 873,280 (高斯和) at 1280x960
 ("src/solid/scene_frame.cpp", "Gbk(u8\"体积:\"), 3, volume, m_crCurveSetting);", "Gbk(u8\"体积:\"), 2, volume, m_crCurveSetting);", "R"),
 # page 603, click 864,315 (按x型) at 1280x960
 ("src/solid/solid_cut.cpp", "DrawSurfaceScene(pDC, 1, 0, 0, x1, m_dDirM, y1, y2, \"x\", \"y\", \"z\");", "DrawSurfaceScene(pDC, 1, 0, 0, x1, m_dDirN, y1, y2, \"x\", \"y\", \"z\");", "S"),
 # page 321, click 873,256 (近似和) at 1280x960
 ("src/solid/riemann_prisms.cpp", "const double t2 = (ux + (fc - m_dZMin) / Dz) / 2;", "const double t2 = (ux + (gc - m_dZMin) / Dz) / 2;", "S"),
 # page 364, click 307,254 (坐标面) at 1280x960
 ("src/solid/surface_traces.cpp", "DrawCube(pDC, 1, 0, m_dYMin, m_dZMin, 0, m_dYMax, 0, onX);", "DrawCube(pDC, 1, 0, m_dYMin, 0.5 * m_dZMin, 0, m_dYMax, 0, onX);", "D"),
 # page 321, click 873,256 (近似和) at 1280x960
 ("src/solid/riemann_prisms.cpp", "const double xc = x + cx / 2, yc = y + cy / 2;", "const double xc = x + cx / 2, yc = y + cy;", "D"),
 # stats
 # page 202, scrolled 1800, click 938,468 (右侧) at 1280x960
 ("src/stats/test_demo.cpp", "if (button(144, u8\"右侧\")) m_bSavedQuantileMode = stats::kRightOpen;", "if (button(144, u8\"右侧\")) m_bSavedQuantileMode = stats::kLeftOpen;", "B"),
 # page 202, scrolled 1800 at 1280x960
 ("src/stats/test_demo.cpp", "Label(v, pDC, StatsX(0.65), StatsY(0), u8\"σ=\", 3, sigma);", "Label(v, pDC, StatsX(0.65), StatsY(0), u8\"σ=\", 2, sigma);", "R"),
 # page 202, scrolled 1800 at 1280x960
 ("src/stats/test_demo.cpp", "u8\"u    = \", 3, q, \"\", 3, a, 1.5, -0.5);", "u8\"u    = \", 3, q, \"\", 3, alpha, 1.5, -0.5);", "S"),
 # page 202, scrolled 2700 at 1280x960
 ("src/stats/test_demo.cpp", "Pair(v, pDC, StatsX(0.7), StatsY(0.4), u8\"S =\", 3, t.s2, u8\"2\", -1, 0, 1, 0.1);", "Pair(v, pDC, StatsX(0.7), StatsY(0.4), u8\"S =\", 3, t.s1, u8\"2\", -1, 0, 1, 0.1);", "S"),
 # page 202, scrolled 1800 at 1280x960
 ("src/stats/distribution_kernels.cpp", "if (fill) DrawLineWorld(pDC, x, y, x, 0, m_crDefaultPen);", "if (fill) DrawLineWorld(pDC, x, 0.5 * y, x, 0, m_crDefaultPen);", "D"),
 # page 212, scrolled 2800, click 504,402 (in the plot) at 1280x960
 ("src/stats/continuous_demo.cpp", "if (lines) DrawLineWorld(pDC, t, f, t, 0, pen);", "if (lines) DrawLineWorld(pDC, t, f, t, 0.5 * f, pen);", "D"),
 # numeric
 # page 205, click 871,447 (ε增加) at 1280x960
 ("src/numeric/iterative_demo.cpp", "if (button(6, u8\"ε增加\")) m_dEpsilon *= kSolverEpsilonFactor;", "if (button(6, u8\"ε增加\")) m_dEpsilon *= 2 * kSolverEpsilonFactor;", "B"),
 # page 205 at 1280x960
 ("src/numeric/iterative_demo.cpp", "DrawLabelValue(pDC, m_dXMin, m_dYMin + 0.1 * m_dYSpan, \"n=\", 0, s - 1, m_crCurveSetting);", "DrawLabelValue(pDC, m_dXMin, m_dYMin + 0.1 * m_dYSpan, \"n=\", 0, s, m_crCurveSetting);", "R"),
 # page 205 at 1280x960
 ("src/numeric/iterative_demo.cpp", "Gbk(u8\"误差限ε= \"), 6,", "Gbk(u8\"误差限ε= \"), 5,", "R"),
 # page 203 at 1280x960
 ("src/numeric/lu_demo.cpp", "cell(i, j, \"\", j >= i ? r.u[i][j] : r.l[i][j], c);", "cell(i, j, \"\", j > i ? r.u[i][j] : r.l[i][j], c);", "S"),
 # page 203 at 1280x960
 ("src/numeric/lu_demo.cpp", "dy = m_dYSpan / (order + 3);", "dy = m_dYSpan / (order + 2);", "D"),
 # page 205, click 871,252 then 871,252 (下一步 twice) at 1280x960
 ("src/numeric/iterative_demo.cpp", "const double y = m_dYMax - (k + 1) * 0.1 * m_dYSpan;", "const double y = m_dYMax - k * 0.1 * m_dYSpan;", "D"),
 # catalog
 # page 231, click 677,283 (a增) at 1280x960
 ("src/catalog/panels_steps.cpp", "                m_adSavedCoefF[k] += m_dParamStep;\n", "                m_adSavedCoefF[k] += 2 * m_dParamStep;\n", "B"),
 # page 510, click 722,284 (顶点(2a,0)) at 1280x960
 ("src/catalog/classical_curves.cpp", "if (ClassicalButton(pDC, 0, u8\"顶点(2a,0)\", bx)) vertex(kRight, -1.0, 3.0);", "if (ClassicalButton(pDC, 0, u8\"顶点(2a,0)\", bx)) vertex(kRight, -1.0, 4.0);", "B"),
 # page 503, click 400,450 (in the plot) at 1280x960
 ("src/catalog/classical_curves.cpp", "Texts().distanceDifference, 2,", "Texts().distanceDifference, 1,", "R"),
 # page 307 at 1280x960
 ("src/catalog/graph_curve.cpp", "DrawLineWorld(pDC, xPrev, d1, x, d1New, m_crFirstDerivative);", "DrawLineWorld(pDC, xPrev, d1, x, d2New, m_crFirstDerivative);", "S"),
 # page 508, click 504,495 (on the x axis) at 1280x960
 ("src/catalog/classical_curves.cpp", "DrawLineWorld(pDC, t, 1.0, t, 0.0, fill);", "DrawLineWorld(pDC, t, 1.0, t, 0.5, fill);", "D"),
 # script
 # page 2100, scrolled 2300, click 929,309 (半径减) at 1280x960
 ("src/script/annotation_vectors.cpp", "ScaleStepH(0.8);\n            m_nDemoOption = 1;", "ScaleStepH(0.75);\n            m_nDemoOption = 1;", "B"),
 # page 369, click 748,320 (△x减) at 1280x960
 ("src/script/annotation_calculus.cpp", "Gbk(u8\"△x减\"), m_crCurveSetting))\n        ScaleStepH(0.8);", "Gbk(u8\"△x减\"), m_crCurveSetting))\n        ScaleStepH(0.75);", "B"),
 # page 2100, scrolled 3400 at 1280x960
 ("src/script/annotation_polygons.cpp", "constexpr int kValueDecimals = 5;", "constexpr int kValueDecimals = 4;", "R"),
 # page 2101 at 1280x960
 ("src/script/annotation_polygons.cpp", "DrawLine3D(pDC, x[i], y[i], z[i], x[j], y[j], z[j], m_crPen);", "DrawLine3D(pDC, x[i], y[i], z[i], y[j], x[j], z[j], m_crPen);", "S"),
 # page 2100, scrolled 2300 at 1280x960
 ("src/script/annotation_polygons.cpp", "FillPolygonWorld(pDC, x, y, n, m_crFill);", "FillPolygonWorld(pDC, x, y, n - 1, m_crFill);", "D"),
]


# An eighth set (--eighth), written apart from the tests: each row names the
# page and the presses that show it.
P8 = [
 # calculus
 # page 370, click 687,308 (x=f(y)) at 1280x960
 ("src/calculus/vessels.cpp", "m_nPendingPlotOption2 = 1;", "m_nPendingPlotOption2 = 0;", "B"),
 # page 328, click 272,310 (面积近似和), 751,307 (dx增), 505,372 (on the curve) at 1280x960
 ("src/calculus/revolution.cpp", "m_dStepH = std::min(m_dStepH * 1.25, kMaxElement);", "m_dStepH = std::min(m_dStepH * 1.5, kMaxElement);", "B"),
 # page 328, click 505,372 (on the curve) at 1280x960
 ("src/calculus/revolution.cpp", "Gbk(u8\"旋转体侧面积:\"), 3,", "Gbk(u8\"旋转体侧面积:\"), 2,", "R"),
 # page 308, scrolled 1300 at 1280x960
 ("src/calculus/tangent.cpp", "c < 0 ? \"          x  \" : \"          x+  \", 3, c, colour);", "c < 0 ? \"          x  \" : \"          x+  \", 2, c, colour);", "R"),
 # page 366, click 692,634 (水位时间曲线) at 1280x960
 ("src/calculus/vessels.cpp", "Gbk(u8\"水流尽时间(h):\"), 3, t / 3600, m_crCurveSetting);", "Gbk(u8\"水流尽时间(h):\"), 4, t / 3600, m_crCurveSetting);", "R"),
 # page 370 at 1280x960
 ("src/calculus/vessels.cpp", "DrawLineWorld(pDC, x0, y0, px, py, m_crFirstDerivative);", "DrawLineWorld(pDC, x0, y0, py, px, m_crFirstDerivative);", "S"),
 # page 308, scrolled 1300 at 1280x960
 ("src/calculus/tangent.cpp", "const double c = y0 - s * x0;", "const double c = y0 - s * y0;", "S"),
 # page 370 at 1280x960
 ("src/calculus/vessels.cpp", "DrawArrowWorld(pDC, x0, y0, x0 + 0.4 * (px - x0), y0 + 0.4 * (py - y0), 1,", "DrawArrowWorld(pDC, x0, y0, x0 + 0.5 * (px - x0), y0 + 0.4 * (py - y0), 1,", "D"),
 # page 347, click 400,500 (in the plot) at 1280x960
 ("src/calculus/vessels.cpp", "DrawStringWorld(pDC, m_dXMin + 0.55 * m_dXSpan, y + 0.02 * YSpan, \"A(h)\", m_crFirstDerivative);", "DrawStringWorld(pDC, m_dXMin + 0.5 * m_dXSpan, y + 0.02 * YSpan, \"A(h)\", m_crFirstDerivative);", "D"),
 # page 348, click 400,420 (in the plot) at 1280x960
 ("src/calculus/vessels.cpp", "DrawLineWorld(pDC, m_dXMin, y + s, cx - r, y + s, m_crFirstDerivative);", "DrawLineWorld(pDC, m_dXMin, y + s, cx + r, y + s, m_crFirstDerivative);", "D"),
 # solid
 # page 321, click 156,250 (Meshx 减少) at 1280x960
 ("src/solid/scene_frame.cpp", "*n = solid::FewerMeshDivisions(*n), bDensity = TRUE;", "*n = solid::MoreMeshDivisions(*n), bDensity = TRUE;", "B"),
 # page 379, click 876,280 (θ_z型) then 876,252 (θ_r型) at 1280x960
 ("src/solid/curvilinear_surfaces.cpp", "if (TextButton(pDC, bx, T, Gbk(u8\"θ_r型\"))) m_bLoadScriptSettings = 0, m_nDemoOption = 0;", "if (TextButton(pDC, bx, T, Gbk(u8\"θ_r型\"))) m_bLoadScriptSettings = 0, m_nDemoOption = 1;", "B"),
 # page 345 at 1280x960
 ("src/solid/scene_frame.cpp", "return decimals < 0 ? 2 : decimals;", "return decimals < 0 ? 2 : decimals + 1;", "R"),
 # page 321, click 873,256 (近似和) at 1280x960
 ("src/solid/riemann_prisms.cpp", "p.fc = v.EvalSurfaceF(xc, yc, v.m_nSurfaceUpper);", "p.fc = v.EvalSurfaceF(x, yc, v.m_nSurfaceUpper);", "S"),
 # page 374, scrolled 1000 at 1280x960
 ("src/solid/space_curves.cpp", "DrawLine3D(pDC, p.x, p.y, p.z, q.x, q.y, q.z, m_crCurveSetting);", "DrawLine3D(pDC, p.x, p.y, p.z, q.x, p.y, q.z, m_crCurveSetting);", "S"),
 # page 321, click 873,256 (近似和) at 1280x960
 ("src/solid/scene_surfaces.cpp", "DrawLineWorldMode(pDC, x + cx, y, x + cx, y + cy, m_crDefaultPen, 0);", "DrawLineWorldMode(pDC, x + cx, y, x, y + cy, m_crDefaultPen, 0);", "D"),
 # page 337 at 1280x960
 ("src/solid/partials.cpp", "solid::kRegionIntegral) /\n            area;", "solid::kRegionIntegral) /\n            (2 * area);", "D"),
 # page 374, scrolled 1000 at 1280x960
 ("src/solid/space_curves.cpp", "DrawLine3D(pDC, p.x, p.y, p.z, p.x, p.y, 0, shade((p.z - m_dZMin) / m_dZSpan));", "DrawLine3D(pDC, p.x, p.y, p.z, p.x, p.y, 0.5 * p.z, shade((p.z - m_dZMin) / m_dZSpan));", "D"),
 # stats
 # page 202, scrolled 900, click 954,236 (μ已知) then 600,500 (in the plot) at 1280x960
 ("src/stats/interval_demo.cpp", "if (button(0, u8\"μ已知\")) m_bSavedShowMean = 1;", "if (button(0, u8\"μ已知\")) m_bSavedShowMean = 0;", "B"),
 # page 212, scrolled 3300, click 946,336 (n增) at 1280x960
 ("src/stats/continuous_demo.cpp", "const auto count = [&](int* v, int i) { *v += (hit[i] ? 1 : 0) - (hit[i + 1] ? 1 : 0); };", "const auto count = [&](int* v, int i) { *v += (hit[i] ? 2 : 0) - (hit[i + 1] ? 1 : 0); };", "B"),
 # page 202, click 500,400 (in the plot) at 1280x960
 ("src/stats/interval_demo.cpp", "Label(v, pDC, StatsX(0.65), StatsY(0), u8\"S=\", 3, r.spread * std::sqrt(double(n)));", "Label(v, pDC, StatsX(0.65), StatsY(0), u8\"S=\", 2, r.spread * std::sqrt(double(n)));", "R"),
 # page 202, scrolled 900, click 600,500 (in the plot) at 1280x960
 ("src/stats/interval_demo.cpp", "u8\"S =\", 3, r.spread / (n - 1));", "u8\"S =\", 3, r.spread / n);", "R"),
 # page 202, scrolled 900, click 600,500 (in the plot) at 1280x960
 ("src/stats/interval_demo.cpp", "Label(v, pDC, StatsX(0.25), StatsY(0.1), u8\"σ =\", 3, r.lower);", "Label(v, pDC, StatsX(0.25), StatsY(0.1), u8\"σ =\", 3, r.upper);", "S"),
 # page 212, scrolled 2800 at 1280x960
 ("src/stats/continuous_demo.cpp", "DrawLineWorld(pDC, StatsX(0.05), StatsY(0.05), StatsX(0.1), StatsY(0.05), m_crCurveSetting);", "DrawLineWorld(pDC, StatsX(0.05), StatsY(0.05), StatsX(0.15), StatsY(0.05), m_crCurveSetting);", "D"),
 # numeric
 # page 200, click 890,434 (ε减少) at 1280x960
 ("src/numeric/descent_demo.cpp", "if (button(4, u8\"ε减少\")) m_dEpsilon /= kDescentEpsilonFactor, m_bLoadScriptSettings = FALSE;", "if (button(4, u8\"ε减少\")) m_dEpsilon *= kDescentEpsilonFactor, m_bLoadScriptSettings = FALSE;", "B"),
 # page 204, click 855,256 twice (下一步) then 855,288 (上一步) at 1280x960
 ("src/numeric/power_demo.cpp", "if (button(1, u8\"上一步\")) --m_nDemoStep;", "if (button(1, u8\"上一步\")) m_nDemoStep -= 2;", "B"),
 # page 200 at 1280x960
 ("src/numeric/descent_demo.cpp", "DrawLabelValue(pDC, m_dXMin + 0.4 * m_dXSpan, m_dYMin + 0.1 * m_dYSpan, Gbk(u8\"ε=\"), 6,", "DrawLabelValue(pDC, m_dXMin + 0.4 * m_dXSpan, m_dYMin + 0.1 * m_dYSpan, Gbk(u8\"ε=\"), 5,", "R"),
 # page 204 at 1280x960
 ("src/numeric/power_demo.cpp", "DrawLabelValue(pDC, x, m_dYMin + 0.3 * m_dYSpan, \" x\", 0, i + 1, m_crCurveSetting);", "DrawLabelValue(pDC, x, m_dYMin + 0.3 * m_dYSpan, \" x\", 0, i, m_crCurveSetting);", "R"),
 # page 200, click 300,350 (in the plot) then 890,467 twice (下一步) at 1280x960
 ("src/numeric/descent_demo.cpp", "v.DrawArrowWorld(pDC, step.from[0], step.from[1], step.x[0], step.x[1], 0,", "v.DrawArrowWorld(pDC, step.from[0], step.from[1], step.x[1], step.x[0], 0,", "S"),
 # page 204, click 855,256 (下一步) then 855,350 (折线表示) at 1280x960
 ("src/numeric/power_demo.cpp", "m_dXMin + (i + 1) * m_dXSpan / n, v[i + 1], c);", "m_dXMin + (i + 2) * m_dXSpan / n, v[i + 1], c);", "D"),
 # catalog
 # page 507, click 738,314 (c减) at 1280x960
 ("src/catalog/classical_curves.cpp", "if (ClassicalButton(pDC, 1, u8\"c减\", bx)) m_dDirM -= kParamStep;", "if (ClassicalButton(pDC, 1, u8\"c减\", bx)) m_dDirM -= 2 * kParamStep;", "B"),
 # page 507 at 1280x960
 ("src/catalog/classical_curves.cpp", "Texts().distanceProduct, 2, value", "Texts().distanceProduct, 3, value", "R"),
 # page 502, click 738,378 (b减) at 1280x960
 ("src/catalog/classical_curves.cpp", "m_adCoefF[2] = a;\n    m_adCoefF[5] = b;", "m_adCoefF[2] = a;\n    m_adCoefF[5] = a;", "S"),
 # page 509, click 478,496 (on the x axis) at 1280x960
 ("src/catalog/classical_curves.cpp", "DrawLineWorld(pDC, px, cy, std::cos(theta), std::sin(theta), fill);", "DrawLineWorld(pDC, px, cy, std::sin(theta), std::cos(theta), fill);", "S"),
 # page 509, click 478,496 (on the x axis) at 1280x960
 ("src/catalog/classical_curves.cpp", "DrawLineWorld(pDC, px, cy, 0.0, 0.0, pen);", "DrawLineWorld(pDC, px, cy, 0.0, cy, pen);", "D"),
 # script
 # page 214, scrolled 700, click 360,840 (B) at 1280x960
 ("src/script/answer_commands.cpp", "m_bAnswerVerdictRight = pnFlags[i] == 1;", "m_bAnswerVerdictRight = pnFlags[i] == 0;", "B"),
 # page 2100, scrolled 3400 at 1280x960
 ("src/script/annotation_planes.cpp", "const double length = std::sqrt((q1x - q2x) * (q1x - q2x) + (q1y - q2y) * (q1y - q2y));", "const double length = (q1x - q2x) * (q1x - q2x) + (q1y - q2y) * (q1y - q2y);", "R"),
 # page 2100, scrolled 1150, click 900,500 (in the plot) at 1280x960
 ("src/script/annotation_vectors.cpp", "const double bx = length * (px - cx) / d, by = length * (py - cy) / d;", "const double bx = length * (px - cx) / d, by = length * (py - cx) / d;", "S"),
 # page 2100, scrolled 3400 at 1280x960
 ("src/script/annotation_planes.cpp", "DrawLineWorld(pDC, box.x1, box.y1, box.x2, box.y1, m_crFill);", "DrawLineWorld(pDC, box.x1, box.y1, box.x2, box.y2, m_crFill);", "S"),
 # page 2100, scrolled 1150 at 1280x960
 ("src/script/annotation_vectors.cpp", "DrawArrowWorld(pDC, x0, y0, x0 + length / d, y0 + length * s / d, 0, \"\", \"\", m_crPen);", "DrawArrowWorld(pDC, x0, y0, x0 + length / d, y0 + length * s, 0, \"\", \"\", m_crPen);", "D"),
]


# A ninth set (--ninth), written apart from the tests: each row says where
# the slip shows.
P9 = [
 # calculus
 # page 353, click 756,318 twice (n增), 756,350 (n减): n减 scales the iteration count by 8/10
 ("src/calculus/complex_iteration.cpp", "Gbk(u8\"n减\"))) m_nDemoStep = int(8LL * m_nDemoStep / 10);", "Gbk(u8\"n减\"))) m_nDemoStep = int(7LL * m_nDemoStep / 10);", "B"),
 # page 381 at 1280x3600, click 766,1285 (p减小): vibration: p减小 steps p down by one step, as p增大 steps it up
 ("src/calculus/vibration.cpp", "{u8\"p减小\", 70, &CPemroView::m_dSavedOdeP, &CPemroView::m_dOdeP, -1},", "{u8\"p减小\", 70, &CPemroView::m_dSavedOdeP, &CPemroView::m_dOdeP, -2},", "B"),
 # page 368 at 1280x3600: inscribed polygons: the area's read-out at six decimals
 ("src/calculus/polygons.cpp", "Gbk(u8\"面积的近似值: \"), 6,", "Gbk(u8\"面积的近似值: \"), 5,", "R"),
 # page 381 at 1280x3600: the vibration's p at six decimals
 ("src/calculus/vibration.cpp", "\"p=\", 6, m_dOdeP,", "\"p=\", 5, m_dOdeP,", "R"),
 # page 381 at 1280x3600: the vibration's axis, an arrow down the whole plot
 ("src/calculus/vibration.cpp", "xa, m_dYMin, 0, \"o\", \"x\"", "xa, ym, 0, \"o\", \"x\"", "D"),
 # page 373 at 1280x3600, click 500,450 (in the figure): circular cone: the axis runs from behind the apex to past the base's centre
 ("src/calculus/cone3d.cpp", "a3 - 0.5 * dz, a1 + 1.5 * dx, a2 + 1.5 * dy,", "a3 - 0.5 * dz, a1 + 0.5 * dx, a2 + 1.5 * dy,", "D"),
 # page 310 at 1280x3600: tangent plane: the normal's arrow leans by (-fx, -fy)
 ("src/calculus/tangent3d.cpp", "x0 - 0.2 * fx * m_dZSpan, y0 - 0.2 * fy * m_dZSpan,", "x0 - 0.2 * fy * m_dZSpan, y0 - 0.2 * fx * m_dZSpan,", "S"),
 # page 353: the iteration's ε at six decimals
 ("src/calculus/complex_iteration.cpp", "Gbk(u8\"ε=\"), 6, m_dEpsilon,", "Gbk(u8\"ε=\"), 5, m_dEpsilon,", "R"),
 # solid
 # page 603, click 864,315 (按x型): a solid cut by x = c: 按x型 puts the plane mid-way along x
 ("src/solid/solid_cut.cpp", "m_dDirM = (m_dXMin + m_dXMax) / 2;", "m_dDirM = m_dXMin + m_dXMax / 2;", "B"),
 # page 364, click 396,254 (平行坐标面), 858,358 (z=c), 864,280 (下移): the cutting plane z = c: 下移 lowers it by a twentieth of the box, as 上移 raises it
 ("src/solid/scene_frame.cpp", "Gbk(u8\"下移\"), m_crCurveSetting))\n            m_dDirP -= m_dZSpan / 20;", "Gbk(u8\"下移\"), m_crCurveSetting))\n            m_dDirP -= m_dZSpan / 10;", "B"),
 # page 364, click 396,254 (平行坐标面), 858,334 (y=c): the plane y = c, its rectangle from the box's floor to its top
 ("src/solid/surface_traces.cpp", "DrawCube(pDC, 1, m_dXMin, c, m_dZMin, m_dXMax, c, m_dZMax, pen);", "DrawCube(pDC, 1, m_dXMin, c, m_dZMin, m_dXMax, c, m_dYMax, pen);", "S"),
 # page 364, click 396,254 (平行坐标面), 858,358 (z=c), 864,252 (上移): surface traces on z = c: the plane's line parallel to the y axis lies on it
 ("src/solid/surface_traces.cpp", "DrawLine3D(pDC, 0, m_dYMin, c, 0, m_dYMax, c, pen);", "DrawLine3D(pDC, 0, m_dYMin, c, 0, m_dYMax, 0, pen);", "D"),
 # page 364, click 396,254 (平行坐标面), 858,310 (x=c): the plane x = c, its line parallel to the z axis
 ("src/solid/surface_traces.cpp", "DrawLine3D(pDC, c, 0, m_dZMin, c, 0, m_dZMax, pen);", "DrawLine3D(pDC, c, 0, m_dZMin, c, 0, 0, pen);", "D"),
 # page 603, click 864,344 (按y型): the slice at y = c set back by a part of the y span
 ("src/solid/solid_cut.cpp", "m_dDirN - kPlaneBackYFraction * m_dYSpan,", "m_dDirN - kPlaneBackYFraction * m_dXSpan,", "S"),
 # stats
 # page 202 at 1280x3600: the two-sample test's mean of x at three decimals
 ("src/stats/test_demo.cpp", "Pair(v, pDC, StatsX(0.7), StatsY(0), u8\"x=\", 3, xbar,", "Pair(v, pDC, StatsX(0.7), StatsY(0), u8\"x=\", 2, xbar,", "R"),
 # page 202 at 1280x3600, click 943,2136 twice (α增加), 943,2168 (α减少): tests: α减少 lowers α by one step, as α增加 raises it
 ("src/stats/test_demo.cpp", "if (button(72, u8\"α减少\")) {\n        m_dSavedSignificance -= m_dParamStep;", "if (button(72, u8\"α减少\")) {\n        m_dSavedSignificance -= 2 * m_dParamStep;", "B"),
 # page 202 at 1280x3600, click 943,2232 (左侧), 943,2200 (双侧): tests: 双侧 gives the two-sided test, as 左侧 and 右侧 give the one-sided ones
 ("src/stats/test_demo.cpp", "if (button(96, u8\"双侧\")) m_bSavedQuantileMode = stats::kTwoSided;", "if (button(96, u8\"双侧\")) m_bSavedQuantileMode = stats::kLeftOpen;", "B"),
 # page 202 at 1280x3600, click 500,450 (in the plot): intervals: the sample size n
 ("src/stats/interval_demo.cpp", "Label(v, pDC, StatsX(0.67), StatsY(0.2), u8\"n=\", 0, n);", "Label(v, pDC, StatsX(0.67), StatsY(0.2), u8\"n=\", 0, n - 1);", "R"),
 # page 202 at 1280x3600, click 943,2104 (t检验): tests: the t statistic at three decimals
 ("src/stats/test_demo.cpp", "Label(v, pDC, at(false), foot, u8\"t= \", 3, T);", "Label(v, pDC, at(false), foot, u8\"t= \", 2, T);", "R"),
 # page 202 at 1280x3600: the two-sided F test's acceptance region, from its lower end to its upper
 ("src/stats/test_demo.cpp", "u8\"             <F<\", 3, t.c2,", "u8\"             <F<\", 3, t.c1,", "S"),
 # page 202 at 1280x3600, click 500,1350 (in the plot): the lower quantile χ²(1-α/2)
 ("src/stats/interval_demo.cpp", "Label(v, pDC, StatsX(0.15), StatsY(0.01), u8\"         )=\", 3, r.q1, closing);", "Label(v, pDC, StatsX(0.15), StatsY(0.01), u8\"         )=\", 3, r.q2, closing);", "S"),
 # page 202 at 1280x3600: the density and distribution curves: each chord from the last point to the next
 ("src/stats/distribution_kernels.cpp", "        px = x, py = y;", "        px = x;", "D"),
 # numeric
 # page 200: steepest descent: 上一步 goes back one step, as 下一步 goes on one
 ("src/numeric/descent_demo.cpp", "if (button(6, u8\"上一步\")) --m_nDemoStep;", "if (button(6, u8\"上一步\")) m_nDemoStep -= 2;", "B"),
 # page 203, click 349,717 (保留小数点 A: 3位): the matrix kept to three decimals
 ("src/numeric/display_controls.cpp", "{u8\"3位\", 3}", "{u8\"3位\", 2}", "B"),
 # page 201 at 1280x3600: Gauss elimination: the unknowns' heads x1 .. xn
 ("src/numeric/gauss_demo.cpp", "DrawLabelValue(pDC, cellX(j), rowY(r.m), \"x\", 0, j + 1, m_crCurveSetting);", "DrawLabelValue(pDC, cellX(j), rowY(r.m), \"x\", 0, j, m_crCurveSetting);", "R"),
 # page 465 at 1280x3600, scrolled 3400: splines: the end condition y'0 (or y''0) at three decimals
 ("src/numeric/spline_demo.cpp", "Gbk(second ? u8\"y″0=\" : u8\"y′0=\"), 3,", "Gbk(second ? u8\"y″0=\" : u8\"y′0=\"), 2,", "R"),
 # page 465 at 1280x3600, scrolled 3400, click 762,2280 (显示Ax=b): splines: the system's matrix row by row
 ("src/numeric/spline_demo.cpp", "cell(i + 1, j, m_adMatrixA[i][j], m_crCurveSetting);", "cell(i + 1, j, m_adMatrixA[j][i], m_crCurveSetting);", "S"),
 # page 333 at 1280x3600: the ODE system: y(t) against t, z(t) beside it
 ("src/numeric/ode_demo.cpp", "DrawLineWorld(pDC, t, y, t + step, ny, curve);", "DrawLineWorld(pDC, t, y, t + step, nz, curve);", "S"),
 # pages 331, 334, 335, 363 at 1280x3600: Euler's method: the slope curve f(x, y) along the computed points
 ("src/numeric/ode_demo.cpp", "DrawLineWorld(pDC, x, f(x, y), x1, f(x1, next), slope);", "DrawLineWorld(pDC, x, f(x, y), x1, f(x1, y), slope);", "D"),
 # page 465 at 1280x3600, scrolled 3400: splines: the curve from each segment's end moments
 ("src/numeric/spline_demo.cpp", "y[i], y[i + 1],\n                                              M[i], M[i + 1]);", "y[i], y[i + 1],\n                                              M[i + 1], M[i]);", "D"),
 # page 465 at 1280x3600, scrolled 3400: the spline's number of intervals
 ("src/numeric/spline_demo.cpp", "\"n=\", 0, n,", "\"n=\", 0, n + 1,", "R"),
 # catalog
 # page 502, click 738,314 (a减): the classical ellipse: a减 lowers a by one step, as a增 raises it
 ("src/catalog/classical_curves.cpp", "u8\"b减\"});\n    if (ClassicalButton(pDC, 0, u8\"a增\", bx)) m_dDirM += kParamStep;\n    if (ClassicalButton(pDC, 1, u8\"a减\", bx)) m_dDirM -= kParamStep;", "u8\"b减\"});\n    if (ClassicalButton(pDC, 0, u8\"a增\", bx)) m_dDirM += kParamStep;\n    if (ClassicalButton(pDC, 1, u8\"a减\", bx)) m_dDirM += kParamStep;", "B"),
 # page 502, click 738,378 (b减): the classical ellipse: b减 lowers b by one step, as b增 raises it
 ("src/catalog/classical_curves.cpp", "u8\"b减\"});\n    if (ClassicalButton(pDC, 0, u8\"a增\", bx)) m_dDirM += kParamStep;\n    if (ClassicalButton(pDC, 1, u8\"a减\", bx)) m_dDirM -= kParamStep;\n    if (ClassicalButton(pDC, 2, u8\"b增\", bx)) m_dDirN += kParamStep;\n    if (ClassicalButton(pDC, 3, u8\"b减\", bx)) m_dDirN -= kParamStep;", "u8\"b减\"});\n    if (ClassicalButton(pDC, 0, u8\"a增\", bx)) m_dDirM += kParamStep;\n    if (ClassicalButton(pDC, 1, u8\"a减\", bx)) m_dDirM -= kParamStep;\n    if (ClassicalButton(pDC, 2, u8\"b增\", bx)) m_dDirN += kParamStep;\n    if (ClassicalButton(pDC, 3, u8\"b减\", bx)) m_dDirN -= 2 * kParamStep;", "B"),
 # page 502, click 738,282 (a增), 400,450 (in the plot): the classical ellipse's foci from a and b
 ("src/catalog/classical_curves.cpp", "catalog::EllipseFoci(a, b, &f1, &f2);", "catalog::EllipseFoci(b, a, &f1, &f2);", "S"),
 # page 211 at 1280x3600: the inverse function: each chord mirrored in y = x
 ("src/catalog/plot_curves.cpp", "DrawLineWorld(pDC, y1, x1, y2, x2, colour);", "DrawLineWorld(pDC, y1, x1, x2, y2, colour);", "S"),
 # pages 212, 338, 339 at 1280x3600: a function's graph: the line from its right end down to the x axis
 ("src/catalog/graph_curve.cpp", "if (m_nPlotOption2) DrawLineWorld(pDC, dTo, yPrev, dTo, 0.0, m_crCurveSetting);", "if (m_nPlotOption2) DrawLineWorld(pDC, dTo, yPrev, dTo, m_dYMin, m_crCurveSetting);", "D"),
 # page 338 at 1280x3600: the x axis, an arrow across the whole plot
 ("src/catalog/graph_function.cpp", "DrawArrowPx(pDC, m_nPlotLeft, y0, m_nPlotRight, y0, 2,", "DrawArrowPx(pDC, x0, y0, m_nPlotRight, y0, 2,", "D"),
 # script
 # page 357, click 847,390 (m减): a line through a point: m减 lowers m by one step, as m增 raises it
 ("src/script/annotation_lines.cpp", "{u8\"m减\", &CPemroView::m_dDirM, -1}", "{u8\"m减\", &CPemroView::m_dDirM, 1}", "B"),
 # page 306: the differential: (△y-dy)/△x with dy from the one-sided quotient
 ("src/script/annotation_calculus.cpp", "const double d = (EvalF(x0 + kQuotientStep, m_nFuncF) - f0) / kQuotientStep;", "const double d = (EvalF(x0 + kQuotientStep, m_nFuncF) - EvalF(x0 - kQuotientStep, m_nFuncF)) / kQuotientStep;", "R"),
 # page 2100, scrolled 3400: a printed row of values at five decimals
 ("src/script/annotation_polygons.cpp", "DrawLabelValue(pDC, at, row, \"\", kValueDecimals, value, m_crPen);", "DrawLabelValue(pDC, at, row, \"\", kValueDecimals - 1, value, m_crPen);", "R"),
 # page 2100, scrolled 1150: the sum of two plane vectors from the cursor
 ("src/script/annotation_vectors.cpp", "cx + bx + ax, cy + by + ay, 0,", "cx + bx + ax, cy + by, 0,", "D"),
 # page 357 at 1280x3600: a point's perpendicular to the plane: from its foot up to the point
 ("src/script/annotation_lines.cpp", "DrawLine3D(pDC, f.x, f.y, f.z, x0, y0, z0, m_crDefaultFill);", "DrawLine3D(pDC, f.x, f.y, f.z, x0, y0, f.z, m_crDefaultFill);", "D"),
 # page 2100, click 716,292 (θ增): a line at an angle through a point: along (cos, sin)
 ("src/script/annotation_lines.cpp", "DrawLineWorld(pDC, x0, y0, x0 + t * c, y0 + t * s, m_crPen);", "DrawLineWorld(pDC, x0, y0, x0 + t * s, y0 + t * c, m_crPen);", "S"),
 # page 2100, scrolled 3400: a chord of a box: its margins a fraction of the x and y spans
 ("src/script/annotation_planes.cpp", "BoxChord(box, m_dXSpan, m_dYSpan,", "BoxChord(box, m_dYSpan, m_dXSpan,", "S"),
]


# A tenth set (--tenth), written apart from the tests: each row says the page
# and the presses or state where the slip shows.
P10 = [
 # calculus
 # page 304 at 1280x1700, click 847,1185 (δ再小): the left-limit ε-δ figure: δ再小 shrinks δ by one factor, as δ再大 grows it
 ("src/calculus/epsilon_delta.cpp", "if (button(3, u8\"δ再小\")) m_dDelta *= kScaleDown;", "if (button(3, u8\"δ再小\")) m_dDelta *= kScaleDown * kScaleDown;", "B"),
 # page 304 at 1280x1700, click 847,1185 (δ再小) then 847,1220 (δ复原): the ε-δ figure: δ复原 puts δ back to its start
 ("src/calculus/epsilon_delta.cpp", "if (button(4, u8\"δ复原\")) m_dDelta = 1.0;", "if (button(4, u8\"δ复原\")) m_dDelta = 0.8;", "B"),
 # page 353 at 1280x960, click 761,414 (ε减): the iteration's ε falls tenfold, as ε增 raises it tenfold
 ("src/calculus/complex_iteration.cpp", "if (TextButton(pDC, R, T + 72, Gbk(u8\"ε减\"))) m_dEpsilon *= 0.1;", "if (TextButton(pDC, R, T + 72, Gbk(u8\"ε减\"))) m_dEpsilon *= 0.2;", "B"),
 # page 304 at 1280x960: the limit point x0 at three decimals
 ("src/calculus/limit.cpp", "Gbk(u8\"极限点: \"), 3, Shown(x0), c);", "Gbk(u8\"极限点: \"), 2, Shown(x0), c);", "R"),
 # page 320 at 1280x960: the integral's exact value at six decimals
 ("src/calculus/integrals.cpp", "Gbk(u8\"积分值:\"), DecimalsFitting(6, I), I, c);", "Gbk(u8\"积分值:\"), DecimalsFitting(5, I), I, c);", "R"),
 # page 323 at 1280x960: each rectangle's top edge at the strip's sample height
 ("src/calculus/integrals.cpp", "DrawLineWorld(pDC, x, y, x + h, y, m_crSection);", "DrawLineWorld(pDC, x, y, x + h, 0.5 * y, m_crSection);", "D"),
 # page 320 at 1280x960: each strip's right side from the x axis up to the sampled height
 ("src/calculus/integrals.cpp", "DrawLineWorld(pDC, x + w, foot, x + w, top, m_crSection);", "DrawLineWorld(pDC, x + w, foot, x + w, 0.5 * (foot + top), m_crSection);", "D"),
 # page 304 at 1280x1700: the left-limit ε-δ figure: the hollow dot at x0-δ, from the left width, not the right
 ("src/calculus/epsilon_delta.cpp", "DrawDotPx(pDC, X - ToPixel(dlPx), Y0, r, r, pen, hollow);", "DrawDotPx(pDC, X - ToPixel(drPx), Y0, r, r, pen, hollow);", "S"),
 # page 323 at 1280x960, click 325,309 (左端点): the strip's sample at its left end, not its right
 ("src/calculus/integrals.cpp", "const double x = a + i * h, y = EvalF(x + c * h, k);", "const double x = a + i * h, y = EvalF(x + (1 - c) * h, k);", "S"),
 # solid
 # page 364 at 1280x960, click 396,254 (平行坐标面): surface traces: the planes parallel to the coordinate planes, not the coordinate planes
 ("src/solid/surface_traces.cpp", "parallel)) m_dDemoVariant = 2.0, m_nProjectionDisplay = 0;", "parallel)) m_dDemoVariant = 1.0, m_nProjectionDisplay = 0;", "B"),
 # page 364 at 1280x960, click 396,254 (平行坐标面), 858,334 (y=c), 858,262 (左移): the plane y = c moves by a twentieth of the y span
 ("src/solid/surface_traces.cpp", "if (TextButton(pDC, R, T, Gbk(u8\"左移\"))) m_dDirN -= m_dYSpan / 20;", "if (TextButton(pDC, R, T, Gbk(u8\"左移\"))) m_dDirN -= m_dYSpan / 10;", "B"),
 # page 364 at 1280x960, click 396,254 (平行坐标面), 858,358 (z=c), 864,252 (上移): the plane z = c rises by a twentieth of the box, as 下移 lowers it
 ("src/solid/scene_frame.cpp", "m_crCurveSetting))\n            m_dDirP += m_dZSpan / 20;", "m_crCurveSetting))\n            m_dDirP += m_dZSpan / 10;", "B"),
 # page 343 at 1280x960: spherical coordinates: the foot's name (r,θ,π/2) on the floor
 ("src/solid/volume_elements.cpp", "DrawCoordinateArrow3D(pDC, origin, foot, 0, 1, u8\"(r,θ,π/2)\");", "DrawCoordinateArrow3D(pDC, origin, foot, 0, 1, u8\"(r,π/2,θ)\");", "R"),
 # page 343 at 1280x960: spherical coordinates: the point's name (r,θ,φ) at the arrow's tip
 ("src/solid/volume_elements.cpp", "DrawCoordinateArrow3D(pDC, foot, top, 1, atOrigin ? 2 : 1, u8\"(r,θ,φ)\");", "DrawCoordinateArrow3D(pDC, foot, top, 1, atOrigin ? 2 : 1, u8\"(r,φ,θ)\");", "R"),
 # page 364 at 1280x960, click 396,254 (平行坐标面), 858,334 (y=c): the plane y = c, its line across the x range on the floor
 ("src/solid/surface_traces.cpp", "DrawLine3D(pDC, m_dXMin, c, 0, m_dXMax, c, 0, pen);", "DrawLine3D(pDC, m_dXMin, c, 0, 0, c, 0, pen);", "D"),
 # page 343 at 1280x960: spherical coordinates: the ray from the origin to the point
 ("src/solid/volume_elements.cpp", "DrawLine3D(pDC, 0, 0, 0, x0, y0, zc, m_crCurveSetting);", "DrawLine3D(pDC, 0, 0, 0, x0, y0, 0, m_crCurveSetting);", "D"),
 # page 364 at 1280x960, click 396,254 (平行坐标面), 858,334 (y=c): the y axis goes on from the plane y = c
 ("src/solid/surface_traces.cpp", "DrawArrow3D(pDC, 0, c, 0, 0, m_dYMax, 0, 0, \"\", \"\", m_crAxes);", "DrawArrow3D(pDC, 0, 0, c, 0, m_dYMax, 0, 0, \"\", \"\", m_crAxes);", "S"),
 # page 364 at 1280x960, click 396,254 (平行坐标面), 858,334 (y=c): the plane y = c, its line parallel to the z axis
 ("src/solid/surface_traces.cpp", "DrawLine3D(pDC, 0, c, m_dZMin, 0, c, m_dZMax, pen);", "DrawLine3D(pDC, 0, m_dZMin, c, 0, m_dZMax, c, pen);", "S"),
 # stats
 # page 202 at 1280x3600, click 943,2104 (t检验) then 943,2072 (u检验): tests: u检验 gives the u test back
 ("src/stats/test_demo.cpp", "if (button(0, u8\"u检验\")) m_bSavedShowVariance = 1;", "if (button(0, u8\"u检验\")) m_bSavedShowVariance = 0;", "B"),
 # page 202 at 1280x3600, click 943,2104 (t检验): the t test, as u检验 gives the u test
 ("src/stats/test_demo.cpp", "if (button(24, u8\"t检验\")) m_bSavedShowVariance = 0;", "if (button(24, u8\"t检验\")) m_bSavedShowVariance = 1;", "B"),
 # page 202 at 1280x3600: the two-sided u test: the acceptance region's upper end at three decimals
 ("src/stats/test_demo.cpp", "Label(v, pDC, StatsX(0.15), StatsY(0.2), u8\"        上限 \", 3, q);", "Label(v, pDC, StatsX(0.15), StatsY(0.2), u8\"        上限 \", 2, q);", "R"),
 # page 202 at 1280x960, click 500,400 (in the plot), 955,217 (σ已知): intervals: the known σ at three decimals
 ("src/stats/interval_demo.cpp", "Label(v, pDC, StatsX(0.65), StatsY(0), u8\"σ=\", 3, sigma);", "Label(v, pDC, StatsX(0.65), StatsY(0), u8\"σ=\", 2, sigma);", "R"),
 # page 202 at 1280x960, click 500,450 (in the plot): intervals: the t quantile's degrees of freedom n-1
 ("src/stats/interval_demo.cpp", "Label(v, pDC, StatsX(0.25), StatsY(0), u8\"t    (\", 0, n - 1);", "Label(v, pDC, StatsX(0.25), StatsY(0), u8\"t    (\", 0, n);", "R"),
 # page 202 and page 212 at 1280x3600: the density and distribution curves, each chord to the next sample
 ("src/stats/distribution_kernels.cpp", "DrawLineWorld(pDC, px, py, x, y, colour);", "DrawLineWorld(pDC, px, py, x, py, colour);", "D"),
 # page 212 at 1280x7000: the Poisson probability dots at k
 ("src/stats/discrete_demo.cpp", "DrawDotWorld(pDC, k, stats::PoissonProbability(lambda, k),", "DrawDotWorld(pDC, k + 0.5, stats::PoissonProbability(lambda, k),", "D"),
 # page 202 at 1280x3600, the two-sample interval for μ1-μ2: its lower end first
 ("src/stats/interval_demo.cpp", "Label(v, pDC, StatsX(0.35), StatsY(0.1), u8\"μ -μ :[\", 3, r.lower);", "Label(v, pDC, StatsX(0.35), StatsY(0.1), u8\"μ -μ :[\", 3, r.upper);", "S"),
 # page 202 at 1280x3600, click 500,1350 (in the plot): the variance interval's upper quantile χ²(α/2), not the lower
 ("src/stats/interval_demo.cpp", "Label(v, pDC, StatsX(0.55), StatsY(0.01), u8\"         )=\", 3, r.q2, closing);", "Label(v, pDC, StatsX(0.55), StatsY(0.01), u8\"         )=\", 3, r.q1, closing);", "S"),
 # numeric
 # page 205 at 1280x960, click 872,416 (松弛法), 872,540 (ω减少): SOR: ω减少 lowers ω by one step, as ω增加 raises it
 ("src/numeric/iterative_demo.cpp", "m_adSavedCoefF[0] -= m_dParamStep;", "m_adSavedCoefF[0] -= 2 * m_dParamStep;", "B"),
 # page 200 at 1280x960, click 300,350 (in the plot) then 890,467 (下一步): steepest descent goes on one step
 ("src/numeric/descent_demo.cpp", "if (button(5, u8\"下一步\")) ++m_nDemoStep;", "if (button(5, u8\"下一步\")) m_nDemoStep += 2;", "B"),
 # page 204 at 1280x960, click 849,252 twice (下一步) then 849,316 (开  始): the power method starts again from step 0
 ("src/numeric/power_demo.cpp", "if (button(2, u8\"开  始\")) m_nDemoStep = 0;", "if (button(2, u8\"开  始\")) m_nDemoStep = 1;", "B"),
 # page 205 at 1280x960, click 871,252 twice (下一步): the iteration table's heads x1 .. xn
 ("src/numeric/iterative_demo.cpp", "DrawLabelValue(pDC, colX(j), m_dYMax, \"x\", 0, j + 1, m_crCurveSetting);", "DrawLabelValue(pDC, colX(j), m_dYMax, \"x\", 0, j, m_crCurveSetting);", "R"),
 # page 204 at 1280x960: the power method's step count n
 ("src/numeric/power_demo.cpp", "DrawLabelValue(pDC, m_dXMin, y, \"n=\", 0, m_nDemoStep, m_crCurveSetting);", "DrawLabelValue(pDC, m_dXMin, y, \"n=\", 0, m_nDemoStep + 1, m_crCurveSetting);", "R"),
 # page 333 at 1280x3600: the ODE system: z(t) against t, chord by chord
 ("src/numeric/ode_demo.cpp", "DrawLineWorld(pDC, t, z, t + step, nz, second);", "DrawLineWorld(pDC, t, z, t + step, z, second);", "D"),
 # pages 331, 334, 335, 363 at 1280x3600: Euler's method: the computed curve from point to point
 ("src/numeric/ode_demo.cpp", "DrawLineWorld(pDC, x, y, x1, next, curve);", "DrawLineWorld(pDC, x, y, x1, y, curve);", "D"),
 # page 333 at 1280x960, click 751,254 (相平面): the phase plane: the path (y, z) chord by chord
 ("src/numeric/ode_demo.cpp", "DrawLineWorld(pDC, y, z, ny, nz, curve);", "DrawLineWorld(pDC, y, z, nz, ny, curve);", "S"),
 # page 333 at 1280x960, click 751,254 (相平面): the phase plane: the starting point (y0, z0)
 ("src/numeric/ode_demo.cpp", "DrawDotWorld(pDC, y0, z0, 3, 3, curve, curve);", "DrawDotWorld(pDC, z0, y0, 3, 3, curve, curve);", "S"),
 # catalog
 # page 503 at 1280x960, click 738,314 (a减): the hyperbola: a减 lowers a by one step, as a增 raises it
 ("src/catalog/classical_curves.cpp", "u8\"实轴y\"});\n    if (ClassicalButton(pDC, 0, u8\"a增\", bx)) m_dDirM += kParamStep;\n    if (ClassicalButton(pDC, 1, u8\"a减\", bx)) m_dDirM -= kParamStep;", "u8\"实轴y\"});\n    if (ClassicalButton(pDC, 0, u8\"a增\", bx)) m_dDirM += kParamStep;\n    if (ClassicalButton(pDC, 1, u8\"a减\", bx)) m_dDirM -= 2 * kParamStep;", "B"),
 # page 504 at 1280x960, click 738,410 (c增): the parabola: c增 raises c by one step, as c减 lowers it
 ("src/catalog/classical_curves.cpp", "if (ClassicalButton(pDC, 4, u8\"c增\", bx)) m_dDirP += kParamStep;", "if (ClassicalButton(pDC, 4, u8\"c增\", bx)) m_dDirP += 2 * kParamStep;", "B"),
 # page 502 at 1280x960, click 400,450 (in the plot): the ellipse: the sum of the focal distances at two decimals
 ("src/catalog/classical_curves.cpp", "Texts().distanceSum, 2, catalog::FocalDistanceSum", "Texts().distanceSum, 1, catalog::FocalDistanceSum", "R"),
 # page 505 at 1280x960, click 600,495 (on the x axis): the sine: the drop from the curve's point to the x axis
 ("src/catalog/classical_curves.cpp", "DrawLineWorld(pDC, t, y, t, 0.0, pen);", "DrawLineWorld(pDC, t, y, t, 0.5 * y, pen);", "D"),
 # page 338 at 1280x960: the x axis's tick marks
 ("src/catalog/graph_function.cpp", "DrawLinePx(pDC, -1, px, m_nPlotBottom, px, m_nPlotBottom - kTickLength, m_crAxes);", "DrawLinePx(pDC, -1, px, m_nPlotBottom, px, m_nPlotBottom - 2 * kTickLength, m_crAxes);", "D"),
 # page 505 at 1280x960, click 600,495 (on the x axis): the sine: the level line from the circle's point to the curve's
 ("src/catalog/classical_curves.cpp", "DrawLineWorld(pDC, cx, y, t, y, pen);", "DrawLineWorld(pDC, cx, y, y, t, pen);", "S"),
 # page 510 at 1280x960, click 600,450 (in the plot, right of the origin): the cardioid: the point P on the ray to M
 ("src/catalog/classical_curves.cpp", "DrawLineWorld(pDC, 0.0, 0.0, k * px, k * py, pen);", "DrawLineWorld(pDC, 0.0, 0.0, k * py, k * px, pen);", "S"),
 # script
 # page 306 at 1280x2400, click 931,1347 (弦长增): the chord grows by a quarter, as 弦长减 shrinks it
 ("src/script/annotation_calculus.cpp", "Gbk(u8\"弦长增\"), m_crCurveSetting))\n        ScaleStepH(1.25);", "Gbk(u8\"弦长增\"), m_crCurveSetting))\n        ScaleStepH(1.5);", "B"),
 # page 369 at 1280x960, click 745,289 (△x增): every step button scales the step by its factor once
 ("src/script/annotation_common.cpp", "    h *= factor;", "    h *= factor * factor;", "B"),
 # page 306 at 1280x960: the increment on the y axis named △y
 ("src/script/annotation_calculus.cpp", "Gbk(u8\"△y\"), m_crDefaultPen);", "Gbk(u8\"dy\"), m_crDefaultPen);", "R"),
 # page 369 at 1280x960, click 745,289 (△x增): curvature: the arc of length △s walked chord by chord
 ("src/script/annotation_calculus.cpp", "DrawLineWorld(pDC, x, y, x + h, y1, m_crFill);", "DrawLineWorld(pDC, x, y, x + h, y, m_crFill);", "D"),
 # page 306 at 1280x3600: the chord from A to B
 ("src/script/annotation_calculus.cpp", "DrawLineWorld(pDC, ax, ay, bx, by, m_crPen);", "DrawLineWorld(pDC, ax, ay, bx, ay, m_crPen);", "D"),
 # page 306 at 1280x3600: the chord's ends A and B on the curve, each at its own x
 ("src/script/annotation_calculus.cpp", "const double ay = EvalF(ax, m_nFuncF), by = EvalF(bx, m_nFuncF);", "const double ay = EvalF(bx, m_nFuncF), by = EvalF(ax, m_nFuncF);", "S"),
 # page 2100 at 1280x960, scrolled 1150, click 900,500 (in the plot): the vector b toward the cursor
 ("src/script/annotation_vectors.cpp", "DrawArrowWorld(pDC, cx, cy, cx + bx, cy + by, 0, \"\", \"\", m_crPen);", "DrawArrowWorld(pDC, cx, cy, cx + by, cy + bx, 0, \"\", \"\", m_crPen);", "S"),
]
