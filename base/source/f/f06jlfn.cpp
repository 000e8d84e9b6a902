// Element number (not array position) of the first element of largest |x_i|
// of a real vector; a NaN never replaces the candidate.
#include "qorvex/f06_complex.h"
#include "qv/f06_cplx.hpp"

namespace {
template <class R>
int iamax(int n, const R* x, int incx) {
    if (n <= 0 || incx <= 0) return 0;
    int best = 1;
    R m = std::fabs(x[0]);
    std::int64_t p = incx;
    for (int i = 2; i <= n; ++i, p += incx) {
        const R a = std::fabs(x[p]);
        if (a > m) {
            m = a;
            best = i;
        }
    }
    return best;
}
}  // namespace

extern "C" int f06jlfn_(const int* n, const double* x, const int* incx) { return iamax(*n, x, *incx); }
extern "C" int f06jlen_(const int* n, const float* x, const int* incx) { return iamax(*n, x, *incx); }
