// Rotation of the first kind (real C, complex S, C² + |S|² = 1) from its
// tangent T = S/C.
#include "qorvex/f06_complex.h"
#include "qv/f06_cplx.hpp"

extern "C" void f06ccfn_(const std::complex<double>* t, double* c, std::complex<double>* s) {
    using namespace qv;
    using namespace qv::f06c;
    const cplx tv = *t;
    const double a = modulus(tv), rho = qv::f06c::rho<double>();
    if (a < rho) {
        *c = 1;
        *s = tv;
    } else if (a <= 1 / rho) {
        const double cv = 1 / std::sqrt(1 + a * a);
        *c = cv;
        *s = rscale(cv, tv);
    } else {
        *s = {tv.real() / a, tv.imag() / a};
        *c = a < big<double>() ? 1 / a : 0.0;
    }
}
