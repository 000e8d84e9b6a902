#include "qorvex/f06_real.h"
#include "qv/f06_real.hpp"

// sqrt(sum w_i x_i^2) through a scaled sum of squares of |x_i| sqrt(w_i).
extern "C" double f06fkfn_(const int* pn, const double* w, const int* pincw, const double* x, const int* pincx) {
    const int n = *pn, incw = *pincw, incx = *pincx;
    if (n < 1) return 0.0;
    if (n == 1) return std::fabs(x[0]) * std::sqrt(w[0]);
    double sc = 0.0, sq = 1.0;
    std::int64_t iw = qv::f06::first(n, incw), ix = qv::f06::first(n, incx);
    for (int i = 0; i < n; ++i, iw += incw, ix += incx) {
        if (w[iw] == 0.0 || x[ix] == 0.0) continue;
        qv::f06::sumsq_step(std::fabs(x[ix]) * std::sqrt(w[iw]), sc, sq);
    }
    return f06bmfn_(&sc, &sq);
}
