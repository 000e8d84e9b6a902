// Blocked generation of the real Q of a QR factorisation: the vendor's DORGQR.
#include "qorvex/f08_qr.h"
#include "qv/vendor_qr.hpp"

extern "C" void f08affn_(const int* m, const int* n, const int* k, double* a, const int* lda, const double* tau, double* work,
                        const int* lwork, int* info) {
    qv::vendor::dorgqr(m, n, k, a, lda, tau, work, lwork, info);
}
