// Real scaled triangular solve, band storage (DLATBS).
#include "f/f07_tri_scaled.hpp"
#include "qorvex/f07_tri.h"

extern "C" void f07vgzn_(const char* uplo, const char* trans, const char* diag, const char* normin, const int* n, const int* kd, const double* ab, const int* ldab, double* x, double* scale, double* cnorm, int* info, int, int, int, int) {
    qv::tri::scaled_solve(uplo, trans, diag, normin, *n, qv::tri::Band<double>{ab, *kd, *ldab, qv::sel::letter(uplo) == 'U'}, *kd < 0 ? 6 : (*ldab < *kd + 1 ? 8 : 0), x, scale, cnorm, info, "F07VGZ/DLATBS");
}
