// Multiplies by the complex Q of an RQ factorisation, one reflector at a time.
#include "f/f08_qr_qlrq.hpp"
#include "qorvex/f08_qlrq.h"

extern "C" void f08cxyn_(const char* side, const char* trans, const int* m, const int* n, const int* k, qv_complex* a,
                         const int* lda, const qv_complex* tau, qv_complex* c, const int* ldc, qv_complex* work,
                         int* info, int, int) {
    qv::qr::rq_multiply_unblocked(side, trans, *m, *n, *k, a, *lda, tau, c, *ldc, work, info, "F08CXY       ");
}
