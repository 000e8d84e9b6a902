// Rotation of the second kind (complex C, real S, |C|² + S² = 1) from its
// tangent T = S/C. A tangent with both parts at most safe range/ε in
// magnitude stands for a pure phase C = T/(safe range/ε) with S = 0.
#include "qorvex/f06_complex.h"
#include "qv/f06_cplx.hpp"

extern "C" void f06cdfn_(const std::complex<double>* t, std::complex<double>* c, double* s) {
    using namespace qv;
    using namespace qv::f06c;
    const cplx tv = *t;
    if (is_zero(tv)) {
        *c = {1.0, 0.0};
        *s = 0;
        return;
    }
    const double phase = safmin<double>() / eps<double>();
    if (std::fabs(tv.real()) <= phase && std::fabs(tv.imag()) <= phase) {
        *s = 0;
        *c = {tv.real() / phase, tv.imag() / phase};
        return;
    }
    const double a = modulus(tv), rho = qv::f06c::rho<double>();
    double sv;
    if (a < rho)
        sv = std::copysign(a, tv.real());
    else if (a > 1 / rho)
        sv = std::copysign(1.0, tv.real());
    else
        sv = std::copysign(a, tv.real()) / std::sqrt(a * a + 1);
    *s = sv;
    *c = divide(cplx{sv, 0.0}, tv);
}
