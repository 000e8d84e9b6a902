// Blocked real QR factorisation with a given block size.
#include "f/f08_qr_par.hpp"
#include "qorvex/f08_qr_par.h"

extern "C" void f08aehn_(const int* m, const int* n, double* a, const int* lda, double* tau, double* work, const int* lwork,
                         int* info, const int* nb) {
    qv::qr::par::qr_blocked(*m, *n, a, *lda, tau, work, *lwork, info, *nb);
}
