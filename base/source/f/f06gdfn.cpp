// x := alpha·x, complex alpha, positive increment.
#include "qorvex/f06_complex.h"
#include "qv/f06_cplx.hpp"

namespace {
template <class R>
void scale(int n, std::complex<R> a, std::complex<R>* x, int incx) {
    using namespace qv;
    using namespace qv::f06c;
    if (n <= 0 || incx <= 0 || (a.real() == 1 && a.imag() == 0)) return;
    const std::int64_t end = static_cast<std::int64_t>(n) * incx;
    if (is_zero(a)) {  // the old values are not read: NaNs and infinities become zeros too
        for (std::int64_t p = 0; p < end; p += incx) x[p] = {R(0), R(0)};
        return;
    }
    if (incx == 1)
        for (int i = 0; i < n; ++i) x[i] = mul(a, x[i]);
    else
        for (std::int64_t p = 0; p < end; p += incx) x[p] = mul(a, x[p]);
}
}  // namespace

extern "C" void f06gdfn_(const int* n, const std::complex<double>* alpha, std::complex<double>* x, const int* incx) {
    scale(*n, *alpha, x, *incx);
}

extern "C" void f06gden_(const int* n, const std::complex<float>* alpha, std::complex<float>* x, const int* incx) {
    scale(*n, *alpha, x, *incx);
}
