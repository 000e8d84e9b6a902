// The real Q with orthonormal columns of a QL factorisation, one reflector at a time.
#include "f/f08_qr_qlrq.hpp"
#include "qorvex/f08_qlrq.h"

extern "C" void f08cfzn_(const int* m, const int* n, const int* k, double* a, const int* lda, const double* tau,
                         double* work, int* info) {
    qv::qr::ql_q_unblocked(*m, *n, *k, a, *lda, tau, work, info, "F08CFZ/DORG2L");
}
