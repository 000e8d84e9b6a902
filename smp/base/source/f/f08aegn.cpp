// Real QR factorisation on several threads with one step of look-ahead.
#include "f/f08_qr_par_smp.hpp"
#include "qorvex/f08_qr_par.h"

extern "C" void f08aegn_(const int* m, const int* n, double* a, const int* lda, double* tau, double* work, const int*, int* info,
                         const int* nthr, const int* ldw, const int* nbc, double* t, const int* ldts, double* rsave,
                         const int*, double* w2, const int*, const int* wsel) {
    qv::qr::par::qr_par(*m, *n, a, *lda, tau, work, info, *nthr, *ldw, *nbc, t, *ldts, rsave, w2, *wsel);
}
