// Complex LQ factorisation, blocked.
#include "f/f08_qr_lq.hpp"
#include "qorvex/f08_qr.h"

extern "C" void f08avfn_(const int* m, const int* n, std::complex<double>* a, const int* lda, std::complex<double>* tau, std::complex<double>* work, const int* lwork,
                        int* info) {
    qv::qr::lq_factor(*m, *n, a, *lda, tau, work, *lwork, info, {"F08AVFN", "F08AVF/ZGELQF", "F08AVZ/ZGELQ2"});
}
