// This library's own refinement with error bounds, full storage, complex: residual
// correction with the factor, then the componentwise backward error and the
// estimated forward error bound.
#include "f/f07_chol_expert.hpp"
#include "qorvex/f07_chol_expert.h"

extern "C" void f07fvzn_(const char* uplo, const int* n, const int* nrhs, const qv_complex* a, const int* lda,
                         const qv_complex* af, const int* ldaf, const qv_complex* b, const int* ldb, qv_complex* x,
                         const int* ldx, double* ferr, double* berr, qv_complex* work, double* rwork, int* info, int) {
    using namespace qv::chol;
    xp::refine_engine<xp::FullForm>("F07FVF/ZPORFS", uplo, {*n, 0, *lda, *ldaf}, *nrhs, a, af, b, *ldb, x, *ldx, ferr,
                                    berr, work, rwork, info);
}
