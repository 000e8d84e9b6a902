// The real Q with orthonormal rows of an RQ factorisation, one reflector at a time.
#include "f/f08_qr_qlrq.hpp"
#include "qorvex/f08_qlrq.h"

extern "C" void f08yfyn_(const int* m, const int* n, const int* k, double* a, const int* lda, const double* tau,
                         double* work, int* info) {
    qv::qr::rq_q_unblocked(*m, *n, *k, a, *lda, tau, work, info, "F08YFY/DORGR2");
}
