// The unblocked triangular product T·Tᴴ ('U') or Tᴴ·T ('L'), real, in place.
#include "f/f07_chol_expert.hpp"
#include "qorvex/f07_chol_expert.h"

extern "C" void f07fjyn_(const char* uplo, const int* n, double* a, const int* lda, int* info, int) {
    if (!qv::chol::xp::product_checks("F07FJY/DLAUU2", uplo, *n, *lda, info)) return;
    qv::chol::xp::lauu2(qv::sel::is_upper(uplo), *n, a, *lda);
}
