// Complex triangular inverse in place, full storage, column by column.
#include "f/f07_tri_full.hpp"
#include "qorvex/f07_tri.h"

extern "C" void f07twzn_(const char* uplo, const char* diag, const int* n, qv_complex* a, const int* lda, int* info, int, int) {
    qv::tri::invert_unblocked(uplo, diag, *n, a, *lda, info, "F07TWZ/ZTRTI2");
}
