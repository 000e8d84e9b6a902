// Number of leading elements of a real vector each of which exceeds tol times
// the largest magnitude before it (tol < 0 means the machine precision).
#include "qorvex/f06_complex.h"
#include "qv/f06_cplx.hpp"

extern "C" int f06klfn_(const int* n, const double* x, const int* incx, const double* tol) {
    const int nn = *n, inc = *incx;
    if (nn <= 0 || inc <= 0) return 0;
    const double t = *tol < 0 ? qv::f06c::eps<double>() : *tol;
    double m = std::fabs(x[0]);
    if (m <= t * m) return 0;
    std::int64_t p = inc;
    for (int k = 2; k <= nn; ++k, p += inc) {
        const double a = std::fabs(x[p]);
        if (a <= t * m) return k - 1;
        if (a > m || std::isnan(m)) m = a;  // a NaN a leaves m; a NaN m is replaced
    }
    return nn;
}
