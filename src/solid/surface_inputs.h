// What the surfaces (their catalogue forms, expansions and profiles) and the
// region function read besides the point: a result kept under these is found
// afresh whenever one of them changes, and only then.
#pragma once

#include "catalog/curve_strokes.h"
#include "platform/key_hash.h"
#include "view/view.h"

namespace solid {

// `lowerCoefs` false leaves out the lower surface's coefficients, for a
// result that never reads that surface.
inline void AddSurfaceInputs(KeyHash* key, const CPemroView& v, bool lowerCoefs = true) {
    // The explicit catalogues the region curves and profiles read, with
    // their extension, densities, implicit constant and region rectangle.
    catalog::AddCatalogueInputs(key, v);
    key->Add(v.m_adCoefF), key->Add(v.m_adCoefFExtra);
    key->Add(v.m_adCoefSurfF), key->Add(v.m_adCoefSurfFExtra);
    if (lowerCoefs) key->Add(v.m_adCoefSurfG);
    for (double d : {v.m_dAlphaSurfF, v.m_dAlphaSurfG, v.m_dAlphaF, v.m_dBetaF, v.m_dAlphaG,
                     v.m_dBetaG, v.m_dBreakF0, v.m_dBreakF1, v.m_dBreakG0, v.m_dBreakG1})
        key->Add(d);
    // How they are evaluated: the level that cuts them, the point and order
    // of an expansion, the profiles, and the start of the parameter solve of
    // the surface of revolution.
    for (int n : {v.m_nSurfaceEvalMode, v.m_nSurfaceUpper, v.m_nSurfaceLower,
                  v.m_nSurfaceUpperProfile, v.m_nSurfaceLowerProfile, v.m_nSurfaceExpansionDepth,
                  v.m_nDemoStep, v.m_nRegionType, v.m_nPlotMode})
        key->Add(n);
    for (double d : {v.m_dDirP, v.m_dZMin, v.m_dX0, v.m_dY0, v.m_dFoundX}) key->Add(d);
}

} // namespace solid
