// Real LQ factorisation, one row at a time.
#include "f/f08_qr_unblocked.hpp"
#include "qorvex/f08_qr.h"

extern "C" void f08ahzn_(const int* m, const int* n, double* a, const int* lda, double* tau, double* work, int* info) {
    qv::qr::lq_unblocked(*m, *n, a, *lda, tau, work, info, "F08AHZ/DGELQ2");
}
