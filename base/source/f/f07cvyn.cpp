// Complex tridiagonal refinement and error bounds, the library's own (ZGTRFS).
#include "f/f07_band_tridiag.hpp"
#include "qorvex/f07_band.h"

extern "C" void f07cvyn_(const char* trans, const int* n, const int* nrhs, const qv_complex* dl, const qv_complex* d, const qv_complex* du, const qv_complex* dlf, const qv_complex* df, const qv_complex* duf, const qv_complex* du2, const int* ipiv, const qv_complex* b, const int* ldb, qv_complex* x, const int* ldx, double* ferr, double* berr, qv_complex* work, double* rwork, int* info, int) {
    const int one = 1;
    const double m1 = -1.0, p1 = 1.0;
    qv::band::tri_refine(
        trans, *n, *nrhs, dl, d, du, b, *ldb, x, *ldx, ferr, berr, work, rwork, nullptr, info, "F07CVF/ZGTRFS",
        [&](const char* tr, const qv_complex* xj, qv_complex* r) { f07cvzn_(tr, n, &one, &m1, dl, d, du, xj, ldx, &p1, r, n, 1); },
        [&](const char* tr, qv_complex* r, int* inf) { f07csfn_(tr, n, &one, dlf, df, duf, du2, ipiv, r, n, inf, 1); });
}
