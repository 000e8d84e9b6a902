// What the Bessel-type engines of real argument share: constants, the
// digit-count classes of the modified Bessel and Kelvin engines, the phase
// form of J and Y beyond 8, and the loop of the vectorised forms.
#pragma once
#include <array>
#include <cmath>

#include "qv/record.hpp"
#include "qv/sfun.hpp"
#include "s/s_bessel_failures.hpp"

namespace qv::bessel {

inline constexpr double kTwoOverPi = 0.6366197723675814;
inline constexpr double kPi = 3.141592653589793;
inline constexpr double kPi4 = 0.7853981633974483;
inline constexpr double kPi8 = 0.39269908169872414;
inline constexpr double k3Pi4 = 2.356194490192345;
inline constexpr double kEuler = 0.5772156649015329;
inline constexpr double kSqrt2OverPi = 0.7978845608028654;

// sin and cos of one angle, from one call.
struct SinCos {
    double s, c;
};
inline SinCos sin_cos(double a) {
    SinCos r;
    ::sincos(a, &r.s, &r.c);
    return r;
}

// The classes of decimal digit counts by which the modified Bessel and
// Kelvin engines choose their sets: 8 or fewer, 9, 10 to 12, 13 to 15,
// 16 or 17, 18 or more. Only the set for 16 digits is carried, and every
// class runs it.
inline constexpr std::array<int, 5> kClasses{8, 9, 12, 15, 17};
template <class Sets>
constexpr auto classes(const Sets& own) {
    return special::digit_switch<6>(kClasses, own);
}

// Hankel's form beyond 8 for order 0 (chi = y - pi/4) or 1 (y - 3 pi/4):
// the J value a cos(chi) P - a (8/y) sin(chi) Q and the Y value
// a sin(chi) P + a (8/y) cos(chi) Q, amplitude a = sqrt((2/pi)/y).
template <std::size_t NP, std::size_t NQ>
struct Hankel {
    const std::array<double, NP>& p;
    const std::array<double, NQ>& q;
    double phase;
    struct Parts {
        double a, a8, s, c, p, q;
    };
    Parts at(double y, double amplitude) const {
        const double t = 128.0 / (y * y) - 1.0;
        const SinCos sc = sin_cos(y - phase);
        return {amplitude, amplitude * (8.0 / y), sc.s, sc.c, special::horner(p, t), special::horner(q, t)};
    }
    double j(double y, double amplitude) const {
        const Parts v = at(y, amplitude);
        return v.a * v.c * v.p - v.a8 * v.s * v.q;
    }
    double y(double x) const {
        const Parts v = at(x, std::sqrt(kTwoOverPi / x));
        return v.a * v.s * v.p + v.a8 * v.c * v.q;
    }
};

// The vectorised forms: every element through the scalar engine, its error
// number into IVALID; one summary failure when any element failed. `clear`
// zeroes F and IVALID first (the modified Bessel and Kelvin family does).
using ScalarEngine = double (*)(const double*, char*, int*, int);
template <bool Clear>
inline void vectorised(ScalarEngine engine, const int* pn, const double* x, double* f, int* ivalid, char* errbuf,
                       int* ierr, int errbuf_len) {
    const int n = *pn;
    if constexpr (Clear) {
        for (int i = 0; i < n; ++i) f[i] = 0.0, ivalid[i] = 0;
    }
    Record<VectorFailures> rec(errbuf, errbuf_len, ierr);
    if (n < 0) return rec.fail<kNNegative>(n);
    bool any = false;
    for (int i = 0; i < n; ++i) {
        f[i] = engine(&x[i], errbuf, &ivalid[i], errbuf_len);
        any = any || ivalid[i] != 0;
    }
    if (any) rec.fail<kSomeInvalid>();
}

}  // namespace qv::bessel
