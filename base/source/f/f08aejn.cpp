// Two-level factorisation of a real QR panel with its whole triangular factor.
#include "f/f08_qr_par.hpp"
#include "qorvex/f08_qr_par.h"

extern "C" void f08aejn_(const int* m, const int* n, double* a, const int* lda, double* tau, double* work, const int*, double* t,
                         const int* ldt, double* rsave, const int* lds, double* w2, const int* nbj, const int* nbk) {
    qv::qr::par::panel_outer(*m, *n, a, *lda, tau, work, t, *ldt, rsave, *lds, w2, *nbj, *nbk);
}
