// Blocked complex QR factorisation: the vendor's ZGEQRF.
#include "qorvex/f08_qr.h"
#include "qv/vendor_qr.hpp"

extern "C" void f08asfn_(const int* m, const int* n, std::complex<double>* a, const int* lda, std::complex<double>* tau, std::complex<double>* work, const int* lwork,
                        int* info) {
    qv::vendor::zgeqrf(m, n, a, lda, tau, work, lwork, info);
}
