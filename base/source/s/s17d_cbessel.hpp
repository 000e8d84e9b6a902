// The shared conventions of the Bessel and Airy functions of complex
// argument: the machine quantities, the scaling option, the three-level
// scaling, the message codes, and the small complex tools the kernels share.
//
// Every engine sets TOL once per call and hands TOL, EXPLIM, EXPSCL, ZLARGE
// and FNUBIG to the kernels by address; the kernels never derive them again.
// Kernels report through their result code NW and never write an error
// record; only the engines do.
#pragma once
#include <cmath>
#include <complex>

#include "qorvex/frame.h"
#include "qorvex/s.h"
#include "qv/field.hpp"

namespace qv::cbessel {

using C = std::complex<double>;

// Machine quantities for IEEE double (constants, not computed at run time).
inline constexpr double kExplim = 700.921;         // exp(x) overflows for x > EXPLIM
inline constexpr double kExpscl = 664.872;         // beyond it values are carried scaled
inline constexpr double kZlarge = 21.7842;         // the large-argument expansion of I from here
inline constexpr double kFnubig = 85.9213;         // the uniform large-order expansions from here
inline constexpr double kZfnmax = 1073740000.0;    // nothing is computed above it
inline constexpr double kZfnprec = 32767.9;        // results lack precision above it
inline constexpr double kExpMinusExplim = 3.9253415367605115e-305;  // exp(-EXPLIM) as a double

// TOL: the machine precision, floored at 1e-18 (also for a NaN).
inline double tol() {
    const double e = x02ajfn_();
    return e >= 1e-18 ? e : 1e-18;
}
// ASCALE = exp(-EXPLIM)/TOL: the on-scale threshold of the final rotations.
inline double ascale(double tol) { return kExpMinusExplim * (1.0 / tol); }
// The bound base 1000 SAFMIN/TOL of the three-level scaling and the
// underflow tests.
inline double bound1(double tol) { return 1.0e3 * x02amfn_() / tol; }

// SCAL decoded: 1 unscaled, 2 scaled, -1 invalid.
inline int kscal_of(const char* scal, int len) {
    if (len < 1) return -1;
    switch (scal[0]) {
        case 'U': case 'u': return 1;
        case 'S': case 's': return 2;
        default: return -1;
    }
}

// Message code k (from 0) of error number e: 1000 + 100(e - 1) + 10 + k.
constexpr int message_code(int e, int k) { return 1000 + 100 * (e - 1) + 10 + k; }

// The three-level scaling: level 0 (near underflow) carries values times
// 1/TOL, level 1 unchanged, level 2 (near overflow) times TOL; `restore`
// gives back the true value; a carried recurrence rises a level while its
// true value's larger part exceeds bound[level].
struct Levels {
    double carry[3];
    double restore[3];
    double bound[3];
};
inline Levels levels(double tol) {
    const double b = bound1(tol);
    return {{1.0 / tol, 1.0, tol}, {tol, 1.0, 1.0 / tol}, {b, 1.0 / b, x02alfn_()}};
}

// Complex arithmetic of the kernels: the plain product and Smith's quotient
// of the field layer, a real scaling, and the principal logarithm.
inline C mul(C a, C b) { return qv::mul(a, b); }
inline C div(C a, C b) { return qv::divide(a, b); }
inline C rs(double r, C z) { return qv::rscale(r, z); }
inline C conj(C z) { return C(z.real(), -z.imag()); }
// |z| as max(|x|, |y|) sqrt(1 + q^2), q the ratio of the smaller to the
// larger part: free of intermediate overflow and underflow, and cheaper
// than the C library's correctly rounded hypot.
inline double cabs(C z) {
    const double u = std::fabs(z.real()), v = std::fabs(z.imag());
    const double s = u + v;
    if (s == 0.0) return 0.0;
    if (!(s == s) || s == HUGE_VAL) return s;  // a NaN or an infinite part
    if (u > v) {
        const double q = v / u;
        return u * std::sqrt(1.0 + q * q);
    }
    const double q = u / v;
    return v * std::sqrt(1.0 + q * q);
}
inline C clog(C z) { return C(std::log(cabs(z)), std::atan2(z.imag(), z.real())); }
inline C csqrt(C z) { return std::sqrt(z); }
// 2/z.
inline C two_over(C z) { return div(C(2.0, 0.0), z); }
// e^x (cos y, sin y) for a real modulus already formed.
inline C polar(double m, double y) { return C(m * std::cos(y), m * std::sin(y)); }

// exp(z) through the complex exponential; false when it failed (its codes
// 1, 2, 3 and 5; code 4, reduced accuracy, is accepted).
inline bool cexp(C z, C* out) {
    char eb[200];
    int ie = 0;
    *out = s01eafn_(&z, eb, &ie, 200);
    return ie == 0 || ie == 4;
}
// exp(z) with its code not examined.
inline C cexp_any(C z) {
    char eb[200];
    int ie = 0;
    return s01eafn_(&z, eb, &ie, 200);
}
// ln Gamma(x), x >= 0.5 here; the record is local and not examined.
inline double lngamma(double x) {
    char eb[200];
    int ie = 0;
    return s14abfn_(&x, eb, &ie, 200);
}

// The powers of i.
inline constexpr double kCipRe[4] = {1.0, 0.0, -1.0, 0.0};
inline constexpr double kCipIm[4] = {0.0, 1.0, 0.0, -1.0};

// The region rule of the uniform expansions: region 2 when
// |Im z| > 1.7321 |Re z| (the ray arg z = pi/3 is region 1).
inline int region(C z) { return std::fabs(z.imag()) > 1.7321 * std::fabs(z.real()) ? 2 : 1; }

}  // namespace qv::cbessel
