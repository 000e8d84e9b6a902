// The region of the complex parallel multiplication by Q.
#include "f/f08_qr_par_smp.hpp"
#include "qorvex/f08_qr_par.h"

extern "C" void f08auxn_(const char* side, const char* trans, const int* m, const int* n, const int* k, std::complex<double>* a,
                         const int* lda, const std::complex<double>* tau, std::complex<double>* c, const int* ldc, std::complex<double>* work, const int*, int* info,
                         const int* nthr, const int* nbc, const int* nb, const int* tblk, const int* nbt,
                         const int* wtrans, std::complex<double>* ts, std::complex<double>* tp, std::complex<double>* wp, int, int) {
    qv::qr::par::mq_driver(side, trans, *m, *n, *k, a, *lda, tau, c, *ldc, work, info, *nthr, *nbc, *nb, *tblk, *nbt,
                           *wtrans, ts, tp, wp);
}
