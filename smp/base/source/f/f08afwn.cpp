// The region of the real parallel generation of Q.
#include "f/f08_qr_par_smp.hpp"
#include "qorvex/f08_qr_par.h"

extern "C" void f08afwn_(const int* m, const int* n, const int* k, double* a, const int* lda, const double* tau, double* work,
                         const int*, int* info, const int* nthr, const int* nb, const int* tblk, const int* nbt,
                         const int* wtrans, double* ts, double* tp, double* wp) {
    qv::qr::par::gq_driver(*m, *n, *k, a, *lda, tau, work, info, *nthr, *nb, *tblk, *nbt, *wtrans, ts, tp, wp);
}
