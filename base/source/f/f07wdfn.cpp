// Real Cholesky factorisation in rectangular full packed storage.
#include "f/f07_chol_rfp.hpp"
#include "qorvex/f07_chol_special.h"

extern "C" void f07wdfn_(const char* transr, const char* uplo, const int* n, double* a, int* info, int, int) {
    qv::chol::rfp::pftrf("F07WDF/DPFTRF", transr, uplo, n, a, info);
}
