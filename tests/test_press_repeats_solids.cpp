// Step buttons pressed again and again, each read after its presses.
#include "press_table.h"

namespace {

// Page 367: Romberg's ε from 0.1, ×5 / ×0.2 a press, a step that would
// leave [1e-6, 1e3] not taken.
PRESS_TABLE(RepeatPresses, Page367) {
    Run({
        {"367", "ε增加*3", "ε=", "12.500000", "hand: 0.1 × 5³"},
        {"367", "ε增加*3", "ε=", "312.500000", "hand: 12.5 × 5², a third × 5 passes 1000"},
        {"367", "ε减少*3", "ε=", "2.500000", "hand: 312.5 × 0.2³"},
        {"367", "ε减少*10", "=ε;;ε=", "0.00000128;;0.000001",
         "hand: 2.5 × 0.2⁹, a tenth falls under 1e-6"},
    });
}

// Page 368, the ε-N band of Xn = 1 + (−1)^n/n over x in [−0.2, 2.2]: ε a
// fraction of the span 2.4 from 0.1, ×2 / ÷2 a press, at most the whole
// span; N the last n with 1/n ≥ ε · 2.4.
PRESS_TABLE(RepeatPresses, Page368) {
    Run({
        {"368/2600", "ε增加*4", "ε=;;N=", "1.920000;;0",
         "hand: 0.1 × 2³ of 2.4, a fourth doubling passes the span; every 1/n < 1.92"},
        {"368/2600", "ε减少*3", "ε=;;N=", "0.240000;;4", "hand: 0.1 again, 1/4 ≥ 0.24 > 1/5"},
        {"368/2600", "ε减少*3", "ε=;;N=", "0.030000;;33",
         "py: 0.0125 × 2.4; 1/33 = 0.0303 ≥ 0.03 > 1/34 = 0.0294"},
    });
}

// Pages 373-377: the mesh from 50, ×3/2 and ×2/3 in whole numbers
// (75, 112, 168; 33, 22, 14; 168 → 112 → 74 → 49; 14 → 21 → 31 → 46).
// The section planes of 375-377 start at x = 1, y = 1, z = 0 and move a
// twentieth of their span a press: 0.22 in [−2.2, 2.2], 0.14 in
// [−0.4, 2.4], 0.26 in [−2.6, 2.6].
PRESS_TABLE(RepeatPresses, Page373) {
    Run({
        {"373", "增加*3", "=Meshx", "168", "hand: 50 → 75 → 112 → 168"},
        {"373", "减少*3", "=Meshx", "49", "hand: 168 → 112 → 74 → 49"},
        {"373", "增加#2*3", "=Meshy", "168", "hand: 50 → 75 → 112 → 168"},
        {"373", "减少#2*3", "=Meshy;;=Meshx", "49;;49", "hand: 168 → 112 → 74 → 49, x kept"},
    });
}

// Page 374: the cylinder's elements at t = 6.28 i/N, N = Meshx + Meshy,
// coloured from (255, 128, 0) toward (100, 250, 150) by i/N, whole parts;
// with N 98 element 20 at t 1.2816, none at N 100's t 1.256 in its colour.
PRESS_TABLE(RepeatPresses, Page374) {
    Run({
        {"374/2400", "增加*3", "=Meshx", "168", "hand: 50 → 75 → 112 → 168"},
        {"374/2400", "减少*3", "=Meshx", "49", "hand: 168 → 112 → 74 → 49"},
        {"374/2400", "增加#2*3", "=Meshy", "168", "hand: 50 → 75 → 112 → 168"},
        {"374/2400", "减少#2*3", "=Meshy;;rgb3@0.2852,0.9585,1;;rgb3@0.3096,0.9509,1",
         "49;;223,152,30;;!224,152,30", "py: 168 → 112 → 74 → 49; element 20 of 98, not of 100"},
        {"374/2400", "open|增加#3|增加*2", "=Meshx", "168",
         "hand: the helix's own mesh 50 → 168; once pressed it is the only figure drawn"},
        {"374/2400", "减少*3", "=Meshx", "49", "hand: 168 → 112 → 74 → 49"},
        {"374/2400", "增加#2*3", "=Meshy", "168", "hand: 50 → 75 → 112 → 168"},
        {"374/2400", "减少#2*3", "=Meshy", "49", "hand: 168 → 112 → 74 → 49"},
    });
}

PRESS_TABLE(RepeatPresses, Page375) {
    Run({
        {"375", "减少*3", "=Meshx", "14", "hand: 50 → 33 → 22 → 14"},
        {"375", "增加#2*3", "=Meshy", "168", "hand: 50 → 75 → 112 → 168"},
        {"375", "增加*3", "=Meshx", "46", "hand: 14 → 21 → 31 → 46"},
        {"375", "减少#2*3", "=Meshy", "49", "hand: 168 → 112 → 74 → 49"},
        {"375", "平行坐标面|z=c|下移*3", "z= ;;=p", "-0.660;;-0.66", "hand: 0 − 3 × 0.22"},
        {"375", "上移*4", "z= ", "0.220", "hand: −0.66 + 4 × 0.22"},
        {"375", "x=c|后移*3", "=m;;rgb3@0.34,0,1.5;;rgb3@0.34,1.5,0", "0.34;;255,128,0;;255,128,0",
         "hand: 1 − 3 × 0.22; the plane's lines through the axes in the pen"},
        {"375", "前移*3", "=m", "1", "hand: 0.34 + 3 × 0.22"},
        {"375", "y=c|右移*3", "=n", "1.66", "hand: 1 + 3 × 0.22"},
        {"375", "左移*3", "=n", "1", "hand: 1.66 − 3 × 0.22"},
    });
}

PRESS_TABLE(RepeatPresses, Page376) {
    Run({
        {"376", "增加*3", "=Meshx", "168", "hand: 50 → 75 → 112 → 168"},
        {"376", "减少#2*3", "=Meshy", "14", "hand: 50 → 33 → 22 → 14"},
        {"376", "减少*3", "=Meshx", "49", "hand: 168 → 112 → 74 → 49"},
        {"376", "增加#2*3", "=Meshy", "46", "hand: 14 → 21 → 31 → 46"},
        {"376", "平行坐标面|z=c|上移*5", "z= ", "0.700", "hand: 0 + 5 × 0.14"},
        {"376", "下移*3", "z= ;;=p", "0.280;;0.28", "hand: 0.7 − 3 × 0.14"},
        {"376", "x=c|前移*3", "=m", "1.66", "hand: 1 + 3 × 0.22"},
        {"376", "后移*3", "=m", "1", "hand: 1.66 − 3 × 0.22"},
        {"376", "y=c|左移*3", "=n", "0.34", "hand: 1 − 3 × 0.22"},
        {"376", "右移*3", "=n", "1", "hand: 0.34 + 3 × 0.22"},
    });
}

PRESS_TABLE(RepeatPresses, Page377) {
    Run({
        {"377", "增加*3", "=Meshx", "168", "hand: 50 → 75 → 112 → 168"},
        {"377", "减少*3", "=Meshx", "49", "hand: 168 → 112 → 74 → 49"},
        {"377", "平行坐标面|z=c|上移*3", "z= ;;=p", "0.780;;0.78", "hand: 0 + 3 × 0.26"},
        {"377", "下移*4", "z= ", "-0.260", "hand: 0.78 − 4 × 0.26"},
        {"377", "x=c|后移*3", "=m", "0.22", "hand: 1 − 3 × 0.26"},
        {"377", "前移*3", "=m", "1", "hand: 0.22 + 3 × 0.26"},
        {"377", "y=c|右移*3", "=n", "1.78", "hand: 1 + 3 × 0.26"},
        {"377", "左移*3", "=n", "1", "hand: 1.78 − 3 × 0.26"},
    });
}

} // namespace
