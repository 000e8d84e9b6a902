// Complex tridiagonal condition estimate (ZGTCON): one single-column solve per estimator request.
#include "f/f07_band_tridiag.hpp"
#include "qorvex/f07_band.h"

extern "C" void f07cufn_(const char* norm, const int* n, const qv_complex* dl, const qv_complex* d, const qv_complex* du, const qv_complex* du2, const int* ipiv, const double* anorm, double* rcond, qv_complex* work, int* info, int) {
    const int one = 1;
    qv::band::tri_condition(norm, *n, d, *anorm, rcond, work, static_cast<int*>(nullptr), info, "F07CUF/ZGTCON", [&](const char* tr, int tl, qv_complex* x, int* inf) {
        f07csfn_(tr, n, &one, dl, d, du, du2, ipiv, x, n, inf, tl);
    });
}
