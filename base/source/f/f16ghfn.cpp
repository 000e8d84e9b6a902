// W := ALPHA·X + BETA·Y, complex; a scalar is zero only when both parts are.
#include "f16_ext.hpp"
#include "qorvex/f06_complex.h"

extern "C" void f16ghfn_(const int* n, const std::complex<double>* alpha, const std::complex<double>* x,
                         const int* incx, const std::complex<double>* beta, const std::complex<double>* y,
                         const int* incy, std::complex<double>* w, const int* incw) {
    using qv::f06c::cplx;
    qv::f16::waxpby(
        "F16GHF/BLAS_ZWAXPBY", *n, *alpha, x, *incx, *beta, y, *incy, w, *incw,
        [](cplx a, cplx v) { return qv::mul(a, v); }, [](cplx a) { return qv::is_zero(a); });
}
