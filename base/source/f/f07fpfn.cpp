// Expert driver, full storage, complex: equilibrate when asked and worthwhile,
// factorise or take the caller's factor, estimate RCOND, solve, refine, and
// warn with INFO = N+1 when A is singular to working precision.
#include "f/f07_chol_expert.hpp"
#include "qorvex/f07_chol_expert.h"

extern "C" void f07fpfn_(const char* fact, const char* uplo, const int* n, const int* nrhs, qv_complex* a,
                         const int* lda, qv_complex* af, const int* ldaf, char* equed, double* s, qv_complex* b,
                         const int* ldb, qv_complex* x, const int* ldx, double* rcond, double* ferr, double* berr,
                         qv_complex* work, double* rwork, int* info, int, int, int) {
    using namespace qv::chol;
    xp::expert_driver<xp::FullForm>("F07FPF/ZPOSVX", fact, uplo, {*n, 0, *lda, *ldaf}, *nrhs, a, af, equed, s, b, *ldb,
                                    x, *ldx, rcond, ferr, berr, work, rwork, info);
}
