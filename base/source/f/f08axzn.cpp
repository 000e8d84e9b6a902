// Multiplies by the complex Q of an LQ factorisation, one reflector at a time.
#include "f/f08_qr_unblocked.hpp"
#include "qorvex/f08_qr.h"

extern "C" void f08axzn_(const char* side, const char* trans, const int* m, const int* n, const int* k, std::complex<double>* a,
                        const int* lda, const std::complex<double>* tau, std::complex<double>* c, const int* ldc, std::complex<double>* work, int* info, int, int) {
    qv::qr::lq_multiply_unblocked(side, trans, *m, *n, *k, a, *lda, tau, c, *ldc, work, info, "F08AXZ/ZUNML2");
}
