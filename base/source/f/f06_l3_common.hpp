// Shared pieces of the matrix-matrix kernels: the parameter checks' report,
// element access and the kernels' constants. The engines are
// templates over the element type T (double, float, std::complex<double>) so
// that every precision and field comes from one source.
#pragma once
#include <cmath>
#include <complex>
#include <cstddef>

#include "qorvex/frame.h"
#include "qv/field.hpp"
#include "qv/selector.hpp"

namespace qv::l3 {

inline int imax1(int v) { return v > 1 ? v : 1; }

// Reports bad argument number `info` under the caller's routine name. The
// reporter stops the process unless the test pseudo-environment is set; the
// engines return at once when it comes back.
inline void report(const char* name, int name_len, int info) { f06aazn_(name, &info, name_len); }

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
