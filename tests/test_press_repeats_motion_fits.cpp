// Step buttons pressed again and again, each read after its presses.
#include "press_table.h"

namespace {

PRESS_TABLE(RepeatPresses, MotionFits) {
    Run({
        // Pages 378, 379, 382 and 603: the mesh from 50, ×3/2 or ×2/3 a press in
        // whole divisions rounded down, held within [5, 200].
        {"378", "增加*4", "=Meshx;;=Meshy", "200;;50",
         "hand: 50 → 75 → 112 → 168, 252 held at 200"},
        {"378", "增加#2*3", "=Meshy;;=Meshx", "168;;200", "hand: 50 → 75 → 112 → 168"},
        {"379", "增加#2*3", "=Meshy;;=Meshx", "168;;50", "hand: 50 → 75 → 112 → 168"},
        {"603", "减少*3", "=Meshx;;=Meshy", "14;;50", "hand: 50 → 33 → 22 → 14"},
        {"603", "增加*3", "=Meshx", "46", "hand: 14 → 21 → 31 → 46"},
        // Page 381: the run's time t from 4, doubled a press (up to 20000 h).
        {"381", "t增*3", "t:", "32.000", "hand: 4 × 2³"},
        // Page 382: the script's (x0, y0) = (1.5, 0), (a, b) = (0, 2.5), μ = 0.05,
        // λ = 1; x0, y0, a, b, λ ± 0.1 a press, μ ± 0.01, λ at most 1; the ball's
        // radius from 8 pixels; the frame step h from 0.01, halved or doubled,
        // held within [0.0025, 0.01].
        {"382", "减少*3", "=Meshx;;=Meshy", "14;;50", "hand: 50 → 33 → 22 → 14"},
        {"382", "增加*3", "=Meshx", "46", "hand: 14 → 21 → 31 → 46"},
        {"382", "R增*3", "=radius", "11", "hand: 8 + 3"},
        {"382", "h减*3", "迭代步长h ", "0.003",
         "py: '%.3f' % 0.0025, 0.01 / 8 held at 0.0025 (the double just above it)"},
        {"382", "h增*3", "迭代步长h ", "0.010", "hand: 0.0025 × 8 held at 0.01"},
        {"382", "vx减*3", "初始速a ", "-0.300", "hand: 0 − 0.3"},
        {"382", "vy减*3", "初始速b ", "2.200", "hand: 2.5 − 0.3"},
        {"382", "x0后移*3", "初始点x0 ", "1.200", "hand: 1.5 − 0.3"},
        {"382", "y0右移*3", "y0 ", "0.300", "hand: 0 + 0.3"},
        {"382", "λ减*4|λ增*3", "转动系数λ ", "0.900", "hand: 1 − 0.4 + 0.3"},
        {"382", "μ减*3", "阻尼系数μ ", "0.020", "hand: 0.05 − 0.03"},
        // Page 457: Gauss's two nodes on each of n pieces of [0, π] for sin x, n
        // from 1, doubled or halved a press.
        {"457", "2节点|n增加*3", "n=;;积分近似值:", "8;;1.999989", "py: n 8"},
        {"457", "n减少*2", "n=;;积分近似值:", "2;;1.996945", "py: n 2"},
        {"457", "n减少", "n=;;积分近似值:", "1;;1.935820", "py: n 1"},
        // Page 464: sin x at xᵢ = 0.31416·i, i = 0..9, fitted by the powers 0..m,
        // m from 3; Q the mean squared residual (python3, normal equations solved
        // in fractions).
        {"464", "m减少*3", "m=;;Q=", "0;;0.101366", "py: the mean alone"},
        {"464", "m增加", "m=;;Q=", "1;;0.089286", "py: the line"},
        {"464", "m增加*2", "m=;;Q=", "3;;0.000216", "py: the cubic"},
        // Page 465: √x on [0, 4] by Legendre's P0..Pn, n from 2, the mean error
        // (1/4)∫(√x − p)² from the exact integrals of the basis; Legendre's Pn
        // alone on [−1, 1], n from 4.
        {"465", "显示逼近系数|n增加*3", "n=;;平均误差:", "5;;0.000098", "py: P0..P5"},
        {"465", "n减少*3", "n=;;平均误差:", "2;;0.001633", "py: P0..P2"},
        {"465/3000", "单个显示|n增加*3", "n=;;ink@0.5,0.2231", "7;;-1.1,0.6",
         "py: P7(0.5) = 0.22314"},
        {"465/3000", "n减少*3", "n=;;rgb@0.5,-0.2891", "4;;25,250,0", "py: P4(0.5) = −37/128"},
        // Page 513: a from the script's 1, 0.1 a press.
        {"513", "a减*3", "a=", "0.70", "hand: 1 − 0.3"},
    });
}

} // namespace
