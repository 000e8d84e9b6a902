// (x, y) := (C·x + S·y, C·y − S·x), real C and S; exchanges (with negation
// by sign bits) for C = 0, S = ±1 are done without multiplications.
#include "f06_cplx_pairs.hpp"
#include "qorvex/f06_complex.h"

extern "C" void f06kpfn_(const int* n, std::complex<double>* px, const int* incx, std::complex<double>* py,
                         const int* incy, const double* c, const double* s) {
    using namespace qv;
    using namespace qv::f06c;
    const double cv = *c, sv = *s;
    if (*n <= 0 || (sv == 0 && cv == 1)) return;
    if (cv == 0 && sv == 1) {
        for_pairs(*n, px, *incx, py, *incy, [](cplx& x, cplx& y) {
            const cplx xo = x;
            x = y;
            y = neg(xo);
        });
    } else if (cv == 0 && sv == -1) {
        for_pairs(*n, px, *incx, py, *incy, [](cplx& x, cplx& y) {
            const cplx xo = x;
            x = neg(y);
            y = xo;
        });
    } else {
        for_pairs(*n, px, *incx, py, *incy, [cv, sv](cplx& x, cplx& y) {
            const cplx xo = x, yo = y;
            x = rmul(cv, xo) + rmul(sv, yo);
            y = rmul(cv, yo) - rmul(sv, xo);
        });
    }
}
