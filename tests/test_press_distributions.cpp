// The discrete distributions of page 212 pressed button by button: the
// binomial (n = 10, p = 0.5), Poisson (λ = 2) and hypergeometric (n = 5,
// N = 20, M = 8) figures as their scripts give them, p and λ stepped by the
// page step 0.1, the counts by 1.
#include "press_table.h"

namespace {

// Sources: hand, mean np and variance npq; λ and λ; nM/N and
// nM(N − n)(N − M)/((N − 1)N²), two decimals. "#2" is the second figure's;
// a figure's own buttons show in the passes after a click in it.
PRESS_TABLE(DistributionPresses, EveryButtonOfPage212) {
    // Rows run in order on one page and window, so each row sees the state left by the rows above
    // it; a row with no presses only reads that state again. Worked clamp: p goes 0.5 + 6 × 0.1
    // and stops at 1.000 with variance 0.00, and five presses down bring it back to 0.5. The gap
    // figures are nominal offsets times 27/20, cut to whole pixels, for example 110 × 1.35 = 148.5
    // → 148. In the hypergeometric figure, with M = 6, n goes from 5 to 6, and a further n增 still
    // gives 6 × 6/19 = 1.89.
    Run({
        {"212/2400", "期望|方差", "期望=np=;;at@3,0.55;;rgb@5,0;;rgb@5.067,0;;rgb@5.067,0",
         "5.00;;二项分布;;250,255,0;;0,255,255;;!250,255,0",
         "hand: 10 × 0.5; the title a third across, a quarter down y −0.2..0.8; the mean's dot "
         "filled in the first derivative's colour; 4.5 px right (x −1..11 over 808 px), its rim "
         "in the curve's pen, the fill not reached"},
        {"212/2400", "", "at@2,-0.1;;at@6.2,-0.1;;at@2.6,0.8;;at@2.6,0.7;;at@0.1188,0.8;;?=0.55",
         "p=;;n=;;期望=np=;;方差=npq=;;p;;",
         "hand: x −1..11 at 0.25, 0.6, 0.3; y −0.2..0.8 0.1 up, the top, 0.1 down; the "
         "probability axis named p 8 px (0.119 of x) right of its head; y's quarter 0.55 in "
         "two decimals, both ends under 1"},
        {"212/2400", "", "ink@11.5,0.3;;rgb@10,0.001;;rgb@0,0.001;;rgb@5,0.2461",
         "9.5,0.55;;255,128,0;;255,128,0;;!0,255,255",
         "hand: past n + 1 = 11, off the plot; the last dot at k = n, 0.5¹⁰ = 0.00098, and the "
         "first at k = 0 as low; the top dot, C(10,5)/1024 = 0.2461, filled as its rim, not in "
         "the curve's colour"},
        {"212/2400", "p减", "方差=npq=", "2.40", "hand: 10 × 0.4 × 0.6"},
        {"212/2400", "", "p=;;gap@期望>方差;;gap@期望>n增;;gap@期望>n减;;gap@期望>p减",
         "0.400;;29:0;;59:0;;89:0;;148:0",
         "hand: 0.5 − 0.1; the column's nominal offsets 22, 44, 66 and 110 scaled by the button "
         "height 27 (3 · 42/5 + 2) over 20"},
        {"212/2400", "p减*2", "方差=npq=", "1.60", "hand: 10 × 0.2 × 0.8"},
        {"212/2400", "p增", "方差=npq=", "2.10", "hand: 10 × 0.3 × 0.7"},
        {"212/2400", "p增*2", "期望=np=", "5.00", "hand: back to 0.5"},
        {"212/2400", "p增*6", "p=;;方差=npq=", "1.000;;0.00", "hand: 0.5 + 0.6 stops at 1"},
        {"212/2400", "p减*5", "期望=np=", "5.00", "hand: 1 − 0.5"},
        {"212/2400", "p减*2", "期望=np=", "3.00", "hand: 10 × 0.3"},
        {"212/2400", "n增", "n=", "11", "hand: 10 + 1"},
        {"212/2400", "n增*2", "期望=np=", "3.90", "hand: 13 × 0.3"},
        {"212/2400", "", "方差=npq=", "2.73", "hand: 13 × 0.3 × 0.7"},
        {"212/2400", "n减", "期望=np=", "3.60", "hand: 12 × 0.3"},
        {"212/2400", "n减*2", "期望=np=", "3.00", "hand: 10 × 0.3"},
        {"212/2400", "",
         "%p=;;%n=;;%期望=np=;;%方差=npq=", "0,255,255;;0,255,255;;0,255,255;;0,255,255",
         "hand: the binomial read-outs in the curve slot"},
        {"212/2400", "n减*9", "at@0.3333,1;;n=", "0-1分布;;1",
         "hand: n 1, x and y −0.2..1.4, the title a third across, a quarter down"},
        {"212/2400", "n增*9", "at@3,0.55", "二项分布", "hand: n 10 again"},
        {"212/2400", "期望#2|λ增", "λ=", "2.100", "hand: 2 + 0.1"},
        {"212/2400", "λ增*2", "λ=", "2.300", "hand: 2 + 0.3"},
        {"212/2400", "λ减|期望#2|方差#2", "期望=λ=;;rgb@2.2,0;;rgb@2.236,0;;rgb@2.236,0",
         "2.20;;250,255,0;;0,255,255;;!250,255,0",
         "hand: 2.3 − 0.1, its dot on the axis; 4.5 px right (x −1..6 over 808 px), its rim in the "
         "curve's pen"},
        {"212/2400", "", "方差=λ=;;gap@λ增>λ减", "2.20;;30:0",
         "hand: λ; the rows 44 and 66 nominal, 59 and 89 scaled by 27/20"},
        {"212/2400", "", "at@1.3333,0.55;;at@0.75,-0.1;;at@1.1,0.8;;at@1.1,0.7;;at@0.0693,0.8",
         "普哇松分布;;λ=;;期望=λ=;;方差=λ=;;p",
         "hand: x −1..6 at 1/3, 0.25, 0.3; y −0.2..0.8 a quarter down, 0.1 up, the top, 0.1 "
         "down; the upright axis named p 8 px (0.0693 of x) right of its head"},
        {"212/2400", "λ减*3", "方差=λ=;;rgb@5,0.0309", "1.90;;255,128,0",
         "hand: 2.2 − 0.3; py: the last dot, k = 5 of x −1..6, 1.9⁵e^−1.9/120"},
        {"212/2400", "", "%λ=;;%期望=λ=;;%方差=λ=", "0,255,255;;0,255,255;;0,255,255",
         "hand: the Poisson read-outs in the curve slot"},
        {"212/2400", "期望#3|方差#3|M减", "M=", "7", "hand: 8 − 1"},
        {"212/2400", "", "期望=nM/N=;;gap@N增>M减;;gap@M增>M减", "1.75;;87:0;;27:0",
         "hand: 5 × 7 / 20; the rows 88, 132 and 152 nominal, 118, 178 and 205 scaled by 27/20"},
        {"212/2400", "",
         "at@1.3333,0.55;;at@0.05,-0.1;;at@1.8,-0.1;;at@3.55,-0.1;;at@1.1,0.8;;at@1.1,0.7;;"
         "at@0.0693,0.8",
         "超几何分布;;n=;;N=;;M=;;期望=nM/N=;;方差=nm(N-n)(N-M)/((N-1)N^2)=  ;;p",
         "hand: x −1..6 at 1/3, 0.15, 0.4, 0.65, 0.3; y −0.2..0.8 as the others; p by the "
         "upright axis's head as for λ"},
        {"212/2400", "M减*2", "期望=nM/N=", "1.25", "hand: 5 × 5 / 20"},
        {"212/2400", "M增", "期望=nM/N=", "1.50", "hand: 5 × 6 / 20"},
        {"212/2400", "N增", "N=", "21", "hand: 20 + 1"},
        {"212/2400", "N减*2", "期望=nM/N=", "1.58", "hand: 5 × 6 / 19"},
        {"212/2400", "", "方差=nm(N-n)(N-M)/((N-1)N^2)=  ", "0.84",
         "hand: 5 × 6 × 14 × 13 / (18 × 361)"},
        {"212/2400", "n增", "n=", "6", "hand: 5 + 1"},
        {"212/2400", "n增", "期望=nM/N=", "1.89", "hand: n at most M, 6 × 6 / 19"},
        {"212/2400", "n减*2", "期望=nM/N=", "1.26", "hand: 4 × 6 / 19"},
        {"212/2400", "n增", "n=", "5", "hand: 4 + 1"},
        {"212/2400", "M增", "期望=nM/N=", "1.84", "hand: 5 × 7 / 19"},
        {"212/2400", "M增", "M=", "8", "hand: 7 + 1"},
        {"212/2400", "N增", "期望=nM/N=;;rgb@2,0;;rgb@2.0365,0;;rgb@2.0365,0",
         "2.00;;250,255,0;;0,255,255;;!250,255,0",
         "hand: 5 × 8 / 20, its dot there on the axis in the first derivative's colour; 4.5 px "
         "right (x −1..6 over 808 px), its rim in the curve's pen"},
        {"212/2400", "N增", "N=", "21", "hand: 20 + 1"},
        {"212/2400", "N增", "期望=nM/N=", "1.82", "hand: 5 × 8 / 22"},
        {"212/2400", "", "方差=nm(N-n)(N-M)/((N-1)N^2)=  ", "0.94",
         "hand: 5 × 8 × 17 × 14 / (21 × 484)"},
        {"212/2400", "N减|M增", "期望=nM/N=", "2.14", "hand: 5 × 9 / 21"},
        {"212/2400", "", "%N=;;%M=;;%期望=nM/N=;;%方差=nm(N-n)(N-M)/((N-1)N^2)=  ;;%n=",
         "0,255,255;;0,255,255;;0,255,255;;0,255,255;;0,255,255",
         "hand: the hypergeometric read-outs in the curve slot"},
    });
}

// The mean's dot of the Poisson figure (the last of the page in a window
// 1600 tall) stands at λ on the axis, yellow RGB(250, 255, 0) (the first
// derivative's colour), and follows λ; so does the binomial's (the last in
// a window 900 tall) at np. Sources: hand, λ = 2 and (n, p) = (10, 0.5)
// from the scripts, 0.1 a press.
PRESS_TABLE(DistributionPresses, ThePoissonMeanDotFollowsLambda) {
    // Each λ and p step moves the mean's dot, and the row after it expects the old place to be
    // bare, so a dot that stayed behind would fail there rather than pass. The λ floor is traced
    // from 1.8: twenty presses of 0.1 would reach −0.2, but the read-out shows 0.010. The two
    // window heights pick which figure is last on the page, so the same button 期望 reaches the
    // Poisson figure in one window and the binomial figure in the other. np falls from 10 × 0.5 =
    // 5 to 10 × 0.3 = 3 after two presses of p减.
    Run({
        {"212/1600", "期望#2", "rgb@2,0", "250,255,0", "hand: λ = 2"},
        {"212/1600", "λ增*3", "rgb@2.3,0", "250,255,0", "hand: 2 + 3 × 0.1"},
        {"212/1600", "", "rgb@2,0", "!250,255,0", "the old place bare of it"},
        {"212/1600", "λ减*5", "rgb@1.8,0", "250,255,0", "hand: 2.3 − 5 × 0.1"},
        {"212/1600", "λ减*20", "λ=", "0.010", "hand: 1.8 − 2 stops at the floor 0.01"},
        {"212/900", "期望", "rgb@5,0", "250,255,0", "hand: np = 10 × 0.5"},
        {"212/900", "p减*2", "rgb@3,0", "250,255,0", "hand: np = 10 × 0.3"},
        {"212/900", "", "rgb@5,0", "!250,255,0", "the old place bare of it"},
    });
}

// α of the interval estimate between 0.0001 and 0.25, 0.1 a press; then
// the bounds of both intervals on X = 1..10 (x̄ = 5.5, Q = Σ(X − x̄)² = 82.5,
// Σ X² = 385, σ = 3), the second figure the last of a window 1800 tall; the
// test of μ = 5 (σ = 3, α = 0.05) the last of one 2600 tall. The sample's
// i-th dot at y = −0.05 + i · 0.65/10 in (0, 150, 255).
// Sources: hand, from the script's 0.1; "py" the quantiles by bisection on
// a Simpson integral of the t and χ² densities, statistics.NormalDist for u.
PRESS_TABLE(DistributionPresses, TheSignificanceOfPage202) {
    // α is clamped on the interval figure: 0.15 − 0.1 = 0.05, then 0.05 − 0.1 gives 0.0001, not a
    // negative value. The following "open" row expects t_0.95(9), so α is back at 0.1. Its bound
    // is 5.5 − 1.833113 × 0.957427 = 3.745, where 0.957427 = √(82.5/9)/√10. The test figure keeps
    // other rules: a press below its floor yields α 0.1 (−1.833 = −t_0.95(9)), and its ceiling is
    // 0.5. Traced: 0.1 + 2 × 0.1 = 0.3 gives u_0.85 = 1.036, and three more presses stop at 0.5,
    // giving u_0.75 = 0.674, so 0.527 is accepted.
    Run({
        {"202", "@5,0.3|α增加", "=α", "0.2", "hand: 0.1 + 0.1"},
        {"202", "α增加", "=α", "0.25", "hand: at most 0.25"},
        {"202", "α减少", "=α", "0.15", "hand: 0.25 − 0.1"},
        {"202", "α减少", "=α", "0.05", "hand: 0.15 − 0.1"},
        {"202", "α减少", "=α", "0.0001", "hand: at least 0.0001"},
        {"202", "open|@5,0.3", "μ =#1", "3.745", "py: 5.5 − t_0.95(9) · 0.957427 (S/√10)"},
        {"202", "", "μ =#2", "7.255", "py: 5.5 + 1.833113 × 0.957427"},
        {"202", "", "x=;;at@8.05,0.5545;;at@8.05,0.535;;?=x[xi];;at@0.1563,0.6",
         "5.500;;-;;x=;;;;p[n]",
         "hand: the mean of 1..10; its bar at 0.67 of x −2..13, 0.07 down y −0.05..0.6; the x "
         "axis named x[xi], the upright one p[n] 8 px (0.1563 of x over 768 px) right of its "
         "head"},
        {"202", "", "t    (;;S=;;μ =_#1;;μ =_#2;;?=-2.00;;?=13.00", "9;;3.028;;1;;2;;;;",
         "hand: t's degrees of freedom n − 1, n 10; py: S = √(82.5/9), statistics.stdev; "
         "the bounds' indices 1 and 2; x −2..13 by quarters of 3.75, every tick exact in two "
         "decimals, the ends too"},
        {"202", "", "rgb@10,0.38225", "0,150,255",
         "hand: the tenth datum's dot at x 10, height −0.05 + 9.5 · 0.7 · 0.65/10, in the page's "
         "fill, below the read-outs"},
        {"202", "", "?=0.050;;at@1.75,0.6;;at@1.75,0.535;;at@1.75,0.47;;at@7.75,0.6;;at@8.05,0.47",
         ";;t    (;;μ =;;μ =;;S=;;n=",
         "hand: t's index α/2; the names at 0.25, 0.65 (S) and 0.67 of x; 0, 0.1, 0.2 of y down"},
        {"202", "", "at@2.141,0.5675;;at@2.336,0.5025;;at@2.336,0.4375", "0.050;;1;;2",
         "hand: x −2..13 over 768 px (808 less the y column's two more cells of 20 for "
         "−0.0500), y −0.05..0.6: t's index 2 small cells (10 px) right of t at "
         "0.25 across, 0.05 down; μ's 3 cells right, 0.15 and 0.25 down"},
        {"202", "", "rgb@3.3,0.0403", "0,255,255", "py: t(9)'s density about 5.5, scale S/√10"},
        {"202", "", "rgb@3,0.0242", "0,255,255", "py: at t = −2.611"},
        {"202", "", "rgb@7.9,0.0287", "0,255,255", "py: at t = 2.507"},
        {"202", "", "rgb@3.6,0.066", "0,255,255", "py: where it climbs, t = −1.984"},
        {"202", "", "rgb@9,0.33675;;rgb@9,0.33675;;count@9,0.3>9,0.37",
         "0,150,255;;!255,128,0;;0,255,255:0-0",
         "hand: the ninth dot, −0.05 + 8.5 × 0.7 × 0.065, filled as its rim, not in the pen's "
         "slot; no curve colour up and down through it"},
        {"202", "", "rgb@8,0.29125;;rgb@1,-0.02725;;count@9.85,0.367>10.15,0.397",
         "0,150,255;;0,150,255;;0,150,255:20-36",
         "hand: the eighth; the first, half a step up from the plot's foot; the tenth, a disc of "
         "radius 3 in a 6 by 6 box (about π·9 = 28 pixels; radius 2 at most 16) alone in ±0.15 of "
         "x, ±0.015 of y"},
        {"202", "", "rgb@5.5,0.5;;rgb@5.5,-0.03;;rgb@12.5,0", "0,255,255;;0,255,255;;0,255,255",
         "hand: the mean's line at 5.5, from the plot's foot −0.05; py: the density runs on to "
         "the right edge 13, at 12.5 (t = 7.311) 2.5e-5, on the axis"},
        {"202", "", "%μ =;;%x=;;%t    (;;%S=", "0,255,255;;0,255,255;;0,255,255;;0,255,255",
         "hand: the read-outs in the curve slot"},
        {"202", "σ已知", "μ =#1;;gap@σ已知>σ未知;;gap@σ已知>α减少", "3.940;;32:0;;97:0",
         "py: 5.5 − u_0.95 · 3/√10, u = 1.644854; hand: the column's offsets 24 and 72 of "
         "nominal 20-pixel rows scaled to buttons 27 high"},
        {"202", "", "μ =#2", "7.060", "py: 5.5 + 1.644854 × 0.948683"},
        {"202", "", "σ=;;at@7.75,0.6;;at@1.75,0.6;;?=0.050", "3.000;;σ=;;u     =;;",
         "hand: the known σ 3, three decimals; at 0.65 and 0.25 of x −2..13, the top; u's index "
         "α/2 = 0.1/2 with three decimals"},
        {"202", "", "at@2.121,0.5675", "0.050",
         "hand: u's index 2 small cells (10 px) right of u at 0.25 of x −2..13 over 808 px, 0.05 "
         "down y −0.05..0.6"},
        {"202", "", "%u     =;;%σ=", "0,255,255;;0,255,255",
         "hand: the read-outs in the curve slot"},
        {"202", "α增加", "μ =#1", "4.284", "py: α 0.2, u_0.9 = 1.281552"},
        {"202", "α增加", "μ =#2", "6.591", "py: α at most 0.25, u_0.875 = 1.150349"},
        {"202", "σ未知", "μ =#1", "4.323", "py: α 0.25, t_0.875(9) = 1.229659"},
        {"202", "α减少", "μ =#2", "7.007", "py: α 0.15, t_0.925(9) = 1.573736"},
        {"202", "α减少", "μ =#1", "3.334", "py: α 0.05, t_0.975(9) = 2.262157"},
        {"202/2600", "", "x;;p", "p;;o",
         "hand: the test figure names its axes x along and p up, then writes the origin o"},
        {"202/1800", "@20,0.07", "σ =#1", "4.876", "py: 82.5 / χ²_0.95(9), 16.918978"},
        {"202/1800", "", "σ =#2", "24.811", "py: 82.5 / χ²_0.05(9), 3.325113"},
        {"202/1800", "", "S =;;χ    (;;χ    (#2;;χ    (_#1;;χ    (_#2;;S =_#1",
         "9.167;;9;;9;;2;;2;;2",
         "hand: 82.5 / 9; both quantiles' degrees of freedom n − 1, each χ squared, S squared"},
        {"202/1800", "",
         "at@6,0.1484;;at@22,0.1484;;at@10,0.134;;at@10,0.118;;at@26.8,0.134;;at@26.8,0.118",
         "χ    (;;χ    (;;σ =;;σ =;;S =;;n=",
         "hand: x 0..40 at 0.15, 0.55, 0.25, 0.67; y −0.01..0.15 at 0.01, 0.1, 0.2 down"},
        {"202/1800", "", "?=-0.01;;?=0.03;;?=0.07;;?=0.15", ";;;;;;",
         "hand: y −0.01..0.15 in quarters of 0.04, two decimals: the top end 0.15 is past 0.1"},
        {"202/1800", "",
         "at@7.485,0.15;;at@23.485,0.15;;at@7.485,0.1404;;at@23.485,0.1404;;at@27.543,0.134",
         "2;;2;;0.950;;0.050;;2",
         "hand: x 0..40 over 808 px: χ's squares and the upper indices 1 − α/2, α/2 (α 0.1) 3 "
         "small cells (30 px) right of χ at 0.15, 0.55 across, on the top and 0.06 down; S's "
         "square 2 cells right of S at 0.67, less 5 that ends it before the = two cells of 13 on"},
        {"202/1800", "", "σ =_#1;;σ =_#2;;at@11.386,0.134;;at@11.386,0.118", "2;;2;;2;;2",
         "hand: σ² at both bounds, the square 3 small cells right of σ at 0.25 of x, less 2 "
         "that ends it before the = past σ's two cells of 13 and a blank, 0.1 and 0.2 down"},
        {"202/1800", "", "at@11.485,0.126;;at@11.485,0.11", "1;;2",
         "hand: σ₁², σ₂²: the indices 3 small cells (10 px, half the base cell of 20) right of "
         "σ at 0.25 of x 0..40 over 808 px; 0.15 and 0.25 down y −0.01..0.15"},
        {"202/1800", "", "%σ =;;%S =;;%χ    (;;%n=", "0,255,255;;0,255,255;;0,255,255;;0,255,255",
         "hand: the read-outs in the curve slot"},
        {"202/1800", "", "at@11.792,0.1484;;at@27.792,0.1484;;gap@μ已知>μ未知", ")=;;)=;;32:1",
         "hand: each quantile closed 9 cells of 13 right of χ at 0.15 and 0.55 of x 0..40 over "
         "808 px; the column's second row, 24 nominal pixels at 27/20"},
        {"202/1800", "μ已知", "σ =#1", "21.030", "py: 385 / χ²_0.95(10), 18.307038"},
        {"202/1800", "", "σ =#2", "97.708", "py: 385 / χ²_0.05(10), 3.940299"},
        {"202/1800", "", "S =", "42.778", "hand: 385 / 9"},
        {"202/1800", "α增加", "σ =#1", "24.082", "py: α 0.2, 385 / 15.987179"},
        {"202/1800", "α增加", "σ =#2", "73.556", "py: α 0.25, 385 / 5.234117"},
        {"202/1800", "μ未知", "σ =#1", "5.924", "py: α 0.25, 82.5 / 13.925503"},
        {"202/1800", "α减少", "σ =#2", "21.798", "py: α 0.15, 82.5 / 3.784749"},
        {"202/1800", "α减少", "σ =#1", "4.337", "py: α 0.05, 82.5 / 19.022768"},
        {"202/1800", "", "σ =#2;;rgb@12,0.0596;;rgb@6,0.0867", "30.551;;0,255,255;;0,255,255",
         "py: α 0.05, 82.5 / 2.700389; σ²'s density f₉(82.5/x) · 82.5/x², 0.059618 at 12, "
         "0.086728 at 6 (mpmath)"},
        {"202/2600", "@0,0.2", "u=;;at@0.527,0", "0.527;;u=",
         "py: (5.5 − 5)/(3/√10); hand: accepted, written at u on the axis, the row fitting "
         "below it (y from −0.05)"},
        {"202/2600", "", "u    = ", "1.960", "py: NormalDist u_0.975 (α 0.05)"},
        {"202/2600", "", "%u=;;%u    = ;;%接受域u:下限 ;;%上限 ",
         "0,255,255;;0,255,255;;0,255,255;;0,255,255", "hand: the read-outs in the curve slot"},
        {"202/2600", "", "at@-1.77,0.39;;at@1.6,0.4494", "上限 ;;―",
         "hand: x −4..4 over 808 px, y −0.05..0.5 over 528: 上限 eight cells of 13 right of "
         "0.15 across, 0.2 down; x̄'s bar over x at 0.7, 0.1 down, a tenth of a line (4 px) up"},
        {"202/2600", "", "?接受假设;;n=;;σ=;;上限 ;;x=", ";;10;;3.000;;1.960;;5.500",
         "hand: 0.527 within ±1.960; n, σ, u_0.975 and x̄ of 1..10"},
        {"202/2600", "t检验", "t= ", "0.522", "py: 0.5/(S/√10), S = √(82.5/9)"},
        {"202/2600", "", "%t= ;;%t   ( ;;%)= ", "0,255,255;;0,255,255;;0,255,255",
         "hand: the read-outs in the curve slot"},
        {"202/2600", "", ")= ;;t   ( ;;t   ( _", "2.262;;9;;0.025", "py: t_0.975(9); hand: α/2"},
        {"202/2600", "α增加", ")= ", "1.574", "py: α 0.15, t_0.925(9)"},
        {"202/2600", "左侧", "接受域:-∞<t< ", "1.100", "py: t_0.85(9) = 1.099716"},
        {"202/2600", "右侧", "接受域: ", "-1.100", "py: −t_0.85(9)"},
        {"202/2600", "双侧", "接受域t:下限 ", "-1.574", "py: −t_0.925(9)"},
        {"202/2600", "α减少", "接受域t:下限 ", "-2.262", "py: α 0.05, −t_0.975(9)"},
        {"202/2600", "α减少", "接受域t:下限 ", "-1.833", "py: α ≤ 0 becomes the step 0.1"},
        {"202/2600", "u检验", "接受域u:下限 ;;gap@u检验>t检验;;gap@u检验>双侧;;gap@u检验>右侧",
         "-1.645;;32:0;;129:0;;194:0",
         "py: −u_0.95; hand: the column's offsets 24, 96 and 144 scaled by 27/20"},
        {"202/2600", "α增加*2", "u    = ", "1.036", "py: α 0.3, u_0.85"},
        {"202/2600", "α增加*3", "u    = ", "0.674", "py: α at most 0.5, u_0.75"},
        {"202/2600", "", "?接受假设", "", "hand: 0.527 within ±0.674"},
        {"202/3700", "@4,0.4", "S =#1", "9.167", "py: statistics.variance of X = 1..10"},
        {"202/3700", "", "S =#2", "0.975", "py: statistics.variance of Y, 3.9 / 4"},
        {"202/3700", "", "S =_#1;;S =_#2;;F    (_#1;;F    (_#2;;at@0.930,0.7662;;at@0.930,0.6812",
         "2;;2;;0.950;;0.050;;0.950;;0.050",
         "hand: S₁² and S₂² squared; F's upper indices 1 − α/2, α/2 (α 0.1), 1.5 base cells (30 "
         "px) right of F at 0.15 of x −0.5..8 over 768 px less 16 that ends them (50 wide) before "
         "the ( five cells of 13 on, half a line (21 px) below the top and 0.1 down of "
         "y −0.05..0.8 over 528 px"},
        {"202/3700", "", "at@5.616,0.5112;;at@5.616,0.4262", "1;;2",
         "hand: S₁², S₂²: the indices a base cell (20 px) right of S at 0.7 of x −0.5..8 over 768 "
         "px, less 5 that ends them (10 wide) before the = two cells of 13 on; half a line (21 "
         "px) below 0.3, 0.4 down y −0.05..0.8 over 528 px"},
        {"202/3700", "", "F=", "9.402", "py: 9.1667 / 0.975"},
        {"202/3700", "", "y=", "2.900", "hand: the mean of Y, 14.5 / 5"},
        {"202/3700", "",
         "%S =;;%F=;;%y=;;%m=;;%)=", "0,255,255;;0,255,255;;0,255,255;;0,255,255;;0,255,255",
         "hand: the read-outs in the curve slot"},
        {"202/3700", "", "m=;;at@2.070,0.8;;at@2.502,0.8", "5;;,;;)=",
         "hand: Y's count; F(n − 1, m − 1)'s comma 9 cells of 13 right of 0.15 of x −0.5..8 over "
         "768 px (808 less the y column's two more cells of 20 for −0.0500), its ')=' three more (',' a blank and the one digit of 4), on the top"},
        {"202/3700", "", ")=#1", "0.275", "py: F(9, 4) at 0.05 by its incomplete beta"},
        {"202/3700", "", ")=#2", "5.999", "py: F(9, 4) at 0.95"},
        {"202/3700", "", "?拒绝假设", "", "hand: 9.402 past 5.999"},
        {"202/3700", "左侧#2", "接受域:0<F<;;F    (_;;at@0.775,0.63", "3.936;;0.100;;接受域:0<F<",
         "py: F(9, 4) at 0.9, the upper α; hand: at 0.15 of x, 0.2 down"},
        {"202/3700", "右侧#2", "接受域:;;at@3.077,0.63", "0.371;;<F<+∞",
         "py: F(9, 4) at 0.1; hand: <F<+∞ 16 cells of 13 right of 0.15 of x −0.5..8 over 768 px, "
         "past 接受域: and 0.371 (7 + 1 + 5), 0.2 down"},
        {"202/3700", "α增加#2", "接受域:", "0.535", "py: α 0.2, F(9, 4) at 0.2"},
        {"202/3700", "双侧#2", "接受域:", "0.371", "py: α 0.2, F(9, 4) at 0.1"},
        {"202/3700", "", "<F<", "3.936", "py: α 0.2, F(9, 4) at 0.9"},
    });
}

// The lines of page 202: x̄ = 5.5 up the first plot's full height (to 0.6),
// the data's dots one 1/10 of the height above the last, the area under
// the density of x̄ (scaled t(9), S = √(82.5/9));
// the statistic u = 0.527 of the test's plot up to the normal density there,
// φ(0.527) = 0.3472, and no further. Sources: hand, python3 math.
PRESS_TABLE(DistributionPresses, TheLinesOfPage202) {
    // Each curve is checked by an ink probe just under it and a bare probe just above it, so a
    // curve drawn too high or too low fails one side of the pair. The dot heights follow −0.05 +
    // (i − 0.5) × 0.7 × 0.065. For X8 that is −0.05 + 7.5 × 0.04550 = 0.29125. The interval fill
    // is probed 0.125 inside and outside each end, for example 3.745 + 0.125 = 3.87 and 3.745 −
    // 0.125 = 3.62. With σ known and α 0.2, u_0.9 × 0.948683 = 1.2158, which gives [4.284, 6.716];
    // 4.06 now lies outside it and 4.41 inside.
    Run({
        {"202", "@5,0.3", "ink@5.5,0.55", "-1,0.5", "hand: x̄ of 1..10"},
        {"202", "", "bare@6,0.55", "-1,0.5", "hand: nothing else that high"},
        {"202", "", "ink@8,0.29125", "-1,0.5", "hand: X8 = 8 at −0.05 + 7.5 × 0.7 × 0.65/10"},
        {"202", "", "ink@2,0.01825", "-1,0.5", "hand: X2 = 2 at −0.05 + 1.5 × 0.7 × 0.65/10"},
        {"202", "", "bare@8,0.35", "-1,0.5", "hand: above X8's dot, a step below X9's"},
        {"202", "", "ink@6,0.33", "-1,0.5", "py: under the t(9) density of S/√10, 0.3491 at 6"},
        {"202", "", "bare@6,0.39", "-1,0.5", "py: above it"},
        {"202", "", "ink@4.5,0.21", "-1,0.5", "py: 0.2287 at 4.5"},
        {"202", "", "bare@4.5,0.27", "-1,0.5", "py: above it"},
        {"202/2600", "@0,0.2", "ink@0.527,0.34", "-3.5,0.45", "py: the line's top, φ(0.527)"},
        {"202/2600", "", "bare@0.527,0.42;;bare@0.527,0.375", "-3.5,0.45;;-3.5,0.45",
         "hand: it ends at the density, not φ(0) = 0.399"},
        {"202", "@5,0.3", "rgb@3.87,0.03", "255,128,0",
         "py: the interval [3.745, 7.255] filled just inside"},
        {"202", "", "rgb@3.62,0.03", "!255,128,0", "py: and bare just outside"},
        {"202", "", "rgb@7.13,0.03", "255,128,0", "py: just inside its upper end"},
        {"202", "", "rgb@7.38,0.03", "!255,128,0", "py: bare just past it"},
        {"202", "σ已知", "rgb@4.06,0.03", "255,128,0", "py: σ known: [3.940, 7.060], inside"},
        {"202", "", "rgb@3.82,0.03", "!255,128,0", "py: outside its lower end"},
        {"202", "", "rgb@7.18,0.03", "!255,128,0", "py: outside its upper end"},
        {"202", "α增加", "rgb@4.06,0.03", "!255,128,0", "py: α 0.2, u_0.9: [4.284, 6.716]"},
        {"202", "", "rgb@4.41,0.03", "255,128,0", "py: just inside the new lower end"},
        {"202/2600", "@0,0.2", "rgb@-1.85,0.02", "255,128,0",
         "py: the acceptance region ±1.960, inside"},
        {"202/2600", "", "rgb@-2.08,0.02", "!255,128,0", "py: outside its lower end"},
        {"202/2600", "", "rgb@1.85,0.02", "255,128,0", "py: inside its upper end"},
        {"202/2600", "", "rgb@2.08,0.02", "!255,128,0", "py: outside it"},
        {"202/2600", "左侧", "rgb@1.53,0.02", "255,128,0", "py: left-sided, up to u_0.95 = 1.645"},
        {"202/2600", "", "rgb@1.76,0.02", "!255,128,0", "py: not past it"},
        {"202/2600", "", "rgb@-3,0.002", "255,128,0", "py: open to the left edge"},
        {"202/2600", "右侧", "rgb@-1.53,0.02", "255,128,0", "py: right-sided, from −1.645"},
        {"202/2600", "", "rgb@-1.76,0.02", "!255,128,0", "py: not below it"},
        {"202/2600", "双侧", "rgb@1.85,0.02", "255,128,0", "py: two-sided again, ±1.960"},
        {"202/2600", "α增加", "rgb@1.85,0.02", "!255,128,0", "py: α 0.15, ±u_0.925 = ±1.440"},
        {"202/2600", "", "rgb@1.3,0.02", "255,128,0", "py: inside the narrower region"},
        {"202/2600", "", "rgb@-1.6,0.02", "!255,128,0", "py: outside its lower end"},
    });
}

// The probabilities' dots of page 212, orange RGB(255, 128, 0), at their
// heights: the binomial (n = 10, p = 0.5, the last figure of a window 900
// tall), the Poisson (λ = 2, of one 1600 tall) and the hypergeometric
// (n = 5, N = 20, M = 8). Sources: python3 math.comb, math.exp.
PRESS_TABLE(DistributionPresses, TheProbabilityDotsOfPage212) {
    // Heights are exact probabilities. For the binomial, C(10,5)/1024 = 252/1024 = 0.2461 and
    // C(10,2)/1024 = 45/1024 = 0.0439. The count probes expect zero curve-colour pixels in a box
    // of ±0.1 in x and ±0.015 in y around a dot, so a curve line through the dots would fail.
    // After p or λ steps, the old dot's place must be bare, so stale dots are caught. For the
    // hypergeometric figure, "M减|M增" returns M to 8 before reading C(8,2)·C(12,3)/C(20,5) = 28 ·
    // 220 / 15504 = 0.3973. One press of M减 then gives 7 · 495 / 15504 = 0.2234 at k = 1.
    Run({
        {"212/900", "", "rgb@5,0.2461;;count@4.9,0.2311>5.1,0.2611", "255,128,0;;0,255,255:0-0",
         "py: C(10,5)/2^10; hand: the dot outlined in the pen slot as well"},
        {"212/900", "", "rgb@2,0.0439", "255,128,0", "py: C(10,2)/2^10"},
        {"212/900", "", "rgb@5,0.30", "!255,128,0", "hand: no dot above"},
        {"212/900", "p减*2", "rgb@3,0.2668", "255,128,0", "py: b(3; 10, 0.3)"},
        {"212/900", "", "rgb@5,0.1029", "255,128,0", "py: b(5; 10, 0.3)"},
        {"212/900", "", "rgb@5,0.2461", "!255,128,0", "hand: the old dot gone"},
        {"212/900", "n增", "rgb@4,0.2201", "255,128,0", "py: b(4; 11, 0.3)"},
        {"212/1600", "", "rgb@3,0.1804;;count@2.9,0.165>3.1,0.195", "255,128,0;;0,255,255:0-0",
         "py: e^−2 2³/3!; hand: the dot filled and outlined in the pen slot, no curve cyan"},
        {"212/1600", "λ增*3", "rgb@3,0.2033", "255,128,0", "py: λ 2.3"},
        {"212/1600", "", "rgb@1,0.2306", "255,128,0", "py: λ 2.3"},
        {"212/1600", "", "rgb@3,0.1804", "!255,128,0", "hand: the old dot gone"},
        {"212/2400", "期望#3|M减|M增", "rgb@2,0.3973;;count@1.9,0.3823>2.1,0.4123",
         "255,128,0;;0,255,255:0-0",
         "py: 28 · 220 / C(20,5); hand: the dot outlined in the pen slot as well"},
        {"212/2400", "", "rgb@5,0.0036;;rgb@0,0.0511", "255,128,0;;255,128,0",
         "py: k = n = 5, C(8,5)/C(20,5); k = 0, C(12,5)/C(20,5)"},
        {"212/2400", "M减", "rgb@1,0.3228", "255,128,0", "py: M 7, 7 · 495 / C(20,5)"},
        {"212/2400", "", "rgb@1,0.2554", "!255,128,0", "hand: the old dot gone"},
    });
}

// The normal density of page 212 (the last figure of a window 3500 tall),
// N(0, 1), then μ and σ stepped by the page step 0.1; pressed, the figure
// shows its read-outs and the mean's line from the axis up to the density;
// the shifted Γ (λ = 5, α = 5, β = 6) the last of one 5600 tall. The
// legend's strokes at 0.05 and 0.15 of the y span below the top, from 0.05
// to 0.1 of the x span, the second one half (0, 150, 255), half (250, 255, 0);
// the read-outs in (0, 255, 255).
// Sources: python3, exp(−z²/2)/(σ√(2π)), β^α (x − λ)^(α−1) e^(−β(x−λ))/Γ(α).
PRESS_TABLE(DistributionPresses, TheNormalDensityOfPage212) {
    // Stepping μ by 0.3 shifts every density point by 0.3: φ(1) = 0.2420 is now read at 1.3, and
    // φ(−0.5) = 0.3521 at −0.2. Two σ steps give 1.2, so the peak falls to 0.3989/1.2 = 0.3324.
    // The mean line is probed at half height and near that peak, and must be absent at 0.6. After
    // "open" and a click at −1, the halved density and the distribution function switch colour at
    // the cursor: orange and blue on the left, (255, 100, 100) and yellow on the right. The final
    // σ floor counts from the reset σ 1: 1 − 15 × 0.1 = −0.5 shows as 0.10.
    Run({
        {"212/3500", "", "ink@1,0.2420;;at@-3.2,1.21625;;at@-3.2,1.1;;at@-1.3333,1.025",
         "2.5,0.9;;密度函数;;分布函数;;正态分布",
         "py: φ(1); hand: the legend a tenth across x −4..4, 1/40 and 1/9 down y −0.1..1.25, "
         "the title a third across, 1/6 down"},
        {"212/3500", "", "ink@-0.5,0.3521", "2.5,0.9", "py: φ(−0.5)"},
        {"212/3500", "", "bare@1,0.32", "2.5,0.9", "hand: above the density"},
        {"212/3500", "μ增*3", "ink@1.3,0.2420;;gap@μ增>σ减;;gap@μ增>分位数", "2.5,0.9;;89:0;;-88:0",
         "py: μ 0.3; hand: the parameters' rows 44 + 22 i nominal, 59 and 148 at 27/20, the "
         "quantile button 22 above the plot's top, −29"},
        {"212/3500", "", "ink@-0.2,0.3521", "2.5,0.9", "py: μ 0.3"},
        {"212/3500", "", "bare@-0.5,0.3521", "2.5,0.9", "py: φ(−0.8) = 0.2897 there now"},
        {"212/3500", "σ增*2", "ink@0.3,0.3324", "2.5,0.9", "py: σ 1.2, the peak"},
        {"212/3500", "", "ink@1.5,0.2016", "2.5,0.9", "py: σ 1.2, one σ out"},
        {"212/3500", "", "bare@0.3,0.3989", "2.5,0.9", "py: the old peak"},
        {"212/3500", "方差#4", "方差=σ^2=", "1.44", "hand: σ 1.2 squared"},
        {"212/3500", "", "期望=μ=", "0.30", "hand: μ 0.3"},
        {"212/3500", "", "μ=;;σ=;;at@-2,0.035;;at@1.2,0.035", "0.30;;1.20;;μ=;;σ=",
         "hand: μ 0.3, σ 1.2 under the curve, at 0.25 and 0.65 of x, 0.1 of y up"},
        {"212/3500", "", "%期望=μ=;;%方差=σ^2=;;%μ=;;%σ=",
         "0,255,255;;0,255,255;;0,255,255;;0,255,255", "hand: the read-outs in the curve slot"},
        {"212/3500", "", "rgb@0.3,0.15;;rgb@0.3,0.29", "0,255,255;;0,255,255",
         "hand: the mean line at μ, halfway up; py: and up near the density, 0.3324"},
        {"212/3500", "", "rgb@0.3,0.6", "!0,255,255", "py: it stops at the density, 0.3324"},
        {"212/3500", "", "rgb@-1.5,1.2", "0,255,255", "hand: the mean's read-out"},
        {"212/3500", "", "rgb@-1.5,1.08", "0,255,255", "hand: the variance's read-out"},
        {"212/3500", "", "rgb@-3.3,1.0475;;rgb@-3.0,1.0475", "250,255,0;;!250,255,0",
         "hand: the legend's second stroke, right half, to 0.1 of the x span only"},
        {"212/3500", "", "rgb@-3.5,1.0475;;rgb@-3.75,1.0475", "0,150,255;;!0,150,255",
         "hand: its left half, from 0.05 of the x span"},
        {"212/3500", "", "rgb@-3.4,1.1825", "0,255,255", "hand: the first stroke"},
        {"212/3500", "", "ink@-3.1,1.07;;ink@-3.0,1.07;;ink@-2.9,1.07;;ink@-2.8,1.07",
         "2.5,0.9;;2.5,0.9;;2.5,0.9;;2.5,0.9",
         "hand: 分布函数 in its own row, 1/9 of the plot down, x from −4 + 0.8"},
        {"212/5600", "期望#7", "rgb@5.8333,0.5", "0,255,255", "py: Γ's mean λ + α/β = 5 + 5/6"},
        {"212/5600", "", "rgb@5.8333,1.12", "!0,255,255", "py: it stops at the density, 1.0528"},
        {"212/5600", "", "%期望=λ+α/β=;;%方差=α/β^2=;;%α=;;%β=",
         "0,255,255;;0,255,255;;0,255,255;;0,255,255", "hand: the read-outs in the curve slot"},
        {"212/5600", "", "rgb@6.2,0.3", "!0,255,255", "py: not at 5 + 6/5, density 0.5016"},
        {"212/3500", "open|^-1,0.5", "rgb@-1.5,0.0648", "255,128,0",
         "py: φ(−1.5)/2, left of the cursor"},
        {"212/3500", "", "rgb@-1.5,0.02", "255,128,0", "hand: the line reaches the axis"},
        {"212/3500", "", "rgb@-1.5,-0.04", "!255,128,0", "hand: and stops there"},
        {"212/3500", "", "rgb@-1.5,0.16", "!255,128,0", "py: nor above φ(−1.5) = 0.1295"},
        {"212/3500", "", "rgb@-1.1,0.1089", "255,128,0", "py: φ(−1.1)/2, just left of −1"},
        {"212/3500", "", "rgb@-0.9,0.133", "255,100,100", "py: φ(−0.9)/2, just right of −1"},
        {"212/3500", "", "rgb@-0.9,0.133", "!255,128,0", "hand: the colours split at the cursor"},
        {"212/3500", "", "rgb@1,0.121;;rgb@1,0.2420", "255,100,100;;0,255,255",
         "py: φ(1)/2; φ(1), the density's points in the curve slot"},
        {"212/3500", "", "rgb@1,0.02", "255,100,100", "hand: down to the axis"},
        {"212/3500", "", "rgb@1,-0.04", "!255,100,100", "hand: not below it"},
        {"212/3500", "", "rgb@1,0.8413", "250,255,0", "py: Φ(1), the distribution function"},
        {"212/3500", "", "rgb@1,0.8413", "!0,150,255",
         "hand: past the cursor in its second colour"},
        {"212/3500", "", "rgb@-1.5,0.0668", "0,150,255", "py: Φ(−1.5) before the cursor"},
        {"212/3500", "^0.5,0.5", "rgb@0,0.2", "255,128,0", "py: φ(0)/2, now left of 0.5"},
        {"212/3500", "", "rgb@1,0.121", "255,100,100", "py: φ(1)/2, right of it"},
        {"212/3500", "", "rgb@0.4,0.184", "255,128,0", "py: φ(0.4)/2 = 0.1841"},
        {"212/3500", "", "rgb@0.6,0.1666", "255,100,100", "py: φ(0.6)/2 = 0.1666"},
        {"212/3500", "", "rgb@0.1,0.5398", "0,150,255", "py: Φ(0.1), steep near 0"},
        {"212/3500", "", "rgb@0.3,0.6179", "0,150,255", "py: Φ(0.3)"},
        {"212/3500", "", "rgb@-0.4,0.3446", "0,150,255", "py: Φ(−0.4)"},
        {"212/3500", "", "rgb@0.8,0.7881", "250,255,0", "py: Φ(0.8), past the cursor"},
        {"212/3500", "σ减*15", "σ=", "0.10", "hand: 1 − 1.5 stops at 0.1"},
    });
}

// Sources: python3 (mpmath), page 202's samples X = 1..10 and Y = 2.1, 3.5,
// 1.8, 4.2, 2.9 as one figure of two: S_w² = (82.5 + 3.9)/13 = 6.646154,
// x̄ − ȳ = 2.6, t_0.95(13) = 1.770933, half width 1.770933 · √(0.3 S_w²)
// = 2.500622.
PRESS_TABLE(DistributionPresses, TheIntervalOfTwoMeans) {
    // Two samples are pooled: S_w² = (82.5 + 3.9)/(10 + 5 − 2) = 86.4/13 = 6.646154. The factor
    // 0.3 is 1/10 + 1/5, so the half width is 1.770933 × √(0.3 × 6.646154) = 1.770933 × 1.41204 =
    // 2.5006. Around x̄ − ȳ = 5.5 − 2.9 = 2.6 this gives [0.099, 5.101]. Pressing σ已知 switches to
    // the normal quantile: σ = √(9/5) = 1.341641 and 2.6 − 1.644854 × 1.341641 = 0.393, with u's
    // index taking the place where t's index stood.
    RunScript("700DATAs(0,1,2,3,4,5,6,7,8,9,10,)\n700DATAs(1,2.1,3.5,1.8,4.2,2.9,)\n"
              "700RegionEstimate(0.6,3,44,12,0,0,0,-2,13,-0.05,0.6,0,3,10,5,0.1)\n",
              {
                  {"202", "@5,0.3", "t    (", "13", "hand: n + m − 2 degrees of freedom"},
                  {"202", "", "μ -μ :[;;μ -μ :[_#1", "0.099;;1",
                   "py: 2.6 − 2.500622, the lower end; hand: μ's first index"},
                  {"202", "", "%μ -μ :[;;%t    (", "0,255,255;;0,255,255",
                   "hand: the read-outs in the curve slot"},
                  {"202", "", "?5.101", "", "py: 2.6 + 2.500622, the upper end"},
                  {"202", "", ")=;;?=0.050;;at@3.25,0.6;;at@3.25,0.535", "1.771;;;;t    (;;μ -μ :[",
                   "py: t_0.95(13), its index α/2; x −2..13 at 0.35, y −0.05..0.6 0 and 0.1 "
                   "down"},
                  {"202", "", "at@3.836,0.509;;at@5.008,0.509", "1;;2",
                   "hand: μ₁, μ₂'s indices 3 and 9 small cells (10 px) right of μ -μ at 0.35 "
                   "of x −2..13 over 768 px (808 less two more cells of 20 for −0.0500), 0.14 down"},
                  {"202", "", "at@3.641,0.574;;at@7.820,0.535", "0.050;;5.101",
                   "hand: t's index 2 small cells right of t at 0.35 of x, 0.04 down; the upper "
                   "end 17 cells of 13 and a gap right of it, 0.1 down"},
                  {"202", "σ已知", "σ=;;at@3.641,0.574", "1.342;;0.050",
                   "py: √(0²/10 + 3²/5), σ1 0 and σ2 3; hand: u's index where t's stood"},
                  {"202", "", "u     =;;?=0.050;;at@3.25,0.6;;at@7.75,0.6", "1.645;;;;u     =;;σ=",
                   "py: u_0.95 = 1.644854, its index; at 0.35 and 0.65 of x, the top"},
                  {"202", "", "μ -μ :[", "0.393", "py: 2.6 − 1.644854 × 1.341641"},
              });
}

} // namespace
