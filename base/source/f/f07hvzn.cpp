// This library's own refinement with error bounds, band storage, complex: residual
// correction with the factor, then the componentwise backward error and the
// estimated forward error bound.
#include "f/f07_chol_expert.hpp"
#include "qorvex/f07_chol_expert.h"

extern "C" void f07hvzn_(const char* uplo, const int* n, const int* kd, const int* nrhs, const qv_complex* ab,
                         const int* ldab, const qv_complex* afb, const int* ldafb, const qv_complex* b, const int* ldb,
                         qv_complex* x, const int* ldx, double* ferr, double* berr, qv_complex* work, double* rwork,
                         int* info, int) {
    using namespace qv::chol;
    xp::refine_engine<xp::BandForm>("F07HVF/ZPBRFS", uplo, {*n, *kd, *ldab, *ldafb}, *nrhs, ab, afb, b, *ldb, x, *ldx,
                                    ferr, berr, work, rwork, info);
}
