// Step buttons pressed again and again, each read after its presses.
#include "press_table.h"

namespace {

PRESS_TABLE(RepeatPresses, SeriesIntegrals) {
    Run({
        // Page 315: the Taylor polynomials of cos x about the cursor's x0 = 0, n from 1.
        {"315", "n增加*3", "级数项数n=;;rgb@2,-0.3333", "4;;255,100,100",
         "hand: 1 + 3; py: P4(2) = 1 − 2 + 16/24"},
        {"315", "n减少*3", "级数项数n=;;rgb@2,1;;rgb@0,0.5", "1;;255,100,100;;255,100,100",
         "hand: 4 − 3, P1 = 1 and x0's line again"},
        // Page 317: the mesh counts from 50 each, ×3/2 and ×2/3 a press in whole numbers.
        {"317", "增加*3", "=Meshx;;=Meshy", "168;;50", "hand: 50 → 75 → 112 → 168, y kept"},
        {"317", "减少*3", "=Meshx", "49", "hand: 168 → 112 → 74 → 49"},
        {"317", "增加#2*3", "=Meshy;;=Meshx", "168;;49", "hand: 50 → 75 → 112 → 168, x kept"},
        {"317", "减少#2*3", "=Meshy", "49", "hand: 168 → 112 → 74 → 49"},
        // Page 318: the Maclaurin scene's mesh counts from 50.
        {"318", "增加*3", "=Meshx;;=Meshy", "168;;50", "hand: 50 → 75 → 112 → 168"},
        {"318", "减少*3", "=Meshx", "49", "hand: 168 → 112 → 74 → 49"},
        {"318", "减少#2*3", "=Meshy;;=Meshx", "14;;49", "hand: 50 → 33 → 22 → 14"},
        {"318", "增加#2*3", "=Meshy", "46", "hand: 14 → 21 → 31 → 46"},
        // Page 319: the increment of Φ at the cursor x = 0, Dx = h · 6.5 with h from
        // 0.1, doubled or halved a press; cos x shaded over [0, Dx].
        {"319", "增量与微分*3", "?dx增加;;ink@0.5,0.3;;bare@0.8,0.3", ";;3.5,1.5;;3.5,1.5",
         "hand: the mode stays on, Dx 0.65"},
        {"319", "dx减少*3", "=h;;bare@0.5,0.3;;ink@0.05,0.3", "0.0125;;3.5,1.5;;3.5,1.5",
         "hand: 0.1 / 2³, Dx 0.08125"},
        {"319", "dx增加*4", "=h;;ink@1,0.3;;bare@1.5,0.5", "0.2;;3.5,1.5;;3.5,1.5",
         "hand: 0.0125 × 2⁴, Dx 1.3; py: cos 1 = 0.54, cos 1.5 = 0.07"},
        // Page 320, the strip figure: the strip along x picked at (0.5, 0.4), turned
        // along y; its width h · 1.4, h from 0.1, ×1.25 and ×0.8 a press; the lines
        // from x = y to the axis at y 0.4 and y + w.
        {"320/3400", "x_型#2|^0.5,0.4|y_型#2|dy增*3", "=h;;rgb@0.3,0.6734;;rgb@0.3,0.54",
         "0.1953125;;255,100,100;;!255,100,100",
         "hand: 0.1 × 1.25³, 0.4 + 1.4 × 0.1953 = 0.6734, none at 0.4 + 0.14"},
        {"320/3400", "dy减*3", "=h;;rgb@0.3,0.54;;rgb@0.3,0.6734", "0.1;;255,100,100;;!255,100,100",
         "hand: 0.1953125 × 0.8³, the line back at 0.4 + 0.14"},
        // Page 321: z = 4 − x²/2 − y²/4 over the base [−1.5, 1.5]² cut by the x and y
        // ranges (−2 to 2, an end a tenth of the span a press); the mesh from 50.
        {"321", "增加*3", "=Meshx;;=Meshy", "168;;50", "hand: 50 → 75 → 112 → 168"},
        {"321", "增加#2*3", "=Meshy;;=Meshx", "168;;168", "hand: 50 → 75 → 112 → 168"},
        {"321", "减少#2*3", "=Meshy", "49", "hand: 168 → 112 → 74 → 49"},
        {"321", "高斯和|↗#2*3", "高斯积分:", "25.561",
         "py: x max 2 − 0.4 − 0.36 − 0.324 = 0.916, over [−1.5, 0.916] × [−1.5, 1.5]"},
        {"321", "→*3", "高斯积分:", "20.846", "py: y min −2 + 0.4 + 0.36 + 0.324 = −0.916"},
        // Page 326, the shells: the element h from 0.1, ×1.25 and ×0.8 a press, held
        // from the steps along x to those along y.
        {"326/2400", "dx增#2*4", "=h", "0.244140625", "hand: 0.1 × 1.25⁴"},
        {"326/2400", "y型#2|dy减*3", "=h", "0.125", "hand: 0.244140625 × 0.8³"},
        // Page 327: each figure's mesh counts from 50; once a figure is pressed it is
        // the one drawn, its buttons the only ones so labelled.
        {"327/2400", "增加*3", "=Meshx;;=Meshy", "168;;50", "hand: 50 → 75 → 112 → 168"},
        {"327/2400", "减少*3", "=Meshx", "49", "hand: 168 → 112 → 74 → 49"},
        {"327/2400", "增加#2*3", "=Meshy", "168", "hand: 50 → 75 → 112 → 168"},
        {"327/2400", "减少#2*3", "=Meshy;;=Meshx", "49;;49", "hand: 168 → 112 → 74 → 49"},
        {"327/2400", "open|增加#3|增加*2", "=Meshx;;=Meshy", "168;;50",
         "hand: the second figure's, 50 → 75 → 112 → 168"},
        {"327/2400", "减少*3", "=Meshx", "49", "hand: 168 → 112 → 74 → 49"},
        {"327/2400", "增加#2*3", "=Meshy;;=Meshx", "168;;49", "hand: 50 → 75 → 112 → 168"},
        {"327/2400", "减少#2*3", "=Meshy", "49", "hand: 168 → 112 → 74 → 49"},
        // Page 332: y'' + py' + qy = cos x, p 0.3 and q 1 from the script, 0.1 a press.
        {"332", "q增大*3", "q=;;p=", "1.3000;;0.3000", "hand: 1 + 3 × 0.1, p kept"},
        {"332", "q减小*4", "q=", "0.9000", "hand: 1.3 − 4 × 0.1"},
        {"332", "p增大*2|p减小*3", "p=;;q=", "0.2000;;0.9000", "hand: 0.3 + 0.2 − 0.3, q kept"},
        // Page 337: the mesh count along y from 50.
        {"337", "增加#2*3", "=Meshy;;=Meshx", "168;;50", "hand: 50 → 75 → 112 → 168"},
        {"337", "减少#2*3", "=Meshy", "49", "hand: 168 → 112 → 74 → 49"},
        // Page 338: x on (−T/2, T/2), one term, b1 = T/π; T from 6.283185, ×0.8 and
        // ×1.25 a press; the sum b1 sin(2πx/T) tops at T/4.
        {"338", "周期减少*3", "b =;;rgb@0.8042,1.024", "1.0240;;250,255,0",
         "py: T 6.283185 × 0.8³ = 3.21699, T/π; its top at T/4"},
        {"338", "周期增加*4", "b =;;rgb@1.9635,2.5", "2.5000;;250,255,0",
         "py: T 6.283185 × 1.25 = 7.85398, T/π; its top at T/4"},
        // Page 339: the square wave's sine series (b_k = 4/(kπ), k odd, any period),
        // then the second figure's |x| over (−T/2, T/2): a0/2 = T/4,
        // a_k = −2T/(k²π²) for odd k; T from 6.283185, ×1.25 and ×0.8 a press.
        {"339/2600", "n增加*3", "展开项数: ;;b =;;b =#2", "4;;0.0000;;0.4244",
         "hand: 1 + 3, the list from b4 up; py: 4/(3π)"},
        {"339/2600", "n减少*3", "展开项数: ;;b =;;b =#2", "1;;1.2732;;(none)",
         "hand: 4 − 3; py: 4/π alone"},
        {"339/2600", "周期增加*3", "rgb@3.068,1.2732;;rgb@1.5708,1.2732", "250,255,0;;!250,255,0",
         "py: T 12.2718, 4/π at T/4; at π/2 the sum is 0.917"},
        {"339/2600", "周期减少*4", "rgb@1.2566,1.2732;;rgb@3.068,1.2732", "250,255,0;;!250,255,0",
         "py: T 5.02655, its top at T/4"},
        {"339/2600", "open|周期增加#2|周期增加*2", "a /2=;;a =", "3.0680;;-2.4868",
         "py: T 12.2718, T/4 and −2T/π²"},
        {"339/2600", "周期减少*4", "a /2=;;a =", "1.2566;;-1.0186", "py: T 5.02655"},
        {"339/2600", "n增加*3", "展开项数: ;;a =#2;;a =#4", "4;;-0.1132;;-1.0186",
         "hand: 1 + 3; py: a3 = −2T/(9π²), a1"},
        {"339/2600", "n减少*3", "展开项数: ;;a =;;a =#2", "1;;-1.0186;;(none)",
         "hand: 4 − 3, a1 alone"},
    });
}

} // namespace
