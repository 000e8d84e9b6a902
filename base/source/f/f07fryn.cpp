// Conjugates N elements of a complex vector with stride INCX in place: the
// sign bit of each imaginary part flips (zeros and NaNs included).
#include <complex>
#include <cstddef>

extern "C" void f07fryn_(const int* n, std::complex<double>* x, const int* incx) {
    const int nn = *n, inc = *incx;
    if (nn <= 0) return;
    std::ptrdiff_t ix = inc < 0 ? static_cast<std::ptrdiff_t>(1 - nn) * inc : 0;
    for (int i = 0; i < nn; ++i, ix += inc) x[ix] = {x[ix].real(), -x[ix].imag()};
}
