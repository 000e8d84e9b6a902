// The real Q with orthonormal rows of an LQ factorisation, blocked.
#include "f/f08_qr_lq.hpp"
#include "qorvex/f08_qr.h"

extern "C" void f08ajfn_(const int* m, const int* n, const int* k, double* a, const int* lda, const double* tau, double* work,
                        const int* lwork, int* info) {
    qv::qr::lq_generate(*m, *n, *k, a, *lda, tau, work, *lwork, info, {"F08AJFN", "F08AJF/DORGLQ", "F08AJZ/DORGL2"});
}
