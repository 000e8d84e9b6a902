// The inner level of the two-level complex QR panel.
#include "f/f08_qr_par.hpp"
#include "qorvex/f08_qr_par.h"

extern "C" void f08askn_(const int* m, const int* n, std::complex<double>* a, const int* lda, std::complex<double>* tau, std::complex<double>* work, const int*, std::complex<double>* t,
                         const int* ldt, std::complex<double>* rsave, const int* lds, std::complex<double>* w2, const int* nbk) {
    qv::qr::par::panel_inner(*m, *n, a, *lda, tau, work, t, *ldt, rsave, *lds, w2, *nbk);
}
