// Condition estimate from a Cholesky factor, band storage, complex.
#include "f/f07_chol_expert.hpp"
#include "qorvex/f07_chol_expert.h"

extern "C" void f07hufn_(const char* uplo, const int* n, const int* kd, const qv_complex* ab, const int* ldab,
                         const double* anorm, double* rcond, qv_complex* work, double* rwork, int* info, int) {
    using namespace qv::chol;
    xp::condition_engine<xp::BandForm>("F07HUF/ZPBCON", uplo, {*n, *kd, *ldab, 0}, ab, *anorm, rcond, work, rwork,
                                       info);
}
