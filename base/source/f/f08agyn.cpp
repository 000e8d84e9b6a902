// Blocked multiplication by the real Q of a QR factorisation, on one thread.
#include "f/f08_qr_par.hpp"
#include "qorvex/f08_qr_par.h"

extern "C" void f08agyn_(const char* side, const char* trans, const int* m, const int* n, const int* k, double* a,
                         const int* lda, const double* tau, double* c, const int* ldc, double* work, const int* lwork, int* info,
                         const int* nbs, int, int) {
    qv::qr::par::mq_serial(side, trans, *m, *n, *k, a, *lda, tau, c, *ldc, work, *lwork, info, *nbs);
}
