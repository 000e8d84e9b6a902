// Dense level-1 operations on real vectors, written once for double and
// float. Element i of a signed-increment vector lies at first(n, inc) +
// (i-1)*inc; unit-stride double (and float, where a kernel exists) calls go
// to the kernels of the ISA registry, which give the same bits.
#pragma once
#include "qv/f06_real.hpp"

#include <cstddef>
#include <type_traits>

namespace qv::f06 {

template <class T> T dot(int n, const T* x, int incx, const T* y, int incy) {
    if (n <= 0) return T(0);
    if constexpr (std::is_same_v<T, double>)
        if (incx == 1 && incy == 1) return real_kernels().ddot(n, x, y);
    T s = T(0);
    std::int64_t ix = first(n, incx), iy = first(n, incy);
    for (int i = 0; i < n; ++i, ix += incx, iy += incy) s = s + x[ix] * y[iy];
    return s;
}

template <class T> void axpy(int n, T alpha, const T* x, int incx, T* y, int incy) {
    if (n <= 0 || alpha == T(0)) return;
    if (incx == 1 && incy == 1) {
        if constexpr (std::is_same_v<T, double>)
            real_kernels().daxpy(n, alpha, x, y);
        else
            real_kernels().saxpy(n, alpha, x, y);
        return;
    }
    std::int64_t ix = first(n, incx), iy = first(n, incy);
    for (int i = 0; i < n; ++i, ix += incx, iy += incy) y[iy] = x[ix] * alpha + y[iy];
}

// x := alpha*x on a positive-increment vector: 0 stores +0 over anything,
// -1 flips sign bits, 1 touches nothing.
template <class T> void scal(int n, T alpha, T* x, int incx) {
    if (n <= 0 || alpha == T(1) || incx <= 0) return;
    const auto& k = real_kernels();
    if (alpha == T(0)) {
        if constexpr (std::is_same_v<T, double>) {
            if (incx == 1) return k.dfill(n, 0.0, x);
        }
        for (std::int64_t i = 0, ix = 0; i < n; ++i, ix += incx) x[ix] = T(0);
        return;
    }
    if (alpha == T(-1)) {
        if (incx == 1) {
            if constexpr (std::is_same_v<T, double>)
                k.dneg(n, x);
            else
                k.sneg(n, x);
            return;
        }
        for (std::int64_t i = 0, ix = 0; i < n; ++i, ix += incx) x[ix] = flip_sign(x[ix]);
        return;
    }
    if (incx == 1) {
        if constexpr (std::is_same_v<T, double>)
            k.dscal(n, alpha, x);
        else
            k.sscal(n, alpha, x);
        return;
    }
    for (std::int64_t i = 0, ix = 0; i < n; ++i, ix += incx) x[ix] = x[ix] * alpha;
}

// Moves bit patterns; with incy = 0 the last element of x stays in y(1).
template <class T> void copy(int n, const T* x, int incx, T* y, int incy) {
    if (n <= 0) return;
    if (incx == 1 && incy == 1) {
        __builtin_memmove(y, x, static_cast<std::size_t>(n) * sizeof(T));
        return;
    }
    std::int64_t ix = first(n, incx), iy = first(n, incy);
    for (int i = 0; i < n; ++i, ix += incx, iy += incy) y[iy] = x[ix];
}

template <class T> void swap(int n, T* x, int incx, T* y, int incy) {
    if (n <= 0) return;
    if (incx == 1 && incy == 1) {
        if constexpr (std::is_same_v<T, double>)
            real_kernels().dswap(n, x, y);
        else
            real_kernels().sswap(n, x, y);
        return;
    }
    std::int64_t ix = first(n, incx), iy = first(n, incy);
    for (int i = 0; i < n; ++i, ix += incx, iy += incy) {
        const T t = x[ix];
        x[ix] = y[iy];
        y[iy] = t;
    }
}

// Sum of |x_i| on a positive-increment vector, one accumulator.
template <class T> T asum(int n, const T* x, int incx) {
    if (n <= 0 || incx <= 0) return T(0);
    if constexpr (std::is_same_v<T, double>)
        if (incx == 1) return real_kernels().dasum(n, x);
    T s = T(0);
    for (std::int64_t i = 0, ix = 0; i < n; ++i, ix += incx) s = s + std::fabs(x[ix]);
    return s;
}

}  // namespace qv::f06
