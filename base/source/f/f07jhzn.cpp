// This library's own tridiagonal refinement with error bounds, real.
#include "f/f07_chol_expert.hpp"
#include "qorvex/f07_chol_expert.h"

extern "C" void f07jhzn_(const int* n, const int* nrhs, const double* d, const double* e, const double* df,
                         const double* ef, const double* b, const int* ldb, double* x, const int* ldx, double* ferr,
                         double* berr, double* work, int* info) {
    using namespace qv::chol;
    constexpr const char* name = "F07JHF/DPTRFS";
    *info = 0;
    if (!xp::tridiag_refine_checks(name, 1, *n, *nrhs, *ldb, *ldx, info)) return;
    if (xp::nothing_to_refine(*n, *nrhs, ferr, berr)) return;
    const int one = 1;
    auto solve = [&](double* r) { f07jefn_(n, &one, df, ef, r, n, info); };
    xp::own_refine_tridiag(*n, *nrhs, d, e, df, ef, b, *ldb, x, *ldx, ferr, berr, work, work + *n, true, solve);
}
