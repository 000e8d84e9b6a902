// Multiplies by the complex Q of an RQ factorisation, blocked.
#include "f/f08_qr_qlrq.hpp"
#include "qorvex/f08_qlrq.h"

extern "C" void f08cxfn_(const char* side, const char* trans, const int* m, const int* n, const int* k, qv_complex* a,
                         const int* lda, const qv_complex* tau, qv_complex* c, const int* ldc, qv_complex* work,
                         const int* lwork, int* info, int, int) {
    qv::qr::ql_rq_multiply(false, side, trans, *m, *n, *k, a, *lda, tau, c, *ldc, work, *lwork, info,
                           {"F08CXFN", "F08CXF/ZUNMRQ", "F08CXY       "});
}
