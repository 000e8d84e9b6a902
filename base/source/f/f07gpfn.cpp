// Expert driver, packed storage, complex: equilibrate when asked and worthwhile,
// factorise or take the caller's factor, estimate RCOND, solve, refine, and
// warn with INFO = N+1 when A is singular to working precision.
#include "f/f07_chol_expert.hpp"
#include "qorvex/f07_chol_expert.h"

extern "C" void f07gpfn_(const char* fact, const char* uplo, const int* n, const int* nrhs, qv_complex* ap,
                         qv_complex* afp, char* equed, double* s, qv_complex* b, const int* ldb, qv_complex* x,
                         const int* ldx, double* rcond, double* ferr, double* berr, qv_complex* work, double* rwork,
                         int* info, int, int, int) {
    using namespace qv::chol;
    xp::expert_driver<xp::PackedForm>("F07GPF/ZPPSVX", fact, uplo, {*n, 0, 0, 0}, *nrhs, ap, afp, equed, s, b, *ldb, x,
                                      *ldx, rcond, ferr, berr, work, rwork, info);
}
