// Generates the rotation of the second kind that annihilates B against A and
// leaves A real; B receives the tangent (a phase tangent when B was zero).
#include "qorvex/f06_complex.h"
#include "qv/f06_cplx.hpp"

extern "C" void f06cbfn_(std::complex<double>* pa, std::complex<double>* pb, std::complex<double>* c, double* s) {
    using namespace qv;
    using namespace qv::f06c;
    const cplx a = *pa, b = *pb;
    if (is_zero(b)) {
        *s = 0;
        if (a.imag() == 0) {
            *c = {1.0, 0.0};
            return;
        }
        const double d = std::copysign(modulus(a), a.real());
        const cplx cv{a.real() / d, a.imag() / d};
        *c = cv;
        *pa = {d, 0.0};
        *pb = rscale(safmin<double>() / eps<double>(), cv);
        return;
    }
    int fail = 0;
    const cplx t = f06clfn_(&b, &a, &fail);
    f06cdfn_(&t, c, s);
    const cplx cv = *c;
    const double sv = *s;
    if (b.imag() == 0)
        *pa = {sv * b.real() + (cv.real() * a.real() + cv.imag() * a.imag()), 0.0};
    else
        *pa = mulc(cv, a) + rscale(sv, b);
    *pb = t;
}
