// Real LQ factorisation, blocked.
#include "f/f08_qr_lq.hpp"
#include "qorvex/f08_qr.h"

extern "C" void f08ahfn_(const int* m, const int* n, double* a, const int* lda, double* tau, double* work, const int* lwork,
                        int* info) {
    qv::qr::lq_factor(*m, *n, a, *lda, tau, work, *lwork, info, {"F08AHFN", "F08AHF/DGELQF", "F08AHZ/DGELQ2"});
}
