// The script commands of the surfaces and solids: "Surf", "Solid",
// "Calculus2" and "calculus2" (double integrals), "Derivative2" and
// "MeanCalculus2". Each reads its figure set-up and its own numbers and
// hands the drawing to the scene's routines.
#include "view/view.h"

#include "platform/text_codec.h"
#include "script/script_args.h"
#include "solid/math/scene_math.h"

namespace {

// First argument columns: one past the keyword and its "(".
constexpr int kArgSurf = 5;
constexpr int kArgSolid = 6;
constexpr int kArgCalculus2 = 10;
constexpr int kArgDerivative2 = 12;
constexpr int kArgMeanCalculus2 = 14;

constexpr int kSurfSubDemo = 26;
constexpr int kMeanSubDemo = 33;
constexpr int kIntegralCells = 200;
constexpr int kButtonW = 50, kButtonH = 20;

// The sub-demonstrations of the double-integral lesson.
constexpr int kPartition = 20;
constexpr int kSums = 21;
constexpr int kIntegration = 24;

} // namespace

// Reads the figure set-up from the argument column, then, on a pass that loads script settings,
// fills the five fields in order for as long as the argument list stays open, so an argument left
// out keeps that field's current value.
void CPemroView::CmdSurf(CDC* pDC) {
    ReadPlotSetup3D(kArgSurf);
    if (!m_bFigureVisible) return;
    if (m_bLoadScriptSettings) {
        int* const targets[5] = {&m_nUpperSurfaceStyle, &m_nLowerSurfaceStyle, &m_nSideSurfaces,
                                 &m_nSurfSceneMode, &m_nAxisArrangement};
        for (int* t : targets)
            if (IsArgListOpen()) *t = ScriptInt(ReadScriptNumber(m_nParsePos));
    }
    // Scene modes 0 and 2 draw the plain scene with all three switches at mode / 2. Mode 0 gives
    // 0,0,0, a full stage with tick values. Mode 2 gives 1,1,1: no stage, no tick values, and
    // surfaces still drawn since 1 < 2.
    const int mode = m_nSurfSceneMode;
    if (mode == 0 || mode == 2) {
        DrawSurfaceScene(pDC, mode / 2, mode / 2, mode / 2, m_dXMin, m_dXMax, m_dYMin, m_dYMax, "x",
                         "y", "z");
    } else {
        // Every other mode, including the default 1, goes through DrawSurf with sub-demo 26, and
        // the caller's sub-demo is put back afterwards.
        const int subDemo = m_nSubDemo;
        m_nSubDemo = kSurfSubDemo;
        DrawSurf(pDC);
        m_nSubDemo = subDemo;
    }
    // The arrangement read from the script acts only on this pass's drawing and is reset to 1
    // after it.
    m_nAxisArrangement = 1;
    // The function panel sits in the band from 6h + 4 to h above the figure's top, and is widened
    // 2h on the left and 2h + 10 on the right.
    if (IsFigureBandVisible()) {
        const int h = m_nBaseCharHeight, T = m_nFigureTop;
        DrawSurfaceFunctionPanel(pDC, m_nFigureLeft - 2 * h, m_nFigureRight + 2 * h + 10,
                                 T - 6 * h - 4, T - h, Gbk(u8"上曲面"), Gbk(u8"下曲面"));
    }
}

void CPemroView::CmdSolid(CDC* pDC) {
    ReadPlotSetup3D(kArgSolid);
    if (!m_bFigureVisible) return;
    if (m_bLoadScriptSettings) {
        int* const targets[4] = {&m_nUpperSurfaceStyle, &m_nLowerSurfaceStyle, &m_nSideSurfaces,
                                 &m_nAxisArrangement};
        for (int* t : targets)
            if (IsArgListOpen()) *t = ScriptInt(ReadScriptNumber(m_nParsePos));
        // Unlike the four fields above, a missing projection argument sets the display to 0
        // instead of keeping it.
        m_nProjectionDisplay = IsArgListOpen() ? ScriptInt(ReadScriptNumber(m_nParsePos)) : 0;
    }
    m_dIntervalA = m_dZMin;
    m_dIntervalB = m_dZMax;
    SaveRestoreDisplaySettings(m_bLoadScriptSettings);
    DrawSolid(pDC, m_dXMin, m_dXMax, m_dYMin, m_dYMax);
}

