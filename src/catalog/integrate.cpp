// The view's quadrature: the rules of catalog/math over the current
// functions of the catalogues.
#include "catalog/catalog_params.h"
#include "catalog/integral_memo.h"
#include "catalog/math/quadrature.h"
#include "platform/key_hash.h"
#include "view/view.h"

#include <cstring>
#include <vector>

namespace {

// A rule over thousands of points costs a pass dearly, and the pages print
// the same integrals pass after pass: the last values are kept, keyed by
// everything the rule and the catalogues read, compared bit for bit (so
// that -0 and 0, or two NaNs, never stand for each other by accident).
struct IntegralMemo {
    std::vector<double> key;
    double value = 0;
};
constexpr int kIntegralMemos = 8;
thread_local IntegralMemo g_aIntegralMemo[kIntegralMemos];
thread_local int g_nIntegralMemoNext = 0;
thread_local long g_nIntegralRuns = 0;

void AddCoefs(std::vector<double>* key, const catalog::ExplicitCoefs& cf) {
    key->insert(key->end(), {cf.a, cf.b, cf.c, cf.d, cf.e, cf.f, cf.g, cf.h, cf.i, cf.alpha,
                             cf.beta, cf.x0, cf.x1});
}

} // namespace

std::vector<double> catalog::IntegralInputs(const CPemroView& v, double a, double b, int n,
                                            int method, int flag) {
    std::vector<double> key{a,
                            b,
                            double(n),
                            double(method),
                            double(flag),
                            double(v.m_nFuncF),
                            double(v.m_nFuncUpper),
                            double(v.m_nFuncLower),
                            double(v.m_nCombineMode),
                            v.m_dParamStep,
                            v.m_dDemoParam,
                            v.m_dX0,
                            v.m_dY0};
    AddCoefs(&key, catalog::CoefsOf(v.m_adCoefF, v.m_adCoefFExtra[0], v.m_adCoefFExtra[1],
                                    v.m_adCoefFExtra[2], v.m_dAlphaF, v.m_dBetaF, v.m_dBreakF0,
                                    v.m_dBreakF1));
    AddCoefs(&key, catalog::CoefsOf(v.m_adCoefG, v.m_adCoefGExtra[0], v.m_adCoefGExtra[1],
                                    v.m_adCoefGExtra[2], v.m_dAlphaG, v.m_dBetaG, v.m_dBreakG0,
                                    v.m_dBreakG1));
    const catalog::Extension ext = catalog::ExtensionOf(v);
    key.insert(key.end(), {double(ext.periodic), ext.period, double(ext.symmetry)});
    const catalog::Densities dn = catalog::DensitiesOf(v);
    key.insert(key.end(), {dn.lambda, dn.mu, dn.sigma, dn.invSqrt2Pi, double(dn.n), double(dn.m),
                           dn.gammaAlpha, dn.gammaBeta});
    return key;
}

double CPemroView::Integrate(double a, double b, int n, int method, int flag) const {
    const bool memo = DrawingCachesEnabled();
    std::vector<double> key;
    if (memo) {
        key = catalog::IntegralInputs(*this, a, b, n, method, flag);
        for (const IntegralMemo& m : g_aIntegralMemo)
            if (SameKeyBits(m.key, key)) return m.value;
    }
    // EvalF with the coefficients and extension read once for the rule.
    const catalog::ViewFunctionF evalF(*this, m_nFuncF), evalUpper(*this, m_nFuncUpper);
    auto F = [&evalF](double x) { return evalF(x); };
    auto upper = [&evalUpper](double x) { return evalUpper(x); };
    auto lower = [this](double x) { return EvalCatalogueB(x, m_nFuncLower); };
    const catalog::QuadratureFunctions fn{F,     upper, lower, m_dParamStep, m_dDemoParam,
                                          m_dX0, m_dY0};
    const double value = catalog::IntegrateRule(a, b, n, method, flag, fn);
    ++g_nIntegralRuns;
    if (memo) {
        IntegralMemo& m = g_aIntegralMemo[g_nIntegralMemoNext];
        g_nIntegralMemoNext = (g_nIntegralMemoNext + 1) % kIntegralMemos;
        m.key = std::move(key), m.value = value;
    }
    return value;
}

long catalog::IntegralRuleRuns() {
    return g_nIntegralRuns;
}
