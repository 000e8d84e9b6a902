// The complex dot products. The real and the imaginary part each run in one
// accumulator in element order, and each element's complex product is
// formed completely before it is added, so every increment gives the same
// bits. That chain of additions is what bounds the speed.
#pragma once
#include "qv/f06_cplx.hpp"

namespace qv::f06c {

// (re, im) += op(x)·y, op conjugating when Conj.
template <bool Conj, class R>
inline void dot_term(R& re, R& im, std::complex<R> x, std::complex<R> y) {
    const std::complex<R> p = Conj ? mulc(x, y) : mul(x, y);
    re = re + p.real();
    im = im + p.imag();
}

template <bool Conj, class R>
std::complex<R> dot(int n, const std::complex<R>* x, int incx, const std::complex<R>* y, int incy) {
    R re = 0, im = 0;
    if (n <= 0) return {re, im};
    if (incx == 1 && incy == 1) {
        for (int i = 0; i < n; ++i) dot_term<Conj>(re, im, x[i], y[i]);
    } else if (incx == incy && incx > 0) {
        const std::int64_t end = static_cast<std::int64_t>(n) * incx;
        for (std::int64_t p = 0; p < end; p += incx) dot_term<Conj>(re, im, x[p], y[p]);
    } else {
        std::int64_t ix = first(n, incx), iy = first(n, incy);
        for (int i = 0; i < n; ++i, ix += incx, iy += incy) dot_term<Conj>(re, im, x[ix], y[iy]);
    }
    return {re, im};
}

}  // namespace qv::f06c
