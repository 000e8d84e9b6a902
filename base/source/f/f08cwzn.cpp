// The complex Q with orthonormal rows of an RQ factorisation, one reflector at a time.
#include "f/f08_qr_qlrq.hpp"
#include "qorvex/f08_qlrq.h"

extern "C" void f08cwzn_(const int* m, const int* n, const int* k, qv_complex* a, const int* lda,
                         const qv_complex* tau, qv_complex* work, int* info) {
    qv::qr::rq_q_unblocked(*m, *n, *k, a, *lda, tau, work, info, "F08CWZ/ZUNGR2");
}
