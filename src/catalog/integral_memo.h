// The view keeps the integrals it printed last (catalog/integrate.cpp).
#pragma once

#include <vector>

class CPemroView;

namespace catalog {

// Everything a rule over [a, b] and the catalogues' functions read, as the
// memo's key.
std::vector<double> IntegralInputs(const CPemroView& v, double a, double b, int n, int method,
                                   int flag);

// How many times a rule has run in full on this thread, memo hits left out.
long IntegralRuleRuns();

} // namespace catalog
