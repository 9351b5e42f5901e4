/*
 * Evaluates the explicit functions of four catalogues (A, B and the two profiles) at x by form
 * index k, with the form's coefficients, an optional periodic or symmetric extension and the
 * density parameters. EvalExplicit first moves x through the extension, maps the upper profile's
 * numbering onto catalogue A's, and then switches to a formula; most failing inputs give 0.
 * ExplicitForm binds a form to a kernel that ExplicitKernels::For picks once, and for forms with
 * no extension that kernel skips the checks and the switch. The kernels and EvalExplicit share the
 * same helper formulas, so both give the same double. Thread-local state is shared across calls: a
 * kept sine and a kept cosine matched bit for bit, which KnowCosine can fill in advance, and
 * EvalGamma's four-entry cache.
 */
#include "catalog/math/explicit_catalogue.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace catalog {

namespace {

// Highest form index each catalogue knows below the extra form 100.
int LastForm(ExplicitCatalogue cat) {
    // For a value outside the four enumerators the final return gives -1, so every k >= 0 then
    // counts as past the last form and is rejected by the callers' range checks.
    switch (cat) {
    case ExplicitCatalogue::A:
    case ExplicitCatalogue::B:
        return 90;
    case ExplicitCatalogue::ProfileF:
        return 73;
    case ExplicitCatalogue::ProfileG:
        return 71;
    }
    return -1;
}

// The upper profile numbers forms 26..30 differently; map to catalogue A's
// numbering, whose rules the switch below follows. Catalogue B numbers them
// as A does, as its menu items and texts say.
int CanonicalForm(ExplicitCatalogue cat, int k) {
    // Only ProfileF is remapped; A, B and ProfileG keep k as given. For example, ProfileF's form
    // 30 is evaluated as A's form 26, the floor [x], and its form 26 as A's 27.
    if (cat == ExplicitCatalogue::ProfileF) {
        switch (k) {
        case 26:
            return 27; // (1 + 1/x)^x
        case 27:
            return 29; // sin x / x
        case 29:
            return 30; // sin(1/x)
        case 30:
            return 26; // [x]
        default:
            return k;
        }
    }
    return k;
}

// Puts B together with ProfileG for the forms whose formula differs between the two sides, such as
// 35, 43, 53, 54 and 90.
bool IsB(ExplicitCatalogue cat) {
    return cat == ExplicitCatalogue::B || cat == ExplicitCatalogue::ProfileG;
}
// Used where both profiles share a formula of their own, as in forms 38 and 71.
bool IsProfile(ExplicitCatalogue cat) {
    return cat == ExplicitCatalogue::ProfileF || cat == ExplicitCatalogue::ProfileG;
}

// The last sine or cosine a form took of an argument that stays the same
// from call to call, matched bit for bit.
struct KeptTrig {
    // Stays false until the slot first holds a value, so the zero bits and value it starts with
    // are never returned as a result.
    bool known = false;
    std::uint64_t bits = 0;
    double value = 0;
    double (*fn)(double);
};
KeptTrig& SineSlot() {
    // The slot is thread_local, so each thread keeps its own kept value. The captureless lambda
    // converts to the plain function pointer fn.
    thread_local KeptTrig slot{false, 0, 0.0, [](double w) { return std::sin(w); }};
    return slot;
}
KeptTrig& CosineSlot() {
    thread_local KeptTrig slot{false, 0, 0.0, [](double w) { return std::cos(w); }};
    return slot;
}
// The argument's bits are compared through memcpy rather than with ==, so -0 and 0 count as
// different arguments and a NaN argument can match itself. On a miss the slot's function runs and
// its result replaces the kept one; two calls with 0.5 call std::sin or std::cos only once.
double SameArgument(double w, KeptTrig& slot) {
    std::uint64_t bits;
    std::memcpy(&bits, &w, sizeof bits);
    if (!slot.known || bits != slot.bits)
        slot.known = true, slot.bits = bits, slot.value = slot.fn(w);
    return slot.value;
}

// Picks one of four pieces by interval and adds sin x to whichever is chosen. At x = 0.5 the third
// piece gives 1 - 0 - 0.5 = 0.5, plus sin 0.5 ≈ 0.479, so about 0.979. It takes no sign s.
double ForcedExtremaCurve(double x) {
    double v;
    if (x < -1.0)
        v = std::pow((x + 2.0) * (x + 2.0), 1.0 / 3.0);
    else if (x < 0.0)
        v = std::cos(3.0 * x * (1.0 - x));
    else if (x <= 1.0)
        v = 1.0 - 2.0 * x * (x - 0.5) * (x - 1.0) - x;
    else
        v = (x - 1.0) * std::sin(x);
    return v + std::sin(x);
}

// Evaluates forms 74..81. Wherever the divisor sigma, n or m is zero, or x lies outside the
// support, it returns 0 instead of dividing. Form 74 returns EvalGamma itself, so it gives
// kNoValue for x <= 0.
double Density(int k, double x, const ExplicitCoefs& cf, const Densities& dn) {
    const double n = dn.n, m = dn.m;
    switch (k) {
    case 74:
        return EvalGamma(x);
    case 75:
        // Gives the uniform height on [a, b]: with a = 0 and b = 4 it is 0.25 inside and 0
        // outside. Equal ends give 0 rather than a division by zero, and b < a leaves the
        // condition false.
        return (cf.a <= x && x <= cf.b && cf.b != cf.a) ? 1.0 / (cf.b - cf.a) : 0.0;
    case 76:
        return x <= 0 ? 0.0 : dn.lambda * std::exp(-dn.lambda * x);
    case 77: {
        if (dn.sigma == 0) return 0.0;
        // With mu = 0, sigma = 2 and x = 2, z is 1 and the value is e^-0.5 · invSqrt2Pi / 2.
        const double z = (x - dn.mu) / dn.sigma;
        return std::exp(-z * z / 2.0) * dn.invSqrt2Pi / dn.sigma;
    }
    case 78:
        if (dn.n == 0) return 0.0;
        return EvalGamma((n + 1.0) / 2.0) * std::pow(1.0 + x * x / n, -(n + 1.0) / 2.0) /
               (std::sqrt(n * 3.141596) * EvalGamma(n / 2.0));
    case 79:
        if (x <= 0) return 0.0;
        return 0.5 * std::pow(0.5 * x, n / 2.0 - 1.0) * std::exp(-0.5 * x) / EvalGamma(n / 2.0);
    case 80: {
        if (x <= 0 || dn.m == 0) return 0.0;
        // u is n x / m, shared by the power factors. Together with the x in the denominator, the
        // guard on x > 0 keeps both finite.
        const double u = n * x / m;
        return std::pow(u, n / 2.0) * std::pow(1.0 + u, -(m + n) / 2.0) * EvalGamma((m + n) / 2.0) /
               (EvalGamma(n / 2.0) * EvalGamma(m / 2.0) * x);
    }
    case 81: {
        // Here lambda acts as the lower end of the support, at or below which the value is 0, and
        // gammaBeta scales the shifted x.
        if (x <= dn.lambda) return 0.0;
        const double u = (x - dn.lambda) * dn.gammaBeta;
        return dn.gammaBeta * std::pow(u, dn.gammaAlpha - 1.0) * std::exp(-u) /
               EvalGamma(dn.gammaAlpha);
    }
    }
    return 0.0;
}

// Forms 82..90, which carry no formula text.
double LateForm(ExplicitCatalogue cat, int k, double x, double s, double p, double q,
                const ExplicitCoefs& cf) {
    // s, p = a x² + b x + c and q = d x² + e x + f arrive already computed by EvalExplicit on the
    // x the extension moved.
    const double a = cf.a, b = cf.b, c = cf.c, d = cf.d, e = cf.e, f = cf.f, al = cf.alpha;
    switch (k) {
    case 82:
        // The base q must be positive and x non-zero for q^(a x + b + c/x); otherwise the value is
        // 0.
        return (q <= 0 || x == 0) ? 0.0 : std::pow(q, a * x + b + c / x);
    case 83:
        return a * x * std::exp(b * x * x + c * x) + q;
    case 84: {
        // With q zero the logarithm is returned undivided. Otherwise it is divided by |q|^beta,
        // and a zero denominator gives 0.
        if (q == 0) return s * std::log(std::fabs(p));
        const double den = std::pow(std::fabs(q), cf.beta);
        return den == 0 ? 0.0 : s * std::pow(std::log(std::fabs(p)), al) / den;
    }
    case 85: {
        const double cx = std::cos(x);
        return s * std::pow(p + d * cx * cx + e * cx + f * std::sin(x), al);
    }
    case 86:
        return s * e * std::pow(((a * x + b) * x + c) * x + d, al);
    case 87:
        return s * std::pow(std::fabs(c * std::exp(a * x * x + b * x) + q), al);
    case 88: {
        const double sc = std::sin(c * x);
        return s *
               std::pow(std::fabs(f * sc * sc + 1.0 + d * std::sin(a * x) + e * std::cos(b * x)),
                        al);
    }
    case 89: {
        const double r = d * std::sin(a * x) + e * std::cos(b * x) + c;
        return r >= 0 ? s * f * std::pow(r, al) : 0.0;
    }
    case 90:
        // The B side gives a box of height d on the open interval (a, c). A and ProfileF give a
        // triangle rising from a to d at b and falling back to 0 at c. With a = 0, b = 1, c = 3, d
        // = 2 and x = 2, that is 2·(3 − 2)/(3 − 1) = 1.
        if (IsB(cat)) return (a < x && x < c) ? d : 0.0;
        if (x < a || x > c) return 0.0;
        if (x < b && b > a) return d * (x - a) / (b - a);
        return c > b ? d * (c - x) / (c - b) : 0.0;
    }
    return 0.0;
}

// The formulas of the forms a caller may ask for many times with no
// extension. EvalExplicit and ExplicitForm both call them, so the two give
// the same double; where the value is not the sign times one formula (a
// failure value 0 that keeps its + sign), the kernel takes the sign s.
double QuadraticOf(const ExplicitCoefs& cf, double x) {
    // The parenthesised x * x fixes the rounding order, so every caller, EvalExplicit's p
    // included, gets the same double for the same coefficients.
    return cf.a * (x * x) + cf.b * x + cf.c;
}
double PowerOf(const ExplicitCoefs& cf, double x, double s) {
    const double p = QuadraticOf(cf, x);
    // A non-positive base gives 0, so pow never sees a negative base with a fractional exponent.
    return p <= 0 ? 0.0 : s * std::pow(p, cf.alpha);
}
double ExponentialOf(const ExplicitCoefs& cf, double x) {
    // Computes alpha raised to the quadratic as exp(p ln alpha): with a = 0, b = 1, c = 0 and
    // alpha = 2 at x = 3 it is exp(3 ln 2) = 8.
    return std::exp(QuadraticOf(cf, x) * std::log(cf.alpha));
}
double SinhOf(double x) {
    return (std::exp(x) - std::exp(-x)) / 2.0;
}
double CoshOf(double x) {
    return (std::exp(x) + std::exp(-x)) / 2.0;
}
double CubeOf(double x) {
    return x * x * x;
}
double ReciprocalOf(double x, double s) {
    return x == 0 ? 0.0 : s / x;
}
double RootOf(double x, double s) {
    return x <= 0 ? 0.0 : s * std::sqrt(x);
}
double CompoundInterestOf(double x, double s) {
    // (1 + 1/x)^x is taken through exp and log, which needs 1/x + 1 > 0, that is x > 0 or x < -1;
    // x = 1 gives exp(ln 2) = 2, and x in [-1, 0] gives 0.
    return (x > 0 || x < -1) ? s * std::exp(x * std::log(1.0 / x + 1.0)) : 0.0;
}
double SincOf(double x, double s) {
    // Within 1e-5 of zero it returns the limit 1, without the sign s.
    return std::fabs(x) <= 1e-5 ? 1.0 : s * std::sin(x) / x;
}
// a sin(b x + c) + d cos(e x + f). A zero weight times a finite sine or
// cosine is a zero, and a zero added to a non-zero term leaves it exactly:
// that sine or cosine is not evaluated. A sine whose argument does not move
// with x (b zero) reads its kept value, a cosine the last one taken or told.
double SineCosineOf(const ExplicitCoefs& cf, double x) {
    const double a = cf.a, b = cf.b, d = cf.d;
    const double u = b * x + cf.c, v = cf.e * x + cf.f;
    // With b zero the argument c + 0·x is the same at every x, so after the first call the kept
    // slot answers.
    const auto sine = [b](double w) { return b == 0 ? SameArgument(w, SineSlot()) : std::sin(w); };
    const auto cosine = [](double w) { return SameArgument(w, CosineSlot()); };
    // Skipping the sine term is only exact when its argument is finite, since 0 times the sine of
    // an infinite or NaN argument is NaN.
    if (a == 0 && std::isfinite(u)) {
        const double cosTerm = d * cosine(v);
        if (cosTerm != 0) return cosTerm;
        // When the cosine term is zero the full sum is formed, so the result's zero sign matches
        // the unshortened formula.
        return a * sine(u) + cosTerm;
    }
    const double sinTerm = a * sine(u);
    // Mirrors the case above: with d zero, a finite v and a non-zero sine term, the cosine is
    // never taken. With a = 0, d = 2, e = f = 0, the function returns 2 and takes no sine.
    if (d == 0 && std::isfinite(v) && sinTerm != 0) return sinTerm;
    return sinTerm + d * cosine(v);
}
// The profiles' e^(b x + c) and the catalogues' c e^(a x² + b x).
double ShiftedExponentialOf(const ExplicitCoefs& cf, double x) {
    return std::exp(cf.b * x + cf.c);
}
double ScaledGaussianOf(const ExplicitCoefs& cf, double x) {
    return cf.c * std::exp(cf.a * (x * x) + cf.b * x);
}
double CubicOf(const ExplicitCoefs& cf, double x) {
    return ((cf.a * x + cf.b) * x + cf.c) * x + cf.d;
}
double QuarticOf(const ExplicitCoefs& cf, double x) {
    return (((cf.a * x + cf.b) * x + cf.c) * x + cf.d) * x + cf.e;
}

} // namespace

