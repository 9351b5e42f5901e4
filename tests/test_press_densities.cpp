// The continuous densities of the distributions page pressed button by
// button, each parameter three times up and down and into its bounds, with
// the read-outs they change and the density drawn at a few abscissae.
#include "press_table.h"

namespace {

// Sources: hand for the read-outs (χ²: E = n, D = 2n, n at least 2; F:
// E = m/(m − 2), D = 2m²(n + m − 2)/(n(m − 2)²(m − 4)), n at least 5, m at
// least 1, ∞ for m ≤ 2 and m ≤ 4; Γ shifted by λ = 5: E = λ + α/β, D =
// α/β², steps 0.1); python3 (mpmath) for the densities: χ²(10) 0.0668 and
// χ²(13) 0.0220 at 5, χ²(2) 0.1839 at 2 and 0.0410 at 5, χ²(3) 0.0732 at
// 5; F(9, 12) 0.6243, F(12, 12) 0.6768, F(5, 12) 0.5106, F(5, 4) 0.3976 at
// 1; Γ(5, 6) 1.008, Γ(5.3, 6) 0.8835, Γ(4.9, 6.3) 1.147, Γ(4.9, 5.9) 1.016
// at 5.5.
PRESS_TABLE(DensityPresses, ChiSquareFAndGammaParameters) {
    // The figures of the page, each alone, so that their buttons stand apart.
    RunScript("700ConDistribution(0.2,3,44,13,1,1,4,-1,30,-0.05,1.25,0,1,10,5,1)\n",
              {
                  {"212", "", "ink@5,0.0668", "25,0.5", "py: χ²(10) at 5"},
                  {"212", "n增*3", "期望=n=;;n=", "13;;13", "hand: 10 + 3, n a whole number"},
                  {"212", "", "%n=;;at@8.3,0.08", "0,255,255;;n=",
                   "hand: the parameter in the curve colour, at 0.3 of x −1..30, 0.1 of y "
                   "−0.05..1.25 up"},
                  {"212", "", "方差=2n=", "26.00", "hand: 2 · 13"},
                  {"212", "", "ink@5,0.022", "25,0.5", "py: χ²(13) at 5"},
                  {"212", "", "bare@5,0.0668", "25,0.5", "py: χ²(10)'s point gone"},
                  {"212", "n减*3", "方差=2n=", "20.00", "hand: 13 − 3 = 10"},
                  {"212", "n减*9", "期望=n=", "2", "hand: at least 2"},
                  {"212", "", "方差=2n=", "4.00", "hand: 2 · 2"},
                  {"212", "", "ink@2,0.1839", "25,0.5", "py: χ²(2) = e^{−1}/2 at 2"},
                  {"212", "", "ink@5,0.041", "25,0.5", "py: χ²(2) at 5"},
                  {"212", "", "rgb@0.9375,1.055", "0,150,255",
                   "hand: the legend's fill stroke, x −1 + 0.0625·31, y 1.25 − 0.15·1.3"},
                  {"212", "", "rgb@0.9375,1.12", "!0,150,255", "hand: level, none 0.1 down"},
                  {"212", "",
                   "seg@0.6,1.055>1.25,1.055;;seg@1.4,1.055>2.05,1.055;;seg@0.6,1.185>2.05,1.185",
                   "0,150,255;;250,255,0;;0,255,255",
                   "hand: the distribution function's legend stroke from 0.05 to 0.075 of the x "
                   "span (x 0.55 to 1.325) in the fill, on to 0.1 (x 2.1) in the first "
                   "derivative's slot; the density's at 0.05 down (y 1.185) from 0.55 to 2.1"},
                  {"212", "n增", "方差=2n=", "6.00", "hand: 2 · 3"},
                  {"212", "", "ink@5,0.0732", "25,0.5", "py: χ²(3) at 5"},
                  {"212", "α|u|^12,0.3", "α=", "0.007",
                   "py: 1 − F(11.982) of χ²(3), 0.00745: 12 lands at 330 of the 788 px plot, "
                   "−1 + 330 · 31/788"},
                  {"212", "", "at@21.487,1.081", "0.007",
                   "hand: u's index 2 small cells (10 px each) right of u at 0.7 of x −1..30 over "
                   "808 px, 0.13 down"},
                  {"212", "", "11.982;;at@8.882,0.5613;;at@20.7,1.25", "0.007;;1-α=;;α=",
                   "py: u's subscript, after u's value: α, not F(12) = 0.9926; 1-α left of "
                   "the split by a tenth of x −1..30, at F/2 + 0.05 of y −0.05..1.25; α at "
                   "0.7 across, on the top"},
                  {"212", "", "%α=;;%u    =;;%1-α=;;%期望=n=;;%方差=2n=",
                   "0,255,255;;0,255,255;;0,255,255;;0,255,255;;0,255,255",
                   "hand: the read-outs in the curve slot"},
                  // The quantile view: u given, the area up to the cursor's 3; α
                  // given, up to the quantile of the cursor's height 0.9.
                  {"212", "分位数|^3,0.9", "rgb@5,0.03", "!255,128,0", "hand: split at 3"},
                  {"212", "α|^3,0.9", "rgb@5,0.03", "255,128,0", "py: χ²(3) 0.9-quantile 6.2514"},
                  {"212", "", "rgb@7,0.01", "!255,100,100",
                   "hand: the quantile view draws no lines past the split"},
                  {"212", "", "rgb@7,0.01", "!255,128,0", "py: χ²(3) 0.0319 at 7, past it"},
                  {"212", "", "at@20.7,1.12", "u    =",
                   "hand: u under α, 0.7 across, a tenth of y −0.05..1.25 down"},
              });
    // The F density starts from n 9 and m 12 and is read over x −0.5..6 and y −0.05..1.1, as the
    // row hints give. The rows step n and m into their lower bounds of 5 and 1 and check the
    // read-outs along the way. For n 12 and m 12 the variance is 2·144·22/(12·100·8) = 0.66. The
    // mean reads 15/13 = 1.15 once m reaches 15. Eight presses down from 12 leave m at 4, where
    // the variance shows ∞. Three more presses stop at 1, where the mean shows ∞ as well. Three
    // presses up then bring m back to 4 and the mean to 2.00.
    RunScript(
        "700ConDistribution(0.4,3,44,13,1,1,5,-0.5,6,-0.05,1.1,0,1,9,12,0)\n",
        {
            {"212", "", "ink@1,0.6243", "4.5,0.7", "py: F(9, 12) at 1"},
            {"212", "n增*3", "方差=2m^2(n+m-2)/n/(m-2)^2/(m-4)=", "0.66", "hand: n 12"},
            {"212", "", "ink@1,0.6768", "4.5,0.7", "py: F(12, 12) at 1"},
            {"212", "n减*3", "方差=2m^2(n+m-2)/n/(m-2)^2/(m-4)=", "0.76", "hand: n 9"},
            {"212", "n减*5", "方差=2m^2(n+m-2)/n/(m-2)^2/(m-4)=", "1.08", "hand: n at least 5"},
            {"212", "", "ink@1,0.5106", "4.5,0.7", "py: F(5, 12) at 1"},
            {"212", "", "n=;;m=;;at@1.125,0.065;;at@3.725,0.065", "5;;12;;n=;;m=",
             "hand: n at least 5, m the script's 12; at 0.25 and 0.65 of x −0.5..6, 0.1 of y "
             "−0.05..1.1 up"},
            {"212", "", "bare@1,0.6243", "4.5,0.7", "py: F(9, 12)'s point gone"},
            {"212", "m增*3", "期望=m/(m-2)=", "1.15", "hand: 15/13"},
            {"212", "", "方差=2m^2(n+m-2)/n/(m-2)^2/(m-4)=", "0.87", "hand: n 5, m 15"},
            {"212", "m减*3", "期望=m/(m-2)=", "1.20", "hand: 12/10"},
            {"212", "m减*8", "期望=m/(m-2)=", "2.00", "hand: m 4"},
            {"212", "", "?方差=2m^2(n+m-2)/n/(m-2)^2/(m-4)=∞", "", "hand: m ≤ 4"},
            {"212", "", "ink@1,0.3976", "4.5,0.7", "py: F(5, 4) at 1"},
            {"212", "m减*3", "?期望=m/(m-2)=∞", "", "hand: m at least 1, ≤ 2"},
            {"212", "m增*3", "期望=m/(m-2)=", "2.00", "hand: 1 + 3 = 4"},
            {"212", "分位数|u|^2,0.5", "at@4.05,0.87", "u    =",
             "hand: u at 0.7 of x −0.5..6, a row lower (0.2 down y −0.05..1.1) under the variance "
             "whose 35 cells of 13 reach past 0.7 of the 808 px plot"},
        });
    // The shifted Γ density starts from λ 5, α 5 and β 6 and is read over x 4.5..8 and y
    // −0.05..1.5. Each press moves α or β by 0.1, so the mean is 5 + 5/6 = 5.83 at the start. For
    // the quantile view, the cursor's 6.835 minus λ, times the rate 6, gives 11.01; P(5, 11.01) =
    // 0.985 leaves α 0.015. The last two rows drive β and then α below 0, where each reads 0.1.
    // The mean then becomes 5 + 5/0.1 = 55 and after that 5 + 0.1/0.1 = 6. α=#2 picks the second α
    // read-out, since the quantile view shows its own α first.
    RunScript("700ConDistribution(0.2,3,44,13,1,1,6,4.5,8,-0.05,1.5,0,1,9,12,0)\n",
              {
                  {"212", "", "ink@5.5,1.008", "7.5,1.25", "py: Γ(5, 6) at 5.5"},
                  {"212", "α增*3", "期望=λ+α/β=", "5.88", "hand: 5 + 5.3/6"},
                  {"212", "", "方差=α/β^2=", "0.15", "hand: 5.3/36"},
                  {"212", "",
                   "α=;;λ=;;β=;;at@5.375,0.105;;at@6.075,0.105;;at@6.775,0.105;;at@5.6667,"
                   "1.2417",
                   "5.30;;5.00;;6.00;;α=;;λ=;;β=;;Γ分布",
                   "hand: x 4.5..8 at 0.25, 0.45, 0.65, y −0.05..1.5 0.1 up; the title a "
                   "third across, 1/6 down"},
                  {"212", "", "ink@5.5,0.8835", "7.5,1.25", "py: Γ(5.3, 6) at 5.5"},
                  {"212", "", "bare@5.5,1.008", "7.5,1.25", "py: Γ(5, 6)'s point gone"},
                  {"212", "α减*3", "期望=λ+α/β=", "5.83", "hand: 5 + 5/6"},
                  {"212", "α减", "期望=λ+α/β=", "5.82", "hand: 5 + 4.9/6"},
                  {"212", "β增*3", "期望=λ+α/β=", "5.78", "hand: 5 + 4.9/6.3"},
                  {"212", "", "方差=α/β^2=", "0.12", "hand: 4.9/6.3²"},
                  {"212", "", "ink@5.5,1.147", "7.5,1.25", "py: Γ(4.9, 6.3) at 5.5"},
                  {"212", "β减*3", "期望=λ+α/β=", "5.82", "hand: β 6"},
                  {"212", "β减", "期望=λ+α/β=", "5.83", "hand: 5 + 4.9/5.9"},
                  {"212", "", "方差=α/β^2=", "0.14", "hand: 4.9/5.9²"},
                  {"212", "", "β=", "5.90", "hand: 6 − 0.1"},
                  {"212", "", "ink@5.5,1.016", "7.5,1.25", "py: Γ(4.9, 5.9) at 5.5"},
                  // Back to α 5, β 6; the area up to the cursor's 6.835.
                  {"212", "α增|β增", "α=;;β=", "5.00;;6.00", "hand: 4.9 + 0.1, 5.9 + 0.1"},
                  {"212", "分位数|u|^6.835,0.3", "α=;;1-α=", "0.015;;0.985",
                   "python3 (mpmath): Γ(5) at rate 6 up to 6.835 − λ, P(5, 11.01) = 0.98500, "
                   "the density 0.06 there (a pixel aside moves it below 0.0005)"},
                  {"212", "β减*65", "β=;;期望=λ+α/β=", "0.10;;55.00",
                   "hand: 6 − 6.5 below 0 stands for 0.1; 5 + 5/0.1"},
                  {"212", "α减*55", "α=#2;;期望=λ+α/β=", "0.10;;6.00",
                   "hand: the parameter after the quantile view's α; 5 − 5.5 below 0 stands "
                   "for 0.1; 5 + 0.1/0.1"},
              });
    // The exponential density from λ 5: fifty steps of 0.1 down reach 0, which
    // stands for 0.1.
    RunScript("700ConDistribution(0.2,3,44,13,1,1,1,-1,6,-0.1,1.5,0,1,10,5,0)\n",
              {
                  {"212", "λ减*30", "λ=;;期望=1/λ=;;方差=1/λ^2=;;at@1.1,0.06",
                   "2.00;;0.50;;0.25;;λ=",
                   "hand: 5 − 3, 1/2, 1/4; λ at 0.3 of x −1..6, 0.1 of y −0.1..1.5 up"},
                  {"212", "λ减*20", "λ=;;期望=1/λ=", "0.10;;10.00", "hand: 5 − 5 is 0: 0.1"},
              });
    // The uniform density on [a, b] = [1, 4] from DATA1.
    RunScript("700DATA1(0,1,4,0,0,0,0,)\n"
              "700ConDistribution(0.2,3,44,13,1,1,0,-1,6,-0.1,0.6,0,1,10,5,0)\n",
              {
                  {"212", "b增", "a=;;b=", "1.00;;4.10", "hand: DATA1's a, b 4 + 0.1"},
                  {"212", "a减", "a=;;b=;;at@0.75,-0.03;;at@3.55,-0.03;;ink@2.18,0.4",
                   "0.90;;4.10;;a=;;b=;;5,0.4",
                   "hand: a 1 − 0.1; x −1..6 at 0.25 and 0.65, y −0.1..0.6 0.1 up; the "
                   "distribution function (2.18 − 0.9)/(4.1 − 0.9) = 0.4 at 2.18"},
                  {"212", "", "期望=(a+b)/2=;;方差=(b-a)^2/12=", "2.50;;0.85",
                   "hand: (0.9 + 4.1)/2; 3.2²/12 = 0.8533"},
                  {"212", "a增*33", "a=;;b=", "4.20;;4.27",
                   "hand: a 0.9 + 3.3 past b: b a + 0.01 of the x span 7"},
              });
    // Student's t from n 10, with the axes named by default.
    RunScript("700ConDistribution(0.2,3,44,13,1,1,3,-4,4,-0.05,0.5,0,1,10,5,0)\n",
              {
                  {"212", "n增", "期望=;;方差=n/(n-2)=;;?=x;;?=y;;at@0.0792,0.5",
                   "0.00;;1.22;;;;;;y",
                   "hand: 0; 11/9; the axes' default names, y 8 px right of the upright axis's "
                   "head (x −4..4 over 808 px) at the plot's top"},
                  {"212", "n减*4", "n=;;方差=n/(n-2)=", "7;;1.40", "hand: 11 − 4, 7/5"},
                  {"212", "n减*9", "n=;;?方差=n/(n-2)=∞;;ink@1,0.1925;;bare@1,0.2256",
                   "2;;;;3,0.3;;3,0.3",
                   "hand: n at least 2, ∞ for n ≤ 2; py: t(2) at 1 is 0.19245, t(7) 0.22567"},
              });
}

} // namespace
