// The closed forms shared by the real and complex Lambert W routines: the
// series about the branch point, the series at zero and the rational start of
// the principal branch, for a real or a complex argument.
#pragma once
#include <cmath>
#include <complex>

#include "qv/field.hpp"

namespace qv::c05::lambert {

inline constexpr double kE1 = 0.36787944117144233;   // exp(-1)
inline constexpr double kE2 = 5.43656365691809;      // 2e
inline constexpr double kBranchZone = -0.36766871970031223;
inline constexpr double kZeroZone = 0.0012303916502879625;

template <class T>
T plus(const T& a, double r) { return a + T(r); }

template <class T>
T scale(double r, const T& x) {
    if constexpr (is_complex_v<T>) return rscale(r, x);
    else return r * x;
}
template <class T>
T rdiv(const T& x, double r) {
    if constexpr (is_complex_v<T>) return T(x.real() / r, x.imag() / r);
    else return x / r;
}
template <class T>
T quot(const T& x, const T& y) {
    if constexpr (is_complex_v<T>) return divide(x, y);
    else return x / y;
}
template <class T>
T prod(const T& x, const T& y) {
    if constexpr (is_complex_v<T>) return mul(x, y);
    else return x * y;
}

// -1 + p/(s + p/(3 + p/(8s/3 + p/(135/83 + p/(166s/39 + 0.8923640462102 p))))),
// p = sqrt(2e·zeta), s = +1 or -1.
template <class T>
T branch_series(const T& zeta, double s) {
    using std::sqrt;
    const T p = sqrt(scale(kE2, zeta));
    T t = plus(scale(0.8923640462102, p), 166.0 * s / 39.0);
    t = plus(quot(p, t), 1.6265060240963856);
    t = plus(quot(p, t), 8.0 * s / 3.0);
    t = plus(quot(p, t), 3.0);
    t = plus(quot(p, t), s);
    return plus(quot(p, t), -1.0);
}

// z/(1 + z/(1 + z/(2 + z/(0.6 + 0.34 z)))).
template <class T>
T zero_series(const T& z) {
    T t = plus(scale(0.34, z), 0.6);
    t = plus(quot(z, t), 2.0);
    t = plus(quot(z, t), 1.0);
    t = plus(quot(z, t), 1.0);
    return quot(z, t);
}

// The rational start of branch 0 with the constants a and b.
template <class T>
T rational_start(const T& z, double a, double b) {
    using std::sqrt;
    const T d = sqrt(plus(scale(kE2, z), 2.0));
    const T v = scale(a, sqrt(sqrt(plus(d, b))));
    const T c = rdiv(plus(scale(-0.1715728752538097, v), -0.24264068711928566), -0.5857864376269049);
    T t = v + d;
    t = plus(quot(prod(c, d), t), 3.0);
    t = plus(quot(d, t), 1.0);
    return plus(quot(d, t), -1.0);
}

}  // namespace qv::c05::lambert
