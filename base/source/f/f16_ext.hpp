// The f16 vector extensions: sums, searches by value and by magnitude, and
// weighted sums. A strided vector with INCX < 0 starts at the highest
// position (element i at 1+(N−i)·|INCX|); sums and magnitude searches ignore
// the sign and walk positions 1, 1+|INCX|, ... Positions reported in K are
// array positions counted from 1.
#pragma once
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include "qorvex/f06_complex.h"
#include "qv/f06_cplx.hpp"
#include "qv/field.hpp"

namespace qv::f16 {

using qv::f06c::cplx;

inline void report(std::string_view name, int iflag, int ival) {
    f16aazn_(name.data(), &iflag, &ival, static_cast<int>(name.size()));
}

// Largest (Max = true) or smallest element by value, first in element order
// among equals; NaN never replaces the candidate.
template <bool Max, class T>
void value_search(std::string_view name, int n, const T* x, int incx, int* k, T* r) {
    if (incx == 0) {
        *k = 0;
        *r = T(0);
        return report(name, -3, incx);
    }
    *k = 0;
    *r = T(0);
    if (n < 1) return;
    std::int64_t p = qv::f06c::first(n, incx);
    std::int64_t best = p;
    T v = x[p];
    for (int i = 1; i < n; ++i) {
        p += incx;
        const T e = x[p];
        if (Max ? e > v : e < v) {
            v = e;
            best = p;
        }
    }
    *k = static_cast<int>(best + 1);
    *r = v;
}

// Largest or smallest measure; positions 1, 1+|INCX|, ... in that order, so
// the lowest position wins among equals whatever the sign of INCX.
template <bool Max, class T, class M, class Measure>
void measure_search(std::string_view name, int n, const T* x, int incx, int* k, M* r, Measure measure) {
    if (incx == 0) {
        *k = 0;
        *r = M(0);
        return report(name, -3, incx);
    }
    *k = 0;
    *r = M(0);
    if (n < 1) return;
    const std::int64_t a = std::llabs(incx);
    std::int64_t best = 0;
    auto v = measure(x[0]);
    std::int64_t p = 0;
    for (int i = 1; i < n; ++i) {
        p += a;
        const auto e = measure(x[p]);
        if (Max ? e > v : e < v) {
            v = e;
            best = p;
        }
    }
    *k = static_cast<int>(best + 1);
    *r = static_cast<M>(v);
}

// W := ALPHA·X + BETA·Y on three strided vectors.
template <class T, class Mul, class Zero>
void waxpby(std::string_view name, int n, T alpha, const T* x, int incx, T beta, const T* y, int incy, T* w,
            int incw, Mul mul, Zero zero) {
    if (incx == 0) return report(name, -4, incx);
    if (incy == 0) return report(name, -7, incy);
    if (incw == 0) return report(name, -9, incw);
    if (n < 1) return;
    auto each = [&](auto f) {
        if (incx == 1 && incy == 1 && incw == 1) {
            for (int i = 0; i < n; ++i) f(i, i, i);
        } else if (incx == incy && incy == incw && incx > 0) {
            const std::int64_t end = static_cast<std::int64_t>(n) * incx;
            for (std::int64_t p = 0; p < end; p += incx) f(p, p, p);
        } else {
            std::int64_t ix = qv::f06c::first(n, incx), iy = qv::f06c::first(n, incy),
                         iw = qv::f06c::first(n, incw);
            for (int i = 0; i < n; ++i, ix += incx, iy += incy, iw += incw) f(ix, iy, iw);
        }
    };
    if (zero(alpha))
        each([&](std::int64_t, std::int64_t iy, std::int64_t iw) { w[iw] = mul(beta, y[iy]); });
    else if (zero(beta))
        each([&](std::int64_t ix, std::int64_t, std::int64_t iw) { w[iw] = mul(alpha, x[ix]); });
    else
        each([&](std::int64_t ix, std::int64_t iy, std::int64_t iw) {
            const T a = mul(alpha, x[ix]), b = mul(beta, y[iy]);
            w[iw] = a + b;
        });
}

}  // namespace qv::f16
