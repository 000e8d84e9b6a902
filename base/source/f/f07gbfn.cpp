// Expert driver, packed storage, real: equilibrate when asked and worthwhile,
// factorise or take the caller's factor, estimate RCOND, solve, refine, and
// warn with INFO = N+1 when A is singular to working precision.
#include "f/f07_chol_expert.hpp"
#include "qorvex/f07_chol_expert.h"

extern "C" void f07gbfn_(const char* fact, const char* uplo, const int* n, const int* nrhs, double* ap, double* afp,
                         char* equed, double* s, double* b, const int* ldb, double* x, const int* ldx, double* rcond,
                         double* ferr, double* berr, double* work, int* iwork, int* info, int, int, int) {
    using namespace qv::chol;
    xp::expert_driver<xp::PackedForm>("F07GBF/DPPSVX", fact, uplo, {*n, 0, 0, 0}, *nrhs, ap, afp, equed, s, b, *ldb, x,
                                      *ldx, rcond, ferr, berr, work, iwork, info);
}
