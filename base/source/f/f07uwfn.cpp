// Complex triangular inverse in place, packed storage.
#include "f/f07_tri_full.hpp"
#include "qorvex/f07_tri.h"

extern "C" void f07uwfn_(const char* uplo, const char* diag, const int* n, qv_complex* ap, int* info, int, int) {
    qv::tri::invert_packed(uplo, diag, *n, ap, info, "F07UWF/ZTPTRI");
}
