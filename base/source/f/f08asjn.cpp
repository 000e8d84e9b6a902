// Two-level factorisation of a complex QR panel with its whole triangular factor.
#include "f/f08_qr_par.hpp"
#include "qorvex/f08_qr_par.h"

extern "C" void f08asjn_(const int* m, const int* n, std::complex<double>* a, const int* lda, std::complex<double>* tau, std::complex<double>* work, const int*, std::complex<double>* t,
                         const int* ldt, std::complex<double>* rsave, const int* lds, std::complex<double>* w2, const int* nbj, const int* nbk) {
    qv::qr::par::panel_outer(*m, *n, a, *lda, tau, work, t, *ldt, rsave, *lds, w2, *nbj, *nbk);
}
