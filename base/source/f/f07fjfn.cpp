// Inverse from a Cholesky factor, full storage, real: the triangular inverse,
// then the product U⁻¹U⁻ᵀ or L⁻ᵀL⁻¹ in the same triangle.
#include "f/f07_chol_expert.hpp"
#include "qorvex/f07_chol_expert.h"

extern "C" void f07fjfn_(const char* uplo, const int* n, double* a, const int* lda, int* info, int) {
    if (!qv::chol::xp::product_checks("F07FJF/DPOTRI", uplo, *n, *lda, info) || *n == 0) return;
    f07tjfn_(uplo, "Non-unit", n, a, lda, info, 1, 8);
    if (*info > 0) return;
    f07fjzn_(uplo, n, a, lda, info, 1);
}
