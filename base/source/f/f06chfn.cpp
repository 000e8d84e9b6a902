// M := R·M·Rᴴ for the Hermitian 2 by 2 matrix M = (X Y; conj(Y) Z) and the
// rotation of the first kind R = (C, conj(S); −S, C); the diagonal stays real.
#include "qorvex/f06_complex.h"
#include "qv/f06_cplx.hpp"

extern "C" void f06chfn_(std::complex<double>* px, std::complex<double>* py, std::complex<double>* pz,
                         const double* pc, const std::complex<double>* ps) {
    using namespace qv;
    using namespace qv::f06c;
    const double c = *pc;
    const cplx s = *ps;
    if (is_zero(s) && c == 1) return;
    const double x = px->real(), z = pz->real();
    const cplx y = *py;
    const cplx sy = mul(s, y);
    const cplx u{c * x + sy.real(), -sy.imag()};                       // c·x + conj(s·y)
    const cplx v = rscale(c, y) + rscale(z, cplx{s.real(), -s.imag()});  // c·y + conj(s)·z
    const cplx q{c * y.real() - s.real() * x, -(c * y.imag()) - s.imag() * x};  // c·conj(y) − s·x
    *px = {c * u.real() + mul(s, v).real(), 0.0};
    *py = rscale(c, v) - mulc(s, u);
    *pz = {c * (c * z - sy.real()) - mulc(s, q).real(), 0.0};
}
