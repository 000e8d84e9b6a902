// The first N positive zeros of J_nu, Y_nu, J'_nu or Y'_nu (MODE 1 to 4),
// 0 <= nu <= 100000, each to the relative accuracy REL: a start from
// McMahon's expansion (index large against nu) or from the uniform expansion
// through the zeros of the Airy functions, then at most five corrections
// of a Newton-type step with higher-order terms. The ratios the step needs
// come from J_nu, Y_nu, J_nu+1, Y_nu+1 up to a common positive factor: a
// continued fraction in complex arithmetic for the fractional order u,
// then an upward recurrence over the integer part n.
//
// A NaN order fails the upper bound's test (code 99997): it would pass both
// comparisons as written and run on to meaningless zeros.
#include <cmath>
#include <complex>

#include "qorvex/s_bessel.h"
#include "qv/field.hpp"
#include "s/s_bessel.hpp"

namespace {

using Cx = std::complex<double>;
using qv::bessel::kPi;

// Per mode (1 J, 2 Y, 3 J', 4 Y').
struct ModeTable {
    double k;          // phase index
    double airy_zero;  // first zero of Ai, Bi, Ai', Bi'
    double c1, c2, c3;
};
constexpr ModeTable kModes[4] = {
    {1.0, -2.33811, 0.10416666666666667, -0.1388888888888889, 1.2},
    {3.0, -1.17371, 0.10416666666666667, -0.1388888888888889, 1.2},
    {3.0, -1.01879, -0.14583333333333334, 0.12152777777777778, 2.5714285714285716},
    {1.0, -2.29444, -0.14583333333333334, 0.12152777777777778, 2.5714285714285716},
};

// What is set once per call.
struct Setup {
    double nu, u, mu, d, g, w, t;
    long n;
    double p0, q1, p1;
    const ModeTable* m;
    bool derivative, second_kind;

    Setup(double a, int mode, double rel) : nu(a), m(&kModes[mode - 1]) {
        n = std::lround(nu);
        u = nu - static_cast<double>(n);
        mu = 4.0 * nu * nu;
        d = (0.5 - u) * (0.5 + u);
        g = std::cos(kPi * u) / (kPi * rel);
        w = nu >= 3.0 ? std::pow(nu, -2.0 / 3.0) : 1.0;
        t = 3.0 * nu - 8.0;
        derivative = mode >= 3;
        second_kind = mode == 2 || mode == 4;
        double p;
        if (!derivative) {
            p0 = mu - 1.0;
            p = 7.0 * mu - 31.0;
            q1 = (mu * (664.0 * mu - 7856.0) + 30232.0) / (5.0 * p);
            p1 = (mu * (1012.0 * mu - 14888.0) + 71476.0) * (mu - 1.0) / (15.0 * p);
        } else {
            p0 = mu + 3.0;
            p = (7.0 * mu + 82.0) * mu - 9.0;
            q1 = (mu * (mu * (664.0 * mu + 16600.0) - 24312.0) + 28296.0) / (5.0 * p);
            p1 = (mu * (mu * (mu * (1012.0 * mu + 32816.0) - 55496.0) - 104400.0) + 253044.0) / (15.0 * p);
        }
        if (p + 1.0 == p) q1 = 0.0, p1 = 0.0;
    }

    // The starting value of zero number s.
    double start(int s) const {
        const double sd = static_cast<double>(s);
        if (sd >= t) {
            const double beta = (sd + (nu - m->k / 2.0) / 2.0) * kPi;
            const double q = 0.015625 / (beta * beta);
            return beta - (p0 - p1 * q) / (8.0 * beta * (1.0 - q * q1));
        }
        double a = m->airy_zero;
        if (s > 1) {
            const double tt = (3.0 * kPi / 8.0) * (4.0 * sd - m->k);
            a = -std::pow(tt, 2.0 / 3.0) * (1.0 + (m->c1 + m->c2 / (tt * tt)) / (tt * tt));
        }
        const double zeta = a * w;
        const double y = (2.0 / 3.0) * std::pow(std::fabs(zeta), 1.5);
        double phi;
        if (y < 1.0) {
            const double mm = std::cbrt(3.0 * y), m2 = mm * mm;
            phi = mm * (1.0 - m2 * (210.0 + m2 * (2.0 * m2 - 27.0)) / 1575.0);
        } else {
            const double mm = 1.0 / (kPi / 2.0 + y), m2 = mm * mm;
            phi = kPi / 2.0 -
                  mm * (1.0 + m2 * (2310.0 + m2 * (3003.0 + m2 * (4818.0 + m2 * (8591.0 + 16328.0 * m2))))) / 3465.0;
        }
        const double v = y + phi;
        const double o = (phi - std::atan(v)) / (v * v);
        const double z = 1.0 / std::cos(phi - (v * v + 1.0) * (1.0 + o / v) * o);
        const double lambda = 1.0 / (1.0 - z * z);
        const double h = std::sqrt(zeta * lambda);
        return z * (nu - m->c1 * h * (1.0 / zeta - (2.0 * lambda - m->c3) * h) / (nu * zeta));
    }

