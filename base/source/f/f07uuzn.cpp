// Complex scaled triangular solve, packed storage (ZLATPS).
#include "f/f07_tri_scaled.hpp"
#include "qorvex/f07_tri.h"

extern "C" void f07uuzn_(const char* uplo, const char* trans, const char* diag, const char* normin, const int* n, const qv_complex* ap, qv_complex* x, double* scale, double* cnorm, int* info, int, int, int, int) {
    qv::tri::scaled_solve(uplo, trans, diag, normin, *n, qv::tri::Packed<qv_complex>{ap, qv::sel::letter(uplo) == 'U', *n}, 0, x, scale, cnorm, info, "F07UUZ/ZLATPS");
}
