#!/usr/bin/env python3
"""Plants one small error at a time in the page code of a copy of the tree,
builds the tests and runs them; an error is caught when a test fails (or the
build breaks). Usage: planted_errors.py COPY_ROOT [--fresh] [index ...]
(--fresh: the second list, P2; --third: the third, P3; --fourth: P4;
--fifth: P5; --sixth: P6; --seventh: P7; --eighth: P8; --ninth: P9;
--tenth: P10; --eleventh: P11; --twelfth: P12; --thirteenth: P13;
--fourteenth: P14; --fifteenth: P15; --sixteenth: P16;
--seventeenth: P17; --eighteenth: P18; --nineteenth: P19;
--twentieth: P20; --twentyfirst: P21;
--twentysecond: P22; --twentythird: P23;
--twentyfourth: P24; --twentyfifth: P25;
--twentysixth: P26; --twentyseventh: P27;
--twentyeighth: P28; --twentyninth: P29;
--thirtieth: P30; --thirtyfirst: P31;
--thirtysecond: P32; --thirtythird: P33;
--thirtyfourth: P34; --thirtyfifth: P35)
--check: plants nothing for good; says of each entry whether it is found
exactly once, whether it changes a line an earlier list changes, and whether
its file still compiles without warnings (entries of different files are
compiled together, their object files only), then takes them out again.

Kinds: B a button's action, R a read-out or table cell, D a drawing,
S a mix-up that only data which tells quantities apart can show."""
import os, signal, subprocess, sys, threading, time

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

LISTS = [("", P), ("--fresh", P2), ("--third", P3), ("--fourth", P4),
         ("--fifth", P5), ("--sixth", P6), ("--seventh", P7), ("--eighth", P8),
         ("--ninth", P9), ("--tenth", P10), ("--eleventh", P11),
         ("--twelfth", P12), ("--thirteenth", P13), ("--fourteenth", P14),
         ("--fifteenth", P15), ("--sixteenth", P16), ("--seventeenth", P17),
         ("--eighteenth", P18), ("--nineteenth", P19),
         ("--twentieth", P20), ("--twentyfirst", P21),
         ("--twentysecond", P22), ("--twentythird", P23),
         ("--twentyfourth", P24), ("--twentyfifth", P25),
         ("--twentysixth", P26), ("--twentyseventh", P27),
         ("--twentyeighth", P28), ("--twentyninth", P29),
         ("--thirtieth", P30), ("--thirtyfirst", P31),
         ("--thirtysecond", P32), ("--thirtythird", P33),
         ("--thirtyfourth", P34), ("--thirtyfifth", P35)]


def run(cmd, cwd, **kw):
    return subprocess.run(cmd, cwd=cwd, shell=True, capture_output=True, text=True, **kw)

# The tests that cover each folder's pages.
COMMON = "*Presses*:SceneControls.*:FigureFills.*:ExtremeTest.*:ReliabilityPageTest.*"
FILTERS = {
    "calculus": "CalculusSampleTest.*:PlaneDemoTest.*:Limit*:Integral*:ScratchIntegralTest.*:BallMath.*:"
                "ScratchCalculusTest.*:BallPageTest.*:*Tangent*:Direct*:DemoStepTest.*:RevolveTest.*:"
                "ConePage.*:ColourPlanePageTest.*:Iteration*:Pencil*:PlanePatchFillTest.*:"
                "GaussPageButtonTest.*:Fit*:QuadraticApproxTest.*",
    "solid": "Solid*:CoordinatePageTest.*:KeptWallCover.*:RegionIntegral.*:SceneRangeArrows.*:"
             "Direct*:*Tangent*:SurfaceMeshTest.*:WireMesh.*:ColourPlanePageTest.*:Pencil*:"
             "CalculusSampleTest.*:PlanePatchFillTest.*",
    "stats": "Pages/StatsClickTest.*:Stats*",
    "numeric": "Numeric*:Iteration*:Fit*:QuadraticApproxTest.*",
    "catalog": "Catalog*:ClassicalCurvePage.*:GraphPageTest.*:FunctionMenuPageTest.*:"
               "CalculusSampleTest.*:PlaneDemoTest.*",
    "script": "Annotation*:ScriptPageTest.*:Script*:TopicCommands.*:FigureState*:"
              "CoordinatePageTest.*:SamplePageTest.*:FigureTest.*",
}
# The library tests, run as well for an error in a folder's math/.
MATH = ("*Math*:Catalog*:Numeric*:Stats*:Fourier*:Limit*:MeanValue*:RegionIntegral*:Scene*:"
        "Tangent*:Taylor*:Fit*")


