// Complex inverse from a Cholesky factor in rectangular full packed storage:
// the triangular inverse, then the product of the inverse factor with its
// conjugate transpose, block by block.
#include "f/f07_chol_rfp.hpp"
#include "qorvex/f07_chol_special.h"

extern "C" void f07wwfn_(const char* transr, const char* uplo, const int* n, qv_complex* a, int* info, int, int) {
    qv::chol::rfp::pftri("F07WWF/ZPFTRI", transr, uplo, n, a, info, f07wxfn_);
}
