// Complex scaled triangular solve, band storage (ZLATBS).
#include "f/f07_tri_scaled.hpp"
#include "qorvex/f07_tri.h"

extern "C" void f07vuzn_(const char* uplo, const char* trans, const char* diag, const char* normin, const int* n, const int* kd, const qv_complex* ab, const int* ldab, qv_complex* x, double* scale, double* cnorm, int* info, int, int, int, int) {
    qv::tri::scaled_solve(uplo, trans, diag, normin, *n, qv::tri::Band<qv_complex>{ab, *kd, *ldab, qv::sel::letter(uplo) == 'U'}, *kd < 0 ? 6 : (*ldab < *kd + 1 ? 8 : 0), x, scale, cnorm, info, "F07VUZ/ZLATBS");
}
