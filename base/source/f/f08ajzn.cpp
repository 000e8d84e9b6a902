// The real Q with orthonormal rows of an LQ factorisation, one reflector at a time.
#include "f/f08_qr_unblocked.hpp"
#include "qorvex/f08_qr.h"

extern "C" void f08ajzn_(const int* m, const int* n, const int* k, double* a, const int* lda, const double* tau, double* work,
                        int* info) {
    qv::qr::lq_q_unblocked(*m, *n, *k, a, *lda, tau, work, info, "F08AJZ/DORGL2");
}
