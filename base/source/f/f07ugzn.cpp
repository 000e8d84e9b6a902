// Real scaled triangular solve, packed storage (DLATPS).
#include "f/f07_tri_scaled.hpp"
#include "qorvex/f07_tri.h"

extern "C" void f07ugzn_(const char* uplo, const char* trans, const char* diag, const char* normin, const int* n, const double* ap, double* x, double* scale, double* cnorm, int* info, int, int, int, int) {
    qv::tri::scaled_solve(uplo, trans, diag, normin, *n, qv::tri::Packed<double>{ap, qv::sel::letter(uplo) == 'U', *n}, 0, x, scale, cnorm, info, "F07UGZ/DLATPS");
}
