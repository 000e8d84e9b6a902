// Blocked generation of the complex Q of a QR factorisation, on one thread.
#include "f/f08_qr_par.hpp"
#include "qorvex/f08_qr_par.h"

extern "C" void f08atxn_(const int* m, const int* n, const int* k, std::complex<double>* a, const int* lda, const std::complex<double>* tau, std::complex<double>* work,
                         const int* lwork, int* info, const int* nbs) {
    qv::qr::par::gq_serial(*m, *n, *k, a, *lda, tau, work, *lwork, info, *nbs);
}
