// One-level blocked factorisation of a real QR panel.
#include "f/f08_qr_par.hpp"
#include "qorvex/f08_qr_par.h"

extern "C" void f08aesn_(const int* m, const int* n, double* a, const int* lda, double* tau, double* work, const int*, double* t, double* w2,
                         const int* nbi, const int* nbt) {
    qv::qr::par::panel_one_level(*m, *n, a, *lda, tau, work, t, w2, *nbi, *nbt);
}
