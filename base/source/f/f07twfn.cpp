// Complex triangular inverse in place, full storage, in block columns.
#include "f/f07_tri_full.hpp"
#include "qorvex/f07_tri.h"

extern "C" void f07twfn_(const char* uplo, const char* diag, const int* n, qv_complex* a, const int* lda, int* info, int, int) {
    qv::tri::invert_full(uplo, diag, *n, a, *lda, info, "F07TWF/ZTRTRI", "F07TWFN", f07twzn_);
}
