// (x, y) := (C·x + S·y, C·y − conj(S)·x), real C and complex S. Every pair is
// computed, also for C = 1 and S = 0: (C, 0)·x is the full complex product.
#include "f06_cplx_pairs.hpp"
#include "qorvex/f06_complex.h"

extern "C" void f06hmfn_(const int* n, std::complex<double>* cx, const int* incx, std::complex<double>* cy,
                         const int* incy, const double* c, const std::complex<double>* s) {
    using namespace qv;
    using namespace qv::f06c;
    if (*n < 1) return;
    const double cv = *c;
    const cplx sv = *s;
    for_pairs(*n, cx, *incx, cy, *incy, [cv, sv](cplx& x, cplx& y) {
        const cplx xo = x, yo = y;
        x = rmul(cv, xo) + mul(sv, yo);
        y = rmul(cv, yo) - mulc(sv, xo);
    });
}