// Every x <= 0, including the poles at 0 and the negative integers, gives kNoValue. A NaN is
// returned before the cache is searched, because it never compares equal to a kept x. The empty
// marker -1 is never looked up, since such arguments return earlier.
double EvalGamma(double x) {
    if (x <= 0) return kNoValue;
    if (std::isnan(x)) return x;
    // The densities ask for the same few arguments at every sample of a
    // curve: keep the last ones.
    constexpr int kCached = 4;
    thread_local double cachedX[kCached] = {-1, -1, -1, -1};
    thread_local double cachedValue[kCached] = {};
    thread_local int next = 0;
    for (int i = 0; i < kCached; ++i)
        if (cachedX[i] == x) return cachedValue[i];
    const double value = std::tgamma(x); // +inf above about 171.6
    cachedX[next] = x;
    cachedValue[next] = value;
    // The kept entries are replaced round robin, the oldest first.
    next = (next + 1) % kCached;
    return value;
}

// A measured hot path: one switch per evaluation, every form plain arithmetic.
bool VanishesEverywhere(ExplicitCatalogue cat, int k, const ExplicitCoefs& cf) {
    // Answers true only for forms 0, 39, 40 and 41 with all their coefficients zero. At form 0 the
    // base is then 0, for which PowerOf gives 0. The extension is not checked, since reflecting or
    // shifting x leaves a zero function zero.
    if (k < 0 || k > LastForm(cat)) return false;
    const bool abc = cf.a == 0 && cf.b == 0 && cf.c == 0;
    switch (CanonicalForm(cat, k)) {
    case 0:  // 0 wherever the base a x² + b x + c is not positive
    case 39: // a x² + b x + c
        return abc;
    case 40: // the cubic
        return abc && cf.d == 0;
    case 41: // the quartic
        return abc && cf.d == 0 && cf.e == 0;
    }
    return false;
}

