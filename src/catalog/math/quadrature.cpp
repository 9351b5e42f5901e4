#include "catalog/math/quadrature.h"
#include "platform/real_steps.h"

#include <cmath>

namespace catalog {

namespace {

// Five-point Gauss–Legendre rule to the ten digits the program has always
// used; the printed quadrature tables depend on them.
constexpr double kNode[5] = {-0.9061798459, -0.5384693101, 0.0, 0.5384693101, 0.9061798459};
constexpr double kWeight[5] = {0.2369268851, 0.4786286705, 0.5688888889, 0.4786286705,
                               0.2369268851};
constexpr double kSlopeStep = 1e-7;
constexpr double kPi = 3.14159265358979323846;

double Slope(const FunctionRef& u, double p) {
    return (u(p + kSlopeStep) - u(p)) / kSlopeStep;
}

double ArcElement(const FunctionRef& u, double p) {
    const double s = Slope(u, p);
    return std::sqrt(1.0 + s * s);
}

// The integrand of the methods at t.
double Integrand(int method, int flag, double t, const QuadratureFunctions& fn) {
    switch (method) {
    case 2:
        return fn.F(t);
    case 6: {
        const double fu = fn.upper(t) - fn.level, gl = fn.lower(t) - fn.level;
        return std::fabs(fu * fu - gl * gl);
    }
    case 7:
        return ArcElement(fn.F, t);
    case 8:
        return ArcElement(fn.lower, t);
    case 9:
        return std::fabs(fn.F(t) - fn.level) * ArcElement(fn.F, t);
    case 10: {
        const double ft = fn.F(t);
        const double dx = t - fn.pointX, dy = ft - fn.pointY;
        const double r2 = dx * dx + dy * dy;
        const double q = flag == 0 ? dx : dy;
        return ArcElement(fn.F, t) * q / std::sqrt(r2 * r2 * r2);
    }
    case 11: {
        const double ft = fn.F(t);
        const double dx = ft - fn.pointX, dy = t - fn.pointY;
        const double r2 = dx * dx + dy * dy;
        const double q = flag == 0 ? dx : dy;
        return ArcElement(fn.F, t) * q / std::sqrt(r2 * r2 * r2);
    }
    }
    return 0.0;
}

template <class Integrand> double GaussSumOf(double x, double h, const Integrand& g) {
    double sum = 0.0;
    for (int i = 0; i < 5; ++i) {
        const double t = x + h / 2 + (h / 2) * kNode[i];
        sum += kWeight[i] * g(t);
    }
    return sum;
}

double GaussSum(int method, int flag, double x, double h, const QuadratureFunctions& fn) {
    return GaussSumOf(x, h, [&](double t) { return Integrand(method, flag, t, fn); });
}

// The Gauss pieces of the two rules that run over a hundred thousand panels
// (the definite integral and the arc length), summed in the same order as
// Piece's, with the method's choice made once rather than at every point.
template <class Integrand> double GaussPieces(double a, double h, long count, const Integrand& g) {
    double sum = 0.0;
    for (long i = 0; i < count; ++i) sum += GaussSumOf(a + double(i) * h, h, g);
    return sum;
}

// The Gauss pieces of [a, a + count h] with the sum of their absolute values.
template <class Integrand>
double GaussPiecesWithMass(double a, double h, long count, const Integrand& g, double* mass) {
    double sum = 0.0, abs = 0.0;
    for (long i = 0; i < count; ++i) {
        const double x = a + double(i) * h;
        for (int k = 0; k < 5; ++k) {
            const double w = kWeight[k] * g(x + h / 2 + (h / 2) * kNode[k]);
            sum += w, abs += std::fabs(w);
        }
    }
    *mass = (h / 2) * abs;
    return (h / 2) * sum;
}

// A rule of a hundred thousand Gauss panels is what the pages print their
// reference values with, and a range arrow asks for it again at each press.
// Where the integrand is smooth on the scale of a coarser grid, two grids of
// about a fiftieth and a twenty-fifth of the panels agree far below any
// printed digit, and the finer is the value. The two share no inner panel
// end, so a jump, a kink, a spike or noise that one grid steps over shows
// in the other as a difference, and the rule falls back to every panel.
constexpr long kCoarseFrom = 20000;
constexpr long kCoarseShare = 50;
constexpr double kCoarseAgreement = 1e-12;

template <class Integrand> double GaussRule(double a, double h, long count, const Integrand& g) {
    if (count >= kCoarseFrom) {
        const double span = double(count) * h;
        const long m1 = count / kCoarseShare, m2 = 2 * m1 + 1;
        double mass1 = 0, mass2 = 0;
        const double i1 = GaussPiecesWithMass(a, span / double(m1), m1, g, &mass1);
        const double i2 = GaussPiecesWithMass(a, span / double(m2), m2, g, &mass2);
        if (std::fabs(i1 - i2) <= kCoarseAgreement * mass2) return i2;
    }
    return (h / 2) * GaussPieces(a, h, count, g);
}

// Whether the method takes the five Gauss points (else one point per piece).
bool UsesGaussPoints(int method, int flag) {
    switch (method) {
    case 2:
    case 10:
    case 11:
        return true;
    case 6:
    case 7:
    case 8:
    case 9:
        return flag == 0;
    }
    return false;
}

double Piece(int method, int flag, double x, double h, const QuadratureFunctions& fn) {
    if (UsesGaussPoints(method, flag)) return GaussSum(method, flag, x, h, fn);
    switch (method) {
    case 1:
        return fn.F(x + h / 2);
    case 3:
        return fn.F(flag == 0 ? x : (flag == 1 ? x + h / 2 : x + h));
    case 4:
        return fn.F(x) + fn.F(x + h);
    case 5:
        return (fn.F(x) + 4.0 * fn.F(x + h / 2) + fn.F(x + h)) / 3.0;
    default:
        return Integrand(method, flag, x, fn); // 6..9 at the left point
    }
}

} // namespace

double IntegrateRule(double a, double b, int n, int method, int flag,
                     const QuadratureFunctions& fn) {
    if (method < 1 || method > 11 || n <= 0) return 0.0;
    // The rules never integrate backwards; this also keeps a negative step
    // from running away.
    if (!(b > a)) return 0.0;
    double h = (b - a) * fn.stepFactor / n;
    if (!(h > 0) || !std::isfinite(h)) return 0.0;
    if ((b - a) / h > double(kMaxQuadratureSubintervals)) h = (b - a) / kMaxQuadratureSubintervals;

    // Counted before the first piece: far from the origin x + h may not
    // move x.
    const long count = steps::Count(a, b - h / 2, h, kMaxQuadratureSubintervals + 1, false);
    const bool gauss = UsesGaussPoints(method, flag);
    if (gauss && method == 2) return GaussRule(a, h, count, [&fn](double t) { return fn.F(t); });
    if (gauss && method == 7)
        return GaussRule(a, h, count, [&fn](double t) { return ArcElement(fn.F, t); });
    double sum = 0.0;
    for (long i = 0; i < count; ++i) sum += Piece(method, flag, a + double(i) * h, h, fn);

    const bool halfWeight = gauss || method == 4 || method == 5;
    double result = halfWeight ? (h / 2) * sum : h * sum;
    if (method == 6) result *= kPi;
    if (method == 9) result *= 2.0 * kPi;
    return result;
}

} // namespace catalog
