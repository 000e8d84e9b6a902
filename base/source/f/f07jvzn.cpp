// This library's own tridiagonal refinement with error bounds, complex.
#include "f/f07_chol_expert.hpp"
#include "qorvex/f07_chol_expert.h"

extern "C" void f07jvzn_(const char* uplo, const int* n, const int* nrhs, const double* d, const qv_complex* e,
                         const double* df, const qv_complex* ef, const qv_complex* b, const int* ldb, qv_complex* x,
                         const int* ldx, double* ferr, double* berr, qv_complex* work, double* rwork, int* info, int) {
    using namespace qv::chol;
    constexpr const char* name = "F07JVF/ZPTRFS";
    *info = 0;
    if (!valid_uplo(uplo)) return report(info, name, 1);
    if (!xp::tridiag_refine_checks(name, 2, *n, *nrhs, *ldb, *ldx, info)) return;
    if (xp::nothing_to_refine(*n, *nrhs, ferr, berr)) return;
    const int one = 1;
    auto solve = [&](qv_complex* r) { f07jsfn_(uplo, n, &one, df, ef, r, n, info, 1); };
    xp::own_refine_tridiag(*n, *nrhs, d, e, df, ef, b, *ldb, x, *ldx, ferr, berr, rwork, work, !is_upper(uplo), solve);
}
