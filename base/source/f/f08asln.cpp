// Moves the upper triangle of a complex panel out of or back into place.
#include "f/f08_qr_par.hpp"
#include "qorvex/f08_qr_par.h"

extern "C" void f08asln_(const char* mode, const int* k, std::complex<double>* a, const int* lda, std::complex<double>* s, const int* lds, int) {
    qv::qr::par::move_r(mode, *k, a, *lda, s, *lds);
}
