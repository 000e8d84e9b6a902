// ln Gamma(z) for complex z not a non-positive integer, on the branch that
// sums the arguments (continuous off the negative real axis): Stirling's
// series at a point moved to Re >= 7, the shift product taken off, and the
// reflection formula for Re z < 0.
#include <array>
#include <cmath>
#include <complex>

#include "qorvex/f06_real.h"
#include "qorvex/frame.h"
#include "qorvex/s.h"
#include "qv/field.hpp"
#include "qv/record.hpp"
#include "qv/sfun.hpp"
#include "s/s14_psi_failures.hpp"

namespace {

using cplx = std::complex<double>;

// c(j) = B(2j)/(2j(2j - 1)), j = 10 down to 1 (Horner's order).
constexpr std::array<double, 10> kStirling{
    -1.3924322169059011,    0.17964437236883057,   -0.029550653594771242, 0.00641025641025641,
    -0.0019175269175269176, 0.0008417508417508417, -0.0005952380952380953, 0.0007936507936507937,
    -0.002777777777777778,  0.08333333333333333};
constexpr double kHalfLn2Pi = 0.9189385332046728;
constexpr double kLnPi = 1.1447298858494002;

// The shift product is rescaled by 2^-500 whenever it passes 2^500, so that
// its logarithm stays finite for large |Im z|; below that nothing changes.
constexpr double kScaleAt = 0x1p500, kScale = 0x1p-500;
constexpr double kLnScale = 500 * 0.6931471805599453;

}  // namespace

extern "C" qv_complex s14agfn_(const qv_complex* pz, char* errbuf, int* ierr, int errbuf_len) {
    using namespace qv::s14;
    qv::Record<S14agfFailures> rec(errbuf, errbuf_len, ierr);
    const double a = pz->real(), b = pz->imag();
    if (b == 0.0 && a <= 0.0 && a - (std::trunc(a) - 1.0) == 1.0)
        return rec.fail<kComplexPole>(qv::special::e13(a), nint_of(a)), cplx(0.0, 0.0);
    const bool reflect = a < 0.0;
    double x = reflect ? 1.0 - a : a;
    const double y = reflect ? -std::fabs(b) : std::fabs(b);

    double phi = 0.0, lambda = 0.0;
    if (x < 7.0) {
        const double n = 6.0 - std::trunc(x);
        cplx p(x, y);
        phi = std::atan2(y, x);
        for (double j = 1.0; j <= n; j += 1.0) {
            p = qv::mul(p, cplx(x + j, y));
            phi = phi + std::atan2(y, x + j);
            if (std::fabs(p.real()) + std::fabs(p.imag()) > kScaleAt) {
                p = qv::rscale(kScale, p);
                lambda = lambda + kLnScale;
            }
        }
        const double re = p.real(), im = p.imag();
        lambda = lambda + std::log(f06bnfn_(&re, &im));
        x = x + n + 1.0;
    }
    const cplx w(x, y);
    const cplx u = qv::recip(qv::mul(w, w));
    cplx s(kStirling[0], 0.0);
    for (std::size_t j = 1; j < kStirling.size(); ++j) s = qv::mul(s, u) + cplx(kStirling[j], 0.0);
    const cplx t = qv::divide(s, w);
    const cplx l = std::log(w);
    double re = (x - 0.5) * l.real() - y * l.imag() + kHalfLn2Pi - x + t.real() - lambda;
    double im = (x - 0.5) * l.imag() + y * l.real() - y + t.imag() - phi;
    if (reflect) {
        const double pi = x01aafn_();
        const double tr = std::trunc(a) - 1.0;
        double sn, cs;
        sincos(pi * (a - tr), &sn, &cs);
        const double p = pi * std::fabs(b);
        const double e = std::exp(-2.0 * p);
        const double half = (1.0 - e) / 2.0;
        const double big_lambda = std::log(sn * sn * e + half * half);
        const double phi2 = std::atan2(std::tanh(p) * cs, sn);
        re = kLnPi - (0.5 * big_lambda + p) - re;
        im = -(phi2 - tr * pi) - im;
    }
    if (b < 0.0) im = -im;
    return cplx(re, im);
}
