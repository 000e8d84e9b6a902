// Complex QR factorisation, one column at a time.
#include "f/f08_qr_unblocked.hpp"
#include "qorvex/f08_qr.h"

extern "C" void f08aszn_(const int* m, const int* n, std::complex<double>* a, const int* lda, std::complex<double>* tau, std::complex<double>* work, int* info) {
    qv::qr::qr_unblocked(*m, *n, a, *lda, tau, work, info, "F08ASZ/ZGEQR2");
}
