// Shared pieces of the matrix-matrix kernels: selector letters, the parameter
// checks' report, element access and exact zero/one tests. The engines are
// templates over the element type T (double, float, std::complex<double>) so
// that every precision and field comes from one source.
#pragma once
#include <cmath>
#include <complex>
#include <cstddef>

#include "qorvex.h"

namespace qv::l3 {

// A selector is judged by its first character alone, in either case.
inline char letter(const char* s) {
    const char c = s[0];
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}
inline bool is_trans(char c) { return c == 'T' || c == 'C'; }
inline bool is_trans_letter(char c) { return c == 'N' || c == 'T' || c == 'C'; }

inline int imax1(int v) { return v > 1 ? v : 1; }

// Reports bad argument number `info` under the caller's routine name. The
// reporter stops the process unless the test pseudo-environment is set; the
// engines return at once when it comes back.
inline void report(const char* name, int name_len, int info) { f06aazn_(name, &info, name_len); }

// Exact tests: -0 counts as zero, a NaN is neither zero nor one. A complex
// value is zero only when both parts are.
template <class T> inline bool is_zero(const T& x) { return x == T(0); }
template <class T> inline bool is_one(const T& x) { return x == T(1); }
template <class R> inline bool is_zero(const std::complex<R>& x) { return x.real() == R(0) && x.imag() == R(0); }
template <class R> inline bool is_one(const std::complex<R>& x) { return x.real() == R(1) && x.imag() == R(0); }

// Field operations the templates use where real and complex differ: the
// conjugate (the identity on reals), and division and reciprocal (plain IEEE
// division on reals; a complex instantiation supplies its own method with
// its overloads here).
template <class T> inline T conj_of(const T& x) { return x; }
template <class R> inline std::complex<R> conj_of(const std::complex<R>& x) { return std::conj(x); }
template <class T> inline T conj_if(bool c, const T& x) { return c ? conj_of(x) : x; }
template <class T> inline T divide(const T& x, const T& y) { return x / y; }
template <class T> inline T recip(const T& x) { return T(1) / x; }
template <class T> inline constexpr bool is_complex_v = false;
template <class R> inline constexpr bool is_complex_v<std::complex<R>> = true;

// Complex arithmetic as the kernels define it, the same bits on every path:
// a product is (ac − bd) + (ad + bc)i with each operation rounded on its own
// (not the run time's recovering multiply behind std::complex's operator*),
// a quotient Smith's, its zero terms kept (they decide the signs of zero
// parts and how non-finite values spread; ties and NaN comparisons take the
// second branch). For real T each is the plain operation.
template <class T> inline T mul(const T& x, const T& y) { return x * y; }
template <class R> inline std::complex<R> mul(const std::complex<R>& x, const std::complex<R>& y) {
    return {x.real() * y.real() - x.imag() * y.imag(), x.real() * y.imag() + x.imag() * y.real()};
}
template <class R> inline std::complex<R> divide(const std::complex<R>& x, const std::complex<R>& d) {
    const R dr = d.real(), di = d.imag();
    if (std::fabs(di) > std::fabs(dr)) {
        const R r = dr / di, s = dr * r + di;
        return {(x.real() * r + x.imag()) / s, (x.imag() * r - x.real()) / s};
    }
    const R r = di / dr, s = di * r + dr;
    return {(x.imag() * r + x.real()) / s, (x.imag() - x.real() * r) / s};
}
template <class R> inline std::complex<R> recip(const std::complex<R>& d) { return divide(std::complex<R>(1), d); }
// The constant -1 of the kernels: (-1, -0) for complex data.
template <class T> inline T neg_one() {
    if constexpr (is_complex_v<T>) return T(-1, -0.0);
    else return T(-1);
}

// A finite nonzero value whose reciprocal overflows (a subnormal).
template <class T> inline bool reciprocal_overflows(const T& x) { return std::isfinite(x) && std::isinf(T(1) / x); }
template <class R> inline bool reciprocal_overflows(const std::complex<R>& x) {
    const R a = std::abs(x);
    return std::isfinite(a) && std::isinf(R(1) / a);
}

// Column-major element (i, j), counted from 0, of a matrix with leading
// dimension ld. The index arithmetic is 64-bit: m·ld can exceed 2^31.
template <class T> inline T& at(T* a, std::ptrdiff_t ld, std::ptrdiff_t i, std::ptrdiff_t j) { return a[i + j * ld]; }
template <class T> inline const T& at(const T* a, std::ptrdiff_t ld, std::ptrdiff_t i, std::ptrdiff_t j) {
    return a[i + j * ld];
}

}  // namespace qv::l3
