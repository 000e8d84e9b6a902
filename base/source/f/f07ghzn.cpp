// This library's own refinement with error bounds, packed storage, real: residual
// correction with the factor, then the componentwise backward error and the
// estimated forward error bound.
#include "f/f07_chol_expert.hpp"
#include "qorvex/f07_chol_expert.h"

extern "C" void f07ghzn_(const char* uplo, const int* n, const int* nrhs, const double* ap, const double* afp,
                         const double* b, const int* ldb, double* x, const int* ldx, double* ferr, double* berr,
                         double* work, int* iwork, int* info, int) {
    using namespace qv::chol;
    xp::refine_engine<xp::PackedForm>("F07GHF/DPPRFS", uplo, {*n, 0, 0, 0}, *nrhs, ap, afp, b, *ldb, x, *ldx, ferr,
                                      berr, work, iwork, info);
}
