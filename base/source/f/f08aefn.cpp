// Blocked real QR factorisation: the vendor's DGEQRF.
#include "qorvex/f08_qr.h"
#include "qv/vendor_qr.hpp"

extern "C" void f08aefn_(const int* m, const int* n, double* a, const int* lda, double* tau, double* work, const int* lwork,
                        int* info) {
    qv::vendor::dgeqrf(m, n, a, lda, tau, work, lwork, info);
}
