// Expert driver, tridiagonal storage, complex: factorise or take the caller's
// factorisation, estimate RCOND, solve, refine, and warn with INFO = N+1
// when A is singular to working precision.
#include "f/f07_chol_expert.hpp"
#include "qorvex/f07_chol_expert.h"

extern "C" void f07jpfn_(const char* fact, const int* n, const int* nrhs, const double* d, const qv_complex* e,
                         double* df, qv_complex* ef, const qv_complex* b, const int* ldb, qv_complex* x, const int* ldx,
                         double* rcond, double* ferr, double* berr, qv_complex* work, double* rwork, int* info, int) {
    using namespace qv::chol;
    constexpr const char* name = "F07JPF/ZPTSVX";
    *info = 0;
    const char f = qv::sel::letter(fact);
    if (f != 'N' && f != 'F') return report(info, name, 1);
    if (*n < 0) return report(info, name, 2);
    if (*nrhs < 0) return report(info, name, 3);
    if (*ldb < max1(*n)) return report(info, name, 9);
    if (*ldx < max1(*n)) return report(info, name, 11);
    if (f == 'N') {
        xp::copy(*n, d, df);
        if (*n > 1) xp::copy(*n - 1, e, ef);
        f07jrfn_(n, df, ef, info);
        if (*info > 0) {
            *rcond = 0.0;
            return;
        }
    }
    const double anorm = f06upfn_("1", n, d, e, 1);
    f07jufn_(n, df, ef, &anorm, rcond, rwork, info);
    xp::copy_general("General", *n, *nrhs, b, *ldb, x, *ldx, 7);
    f07jsfn_("Lower", n, nrhs, df, ef, x, ldx, info, 5);
    f07jvfn_("Lower", n, nrhs, d, e, df, ef, b, ldb, x, ldx, ferr, berr, work, rwork, info, 5);
    if (*rcond < x02ajfn_()) *info = *n + 1;
}
