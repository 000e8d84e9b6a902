// The complex Q with orthonormal rows of an LQ factorisation, blocked.
#include "f/f08_qr_lq.hpp"
#include "qorvex/f08_qr.h"

extern "C" void f08awfn_(const int* m, const int* n, const int* k, std::complex<double>* a, const int* lda, const std::complex<double>* tau, std::complex<double>* work,
                        const int* lwork, int* info) {
    qv::qr::lq_generate(*m, *n, *k, a, *lda, tau, work, *lwork, info, {"F08AWFN", "F08AWF/ZUNGLQ", "F08AWZ/ZUNGL2"});
}
