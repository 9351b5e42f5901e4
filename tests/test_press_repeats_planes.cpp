// Step buttons pressed again and again, each read after its presses.
#include "press_table.h"

namespace {

PRESS_TABLE(RepeatPresses, Planes) {
    Run({
        // Page 359: the pencil of planes; the mesh counts from 50, ×3/2 or ×2/3 a
        // press in whole numbers.
        {"359", "增加*3", "=Meshx;;=Meshy", "168;;50", "hand: 50 → 75 → 112 → 168, y kept"},
        {"359", "减少*3", "=Meshx;;=Meshy", "49;;50", "hand: 168 → 112 → 74 → 49"},
        {"359", "增加#2*3", "=Meshy;;=Meshx", "168;;49", "hand: 50 → 75 → 112 → 168, x kept"},
        {"359", "减少#2*3", "=Meshy;;=Meshx", "49;;49", "hand: 168 → 112 → 74 → 49"},
        // Page 360: the line's direction (0.6, 0.8, 1) ±0.1 a press; the plane
        // through M(1, 2, 1.2) across it is z = a·x + b·y + f.
        {"360", "n增*3", "n=;;m=;;=π2f", "1.100;;0.600;;4", "py: 1.2 + (0.6 + 2·1.1)/1"},
        {"360", "p减*3", "p=;;=π1a;;=π2f", "0.700;;-0.8571428571;;5.2",
         "py: −0.6/0.7, 1.2 + 2.8/0.7"},
        {"360", "增加#2*3", "=Meshy;;=Meshx", "168;;50", "hand: 50 → 75 → 112 → 168"},
        {"360", "减少#2*3", "=Meshy", "49", "hand: 168 → 112 → 74 → 49"},
        // Page 361: the common direction (0.4, 0.6, 1) ±0.1 a press; the plane
        // through M(2, 1.5, 1.2) across it.
        {"361", "m增*3", "m=;;=π1a", "0.700;;-0.7", "hand: 0.4 + 0.3, −m/p"},
        {"361", "m减*3", "m=;;=π1a", "0.400;;-0.4", "hand: 0.7 − 0.3"},
        {"361", "n减*3", "n=;;=π2f", "0.300;;2.45", "py: 1.2 + (0.4·2 + 0.3·1.5)/1"},
        {"361", "p减*3", "p=;;=π1a;;=π2f", "0.700;;-0.5714285714;;2.9857142857",
         "py: −0.4/0.7, 1.2 + 1.25/0.7"},
        {"361", "增加*3", "=Meshx;;=Meshy", "168;;50", "hand: 50 → 75 → 112 → 168"},
        {"361", "减少*3", "=Meshx", "49", "hand: 168 → 112 → 74 → 49"},
        {"361", "增加#2*3", "=Meshy;;=Meshx", "168;;49", "hand: 50 → 75 → 112 → 168"},
        {"361", "减少#2*3", "=Meshy", "49", "hand: 168 → 112 → 74 → 49"},
        // Page 363: y′ = y from y(0) = 1, h from 0.1, doubled or halved a press;
        // the table starts with Runge–Kutta, exact to h⁴ here.
        {"363", "步长增*3", "y =#2;;y =#3", "2.2224;;4.9391",
         "py: h 0.8, 1 + h + h²/2 + h³/6 + h⁴/24 and its square"},
        {"363", "步长减*3", "y =#8", "2.0138", "py: AB-M4 h 0.1 again"},
        // Page 364: the saddle's mesh counts from 50.
        {"364", "减少*3", "=Meshx;;=Meshy", "14;;50", "hand: 50 → 33 → 22 → 14"},
        {"364", "增加*3", "=Meshx", "46", "hand: 14 → 21 → 31 → 46"},
        {"364", "增加#2*3", "=Meshy;;=Meshx", "168;;46", "hand: 50 → 75 → 112 → 168"},
        {"364", "减少#2*3", "=Meshy", "49", "hand: 168 → 112 → 74 → 49"},
        // Page 365: the solid over 0 ≤ x ≤ 1, 0 ≤ y ≤ 2 in the box x −0.25..1.25,
        // y −0.5..2.5, z 0..7; a cut starts mid-box and moves a twentieth of it.
        {"365", "减少*3", "=Meshx;;=Meshy", "14;;50", "hand: 50 → 33 → 22 → 14"},
        {"365", "增加*3", "=Meshx", "46", "hand: 14 → 21 → 31 → 46"},
        {"365", "增加#2*3", "=Meshy;;=Meshx", "168;;46", "hand: 50 → 75 → 112 → 168"},
        {"365", "减少#2*3", "=Meshy", "49", "hand: 168 → 112 → 74 → 49"},
        {"365", "按x型|后移*3", "=m", "0.275", "hand: 0.5 − 3 × 1.5/20"},
        {"365", "按y型|左移*3", "=n;;=m", "0.55;;0.275", "hand: 1 − 3 × 3/20, x's cut kept"},
        {"365", "按z型|下移*3", "z= ", "2.450", "hand: 3.5 − 3 × 7/20"},
    });
}

} // namespace
