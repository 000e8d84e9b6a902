// Generates a unitary reflection P with P·(alpha, x) = (beta, 0), beta real,
// kept as THETA and the vector z left in x (see f06htfn for the forms).
#include "qorvex/f06_complex.h"
#include "qv/f06_cplx.hpp"

namespace {
using qv::f06c::cplx;

// x_i := x_i/q for every element, by Smith's division.
void divide_all(int n, cplx* x, int incx, cplx q) {
    const std::int64_t end = static_cast<std::int64_t>(n) * incx;
    for (std::int64_t p = 0; p < end; p += incx) x[p] = qv::divide(x[p], q);
}
void real_scale_all(int n, cplx* x, int incx, double f) {
    const std::int64_t end = static_cast<std::int64_t>(n) * incx;
    for (std::int64_t p = 0; p < end; p += incx) x[p] = qv::rscale(f, x[p]);
}
void scale_all(int n, cplx* x, int incx, cplx f) {
    const std::int64_t end = static_cast<std::int64_t>(n) * incx;
    for (std::int64_t p = 0; p < end; p += incx) x[p] = qv::mul(f, x[p]);
}
}  // namespace

extern "C" void f06hrfn_(const int* n, std::complex<double>* alpha, std::complex<double>* x, const int* incx,
                         const double* tol, std::complex<double>* theta) {
    using namespace qv;
    using namespace qv::f06c;
    const int nn = *n, inc = *incx;
    const double ar = alpha->real(), ai = alpha->imag();
    const double small = safmin<double>(), smallc = safmin<double>();

    // Negligible or empty x: the identity for a real alpha, otherwise the
    // diagonal form that only turns alpha real.
    auto negligible = [&] {
        if (ai == 0) {
            *theta = {0.0, 0.0};
            return;
        }
        const double beta = -std::copysign(modulus(*alpha), ar);
        *alpha = {beta, 0.0};
        *theta = divide(cplx{ar, -ai}, cplx{beta, 0.0});
    };

    if (nn < 1 || inc < 1 || (nn == 1 && is_zero(x[0]))) return negligible();
    double scale = 0, ssq = 1;
    f06kjfn_(n, x, incx, &scale, &ssq);
    const double aar = std::fabs(ar), aai = std::fabs(ai);
    const double am = std::isnan(aar) ? aai : std::isnan(aai) ? aar : (aar > aai ? aar : aai);
    const double floor = eps<double>() * am;
    const double t = *tol >= floor ? *tol : floor;  // a NaN TOL leaves the second term
    if (scale == 0 || scale <= t) return negligible();

    if (ar == 0 && ai == 0) {
        const double nu = scale * std::sqrt(ssq);
        *theta = {1.0, 0.0};
        if (nu >= small)
            real_scale_all(nn, x, inc, -(1 / nu));
        else
            divide_all(nn, x, inc, cplx{-nu, 0.0});
        *alpha = {nu, 0.0};
        return;
    }
    const int one = 1;
    f06kjfn_(&one, alpha, &one, &scale, &ssq);
    const double nu = scale * std::sqrt(ssq);
    const double zeta = std::sqrt((aar + nu) / nu);
    const double beta = ar > 0 ? -nu : nu;
    const double zb = zeta * beta;
    if (ai == 0) {
        // beta is compared with its sign: a negative beta takes the division.
        if (beta >= small)
            real_scale_all(nn, x, inc, -(1 / zb));
        else
            divide_all(nn, x, inc, cplx{-zb, 0.0});
        *theta = {zeta, 0.0};
    } else {
        const double th = ai / (beta - ar);
        const cplx dd{zb, -th * zb};  // ζβ·(1 − i·θ)
        if (beta >= smallc)
            scale_all(nn, x, inc, divide(cplx{-1.0, 0.0}, dd));
        else
            divide_all(nn, x, inc, cplx{-zb, th * zb});
        *theta = {zeta, th};
    }
    *alpha = {beta, 0.0};
}
