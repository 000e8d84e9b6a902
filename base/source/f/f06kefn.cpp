// x := x/alpha without overflow or underflow, real alpha: x is multiplied by
// a sequence of factors (the safe range, its reciprocal, and a last finite
// quotient) whose product is 1/alpha, which itself is never formed.
#include "f06_cplx.hpp"
#include "qorvex.h"

namespace {
template <class R>
void safe_scale(int n, R alpha, std::complex<R>* x, int incx) {
    using namespace qv::f06c;
    if (n <= 0 || incx <= 0) return;
    const std::int64_t end = static_cast<std::int64_t>(n) * incx;
    auto apply = [&](R f) {
        for (std::int64_t p = 0; p < end; p += incx) x[p] = rscale(f, x[p]);
    };
    if (std::isinf(alpha)) {  // no finite sequence of steps reaches 1/∞: take the quotient at once
        apply(R(1) / alpha);
        return;
    }
    const R small = safmin<R>(), bignum = R(1) / small;
    R cden = alpha, cnum = 1, cden1 = cden * small, cnum1 = cnum / bignum;
    for (;;) {
        if (std::fabs(cden1) > std::fabs(cnum) && cnum != 0) {
            apply(small);
            cden = cden1;
            cden1 = cden1 * small;
        } else if (std::fabs(cnum1) > std::fabs(cden)) {
            apply(bignum);
            cnum = cnum1;
            cnum1 = cnum1 / bignum;
        } else {
            apply(cnum / cden);
            return;
        }
    }
}
}  // namespace

extern "C" void f06kefn_(const int* n, const double* alpha, std::complex<double>* x, const int* incx) {
    safe_scale(*n, *alpha, x, *incx);
}

extern "C" void f06keen_(const int* n, const float* alpha, std::complex<float>* x, const int* incx) {
    safe_scale(*n, *alpha, x, *incx);
}
