// Exported transposition and band-copy services (no entry, no trace layer,
// no failure). The drivers that open parallel regions are in
// smp/base/source/w/w06_transpose_parallel.cpp.
#include "w06_transpose.hpp"

#include "qorvex/services.h"

using qv::transpose::ld;
using cplx = std::complex<double>;

extern "C" {

// Block sizes of the in-place transposes: a pair of blocks stays in cache
// while it is swapped.
void w06aarn_(const int* /*n*/, const int* /*t*/, int* nb) { *nb = 400; }
void w06bbrn_(const int* /*n*/, const int* /*t*/, int* nb) { *nb = 288; }

void w06aazn_(const int* t, const int* tid, const int* nb, const int* n, double* a, const int* lda) {
    qv::transpose::inplace_share(*t, *tid, *nb, *n, a, ld(lda));
}
void w06bbzn_(const int* t, const int* tid, const int* nb, const int* n, qv_complex* a, const int* lda) {
    qv::transpose::inplace_share(*t, *tid, *nb, *n, a, ld(lda));
}

void w06abyn_(const int* m, const int* n, const double* a, const int* lda, double* b, const int* ldb) {
    qv::transpose::by_rows(*m, *n, a, ld(lda), b, ld(ldb));
}
void w06bayn_(const int* m, const int* n, const qv_complex* a, const int* lda, qv_complex* b, const int* ldb) {
    qv::transpose::by_rows(*m, *n, a, ld(lda), b, ld(ldb));
}

void w06abwn_(const int* m, const int* n, const double* a, const int* lda, double* b, const int* ldb) {
    qv::transpose::by_diagonals(*m, *n, a, ld(lda), b, ld(ldb));
}
void w06bawn_(const int* m, const int* n, const qv_complex* a, const int* lda, qv_complex* b, const int* ldb) {
    qv::transpose::by_diagonals(*m, *n, a, ld(lda), b, ld(ldb));
}

void w06abxn_(const int* m, const int* n, const int* nb, const double* a, const int* lda, double* b,
              const int* ldb) {
    qv::transpose::by_tiles(*m, *n, *nb, a, ld(lda), b, ld(ldb));
}
void w06baxn_(const int* m, const int* n, const int* nb, const qv_complex* a, const int* lda, qv_complex* b,
              const int* ldb) {
    qv::transpose::by_tiles(*m, *n, *nb, a, ld(lda), b, ld(ldb));
}

// The real share computes its block by the partition formula, the complex
// one asks w01aawn; the blocks are the same.
void w06abzn_(const int* t, const int* tid, const int* m, const int* n, const int* nb, const int* s,
              const double* a, const int* lda, double* b, const int* ldb) {
    qv::transpose::outofplace_share<double, qv::transpose::static_block>(*t, *tid, *m, *n, *nb, *s, a, ld(lda),
                                                                          b, ld(ldb));
}
void w06bazn_(const int* t, const int* tid, const int* m, const int* n, const int* nb, const int* s,
              const qv_complex* a, const int* lda, qv_complex* b, const int* ldb) {
    qv::transpose::outofplace_share<cplx, qv::transpose::service_block>(*t, *tid, *m, *n, *nb, *s, a, ld(lda),
                                                                         b, ld(ldb));
}

void w06cazn_(const int* m, const int* n, const int* kl, const int* ku, const double* ab, const int* ldab,
              double* b) {
    qv::transpose::band_copy(*m, *n, *kl, *ku, ab, ld(ldab), b);
}
void w06cczn_(const int* m, const int* n, const int* kl, const int* ku, const qv_complex* ab, const int* ldab,
              qv_complex* b) {
    qv::transpose::band_copy(*m, *n, *kl, *ku, ab, ld(ldab), b);
}

}  // extern "C"
