// Moves the upper triangle of a real panel out of or back into place.
#include "f/f08_qr_par.hpp"
#include "qorvex/f08_qr_par.h"

extern "C" void f08aeln_(const char* mode, const int* k, double* a, const int* lda, double* s, const int* lds, int) {
    qv::qr::par::move_r(mode, *k, a, *lda, s, *lds);
}
