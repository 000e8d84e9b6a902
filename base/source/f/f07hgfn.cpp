// Condition estimate from a Cholesky factor, band storage, real.
#include "f/f07_chol_expert.hpp"
#include "qorvex/f07_chol_expert.h"

extern "C" void f07hgfn_(const char* uplo, const int* n, const int* kd, const double* ab, const int* ldab,
                         const double* anorm, double* rcond, double* work, int* iwork, int* info, int) {
    using namespace qv::chol;
    xp::condition_engine<xp::BandForm>("F07HGF/DPBCON", uplo, {*n, *kd, *ldab, 0}, ab, *anorm, rcond, work, iwork,
                                       info);
}
