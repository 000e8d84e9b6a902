// Real triangular inverse in place, full storage, in block columns.
#include "f/f07_tri_full.hpp"
#include "qorvex/f07_tri.h"

extern "C" void f07tjfn_(const char* uplo, const char* diag, const int* n, double* a, const int* lda, int* info, int, int) {
    qv::tri::invert_full(uplo, diag, *n, a, *lda, info, "F07TJF/DTRTRI", "F07TJFN", f07tjzn_);
}
