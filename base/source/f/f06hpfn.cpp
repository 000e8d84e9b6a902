// (x, y) := (C·x + S·y, conj(C)·y − conj(S)·x), complex C and S.
#include "f06_cplx_pairs.hpp"
#include "qorvex/f06_complex.h"

extern "C" void f06hpfn_(const int* n, std::complex<double>* px, const int* incx, std::complex<double>* py,
                         const int* incy, const std::complex<double>* c, const std::complex<double>* s) {
    using namespace qv;
    using namespace qv::f06c;
    if (*n < 1) return;
    const cplx cv = *c, sv = *s;
    if (cv.real() == 1 && cv.imag() == 0 && is_zero(sv)) return;
    for_pairs(*n, px, *incx, py, *incy, [cv, sv](cplx& x, cplx& y) {
        const cplx xo = x, yo = y;
        x = mul(cv, xo) + mul(sv, yo);
        y = mulc(cv, yo) - mulc(sv, xo);
    });
}
