// Real triangular inverse in place, full storage, column by column.
#include "f/f07_tri_full.hpp"
#include "qorvex/f07_tri.h"

extern "C" void f07tjzn_(const char* uplo, const char* diag, const int* n, double* a, const int* lda, int* info, int, int) {
    qv::tri::invert_unblocked(uplo, diag, *n, a, *lda, info, "F07TJZ/DTRTI2");
}
