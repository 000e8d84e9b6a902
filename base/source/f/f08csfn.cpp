// Complex QL factorisation, blocked.
#include "f/f08_qr_qlrq.hpp"
#include "qorvex/f08_qlrq.h"

extern "C" void f08csfn_(const int* m, const int* n, qv_complex* a, const int* lda, qv_complex* tau, qv_complex* work,
                         const int* lwork, int* info) {
    qv::qr::ql_rq_factor(true, *m, *n, a, *lda, tau, work, *lwork, info,
                         {"F08CSFN", "F08CSF/ZGEQLF", "F08CSZ/ZGEQL2"});
}
