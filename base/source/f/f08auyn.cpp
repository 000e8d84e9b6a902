// Blocked multiplication by the complex Q of a QR factorisation, on one thread.
#include "f/f08_qr_par.hpp"
#include "qorvex/f08_qr_par.h"

extern "C" void f08auyn_(const char* side, const char* trans, const int* m, const int* n, const int* k, std::complex<double>* a,
                         const int* lda, const std::complex<double>* tau, std::complex<double>* c, const int* ldc, std::complex<double>* work, const int* lwork, int* info,
                         const int* nbs, int, int) {
    qv::qr::par::mq_serial(side, trans, *m, *n, *k, a, *lda, tau, c, *ldc, work, *lwork, info, *nbs);
}
