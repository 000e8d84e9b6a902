// The region of the complex parallel generation of Q.
#include "f/f08_qr_par_smp.hpp"
#include "qorvex/f08_qr_par.h"

extern "C" void f08atwn_(const int* m, const int* n, const int* k, std::complex<double>* a, const int* lda, const std::complex<double>* tau, std::complex<double>* work,
                         const int*, int* info, const int* nthr, const int* nb, const int* tblk, const int* nbt,
                         const int* wtrans, std::complex<double>* ts, std::complex<double>* tp, std::complex<double>* wp) {
    qv::qr::par::gq_driver(*m, *n, *k, a, *lda, tau, work, info, *nthr, *nb, *tblk, *nbt, *wtrans, ts, tp, wp);
}
