// Conjugates N elements of a complex vector with stride INCX in place: the
// sign bit of each imaginary part flips (zeros and NaNs included). A negative
// INCX starts from the far end; N <= 0 does nothing.
#include <cstddef>

#include "qorvex/f07_chol.h"

extern "C" void f07fryn_(const int* n, qv_complex* x, const int* incx) {
    const int nn = *n, inc = *incx;
    if (nn <= 0) return;
    double* p = reinterpret_cast<double*>(x);
    std::ptrdiff_t ix = inc < 0 ? static_cast<std::ptrdiff_t>(1 - nn) * inc : 0;
    for (int i = 0; i < nn; ++i, ix += inc) p[2 * ix + 1] = -p[2 * ix + 1];
}
