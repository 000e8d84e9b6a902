// This library's own refinement with error bounds, full storage, real: residual
// correction with the factor, then the componentwise backward error and the
// estimated forward error bound.
#include "f/f07_chol_expert.hpp"
#include "qorvex/f07_chol_expert.h"

extern "C" void f07fhzn_(const char* uplo, const int* n, const int* nrhs, const double* a, const int* lda,
                         const double* af, const int* ldaf, const double* b, const int* ldb, double* x, const int* ldx,
                         double* ferr, double* berr, double* work, int* iwork, int* info, int) {
    using namespace qv::chol;
    xp::refine_engine<xp::FullForm>("F07FHF/DPORFS", uplo, {*n, 0, *lda, *ldaf}, *nrhs, a, af, b, *ldb, x, *ldx, ferr,
                                    berr, work, iwork, info);
}
