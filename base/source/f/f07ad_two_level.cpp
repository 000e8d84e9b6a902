// Two-level blocked LU with an integer pivot vector: outer blocks of NB1
// columns, inner blocks of NB2, the published unblocked kernel beneath, and
// the panel update they share.
#include "f/f07_lu_drv_mixed.hpp"
#include "qorvex/f07_lu.h"

extern "C" {

void f07adzn_(const int* m, const int* n, double* a, const int* lda, int* ipiv, int* info) {
    qv::lu::drv::unblocked(*m, *n, a, *lda, ipiv, info, "F07ADZ/DGETF2");
}

void f07arzn_(const int* m, const int* n, qv_complex* a, const int* lda, int* ipiv, int* info) {
    qv::lu::drv::unblocked(*m, *n, a, *lda, ipiv, info, "F07ARZ/ZGETF2");
}

void f07adxn_(const int* m, const int* ncol, const int* k1, const int* nb, const double* a, const int* lda,
              double* b, const int* ldb, const int* ipiv, const int* imode) {
    qv::lu::drv::panel_update(*m, *ncol, *k1, *nb, a, *lda, b, *ldb, ipiv, *imode, f07advn_);
}

void f07arxn_(const int* m, const int* ncol, const int* k1, const int* nb, const qv_complex* a, const int* lda,
              qv_complex* b, const int* ldb, const int* ipiv, const int* imode) {
    qv::lu::drv::panel_update(*m, *ncol, *k1, *nb, a, *lda, b, *ldb, ipiv, *imode, f07arvn_);
}

void f07adsn_(const int* m, const int* n, double* a, const int* lda, int* ipiv, const int* nb2, const int* imode,
              int* info) {
    qv::lu::drv::blocked_level(
        *m, *n, a, *lda, ipiv, *nb2, *imode, info,
        [&](int rows, int cols, double* p, int* piv, int* inf) { f07adzn_(&rows, &cols, p, lda, piv, inf); },
        f07advn_, f07adxn_);
}

void f07arsn_(const int* m, const int* n, qv_complex* a, const int* lda, int* ipiv, const int* nb2, const int* imode,
              int* info) {
    qv::lu::drv::blocked_level(
        *m, *n, a, *lda, ipiv, *nb2, *imode, info,
        [&](int rows, int cols, qv_complex* p, int* piv, int* inf) { f07arzn_(&rows, &cols, p, lda, piv, inf); },
        f07arvn_, f07arxn_);
}

void f07adwn_(const int* m, const int* n, double* a, const int* lda, int* ipiv, const int* nb1, const int* nb2,
              const int* imode, int* info) {
    qv::lu::drv::blocked_level(
        *m, *n, a, *lda, ipiv, *nb1, *imode, info,
        [&](int rows, int cols, double* p, int* piv, int* inf) { f07adsn_(&rows, &cols, p, lda, piv, nb2, imode, inf); },
        f07advn_, f07adxn_);
}

void f07arwn_(const int* m, const int* n, qv_complex* a, const int* lda, int* ipiv, const int* nb1, const int* nb2,
              const int* imode, int* info) {
    qv::lu::drv::blocked_level(
        *m, *n, a, *lda, ipiv, *nb1, *imode, info,
        [&](int rows, int cols, qv_complex* p, int* piv, int* inf) {
            f07arsn_(&rows, &cols, p, lda, piv, nb2, imode, inf);
        },
        f07arvn_, f07arxn_);
}

}  // extern "C"
