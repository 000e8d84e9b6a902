// What the Kelvin engines share: their digit-count classes, the
// large-argument bracket of ber and bei and that of ker and kei.
#pragma once
#include <array>
#include <cmath>

#include "s/s19_sets.hpp"
#include "s/s_bessel.hpp"

namespace qv::s19 {

inline constexpr double kLn2 = 0.6931471805599453;

// The sets, grouped for the digit-count classes (every class runs these).
struct Sets {
    const std::array<double, 8>& cbr;
    const std::array<double, 8>& cbi;
    const std::array<double, 5>& sa;
    const std::array<double, 5>& sb;
    const std::array<double, 4>& sc;
    const std::array<double, 5>& sd;
    const std::array<double, 29>& u1;
    const std::array<double, 28>& u2;
    const std::array<double, 20>& v1;
    const std::array<double, 21>& v2;
    const std::array<double, 31>& pk;
    const std::array<double, 25>& pki;
    const std::array<double, 25>& w1;
    const std::array<double, 26>& w2;
};
inline constexpr Sets kOwn{kCBR, kCBI, kSA, kSB, kSC, kSD, kU1, kU2, kV1, kV2, kPK, kPKI, kW1, kW2};
inline constexpr auto kSets = bessel::classes(kOwn);

// t = 2 (a/5)^4 - 1 of ber and bei up to 5.
inline double small_t(double a) {
    const double u = (a / 5.0) * (a / 5.0);
    return (2.0 * u) * u - 1.0;
}

// The large-argument terms of ber and bei beyond 5: the growing part
// E+ ((1 + p U1) c1 + p U2 s1, (1 + p U1) s1 - p U2 c1) and the decaying
// E- ((1 + r V1), r V2), with the angles beta -/+ pi/8, and the factor
// 1/sqrt(2 pi a).
struct Large {
    double ep, em, f1, g1, f2, g2, factor;
    bessel::SinCos minus, plus;
};
inline Large large(const Sets& s, double a) {
    const double beta = 0.7071067811865475 * a;
    const double g = (1.0 / a) * 10.0 - 1.0;
    const double q = (1.0 / a) / 0.7071067811865475;
    const double p = q / 0.5641895835477563, r = q * 0.5641895835477563;
    return {std::exp(beta),
            std::exp(-beta),
            1.0 + p * special::horner(s.u1, g),
            p * special::horner(s.u2, g),
            1.0 + r * special::horner(s.v1, g),
            r * special::horner(s.v2, g),
            (0.7071067811865475 / std::sqrt(a)) * 0.5641895835477563,
            bessel::sin_cos(beta - bessel::kPi8),
            bessel::sin_cos(beta + bessel::kPi8)};
}

// ker and kei beyond 3: (1 + s W1), s W2, the angle beta + pi/8 and E.
struct Decaying {
    double f, g, e;
    bessel::SinCos plus;
};
inline Decaying decaying(const Sets& s, double x) {
    const double beta = x / 1.4142135623730951;
    const double u = (1.0 / x) * 6.0 - 1.0;
    const double r = bessel::kSqrt2OverPi * (1.0 / x);
    return {1.0 + r * special::horner(s.w1, u), r * special::horner(s.w2, u), std::exp(-beta),
            bessel::sin_cos(beta + bessel::kPi8)};
}

}  // namespace qv::s19
