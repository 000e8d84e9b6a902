// The complex Q with orthonormal columns of a QL factorisation, one reflector at a time.
#include "f/f08_qr_qlrq.hpp"
#include "qorvex/f08_qlrq.h"

extern "C" void f08ctzn_(const int* m, const int* n, const int* k, qv_complex* a, const int* lda,
                         const qv_complex* tau, qv_complex* work, int* info) {
    qv::qr::ql_q_unblocked(*m, *n, *k, a, *lda, tau, work, info, "F08CTZ/ZUNG2L");
}
