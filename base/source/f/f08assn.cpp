// One-level blocked factorisation of a complex QR panel.
#include "f/f08_qr_par.hpp"
#include "qorvex/f08_qr_par.h"

extern "C" void f08assn_(const int* m, const int* n, std::complex<double>* a, const int* lda, std::complex<double>* tau, std::complex<double>* work, const int*, std::complex<double>* t, std::complex<double>* w2,
                         const int* nbi, const int* nbt) {
    qv::qr::par::panel_one_level(*m, *n, a, *lda, tau, work, t, w2, *nbi, *nbt);
}
