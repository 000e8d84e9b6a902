// Scaled sum of squares over the real and imaginary parts of x: on return
// scal²·sumsq is the value on entry plus Σ (re² + im²), and scal is the
// largest |part| seen. Zero parts are skipped; a NaN part is not.
#include "qorvex/f06_complex.h"
#include "qv/f06_cplx.hpp"

extern "C" void f06kjfn_(const int* n, const std::complex<double>* x, const int* incx, double* scal, double* sumsq) {
    if (*n <= 0 || *incx <= 0) return;
    double s = *scal, q = *sumsq;
    auto take = [&s, &q](double v) {
        if (v != 0) qv::f06::sumsq_step(std::fabs(v), s, q);
    };
    const std::int64_t end = static_cast<std::int64_t>(*n) * *incx;
    for (std::int64_t p = 0; p < end; p += *incx) {
        take(x[p].real());
        take(x[p].imag());
    }
    *scal = s;
    *sumsq = q;
}
