// Applies the reflection kept as (THETA, z) to (delta, y):
//   THETA = 0: the identity;
//   Re THETA ≤ 0: delta := THETA·delta, y untouched;
//   otherwise P = I − γ·u·uᴴ, u = (ζ, z), ζ = Re THETA, γ = 1 + i·Im THETA.
#include "qorvex/f06_complex.h"
#include "qv/f06_cplx.hpp"

extern "C" void f06htfn_(const int* n, std::complex<double>* delta, std::complex<double>* y, const int* incy,
                         const std::complex<double>* theta, const std::complex<double>* z, const int* incz) {
    using namespace qv;
    using namespace qv::f06c;
    const cplx th = *theta;
    if (is_zero(th)) return;
    if (th.real() <= 0) {
        *delta = mul(th, *delta);
        return;
    }
    const double zeta = th.real();
    cplx w = rmul(zeta, *delta) + f06gbfn_(n, z, incz, y, incy);
    if (th.imag() != 0) w = {w.real() - th.imag() * w.imag(), w.imag() + th.imag() * w.real()};
    const cplx mw = neg(w);
    f06gcfn_(n, &mw, z, incz, y, incy);
    *delta = *delta - rmul(zeta, w);
}