def tests(root, folder, shards=int(os.environ.get("PLANT_SHARDS", "4"))):
    """The first failing test's name, or None; a failure stops every shard."""
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen", GTEST_TOTAL_SHARDS=str(shards))
    procs, failed = [], []

    def watch(p):
        for line in p.stdout:
            if line.startswith("[  FAILED"):
                failed.append(line.split("]", 1)[1].strip())
                break

    threads = []
    for i in range(shards):
        only = os.environ.get("PLANT_FILTER", ":".join(FILTERS[f] if f in FILTERS else MATH
                                                     for f in folder.split("+")) + ":" + COMMON)
        p = subprocess.Popen(["./pemro_tests", "--gtest_filter=" + only],
                             cwd=root + "/build/tests", env=dict(env, GTEST_SHARD_INDEX=str(i)),
                             stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        procs.append(p)
        threads.append(threading.Thread(target=watch, args=(p,), daemon=True))
        threads[-1].start()
    while not failed and any(p.poll() is None for p in procs):
        time.sleep(0.2)
    for p in procs:
        if p.poll() is None:
            p.kill()
    for p in procs:
        p.wait()
    if failed:
        return failed[0]
    bad = [p.returncode for p in procs if p.returncode]
    return "fails (rc %s)" % bad[0] if bad else None


def main():
    # A run stopped by a signal still takes its error out again.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    root = sys.argv[1]
    args = sys.argv[2:]
    plants = next((lst for flag, lst in reversed(LISTS) if flag in args), P)
    picks = [int(a) for a in args if not a.startswith("--")] or range(len(plants))
    if "--check" in args:
        return check(root, plants, picks)
    for i in picks:
        f, old, new, kind = plants[i]
        path = os.path.join(root, f)
        text = open(path, encoding="utf-8").read()
        if text.count(old) != 1:
            print(f"{i}\t{kind}\t{f}\tSKIP (found {text.count(old)} times)", flush=True)
            continue
        open(path, "w", encoding="utf-8").write(text.replace(old, new))
        start = time.time()
        try:
            b = run("ninja -C build pemro_tests", root)
            folder = f.split('/')[1] + ("+math" if "/math/" in f else "")
            verdict = "caught: build" if b.returncode else (tests(root, folder) or "SURVIVED")
            if verdict != "SURVIVED" and not verdict.startswith("caught"):
                verdict = "caught: " + verdict
        finally:
            open(path, "w", encoding="utf-8").write(text)
        print(f"{i}\t{kind}\t{f}\t{verdict}\t{time.time() - start:.0f} s", flush=True)
    run("ninja -C build pemro_tests", root)

def changed_lines(text, old, new):
    """The lines of `text` an entry changes (1-based), or None when `old` is
    not found."""
    at = text.find(old)
    if at < 0:
        return None
    first = text.count("\n", 0, at) + 1
    a, b = old.split("\n"), new.split("\n")
    if len(a) != len(b):
        return set(range(first, first + len(a)))
    return {first + i for i, (x, y) in enumerate(zip(a, b)) if x != y}


def check(root, plants, picks):
    lists = [lst for _, lst in LISTS]
    earlier = {}
    for other in lists:
        if other is plants:
            continue
        for f, old, new, _ in other:
            path = os.path.join(root, f)
            if os.path.exists(path):
                lines = changed_lines(open(path, encoding="utf-8").read(), old, new)
                earlier.setdefault(f, set()).update(lines or ())
    verdicts, rounds = {}, {}
    for i in picks:
        f, old, new, kind = plants[i]
        text = open(os.path.join(root, f), encoding="utf-8").read()
        if text.count(old) != 1:
            verdicts[i] = f"found {text.count(old)} times"
        elif changed_lines(text, old, new) & earlier.get(f, set()):
            verdicts[i] = "on a line an earlier list changes"
        else:
            rounds.setdefault(f, []).append(i)
    # Round k compiles the k-th entry of every file at once.
    while any(rounds.values()):
        batch = {f: rest.pop(0) for f, rest in rounds.items() if rest}
        texts = {}
        try:
            for f, i in batch.items():
                path = os.path.join(root, f)
                texts[path] = open(path, encoding="utf-8").read()
                _, old, new, _ = plants[i]
                open(path, "w", encoding="utf-8").write(texts[path].replace(old, new))
            targets = " ".join(f"'{os.path.abspath(os.path.join(root, f))}^'" for f in batch)
            b = run(f"ninja -C build -k 0 -j{os.environ.get('PLANT_JOBS', '3')} {targets}", root)
            out = (b.stdout + b.stderr).splitlines()
            for f, i in batch.items():
                said = [l for l in out if f in l and ("error" in l or "warning:" in l)]
                failed = any("FAILED" in l and f in l for l in out)
                verdicts[i] = ("build fails" if failed else "warning" if said else "ok")
                if verdicts[i] != "ok":
                    verdicts[i] += "\n" + "\n".join(said)
        finally:
            for path, text in texts.items():
                open(path, "w", encoding="utf-8").write(text)
    for i in picks:
        f, _, _, kind = plants[i]
        print(f"{i}\t{kind}\t{f}\t{verdicts[i]}", flush=True)
    run("ninja -C build pemro_tests", root)
    return 0 if all(verdicts[i] == "ok" for i in picks) else 1


if __name__ == "__main__":
    sys.exit(main())