bool ExplicitPolynomialSlopes(ExplicitCatalogue cat, double x, int k, const ExplicitCoefs& cf,
                              const Extension& ext, double* d1, double* d2) {
    // Gives slopes only when no extension moves x or flips the sign, and returns false otherwise,
    // leaving *d1 and *d2 unwritten. For form 39 with a = 1 and b = 2 at x = 3, d1 = 8 and d2 = 2.
    if (k < 0 || k > LastForm(cat) || ext.periodic || ext.symmetry < 2) return false;
    const double a = cf.a, b = cf.b, c = cf.c, d = cf.d;
    switch (CanonicalForm(cat, k)) {
    case 39:
        *d1 = 2 * a * x + b;
        *d2 = 2 * a;
        return true;
    case 40:
        *d1 = (3 * a * x + 2 * b) * x + c;
        *d2 = 6 * a * x + 2 * b;
        return true;
    case 41:
        *d1 = ((4 * a * x + 3 * b) * x + 2 * c) * x + d;
        *d2 = (12 * a * x + 6 * b) * x + 2 * c;
        return true;
    }
    return false;
}

double EvalExplicit(ExplicitCatalogue cat, double x, int k, const ExplicitCoefs& cf,
                    const Extension& ext, const Densities& dn) {
    // The extra form 100, x + x0, exists only for A and ProfileF. Any other k outside 0..LastForm
    // gives 0.
    const bool extra100 = cat == ExplicitCatalogue::A || cat == ExplicitCatalogue::ProfileF;
    if (k < 0 || (k > LastForm(cat) && !(k == 100 && extra100))) return 0.0;

    double s = 1.0;
    if (ext.periodic) {
        const double period = ext.period;
        // A zero or non-finite period leaves x alone instead of dividing by it.
        if (period != 0 && std::isfinite(period)) {
            // trunc(u/period + 0.5) rounds to the nearest integer only while u is non-negative,
            // which shifting by 100 periods gives for a positive period whenever x > -100 periods.
            // With period 2 and x = 3, u = 203 and x becomes 203 − 204 = -1.
            const double u = x + 100.0 * period;
            x = u - std::trunc(u / period + 0.5) * period;
        }
    }
    // Symmetry 0 reflects a negative x and negates the result (odd), symmetry 1 only reflects it
    // (even), and 2 or more leaves x alone. Under symmetry 0, form 21 at x = -3 gives -9.
    if (ext.symmetry < 2 && x < 0) {
        x = -x;
        if (ext.symmetry == 0) s = -1.0;
    }

    const double a = cf.a, b = cf.b, c = cf.c, d = cf.d, e = cf.e, f = cf.f;
    const double al = cf.alpha, be = cf.beta;
    const double x2 = x * x;
    const double p = QuadraticOf(cf, x);
    const double q = d * x2 + e * x + f;

    // The case numbers follow catalogue A's numbering, after the remapping above.
    switch (CanonicalForm(cat, k)) {
    case 0:
        return PowerOf(cf, x, s);
    case 1:
        return s * ExponentialOf(cf, x);
    case 2: {
        const double lnAlpha = std::log(al);
        // A base alpha of 1 makes lnAlpha zero, which gives 0, as does a non-positive p.
        return (p <= 0 || lnAlpha == 0) ? 0.0 : s * std::log(p) / lnAlpha;
    }
    case 3:
        return s * std::sin(x);
    case 4:
        return s * std::cos(x);
    case 5:
        return s * std::tan(x);
    case 6: {
        const double t = std::tan(x);
        return t == 0 ? 0.0 : s / t;
    }
    case 7: {
        const double cs = std::cos(x);
        return cs == 0 ? 0.0 : s / cs;
    }
    case 8: {
        const double sn = std::sin(x);
        return sn == 0 ? 0.0 : s / sn;
    }
    case 9:
        // Only the open interval (-1, 1) is evaluated here; ±1 and beyond give 0.
        return std::fabs(x) < 1 ? s * std::asin(x) : 0.0;
    case 10:
        return std::fabs(x) < 1 ? s * std::acos(x) : 0.0;
    case 11:
        return s * std::atan(x);
    case 12:
        // The sign s goes inside the arctangent, so an odd reflection gives atan(-1/x).
        return x == 0 ? 0.0 : std::atan(s / x);
    case 13:
        return std::fabs(x) < 1 ? 0.0 : s * std::acos(1.0 / x);
    case 14:
        return std::fabs(x) < 1 ? 0.0 : std::asin(s / x);
    case 15:
        return s * SinhOf(x);
    case 16:
        return s * CoshOf(x);
    case 17:
        return s * std::tanh(x); // (eˣ − e⁻ˣ)/(eˣ + e⁻ˣ) without overflow
    case 18:
        return x == 0 ? 0.0 : (x < 0 ? -s : s);
    case 19:
        return s * std::fabs(p);
    case 20:
        return s * x;
    case 21:
        return s * x2;
    case 22:
        return s * CubeOf(x);
    case 23:
        // A negative x takes the real cube root of -x, negated, so pow never sees a negative base.
        return x <= 0 ? -s * std::pow(-x, 0.3333333333333333) : s * std::pow(x, 0.3333333333333333);
    case 24:
        return ReciprocalOf(x, s);
    case 25:
        return RootOf(x, s);
    case 26: {
        // [x] is the floor: the negative integers and 0 are their own [x].
        const double n = std::trunc(std::fabs(x));
        if (x > 0) return n;
        return x == -n ? -s * n : -s * (n + 1.0);
    }
    case 27:
        return CompoundInterestOf(x, s);
    case 28:
        return x == 0 ? 0.0 : s * std::exp(1.0 / x);
    case 29:
        return SincOf(x, s);
    case 30:
        return x == 0 ? 0.0 : std::sin(s / x);
    case 31: {
        const double u = x / 24.0;
        return s * 20.0 * (((-3.0 * u + 3.2) * u - 0.3) * u + 0.5);
    }
    case 32:
        return s * SineCosineOf(cf, x);
    case 33:
        return s * p * (d * std::cos(x) + e * std::sin(x) + f);
    case 34:
        return q <= 0 ? p : s * (std::sqrt(q) + p);
    case 35:
        return IsB(cat) ? s * q * std::exp(p) : s * (std::exp(p) + q);
    case 36:
        return s * std::sin(p);
    case 37:
        return s * std::cos(p);
    case 38:
        if (IsProfile(cat)) return p <= 0 ? 0.0 : s * std::log(p);
        // B divides only when q is non-zero, A only when p·q is non-zero; otherwise log|p| is
        // returned undivided.
        if (cat == ExplicitCatalogue::B ? q == 0 : p * q == 0) return s * std::log(std::fabs(p));
        return s * std::log(std::fabs(p)) / q;
    case 39:
        return s * p;
    case 40:
        return s * CubicOf(cf, x);
    case 41:
        return s * QuarticOf(cf, x);
    case 42:
        return q == 0 ? 0.0 : (s * (a * x2 + b * x) + c) / q;
    case 43:
        if (q == 0) return 0.0;
        if (cat == ExplicitCatalogue::A) return s * (a * x2 + b * x + c * std::sin(x)) / q;
        if (cat == ExplicitCatalogue::ProfileF) return s * (a * x + b + c * std::sin(x)) / q;
        return (s * (a * x2 + b * x) + c * std::sin(x)) / q;
    case 44:
        return q == 0 ? 0.0 : (s * (a * x2 + b * x) + c * std::cos(x)) / q;
    case 45:
        return q == 0 ? 0.0 : (a + b * std::sin(x) + c * std::cos(x)) / q;
    case 46: {
        const double r = d * std::exp(e * x) + f;
        return r == 0 ? 0.0 : s * (a * std::exp(c * x) + b) / r;
    }
    case 47:
        if (cat == ExplicitCatalogue::A) return p <= 0 ? 0.0 : s * d * std::sqrt(p);
        return p == 0 ? 0.0 : s * d * std::sqrt(std::fabs(p));
    case 48:
        if (cat == ExplicitCatalogue::A) return q <= 0 ? 0.0 : s * p / std::sqrt(q);
        return q == 0 ? 0.0 : s * p / std::sqrt(std::fabs(q));
    case 49:
        return s * std::fabs(a * std::sin(b * x + c) + d * std::cos(e * x + f));
    case 50:
        return q == 0 ? 0.0 : s * std::sin(p / q);
    case 51:
        return q == 0 ? 0.0 : s * std::cos(p / q);
    case 52: {
        // (−1)^[x] with [x] the floor, so that negative x get the right sign
        // too; for x > 0 the same as truncating.
        if (x == 0) return 0.0;
        const double n = std::floor(x);
        const double m = 2.0 * std::floor(n / 2.0);
        // At x = 2.5, n = 2 and m = 2, so x − m = 0.5 and the value is 1.4. At x = -0.5, n = -1
        // and m = -2, so x − m = 1.5 and the value is 1 − 1/(-0.5) = 3.
        return x - m < 1 ? 1.0 + 1.0 / x : 1.0 - 1.0 / x;
    }
    case 53:
    case 54: {
        // The B side uses the full p and q. The A side uses monic quadratics with a and d as the
        // weights, and a non-positive base gives 0 on either side.
        if (IsB(cat)) {
            if (p <= 0 || q <= 0) return 0.0;
            if (k == 53) {
                const double den = std::pow(q, be);
                return den == 0 ? 0.0 : s * std::pow(p, al) / den;
            }
            return s * std::pow(p, al) + std::pow(q, be);
        }
        const double p1 = x2 + b * x + c, q1 = x2 + e * x + f;
        if (p1 <= 0 || q1 <= 0) return 0.0;
        if (k == 53) {
            const double den = d * std::pow(q1, be);
            return den == 0 ? 0.0 : s * a * std::pow(p1, al) / den;
        }
        return s * (a * std::pow(p1, al) + d * std::pow(q1, be));
    }
    case 55:
        return s * q * std::exp(p);
    case 56:
        return s * q * std::sin(p);
    case 57:
        return s * q * std::cos(p);
    case 58:
        return p <= 0 ? 0.0 : s * q * std::log(p);
    case 59:
        return s * (6.0 + (x - 1.0) * (x - 4.0) * (1.0 + 0.5 * std::sin(2.0 * x)));
    case 60:
        return s * (6.0 - (x - 1.0) * (x - 4.0) * (1.0 + 0.5 * std::cos(3.0 * x)));
    case 61:
        return -429.744 * (x + 400.0 * (std::exp(-0.0025 * x) - 1.0));
    case 62:
        return d * std::pow(std::pow(p, al), be) + e * x + f;
    case 63:
        // Forms 63 to 69 switch formula at x0, and form 64 switches a second time at x1.
        return x >= cf.x0 ? s * q : s * p;
    case 64:
        if (x < cf.x0) return s * p;
        if (x < cf.x1) return s * q;
        return s * (cf.g * x2 + cf.h * x + cf.i);
    case 65:
        if (x >= cf.x0) return s * (d * std::cos(x) + e * std::sin(x) + f);
        return s * (a * std::cos(x) + b * std::sin(x) + c);
    case 66:
        return x <= cf.x0 ? s * p : s * (d * std::cos(x) + e * std::sin(x) + f);
    case 67:
        return x >= cf.x0 ? s * q : s * (a * std::cos(x) + b * std::sin(x) + c);
    case 68:
        return x < cf.x0 ? s * cf.g * std::sqrt(std::fabs(p)) : s * q;
    case 69:
        return x >= cf.x0 ? s * std::sqrt(std::fabs(q)) : s * cf.g * p;
    case 70:
        return ForcedExtremaCurve(x);
    case 71:
        if (IsProfile(cat)) return s * ShiftedExponentialOf(cf, x);
        return s * ScaledGaussianOf(cf, x);
    case 72:
        return a * x * (b * x + c);
    case 73:
        return x + a == 0 ? 0.0 : ((a + b) * x + a * b) / (x + a);
    case 74:
    case 75:
    case 76:
    case 77:
    case 78:
    case 79:
    case 80:
    case 81:
        return Density(k, x, cf, dn);
    case 82:
    case 83:
    case 84:
    case 85:
    case 86:
    case 87:
    case 88:
    case 89:
    case 90:
        return LateForm(cat, k, x, s, p, q, cf);
    case 100:
        return x + cf.x0;
    }
    return 0.0;
}

