// Single-precision LU kernels: the safe minimum, the unblocked factorisation
// and the row interchanges.
#include "f/f07_lu_single.hpp"
#include "qorvex.h"

extern "C" {

// The smallest number whose reciprocal does not overflow in single
// precision: 2^-126, since 2^-126 times the largest number exceeds 1.
float f07acvn_(void) {
    const float tiny = static_cast<float>(x02aken_());
    const float huge = static_cast<float>(x02alen_());
    const float eps = static_cast<float>(x02ajen_());
    if (huge * tiny > 1.0f) return tiny;
    return (1.0f + 2.0f * eps) / huge;
}

void f07acxn_(const int* m, const int* n, float* a, const int* lda, int* ipiv, int* info) {
    const float sfmin = f07acvn_();
    *info = 0;
    int bad = qv::lu::check_mn_lda(*m, *n, *lda);
    if (bad != 0) {
        *info = -bad;
        f06aazn_("ADZF07/SGETF2", &bad, 13);
        return;
    }
    if (*m == 0 || *n == 0) return;
    *info = qv::lu::unblocked_lu(*m, *n, a, *lda, ipiv, sfmin);
}

void f07aqxn_(const int* m, const int* n, qv_complex_float* a, const int* lda, int* ipiv, int* info) {
    *info = 0;
    int bad = qv::lu::check_mn_lda(*m, *n, *lda);
    if (bad != 0) {
        *info = -bad;
        f06aazn_("ARZF07/CGETF2", &bad, 13);
        return;
    }
    const float sfmin = f07acvn_();
    if (*m == 0 || *n == 0) return;
    *info = qv::lu::unblocked_lu(*m, *n, a, *lda, ipiv, sfmin);
}

void f07acwn_(const int* n, float* a, const int* lda, const int* k1, const int* k2, const int* ipiv,
              const int* incx) {
    qv::lu::swap_absolute(*n, a, *lda, *k1, *k2, ipiv, *incx);
}

void f07aqwm_(const int* n, qv_complex_float* a, const int* lda, const int* k1, const int* k2, const int* ipiv,
              const int* incx) {
    qv::lu::swap_absolute(*n, a, *lda, *k1, *k2, ipiv, *incx);
}

}  // extern "C"
