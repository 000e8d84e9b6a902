// y := x. With incy = 0 the first element of y ends with the last of x.
#include "qorvex/f06_complex.h"
#include "qv/f06_cplx.hpp"

namespace {
template <class R>
void copy(int n, const std::complex<R>* x, int incx, std::complex<R>* y, int incy) {
    using namespace qv;
    using namespace qv::f06c;
    if (n <= 0) return;
    if (incx == 1 && incy == 1) {
        for (int i = 0; i < n; ++i) y[i] = x[i];
        return;
    }
    std::int64_t ix = first(n, incx), iy = first(n, incy);
    for (int i = 0; i < n; ++i, ix += incx, iy += incy) y[iy] = x[ix];
}
}  // namespace

extern "C" void f06gffn_(const int* n, const std::complex<double>* x, const int* incx, std::complex<double>* y,
                         const int* incy) {
    copy(*n, x, *incx, y, *incy);
}

extern "C" void f06gfen_(const int* n, const std::complex<float>* x, const int* incx, std::complex<float>* y,
                         const int* incy) {
    copy(*n, x, *incx, y, *incy);
}
