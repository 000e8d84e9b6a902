// Complex RQ factorisation, blocked.
#include "f/f08_qr_qlrq.hpp"
#include "qorvex/f08_qlrq.h"

extern "C" void f08cvfn_(const int* m, const int* n, qv_complex* a, const int* lda, qv_complex* tau, qv_complex* work,
                         const int* lwork, int* info) {
    qv::qr::ql_rq_factor(false, *m, *n, a, *lda, tau, work, *lwork, info,
                         {"F08CVFN", "F08CVF/ZGERQF", "F08CVY       "});
}
