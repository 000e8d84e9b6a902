// Iterative refinement with error bounds for a complex symmetric indefinite system in
// full storage: the library's own code, exported under its own name.
#include "f/f07_sym_drv.hpp"
#include "qorvex/f07_sym.h"

using qv::sym::cplx;

extern "C" void f07nvzn_(const char* uplo, const int* n, const int* nrhs, const qv_complex* a, const int* lda,
                         const qv_complex* af, const int* ldaf, const int* ipiv, const qv_complex* b, const int* ldb,
                         qv_complex* x, const int* ldx, double* ferr, double* berr, qv_complex* work, double* rwork,
                         int* info, int) {
    qv::sym::drv::refine<cplx, false, false>(uplo, *n, *nrhs, a, *lda, af, *ldaf, ipiv, b, *ldb, x, *ldx, ferr, berr,
                                             work, rwork, info, "F07NVF/ZSYRFS");
}