void CPemroView::CmdCalculus2(CDC* pDC) {
    // The first number k picks the lesson. 0 is the partition; 1 and 2 are the approximate and
    // Gauss sums; 3 and 4 integrate with an x = c or y = c cut; 5 cuts by z = c.
    ReadPlotSetup3D(kArgCalculus2);
    if (!m_bFigureVisible) return;
    // Side surfaces are always switched on for this lesson, whatever the settings hold.
    m_nSideSurfaces = 1;
    const int k = ScriptInt(ReadScriptNumber(m_nParsePos));
    if (IsArgListOpen()) m_nUpperSurfaceStyle = ScriptInt(ReadScriptNumber(m_nParsePos));
    if (IsArgListOpen()) m_nLowerSurfaceStyle = ScriptInt(ReadScriptNumber(m_nParsePos));
    switch (k) {
    case 0:
        m_nDemoOption = kPartition;
        break;
    case 1:
    case 2:
        m_nDemoOption = kSums;
        m_nDemoOption2 = k - 1;
        break;
    case 3:
    case 4:
        m_nDemoOption = kIntegration;
        // k = 3 gives plane 1, drawn by DrawSolidCutX; k = 4 gives plane 2, drawn by
        // DrawSolidCutY.
        m_nSectionPlane = k - 2;
        break;
    case 5:
        m_nDemoOption = kIntegration;
        m_bCutZc = 1;
        m_nSectionPlane = 0;
        break;
    // Any other k, negative ones included, leaves m_nDemoOption as the buttons last set it.
    default:
        break;
    }
    // Only the integration sub-demo goes through DrawSolid and its cutting planes.
    m_nSubDemo = m_nDemoOption;
    if (m_nSubDemo == kIntegration)
        DrawSolid(pDC, m_dXMin, m_dXMax, m_dYMin, m_dYMax);
    else
        DrawSurfaceScene(pDC, 0, 0, 0, m_dXMin, m_dXMax, m_dYMin, m_dYMax, "x", "y", "z");
    // A k the script fixed shows no buttons. With a negative k, a click changes m_nDemoOption,
    // which takes effect at the sub-demo choice on the next pass.
    if (k >= 0) return;

    const int R = m_nFigureRight, T = m_nFigureTop;
    const auto button = [&](int y, const char* utf8) {
        return TextButtonInPlot(pDC, R, y, kButtonW, kButtonH, Gbk(utf8), m_crCurveSetting);
    };
    if (m_nSubDemo == kIntegration) {
        if (button(T - 24, u8"取消")) m_nDemoOption = -1;
        return;
    }
    if (button(T - 24, u8"分割")) m_nDemoOption = kPartition;
    if (button(T, u8"近似和")) m_nDemoOption = kSums, m_nDemoOption2 = 0;
    if (button(T + 24, u8"高斯和")) m_nDemoOption = kSums, m_nDemoOption2 = 1;
    if (button(T + 48, u8"积分法")) m_nDemoOption = kIntegration;
    if (button(T + 72, u8"取消")) m_nDemoOption = -1;
}

void CPemroView::Cmdcalculus2(CDC* pDC) {
    if (!m_bPlaneCmdsEnabled || !m_bFigureVisible) return;
    // Reads from the same column as Calculus2, since both keywords have the same length.
    const int kind = ScriptInt(ReadScriptNumber(kArgCalculus2));
    m_nRegionType = ScriptInt(ReadScriptNumber(m_nParsePos));
    const double x = ReadScriptNumber(m_nParsePos);
    const double y = ReadScriptNumber(m_nParsePos);
    const double z = ReadScriptNumber(m_nParsePos);
    ReadScriptColors(TRUE, FALSE);
    static const char* const kLabels[5] = {u8"投影区域面积: ", u8"二重积分: ", u8"立体的体积: ",
                                           u8"上曲面的面积: ", u8"下曲面的面积: "};
    // The arguments and colours are consumed before this check, so a kind outside 0..4 draws
    // nothing.
    if (!m_bFigureVisible || kind < 0 || kind > 4) return;
    // Kind 0, the projected area, passes surface 1 as both bounds; the other kinds use the current
    // upper and lower surfaces on a 200 × 200 grid.
    const int upper = kind == 0 ? 1 : m_nSurfaceUpper, lower = kind == 0 ? 1 : m_nSurfaceLower;
    const double value = ComputeRegionIntegral(kIntegralCells, kIntegralCells, m_dXMin, m_dXMax,
                                               m_dYMin, m_dYMax, upper, lower, kind);
    DrawLabelValue3D(pDC, x, y, z, Gbk(kLabels[kind]), 4, value, m_crPen, true);
}

void CPemroView::CmdDerivative2(CDC* pDC) {
    ReadPlotSetup3D(kArgDerivative2);
    if (!m_bFigureVisible) return;
    m_nUpperSurfaceStyle = 0;
    m_nLowerSurfaceStyle = 0;
    DrawDerivative2(pDC);
}

void CPemroView::CmdMeanCalculus2(CDC* pDC) {
    ReadPlotSetup3D(kArgMeanCalculus2);
    if (!m_bFigureVisible) return;
    // Sub-demo 33 holds only while DrawMeanCalculus2 runs, and is set to 0 afterwards.
    m_nSubDemo = kMeanSubDemo;
    DrawMeanCalculus2(pDC);
    m_nSubDemo = 0;
}
