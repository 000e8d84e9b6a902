// This library's own refinement with error bounds, packed storage, complex: residual
// correction with the factor, then the componentwise backward error and the
// estimated forward error bound.
#include "f/f07_chol_expert.hpp"
#include "qorvex/f07_chol_expert.h"

extern "C" void f07gvzn_(const char* uplo, const int* n, const int* nrhs, const qv_complex* ap, const qv_complex* afp,
                         const qv_complex* b, const int* ldb, qv_complex* x, const int* ldx, double* ferr, double* berr,
                         qv_complex* work, double* rwork, int* info, int) {
    using namespace qv::chol;
    xp::refine_engine<xp::PackedForm>("F07GVF/ZPPRFS", uplo, {*n, 0, 0, 0}, *nrhs, ap, afp, b, *ldb, x, *ldx, ferr,
                                      berr, work, rwork, info);
}
