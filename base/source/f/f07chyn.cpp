// Real tridiagonal refinement and error bounds, the library's own (DGTRFS).
#include "f/f07_band_tridiag.hpp"
#include "qorvex/f07_band.h"

extern "C" void f07chyn_(const char* trans, const int* n, const int* nrhs, const double* dl, const double* d, const double* du, const double* dlf, const double* df, const double* duf, const double* du2, const int* ipiv, const double* b, const int* ldb, double* x, const int* ldx, double* ferr, double* berr, double* work, int* iwork, int* info, int) {
    const int one = 1;
    const double m1 = -1.0, p1 = 1.0;
    qv::band::tri_refine(
        trans, *n, *nrhs, dl, d, du, b, *ldb, x, *ldx, ferr, berr, work, nullptr, iwork, info, "F07CHF/DGTRFS",
        [&](const char* tr, const double* xj, double* r) { f07chzn_(tr, n, &one, &m1, dl, d, du, xj, ldx, &p1, r, n, 1); },
        [&](const char* tr, double* r, int* inf) { f07cefn_(tr, n, &one, dlf, df, duf, du2, ipiv, r, n, inf, 1); });
}
