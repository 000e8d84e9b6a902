// Real QR factorisation, one column at a time.
#include "f/f08_qr_unblocked.hpp"
#include "qorvex/f08_qr.h"

extern "C" void f08aezn_(const int* m, const int* n, double* a, const int* lda, double* tau, double* work, int* info) {
    qv::qr::qr_unblocked(*m, *n, a, *lda, tau, work, info, "F08AEZ/DGEQR2");
}
