// The last non-zero row of a complex matrix (0 if none).
#include "f/f08_qr_kernels.hpp"
#include "qorvex/f08_qr.h"

extern "C" int f08asbn_(const int* m, const int* n, const std::complex<double>* a, const int* lda) {
    return qv::qr::last_row(*m, *n, a, *lda);
}
