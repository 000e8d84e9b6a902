// y := alpha·x + y, complex alpha.
#include "qorvex/f06_complex.h"
#include "qv/f06_cplx_kernels.hpp"

namespace qv::f06c {
namespace {

template <class R>
inline void axpy_general(int n, std::complex<R> a, const std::complex<R>* x, int incx, std::complex<R>* y,
                         int incy) {
    auto step = [a](std::complex<R> xv, std::complex<R>& yv) {
        yv = {yv.real() + (a.real() * xv.real() - a.imag() * xv.imag()),
              yv.imag() + (a.real() * xv.imag() + a.imag() * xv.real())};
    };
    if (incx == incy && incx > 0) {
        const std::int64_t end = static_cast<std::int64_t>(n) * incx;
        for (std::int64_t p = 0; p < end; p += incx) step(x[p], y[p]);
        return;
    }
    // With incy = 0 every product lands, in order, on the first element.
    std::int64_t ix = first(n, incx), iy = first(n, incy);
    for (int i = 0; i < n; ++i, ix += incx, iy += incy) step(x[ix], y[iy]);
}

}  // namespace
}  // namespace qv::f06c

extern "C" void f06gcfn_(const int* n, const std::complex<double>* alpha, const std::complex<double>* x,
                         const int* incx, std::complex<double>* y, const int* incy) {
    using namespace qv;
    using namespace qv::f06c;
    if (*n <= 0 || is_zero(*alpha)) return;
    if (*incx == 1 && *incy == 1)
        kernels().axpy(*n, *alpha, x, y);
    else
        axpy_general(*n, *alpha, x, *incx, y, *incy);
}

extern "C" void f06gcen_(const int* n, const std::complex<float>* alpha, const std::complex<float>* x,
                         const int* incx, std::complex<float>* y, const int* incy) {
    using namespace qv;
    using namespace qv::f06c;
    if (*n <= 0 || is_zero(*alpha)) return;
    axpy_general(*n, *alpha, x, *incx, y, *incy);
}
