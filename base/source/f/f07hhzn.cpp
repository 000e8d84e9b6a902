// This library's own refinement with error bounds, band storage, real: residual
// correction with the factor, then the componentwise backward error and the
// estimated forward error bound.
#include "f/f07_chol_expert.hpp"
#include "qorvex/f07_chol_expert.h"

extern "C" void f07hhzn_(const char* uplo, const int* n, const int* kd, const int* nrhs, const double* ab,
                         const int* ldab, const double* afb, const int* ldafb, const double* b, const int* ldb,
                         double* x, const int* ldx, double* ferr, double* berr, double* work, int* iwork, int* info,
                         int) {
    using namespace qv::chol;
    xp::refine_engine<xp::BandForm>("F07HHF/DPBRFS", uplo, {*n, *kd, *ldab, *ldafb}, *nrhs, ab, afb, b, *ldb, x, *ldx,
                                    ferr, berr, work, iwork, info);
}
