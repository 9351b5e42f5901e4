// The catalogue pages pressed button by button: the coefficient columns of
// the implicit, explicit and parametric curves (a step of 0.1 a press, two
// decimals shown) and the buttons of the classical curves, with the curve
// checked where the new coefficients put it and the old ones would not.
#include "press_table.h"

namespace {

// Sources: hand, the scripts' coefficients ± 0.1 a press; python3, points of
// the curves the last coefficients give. Page 231: a x² + b xy + c y² + d x
// + e y + f = 0 from (1, 0.5, 1, 0, 0, −4), traced from a click near it.
// Page 233: y = a x² + b x + c from (0.5, 0, −3). Page 513: x = c cos(a t +
// b), y = f sin(d t + e) from (1, 0, 2, 2, 0, 1.5).
PRESS_TABLE(CatalogPresses, ImplicitCoefficientColumn) {
    // Each press moves one coefficient by 0.1 and the rows keep the result, so a goes 1 → 1.3 →
    // 1.2. The later rows therefore start from (1.2, 0.6, 1.2, 0.1, −0.2, −3.8). The click then
    // traces that curve. At x = 1 it reduces to 1.2y² + 0.4y − 2.5 = 0, whose roots are −1.6196
    // and 1.286. The script's (1, 0.5, 1, 0, 0, −4) gives y² + 0.5y − 3 = 0 and y = 1.5, which is
    // probed bare to show the old curve is gone. At x = −1.5 the b, d and e terms fold into 1.2y²
    // − 1.1y − 1.25 = 0.
    Run({
        {"231", "a增*3", "a=", "1.30", "hand: 1 + 3 × 0.1"},
        {"231", "a减", "a=", "1.20", "hand: 1.3 − 0.1"},
        {"231", "b增*3", "b=", "0.80", "hand: 0.5 + 0.3"},
        {"231", "b减*2", "b=", "0.60", "hand: 0.8 − 0.2"},
        {"231", "c增*3", "c=", "1.30", "hand: 1 + 0.3"},
        {"231", "c减", "c=", "1.20", "hand: 1.3 − 0.1"},
        {"231", "d增*3", "d=", "0.30", "hand: 0 + 0.3"},
        {"231", "d减*2", "d=", "0.10", "hand: 0.3 − 0.2"},
        {"231", "e减*3", "e=", "-0.30", "hand: 0 − 0.3"},
        {"231", "e增", "e=", "-0.20", "hand: −0.3 + 0.1"},
        {"231", "f增*3", "f=", "-3.70", "hand: −4 + 0.3"},
        {"231", "f减", "f=", "-3.80", "hand: −3.7 − 0.1"},
        {"231", "", "a=;;gap@a=>d=", "1.20;;46:1",
         "hand: a keeps its value; the second row of read-outs a character height (1280 / 30 = "
         "42) and 4 below the first, more than a tenth of the plot's 360 or so"},
        {"231", "@1,1.3", "ink@1,-1.6196", "-3.5,-2.5",
         "py: 1.2y² + 0.4y − 2.5 = 0 at x = 1, the lower root"},
        {"231", "", "ink@-1.5,1.5771", "-3.5,-2.5", "py: 1.2y² − 1.1y − 1.25 = 0 at x = −1.5"},
        {"231", "", "bare@1,1.5", "-3.5,-2.5",
         "py: the first curve's point; the new one is at 1.286"},
        {"231", "",
         "%a=;;%b=;;%c=;;%d=;;%e=;;%f=;;rgb@1,-1.6196;;rgb@-1.5,1.5771;;rgb@-3.5,0;;rgb@0,-2.5",
         "255,128,0;;255,128,0;;255,128,0;;255,128,0;;255,128,0;;255,128,0;;0,255,255;;0,255,255;;"
         "0,255,0;;0,255,0",
         "hand: values in the pen, the curve in its slot, the axes"},
        {"231", "a减*3", "a=", "0.90", "hand: 1.2 − 0.3"},
        {"231", "c减*3", "c=", "0.90", "hand: 1.2 − 0.3"},
        {"231", "e增*3", "e=", "0.10", "hand: −0.2 + 0.3"},
        {"231", "f减*3", "f=", "-4.10", "hand: −3.8 − 0.3"},
    });
}

// Pages 233, 327 and 513 run in one table, and then each RunScript loads its own script lines and
// checks page 320 or 2100 under them. Within a page the presses accumulate row by row. A "|"
// chains several presses and clicks in one row. "@" with two numbers clicks the plot, while "@"
// with one number selects by id, as with the dot and line tools further down. On page 233, 恢复 puts
// b and c back to the script's 0 and −3 and takes the button away, so (−5.57, 5.47) must then show
// neither its face nor its lit face.
PRESS_TABLE(CatalogPresses, ExplicitAndParametricCoefficientColumns) {
    // On page 233 the coefficients reach (0.7, −0.2, −2.8). So y(2) = 2.8 − 0.4 − 2.8 = −0.4 and
    // y(−1.5) = 1.575 + 0.3 − 2.8 = −0.925, while the script's y(2) = −1 must be bare. On page 513
    // the final set is (1.1, 0.3, 2.1, 1.9, −0.1, 1.6), and t = 1 gives (2.1 cos 1.4, 1.6 sin 1.8)
    // = (0.3569, 1.5582). b增*4 lifts b from −0.1 to 0.3 so that it differs from e. The bare probes
    // 0.77 and 0.82 away then show that a press on b did not land on e. The 327 rows read each
    // surface's DATA2 set to one decimal.
    Run({
        {"233", "a增*3", "a=", "0.80", "hand: 0.5 + 0.3"},
        {"233", "a减", "a=", "0.70", "hand: 0.8 − 0.1"},
        {"233", "b减*3", "b=", "-0.30", "hand: 0 − 0.3"},
        {"233", "b增", "b=", "-0.20", "hand: −0.3 + 0.1"},
        {"233", "c增*3", "c=", "-2.70", "hand: −3 + 0.3"},
        {"233", "c减", "c=", "-2.80", "hand: −2.7 − 0.1"},
        {"233", "", "ink@2,-0.4;;gap@a增>c减", "-4.5,-4.5;;160:2",
         "hand: 0.7 × 4 − 0.4 − 2.8; the column's rows a half 27 · 24 / 20 = 32 apart (the "
         "button height 3 · 42 / 5 + 2 = 27 to the nominal 20), c's lower five halves below a's "
         "raise"},
        {"233", "", "ink@-1.5,-0.925", "-4.5,-4.5", "hand: 1.575 + 0.3 − 2.8"},
        {"233", "", "bare@2,-1;;count@5.175,-1>5.21,-4", "-4.5,-4.5;;199,200,199:150-450",
         "hand: the script's curve at x = 2; the frame's ramp (150,255,150) to (200,200,200) "
         "reaching 20 px right of the plot (x −5..5 over 548 px) over about 644: k columns short "
         "of its end, 200 − 50k/644 and 200 + 55k/644 rounded down, 199,200,199 for k up to 11, "
         "from 9 px right of the plot; here 2 or 3 columns of 105 rows below the buttons"},
        {"233", "", "%a=;;%b=;;%c=;;%d=;;%e=;;%f=;;rgb@2,-0.4;;rgb@-4.5,0;;rgb@0,-4.5",
         "255,128,0;;255,128,0;;255,128,0;;255,128,0;;255,128,0;;255,128,0;;0,255,255;;0,255,0;;0,"
         "255,0",
         "hand: values in the pen, the curve in its slot, the axes"},
        {"233", "a减*3", "a=", "0.40", "hand: 0.7 − 0.3"},
        {"233", "b增*3", "b=", "0.10", "hand: −0.2 + 0.3"},
        {"233", "c减*3", "c=", "-3.10", "hand: −2.8 − 0.3"},
        // "恢复" stands at the frame's left above the plot (x −5..5 over 548 px, y −5..5 over
        // about 344): its face in the ground colour from 4 to 31 px above the plot's top.
        {"233", "a增", "a=;;rgb@-5.57,5.47;;gap@恢复>5.0#2", "0.50;;0,64,128;;30:1",
         "hand: 0.4 + 0.1; 31 px left of the plot and 16 above it, inside the button; the "
         "button 27 · (−23)/20 = −31 px above the plot's top, the y axis's top number pushed "
         "from 8 above that top to 3 below the button's bottom (−31 + 27 + 2 + 1 = −1)"},
        {"233", "恢复", "b=;;c=;;rgb@-5.57,5.47;;rgb@-5.57,5.47",
         "0.00;;-3.00;;!0,64,128;;!250,125,120",
         "hand: the script's b and c again, the button gone, neither its face nor its lit face: "
         "the frame's ramp from (150,255,150) there"},
        // The first piecewise form from the menu, its panel open: x0 from 0.
        {"233", "@36063|@32997|x0#2*3", "x0=", "-0.3", "hand: 0 − 3 × 0.1"},
        {"233", "", "%x0=", "0,255,255", "hand: the panel's value in the curve slot"},
        {"233", "@36000|@32997", "α=", "0.0", "hand: DATA1's α 0, one decimal"},
        {"233", "α*3", "α=", "0.3", "hand: 0 + 3 × 0.1"},
        {"233", "", "%α=", "0,255,255", "hand: the panel's value in the curve slot"},
        // The surface panel: each selector shows its own DATA2 set.
        {"327", "@33142|下曲面", "a=;;b=;;c=", "1.0;;0.0;;1.0",
         "hand: the second set, z = x² + y², one decimal"},
        {"327", "上曲面", "a=;;b=;;c=", "0.0;;1.0;;0.0", "hand: the first set, z = xy"},
        {"513", "a增*3", "a=", "1.30", "hand: 1 + 0.3"},
        {"513", "a减*2", "a=", "1.10", "hand: 1.3 − 0.2"},
        {"513", "b增*3", "b=", "0.30", "hand: 0 + 0.3"},
        {"513", "b减", "b=", "0.20", "hand: 0.3 − 0.1"},
        {"513", "c减*3", "c=", "1.70", "hand: 2 − 0.3"},
        {"513", "c增", "c=", "1.80", "hand: 1.7 + 0.1"},
        {"513", "d增*3", "d=", "2.30", "hand: 2 + 0.3"},
        {"513", "d减", "d=", "2.20", "hand: 2.3 − 0.1"},
        {"513", "e增*3", "e=", "0.30", "hand: 0 + 0.3"},
        {"513", "e减", "e=", "0.20", "hand: 0.3 − 0.1"},
        {"513", "f减*3", "f=", "1.20", "hand: 1.5 − 0.3"},
        {"513", "f增", "f=", "1.30", "hand: 1.2 + 0.1"},
        {"513", "", "ink@0.4815,0.8781", "2.3,-1.8", "py: t = 1: 1.8 cos 1.3, 1.3 sin 2.4"},
        {"513", "", "ink@-1.3273,-1.2918", "2.3,-1.8", "py: t = 2: 1.8 cos 2.4, 1.3 sin 4.6"},
        {"513", "", "ink@-0.2019,0.5358", "2.3,-1.8", "py: t = 4: 1.8 cos 4.6, 1.3 sin 9"},
        {"513", "", "bare@-0.8323,-1.1352", "2.3,-1.8", "py: the script's curve at t = 2"},
        {"513", "b减*3", "b=", "-0.10", "hand: 0.2 − 0.3"},
        {"513", "c增*3", "c=", "2.10", "hand: 1.8 + 0.3"},
        {"513", "d减*3", "d=", "1.90", "hand: 2.2 − 0.3"},
        {"513", "e减*3", "e=", "-0.10", "hand: 0.2 − 0.3"},
        {"513", "f增*3", "f=", "1.60", "hand: 1.3 + 0.3"},
        {"513", "b增*4", "b=", "0.30", "hand: −0.1 + 0.4, now apart from e"},
        {"513", "", "ink@0.3569,1.5582", "2.3,-1.8", "py: t = 1: 2.1 cos 1.4, 1.6 sin 1.8"},
        {"513", "", "ink@-1.6824,-0.8477", "2.3,-1.8", "py: t = 2: 2.1 cos 2.5, 1.6 sin 3.7"},
        {"513", "", "ink@-1.1197,0.4219", "2.3,-1.8", "py: t = 3.5: 2.1 cos 4.15, 1.6 sin 6.55"},
        {"513", "", "bare@-1.0602,-1.3092", "2.3,-1.8", "py: t = 2 with b and e swapped, 0.77 off"},
        {"513", "", "bare@-1.7232,0.9896", "2.3,-1.8",
         "py: t = 3.5 with b and e swapped, 0.82 off"},
        {"513", "", "%a=;;%b=;;%c=;;%d=;;%e=;;%f=;;rgb@0.3569,1.5582;;rgb@-2.4,0;;rgb@0,-1.9",
         "255,128,0;;255,128,0;;255,128,0;;255,128,0;;255,128,0;;255,128,0;;0,255,255;;0,255,0;;0,"
         "255,0",
         "hand: values in the pen, the curve in its slot, the axes"},
        {"513", "", "at@1,1.8;;at@-0.5,1.8", "c=;;b=",
         "hand: third column at −2.5 + 0.7 × 5, row at 2 − 0.05 × 4; b's column at −2.5 + 0.4 × 5"},
    });
    // An x-type region between two curves of form 53 (α and β each), then g
    // of form 63 (x0): each curve's panel with its own values, one decimal.
    RunScript(
        "107\n107\n107\n107\n107\n107\n"
        "701Domainxy(0.3,3,44,9,53,53,0,-0.2,1.2,-0.2,1.2,0,1,2,1,1)\n",
        {
            {"320", "@32997|上曲线|β*3", "β=", "0.3", "hand: f's β 0 + 3 × 0.1"},
            {"320", "下曲线|β#2*2|α", "α=;;β=", "2.1;;-0.2", "hand: g's α 2 + 0.1, β 0 − 0.2"},
            {"320", "上曲线", "α=;;β=", "2.0;;0.3", "hand: f's own α and β"},
            {"320", "", "framed@上曲线;;framed@下曲线;;framed@结束", ";;;;",
             "hand: the selectors inside the panel of a 44-column figure"},
            {"320", "@36263|下曲线|x0*3", "x0=", "0.3", "hand: g's x0 0 + 3 × 0.1"},
        });
    // f = −x²/2 + 2 and g = x²/2 − 2 over [−1.6, 1.6], both end segments on:
    // g(±1.6) = −0.72, so g's ends drop from there to the x axis, f's rise
    // from 0.72; g itself in the curve's slot, as f is.
    RunScript("700DATA1(0,-0.5,0,2,0,0,0,)\n700DATA1(1,0.5,0,-2,0,0,0,)\n"
              "700Curve(0.4,3,44,13,39,39,0,-3,3,-3,3,-1.6,1.6,1,1)\n",
              {
                  {"2100", "", "rgb@1,-1.5;;rgb@-1.6,-0.36;;rgb@1.6,-0.36;;rgb@0,2",
                   "0,255,255;;0,255,255;;0,255,255;;0,255,255",
                   "hand: g(1) = −1.5; halfway down g's two end segments; f(0) = 2"},
                  {"2100", "@33556|@2.5,2.5", "rgb@2.5,2.5;;rgb@2.5,2.5", "255,128,0;;!0,0,0",
                   "hand: the dot tool's dot at a bare place, filled in the pen, no black"},
                  {"2100", "@33572|@-2.5,2.8|@-1.5,2|@-0.5,2.8", "rgb@-1,2.2", "255,128,0",
                   "hand: the up-down parabola tool, y = 0.8(x + 1.5)² + 2 through the clicks"},
                  {"2100", "@33560|@-2.5,-2.5|@-0.5,-1.5", "head@-2.5,-2.5>-0.5,-1.5", "255,128,0",
                   "hand: the vector tool's arrow, its head at the second click"},
                  {"2100", "@33544|@-2.5,-1|@-0.5,-2", "rgb@-1.5,-1.5;;rgb@-1,-1.75",
                   "255,128,0;;255,128,0",
                   "hand: the line tool from (−2.5, −1) to (−0.5, −2), halfway and at 3/4"},
                  {"2100", "@33559|@2,-2|@2.8,-2.4", "rgb@2.8,-2;;rgb@2,-1.6;;rgb@2,-2",
                   "255,128,0;;255,128,0;;0,150,255",
                   "hand: the ellipse tool about the first click, radii |Δx| = 0.8 and |Δy| = "
                   "0.4: its right end and top in the pen, filled inside"},
                  {"2100", "@33558|@2.3,1|@2.8,1.4",
                   "head@2.5617,1.3408>2.3254,1.3995;;head@1.8007,1.0206>1.8494,0.8266;;"
                   "head@2.5164,0.6394>2.7060,0.7666;;seg@1.8007,1.0206>1.8494,0.8266",
                   "0,255,255;;0,255,255;;0,255,255;;0,255,255",
                   "py: the ellipse about (2.3, 1), radii 0.5 and 0.4, its arrows from angle s "
                   "to s + 0.5 at s = 1.02, 3.09, 5.16, (2.3 + 0.5 cos s, 1 + 0.4 sin s); the "
                   "second's shaft along its chord, on the ellipse at both ends"},
                  {"2100", "@33564|@-2.8,-0.5|@-2.8,1", "rgb@-2.77,-0.5", "255,128,0",
                   "hand: the point vector's dot at its first click, 4 pixels beside the shaft"},
                  {"2100", "@33573|@1.2,2.8|@0.6,2.4|@1.2,2", "rgb@0.75,2.6;;rgb@0.9375,2.7",
                   "255,128,0;;255,128,0",
                   "hand: the sideways tool, x = 3.75(y − 2.4)² + 0.6 through the clicks"},
                  {"2100", "@33544|@-2,-2.5", "rgb@-2,-2.5", "255,128,0",
                   "hand: a line's first click marked in the pen until the second"},
                  {"2100", "@33547", "rgb@2.5,2.5;;rgb@-2,-2.5", "!255,128,0;;!255,128,0",
                   "hand: 关闭画线 erases the first shape, the dot, and the mark"},
                  {"2100", "@33556|@33570|@-2,0.5", "rgb@-2,0.5", "!255,128,0",
                   "hand: with the input off a click of the dot tool adds no dot"},
              });
    // The same g over the uneven [−1.6, 1.2]: its start's segment drops from
    // g(−1.6) = −0.72, not from g(1.2) = −1.28.
    RunScript("700DATA1(0,-0.5,0,2,0,0,0,)\n700DATA1(1,0.5,0,-2,0,0,0,)\n"
              "700Curve(0.4,3,44,13,39,39,0,-3,3,-3,3,-1.6,1.2,1,1)\n",
              {
                  {"2100", "", "rgb@-1.6,-0.36;;rgb@-1.6,-1;;rgb@1.2,1",
                   "0,255,255;;!0,255,255;;0,255,255",
                   "hand: halfway down g's start segment; nothing of it below g(−1.6); f's end "
                   "segment from f(1.2) = 1.28 down, above f(−1.6) = 0.72"},
              });
    // Polar: g the circle r = 1 from θ 0.3 to 1.2, both its ends joined to O;
    // f is r = −2, on the far side of O.
    RunScript("700DATA1(0,0,0,-2,0,0,0,)\n700DATA1(1,0,0,1,0,0,0,)\n"
              "700Curve(0.4,3,44,13,39,39,3,-3,3,-3,3,0.3,1.2,1,1)\n",
              {
                  {"2100", "", "rgb@0.1812,0.466;;rgb@0.4777,0.1478;;rgb@0.6967,0.7174",
                   "0,255,255;;0,255,255;;0,255,255",
                   "py: g's last ray halfway, (cos 1.2, sin 1.2)/2; its first, (cos 0.3, sin "
                   "0.3)/2; the arc at θ 0.8"},
              });
    // curve of kind 3, g's polar r = 0.5t from t = 0.5 to 2.5; of kind 2, f's
    // r = 1.5 from t = −1 to 0.5.
    RunScript("700DATA1(0,0,0,1.5,0,0,0,)\n700DATA1(1,0,0.5,0,0,0,0,)\n"
              "700Curve(0.4,3,44,13,39,39,0,-3,3,-2,2,-3,3)\n"
              "700curve(39,3,0.5,2.5,255,60,200)\n700curve(39,2,-1,0.5,60,200,255)\n",
              {
                  {"2100", "", "rgb@0.0531,0.7481;;rgb@-0.6489,0.8882;;rgb@1.3164,-0.7191",
                   "255,60,200;;255,60,200;;60,200,255",
                   "py: 0.75 (cos 1.5, sin 1.5); 1.1 (cos 2.2, sin 2.2); 1.5 (cos −0.5, sin −0.5)"},
              });
    // x = 2 cos t, y = sin t + 1 over t in [0, π/2], the start joined down to
    // the x axis: the segment from (2, 1) to (2, 0).
    RunScript("700DATA1(0,2,1,0,1,0,0,)\n700Curve(0.4,3,44,13,1,-1,1,-3,3,-3,3,0,1.5708,1,1)\n",
              {
                  {"2100", "", "rgb@2,0.5;;rgb@1.4142,1.7071", "0,255,255;;0,255,255",
                   "hand: halfway down the start's segment; the curve at t = π/4"},
              });
    // The same curve over t in [0, 1]: the end (2 cos 1, sin 1 + 1) = (1.0806,
    // 1.8415) joined straight down to the x axis.
    RunScript(
        "700DATA1(0,2,1,0,1,0,0,)\n700Curve(0.4,3,44,13,1,-1,1,-3,3,-3,3,0,1,1,1)\n",
        {
            {"2100", "", "rgb@1.0806,0.92", "0,255,255", "hand: halfway down the end's segment"},
        });
    // Form 63 broken at x0 = −1: 0.5x² − 3 to the left (−2.5 there), f = 1
    // from x0 on. A jump of the first kind: the dot of the new value filled,
    // the old one open (ground inside, its ring 3 pixels out); sgn's kind:
    // both open.
    RunScript("700DATA1(0,0.5,0,-3,0,0,1,)\n700Disconnection(1,0,-1)\n"
              "700Curve(0.4,3,44,13,63,-1,0,-5,5,-5,5,-4,4)\n",
              {
                  {"2100", "", "rgb@-1,-2.5;;ink@-0.95,-2.5;;bare@-0.915,-2.5",
                   "0,64,128;;3,-4;;3,-4",
                   "hand: 0.5 − 3 open at x0, its ring right of the point, round: nothing "
                   "7 pixels right (0.085 at 82 pixels a unit)"},
              });
    // Disconnection's first argument picks how the jump at x0 = −1 is drawn, and this script
    // differs from the one above only there, 3 in place of 1. Left of x0 the curve is 0.5 · 1 − 3
    // = −2.5, and from x0 on f = 1. Here the probe at (−1, 1) must show the ground colour, so the
    // new value's dot is open, whereas kind 1 fills it. The probe at −0.95 still finds ink about 4
    // pixels right of the old dot's centre, 0.05 at 82.8 pixels a unit, where its ring lies.
    RunScript(
        "700DATA1(0,0.5,0,-3,0,0,1,)\n700Disconnection(3,0,-1)\n"
        "700Curve(0.4,3,44,13,63,-1,0,-5,5,-5,5,-4,4)\n",
        {
            {"2100", "", "rgb@-1,1;;ink@-0.95,-2.5", "0,64,128;;3,-4", "hand: both ends open"},
        });
    // Kind 0: both ends open, the ground inside each ring; kind 2: the old
    // value's dot filled, the new one's open. The plot is 828 × 528 pixels
    // for 10 × 10: (−1.006, −2.49) lies a pixel up and left of the old
    // value's dot's centre, where the box two pixels about it holds only the
    // fill, the ring and the curve's end running in from the upper left.
    RunScript("700DATA1(0,0.5,0,-3,0,0,1,)\n700Disconnection(0,0,-1)\n"
              "700Curve(0.4,3,44,13,63,-1,0,-5,5,-5,5,-4,4)\n",
              {
                  {"2100", "", "rgb@-1.006,-2.49;;rgb@-1,1", "0,64,128;;0,64,128",
                   "hand: 0.5 − 3 and 1 both open at x0"},
              });
    // Kind 2 reverses kind 1: the old value −2.5 is filled and the new value 1 is open. The probe
    // at (−1.006, −2.49) is the same one the kind-0 script above finds in the ground colour. With
    // the old dot filled, that pixel must hold anything but ground, while (−1, 1) still shows
    // ground. Both scripts share the DATA1 and Curve lines, so only the kind decides which of the
    // two dots holds the fill.
    RunScript("700DATA1(0,0.5,0,-3,0,0,1,)\n700Disconnection(2,0,-1)\n"
              "700Curve(0.4,3,44,13,63,-1,0,-5,5,-5,5,-4,4)\n",
              {
                  {"2100", "", "rgb@-1.006,-2.49;;rgb@-1,1", "!0,64,128;;0,64,128",
                   "hand: the old value −2.5 filled, the new value 1 open"},
              });
}

// Sources: python3. Page 503: x²/a² − y²/b² = ±1 from a = b = 1, c = √(a² +
// b²) = 1.6279 at a = 1.2, b = 1.1: past a focus on its axis |PF1| − |PF2|
// = 2c, on the other axis 0; the box x = ±a for |y| ≤ b. Page
// 504: y = a x² + b x + c from (1, 1, 0), at (1.2, 0.8, 0.2) the focus
// (−b/2a, 1/4a + c − b²/4a) = (−0.3333, 0.275), the directrix 0.275 − 1/2.4
// = −0.1417; sideways the same with x and y swapped; at (0.9, 1.1, −0.1)
// the focus (−0.6111, −0.1583), the directrix −0.7139, P = (1, 1.9). Page 507: foci ±√c,
// P = (−0.3, 0.1): |PF1|·|PF2| = 1.1216 at c = 1.2, 0.8222 at c = 0.9.
// Page 510: the circle of radius 1/2 about (±1/2, 0), x in [−3, 1] or
// [−1, 3]; P = (1.5, 1) joined to O, the part from O to kP in the pen.
// Page 514: the axes of x in [−1, 1.5] and y in [−0.9, 0.9], the y axis
// (RGB(0, 255, 0)) at x = 0 the plot's height.
PRESS_TABLE(CatalogPresses, ClassicalCurves) {
    // The rows of one page share state. Page 503 reaches a = 1.2 and b = 1.1, so c = √(1.44 +
    // 1.21) = 1.6279, and a click past a focus reads 2c = 3.2558, shown as 3.26. A click on the
    // other axis reads 0.00 by symmetry, and 实轴y and 实轴x swap which axis holds the foci. Page 504
    // at (1.2, 0.8, 0.2) puts the focus at (−0.8/2.4, 0.2 + (1 − 0.64)/4.8) = (−0.3333, 0.275),
    // with the directrix 1/2.4 below it at −0.1417. 左右 swaps x and y, and 上下 swaps them back. Page
    // 507's product 1.1216 shows as 1.12.
    Run({
        {"503", "a增*3", "=m", "1.3", "hand: 1 + 3 × 0.1"},
        {"503", "a减", "=m", "1.2", "hand: 1.3 − 0.1"},
        {"503", "b增*3", "=n", "1.3", "hand: 1 + 0.3"},
        {"503", "b减*2", "=n", "1.1", "hand: 1.3 − 0.2"},
        {"503", "", "ink@1.2,0.5", "-3.5,-2", "hand: the box's side x = a"},
        {"503", "", "ink@1.2,-0.5", "-3.5,-2", "hand: that side below the axis, to −b"},
        {"503", "", "bare@1,0.5;;gap@a增>实轴y", "-3.5,-2;;161:2",
         "hand: the side at the script's a; the column's rows 24 apart from the figure's top, "
         "drawn scaled from the plot's top (18 below) by the button height 3 · 42 / 5 + 2 = 27 "
         "to the nominal 20: 27 · (24 · 5 − 18) / 20 = 137 and 27 · −18 / 20 = −24"},
        {"503", "@3.5,0", "P到两角点距离差:;;at@0,2.7", "3.26;;P到两角点距离差:",
         "py: past the focus on x, 2c = 3.2558; hand: the read-out half across x in [−4, 4], "
         "0.05 of y in [−3, 3] below the top"},
        {"503", "实轴y", "P到两角点距离差:", "0.00", "hand: P on the x axis, the foci on y"},
        {"503", "@0,2.5", "P到两角点距离差:", "3.26", "py: past the focus on y, 2c"},
        {"503", "实轴x", "P到两角点距离差:", "0.00", "hand: P on the y axis, the foci on x"},
        {"504", "a增*3", "=m", "1.3", "hand: 1 + 0.3"},
        {"504", "a减", "=m", "1.2", "hand: 1.3 − 0.1"},
        {"504", "b减*3", "=n", "0.7", "hand: 1 − 0.3"},
        {"504", "b增", "=n", "0.8", "hand: 0.7 + 0.1"},
        {"504", "c增*3", "=p", "0.3", "hand: 0 + 0.3"},
        {"504", "c减", "=p", "0.2", "hand: 0.3 − 0.1"},
        {"504", "", "ink@-3.5,-0.1417;;rgb@-0.2833,0.275;;rgb@3.4,-0.1417",
         "3.5,-2.5;;0,150,255;;0,150,255",
         "py: the directrix; the focus's dot, a little right of the axis through it; the "
         "directrix level to the right"},
        {"504", "", "ink@-0.3333,-2.5", "3.5,-2.5", "py: the axis x = −b/2a"},
        {"504", "左右", "ink@-0.1417,-2.5", "3.5,-2.5", "py: the directrix x = −0.1417"},
        {"504", "", "ink@-3.5,-0.3333", "3.5,-2.5", "py: the axis y = −0.3333"},
        {"504", "", "bare@-3.5,-0.1417", "3.5,-2.5", "hand: no level directrix now"},
        {"504", "上下", "ink@-3.5,-0.1417", "3.5,-2.5", "py: the directrix again"},
        {"504", "a减*3", "=m", "0.9", "hand: 1.2 − 0.3"},
        {"504", "b增*3", "=n", "1.1", "hand: 0.8 + 0.3"},
        {"504", "c减*3", "=p", "-0.1", "hand: 0.2 − 0.3"},
        {"504", "@1,1.9", "ink@0.1944,0.8708", "3.5,-2.5", "py: the middle of P to F"},
        {"504", "", "ink@1,0.5931", "3.5,-2.5", "py: halfway down to the directrix"},
        {"504", "", "ink@-3.5,-0.7139", "3.5,-2.5", "py: the directrix y = −0.7139"},
        {"504", "左右|@1.9,1", "ink@0.8708,0.1944", "3.5,-2.5", "py: P to F, sideways, halfway"},
        {"504", "", "ink@0.5931,1", "3.5,-2.5", "py: halfway across to the directrix x = −0.7139"},
        {"507", "", "at@-1,0", "F2", "hand: c = 1, F2 at (−√c, 0) named right of its dot"},
        {"507", "c增*3", "=m", "1.3", "hand: 1 + 0.3"},
        {"507", "c减", "=m", "1.2", "hand: 1.3 − 0.1"},
        {"507", "@-0.3,0.1", "P到F1和F2距离乘积:", "1.12", "py: 1.1216"},
        {"507", "c减*3", "P到F1和F2距离乘积:", "0.82", "py: 0.8222 at c = 0.9"},
        {"507", "", "rgb@0.9487,0;;%=F1;;%=P;;rgb@0.9487,0",
         "0,150,255;;255,128,0;;255,128,0;;!255,128,0",
         "py: F1 at (√0.9, 0); the names in the pen; the dot filled over the end of P to F1"},
        {"507", "", "rgb@-0.9487,0", "0,150,255", "py: F2 at (−√0.9, 0)"},
        {"507", "", "rgb@0.3244,0.05", "255,128,0", "py: the middle of P to F1"},
        {"507", "", "rgb@-0.6244,0.05", "255,128,0", "py: the middle of P to F2"},
        {"510", "顶点(-2a,0)", "?-3.0", "", "hand: x from −3"},
        {"510", "", "ink@-0.5,0.5;;rgb@-0.5893,1.2877;;rgb@-0.5893,-1.2877",
         "0.9,-1.4;;0,255,255;;0,255,255",
         "hand: the circle's top at x = −1/2; py: x = (1 − cos t) cos t, y = (1 − cos t) sin t "
         "at t = ±2, the coefficients (1, −1, 1, 1, −1, 1)"},
        {"510", "", "bare@0.5,0.5", "0.9,-1.4", "hand: none right of the origin"},
        {"510", "顶点(2a,0)", "!-3.0", "", "hand: x from −1 again"},
        {"510", "", "ink@0.5,0.5", "-0.9,-1.4", "hand: the circle's top at x = 1/2"},
        {"510", "", "rgb@2.08,-0.08;;%=a", "255,128,0;;255,128,0",
         "hand: the label 2a at (2a, 0), a = 1; a in the pen as well"},
        {"510", "@1.5,1", "rgb@0.334,0.2227;;%=M", "255,128,0;;255,128,0",
         "py: O to kP, k = 1 − 1/|P| = 0.4453, halfway"},
        {"510", "", "rgb@1.1,0.7333;;at@0.668,0.4453", "0,150,255;;P",
         "py: from kP on to P; the name P at kP = (0.668, 0.4453)"},
        {"505", "@1.5,0", "rgb@-0.5,0.9975;;rgb@1.5,0.5;;rgb@-1.9646,0.4987;;rgb@-1.7805,0.2045",
         "255,128,0;;255,128,0;;255,128,0;;0,150,255",
         "py: t = 1.5, the circle point (cos t − 2, sin t) = (−1.9293, 0.9975) carried across to "
         "x = t and dropped to the axis in the pen, joined to the centre (−2, 0); the angle's arc "
         "of radius 0.3 at 0.75 in the fill"},
        {"506", "@1,0",
         "rgb@-0.5,0.5403;;rgb@1,0.27;;rgb@-2,0.5;;rgb@-2.4207,0.2702;;rgb@-2.1436,0.2634;;"
         "rgb@-1.791,0.2152",
         "255,128,0;;255,128,0;;255,128,0;;255,128,0;;0,150,255;;!0,150,255",
         "py: t = 1, the circle point (−sin t − 2, cos t) = (−2.8415, 0.5403) carried across to "
         "x = t and dropped to the axis in the pen; the radius up to (−2, 1) and the spoke to the "
         "circle point halfway; the angle's arc of radius 0.3 from π/2 at 2.07 in the fill, none "
         "at 0.8"},
        {"508", "@2,0", "rgb@2,0.5;;rgb@3,1;;rgb@1.5454,1.2081;;rgb@1.0907,1.4161",
         "0,150,255;;255,128,0;;0,150,255;;255,128,0",
         "py: t = 2, the centre (2, 1) dropped to the axis in the fill, its circle's right end in "
         "the pen, the spoke to the point (t − sin t, 1 − cos t) = (1.0907, 1.4161) halfway, the "
         "point's dot"},
        {"509", "@0.5,0",
         "rgb@0.25,0.559;;rgb@0.75,0.559;;rgb@0.25,0.2795;;rgb@0.5833,0.6522;;"
         "rgb@0.7814,0.0591",
         "255,128,0;;0,150,255;;255,128,0;;0,150,255;;0,150,255",
         "py: the small circle about (0.5, √(0.5625 − 0.25)) = (0.5, 0.559), r 0.25, at angle π in "
         "the "
         "pen, at 0 under the rolled arc from −3θ to θ in the fill; its centre joined to O "
         "halfway; the spoke to (cos θ, sin θ), θ = atan(0.559/0.5), "
         "halfway; the traced astroid (cos³ u, sin³ u) at u = 0.4"},
        {"514", "", "?=1.500", "", "hand: x in [−1, 1.5] by quarters of 0.625, three decimals"},
        {"514", "", "?=-1.000", "", "hand: its own, not the y axis's two"},
        {"514", "", "?-0.90", "", "hand: y in [−0.9, 0.9], two decimals"},
        {"514", "", "rgb@0,-0.88", "0,255,0", "hand: the y axis from the plot's foot"},
        {"514", "", "rgb@0,0.85", "0,255,0", "hand: up to its head"},
    });
}

// Sources: python3, the constructions where the parameters put them; pen
// RGB(255,128,0), fill RGB(0,150,255). Page 502: a = 1.5, b = 0.7, foci
// (±1.3266, 0), P = (1.5 cos 1, 0.7 sin 1) = (0.8105, 0.589). Page 503:
// a = 1, b = 0.5, P = (√5, 1), foci ±√1.25 = ±1.118, the asymptotes y =
// ±b x/(a + 0.01). Page 505: P at x = 2: the circle point (cos 2 − 2, sin
// 2) = (−2.4161, 0.9093); page 506 the same with (−sin 2 − 2, cos 2) =
// (−2.9093, −0.4161). Page 501: the marks of a point, its radius and its
// tangent from (x + y, y − x). Page 508: P at x = 3: the rolling circle about
// (3, 1). Page 509: P at x = 0.4: C = (0.4, √(0.5625 − 0.16)) = (0.4,
// 0.6344), θ = atan(Cy/0.4) = 1.0077.
PRESS_TABLE(CatalogPresses, ClassicalConstructions) {
    // A page that is left and revisited starts again from the script's coefficients, while rows on
    // one page keep them. Page 502 first reaches a = 1 + 0.8 − 0.3 = 1.5 and b = 0.7, with foci
    // ±√(2.25 − 0.49) = ±1.3266. Its later visit, after a增*3|b减*2, has a = 1.3 and b = 0.8, with
    // foci ±1.0247, and page 503, revisited, is back at a = b = 1 with the asymptote y = x/1.01.
    // Each segment is probed halfway, near both ends and just past both, so a segment drawn too
    // long or too short fails. Once b exceeds a on page 502, the foci move to the y axis at
    // ±√(1.44 − 1) = ±0.6633.
    Run({
        {"502", "a增*8|a减*3|b减*3|@0.8105,0.589", "ink@1.0686,0.2945", "-2.5,-1.5",
         "py: the middle of P to F1"},
        {"502", "", "ink@-0.2581,0.2945", "-2.5,-1.5", "py: the middle of P to F2"},
        {"502", "", "rgb@1.3266,0;;rgb@1.3266,0", "0,150,255;;!255,128,0",
         "py: F1's dot, filled over the end of P to F1"},
        {"502", "", "rgb@-1.3266,0;;at@0,1.8", "0,150,255;;P到两角点距离和:",
         "py: F2's dot; hand: the sum half across x in [−3, 3], 0.05 of y in [−2, 2] below "
         "the top"},
        {"502", "", "ink@-0.6242,0.6365", "-2.5,-1.5", "py: the ellipse at t = 2"},
        {"502", "", "bare@0.7071,0.7071", "-2.5,-1.5", "py: the script's circle, 0.09 above"},
        {"503", "b减*5|@2.2361,1", "rgb@3.9,1.9307", "0,150,255", "py: an asymptote near x max"},
        {"503", "", "rgb@-3.9,1.9307", "0,150,255", "py: the other near x min"},
        {"503", "", "rgb@1.9,-0.9406", "0,150,255", "py: the other, halfway down"},
        {"503", "", "rgb@1,0.4", "255,128,0", "hand: the box's side x = a"},
        {"503", "", "rgb@-0.5,0.5;;rgb@0.5,-0.5", "255,128,0;;255,128,0",
         "hand: the box's top y = b and its foot y = −b"},
        {"503", "", "ink@1.677,0.5", "-3.5,-2.5", "py: the middle of P to F1"},
        {"503", "", "ink@0.559,0.5", "-3.5,-2.5", "py: the middle of P to F2"},
        {"503", "", "rgb@-1.118,0;;rgb@-1.118,0", "0,150,255;;!255,128,0",
         "py: F2's dot, filled over the end of P to F2"},
        {"503", "实轴y", "rgb@0,-1.118;;rgb@0,1.118", "0,150,255;;0,150,255",
         "py: the foci on y, one each side"},
        {"501", "", "count@1.18,-1.65>1.22,-1.5;;count@-2.45,0.78>-2.3,0.82",
         "0,255,0:10-13;;0,255,0:3-4",
         "hand: the ticks 4 px long at 1.2 up from the plot's foot, at 0.8 in from its left (x "
         "−2.4..2.4, y −1.6..1.6, about 145 px a unit): the upward one in a two-pixel pen, 2 "
         "columns of 4 + 2 rows; the rightward one a pixel thin, its end not drawn"},
        {"501", "@0.5,0.866", "rgb@0.25,0.433", "255,128,0", "hand: the radius to P, halfway"},
        {"501", "", "rgb@0.933,0.616", "0,150,255",
         "hand: the tangent from (x + y, y − x), halfway"},
        {"501", "@-0.8,0.6", "rgb@-0.4,0.3", "255,128,0", "hand: the second point's radius"},
        {"501", "", "rgb@-0.5,1", "0,150,255", "hand: the second point's tangent"},
        {"501", "", "rgb@0.25,0.433", "255,128,0", "hand: the first point's marks stay"},
        {"505", "@2,1.5", "rgb@-2.2081,0.4546", "255,128,0", "py: the middle of the radius"},
        {"505", "", "rgb@-0.2081,0.9093", "255,128,0", "py: the middle of the level line"},
        {"505", "", "rgb@2,0.4546", "255,128,0", "py: the middle of the ordinate"},
        {"505", "", "rgb@1,0.8415", "0,150,255", "py: traced up to t = 2"},
        {"505", "", "rgb@3,0.1411", "!0,150,255", "py: not traced past t = 2"},
        {"505", "", "rgb@-1.8379,0.2524", "0,150,255", "py: the angle arc at 1"},
        {"505", "", "rgb@-2.2403,0.1795", "!0,150,255", "py: the angle arc stops at 2"},
        {"506", "@2,1.5", "rgb@-2.4546,-0.2081", "255,128,0", "py: the middle of the radius"},
        {"506", "", "rgb@-0.4546,-0.4161", "255,128,0", "py: the middle of the level line"},
        {"506", "", "rgb@2,-0.2081", "255,128,0", "py: the middle of the ordinate"},
        {"506", "", "rgb@-2,0.5", "255,128,0", "hand: (−2, 1) down to the centre"},
        {"506", "", "rgb@-2.2403,0.1795", "0,150,255", "py: the angle arc at 2.5"},
        {"506", "", "rgb@-2.1961,-0.227", "!0,150,255", "py: the arc stops at 3.57"},
        {"508", "@3,2.5", "rgb@3.7071,1.7071;;rgb@3,1;;rgb@2.8589,1.99",
         "255,128,0;;255,128,0;;!0,150,255",
         "py: the rolling circle at 45°; its centre's dot; the tracer (3 − sin 3, 1 − cos 3)"},
        {"508", "", "rgb@3,0.5", "0,150,255", "hand: from the centre down to the axis"},
        {"508", "", "rgb@2.9294,1.495", "0,150,255", "py: the middle of the spoke"},
        {"508", "", "rgb@0.5025,0.9293", "0,150,255", "py: the trace at t = 1.5, over the curve"},
        {"508", "@2,0", "rgb@2,0.06", "0,150,255", "hand: P on the axis, the drop reaches y = 0"},
        {"508", "", "rgb@1.5454,1.2081", "0,150,255", "py: the spoke's middle at t = 2"},
        {"509", "@0.4,0.9", "rgb@0.2,0.3172", "255,128,0", "py: the middle of C to O"},
        {"509", "", "rgb@0.4,0.8844", "255,128,0", "py: the rolling circle's top"},
        {"509", "", "rgb@0.2759,0.6196", "0,150,255", "py: the middle of C to the tracer"},
        {"509", "", "rgb@0.6759,0.1102", "0,150,255", "py: the trace at u = 0.5, over the curve"},
        {"502", "a增*3|b减*2|@0.5,0.8", "rgb@1.0247,0", "0,150,255",
         "py: F1 at (√(1.3² − 0.8²), 0) = (1.0247, 0)"},
        {"502", "", "rgb@-1.0247,0", "0,150,255", "py: F2 at its mirror"},
        {"502", "", "%P到两角点距离和:", "255,128,0", "hand: the sum in the pen colour"},
        {"502", "", "rgb@0.5315,0.752", "255,128,0", "py: P to F1, near its first end"},
        {"502", "", "rgb@0.7623,0.4", "255,128,0", "py: P to F1, halfway"},
        {"502", "", "rgb@0.9932,0.048", "255,128,0", "py: P to F1, near its far end"},
        {"502", "", "rgb@0.4561,0.8669", "!255,128,0", "py: P to F1, not past its first end"},
        {"502", "", "rgb@1.0686,-0.0669", "!255,128,0", "py: P to F1, not past its far end"},
        {"502", "", "rgb@0.4085,0.752", "255,128,0", "py: P to F2, near its first end"},
        {"502", "", "rgb@-0.2623,0.4", "255,128,0", "py: P to F2, halfway"},
        {"502", "", "rgb@-0.9332,0.048", "255,128,0", "py: P to F2, near its far end"},
        {"502", "", "rgb@0.5708,0.8372", "!255,128,0", "py: P to F2, not past its first end"},
        {"502", "", "rgb@-1.0955,-0.0372", "!255,128,0", "py: P to F2, not past its far end"},
        {"502", "", "ink@0.7024,0.6732", "-2.5,-1.5",
         "py: the ellipse at t = 1, (a cos t, b sin t)"},
        {"502", "a减", "rgb@0.8944,0", "0,150,255", "py: a = 1.2, b = 0.8: F1 (0.8944, 0)"},
        {"502", "", "rgb@-0.8944,0", "0,150,255", "py: F2 (-0.8944, 0)"},
        {"502", "", "rgb@1.0247,0", "!0,150,255", "hand: the old F1 gone"},
        {"502", "", "rgb@0.6972,0.4", "255,128,0", "py: the middle of P to F1"},
        {"502", "", "rgb@-0.1972,0.4", "255,128,0", "py: the middle of P to F2"},
        {"502", "", "ink@-0.4994,0.7274", "-2.5,-1.5", "py: the ellipse at t = 2"},
        {"502", "b增", "rgb@0.7937,0", "0,150,255", "py: a = 1.2, b = 0.9: F1 (0.7937, 0)"},
        {"502", "", "rgb@-0.7937,0", "0,150,255", "py: F2 (-0.7937, 0)"},
        {"502", "", "rgb@0.8944,0", "!0,150,255", "hand: the old F1 gone"},
        {"502", "", "rgb@0.6469,0.4", "255,128,0", "py: the middle of P to F1"},
        {"502", "", "rgb@-0.1469,0.4", "255,128,0", "py: the middle of P to F2"},
        {"502", "", "ink@-0.4994,0.8184", "-2.5,-1.5", "py: the ellipse at t = 2"},
        {"502", "a减*2", "rgb@0.4359,0", "0,150,255", "py: a = 1.0, b = 0.9: F1 (0.4359, 0)"},
        {"502", "", "rgb@-0.4359,0", "0,150,255", "py: F2 (-0.4359, 0)"},
        {"502", "", "rgb@0.7937,0", "!0,150,255", "hand: the old F1 gone"},
        {"502", "", "rgb@0.4679,0.4", "255,128,0", "py: the middle of P to F1"},
        {"502", "", "rgb@0.0321,0.4", "255,128,0", "py: the middle of P to F2"},
        {"502", "", "ink@-0.4161,0.8184", "-2.5,-1.5", "py: the ellipse at t = 2"},
        {"502", "b增*3", "rgb@0,0.6633", "0,150,255", "py: a = 1.0, b = 1.2: F1 (0, 0.6633)"},
        {"502", "", "rgb@0,-0.6633", "0,150,255", "py: F2 (0, -0.6633)"},
        {"502", "", "rgb@0.4359,0", "!0,150,255", "hand: the old F1 gone"},
        {"502", "", "rgb@0.25,0.7317", "255,128,0", "py: the middle of P to F1"},
        {"502", "", "rgb@0.25,0.0683", "255,128,0", "py: the middle of P to F2"},
        {"502", "", "ink@-0.4161,1.0912", "-2.5,-1.5", "py: the ellipse at t = 2"},
        {"503", "", "rgb@2,1.9802", "0,150,255",
         "py: at a = b = 1 the asymptote y = x/1.01, at x = 2"},
        {"503", "", "rgb@-2,1.9802", "0,150,255", "py: and y = −x/1.01 at x = −2"},
        {"503", "", "rgb@2.5,-2.4752", "0,150,255", "py: down to the right"},
        {"503", "a增*3|b减*2|@3,1.2", "rgb@1.5264,0", "0,150,255",
         "py: a = 1.3, b = 0.8: c = √(a² + b²) = 1.5264, F1 (1.5264, 0)"},
        {"503", "", "rgb@-1.5264,0", "0,150,255", "py: F2 its mirror"},
        {"503", "", "rgb@2.9116,1.128", "255,128,0", "py: P to F1, near its first end"},
        {"503", "", "rgb@2.2632,0.6", "255,128,0", "py: P to F1, halfway"},
        {"503", "", "rgb@1.6148,0.072", "255,128,0", "py: P to F1, near its far end"},
        {"503", "", "rgb@3.062,1.2505", "!255,128,0", "py: P to F1, not past its first end"},
        {"503", "", "rgb@1.4644,-0.0505", "!255,128,0", "py: P to F1, not past its far end"},
        {"503", "", "rgb@2.7284,1.128", "255,128,0", "py: P to F2, near its first end"},
        {"503", "", "rgb@0.7368,0.6", "255,128,0", "py: P to F2, halfway"},
        {"503", "", "rgb@-1.2548,0.072", "255,128,0", "py: P to F2, near its far end"},
        {"503", "", "rgb@3.0773,1.2205", "!255,128,0", "py: P to F2, not past its first end"},
        {"503", "", "rgb@-1.6038,-0.0205", "!255,128,0", "py: P to F2, not past its far end"},
        {"503", "", "rgb@1.3,0.4", "255,128,0", "hand: the box's side x = 1.3"},
        {"503", "", "rgb@-1.3,-0.4", "255,128,0", "hand: its side x = −1.3"},
        {"503", "", "rgb@-0.65,0.8", "255,128,0", "hand: its top y = 0.8"},
        {"503", "", "rgb@0.65,-0.8", "255,128,0", "hand: its foot y = −0.8"},
        {"503", "", "rgb@1.3,0.92", "!255,128,0", "hand: the side ends at y = b"},
        {"503", "", "rgb@-1.42,0.8", "!255,128,0", "hand: the top ends at x = −a"},
        {"503", "", "rgb@2,1.2214", "0,150,255", "py: the asymptote y = b x/(a + 0.01) at x = 2"},
        {"503", "", "rgb@-2,1.2214", "0,150,255", "py: the other at x = −2"},
        {"503", "", "ink@-2.5,-1.3141", "-3.5,-2.5", "py: x²/1.69 − y²/0.64 = 1 at x = −2.5"},
        {"503", "实轴y", "rgb@0,1.5264", "0,150,255",
         "py: a = 1.3, b = 0.8: c = √(a² + b²) = 1.5264, F1 (0, 1.5264)"},
        {"503", "", "rgb@0,-1.5264", "0,150,255", "py: F2 its mirror"},
        {"503", "", "rgb@1.5,1.3632", "255,128,0", "py: the middle of P to F1"},
        {"503", "", "rgb@1.5,-0.1632", "255,128,0", "py: the middle of P to F2"},
        {"503", "", "rgb@1.3,0.4", "255,128,0", "hand: the box's side x = 1.3"},
        {"503", "", "rgb@-1.3,-0.4", "255,128,0", "hand: its side x = −1.3"},
        {"503", "", "rgb@-0.65,0.8", "255,128,0", "hand: its top y = 0.8"},
        {"503", "", "rgb@0.65,-0.8", "255,128,0", "hand: its foot y = −0.8"},
        {"503", "", "rgb@2,1.2214", "0,150,255", "py: the asymptote y = b x/(a + 0.01) at x = 2"},
        {"503", "", "rgb@-2,1.2214", "0,150,255", "py: the other at x = −2"},
        {"503", "a减", "rgb@0,1.4422", "0,150,255",
         "py: a = 1.2, b = 0.8: c = √(a² + b²) = 1.4422, F1 (0, 1.4422)"},
        {"503", "", "rgb@0,-1.4422", "0,150,255", "py: F2 its mirror"},
        {"503", "", "rgb@1.5,1.3211", "255,128,0", "py: the middle of P to F1"},
        {"503", "", "rgb@1.5,-0.1211", "255,128,0", "py: the middle of P to F2"},
        {"503", "", "rgb@1.2,0.4", "255,128,0", "hand: the box's side x = 1.2"},
        {"503", "", "rgb@-1.2,-0.4", "255,128,0", "hand: its side x = −1.2"},
        {"503", "", "rgb@-0.6,0.8", "255,128,0", "hand: its top y = 0.8"},
        {"503", "", "rgb@0.6,-0.8", "255,128,0", "hand: its foot y = −0.8"},
        {"503", "", "rgb@2,1.3223", "0,150,255", "py: the asymptote y = b x/(a + 0.01) at x = 2"},
        {"503", "", "rgb@-2,1.3223", "0,150,255", "py: the other at x = −2"},
        {"503", "b增", "rgb@0,1.5", "0,150,255",
         "py: a = 1.2, b = 0.9: c = √(a² + b²) = 1.5000, F1 (0, 1.5)"},
        {"503", "", "rgb@0,-1.5", "0,150,255", "py: F2 its mirror"},
        {"503", "", "rgb@1.5,1.35", "255,128,0", "py: the middle of P to F1"},
        {"503", "", "rgb@1.5,-0.15", "255,128,0", "py: the middle of P to F2"},
        {"503", "", "rgb@1.2,0.45", "255,128,0", "hand: the box's side x = 1.2"},
        {"503", "", "rgb@-1.2,-0.45", "255,128,0", "hand: its side x = −1.2"},
        {"503", "", "rgb@-0.6,0.9", "255,128,0", "hand: its top y = 0.9"},
        {"503", "", "rgb@0.6,-0.9", "255,128,0", "hand: its foot y = −0.9"},
        {"503", "", "rgb@2,1.4876", "0,150,255", "py: the asymptote y = b x/(a + 0.01) at x = 2"},
        {"503", "", "rgb@-2,1.4876", "0,150,255", "py: the other at x = −2"},
        {"503", "实轴x", "rgb@1.5,0", "0,150,255",
         "py: a = 1.2, b = 0.9: c = √(a² + b²) = 1.5000, F1 (1.5, 0)"},
        {"503", "", "rgb@-1.5,0", "0,150,255", "py: F2 its mirror"},
        {"503", "", "rgb@2.25,0.6", "255,128,0", "py: the middle of P to F1"},
        {"503", "", "rgb@0.75,0.6", "255,128,0", "py: the middle of P to F2"},
        {"503", "", "rgb@1.2,0.45", "255,128,0", "hand: the box's side x = 1.2"},
        {"503", "", "rgb@-1.2,-0.45", "255,128,0", "hand: its side x = −1.2"},
        {"503", "", "rgb@-0.6,0.9", "255,128,0", "hand: its top y = 0.9"},
        {"503", "", "rgb@0.6,-0.9", "255,128,0", "hand: its foot y = −0.9"},
        {"503", "", "rgb@2,1.4876", "0,150,255", "py: the asymptote y = b x/(a + 0.01) at x = 2"},
        {"503", "", "rgb@-2,1.4876", "0,150,255", "py: the other at x = −2"},
        {"503", "", "rgb@1.3,0.4", "!255,128,0", "hand: the side at the old a gone"},
        {"503", "a减*2", "rgb@1.3454,0", "0,150,255",
         "py: a = 1.0, b = 0.9: c = √(a² + b²) = 1.3454, F1 (1.3454, 0)"},
        {"503", "", "rgb@-1.3454,0", "0,150,255", "py: F2 its mirror"},
        {"503", "", "rgb@2.1727,0.6", "255,128,0", "py: the middle of P to F1"},
        {"503", "", "rgb@0.8273,0.6", "255,128,0", "py: the middle of P to F2"},
        {"503", "", "rgb@1,0.45", "255,128,0", "hand: the box's side x = 1.0"},
        {"503", "", "rgb@-1,-0.45", "255,128,0", "hand: its side x = −1.0"},
        {"503", "", "rgb@-0.5,0.9", "255,128,0", "hand: its top y = 0.9"},
        {"503", "", "rgb@0.5,-0.9", "255,128,0", "hand: its foot y = −0.9"},
        {"503", "", "rgb@2,1.7822", "0,150,255", "py: the asymptote y = b x/(a + 0.01) at x = 2"},
        {"503", "", "rgb@-2,1.7822", "0,150,255", "py: the other at x = −2"},
        {"504", "a增*5|b减*3|c增*2|@1.5,2", "rgb@-0.2333,0.285", "0,150,255",
         "py: (a, b, c) = (1.5, 0.7, 0.2): the focus (−b/2a, c − b²/4a + 1/4a) = (-0.2333, "
         "0.2850)"},
        {"504", "", "rgb@-3.5,-0.0483", "0,150,255",
         "py: the directrix y = c − b²/4a − 1/4a = -0.0483"},
        {"504", "", "rgb@-0.2333,-2.5", "0,150,255", "py: the axis x = −b/2a"},
        {"504", "", "rgb@1.5,2", "255,128,0", "py: P to the focus, at its first end"},
        {"504", "", "rgb@0.6333,1.1425", "255,128,0", "py: P to the focus, halfway"},
        {"504", "", "rgb@-0.2333,0.285", "255,128,0", "py: P to the focus, at its far end"},
        {"504", "", "rgb@1.5569,2.0563", "!255,128,0",
         "py: P to the focus, not past its first end"},
        {"504", "", "rgb@-0.2902,0.2287", "!255,128,0", "py: P to the focus, not past its far end"},
        {"504", "", "rgb@1.5,2", "255,128,0", "py: P to the directrix, at its first end"},
        {"504", "", "rgb@1.5,0.9758", "255,128,0", "py: P to the directrix, halfway"},
        {"504", "", "rgb@1.5,-0.0483", "255,128,0", "py: P to the directrix, at its far end"},
        {"504", "", "rgb@1.5,2.08", "!255,128,0", "py: P to the directrix, not past its first end"},
        {"504", "", "rgb@1.5,-0.1283", "!255,128,0",
         "py: P to the directrix, not past its far end"},
        {"504", "a减", "rgb@-0.25,0.2911", "0,150,255",
         "py: (a, b, c) = (1.4, 0.7, 0.2): the focus (−b/2a, c − b²/4a + 1/4a) = (-0.2500, "
         "0.2911)"},
        {"504", "", "rgb@-3.5,-0.0661", "0,150,255",
         "py: the directrix y = c − b²/4a − 1/4a = -0.0661"},
        {"504", "", "rgb@-0.25,-2.5", "0,150,255", "py: the axis x = −b/2a"},
        {"504", "", "rgb@0.625,1.1455", "255,128,0", "py: the middle of P to the focus"},
        {"504", "", "rgb@1.5,-0.0661", "255,128,0", "py: P to the directrix, at its foot"},
        {"504", "", "rgb@1.5,-0.1661", "!255,128,0", "py: and not past it"},
        {"504", "b增", "rgb@-0.2857,0.2643", "0,150,255",
         "py: (a, b, c) = (1.4, 0.8, 0.2): the focus (−b/2a, c − b²/4a + 1/4a) = (-0.2857, "
         "0.2643)"},
        {"504", "", "rgb@-3.5,-0.0929", "0,150,255",
         "py: the directrix y = c − b²/4a − 1/4a = -0.0929"},
        {"504", "", "rgb@-0.2857,-2.5", "0,150,255", "py: the axis x = −b/2a"},
        {"504", "", "rgb@0.6071,1.1321", "255,128,0", "py: the middle of P to the focus"},
        {"504", "", "rgb@1.5,-0.0929", "255,128,0", "py: P to the directrix, at its foot"},
        {"504", "", "rgb@1.5,-0.1929", "!255,128,0", "py: and not past it"},
        {"504", "c减*3", "rgb@-0.2857,-0.0357", "0,150,255",
         "py: (a, b, c) = (1.4, 0.8, -0.1): the focus (−b/2a, c − b²/4a + 1/4a) = (-0.2857, "
         "-0.0357)"},
        {"504", "", "rgb@-3.5,-0.3929", "0,150,255",
         "py: the directrix y = c − b²/4a − 1/4a = -0.3929"},
        {"504", "", "rgb@-0.2857,-2.5;;rgb@-0.2857,2.9", "0,150,255;;0,150,255",
         "py: the axis x = −b/2a, from the foot to the top"},
        {"504", "", "rgb@0.6071,0.9821", "255,128,0", "py: the middle of P to the focus"},
        {"504", "", "rgb@1.5,-0.3929", "255,128,0", "py: P to the directrix, at its foot"},
        {"504", "", "rgb@1.5,-0.4929", "!255,128,0", "py: and not past it"},
        {"504", "左右", "rgb@-0.0357,-0.2857", "0,150,255",
         "py: sideways, (a, b, c) = (1.4, 0.8, -0.1): the focus (-0.0357, -0.2857)"},
        {"504", "", "rgb@-0.3929,-2.5;;rgb@-0.3929,2.9", "0,150,255;;0,150,255",
         "py: the directrix x = -0.3929, from the foot to the top"},
        {"504", "", "rgb@-3.5,-0.2857;;rgb@3.5,-0.2857", "0,150,255;;0,150,255",
         "py: the axis y = −b/2a, from the left to the right"},
        {"504", "", "rgb@1.5,2", "255,128,0", "py: P to the focus, at its first end"},
        {"504", "", "rgb@0.7321,0.8571", "255,128,0", "py: P to the focus, halfway"},
        {"504", "", "rgb@-0.0357,-0.2857", "255,128,0", "py: P to the focus, at its far end"},
        {"504", "", "rgb@1.5446,2.0664", "!255,128,0",
         "py: P to the focus, not past its first end"},
        {"504", "", "rgb@-0.0803,-0.3521", "!255,128,0",
         "py: P to the focus, not past its far end"},
        {"504", "", "rgb@1.5,2", "255,128,0", "py: P to the directrix, at its first end"},
        {"504", "", "rgb@0.5536,2", "255,128,0", "py: P to the directrix, halfway"},
        {"504", "", "rgb@-0.3929,2", "255,128,0", "py: P to the directrix, at its far end"},
        {"504", "", "rgb@1.58,2", "!255,128,0", "py: P to the directrix, not past its first end"},
        {"504", "", "rgb@-0.4729,2", "!255,128,0", "py: P to the directrix, not past its far end"},
        {"504", "b增*2", "rgb@-0.1,-0.3571", "0,150,255",
         "py: sideways, (a, b, c) = (1.4, 1.0, -0.1): the focus (-0.1000, -0.3571)"},
        {"504", "", "rgb@-0.4571,-2.5", "0,150,255", "py: the directrix x = -0.4571"},
        {"504", "", "rgb@-3.5,-0.3571", "0,150,255", "py: the axis y = −b/2a"},
        {"504", "", "rgb@0.7,0.8214", "255,128,0", "py: the middle of P to the focus"},
        {"504", "", "rgb@-0.4571,2", "255,128,0", "py: P to the directrix, at its foot"},
        {"504", "", "rgb@-0.5571,2", "!255,128,0", "py: and not past it"},
        {"504", "c增*4", "rgb@0.3,-0.3571", "0,150,255",
         "py: sideways, (a, b, c) = (1.4, 1.0, 0.3): the focus (0.3000, -0.3571)"},
        {"504", "", "rgb@-0.0571,-2.5", "0,150,255", "py: the directrix x = -0.0571"},
        {"504", "", "rgb@-3.5,-0.3571", "0,150,255", "py: the axis y = −b/2a"},
        {"504", "", "rgb@0.9,0.8214", "255,128,0", "py: the middle of P to the focus"},
        {"504", "", "rgb@-0.0571,2", "255,128,0", "py: P to the directrix, at its foot"},
        {"504", "", "rgb@-0.1571,2", "!255,128,0", "py: and not past it"},
        {"507", "c增*3|@-0.5,0.3", "rgb@1.1402,0", "0,150,255",
         "py: c = 1.3: F1 at (√c, 0) = (1.1402, 0)"},
        {"507", "", "rgb@-1.1402,0", "0,150,255", "py: F2 its mirror"},
        {"507", "", "rgb@-0.4508,0.291", "255,128,0", "py: P to F1, near its first end"},
        {"507", "", "rgb@0.3201,0.15", "255,128,0", "py: P to F1, halfway"},
        {"507", "", "rgb@1.091,0.009", "255,128,0", "py: P to F1, near its far end"},
        {"507", "", "rgb@-0.5787,0.3144", "!255,128,0", "py: P to F1, not past its first end"},
        {"507", "", "rgb@-0.5192,0.291", "255,128,0", "py: P to F2, near its first end"},
        {"507", "", "rgb@-0.8201,0.15", "255,128,0", "py: P to F2, halfway"},
        {"507", "", "rgb@-1.121,0.009", "255,128,0", "py: P to F2, near its far end"},
        {"507", "", "rgb@-0.4276,0.3339", "!255,128,0", "py: P to F2, not past its first end"},
        {"507", "c减", "rgb@1.0954,0", "0,150,255", "py: c = 1.2: F1 at (√c, 0) = (1.0954, 0)"},
        {"507", "", "rgb@-1.0954,0", "0,150,255", "py: F2 its mirror"},
        {"507", "", "rgb@0.2977,0.15", "255,128,0", "py: the middle of P to F1"},
        {"507", "", "rgb@-0.7977,0.15", "255,128,0", "py: the middle of P to F2"},
        {"507", "", "rgb@1.0157,0.015", "255,128,0", "py: P to F1 near F1"},
        {"507", "c减*4", "rgb@0.8944,0", "0,150,255", "py: c = 0.8: F1 at (√c, 0) = (0.8944, 0)"},
        {"507", "", "rgb@-0.8944,0", "0,150,255", "py: F2 its mirror"},
        {"507", "", "rgb@0.1972,0.15", "255,128,0", "py: the middle of P to F1"},
        {"507", "", "rgb@-0.6972,0.15", "255,128,0", "py: the middle of P to F2"},
        {"507", "", "rgb@0.8247,0.015", "255,128,0", "py: P to F1 near F1"},
        {"510", "@1.2,0.9", "rgb@0.8,0.6", "0,150,255",
         "py: P to O in the fill, k = 1 − 1/|P| = 0.3333, between kP and P"},
        {"510", "", "rgb@1.16,0.87", "0,150,255", "py: near P"},
        {"510", "", "rgb@0.2,0.15", "255,128,0", "py: O to kP in the pen, halfway"},
        {"510", "", "rgb@0.368,0.276", "255,128,0", "py: near kP"},
        {"510", "", "rgb@0.464,0.348", "!255,128,0", "py: not past kP"},
        {"510", "", "rgb@1.264,0.948", "!0,150,255", "py: nor the fill past P"},
        {"510", "", "rgb@0.7702,0.4207;;rgb@0.7702,-0.4207", "255,128,0;;255,128,0",
         "hand: the circle of radius 1/2 about (0.5, 0) at angle 1, and at −1 below the axis"},
        {"510", "顶点(-2a,0)|@-1.2,0.9", "rgb@-0.8,0.6", "0,150,255",
         "py: P to O in the fill, k = 1 − 1/|P| = 0.3333, between kP and P"},
        {"510", "", "rgb@-1.16,0.87", "0,150,255", "py: near P"},
        {"510", "", "rgb@-0.2,0.15", "255,128,0", "py: O to kP in the pen, halfway"},
        {"510", "", "rgb@-0.368,0.276", "255,128,0", "py: near kP"},
        {"510", "", "rgb@-0.464,0.348", "!255,128,0", "py: not past kP"},
        {"510", "", "rgb@-1.264,0.948", "!0,150,255", "py: nor the fill past P"},
        {"510", "", "rgb@-0.2298,0.4207", "255,128,0",
         "hand: the circle of radius 1/2 about (-0.5, 0) at angle 1"},
        {"510", "@0.5,0.6", "rgb@0.25,0.3", "255,128,0",
         "hand: P and the circle on opposite sides: only P to O, halfway"},
        {"510", "", "rgb@0.25,0.3", "!0,150,255", "hand: no kP split"},
        {"501", "@0.6,0.8", "rgb@0.564,0.752", "255,128,0",
         "py: the radius from P (0.6, 0.8), near its first end"},
        {"501", "", "rgb@0.3,0.4", "255,128,0", "py: the radius from P (0.6, 0.8), halfway"},
        {"501", "", "rgb@0.036,0.048", "255,128,0",
         "py: the radius from P (0.6, 0.8), near its far end"},
        {"501", "", "rgb@0.648,0.864", "!255,128,0",
         "py: the radius from P (0.6, 0.8), not past its first end"},
        {"501", "", "rgb@1.28,0.29", "0,150,255",
         "py: the tangent from (1.4, 0.2) to P, under the circle at P, near its first end"},
        {"501", "", "rgb@1,0.5", "0,150,255",
         "py: the tangent from (1.4, 0.2) to P, under the circle at P, halfway"},
        {"501", "", "rgb@0.72,0.71", "0,150,255",
         "py: the tangent from (1.4, 0.2) to P, under the circle at P, near its far end"},
        {"501", "", "rgb@1.464,0.152", "!0,150,255",
         "py: the tangent from (1.4, 0.2) to P, under the circle at P, not past its first end"},
        {"501", "", "rgb@0.536,0.848", "!0,150,255",
         "py: the tangent from (1.4, 0.2) to P, under the circle at P, not past its far end"},
        {"501", "@-0.28,-0.96", "rgb@-0.2632,-0.9024", "255,128,0",
         "py: the radius from P (-0.28, -0.96), near its first end"},
        {"501", "", "rgb@-0.14,-0.48", "255,128,0",
         "py: the radius from P (-0.28, -0.96), halfway"},
        {"501", "", "rgb@-0.0168,-0.0576", "255,128,0",
         "py: the radius from P (-0.28, -0.96), near its far end"},
        {"501", "", "rgb@-0.3024,-1.0368", "!255,128,0",
         "py: the radius from P (-0.28, -0.96), not past its first end"},
        {"501", "", "rgb@-1.096,-0.722", "0,150,255",
         "py: the tangent from (-1.24, -0.68) to P, under the circle at P, near its first end"},
        {"501", "", "rgb@-0.76,-0.82", "0,150,255",
         "py: the tangent from (-1.24, -0.68) to P, under the circle at P, halfway"},
        {"501", "", "rgb@-0.424,-0.918", "0,150,255",
         "py: the tangent from (-1.24, -0.68) to P, under the circle at P, near its far end"},
        {"501", "", "rgb@-1.3168,-0.6576", "!0,150,255",
         "py: the tangent from (-1.24, -0.68) to P, under the circle at P, not past its first end"},
        {"501", "", "rgb@-0.2032,-0.9824", "!0,150,255",
         "py: the tangent from (-1.24, -0.68) to P, under the circle at P, not past its far end"},
        {"505", "@4,1", "rgb@4,-0.3784", "255,128,0",
         "py: the ordinate at t = 4 from y = -0.7568, halfway"},
        {"505", "", "rgb@4,-0.719", "255,128,0", "py: near its top"},
        {"505", "", "rgb@4,-0.02", "255,128,0", "hand: it reaches the axis"},
        {"505", "", "rgb@4,0.06", "!255,128,0", "hand: it stops at the axis"},
        {"505", "", "rgb@4,-0.8568", "!255,128,0", "py: and at the curve"},
        {"505", "", "rgb@0.6732,-0.7568", "255,128,0",
         "py: the level line from the circle point (-2.6536, -0.7568), halfway"},
        {"505", "", "rgb@4.1,-0.7568", "!255,128,0", "py: not past t"},
        {"505", "", "rgb@-2.3268,-0.3784", "255,128,0",
         "py: the radius to the circle point, halfway"},
        {"505", "", "rgb@-2.99,0.1411", "0,150,255", "py: the circle traced at angle 3"},
        {"505", "", "rgb@-2.3073,-0.9516", "!0,150,255", "py: not past angle 4"},
        {"506", "@4,1", "rgb@4,-0.3268", "255,128,0",
         "py: the ordinate at t = 4 from y = -0.6536, halfway"},
        {"506", "", "rgb@4,-0.621", "255,128,0", "py: near its top"},
        {"506", "", "rgb@4,-0.02", "255,128,0", "hand: it reaches the axis"},
        {"506", "", "rgb@4,0.06", "!255,128,0", "hand: it stops at the axis"},
        {"506", "", "rgb@4,-0.7536", "!255,128,0", "py: and at the curve"},
        {"506", "", "rgb@1.3784,-0.6536", "255,128,0",
         "py: the level line from the circle point (-1.2432, -0.6536), halfway"},
        {"506", "", "rgb@4.1,-0.6536", "!255,128,0", "py: not past t"},
        {"506", "", "rgb@-1.6216,-0.3268", "255,128,0",
         "py: the radius to the circle point, halfway"},
        {"506", "", "rgb@-2.1411,-0.99", "0,150,255", "py: the circle traced at angle 3"},
        {"506", "", "rgb@-1.0484,-0.3073", "!0,150,255", "py: not past angle 4"},
        {"508", "@4,2", "rgb@4,0.5", "0,150,255", "hand: the drop from the centre (4, 1), halfway"},
        {"508", "", "rgb@4,0.05", "0,150,255", "hand: down to the axis"},
        {"508", "", "rgb@4,-0.12", "!0,150,255", "hand: not below it"},
        {"508", "", "rgb@4,1;;count@3.9,0.9>4.1,1.1", "255,128,0;;255,128,0:24-40",
         "hand: the centre's dot (t, 1), radius 3 and filled in the pen: about 30 pixels, its "
         "rim alone about 19"},
        {"508", "", "rgb@4.3784,1.3268", "0,150,255", "py: the spoke to (4.7568, 1.6536), halfway"},
        {"508", "", "rgb@4.7568,1.6536", "255,128,0", "py: the tracing point's dot there"},
        {"508", "", "rgb@4.7568,1.6536", "!0,150,255", "py: over the spoke's end"},
        {"508", "", "rgb@3,1", "255,128,0", "hand: the rolling circle's left point"},
        {"508", "", "rgb@3.2929,0.2929", "255,128,0", "py: it at 225°"},
        {"508", "", "rgb@3.8508,1.9365", "0,150,255", "py: traced at t = 3.5"},
        {"508", "", "rgb@5.5937,1.1122", "!0,150,255", "py: not past t = 4"},
        {"509", "@-0.5,0.9", "rgb@-0.47,0.5255", "255,128,0",
         "py: C (-0.5, 0.5590) to O, near its first end"},
        {"509", "", "rgb@-0.25,0.2795", "255,128,0", "py: C (-0.5, 0.5590) to O, halfway"},
        {"509", "", "rgb@-0.03,0.0335", "255,128,0", "py: C (-0.5, 0.5590) to O, near its far end"},
        {"509", "", "rgb@-0.5533,0.6186", "!255,128,0",
         "py: C (-0.5, 0.5590) to O, not past its first end"},
        {"509", "", "rgb@-0.5167,0.5777", "0,150,255",
         "py: C to the unit circle at θ = 2.3005, near its first end"},
        {"509", "", "rgb@-0.5833,0.6522", "0,150,255",
         "py: C to the unit circle at θ = 2.3005, halfway"},
        {"509", "", "rgb@-0.65,0.7267", "0,150,255",
         "py: C to the unit circle at θ = 2.3005, near its far end"},
        {"509", "", "rgb@-0.72,0.805", "!0,150,255",
         "py: C to the unit circle at θ = 2.3005, not past its far end"},
        {"509", "", "rgb@-0.0721,0.7518", "0,150,255", "py: the astroid traced at u = 2"},
        {"509", "", "rgb@-0.6292,0.137", "!0,150,255", "py: not past θ"},
        {"509", "", "rgb@-0.75,0.559;;rgb@-0.5527,0.3146", "255,128,0;;255,128,0",
         "hand: the rolling circle of radius 1/4 about C, its left point; py: and at angle 4.5, "
         "(−0.5 + 0.25 cos 4.5, 0.559 + 0.25 sin 4.5), past the rolled arc from −0.62 to 2.3"},
        {"509", "", "rgb@-0.3649,0.7694", "0,150,255", "py: its arc from φ to θ at angle 1"},
        {"509", "", "rgb@0.2837,-0.9589;;rgb@0.3559,-0.3512", "255,128,0;;0,255,255",
         "py: the unit circle at 5 in the pen; the astroid at u = 5.5 in the curve's slot"},
        {"501", "@0.6,0.8", "rgb@0.7087,-0.7055", "0,255,255", "py: the circle at 5.5"},
        {"502", "a增*3|@0.5,0.8", "rgb@-0.541,0.9093", "0,255,255",
         "py: the ellipse (1.3 cos t, sin t) at t = 2"},
        {"503", "@3,1.2", "%P到两角点距离差:;;rgb@-1.5,-1.118", "255,128,0;;0,255,255",
         "py: the value in the pen; x² − y² = 1.0001 at x = −1.5"},
        {"504", "@1.5,2", "rgb@-2,2", "0,255,255", "hand: y = x² + x at x = −2"},
        {"505", "@4,1", "rgb@-1.7163,-0.9589;;rgb@5,-0.9589", "255,128,0;;0,255,255",
         "py: the unit circle at 5, untraced; sin 5 on the curve"},
        {"506", "@4,1", "rgb@-1.0234,0.2151;;rgb@5,0.2837", "255,128,0;;0,255,255",
         "py: the unit circle at 6.5, untraced; cos 5 on the curve"},
        {"507", "@-0.3,0.1",
         "%P到F1和F2距离乘积:;;rgb@1.2274,0.3797;;%F2;;at@-0.3,0.1;;%c减;;%F1;;at@1,0;;at@-1.8,-0."
         "96",
         "255,128,0;;0,255,255;;255,128,0;;P;;255,128,0;;255,128,0;;F1;;P到F1和F2距离乘积:",
         "py: the value in the pen; r² = 2 cos 2θ at θ = 0.3; hand: P, written after F2, at P "
         "in the pen, F1 and F2 after the buttons in the pen, F1 at (√c, 0); the product at the "
         "plot's foot, left, (xmin + 0.05 xspan, ymin + 0.1 yspan)"},
        {"507", "", "at@-1,0;;rgb@0.9798,0.4899;;rgb@-1.6,-0.3", "F2;;0,255,255;;!0,255,255",
         "hand: F2 named at (−√c, 0); py: r² = 2 cos 2θ at tan θ = 0.5, r = √1.2, (0.9798, "
         "0.4899); hand: nothing of the curve left of its vertex x = −√2"},
        {"508", "@4,2", "rgb@5.9589,0.7163", "0,255,255", "py: the cycloid at t = 5, untraced"},
        {"510", "@1.5,1", "rgb@0.8322,1.2961;;rgb@1.04,-0.08;;rgb@1.56,0.92;;at@2,0;;at@1,0",
         "0,255,255;;255,128,0;;255,128,0;;2a;;a",
         "py: r = 1 + cos t at t = 1; hand: the letters a at (1, 0) and M at P in the pen; the "
         "names 2a at (2b, 0) and a at (b, 0), b = 1"},
    });
}

} // namespace
