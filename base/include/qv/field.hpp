// Arithmetic of the element types the kernels are written over: double and
// float, and std::complex of either. Engines are templates over the element
// type T; where real and complex differ they call these functions, so every
// routine rounds the same way and one source serves every precision.
//
// Complex arithmetic is written out part by part, each operation rounded on
// its own, never through std::complex's * and / (they recover infinities
// from NaN results, and / is not Smith's method); the same code gives the
// same bits on every path. For a real T each function is the plain
// operation. Keep complex products out of files compiled for AVX2 or
// AVX-512 targets: GCC contracts them there into fused instructions.
#pragma once
#include <cmath>
#include <complex>

namespace qv {

// The element type's traits: its real type, whether it is complex, and ct,
// the TRANS letter of its adjoint ('T' transposes a real matrix, 'C'
// conjugates and transposes a complex one).
template <class T>
struct Field {
    using Real = T;
    static constexpr bool complex = false;
    static constexpr char ct = 'T';
};
template <class R>
struct Field<std::complex<R>> {
    using Real = R;
    static constexpr bool complex = true;
    static constexpr char ct = 'C';
};
template <class T>
using real_t = typename Field<T>::Real;
template <class T>
inline constexpr bool is_complex_v = Field<T>::complex;

// Real and imaginary parts (0 for a real value).
template <class T>
inline real_t<T> real(const T& x) {
    if constexpr (is_complex_v<T>) return x.real();
    else return x;
}
template <class T>
inline real_t<T> imag(const T& x) {
    if constexpr (is_complex_v<T>) return x.imag();
    else return real_t<T>(0);
}

// Exact tests: -0 counts as zero, a NaN is neither zero nor one; a complex
// value is zero (one) only when both parts are (its real part is one and
// its imaginary part zero).
template <class T>
inline bool is_zero(const T& x) {
    return real(x) == real_t<T>(0) && imag(x) == real_t<T>(0);
}
template <class T>
inline bool is_one(const T& x) {
    return real(x) == real_t<T>(1) && imag(x) == real_t<T>(0);
}

// The conjugate (the identity on reals), and the conjugate when c holds
// (c known at run time, or C at compile time).
template <class T>
inline T conj(const T& x) {
    if constexpr (is_complex_v<T>) return T(x.real(), -x.imag());
    else return x;
}
template <class T>
inline T conj_if(bool c, const T& x) {
    return c ? conj(x) : x;
}
template <bool C, class T>
inline T conj_if(const T& x) {
    if constexpr (C) return conj(x);
    else return x;
}
// x with its imaginary part dropped (the diagonal of a Hermitian matrix).
template <class T>
inline T real_part(const T& x) {
    if constexpr (is_complex_v<T>) return T(x.real(), 0);
    else return x;
}

// |x| (for complex values the C library's modulus, free of intermediate
// overflow), |Re x| + |Im x|, and Re(x)² + Im(x)².
template <class T>
inline real_t<T> modulus(const T& x) {
    if constexpr (is_complex_v<T>) return std::hypot(x.real(), x.imag());
    else return std::fabs(x);
}
template <class T>
inline real_t<T> abs1(const T& x) {
    if constexpr (is_complex_v<T>) return std::fabs(x.real()) + std::fabs(x.imag());
    else return std::fabs(x);
}
template <class T>
inline real_t<T> abs2(const T& x) {
    if constexpr (is_complex_v<T>) return x.real() * x.real() + x.imag() * x.imag();
    else return x * x;
}

// The product (ac − bd) + (ad + bc)i.
template <class T>
inline T mul(const T& x, const T& y) {
    if constexpr (is_complex_v<T>)
        return T(x.real() * y.real() - x.imag() * y.imag(), x.real() * y.imag() + x.imag() * y.real());
    else
        return x * y;
}
// conj(x)·y = (ac + bd) + (ad − bc)i, formed directly.
template <class T>
inline T mulc(const T& x, const T& y) {
    if constexpr (is_complex_v<T>)
        return T(x.real() * y.real() + x.imag() * y.imag(), x.real() * y.imag() - x.imag() * y.real());
    else
        return x * y;
}
// r·z with both parts of z multiplied by r and nothing else (a real scaling).
template <class T>
inline T rscale(real_t<T> r, const T& z) {
    if constexpr (is_complex_v<T>) return T(r * z.real(), r * z.imag());
    else return r * z;
}
// The full product (r + 0i)·z: the products with the zero part are formed,
// so an infinite part of z turns the other part into NaN.
template <class T>
inline T rmul(real_t<T> r, const T& z) {
    if constexpr (is_complex_v<T>) {
        using R = real_t<T>;
        return T(r * z.real() - R(0) * z.imag(), r * z.imag() + R(0) * z.real());
    } else {
        return r * z;
    }
}
// Both sign bits flipped (zeros change sign, NaNs keep their payload).
template <class T>
inline T neg(const T& x) {
    if constexpr (is_complex_v<T>) return T(-x.real(), -x.imag());
    else return -x;
}

// x / d; a complex quotient by Smith's method with its zero terms kept
// (they decide the signs of zero parts and how non-finite values spread):
// the ratio of the smaller to the larger part of d, the real part's branch
// taken on ties and when the parts are unordered (a NaN).
template <class T>
inline T divide(const T& x, const T& d) {
    if constexpr (is_complex_v<T>) {
        using R = real_t<T>;
        const R dr = d.real(), di = d.imag();
        if (std::fabs(di) > std::fabs(dr)) {
            const R r = dr / di, s = dr * r + di;
            return T((x.real() * r + x.imag()) / s, (x.imag() * r - x.real()) / s);
        }
        const R r = di / dr, s = di * r + dr;
        return T((x.imag() * r + x.real()) / s, (x.imag() - x.real() * r) / s);
    } else {
        return x / d;
    }
}
template <class T>
inline T recip(const T& d) {
    return divide(T(1), d);
}

}  // namespace qv
