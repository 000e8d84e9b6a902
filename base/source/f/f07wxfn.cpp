// Complex triangular inverse in rectangular full packed storage.
#include "f/f07_chol_rfp.hpp"
#include "qorvex/f07_chol_special.h"

extern "C" void f07wxfn_(const char* transr, const char* uplo, const char* diag, const int* n, qv_complex* a, int* info,
                         int, int, int) {
    qv::chol::rfp::tftri("F07WXF/ZTFTRI", transr, uplo, diag, n, a, info);
}