// EvalExplicit's forms with no extension, so the sign s is 1 and x is not
// moved: each runs its formula's kernel.
struct ExplicitKernels {
    // The fallback for every form without its own kernel: the full EvalExplicit with the stored
    // extension and densities.
    static double Any(const ExplicitForm& f, double x) {
        return EvalExplicit(f.m_cat, x, f.m_k, f.m_cf, f.m_ext, f.m_dn);
    }
    static double Power(const ExplicitForm& f, double x) { return PowerOf(f.m_cf, x, 1.0); }
    static double Exponential(const ExplicitForm& f, double x) { return ExponentialOf(f.m_cf, x); }
    static double Sine(const ExplicitForm&, double x) { return std::sin(x); }
    // A polar curve's angle has just had its cosine taken (KnowCosine): a
    // radius of cos θ reads it.
    static double Cosine(const ExplicitForm&, double x) { return SameArgument(x, CosineSlot()); }
    static double Tangent(const ExplicitForm&, double x) { return std::tan(x); }
    static double ArcTangent(const ExplicitForm&, double x) { return std::atan(x); }
    static double Sinh(const ExplicitForm&, double x) { return SinhOf(x); }
    static double Cosh(const ExplicitForm&, double x) { return CoshOf(x); }
    static double Tanh(const ExplicitForm&, double x) { return std::tanh(x); }
    static double Identity(const ExplicitForm&, double x) { return x; }
    static double Square(const ExplicitForm&, double x) { return x * x; }
    static double Cube(const ExplicitForm&, double x) { return CubeOf(x); }
    static double Reciprocal(const ExplicitForm&, double x) { return ReciprocalOf(x, 1.0); }
    static double Root(const ExplicitForm&, double x) { return RootOf(x, 1.0); }
    static double CompoundInterest(const ExplicitForm&, double x) {
        return CompoundInterestOf(x, 1.0);
    }
    static double Sinc(const ExplicitForm&, double x) { return SincOf(x, 1.0); }
    static double SineOfQuadratic(const ExplicitForm& f, double x) {
        return std::sin(QuadraticOf(f.m_cf, x));
    }
    static double CosineOfQuadratic(const ExplicitForm& f, double x) {
        return std::cos(QuadraticOf(f.m_cf, x));
    }
    static double QuadraticForm(const ExplicitForm& f, double x) { return QuadraticOf(f.m_cf, x); }
    static double CubicForm(const ExplicitForm& f, double x) { return CubicOf(f.m_cf, x); }
    static double QuarticForm(const ExplicitForm& f, double x) { return QuarticOf(f.m_cf, x); }
    static double SineCosine(const ExplicitForm& f, double x) { return SineCosineOf(f.m_cf, x); }
    static double ShiftedExponential(const ExplicitForm& f, double x) {
        return ShiftedExponentialOf(f.m_cf, x);
    }
    static double ScaledGaussian(const ExplicitForm& f, double x) {
        return ScaledGaussianOf(f.m_cf, x);
    }

