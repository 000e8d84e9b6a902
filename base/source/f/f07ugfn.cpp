// Real triangular condition estimate, packed storage.
#include "f/f07_tri_cond.hpp"
#include "qorvex/f06_matrix.h"
#include "qorvex/f07_tri.h"

extern "C" void f07ugfn_(const char* norm, const char* uplo, const char* diag, const int* n, const double* ap, double* rcond,
                         double* work, int* iwork, int* info, int, int, int) {
    qv::tri::condition_estimate(
        norm, uplo, diag, *n, 0, rcond, work, iwork, info, "F07UGF/DTPCON",
        [&](double* w) { return f06rkfn_(norm, uplo, diag, n, ap, w, 1, 1, 1); },
        [&](const char* t, int tl, const char* nm, double* x, double* s, double* c, int* inf) {
            f07ugzn_(uplo, t, diag, nm, n, ap, x, s, c, inf, 1, tl, 1, 1);
        });
}
