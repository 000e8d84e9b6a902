// Complex triangular condition estimate, band storage.
#include "f/f07_tri_cond.hpp"
#include "qorvex/f06_matrix.h"
#include "qorvex/f07_tri.h"

extern "C" void f07vufn_(const char* norm, const char* uplo, const char* diag, const int* n, const int* kd, const qv_complex* ab, const int* ldab, double* rcond,
                         qv_complex* work, double* rwork, int* info, int, int, int) {
    qv::tri::condition_estimate(
        norm, uplo, diag, *n, *kd < 0 ? 5 : (*ldab < *kd + 1 ? 7 : 0), rcond, work, rwork, info, "F07VUF/ZTBCON",
        [&](double* w) { return f06ulfn_(norm, uplo, diag, n, kd, ab, ldab, w, 1, 1, 1); },
        [&](const char* t, int tl, const char* nm, qv_complex* x, double* s, double* c, int* inf) {
            f07vuzn_(uplo, t, diag, nm, n, kd, ab, ldab, x, s, c, inf, 1, tl, 1, 1);
        });
}
