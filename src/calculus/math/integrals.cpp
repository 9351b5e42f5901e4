/*
 * Computes the composite quadrature sums of the integral pages, each over n equal panels of width
 * h = (b − a)/n, plus the partition and angle helpers those pages use. Every sum checks its input
 * with Usable first and returns 0 when it fails. The Gauss rule reads nodes and weights from fixed
 * tables indexed [node][m]. IrregularEdges finds uneven widths in one pass and normalises them in
 * a second. The functions keep no shared state.
 */
#include "calculus/math/integrals.h"

#include <cmath>

namespace calculus {

namespace {

// Gauss–Legendre nodes and weights by node i and row m (m + 1 nodes), to the
// digits the pages print; row 0 is empty.
constexpr double kNodes[6][6] = {
    {0, -0.5773502692, -0.7745966692, -0.8611363116, -0.9061798459, -0.9324695142},
    {0, 0.5773502692, 0.0, -0.3399810436, -0.5384693101, -0.6612093865},
    {0, 0, 0.7745966692, 0.3399810436, 0.0, -0.2386191861},
    {0, 0, 0, 0.8611363116, 0.5384693101, 0.2386191861},
    {0, 0, 0, 0, 0.9061798459, 0.6612093865},
    {0, 0, 0, 0, 0, 0.9324695142},
};
constexpr double kWeights[6][6] = {
    {0, 1.0, 0.55555555556, 1 - 0.6521451549, 0.2369268851, 0.1713244924},
    {0, 1.0, 0.8888888889, 0.6521451549, 0.4786286705, 0.3607615731},
    {0, 0, 0.55555555556, 0.6521451549, 0.5688888889, 0.4679139346},
    {0, 0, 0, 1 - 0.6521451549, 0.4786286705, 0.4679139346},
    {0, 0, 0, 0, 0.2369268851, 0.3607615731},
    {0, 0, 0, 0, 0, 0.1713244924},
};

// Needs at least one panel and finite bounds; b < a is accepted and gives a negative h.
bool Usable(double a, double b, int n) {
    return n >= 1 && std::isfinite(a) && std::isfinite(b);
}

} // namespace

// Saturates: any n from 4096 up gives 8192, and n < 1 restarts at 1.
int DoubledSubintervals(int n) {
    if (n < 1) return 1;
    return n >= kMaxDemoSubintervals / 2 ? kMaxDemoSubintervals : 2 * n;
}

// Counts above the cap drop to 4096, so an out-of-range value lands back inside.
int HalvedSubintervals(int n) {
    if (n > kMaxDemoSubintervals) return kMaxDemoSubintervals / 2;
    return n > 0 ? n / 2 : 0;
}

std::vector<double> IrregularEdges(double a, double b, int n, double thinnest) {
    std::vector<double> edges;
    if (!Usable(a, b, n) || !(b > a)) return edges;
    const double unit = (b - a) / n;
    std::vector<double> shares(static_cast<size_t>(n));
    double x = a, total = 0;
    // x moves on by each share times unit, so a share's width also sets where the next sine is
    // sampled.
    for (double& r : shares) {
        r = 0.5 * (1 + std::sin(10.34 * x));
        // Shares at or below thinnest, including 0 where the sine is −1, are widened to a whole
        // share.
        if (!(r > thinnest)) r = 1;
        total += r;
        x += r * unit;
    }
    edges.reserve(size_t(n) + 1);
    edges.push_back(a);
    double run = 0;
    // Only the n − 1 interior edges come from the running ratio, and b is pushed exactly. For
    // example, with n = 2 and shares 0.5 and 1, the middle edge is a + (b − a)/3.
    for (int i = 0; i + 1 < n; ++i) {
        run += shares[size_t(i)];
        edges.push_back(a + (b - a) * (run / total));
    }
    edges.push_back(b);
    return edges;
}

double RiemannSum(const RealFunction& F, double a, double b, int n, double c) {
    if (!Usable(a, b, n)) return 0.0;
    const double h = (b - a) / n;
    double s = 0.0;
    // c picks the sample inside each panel: with a = 0, h = 0.5 and c = 0.5, the samples are 0.25,
    // 0.75, and so on.
    for (int i = 0; i < n; ++i) s += F(a + i * h + c * h) * h;
    return s;
}

double TrapezoidSum(const RealFunction& F, double a, double b, int n) {
    if (!Usable(a, b, n)) return 0.0;
    const double h = (b - a) / n;
    // f0 carries each right-end value into the next panel, so F is called n + 1 times rather than
    // 2n.
    double s = 0.0, f0 = F(a);
    for (int i = 0; i < n; ++i) {
        const double f1 = F(a + (i + 1) * h);
        s += (f0 + f1) * h / 2;
        f0 = f1;
    }
    return s;
}

double SimpsonSum(const RealFunction& F, double a, double b, int n) {
    if (!Usable(a, b, n)) return 0.0;
    const double h = (b - a) / n;
    double s = 0.0, f0 = F(a);
    for (int i = 0; i < n; ++i) {
        const double x = a + i * h;
        // n counts panels, not points, so it may be odd; each panel adds its own midpoint.
        const double f1 = F(x + h), fm = F(x + h / 2);
        s += (f0 + 4 * fm + f1) * h / 6;
        f0 = f1;
    }
    return s;
}

double GaussNode(int i, int m) {
    return (m >= 1 && m <= 5 && i >= 0 && i <= m) ? kNodes[i][m] : 0.0;
}

double GaussWeight(int i, int m) {
    return (m >= 1 && m <= 5 && i >= 0 && i <= m) ? kWeights[i][m] : 0.0;
}

double GaussSum(const RealFunction& F, double a, double b, int n, int m) {
    if (!Usable(a, b, n) || m < 1 || m > 5) return 0.0;
    const double h = (b - a) / n, half = h / 2;
    double s = 0.0;
    for (int k = 0; k < n; ++k) {
        const double x = a + k * h;
        // (1 + node)·half maps a node from [-1, 1] into the panel; the weights' common factor half
        // is applied once at the return.
        for (int i = 0; i <= m; ++i) s += F(x + (1 + kNodes[i][m]) * half) * kWeights[i][m];
    }
    return s * half;
}

double SimpsonParabola(double x, double h, double f0, double fm, double f1, double u) {
    const double p = u - x, q = u - x - h / 2, r = u - x - h;
    // Lagrange form with the denominators folded into 2, −4 and 2. At u = x only the first term
    // remains: 2·f0·(−h/2)(−h)/h² = f0.
    return (2 * f0 * q * r - 4 * fm * p * r + 2 * f1 * p * q) / (h * h);
}

double PolarPickAngle(double cx, double cy, double a) {
    // On the y axis the angle is always 1.571, whatever the sign of cy.
    if (cx == 0) return 1.571;
    if (cx > 0) {
        if (cy >= 0) return std::atan(cy / cx);
        return a < 0 ? -std::atan(-cy / cx) : 6.28 - std::atan(-cy / cx);
    }
    // Both left-half branches equal 3.1416 + atan(cy/cx).
    if (cy >= 0) return 3.1416 - std::atan(-cy / cx);
    return std::atan(cy / cx) + 3.1416;
}

} // namespace calculus
