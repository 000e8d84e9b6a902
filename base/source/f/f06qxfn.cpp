// Plane-rotation sequences applied to a rectangular matrix from either side,
// for the four kinds of rotation: f06qxfn, f06vxfn, f06txfn, f06tyfn.
#include "f06_level2_rot.hpp"
#include "qorvex/f06_level2.h"

using namespace qv::rot;

extern "C" {

void f06qxfn_(const char* side, const char* pivot, const char* direct, const int* m, const int* n, const int* k1,
              const int* k2, const double* c, const double* s, double* a, const int* lda, int, int, int) {
    apply_sequence<RR>(qv::sel::letter(side), qv::sel::letter(pivot), qv::sel::letter(direct), *m, *n, *k1, *k2, c, s, a, *lda);
}
void f06vxfn_(const char* side, const char* pivot, const char* direct, const int* m, const int* n, const int* k1,
              const int* k2, const double* c, const double* s, qv_complex* a, const int* lda, int, int, int) {
    apply_sequence<RV>(qv::sel::letter(side), qv::sel::letter(pivot), qv::sel::letter(direct), *m, *n, *k1, *k2, c, s, a, *lda);
}
void f06txfn_(const char* side, const char* pivot, const char* direct, const int* m, const int* n, const int* k1,
              const int* k2, const double* c, const qv_complex* s, qv_complex* a, const int* lda, int, int, int) {
    apply_sequence<CS>(qv::sel::letter(side), qv::sel::letter(pivot), qv::sel::letter(direct), *m, *n, *k1, *k2, c, s, a, *lda);
}
void f06tyfn_(const char* side, const char* pivot, const char* direct, const int* m, const int* n, const int* k1,
              const int* k2, const qv_complex* c, const double* s, qv_complex* a, const int* lda, int, int, int) {
    apply_sequence<CC>(qv::sel::letter(side), qv::sel::letter(pivot), qv::sel::letter(direct), *m, *n, *k1, *k2, c, s, a, *lda);
}

// Similarity transformations of a symmetric (f06qmfn) or Hermitian (f06tmfn)
// matrix held by one triangle.
void f06qmfn_(const char* uplo, const char* pivot, const char* direct, const int* n, const int* k1, const int* k2,
              const double* c, const double* s, double* a, const int* lda, int, int, int) {
    similarity<RR>(qv::sel::letter(uplo), qv::sel::letter(pivot), qv::sel::letter(direct), *n, *k1, *k2, c, s, a, *lda);
}
void f06tmfn_(const char* uplo, const char* pivot, const char* direct, const int* n, const int* k1, const int* k2,
              const double* c, const qv_complex* s, qv_complex* a, const int* lda, int, int, int) {
    similarity<CS>(qv::sel::letter(uplo), qv::sel::letter(pivot), qv::sel::letter(direct), *n, *k1, *k2, c, s, a, *lda);
}

}  // extern "C"
