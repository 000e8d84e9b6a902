// Inverse from a Cholesky factor, full storage, complex: the triangular inverse,
// then the product U⁻¹U⁻ᴴ or L⁻ᴴL⁻¹ in the same triangle.
#include "f/f07_chol_expert.hpp"
#include "qorvex/f07_chol_expert.h"

extern "C" void f07fwfn_(const char* uplo, const int* n, qv_complex* a, const int* lda, int* info, int) {
    if (!qv::chol::xp::product_checks("F07FWF/ZPOTRI", uplo, *n, *lda, info) || *n == 0) return;
    f07twfn_(uplo, "Non-unit", n, a, lda, info, 1, 8);
    if (*info > 0) return;
    f07fwzn_(uplo, n, a, lda, info, 1);
}
