// The rolling-ball pages 381 and 382 pressed button by button: each
// parameter of the motion after its steps, from the values the scripts give
// (381: x0 = −2.5, h = 0.1, μ = 0.1; 382: (x0, y0) = (1.5, 0), (a, b) =
// (0, 2.5), μ = 0.05), λ = 1 (at most), a run of t = 4 (at least), the
// frame step h at most 0.01 and the page step 0.1.
#include "press_table.h"

namespace {

// Sources: hand, x ± 0.1 per press (μ ± 0.1 × 0.1), h and t doubled or halved.
PRESS_TABLE(BallPresses, EveryButtonOfPages381And382) {
    // Each row gives a page, the presses, the reads joined by ";;", the values they must show in
    // the same order, and how each value was worked out. A press "*n" repeats the button n times,
    // and "|" joins presses, as "t增大*3|t减小" goes from 10 to 80 and then to 40. An empty press only
    // reads. Rows of one page carry on from the rows before them: three "t减" give 8, then 4, then
    // 4 again, because t is held at 4. A "!" before an expected colour means that colour must be
    // absent at that point.
    Run({
        {"381", "t增*2",
         "t:;;at@0,1.87;;at@0,2.47;;at@0,1.57;;at@-2.7,2.17;;rgb@-2.5,1.5625;;rgb@-2.418,1.622;;"
         "重力加速度g:",
         "16.000;;t:;;初始点x0:;;迭代步长h:;;重力加速度g:;;255,128,0;;0,150,255;;9.800",
         "hand: 4 × 4, g 9.8 from the script; the columns at x min + 0.05·Dx and + Dx/2, rows y "
         "max − (0.01 + 0.1 i)·Dy; "
         "the start ball, pen at the contact point (−2.5, F) of y = x²/4, brush 11 pixels "
         "out along the normal (F′ = −1.25)"},
        {"381", "t减", "t:", "8.000", "hand: 16 / 2"},
        {"381", "t减", "t:", "4.000", "hand: 8 / 2"},
        {"381", "t减", "t:", "4.000", "t is held at 4 at least"},
        {"381", "λ减", "转动系数λ:;;at@-2.7,2.47;;at@0,2.17;;at@-2.7,1.87",
         "0.900;;转动系数λ:;;初始速:;;阻尼系数μ:",
         "hand: 1 − 0.1; rows 0, 1, 2 of the columns at x min + 0.05·Dx and + Dx/2"},
        {"381", "λ减*2", "转动系数λ:", "0.700", "hand: 1 − 0.3"},
        {"381", "λ增", "转动系数λ:", "0.800", "hand: 0.7 + 0.1"},
        {"381", "λ增*2", "转动系数λ:", "1.000", "hand: back to 1"},
        {"381", "λ增", "转动系数λ:", "1.000", "hand: pure rolling, λ at most 1"},
        {"381", "cm制", "重力加速度g:", "980.000", "cm/s²"},
        {"381", "m制", "重力加速度g:", "9.800", "m/s²"},
        {"381", "x0左移*3", "初始点x0:", "-2.800", "hand: −2.5 − 0.3"},
        {"381", "x0右移", "初始点x0:", "-2.700", "hand: −2.8 + 0.1"},
        {"381", "x0右移*2", "初始点x0:", "-2.500", "hand: back to −2.5"},
        {"381", "初速增", "初始速:", "0.100", "hand: 0 + 0.1"},
        {"381", "初速增*2", "初始速:", "0.300", "hand: 0 + 0.3"},
        {"381", "初速减", "初始速:", "0.200", "hand: 0.3 − 0.1"},
        {"381", "初速减*2", "初始速:", "0.000", "hand: back to 0"},
        {"381", "μ增", "阻尼系数μ:", "0.110", "hand: 0.1 + 0.01"},
        {"381", "μ增*2", "阻尼系数μ:", "0.130", "hand: 0.1 + 0.03"},
        {"381", "μ减*3", "阻尼系数μ:", "0.100", "hand: back to 0.1"},
        {"381", "h增", "迭代步长h:", "0.200", "hand: 0.1 × 2"},
        {"381", "h增*2", "迭代步长h:", "0.800", "hand: 0.1 × 8"},
        {"381", "h减", "迭代步长h:", "0.400", "hand: 0.8 / 2"},
        {"381", "h减*2", "迭代步长h:", "0.100", "hand: back to 0.1"},
        {"382", "",
         "%转动系数λ ;;at3@-2,-3.2,3.56;;at3@-2,-3.2,3.16;;rgb3@1,0.5,0.625;;rgb3@1.2464,0.0417,"
         "1.1814;;at3@-2,0.4,3.56",
         "255,100,100;;重力加速度g: ;;t:;;250,255,0;;0,150,255;;初始速b ",
         "hand: labels in the upper-mesh slot at y min − 0.3·Dy, z max − 0.11·Dz and − 0.21·Dz; "
         "the mesh line x = 1 of z = (x² + y²)/2; the start ball (R = 8) filled 5 pixels right "
         "of its centre: the normal at (1.5, 0, 1.125) is (−1.5, 0, 1)/1.803, 8 pixels along it "
         "x − 8 · 1.5 · 4/(1.803 · 105), z + 8 · 4/(1.803 · 315), y + 5 · 4/480; the third "
         "column of labels at y min + 0.6·Dy"},
        {"382", "@0,0,0",
         "rgb3@1.5,0.05,0;;rgb3@1.5,0.05,3.5;;rgb3@1.2464,-0.06,1.1814;;rgb3@1.2464,0.01,1.1814",
         "250,0,0;;!250,0,0;;208,128,64;;0,100,255",
         "hand: the first time unit's floor dots in palette entry 0, from (1.5, 0), on the "
         "floor only; the first frame's ball (t = 0.001, x just under 1.5, y = 0.0025) over "
         "the start ball, its left edge 7.5 pixels left of the centre, the next one 3 pixels "
         "right of it: pen 16 trunc(256 share/16) of x, y, z, (208, 128, 64); the first balls "
         "filled in the front side's colour over the start ball's centre"},
        {"382", "t增", "t:", "8.000", "hand: 4 × 2"},
        {"382", "t减", "t:", "4.000", "hand: 8 / 2"},
        {"382", "t减", "t:", "4.000", "t is held at 4 at least"},
        {"382", "λ减*3", "转动系数λ ", "0.700", "hand: 1 − 0.3"},
        {"382", "λ增", "转动系数λ ", "0.800", "hand: 0.7 + 0.1"},
        {"382", "cm制", "重力加速度g: ", "980.000", "cm/s²"},
        {"382", "m制", "重力加速度g: ", "9.800", "m/s²"},
        {"382", "x0前移*3", "初始点x0 ", "1.800", "hand: 1.5 + 0.3"},
        {"382", "x0后移", "初始点x0 ", "1.700", "hand: 1.8 − 0.1"},
        {"382", "y0左移*3", "y0 ", "-0.300", "hand: 0 − 0.3"},
        {"382", "y0右移", "y0 ", "-0.200", "hand: −0.3 + 0.1"},
        {"382", "μ增*3", "阻尼系数μ ", "0.080", "hand: 0.05 + 0.03"},
        {"382", "μ减", "阻尼系数μ ", "0.070", "hand: 0.08 − 0.01"},
        {"382", "vx增*3", "初始速a ", "0.300", "hand: 0 + 0.3"},
        {"382", "vx减", "初始速a ", "0.200", "hand: 0.3 − 0.1"},
        {"382", "vy增*3", "初始速b ", "2.800", "hand: 2.5 + 0.3"},
        {"382", "vy减", "初始速b ", "2.700", "hand: 2.8 − 0.1"},
        {"382", "h减", "迭代步长h ", "0.005", "hand: 0.01 / 2"},
        {"382", "h增", "迭代步长h ", "0.010", "hand: 0.005 × 2"},
        {"382", "h增", "迭代步长h ", "0.010", "the frame step is at most 0.01"},
        {"382", "t增*2", "t:", "16.000", "hand: 4 × 4"},
        {"382", "t减", "t:", "8.000", "hand: 16 / 2"},
        // 381's spring: p and q from the script's 0.2 and 1 by ±0.1, the
        // run T from 10 doubled up to 80 or halved down to 10.
        {"381", "@-1,0.5", "rgb@-2.418,1.622;;rgb@1.5,0.5625", "255,128,0;;0,255,255",
         "hand: after a run the start ball is all pen, the curve drawn again in its colour"},
        {"381/2400", "p增大*3", "p=", "0.500000", "hand: 0.2 + 0.3"},
        {"381/2400", "p减小*4", "p=", "0.100000", "hand: 0.5 − 0.4"},
        {"381/2400", "q增大*3", "q=;;p=", "1.300000;;0.100000", "hand: 1 + 0.3, p kept"},
        {"381/2400", "q减小*4", "q=", "0.900000", "hand: 1.3 − 0.4"},
        {"381/2400", "t增大", "=t", "20", "hand: 10 × 2"},
        {"381/2400", "t增大*3", "=t", "80", "hand: 160 held at 80"},
        {"381/2400", "t减小*3", "=t", "10", "hand: 80 / 8"},
        {"381/2400", "t减小", "=t", "10", "hand: 5 raised to 10"},
        {"381/2400", "t增大*3|t减小", "=t", "40", "hand: 10 doubled up to 80, then 80 / 2"},
    });
}

} // namespace
