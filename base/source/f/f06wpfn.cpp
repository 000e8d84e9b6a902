// Complex triangular solve, triangle in rectangular full packed storage (ZTFSM).
#include "f06_rfp_solve.hpp"
#include "qorvex/f06_rfp.h"

extern "C" void f06wpfn_(const char* transr, const char* side, const char* uplo, const char* trans, const char* diag,
                         const int* m, const int* n, const qv_complex* alpha, const qv_complex* a, qv_complex* b,
                         const int* ldb, int, int, int, int, int) {
    qv::rfp::solve<qv_complex>(transr, side, uplo, trans, diag, *m, *n, *alpha, a, b, *ldb, "F06WPF/ZTFSM ");
}
