// Condition estimate from a Cholesky factor, full storage, real.
#include "f/f07_chol_expert.hpp"
#include "qorvex/f07_chol_expert.h"

extern "C" void f07fgfn_(const char* uplo, const int* n, const double* a, const int* lda, const double* anorm,
                         double* rcond, double* work, int* iwork, int* info, int) {
    using namespace qv::chol;
    xp::condition_engine<xp::FullForm>("F07FGF/DPOCON", uplo, {*n, 0, *lda, 0}, a, *anorm, rcond, work, iwork, info);
}
