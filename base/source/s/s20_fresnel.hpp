// The Fresnel integrals S(x) and C(x): polynomials in t = 2 (x/3)^4 - 1 up to
// |x| = 3; beyond, the auxiliary functions f and g in t = 2 (3/x)^4 - 1 with
// the phase pi x^2/2 reduced exactly to a quarter turn; 0.5 with the sign of x
// from 4294967290 on. Shared by the scalar and the vectorised engines.
#pragma once
#include <array>
#include <cmath>
#include <cstdint>

#include "qv/sfun.hpp"

namespace qv::s20 {

inline constexpr std::array<double, 21> kPS16{
    1.8184451841709834E-12, -2.973262185715466E-11,  4.2900855310784423E-10, -5.641449384586586E-09,
    6.596493247099497E-08,  -6.800930148149252E-07,  6.1269331516367505E-06, -4.7713084554489545E-05,
    0.0003170494775309835,  -0.0017694176890161871,  0.008129493747434246,   -0.02994911131725243,
    0.08525241984391331,    -0.17696974047122632,    0.23997398666395367,    -0.15226268877002247,
    -0.06683257410430457,   0.15808140684175298,     -0.03376983694390874,   -0.049690456082274896,
    0.037913637247978235};
inline constexpr std::array<double, 22> kPC16{
    -2.684234686935335E-12, 4.6012080173970096E-11, -6.983098518933398E-10, 9.675580204165973E-09,
    -1.195423817143334E-07, 1.3063859630647225E-06, -1.251872307626537E-05, 0.00010410369178902464,
    -0.0007419420094665106, 0.004462900051712761,   -0.022220718074892044,  0.08923550668154524,
    -0.27850276458765855,   0.6361230804712477,     -0.9407513534521551,    0.5749569361730084,
    0.6501114205491768,     -1.3738317749119553,    0.44665617572982175,    0.4965402437018819,
    -0.2535847143054267,    0.1733611529161628};
inline constexpr std::array<double, 17> kPF16{
    2.0750672774168575E-14, -4.320909104583475E-14, 1.1770380595429375E-14, -5.822675776328499E-14,
    3.494645782967931E-13,  -9.857036208602163E-13, 2.9398339659515673E-12, -1.0270290665756114E-11,
    3.977542677193398E-11,  -1.7426250959454366E-10, 8.937498259624066E-10, -5.604940844407158E-09,
    4.58552450207356E-08,   -5.423458518154592E-07, 1.109705307432293E-05,  -0.0005732110089542916,
    0.31772498319325737};
inline constexpr std::array<double, 20> kPG16{
    -4.034633956773069E-14, 7.154110055527219E-14,  6.001642387007078E-14,  -6.978795432981299E-14,
    -3.287194851573924E-13, 6.564056870042993E-13,  -1.0221856676646462E-12, 2.8687992985457665E-12,
    -8.575067885937576E-12, 2.5712969506874526E-11, -8.359602900005372E-11, 2.9965411316840434E-10,
    -1.2034604191519262E-09, 5.55919385577006E-09,  -3.063852205281449E-08, 2.1245284991192474E-07,
    -2.0107037579048925E-06, 2.9719106753683138E-05, -0.0008840352414891642, 0.10040516831391441};

// Digit ranges: up to 8, 9, 10 to 12, 13 to 17, 18 and more.
struct Set {
    const std::array<double, 21>* ps;
    const std::array<double, 22>* pc;
    const std::array<double, 17>* pf;
    const std::array<double, 20>* pg;
};
inline constexpr Set kSet16{&kPS16, &kPC16, &kPF16, &kPG16};
inline constexpr auto kSets = special::digit_switch<5>({8, 9, 12, 17}, kSet16);

inline constexpr double kSixByPi = 1.909859317102744;
inline constexpr double kTwoByPi = 0.6366197723675814;
inline constexpr double kGOmitted = 260000.0;
inline constexpr double kHalfLimit = 4294967290.0;

// sin and cos of pi x^2/2 for 3 < |x| < 4294967290, x^2 never formed:
// |x| = 2 (n + b), so x^2 = 4 n^2 + 8 n b + 4 b^2 quarter turns, and only
// the fractional part of n b matters modulo 4.
inline void phase(double a, double* sinphi, double* cosphi) {
    const double half = a / 2.0;
    const std::int32_t n = static_cast<std::int32_t>(half);
    const double b = half - n;
    const double nb = n * b;
    const double p = nb - static_cast<std::int32_t>(nb);
    const std::int32_t k = static_cast<std::int32_t>((2.0 * p + b * b) * 4.0);
    const double theta = (8.0 * p - k + 4.0 * b * b) / kTwoByPi;
    double s, c;
    sincos(theta, &s, &c);
    switch (k % 4) {
        case 0: *sinphi = s, *cosphi = c; break;
        case 1: *sinphi = c, *cosphi = -s; break;
        case 2: *sinphi = -s, *cosphi = -c; break;
        default: *sinphi = -c, *cosphi = s; break;
    }
}

// f and g at t = 2 (3/x)^4 - 1.
struct Aux {
    double f, g;
};
inline Aux aux(const Set& set, double x) {
    const double u = 3.0 / x;
    const double w = u * u;
    const double t = (w + w) * w - 1.0;
    return {special::horner(*set.pf, t), special::horner(*set.pg, t)};
}

inline double fresnel_s(double x) {
    const double a = std::fabs(x);
    const Set& set = kSets(special::digits());
    if (a < 1.8E-4) return a < 3.49E-103 ? 0.0 : (x * x / kSixByPi) * x;
    if (a <= 3.0) {
        const double r = x / 3.0;
        const double w = r * r;
        const double t = (w + w) * w - 1.0;
        return x * x * x * special::horner(*set.ps, t);
    }
    if (a < kHalfLimit) {
        double sp, cp;
        phase(a, &sp, &cp);
        const Aux fg = aux(set, x);
        const double v = std::copysign(0.5, x) - fg.f * cp / x;
        return a > kGOmitted ? v : v - fg.g * sp / (x * x * x);
    }
    return a == a ? std::copysign(0.5, x) : x;
}

inline double fresnel_c(double x) {
    const double a = std::fabs(x);
    const Set& set = kSets(special::digits());
    if (a < 1.7E-4) return x;
    if (a <= 3.0) {
        const double r = x / 3.0;
        const double w = r * r;
        const double t = (w + w) * w - 1.0;
        return x * special::horner(*set.pc, t);
    }
    if (a < kHalfLimit) {
        double sp, cp;
        phase(a, &sp, &cp);
        const Aux fg = aux(set, x);
        const double v = std::copysign(0.5, x) + fg.f * sp / x;
        return a > kGOmitted ? v : v - fg.g * cp / (x * x * x);
    }
    return a == a ? std::copysign(0.5, x) : x;
}

}  // namespace qv::s20
