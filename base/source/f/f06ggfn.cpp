// Exchanges x and y element by element, in element order.
#include "qorvex/f06_complex.h"
#include "qv/f06_cplx.hpp"

namespace {
template <class R>
void swap(int n, std::complex<R>* x, int incx, std::complex<R>* y, int incy) {
    using namespace qv;
    using namespace qv::f06c;
    if (n <= 0) return;
    if (incx == 1 && incy == 1) {
        for (int i = 0; i < n; ++i) std::swap(x[i], y[i]);
        return;
    }
    std::int64_t ix = first(n, incx), iy = first(n, incy);
    for (int i = 0; i < n; ++i, ix += incx, iy += incy) std::swap(x[ix], y[iy]);
}
}  // namespace

extern "C" void f06ggfn_(const int* n, std::complex<double>* x, const int* incx, std::complex<double>* y,
                         const int* incy) {
    swap(*n, x, *incx, y, *incy);
}

extern "C" void f06ggen_(const int* n, std::complex<float>* x, const int* incx, std::complex<float>* y,
                         const int* incy) {
    swap(*n, x, *incx, y, *incy);
}
