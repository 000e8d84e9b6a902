// The blocked triangular product T·Tᴴ ('U') or Tᴴ·T ('L'), complex, in place:
// level-3 updates between the diagonal blocks, the unblocked product on them.
#include "f/f07_chol_expert.hpp"
#include "qorvex/f07_chol_expert.h"

extern "C" void f07fwzn_(const char* uplo, const int* n, qv_complex* a, const int* lda, int* info, int) {
    if (!qv::chol::xp::product_checks("F07FWZ/ZLAUUM", uplo, *n, *lda, info) || *n == 0) return;
    qv::chol::xp::lauum(qv::sel::is_upper(uplo), *n, a, *lda, "F07FWZN", f07fwyn_);
}
