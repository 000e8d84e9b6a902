// Multiplies by the real Q of an RQ factorisation, one reflector at a time.
#include "f/f08_qr_qlrq.hpp"
#include "qorvex/f08_qlrq.h"

extern "C" void f08ckyn_(const char* side, const char* trans, const int* m, const int* n, const int* k, double* a,
                         const int* lda, const double* tau, double* c, const int* ldc, double* work, int* info, int,
                         int) {
    qv::qr::rq_multiply_unblocked(side, trans, *m, *n, *k, a, *lda, tau, c, *ldc, work, info, "F08CKY       ");
}
