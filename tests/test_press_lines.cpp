// The line annotations pressed button by button: the direction of LINE2 on
// page 2100 turned by θ, and the direction numbers of LINE3 on page 357;
// arrows headed at their ends, and the travelling wave's pen and buttons.
#include "press_table.h"

namespace {

// Sources: python3, p = cos θ and q = sin θ for θ = π/4 + 0.1 k (the
// script's direction (1, 1), the page step 0.1), the line through (0, 1);
// the shapes and vectors of page 2100 where its script puts them, the
// ellipse's arrows 0.3 long from t = 0.3 every 0.79; the vectors a, b, a + b
// and the tangent of sin x from the cursor point P, the discs about it
// (radii in parts of the spans 6 and 5: the largest one clear of the
// region's curves) and the boundary arrows seen from (0, 0.5), each
// turning 0.2, every 0.828 from t = 0, a head's corners 2 pixels either side
// 4 back of its point (138 and 105.6 pixels a unit there; DotVector's dot
// of radius 3, 103.5 a unit); LINE3's (m, n, p) = (0.4, 0.8, 1) from its script,
// 0.1 a press.
PRESS_TABLE(LinePresses, EveryButtonOfTheLinePages) {
    // The rows build on one another in order. A row with an empty press column only reads the
    // state the rows before it left. So the θ rows trace p = cos θ step by step: θ增 takes π/4 to
    // π/4 + 0.1, θ增*2 goes on to π/4 + 0.3, θ减*4 comes back to π/4 − 0.1, and θ减*2 ends at π/4 −
    // 0.3, where the LINE2 probes sit. The page 357 block carries m, n and p the same way, and its
    // later rgb3 points need m = 0.7, n = 0.5 and p = 1.3 as their presses left them.
    Run({
        {"2100", "",
         "p=;;rgb@2.8,3.8;;rgb@-1.5,-0.5;;at@-2,4;;rgb@-0.866,0.5;;rgb@-2,2.05;;rgb@-2,2.15",
         "0.707;;80,160,255;;80,160,255;;A;;255,160,0;;255,220,0;;!255,220,0",
         "py: cos π/4; hand: LINE2 y = x + 1 runs on to the right edge x = 3 (y = 4 < 5), past "
         "x = 2 where y would meet 3, the x range's end; the line back down through (−1.5, −0.5); "
         "A "
         "named at (−2, 4); the unit arc at 150°; the ellipse's top at 1.6 + ry = 2.05, not "
         "1.6 + rx"},
        {"2100", "", "gap@θ增>θ减", "32:2",
         "hand: the turning buttons 24 apart in rows laid out for 20-pixel buttons, scaled to "
         "the real height 3 × 42 / 5 + 2 = 27: 24 × 27 / 20 = 32.4, each top truncated"},
        {"2100", "θ增", "p=", "0.633", "py: cos(π/4 + 0.1)"},
        {"2100", "", "q=;;at@-1.2,5;;at@-3,5", "0.774;;q=;;p=",
         "py: sin(π/4 + 0.1); hand: q at x min + 0.3 × 6, p at the top left corner"},
        {"2100", "", "%q=", "255,128,0", "hand: p and q in the pen colour"},
        {"2100", "", "%p=", "255,128,0", "hand"},
        {"2100", "θ增*2", "q=", "0.884", "py: sin(π/4 + 0.3)"},
        {"2100", "", "p=", "0.467", "py: cos(π/4 + 0.3)"},
        {"2100", "θ减*4", "p=", "0.774", "py: cos(π/4 − 0.1)"},
        {"2100", "", "q=", "0.633", "py: sin(π/4 − 0.1)"},
        {"2100", "θ减*2", "q=", "0.467", "py: sin(π/4 − 0.3)"},
        {"2100", "", "ink@2.5,2.3187", "2.5,-0.7", "py: LINE2 at x = 2.5, slope tan(π/4 − 0.3)"},
        {"2100", "", "ink@-1.5,0.2088;;rgb@-1.5,0.2088", "2.5,-0.7;;80,160,255",
         "py: LINE2 at x = −1.5, in its pen"},
        {"2100", "", "bare@-1.5,-0.5", "2.5,-0.7", "hand: the line at π/4 has turned"},
        {"2100", "", "rgb@-1,2", "255,80,80", "hand: the middle of A(−2, 4) to P(0, 0)"},
        {"2100", "", "rgb@2.25,3.7", "0,230,0", "hand: the triangle's right edge, halfway"},
        {"2100", "", "rgb@1.9,4.4", "0,230,0", "hand: the triangle's top corner"},
        {"2100", "", "rgb@1.9,3.5", "0,110,0", "hand: the fill inside the triangle"},
        {"2100", "", "rgb@-2,1.6", "60,60,170", "hand: the ellipse's fill at its centre"},
        {"2100", "", "rgb@-1.45,1.6", "255,220,0", "hand: the ellipse's right end, −2 + 0.55"},
        {"2100", "", "rgb@0.5,0.866", "255,160,0", "py: the unit arc at 60°"},
        {"2100", "", "bare@0.5,-0.5", "2.5,-0.7", "hand: the arc stops at π"},
        {"2100", "", "ink@1.64,1.8", "2.5,-0.7",
         "hand: x = y² − 2y + 2 through (2,0), (1,1), (2,2)"},
        {"2100", "", "ink@1.49,0.3;;rgb@1.49,0.3", "2.5,-0.7;;255,128,0",
         "hand: the same parabola at y = 0.3, in the default pen"},
        {"2100", "", "rgb@-1,1;;rgb@-1,1", "255,255,0;;!0,110,0",
         "hand: the dot row's first dot, filled in its pen, not the fill before"},
        {"2100", "", "rgb@1,1", "255,255,0", "hand: its last dot, over the parabola's vertex"},
        {"2100", "", "rgb@-1.5461,1.8541", "255,128,0", "py: the ellipse's first arrow head"},
        {"2100", "", "rgb@-1.5865,1.8967", "!255,128,0", "py: none past the head, t = 0.72"},
        {"2100", "", "rgb@-1.4810,1.4672;;rgb@-2.4852,1.3991;;rgb@-2.5426,1.5696",
         "255,128,0;;255,128,0;;!255,128,0",
         "py: the last arrow, t = 5.83 to 6.13; the fifth, 3.46 to 3.76, halfway; none from 3.06 "
         "to 3.36"},
        {"2100", "", "rgb@0.5,0;;rgb@1.5,0", "!255,128,0;;!255,128,0",
         "hand: the parabola starts at (2, 0), nothing along the axis"},
        {"2100", "^0.8,0.64", "rgb@-0.6,2.32;;at@0.8,0.64;;%A", "255,80,80;;P;;255,255,255",
         "hand: A(−2, 4) to P(0.8, 0.64), P named there in its own white"},
        {"2100", "", "rgb@-1,2", "!255,80,80", "hand: no longer to (0, 0)"},
        {"2100/2400", "△x增|△x减", "rgb@1.25,-1.05;;dir@0.5,-1.5>2,-0.6;;dir@3,-1.6>4.4,-1.2",
         "0,220,255;;0,220,255;;0,220,255",
         "hand: the arrow (0.5, −1.5) → (2, −0.6), halfway; both arrows headed at their second "
         "points"},
        {"2100/2400", "", "rgb@3.7,-1.4", "0,220,255", "hand: (3, −1.6) → (4.4, −1.2), halfway"},
        {"2100/2400", "", "rgb@2,-0.6", "0,220,255", "hand: the head of the first arrow"},
        {"2100/2400", "", "rgb@2.2144,-0.4714", "!0,220,255", "py: 0.25 past it"},
        {"2100/2400", "", "rgb@4.3748,-1.2389;;rgb@3.0252,-1.5611", "0,220,255;;!0,220,255",
         "py: below a head wing at (4.4, −1.2), none at its mirror by the tail"},
        {"2100/2400", "", "rgb@4.965,1.5;;count@4.94,1.43>5.06,1.57", "255,140,0;;255,140,0:26-42",
         "hand: the dot of the dotted vector, left of its tail (5, 1.5) where no arrow runs; in a "
         "box 0.06 either side of the tail (6 pixels), the pixel centres within 3 of it in a 6 × 6 "
         "square, 2·(6 + 6 + 4) = 32, give or take the rim, and the arrow's few pixels past it "
         "toward the box's right edge (radius 4: 2·(8 + 8 + 6 + 4) = 52)"},
        {"2100/2400", "", "rgb@5.7,1.05", "255,140,0", "hand: (5, 1.5) → (6.4, 0.6), halfway"},
        {"2100/2400", "", "bare@5.7,-1.05", "1,-1.8", "hand: nothing mirrored below"},
        {"2100/2400", "^3.5,0.5",
         "rgb@4,0.8;;dir@3.5,0.5>4.5,1.1;;dir@3.5,0.5>4.4188,-0.2718;;"
         "dir@3.5,-0.3508>4.5949,-1.3761",
         "255,255,0;;255,255,0;;255,255,0;;255,80,80",
         "hand: a = (1, 0.6) from P, halfway; py: a and b = 1.2·(2.5, −2.1)/3.265 headed away "
         "from P, the tangent from (3.5, sin 3.5) headed 1.5 along (1, cos 3.5)"},
        {"2100/2400", "", "rgb@4.3361,-0.2024", "255,255,0", "py: b, 1.2 toward (6, −1.6)"},
        {"2100/2400", "", "rgb@4.4594,0.4141", "255,255,0", "py: a + b halfway"},
        {"2100/2400", "", "rgb@4.7,1.22", "!255,255,0", "hand: a fifth past the head of a"},
        {"2100/2400", "", "rgb@4.0474,-0.8634", "255,80,80", "py: the tangent 1.5 at x = 3.5"},
        {"2100/2400", "", "rgb@4.0474,0.1619", "!255,80,80", "py: its slope's sign flipped"},
        {"2100/2400", "", "gap@△x增>△x减", "29:3",
         "hand: the step buttons 22 apart in rows laid out for 20-pixel buttons, scaled to "
         "the real height 3 × 42 / 5 + 2 = 27: 22 × 27 / 20 = 29.7, each top truncated"},
        {"2100/4400", "", "rgb@1,0.8415;;rgb@1.25,0.949;;rgb@-1.75,-0.984",
         "255,255,0;;!255,255,0;;!255,255,0",
         "py: dots(3,0,…) marks y = sin x every 6 / 12 from −3 in its pen 255,255,0 and asks for "
         "no curve: none between the dots at 1 and 1.5, −2 and −1.5"},
        {"2100/5200", "取消", "?半径减", "", "hand: the discs' own buttons"},
        {"2100/5200", "", "gap@半径增>半径减;;gap@半径减>取消", "32:2;;32:2",
         "hand: the radius buttons 24 apart in rows for 20-pixel buttons, scaled to 27: 32.4, "
         "each top truncated"},
        {"2100/5200", "^0.3,0.8", "rgb@1.8,0.8", "90,90,140", "hand: the given disc, 0.25 × 6 out"},
        {"2100/5200", "", "rgb@1.3478,0.8", "255,255,255",
         "py: the click's pixel 576 in a plot 808 wide from 132 is x = 0.2970 (y = 0.8030), "
         "r = 0.1780 clear of y = 2 − x²/2; the centre 132 + 443.99 cut, 575, the radius "
         "143.8 cut, 143, the right rim's last pixel 717, x = 1.3478"},
        {"2100/5200", "", "rgb@1.6,0.8", "!255,255,255", "hand: not out to the wall x = 1.6"},
        {"2100/5200", "", "rgb@-0.271,1.953", "255,160,0", "py: the third boundary arrow"},
        {"2100/5200", "", "rgb@-0.6523,-0.7799", "255,160,0", "py: the sixth, from t = 4.14"},
        {"2100/5200", "", "rgb@0.3362,1.9435", "!255,160,0", "py: between the second and third"},
        {"2100/5200", "", "rgb@-0.395,1.878;;dir@-0.1274,1.9919>-0.4146,1.9141",
         "255,160,0;;255,160,0",
         "py: the third arrow's head at its end (−0.4146, 1.9141), its lower corner; from the "
         "boundary point at t = 1.656, y = 2 − x²/2, to that at 1.856"},
        {"2100/5200", "", "rgb@-0.395,1.9535", "255,160,0", "py: and its upper corner"},
        {"2100/5200", "半径减", "rgb@0.7611,0.8", "255,255,255",
         "py: r 0.1 × 0.8, 64.64 of 808 cut to 64: the rim's last pixel 575 + 63, x = 0.7611"},
        {"2100/5200", "", "rgb@0.3,1.2", "255,255,255", "hand: 0.08 of the span 5 up, 0.4"},
        {"2100/5200", "", "rgb@0.86,0.8", "!255,255,255", "hand: nothing past the edge"},
        {"2100/5200", "", "rgb@0.66,0.8", "90,90,230", "hand: the fill inside it"},
        {"2100/5200", "半径减*2", "rgb@0.6072,0.8", "255,255,255", "hand: 0.1 × 0.8³ × 6 = 0.3072"},
        {"2100/5200", "", "rgb@-0.0072,0.8", "255,255,255", "hand: its left edge, 0.3 − 0.3072"},
        {"2100/5200", "", "rgb@0.3,1.056", "255,255,255", "hand: 0.0512 × 5 up"},
        {"2100/5200", "", "rgb@0.68,0.8", "!255,255,255", "hand: bare past the edge"},
        {"2100/5200", "", "rgb@0.7611,0.8", "!255,255,255", "hand: the edge of one press gone"},
        {"2100/5200", "半径增", "rgb@0.6646,0.8", "255,255,255",
         "py: 0.0512 × 1.25 = 0.064, 51.7 of 808 cut to 51: the rim's last pixel 575 + 50, "
         "x = 0.6646"},
        {"2100/5200", "", "rgb@-2.4667,2.6", "120,90,0",
         "hand: the polygon's fill in its last triangle (−1.8, 2.8), (−2.8, 2.8), (−2.8, 2.2)"},
        {"2100/5200", "", "rgb@-2.1333,2.4", "120,90,0", "hand: and in its first"},
        {"2100/5200", "", "rgb@-2.8,2.5", "255,255,0",
         "hand: the edge from the last vertex to the first"},
        {"2100/5200", "", "rgb@-2.3,2.8", "255,255,0", "hand: the edge y = 2.8, halfway"},
        {"2100/5200", "", "rgb@-2.93,2.5", "!120,90,0", "hand: no fill left of x = −2.8"},
        {"2100/5200", "", "rgb@-1.67,2.5", "!120,90,0", "hand: none right of x = −1.8"},
        {"2100/5200", "取消|^0.3,-0.5", "rgb@0.7867,-0.5;;rgb@1.1,-0.5", "255,255,255;;!90,90,230",
         "py: r = 0.0811 by y = x²/2 − 1 below, before the wall x = 1.6's 0.2167"},
        {"2100/5200", "^1.3,0.5", "rgb@1.3,0.75;;rgb@1.3,0.8229", "255,255,255;;!255,255,255",
         "py: r = 0.05 by the wall x = 1.6, not 0.0646 by the curves"},
        {"2100/5200", "^0.3,0.8|半径增*12", "rgb@0.3,-1.7;;rgb@0.3,-1.2", "90,90,140;;60,60,110",
         "hand: 0.064 × 1.25¹⁰ passes 0.5, the widest, so the given disc reaches 0.5 × 5 "
         "below the cursor, 0.8 − 2.5"},
        {"2100/4400", "open", "rgb@0.4,1.2", "120,255,120",
         "hand: BoxLine's box, its side x = 0.4"},
        {"2100/4400", "", "rgb@2.8,1.2", "120,255,120", "hand: its side x = 2.8"},
        {"2100/4400", "", "rgb@2.0,0.4", "120,255,120", "hand: its foot y = 0.4"},
        {"2100/4400", "", "rgb@1.0,2.6", "120,255,120", "hand: its top y = 2.6"},
        {"2100/4400", "", "rgb@2.8,2.7", "!120,255,120", "hand: the side x = 2.8 ends at the top"},
        {"2100/4400", "", "rgb@2.9,2.6", "!120,255,120", "hand: the top ends at x = 2.8"},
        {"2100/4400", "", "rgb@0.3,0.4", "!120,255,120", "hand: the foot starts at x = 0.4"},
        {"2100/4400", "", "rgb@-2.5,-0.5985", "200,200,0",
         "py: the row of dots on sin x, at −3 + 0.5"},
        {"2100/4400", "", "rgb@2.5,0.5985", "200,200,0", "py: its last dot, −3 + 11 × 0.5"},
        {"2100/4400", "", "rgb@2.75,0.3817;;rgb@-2.9,2.5;;rgb@-2.9,0",
         "!200,200,0;;255,60,60;;!255,60,60",
         "py: none between; hand: the graded box from the pen colour at x = −2.9, y 2.2 to 2.8"},
        {"357", "", "m=;;at3@1.5,1.5,2.3", "0.400;;P0",
         "the script, and P0 named at (1.5, 1.5, 2.3)"},
        {"357", "m增*3", "m=", "0.700", "hand: 0.4 + 0.3"},
        {"357", "m减", "m=", "0.600", "hand: 0.7 − 0.1"},
        {"357", "m减*2", "m=", "0.400", "hand: back to 0.4"},
        {"357", "n增", "n=", "0.900", "hand: 0.8 + 0.1"},
        {"357", "n增*2", "n=", "1.100", "hand: 0.8 + 0.3"},
        {"357", "n减*3", "n=", "0.800", "hand: back to 0.8"},
        {"357", "", "p=", "1.000", "the script"},
        {"357", "p增", "p=", "1.100", "hand: 1 + 0.1"},
        {"357", "p增*2", "p=", "1.300", "hand: 1 + 0.3"},
        {"357", "p减*4", "p=", "0.900", "hand: 1.3 − 0.4"},
        {"357", "", "n=", "0.800", "n keeps its value"},
        {"357", "open|打开投影", "m=", "0.400", "the script: the inset leaves the line as it was"},
        {"357", "", "p=", "1.000", "the script"},
        {"357", "", "rgb3@0,1.8,3", "!100,100,100", "hand: p= at (0, 1.8, 3) moves off the inset"},
        {"357", "open", "rgb3@1.66,1.82,2.6", "141,255,113",
         "py: P0 + 0.4·(0.4, 0.8, 1), coloured by x"},
        {"357", "", "rgb3@1.26,1.02,1.6", "107,255,147",
         "py: P0 + -0.6·(0.4, 0.8, 1), coloured by x"},
        {"357", "", "rgb3@1.0034,0.5069,0.9586", "!85,255,169",
         "py: none below π, met at s = −0.9914"},
        {"357", "", "rgb3@1.3905,1.4452,1.6524", "0,150,255",
         "py: the perpendicular to π from P0 to (1.281,1.3905,1.1048), halfway"},
        {"357", "", "rgb3@1.3029,1.4014,1.2143", "0,150,255",
         "py: the perpendicular to π from P0 to (1.281,1.3905,1.1048), near the foot"},
        {"357", "", "rgb3@1.4781,1.489,2.0905", "0,150,255",
         "py: the perpendicular to π from P0 to (1.281,1.3905,1.1048), near P0"},
        {"357", "", "rgb3@1.2262,1.3631,0.831", "!0,150,255", "py: not past the foot"},
        {"357", "", "rgb3@1.281,1.3905,1.1048", "0,150,255",
         "py: the foot's dot filled in the fill inside its rim in the pen"},
        {"357", "m增*3", "rgb3@1.78,1.82,2.6", "151,255,103",
         "py: P0 + 0.4·(0.7, 0.8, 1), coloured by x"},
        {"357", "", "rgb3@1.08,1.02,1.6", "91,255,163",
         "py: P0 + -0.6·(0.7, 0.8, 1), coloured by x"},
        {"357", "", "rgb3@0.6652,0.5459,1.0074", "!56,255,198",
         "py: none below π, met at s = −0.9426"},
        {"357", "", "rgb3@1.66,1.82,2.6", "!141,255,113",
         "py: the line of the last direction gone"},
        {"357", "n减*3", "rgb3@1.78,1.7,2.6", "151,255,103",
         "py: P0 + 0.4·(0.7, 0.5, 1), coloured by x"},
        {"357", "", "rgb3@1.08,1.2,1.6", "91,255,163",
         "py: P0 + -0.6·(0.7, 0.5, 1), coloured by x"},
        {"357", "", "rgb3@0.6485,0.8918,0.9836", "!55,255,199",
         "py: none below π, met at s = −0.9664"},
        {"357", "", "rgb3@1.78,1.82,2.6", "!151,255,103",
         "py: the line of the last direction gone"},
        {"357", "p增*3", "rgb3@1.78,1.7,2.72", "151,255,103",
         "py: P0 + 0.4·(0.7, 0.5, 1.3), coloured by x"},
        {"357", "", "rgb3@1.08,1.2,1.42", "91,255,163",
         "py: P0 + -0.6·(0.7, 0.5, 1.3), coloured by x"},
        {"357", "", "rgb3@0.7847,0.9891,0.8716", "!66,255,188",
         "py: none below π, met at s = −0.7718"},
        {"357", "", "rgb3@1.78,1.7,2.6", "!151,255,103", "py: the line of the last direction gone"},
    });
}

// Sources: python3 and the scripts. Arrows whose ends are crowded by other
// ink: the force's arrow of page 370 from the mass (0.8, 0.3) 0.4 of the
// way to the clicked point of the rod; the Xn axis of page 368 over x
// −0.2..2.2; the spring's displacement axis of page 381 at x = −2 + 0.1 ·
// 4 down from 2 − 0.01 · 4 to −2; the boundary arrows of page 320 from s =
// 1/3 and 2/3 a twentieth of the span 1.4 on, back along y = x and on along
// y = x², over the region's fill; page 2101's vectors from the origin along
// x and y, and its free vector; page 360's sides from P0 = (2.28, 2.04, 2)
// and M = (1, 2, 1.2), e = (0.6, 0.8, 1)/√2.
PRESS_TABLE(LinePresses, EachArrowHeadedAtItsEnd) {
    // Most press columns here are empty, so those rows read each page as its script leaves it.
    // Each dir or dir3 probe lists the tail first and the head second, and the head is where the
    // arrow must end. The page 2101 click at (2, 1, 0) is followed by two rows with no presses.
    // Both read that same clicked state: the filled triangle at x = 0 and the disc about the floor
    // point are counted without pressing again. The count expectation gives a range of pixels, 30
    // to 65 here, wide enough for a disc that is not quite round.
    Run({
        {"370", "^-1,1", "dir@0.8,0.3>0.08,0.58", "0,255,0", "hand: (0.8, 0.3) + 0.4·(−1.8, 0.7)"},
        {"368/2600", "", "dir@-0.2,0>2.2,0", "0,255,0", "hand: the axis to the right"},
        {"381/2400", "", "dir@-1.6,1.96>-1.6,-2", "255,100,100", "hand: the axis down"},
        {"320/2400", "",
         "dir@0.6667,0.6667>0.5967,0.5967;;dir@0.3333,0.3333>0.2633,0.2633;;"
         "dir@0.3333,0.1111>0.4033,0.1627;;dir@0.6667,0.4444>0.7367,0.5427",
         "255,128,0;;255,128,0;;255,128,0;;255,128,0", "py: s ∓ 0.07 on y = x, s ± 0.07 on y = x²"},
        {"2101", "", "dir3@0,0,0>1.5,0,0;;dir3@0,0,0>0,1.5,0", "255,90,90;;255,90,90",
         "the script"},
        {"360", "",
         "dir3@1.8557,1.4743,1.2929>0.5757,1.4343,0.4929;;dir3@2.28,2.04,2>1.8557,1.4743,1.2929;;"
         "dir3@2.28,2.04,2>1,2,1.2",
         "255,128,0;;255,128,0;;255,128,0",
         "py: P0 − e = (1.8557, 1.4743, 1.2929) to M − e; P0 to P0 − e; P0 to M, over their "
         "dots"},
        {"2101", "^2,1,0", "dir3@1,2.5,2.5>1.8,1.3,0.5", "255,120,255",
         "hand: from (1, 2.5, 2.5) 0.8 of the way to the floor point (2, 1, 0) clicked"},
        {"2101", "", "rgb3@0,2.2,1.9;;rgb3@0,2.2,1.5", "200,60,60;;!200,60,60",
         "the script: the click fills the triangle (0, 1.6, 1.6), (0, 2.8, 1.6), (0, 2.2, 2.6) "
         "in 200,60,60 from (0, 2.2, 1.9), up to its sides in 250,250,250, not below z 1.6"},
        {"2101", "", "count3@2,0.8,-0.2>2,1.2,0.2", "255,0,0:30-65",
         "py: the disc of radii 6 and 4 pixels about the clicked floor point (2, 1, 0), its "
         "rim through the pixels 6 and 4 out: some 45 pixels filled inside the rim (81 if "
         "round), a few under the free vector's line to its centre"},
    });
}

// Sources: hand. The travelling wave of page gs020 (φ = 1/(1 + x²), ψ = 0)
// at t 0: φ(2) = 0.2, drawn in the default pen (255, 128, 0); its buttons
// right of the plot from its top, 24 apart in rows laid out for 20-pixel
// buttons, scaled to the real height 3 × 42 / 5 + 2 = 27: 24 × 27 / 20 =
// 32.4, each top truncated.
PRESS_TABLE(LinePresses, TheTravellingWavesPenAndButtons) {
    // One row holds all three probes, so each reads the same unpressed page. φ(2) = 1/(1 + 2²) =
    // 0.2 puts the pen probe on the wave at t = 0. Both gap probes expect the 32.4 spacing
    // truncated to 32, as on page 2100, but with 1 after the colon where the turning buttons there
    // have 2.
    Run({
        {"gs020", "", "rgb@2,0.2;;gap@t增>t减;;gap@t减>a增", "255,128,0;;32:1;;32:1",
         "hand: u(2, 0) = φ(2); the button rows 32 apart"},
    });
}

} // namespace
