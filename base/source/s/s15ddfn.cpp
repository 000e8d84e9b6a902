// w(z) = e^(-z^2) erfc(-iz), Gautschi's algorithm: a continued fraction summed
// backwards, with a Taylor-type correction near the origin, in the first
// quadrant; the other quadrants by w(conj z) conjugate and
// w(z) = 2 e^(-z^2) - w(-z).
#include <cmath>
#include <complex>

#include "qorvex/frame.h"
#include "qorvex/s.h"
#include "qv/record.hpp"
#include "qv/sfun.hpp"
#include "s/s15_failures.hpp"

namespace {

// The x and y limits, the multipliers of nu and N and the step factor, by
// the machine precision.
struct Params {
    double xl, yl, p, q, c;
};

Params params(double eps) {
    if (eps < 5E-17) return {10.15, 13.41, 48, 46, 2.0};
    if (eps < 5E-15) return {8.72, 10.06, 39, 40, 2.0};
    if (eps < 5E-13) return {7.44, 7.58, 31, 34, 1.9};
    if (eps < 5E-11) return {6.31, 5.73, 28, 28, 1.7};
    if (eps < 5E-9) return {5.33, 4.29, 21, 23, 1.6};
    return {4.48, 3.17, 15, 18, 1.6};
}

const Params kParams = params(x02ajfn_());

constexpr double kTwoBySqrtPi = 1.1283791670955126;
constexpr double kSqrtLnBig = 26.615717509251258;    // sqrt(ln(1/sigma))
constexpr double kSqrtHalfBig = 4.740375954054588E153;  // sqrt(0.5/sigma)
constexpr double kLnBig = 708.3964185322641;          // ln(1/sigma)

// w at x + iy for x, y >= 0.
std::complex<double> first_quadrant(double x, double y) {
    const Params& g = kParams;
    double h = 0.0, lambda = 0.0;
    long n_corr = 0, nu = 8;
    bool b = true;
    if (x < g.xl && y < g.yl) {
        const double xr = x / g.xl;
        const double s = (1.0 - y / g.yl) * std::sqrt(1.0 - xr * xr);
        h = g.c * s;
        n_corr = static_cast<long>(std::floor(g.q * s + 6.0));
        nu = static_cast<long>(std::floor(g.p * s + 9.0));
        const double h2 = h + h;
        lambda = 1.0;
        for (long k = 0; k < n_corr; ++k) lambda *= h2;
        b = lambda == 0.0;
    }
    double r1 = 0.0, r2 = 0.0, s1 = 0.0, s2 = 0.0;
    for (long n = nu; n >= 0; --n) {
        const double np1 = static_cast<double>(n + 1);
        const double t1 = y + h + np1 * r1;
        const double t2 = x - np1 * r2;
        // r1 + i r2 = 1/(2 (t1 - i t2)) conjugated: t/(2|t|^2), no square taken.
        if (std::fabs(t1) >= std::fabs(t2)) {
            const double q = t2 / t1;
            r1 = 0.5 / (t1 * (1.0 + q * q));
            r2 = q * r1;
        } else {
            const double q = t1 / t2;
            r2 = 0.5 / (t2 * (1.0 + q * q));
            r1 = q * r2;
        }
        if (h > 0.0 && n <= n_corr) {
            const double u = lambda + s1;
            const double s1n = r1 * u - r2 * s2;
            s2 = r2 * u + r1 * s2;
            s1 = s1n;
            lambda = lambda / (h + h);
        }
    }
    double re = kTwoBySqrtPi * (b ? r1 : s1);
    const double im = kTwoBySqrtPi * (b ? r2 : s2);
    if (y == 0.0 && x <= kSqrtLnBig) re = std::exp(-(x * x));
    return {re, im};
}

}  // namespace

extern "C" qv_complex s15ddfn_(const qv_complex* pz, char* errbuf, int* ierr, int errbuf_len) {
    using namespace qv::s15;
    using qv::special::e13;
    qv::Record<S15ddfFailures> rec(errbuf, errbuf_len, ierr);
    const double zr = pz->real(), zi = pz->imag();
    if (zr != zr || zi != zi) return {zr + zi, zr + zi};   // a NaN part: NaN in both
    const double x = std::fabs(zr), y = std::fabs(zi);
    const std::complex<double> w = first_quadrant(x, y);
    if (zi >= 0.0) return zr >= 0.0 ? w : std::conj(w);

    // Lower half plane: 2 e^(-z^2) - w(-z), with w(-z) = (J, K) at |x| + i|y|.
    const double j = w.real(), k = w.imag();
    double er = 0.0, ei = 0.0;
    int warn = 0;
    if ((x >= y ? x : y) >= kSqrtHalfBig) {
        if (!(x > y && -kLnBig / x > (y / x) * y - x)) return rec.fail<kWNoPrecision>(e13(zr), e13(zi)), qv_complex(0.0, 0.0);
    } else {
        const qv_complex arg(-(x * x - y * y), -(2.0 * x * y));
        char inner[200];
        int ie = 0;
        const qv_complex e = s01eafn_(&arg, inner, &ie, 200);
        if (ie == 5) return rec.fail<kWNoPrecision>(e13(zr), e13(zi)), qv_complex(0.0, 0.0);
        if (ie == 4) warn = 4;
        er = e.real();
        ei = e.imag();
    }
    constexpr double kBig = 4.494232837155789E307;    // 1/sigma
    constexpr double kL = 2.2471164185778944E307;     // 0.5/sigma
    const bool re_over = std::fabs(er) > kL, im_over = std::fabs(ei) > kL;
    const double re = re_over ? std::copysign(kBig, er) : 2.0 * er - j;
    double im = im_over ? std::copysign(kBig, ei) : 2.0 * ei - k;
    if (zr >= 0.0) im = -im;   // the fourth quadrant
    const qv_complex v(re, im);
    if (re_over && im_over) return rec.fail<kWBothOverflow>(e13(zr), e13(zi)), v;
    if (re_over) return rec.fail<kWRealOverflow>(e13(zr), e13(zi)), v;
    if (im_over) return rec.fail<kWImagOverflow>(e13(zr), e13(zi)), v;
    if (warn == 4) return rec.fail<kWHalfPrecision>(e13(zr), e13(zi)), v;
    return v;
}
