// Step buttons pressed again and again, each read after its presses.
#include "press_table.h"

namespace {

PRESS_TABLE(RepeatPresses, Elements) {
    Run({
        // Page 341: the cylindrical volume element; dθ and dz from 0.1, ×1.25 / ×0.8
        // a press, dθ kept within 0.1..1, dz within 0.05..0.4.
        {"341", "体元|dz减*3", "=dz", "0.0512", "hand: 0.1 × 0.8³"},
        {"341", "dz减", "=dz", "0.05", "hand: 0.04096 held at 0.05"},
        {"341", "dθ增*5", "=dθ;;=dz", "0.30517578125;;0.05", "hand: 0.1 × 1.25⁵, dz kept"},
        {"341", "dθ减*3", "=dθ", "0.15625", "hand: × 0.8³"},
        {"341", "dθ减*3", "=dθ", "0.1", "hand: 0.125, 0.1, then 0.08 held at 0.1"},
        // Page 342: the area element; Meshx and Meshy from 50, ×3/2 and ×2/3 in whole numbers.
        {"342", "减少*3", "=Meshx;;=Meshy", "14;;50", "hand: 50 → 33 → 22 → 14"},
        {"342", "增加#2*3", "=Meshy;;=Meshx", "168;;14", "hand: 50 → 75 → 112 → 168"},
        // Page 345: the partial derivatives' surface, Meshy from 50.
        {"345", "增加#2*3", "=Meshy;;=Meshx", "168;;50", "hand: 50 → 75 → 112 → 168"},
        {"345", "减少#2*3", "=Meshy", "49", "hand: 168 → 112 → 74 → 49"},
        // Page 347: pumping water out; the x range's left end moves by a tenth of the
        // range a press, the vessel's axis at 0.6 of the range, its wall at
        // r(y) = √(y² + 0.3/3.1416) either side.
        {"347", "^2,0.5|→#1*3", "rgb@2.9364,0.75;;rgb@1.3140,0.75;;rgb@2.6112,0.75",
         "0,255,255;;0,255,255;;!0,255,255",
         "py: x from 0.813, axis 2.1252 ± r(0.75) 0.8112; the first wall gone"},
        {"347", "←#1*3", "rgb@2.6468,0.75;;rgb@1.0245,0.75;;rgb@2.9364,0.75",
         "0,255,255;;0,255,255;;!0,255,255", "py: x from 0.0891, axis 1.8356 ± 0.8112"},
        // Page 349: water pressure on a plate under the surface y = 0.5; its foot a
        // moves by a tenth of 1.6 − a a press, the strip at h 0.28 reaching to 0.434.
        {"349", "^2,1|→#3*3", "rgb@1.7,0.45;;rgb@1.7,0.25;;rgb@1.7,0.35",
         "!250,255,0;;!250,255,0;;!255,100,100",
         "py: a 0.2 → 0.34 → 0.466 → 0.5794, over the surface at 0.5: no plate under water"},
        {"349", "←#3*3", "rgb@1.7,0.26;;rgb@1.7,0.21;;rgb@1.7,0.35",
         "250,255,0;;!250,255,0;;255,100,100", "py: a back to 0.2416, the strip drawn again"},
        // Page 351: the captions 增加 and 减少 of the step rows change no value.
        {"351", "z0平面|增加*3", "A=;;+i;;B=;;C=;;n=", "0.4;;0.3;;-0.4;;1.0;;200",
         "hand: the z0 preset, n the script's 200"},
        {"351", "减少*3", "A=;;+i#2;;+i#3;;n=", "0.4;;0.4;;0.8;;200", "hand: still the z0 preset"},
        // Page 353: the iteration Z² + C; n from 100 ×10/8 in whole numbers, M from
        // 10⁸ doubled, at most 999999999.
        {"353", "n增*3", "n=", "195", "hand: 100 → 125 → 156 → 195"},
        {"353", "M增*3", "M=;;n=", "800000000;;195", "hand: 10⁸ × 2³"},
        {"353", "M减*3", "M=", "100000000", "hand: back by 2³"},
        {"353", "M增*4", "M=", "999999999", "hand: 1.6·10⁹ held at 999999999"},
        {"353", "n减*2", "n=", "124", "hand: 195 → 156 → 124.8"},
        // Page 355: two planes, Meshy from 50.
        {"355", "减少#2*3", "=Meshy;;=Meshx", "14;;50", "hand: 50 → 33 → 22 → 14"},
        {"355", "增加#2*3", "=Meshy", "46", "hand: 14 → 21 → 31 → 46"},
        // Page 356: the line from P0 with direction (0.4, −0.3, 1), 0.1 a press.
        {"356", "m增*3", "m=;;n=", "0.700;;-0.300", "hand: 0.4 + 3 × 0.1"},
        {"356", "n减*3", "n=;;p=", "-0.600;;1.000", "hand: −0.3 − 3 × 0.1"},
        {"356", "p减*3", "p=;;m=", "0.700;;0.700", "hand: 1 − 3 × 0.1"},
        {"356", "m减*3|n增*3|p增*3", "m=;;n=;;p=", "0.400;;-0.300;;1.000",
         "hand: back to the script's"},
        {"356", "增加*3", "=Meshx;;=Meshy", "168;;50", "hand: 50 → 75 → 112 → 168"},
        {"356", "减少*3", "=Meshx", "49", "hand: 168 → 112 → 74 → 49"},
        {"356", "增加#2*3", "=Meshy;;=Meshx", "168;;49", "hand: 50 → 75 → 112 → 168"},
        {"356", "减少#2*3", "=Meshy", "49", "hand: 168 → 112 → 74 → 49"},
        // Page 357: a line and a plane, Meshx from 50.
        {"357", "增加*3", "=Meshx;;=Meshy", "168;;50", "hand: 50 → 75 → 112 → 168"},
        {"357", "减少*3", "=Meshx", "49", "hand: 168 → 112 → 74 → 49"},
        // Page 358: two lines, L1's direction (0.5, 1, 0), 0.1 a press.
        {"358", "m增*3", "m=;;n=", "0.800;;1.000", "hand: 0.5 + 3 × 0.1"},
        {"358", "n增*3", "n=;;p=", "1.300;;0.000", "hand: 1 + 3 × 0.1"},
        {"358", "p增*3", "p=;;m=", "0.300;;0.800", "hand: 0 + 3 × 0.1"},
        {"358", "m减*3|n减*3|p减*3", "m=;;n=;;p=", "0.500;;1.000;;0.000",
         "hand: back to the script's"},
        {"358", "增加*3", "=Meshx;;=Meshy", "168;;50", "hand: 50 → 75 → 112 → 168"},
        {"358", "减少*3", "=Meshx", "49", "hand: 168 → 112 → 74 → 49"},
        {"358", "增加#2*3", "=Meshy;;=Meshx", "168;;49", "hand: 50 → 75 → 112 → 168"},
        {"358", "减少#2*3", "=Meshy", "49", "hand: 168 → 112 → 74 → 49"},
    });
}

} // namespace
