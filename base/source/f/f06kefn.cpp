// x := x/alpha without overflow or underflow, real alpha: x is multiplied by
// a sequence of factors (the safe range, its reciprocal, and a last finite
// quotient) whose product is 1/alpha, which itself is never formed.
#include "f06_real_recip.hpp"
#include "qorvex/f06_complex.h"
#include "qv/f06_cplx.hpp"

namespace {
// The real kernels' sequence of safe factors; each multiplies both parts of
// every element.
template <class R>
void safe_scale(int n, R alpha, std::complex<R>* x, int incx) {
    qv::f06::recip_scale(n, alpha, reinterpret_cast<R*>(x), incx, [x](int m, R f, R*, int inc) {
        const std::int64_t end = static_cast<std::int64_t>(m) * inc;
        for (std::int64_t p = 0; p < end; p += inc) x[p] = qv::rscale(f, x[p]);
    });
}
}  // namespace

extern "C" void f06kefn_(const int* n, const double* alpha, std::complex<double>* x, const int* incx) {
    safe_scale(*n, *alpha, x, *incx);
}

extern "C" void f06keen_(const int* n, const float* alpha, std::complex<float>* x, const int* incx) {
    safe_scale(*n, *alpha, x, *incx);
}
