// Complex Cholesky factorisation in rectangular full packed storage.
#include "f/f07_chol_rfp.hpp"
#include "qorvex/f07_chol_special.h"

extern "C" void f07wrfn_(const char* transr, const char* uplo, const int* n, qv_complex* a, int* info, int, int) {
    qv::chol::rfp::pftrf("F07WRF/ZPFTRF", transr, uplo, n, a, info);
}
