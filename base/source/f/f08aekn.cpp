// The inner level of the two-level real QR panel.
#include "f/f08_qr_par.hpp"
#include "qorvex/f08_qr_par.h"

extern "C" void f08aekn_(const int* m, const int* n, double* a, const int* lda, double* tau, double* work, const int*, double* t,
                         const int* ldt, double* rsave, const int* lds, double* w2, const int* nbk) {
    qv::qr::par::panel_inner(*m, *n, a, *lda, tau, work, t, *ldt, rsave, *lds, w2, *nbk);
}
