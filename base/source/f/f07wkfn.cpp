// Real triangular inverse in rectangular full packed storage.
#include "f/f07_chol_rfp.hpp"
#include "qorvex/f07_chol_special.h"

extern "C" void f07wkfn_(const char* transr, const char* uplo, const char* diag, const int* n, double* a, int* info,
                         int, int, int) {
    qv::chol::rfp::tftri("F07WKF/DTFTRI", transr, uplo, diag, n, a, info);
}
