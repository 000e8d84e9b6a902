// Blocked multiplication by the complex Q of a QR factorisation: the vendor's ZUNMQR.
#include "qorvex/f08_qr.h"
#include "qv/vendor_qr.hpp"

extern "C" void f08aufn_(const char* side, const char* trans, const int* m, const int* n, const int* k, std::complex<double>* a,
                        const int* lda, const std::complex<double>* tau, std::complex<double>* c, const int* ldc, std::complex<double>* work, const int* lwork, int* info,
                        int, int) {
    qv::vendor::zunmqr(side, trans, m, n, k, a, lda, tau, c, ldc, work, lwork, info, 1, 1);
}
