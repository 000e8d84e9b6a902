// Complex QR factorisation on several threads with one step of look-ahead.
#include "f/f08_qr_par_smp.hpp"
#include "qorvex/f08_qr_par.h"

extern "C" void f08asgn_(const int* m, const int* n, std::complex<double>* a, const int* lda, std::complex<double>* tau, std::complex<double>* work, const int*, int* info,
                         const int* nthr, const int* ldw, const int* nbc, std::complex<double>* t, const int* ldts, std::complex<double>* rsave,
                         const int*, std::complex<double>* w2, const int*, const int* wsel) {
    qv::qr::par::qr_par(*m, *n, a, *lda, tau, work, info, *nthr, *ldw, *nbc, t, *ldts, rsave, w2, *wsel);
}
