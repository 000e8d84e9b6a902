// W := ALPHA·X + BETA·Y, real.
#include "f16_ext.hpp"
#include "qorvex/f06_complex.h"

extern "C" void f16ehfn_(const int* n, const double* alpha, const double* x, const int* incx, const double* beta,
                         const double* y, const int* incy, double* w, const int* incw) {
    qv::f16::waxpby(
        "F16EHF/BLAS_DWAXPBY", *n, *alpha, x, *incx, *beta, y, *incy, w, *incw,
        [](double a, double v) { return a * v; }, [](double a) { return a == 0; });
}
