// Complex triangular error bounds, full storage: the library's own
// computation beside the vendor engine; exported, called by no routine.
#include "f/f07_tri_bounds.hpp"
#include "qorvex/f07_tri.h"

extern "C" void f07tvzn_(const char* uplo, const char* trans, const char* diag, const int* n, const int* nrhs, const qv_complex* a, const int* lda, 
                         const qv_complex* b, const int* ldb, const qv_complex* x, const int* ldx, double* ferr, double* berr,
                         qv_complex* work, double* rwork, int* info, int, int, int) {
    const int lead = *n > 1 ? *n : 1;
    qv::tri::error_bounds(uplo, trans, diag, *n, *nrhs, qv::tri::Full<qv_complex>{a, *lda},
                          *nrhs < 0 ? 5 : *lda < lead ? 7 : *ldb < lead ? 9 : *ldx < lead ? 11 : 0, b, *ldb, x, *ldx, ferr, berr, work, rwork, info,
                          "F07TVF/ZTRRFS", *n + 1);
}
