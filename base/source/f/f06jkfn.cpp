// Σ (|re x_i| + |im x_i|), accumulated as s := (s + |re|) + |im| in order.
#include "qorvex/f06_complex.h"
#include "qv/f06_cplx.hpp"

namespace {
template <class R>
R asum(int n, const std::complex<R>* x, int incx) {
    R s = 0;
    if (n <= 0 || incx <= 0) return s;
    const std::int64_t end = static_cast<std::int64_t>(n) * incx;
    for (std::int64_t p = 0; p < end; p += incx) s = (s + std::fabs(x[p].real())) + std::fabs(x[p].imag());
    return s;
}
}  // namespace

extern "C" double f06jkfn_(const int* n, const std::complex<double>* x, const int* incx) {
    return asum(*n, x, *incx);
}

extern "C" float f06jken_(const int* n, const std::complex<float>* x, const int* incx) {
    return asum(*n, x, *incx);
}
