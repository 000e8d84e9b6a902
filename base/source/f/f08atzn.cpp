// The first columns of the complex Q of a QR factorisation, one reflector at a time.
#include "f/f08_qr_unblocked.hpp"
#include "qorvex/f08_qr.h"

extern "C" void f08atzn_(const int* m, const int* n, const int* k, std::complex<double>* a, const int* lda, const std::complex<double>* tau, std::complex<double>* work,
                        int* info) {
    qv::qr::q_unblocked(*m, *n, *k, a, *lda, tau, work, info, "F08ATZ/ZUNG2R");
}
