// Blocked generation of the complex Q of a QR factorisation: the vendor's ZUNGQR.
#include "qorvex/f08_qr.h"
#include "qv/vendor_qr.hpp"

extern "C" void f08atfn_(const int* m, const int* n, const int* k, std::complex<double>* a, const int* lda, const std::complex<double>* tau, std::complex<double>* work,
                        const int* lwork, int* info) {
    qv::vendor::zungqr(m, n, k, a, lda, tau, work, lwork, info);
}
