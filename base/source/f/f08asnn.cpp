// Complex QR factorisation, one column at a time.
#include "f/f08_qr_par.hpp"
#include "qorvex/f08_qr_par.h"

extern "C" void f08asnn_(const int* m, const int* n, std::complex<double>* a, const int* lda, std::complex<double>* tau, std::complex<double>* work) {
    qv::qr::par::qr_plain(*m, *n, a, *lda, tau, work);
}
