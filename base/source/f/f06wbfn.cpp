// Real triangular solve, triangle in rectangular full packed storage (DTFSM).
#include "f06_rfp_solve.hpp"
#include "qorvex/f06_rfp.h"

extern "C" void f06wbfn_(const char* transr, const char* side, const char* uplo, const char* trans, const char* diag,
                         const int* m, const int* n, const double* alpha, const double* a, double* b, const int* ldb,
                         int, int, int, int, int) {
    qv::rfp::solve<double>(transr, side, uplo, trans, diag, *m, *n, *alpha, a, b, *ldb, "F06WBF/DTFSM ");
}