    using Kernel = double (*)(const ExplicitForm&, double);
    // Any extension, a k outside 0..LastForm (the extra form 100 included) and every unlisted form
    // get Any. Each other kernel runs its formula with s = 1 on the unmoved x.
    static Kernel For(ExplicitCatalogue cat, int k, const Extension& ext) {
        if (ext.periodic || ext.symmetry < 2 || k < 0 || k > LastForm(cat)) return Any;
        switch (CanonicalForm(cat, k)) {
        case 0:
            return Power;
        case 1:
            return Exponential;
        case 3:
            return Sine;
        case 4:
            return Cosine;
        case 5:
            return Tangent;
        case 11:
            return ArcTangent;
        case 15:
            return Sinh;
        case 16:
            return Cosh;
        case 17:
            return Tanh;
        case 20:
            return Identity;
        case 21:
            return Square;
        case 22:
            return Cube;
        case 24:
            return Reciprocal;
        case 25:
            return Root;
        case 27:
            return CompoundInterest;
        case 29:
            return Sinc;
        case 36:
            return SineOfQuadratic;
        case 37:
            return CosineOfQuadratic;
        case 39:
            return QuadraticForm;
        case 40:
            return CubicForm;
        case 41:
            return QuarticForm;
        case 32:
            return SineCosine;
        case 71:
            return IsProfile(cat) ? ShiftedExponential : ScaledGaussian;
        }
        return Any;
    }
};

// m_eval holds the kernel chosen once here from the catalogue, the form and the extension, so
// later evaluations need not repeat that choice.
ExplicitForm::ExplicitForm(ExplicitCatalogue cat, int k, const ExplicitCoefs& cf,
                           const Extension& ext, const Densities& dn)
    : m_eval(ExplicitKernels::For(cat, k, ext)), m_cat(cat), m_k(k), m_cf(cf), m_ext(ext),
      m_dn(dn) {}

// Fills the kept cosine with a value the caller already has, keyed by w's bits, so the next Cosine
// kernel or SineCosineOf call at exactly w returns it without std::cos. The slot does not check
// that cosW is cos w.
void KnowCosine(double w, double cosW) {
    KeptTrig& slot = CosineSlot();
    std::memcpy(&slot.bits, &w, sizeof slot.bits);
    slot.known = true, slot.value = cosW;
}

} // namespace catalog
