// ‖x‖₂ of a complex vector from its scaled sum of squares; never overflows
// (the norm of the pair caps at 1/safe range).
#include "qorvex/f06_complex.h"
#include "qorvex/f06_real.h"
#include "qv/f06_cplx.hpp"

extern "C" double f06jjfn_(const int* n, const std::complex<double>* x, const int* incx) {
    if (*n < 1 || *incx < 1) return 0;
    double scal = 0, sumsq = 1;
    f06kjfn_(n, x, incx, &scal, &sumsq);
    return f06bmfn_(&scal, &sumsq);
}
