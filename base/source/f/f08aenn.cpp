// Real QR factorisation, one column at a time.
#include "f/f08_qr_par.hpp"
#include "qorvex/f08_qr_par.h"

extern "C" void f08aenn_(const int* m, const int* n, double* a, const int* lda, double* tau, double* work) {
    qv::qr::par::qr_plain(*m, *n, a, *lda, tau, work);
}
