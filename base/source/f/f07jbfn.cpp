// Expert driver, tridiagonal storage, real: factorise or take the caller's
// factorisation, estimate RCOND, solve, refine, and warn with INFO = N+1
// when A is singular to working precision.
#include "f/f07_chol_expert.hpp"
#include "qorvex/f07_chol_expert.h"

extern "C" void f07jbfn_(const char* fact, const int* n, const int* nrhs, const double* d, const double* e, double* df,
                         double* ef, const double* b, const int* ldb, double* x, const int* ldx, double* rcond,
                         double* ferr, double* berr, double* work, int* info, int) {
    using namespace qv::chol;
    xp::tridiag_expert_driver("F07JBF/DPTSVX", fact, *n, *nrhs, d, e, df, ef, b, *ldb, x, *ldx, rcond, ferr, berr, work,
                              static_cast<double*>(nullptr), info);
}
