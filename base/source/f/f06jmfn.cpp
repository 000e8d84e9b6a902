// Element number of the first element of largest |re| + |im|.
#include "qorvex/f06_complex.h"
#include "qv/f06_cplx.hpp"
#include "qv/field.hpp"

namespace {
template <class R>
int iamax(int n, const std::complex<R>* x, int incx) {
    if (n <= 0 || incx <= 0) return 0;
    auto measure = qv::abs1<std::complex<R>>;
    int best = 1;
    R m = measure(x[0]);
    std::int64_t p = incx;
    for (int i = 2; i <= n; ++i, p += incx) {
        const R a = measure(x[p]);
        if (a > m) {
            m = a;
            best = i;
        }
    }
    return best;
}
}  // namespace

extern "C" int f06jmfn_(const int* n, const std::complex<double>* x, const int* incx) { return iamax(*n, x, *incx); }
extern "C" int f06jmen_(const int* n, const std::complex<float>* x, const int* incx) { return iamax(*n, x, *incx); }
