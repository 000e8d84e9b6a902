// Multiplies by the real Q of an RQ factorisation, blocked.
#include "f/f08_qr_qlrq.hpp"
#include "qorvex/f08_qlrq.h"

extern "C" void f08ckfn_(const char* side, const char* trans, const int* m, const int* n, const int* k, double* a,
                         const int* lda, const double* tau, double* c, const int* ldc, double* work, const int* lwork,
                         int* info, int, int) {
    qv::qr::ql_rq_multiply(false, side, trans, *m, *n, *k, a, *lda, tau, c, *ldc, work, *lwork, info,
                           {"F08CKFN", "F08CKF/DORMRQ", "F08CKY       "});
}
