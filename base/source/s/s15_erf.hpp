// The rational approximations behind erf, erfc, erfcx and the normal tails
// (Cody's double-precision sets), and the split exponential that keeps the
// rounding error of squaring out of exp(-y*y). Inline: the engines of this
// family and their direct callers share them without a call.
#pragma once
#include <array>
#include <cmath>

#include "qv/sfun.hpp"

namespace qv::s15 {

inline constexpr double kRegionA = 0.46875;
inline constexpr double kRegionB = 4.0;
inline constexpr double kRecipSqrtPi = 0.5641895835477563;
inline constexpr double kSqrt2 = 1.4142135623730951;

// Numerators and monic denominators, highest power first; the denominators
// omit their leading 1.
inline constexpr std::array<double, 5> kNA{0.18577770618460315, 3.1611237438705655, 113.86415415105016,
                                           377.485237685302, 3209.3775891384694};
inline constexpr std::array<double, 4> kDA{23.601290952344122, 244.02463793444417, 1282.6165260773723,
                                           2844.236833439171};
inline constexpr std::array<double, 9> kNB{2.1531153547440383E-8, 0.5641884969886701, 8.883149794388377,
                                           66.11919063714163,     298.6351381974001,  881.952221241769,
                                           1712.0476126340707,    2051.0783778260716, 1230.3393547979972};
inline constexpr std::array<double, 8> kDB{15.744926110709835, 117.6939508913125,  537.1811018620099,
                                           1621.3895745666903, 3290.7992357334597, 4362.619090143247,
                                           3439.3676741437216, 1230.3393548037495};
inline constexpr std::array<double, 6> kNC{0.016315387137302097, 0.30532663496123236, 0.36034489994980445,
                                           0.12578172611122926,  0.016083785148742275, 0.0006587491615298378};
inline constexpr std::array<double, 5> kDC{2.568520192289822, 1.8729528499234604, 0.5279051029514285,
                                           0.06051834131244132, 0.0023352049762686918};

// NA(t)/DA(t), t = x*x: erf(x) = x * this in region A.
inline double ratio_a(double t) { return special::rational_monic(kNA, kDA, t); }
// RB(y): erfc(y) = exp(-y*y) * RB(y) in region B.
inline double ratio_b(double y) { return special::rational_monic(kNB, kDB, y); }
// RC(y): erfc(y) = exp(-y*y) * RC(y) in region C; z NC(z)/DC(z) is formed
// as (z NC(z))/DC(z).
inline double ratio_c(double y) {
    const double z = 1.0 / (y * y);
    const special::NumDen nd = special::horner_monic_pair(kNC, kDC, z);
    const double r = z * nd.num / nd.den;
    return (kRecipSqrtPi - r) / y;
}

// exp(-s*s) and exp(s*s) for s = k/16, k = 0 ... kSquareTable - 1: the
// library exponential's own values, taken once at load (s15_erf_tables.cpp),
// so that a call needs one exponential instead of two.
inline constexpr int kSquareTable = 426;          // s up to 26.5625
extern const std::array<double, kSquareTable> kExpMinusSquare;
extern const std::array<double, kSquareTable> kExpPlusSquare;

// exp(-v*v) as exp(-s*s) * exp(-d), s = v cut to a multiple of 1/16 (s*s is
// exact) and d = (v - s)(v + s).
inline double exp_minus_square(double v) {
    const double k = std::trunc(v * 16.0), s = k / 16.0;
    const double d = (v - s) * (v + s);
    const double head = k >= 0.0 && k < kSquareTable ? kExpMinusSquare[static_cast<int>(k)] : std::exp(-s * s);
    return head * std::exp(-d);
}
// exp(v*v) the same way.
inline double exp_square(double v) {
    const double k = std::trunc(v * 16.0), s = k / 16.0;
    const double d = (v - s) * (v + s);
    const double ak = std::fabs(k);
    const double head = ak < kSquareTable ? kExpPlusSquare[static_cast<int>(ak)] : std::exp(s * s);
    return head * std::exp(d);
}

inline double erfc(double x) {
    const double y = std::fabs(x);
    if (y <= kRegionA) return 1.0 - x * ratio_a(x * x);
    double e;
    if (y <= kRegionB) {
        e = exp_minus_square(y) * ratio_b(y);
    } else {
        if (x >= 26.6) return 0.0;
        if (x <= -6.5) return 2.0;
        e = exp_minus_square(y) * ratio_c(y);
    }
    return x < 0.0 ? 2.0 - e : e;
}

inline double erf(double x) {
    const double y = std::fabs(x);
    if (y <= kRegionA) return x * ratio_a(x * x);
    if (y > 10.0) return x < 0.0 ? -1.0 : 1.0;
    double e;
    if (y <= kRegionB) e = exp_minus_square(y) * ratio_b(y);
    else e = exp_minus_square(y) * ratio_c(y);
    const double r = (0.5 - e) + 0.5;
    return x < 0.0 ? -r : r;
}

// erfc(v + dv) for a small dv, to first order: erfc(v) - (2/sqrt pi)
// exp(-v*v) dv, the correction formed with the exponential erfc(v) already
// needs. Region A takes erfc(v) alone (there dv moves the value by less
// than an ulp).
inline double erfc_shifted(double v, double dv) {
    const double y = std::fabs(v);
    if (y <= kRegionA) return 1.0 - v * ratio_a(v * v);
    if (y > kRegionB) {
        if (v >= 26.6) return 0.0;
        if (v <= -6.5) return 2.0;
    }
    const double g = exp_minus_square(y);
    double e;
    if (y <= kRegionB) e = g * ratio_b(y);
    else e = g * ratio_c(y);
    const double corr = 2.0 * kRecipSqrtPi * g * dv;
    return (v < 0.0 ? 2.0 - e : e) - corr;
}

// x/sqrt(2) as the quotient by the stored sqrt(2), u, and what it misses,
// du = x/sqrt(2) - u to working precision: x (H + L) - u with 1/sqrt(2) =
// H + L, the product x H formed exactly (Dekker). erfc(u) alone would carry
// the relative error of u, about 2u^2 times larger in erfc's tail: a
// thousand ulps of P(-37).
struct Scaled {
    double u, du;
};
inline Scaled over_sqrt2(double x) {
    constexpr double kH = 0x1.6a09e667f3bcdp-1;      // 1/sqrt(2), leading part
    constexpr double kL = -0x1.bdd3413b26456p-55;    // and the rest
    const double u = x / kSqrt2;
    const double c = 134217729.0 * x;
    const double xh = c - (c - x), xl = x - xh;
    const double c2 = 134217729.0 * kH;
    const double hh = c2 - (c2 - kH), hl = kH - hh;
    const double p = x * kH;
    const double e = ((xh * hh - p) + xh * hl + xl * hh) + xl * hl;
    return {u, ((p - u) + e) + x * kL};
}

// The normal tails: P(x) = erfc(-x/sqrt 2)/2 and Q(x) = erfc(x/sqrt 2)/2.
inline double normal_lower(double x) {
    const Scaled s = over_sqrt2(x);
    return 0.5 * erfc_shifted(-s.u, -s.du);
}
inline double normal_upper(double x) {
    const Scaled s = over_sqrt2(x);
    return 0.5 * erfc_shifted(s.u, s.du);
}

}  // namespace qv::s15
