// x := alpha·x, real alpha, positive increment. A general alpha multiplies as
// the full complex product (alpha, 0)·x_i.
#include "qorvex/f06_complex.h"
#include "qv/f06_cplx.hpp"

namespace {
template <class R>
void scale(int n, R a, std::complex<R>* x, int incx) {
    using namespace qv;
    using namespace qv::f06c;
    if (n <= 0 || incx <= 0 || a == 1) return;
    const std::int64_t end = static_cast<std::int64_t>(n) * incx;
    if (a == 0) {
        for (std::int64_t p = 0; p < end; p += incx) x[p] = {R(0), R(0)};
    } else if (a == -1) {
        for (std::int64_t p = 0; p < end; p += incx) x[p] = neg(x[p]);
    } else if (incx == 1) {
        for (int i = 0; i < n; ++i) x[i] = rmul(a, x[i]);
    } else {
        for (std::int64_t p = 0; p < end; p += incx) x[p] = rmul(a, x[p]);
    }
}
}  // namespace

extern "C" void f06jdfn_(const int* n, const double* alpha, std::complex<double>* x, const int* incx) {
    scale(*n, *alpha, x, *incx);
}

extern "C" void f06jden_(const int* n, const float* alpha, std::complex<float>* x, const int* incx) {
    scale(*n, *alpha, x, *incx);
}
