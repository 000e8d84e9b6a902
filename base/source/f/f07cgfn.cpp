// Real tridiagonal condition estimate (DGTCON): one single-column solve per estimator request.
#include "f/f07_band_tridiag.hpp"
#include "qorvex/f07_band.h"

extern "C" void f07cgfn_(const char* norm, const int* n, const double* dl, const double* d, const double* du, const double* du2, const int* ipiv, const double* anorm, double* rcond, double* work, int* iwork, int* info, int) {
    const int one = 1;
    qv::band::tri_condition(norm, *n, d, *anorm, rcond, work, iwork, info, "F07CGF/DGTCON", [&](const char* tr, int tl, double* x, int* inf) {
        f07cefn_(tr, n, &one, dl, d, du, du2, ipiv, x, n, inf, tl);
    });
}
