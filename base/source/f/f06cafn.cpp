// Generates the rotation of the first kind that annihilates B against A;
// A receives the rotated value and B the rotation's tangent.
#include "qorvex/f06_complex.h"
#include "qv/f06_cplx.hpp"

extern "C" void f06cafn_(std::complex<double>* pa, std::complex<double>* pb, double* c, std::complex<double>* s) {
    using namespace qv;
    using namespace qv::f06c;
    const cplx a = *pa, b = *pb;
    if (is_zero(b)) {
        *c = 1;
        *s = 0;
        return;
    }
    int fail = 0;
    cplx t = f06clfn_(&b, &a, &fail);
    if (fail) {
        // Both parts of a failed quotient are ±H; halve them and, for a real
        // a, restore the direction of b/a from the ratio of b's parts.
        t = {t.real() / 2, t.imag() / 2};
        if (a.imag() == 0) {
            const double br = std::fabs(b.real()), bi = std::fabs(b.imag());
            if (br >= bi)
                t.imag(t.imag() * (bi / br));
            else
                t.real(t.real() * (br / bi));
        }
    }
    f06ccfn_(&t, c, s);
    const double cv = *c;
    const cplx sv = *s;
    if (a.imag() == 0)
        *pa = {cv * a.real() + (sv.real() * b.real() + sv.imag() * b.imag()), 0.0};
    else
        *pa = rscale(cv, a) + mulc(sv, b);
    *pb = t;
}
