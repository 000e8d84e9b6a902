// Expert driver, tridiagonal storage, complex: factorise or take the caller's
// factorisation, estimate RCOND, solve, refine, and warn with INFO = N+1
// when A is singular to working precision.
#include "f/f07_chol_expert.hpp"
#include "qorvex/f07_chol_expert.h"

extern "C" void f07jpfn_(const char* fact, const int* n, const int* nrhs, const double* d, const qv_complex* e,
                         double* df, qv_complex* ef, const qv_complex* b, const int* ldb, qv_complex* x, const int* ldx,
                         double* rcond, double* ferr, double* berr, qv_complex* work, double* rwork, int* info, int) {
    using namespace qv::chol;
    xp::tridiag_expert_driver("F07JPF/ZPTSVX", fact, *n, *nrhs, d, e, df, ef, b, *ldb, x, *ldx, rcond, ferr, berr, work,
                              rwork, info);
}