    // J_nu, Y_nu, J_nu+1, Y_nu+1 at x, up to one positive factor.
    struct Values {
        double j0, y0, j1, y1;
    };
    Values values(double x) const {
        // Forward pass: the starting value of the backward pass.
        double l = 1.0, mm = -x, dd = x * x + 1.0, pp = x * x + 1.0;
        const double gx = g * x, gx2 = gx * gx;
        for (int k = 2; k <= 500; ++k) {
            const double kd = k;
            if (pp < gx2 / (kd * kd)) {
                const double e = ((kd - 1.0) + d / kd) / dd;
                mm = (mm * e - 2.0 * x) / (kd + 1.0);
                l = (2.0 * kd - l * e) / (kd + 1.0);
                dd = l * l + mm * mm;
                pp = pp * dd;
            }
        }
        double a = l / dd, b = -mm / dd;
        // Backward pass over 502 terms.
        double r = a, q = b;
        for (int k = 502; k >= 2; --k) {
            const double kd = k;
            b = b * kd + 2.0 * x;
            a = (2.0 - a) * kd - 2.0;
            const double e = ((kd - 2.0) + d / (kd - 1.0)) / (a * a + b * b);
            a = a * e;
            b = b * e;
            const Cx rq = qv::mul(Cx(a, b), Cx(r + 1.0, q));
            r = rq.real();
            q = rq.imag();
        }
        Cx gg = qv::recip(Cx(r + 1.0, q));
        Cx hh = qv::mul(gg, Cx(b + x, u + 0.5 - a));
        hh = Cx(hh.real() / x, hh.imag() / x);
        // Upward over the integer part of the order. The factor 2(u + 1 + i)/x
        // is formed afresh at each step: adding 2/x n times, as the
        // recurrence is usually written, carries n roundings into the last
        // factors, which at n = 100000 is an error of 1e-6 in the order and
        // moves the zeros by 7e-12 relative.
        for (long i = 0; i < n; ++i) {
            const double f = (u + 1.0 + static_cast<double>(i)) * 2.0 / x;
            const Cx next(gg.real() - f * hh.imag(), gg.imag() + f * hh.real());
            gg = hh;
            hh = next;
        }
        const qv::bessel::SinCos sc = qv::bessel::sin_cos(x - (nu + 0.5) * kPi / 2.0);
        return {gg.real() * sc.c - gg.imag() * sc.s, gg.imag() * sc.c + gg.real() * sc.s,
                hh.real() * sc.s + hh.imag() * sc.c, hh.imag() * sc.s - hh.real() * sc.c};
    }

    // The correction at x.
    double correction(double x) const {
        const Values v = values(x);
        const double c0 = second_kind ? v.y0 : v.j0, c1 = second_kind ? v.y1 : v.j1;
        const double x2 = x * x;
        if (!derivative) {
            const double r = c0 / c1;
            const double q = r / ((12.0 * nu + 6.0) * x);
            return r * (1.0 + (1.0 - 4.0 * (nu * nu - x2)) * q) / (1.0 + (4.0 * (x2 - mu) - (12.0 * nu + 2.0)) * q);
        }
        const double r = nu / x - c1 / c0;
        const double kappa = nu * nu - x2;
        const double q = 2.0 * r * x * kappa / (3.0 * (nu * nu + x2));
        const double q3 = 0.015625 / (kappa * kappa * kappa);
        return -r * x2 * (1.0 + q * (1.0 - (mu * mu - (40.0 * mu + 48.0 * x2) * x2) * q3)) /
               (kappa * (1.0 + q * (1.0 + (2.0 * mu * mu + (64.0 * mu + 96.0 * x2) * x2) * q3)));
    }
};

}  // namespace

extern "C" void s17alfn_(const double* pa, const int* pn, const int* pmode, const double* prel, double* x, char* errbuf,
                         int* ierr, int errbuf_len) {
    using namespace qv::bessel;
    using qv::special::e13;
    qv::Record<ZeroFailures> rec(errbuf, errbuf_len, ierr);
    const double a = *pa, rel = *prel;
    const int n = *pn, mode = *pmode;
    if (a < 0.0) return rec.fail<kZeroANegative>(e13(a));
    if (!(a <= 100000.0)) return rec.fail<kZeroABig>(e13(a));
    if (n < 1) return rec.fail<kZeroN>(n);
    if (mode < 1) return rec.fail<kZeroModeLow>(mode);
    if (mode > 4) return rec.fail<kZeroModeHigh>(mode);
    if (!(rel > 0.0)) return rec.fail<kZeroRel>(e13(rel));

    const Setup s(a, mode, rel);
    x[0] = 0.0;
    const int first = (a == 0.0 && mode == 3) ? 2 : 1;
    for (int k = first; k <= n; ++k) {
        double z = s.start(k);
        for (int it = 0; it < 5; ++it) {
            const double delta = s.correction(z);
            z = z + delta;
            if (std::fabs(delta) <= rel * z) break;
        }
        x[k - 1] = z;
    }
}
