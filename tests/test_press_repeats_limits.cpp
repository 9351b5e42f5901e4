// Step buttons pressed again and again, each read after its presses.
#include "press_table.h"

namespace {

PRESS_TABLE(RepeatPresses, Limits) {
    Run({
        // Page 300: (1 + 1/x)^x → e; ε from 0.1 and the δ factor from 1, ×1.25 /
        // ×0.8 a press; the blue band e ± ε·4 (the y span 4) at x = 30.
        {"300", "ε减少*3", "=ε;;rgb@30,2.88;;rgb@30,2.97", "0.0512;;0,0,250;;!0,0,250",
         "hand: 0.1 × 0.8³; py: the band ends at e + 0.2048 = 2.9231"},
        {"300", "ε增加*3", "=ε;;rgb@30,3.1", "0.1;;0,0,250", "hand: back by 1.25³; py: e + 0.4"},
        {"300", "δ再大*3", "=δ", "1.953125", "hand: 1.25³"},
        {"300", "δ再小*3", "=δ", "1", "hand: back by 0.8³"},
        // Page 301: arctan x → π/2; the band π/2 ± 4ε right of X = cot 4ε.
        {"301", "ε增加*3", "=ε;;rgb@1.5,1", "0.1953125;;0,0,250",
         "hand: 0.1 × 1.25³; py: X = cot 0.78125 = 1.008, the band down to 0.7895"},
        {"301", "ε减少*3", "=ε;;rgb@1.5,1;;rgb@3,1.4", "0.1;;!0,0,250;;0,0,250",
         "hand: back by 0.8³; py: X = cot 0.4 = 2.365, the band 1.17 .. 1.97"},
        {"301", "δ再大*3", "=δ", "1.953125", "hand: 1.25³"},
        {"301", "δ再小*3", "=δ", "1", "hand: back by 0.8³"},
        // Page 302: arctan x → −π/2; the δ factor steps.
        {"302", "δ再大*3", "=δ", "1.953125", "hand: 1.25³"},
        {"302", "δ再小*3", "=δ", "1", "hand: back by 0.8³"},
        // Page 303: sin x / x at 0; ε a share of the y span 1.8, δ where
        // sin x / x = 1 − ε; the δ factor widens the box only, its side in
        // (199, 125, 60).
        {"303", "δ再小*3", "=δ;;rgb@0.5475,0.4;;rgb@1.0694,0.4", "0.512;;199,125,60;;!199,125,60",
         "hand: 0.8³; py: the side at 1.069413 × 0.512"},
        {"303", "δ再大*3", "=δ;;rgb@1.0694,0.4;;δ=", "1;;199,125,60;;1.069413",
         "hand: back by 1.25³; py: sin x / x = 0.82"},
        {"303", "ε减少*3", "ε=;;δ=", "0.092160;;0.754272",
         "hand: 0.1 × 0.8³ × 1.8; py: sin x / x = 0.90784 at 0.754272"},
        {"303", "ε增加*3", "ε=;;δ=", "0.180000;;1.069413", "hand: back by 1.25³; py"},
        // Page 304: cos x from the left at 0, the second figure; ε a share of the
        // y span 3, δ = arccos(1 − ε).
        {"304/2600", "ε减少*3", "ε=", "0.153600", "hand: 0.1 × 0.8³ × 3"},
        {"304/2600", "ε增加*3", "ε=;;δ=", "0.300000;;0.795399",
         "hand: back by 1.25³; py: arccos 0.7"},
        // Page 306: the chord of sin x about x0 = 0, split 0.3 : 0.7, its length
        // h · 4 (the x span); h from 0.1, ×1.25 / ×0.8; its ends dotted yellow.
        {"306/2400", "弦长增*3", "=h;;rgb@0.5469,0.52", "0.1953125;;255,255,0",
         "hand: 0.1 × 1.25³; py: B at 0.7 × 0.78125, sin 0.546875 = 0.5200"},
        {"306/2400", "弦长减*3", "=h;;rgb@0.5469,0.52", "0.1;;!255,255,0",
         "hand: back by 0.8³; py: B back at 0.28"},
        // Page 308: the secant of sin x through M (1, sin 1) and N at 1 + 4h.
        {"308", "N趋于M*3", "=h;;ink@2.5,1.4993;;bare@2.5,1.3814", "0.0578703704;;0.2,1.3;;0.2,1.3",
         "hand: 0.1 / 1.2³; py: N at 1.2315, the secant at 2.5"},
        {"308", "N离开M*3", "=h;;ink@2.5,1.3814", "0.1;;0.2,1.3", "hand: back by 1.2³; py"},
        // Pages 309 to 311: the mesh counts from 50, ×3/2 and ×2/3 a press, cut to
        // whole numbers.
        {"309", "增加*3", "=Meshx", "168", "hand: 50 → 75 → 112 → 168"},
        {"309", "减少*3", "=Meshx", "49", "hand: 168 → 112 → 74 → 49"},
        {"309", "增加#2*3", "=Meshy;;=Meshx", "168;;49", "hand: 50 → 75 → 112 → 168"},
        {"309", "减少#2*3", "=Meshy", "49", "hand: 168 → 112 → 74 → 49"},
        {"310", "减少*3", "=Meshx", "14", "hand: 50 → 33 → 22 → 14"},
        {"310", "增加*3", "=Meshx", "46", "hand: 14 → 21 → 31 → 46"},
        {"310", "减少#2*3", "=Meshy;;=Meshx", "14;;46", "hand: 50 → 33 → 22 → 14"},
        {"310", "增加#2*3", "=Meshy", "46", "hand: 14 → 21 → 31 → 46"},
        {"311", "增加#2*3", "=Meshy;;=Meshx", "168;;50", "hand: 50 → 75 → 112 → 168"},
        {"311", "减少#2*3", "=Meshy", "49", "hand: 168 → 112 → 74 → 49"},
        // Page 312: bisection of x² − 2 on [0, 2]; n from 1, ε from the script's
        // 0.0001, ×2 / ×0.5 a press.
        {"312", "n增加*3", "n=", "4", "hand: 1 + 3"},
        {"312", "n减少*3", "n=;;rgb@1.25,-0.2188", "1;;!250,255,0",
         "hand: 4 − 3, no third midpoint 1.25 at n 1"},
        {"312", "ε增加*3", "ε=", "0.000800", "hand: 0.0001 × 2³"},
        {"312", "ε减少*3", "ε=", "0.000100", "hand: back by 0.5³"},
        // Page 313: Newton's method; ε from the script's 0.0001, ×2 / ×0.5.
        {"313", "ε增加*3", "ε=", "0.000800", "hand: 0.0001 × 2³"},
        {"313", "ε减少*3", "ε=", "0.000100", "hand: back by 0.5³"},
    });
}

} // namespace
