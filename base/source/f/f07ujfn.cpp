// Real triangular inverse in place, packed storage.
#include "f/f07_tri_full.hpp"
#include "qorvex/f07_tri.h"

extern "C" void f07ujfn_(const char* uplo, const char* diag, const int* n, double* ap, int* info, int, int) {
    qv::tri::invert_packed(uplo, diag, *n, ap, info, "F07UJF/DTPTRI");
}
