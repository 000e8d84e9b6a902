// Blocked multiplication by the real Q of a QR factorisation: the vendor's DORMQR.
#include "qorvex/f08_qr.h"
#include "qv/vendor_qr.hpp"

extern "C" void f08agfn_(const char* side, const char* trans, const int* m, const int* n, const int* k, double* a,
                        const int* lda, const double* tau, double* c, const int* ldc, double* work, const int* lwork, int* info,
                        int, int) {
    qv::vendor::dormqr(side, trans, m, n, k, a, lda, tau, c, ldc, work, lwork, info, 1, 1);
}
