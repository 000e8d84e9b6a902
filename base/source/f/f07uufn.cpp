// Complex triangular condition estimate, packed storage.
#include "f/f07_tri_cond.hpp"
#include "qorvex/f06_matrix.h"
#include "qorvex/f07_tri.h"

extern "C" void f07uufn_(const char* norm, const char* uplo, const char* diag, const int* n, const qv_complex* ap, double* rcond,
                         qv_complex* work, double* rwork, int* info, int, int, int) {
    qv::tri::condition_estimate(
        norm, uplo, diag, *n, 0, rcond, work, rwork, info, "F07UUF/ZTPCON",
        [&](double* w) { return f06ukfn_(norm, uplo, diag, n, ap, w, 1, 1, 1); },
        [&](const char* t, int tl, const char* nm, qv_complex* x, double* s, double* c, int* inf) {
            f07uuzn_(uplo, t, diag, nm, n, ap, x, s, c, inf, 1, tl, 1, 1);
        });
}
