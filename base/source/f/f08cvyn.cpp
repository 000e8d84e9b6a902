// Complex RQ factorisation, one reflector at a time.
#include "f/f08_qr_qlrq.hpp"
#include "qorvex/f08_qlrq.h"

extern "C" void f08cvyn_(const int* m, const int* n, qv_complex* a, const int* lda, qv_complex* tau, qv_complex* work,
                         int* info) {
    qv::qr::rq_unblocked(*m, *n, a, *lda, tau, work, info, "F08CVY       ");
}
