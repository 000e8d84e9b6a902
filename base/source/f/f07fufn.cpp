// Condition estimate from a Cholesky factor, full storage, complex.
#include "f/f07_chol_expert.hpp"
#include "qorvex/f07_chol_expert.h"

extern "C" void f07fufn_(const char* uplo, const int* n, const qv_complex* a, const int* lda, const double* anorm,
                         double* rcond, qv_complex* work, double* rwork, int* info, int) {
    using namespace qv::chol;
    xp::condition_engine<xp::FullForm>("F07FUF/ZPOCON", uplo, {*n, 0, *lda, 0}, a, *anorm, rcond, work, rwork, info);
}
