// Expert driver: a complex symmetric indefinite system in full storage with a
// condition estimate, refinement and error bounds.
#include "f/f07_sym_drv.hpp"
#include "qorvex/f07_sym.h"

using qv::sym::cplx;

extern "C" void f07npfn_(const char* fact, const char* uplo, const int* n, const int* nrhs, const qv_complex* a,
                         const int* lda, qv_complex* af, const int* ldaf, int* ipiv, const qv_complex* b,
                         const int* ldb, qv_complex* x, const int* ldx, double* rcond, double* ferr, double* berr,
                         qv_complex* work, const int* lwork, double* rwork, int* info, int, int) {
    qv::sym::drv::expert_full<cplx, false>(fact, uplo, *n, *nrhs, a, *lda, af, *ldaf, ipiv, b, *ldb, x, *ldx, rcond,
                                           ferr, berr, work, *lwork, rwork, info);
}
