// Inverse Laplace transform by a Laguerre expansion: c06lbfn finds the
// coefficients as Taylor coefficients of an auxiliary function w (c06lbyn)
// on a circle (c06lbzn, doubling the samples until an error estimate meets
// the tolerance) and estimates their error; c06lcfn sums the expansion.
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "c/c06_series_failures.hpp"
#include "qorvex/c06.h"
#include "qorvex/c06_series.h"
#include "qorvex/frame.h"
#include "qv/field.hpp"
#include "qv/record.hpp"

namespace {

using cplx = std::complex<double>;

// The unscaled real transform of m (a power of two) samples of a Hermitian
// sequence in packed storage: radix-2 passes, then the digit reversal.
void hermitian_to_real(double* x, int m) {
    int bits = 0;
    for (int h = m / 2; h >= 1; h /= 2) {
        const int rest = m - h;
        c06ebvn_(x, &m, x + h, &rest, &h);
        ++bits;
    }
    if (bits <= 20) {
        int list[21];
        std::fill(list, list + bits, 2);
        list[bits] = 0;
        c06eaxn_(x, &m, list);
        return;
    }
    // Lists hold at most 20 factors: reverse the bits directly.
    for (int j = 0, r = 0; j < m; ++j) {
        if (j < r) std::swap(x[j], x[r]);
        int bit = m >> 1;
        while (bit > 0 && (r & bit) != 0) r ^= bit, bit >>= 1;
        r |= bit;
    }
}

// The decay ratio of one pass over y(k0..m): the line over the upper hull of
// three start and three end points, exp((y_start - y_end)/(x_end - x_start)).
double decay(const std::vector<double>& y, int k0, int m, int* start) {
    auto ratio = [&](int xs, int xe) { return std::exp((y[xs] - y[xe]) / (xe - xs)); };
    if (m - k0 <= 4) {
        *start = k0;
        return ratio(k0, m);
    }
    for (int s = 1; s <= 3; ++s) {
        for (int e = 1; e <= 3; ++e) {
            const int xs = k0 + s - 1, xe = m - 3 + e;
            const double slope = (y[xe] - y[xs]) / (xe - xs);
            bool below = true;
            for (int o = 1; o <= 3 && below; ++o) {
                const int ps = k0 + o - 1, pe = m - 3 + o;
                if (o != s) below = y[ps] <= y[xs] + slope * (ps - xs);
                if (below && o != e) below = y[pe] <= y[xs] + slope * (pe - xs);
            }
            if (below) {
                *start = xs;
                return ratio(xs, xe);
            }
        }
    }
    // Rounding left no pair on the hull: the line through P1 and E3.
    *start = k0;
    return ratio(k0, m);
}

}  // namespace

extern "C" {

void c06lbyn_(const qv_complex* z, double* vec, qv_proc f, qv_c06_laplace_fh fh, qv_complex* w, int* iuser,
              double* ruser) {
    const double sigma = vec[0], b = vec[1];
    const cplx q = qv::divide(cplx(b, 0.0), cplx(1.0 - z->real(), -z->imag()));
    const cplx s(sigma - b / 2.0 + q.real(), q.imag());
    *w = qv::mul(q, cplx(fh(f, &s, iuser, ruser)));
    vec[2] += std::abs(*w);
}

void c06lbzn_(qv_c06_taylor_fun func, const double* z0, const double* rad, double* tol, const double* eps,
              const int* mmax, int* kstat, double* err, int* m, double* coef, double* vec, qv_proc f,
              qv_c06_laplace_fh fh, int* iuser, double* ruser) {
    const double rho = *rad, pi = x01aafn_();
    double* const c = coef - 1;   // c[i] is COEF(i)
    const bool stop_at_noise = *kstat < 0;
    auto at = [&](double re, double im) {
        const cplx z(re, im);
        cplx w;
        func(&z, vec, f, fh, &w, iuser, ruser);
        return w;
    };
    const double w0 = at(*z0, 0.0).real();
    c[1] = at(*z0 + rho, 0.0).real();
    c[3] = at(*z0 - rho, 0.0).real();
    const cplx up = at(*z0, rho);
    c[2] = up.real();
    c[4] = up.imag();
    int mm = 4;
    double big = std::max({std::fabs(c[1]), std::fabs(c[3]), std::abs(up)});
    double g = 10.0 * big * *eps;
    int flag = 1;
    auto noise = [&] {
        if (*tol > g) return false;
        flag = 2;
        *tol = g;
        return stop_at_noise;
    };
    if (noise()) {
        *kstat = 0, *err = g, *m = mm;
        return;
    }
    double q = (c[1] + c[3]) / 2.0;
    double ea = std::fabs(c[1] - w0), eb = std::fabs(q - w0);
    q = (q + c[2]) / 2.0;
    double ec = std::fabs(q - w0);
    for (;;) {
        for (int j = mm - 1; j >= 1; --j) c[2 * j + 1] = c[j + 1];
        double sum = 0.0;
        for (int k = 1; k <= mm / 2 - 1; k += 2) {
            const double theta = k * pi / mm;
            const double rc = rho * std::cos(theta), rs = rho * std::sin(theta);
            const cplx w1 = at(*z0 + rc, rs), w2 = at(*z0 - rc, rs);
            c[k + 1] = w1.real();
            c[2 * mm - k + 1] = w1.imag();
            c[mm - k + 1] = w2.real();
            c[mm + k + 1] = w2.imag();
            big = std::max({big, std::abs(w1), std::abs(w2)});
            sum += w1.real() + w2.real();
        }
        g = 10.0 * big * *eps;
        if (noise()) {
            *kstat = 0, *err = g, *m = 2 * mm;
            return;
        }
        const double p = std::min({ec * std::pow(ec / std::max(ea, g), 4.0 / 3.0),
                                   ec * std::pow(ec / std::max(eb, g), 2.0), ec});
        q = q / 2.0 + sum / mm;
        const double enew = std::fabs(q - w0);
        *err = std::max({enew, p, g});
        mm *= 2;
        if (*err <= *tol) {
            *kstat = flag;
            break;
        }
        if (*mmax < 2 * mm) {
            *kstat = -flag;
            break;
        }
        ea = eb, eb = ec, ec = enew;
    }
    *m = mm;
    hermitian_to_real(coef, mm);
    const double scale = 1.0 / mm;
    for (int i = 1; i <= mm; ++i) c[i] *= scale;
    for (int i = mm + 1; i <= *mmax; ++i) c[i] = 0.0;
}

void c06lbfn_(qv_proc f, qv_c06_laplace_fh fh, const double* sigma0, double* sigma, double* b, const double* epstol,
              const int* mmax, int* macoef, double* acoef, double* errvec, int* iuser, double* ruser, char* errbuf,
              int* ierr, int errbuf_len) {
    using namespace qv::c06::lbf;
    qv::Record<Set> rec(errbuf, errbuf_len, ierr);
    if (*mmax < 8) return rec.fail<kMmax>(*mmax);
    const double eps = x02ajfn_(), lmin = std::log(x02akfn_());
    if (*sigma <= *sigma0) *sigma = *sigma0 + 0.7;
    if (*b < 2.0 * (*sigma - *sigma0)) *b = 2.5 * (*sigma - *sigma0);
    const double r = std::exp(-1.0 / std::max(*mmax, 1024));
    double tol = 0.367879 * *epstol;
    double vec[3] = {*sigma, *b, 0.0};
    int kstat = 0, m = 0;
    double err = 0.0;
    static const double z0 = 0.0;
    c06lbzn_(c06lbyn_, &z0, &r, &tol, &eps, mmax, &kstat, &err, &m, acoef, vec, f, fh, iuser, ruser);
    *macoef = m;

    double largest = 1.0, smallest = 1.0, divisor = 1.0;
    for (int n = 0; n < m; ++n) {
        acoef[n] /= divisor;
        divisor *= r;
        if (acoef[n] != 0.0) {
            largest = std::max(largest, std::fabs(acoef[n]));
            smallest = std::min(smallest, std::fabs(acoef[n]));
        }
    }
    errvec[6] = std::log(largest);
    errvec[7] = std::log(std::max(smallest, eps));

    // Decay of the coefficients: y(k) = ln|ACOEF(k)|, floored at Lmin.
    std::vector<double> y(static_cast<std::size_t>(m) + 1, lmin);
    for (int k = 1; k <= m; ++k)
        if (acoef[k - 1] != 0.0) y[static_cast<std::size_t>(k)] = std::max(std::log(std::fabs(acoef[k - 1])), lmin);
    int s1 = 0, ks = 0;
    const double r1 = decay(y, 1, m, &s1), r2 = decay(y, m / 2, m, &ks);
    if (r1 < 1.0001 && r2 < 1.0001) {
        errvec[5] = r2;
        for (int i = 0; i < 5; ++i) errvec[i] = -1.0;
        return rec.fail<kBounds>(six_digits(*sigma0));
    }
    const double big_r = std::max((r1 + 1.0) / 2.0, r2);
    double k_const = std::fabs(acoef[ks - 1]) * std::pow(big_r, ks - 1);
    for (int k = m / 2 + 3; k <= m - 3; ++k)
        k_const = std::max(k_const, std::fabs(acoef[k - 1]) * std::pow(big_r, k - 1));
    const double rm = std::pow(big_r, m), sm = std::pow(r, m);
    errvec[2] = (big_r / (big_r - 1.0)) * k_const / rm;
    // R^M beyond the largest real: the same ratio with R^-M.
    errvec[1] = std::isfinite(rm) ? errvec[2] * sm * (rm - 1.0) / (rm - sm)
                                  : errvec[2] * sm * (1.0 - 1.0 / rm) / (1.0 - sm / rm);
    errvec[3] = (2.0 * eps * vec[2] / (m + 4)) * 0.57735 * (r / sm) *
                std::sqrt((std::pow(r, 2 * m) - 1.0) / (r * r - 1.0));
    errvec[4] = k_const;
    errvec[5] = big_r;
    errvec[0] = errvec[1] + errvec[2] + errvec[3];
    if (errvec[0] <= *epstol) return;
    switch (kstat) {
        case 1: return rec.fail<kSlightly>(six_digits(errvec[0]), six_digits(*epstol));
        case 2: return rec.fail<kRoundOff>(six_digits(errvec[0]), six_digits(*epstol));
        case -1: return rec.fail<kDecay>(*mmax, six_digits(errvec[0]), six_digits(*epstol));
        default: return rec.fail<kDecayRoundOff>(*mmax, six_digits(errvec[0]), six_digits(*epstol));
    }
}

void c06lcfn_(const double* t, const double* sigma, const double* b, const int* macoef, const double* acoef,
              const double* errvec, double* finv, char* errbuf, int* ierr, int errbuf_len) {
    using namespace qv::c06::lcf;
    qv::Record<Set> rec(errbuf, errbuf_len, ierr);
    *finv = 0.0;
    const double lmin = std::log(x02akfn_()), lmax = -lmin;
    auto lambda = [](double v) { return std::fabs(v) >= 1.0 ? std::log(std::fabs(v)) : 0.0; };
    if (lambda(*b) + lambda(*t) > lmax || lambda(*sigma) + lambda(*t) + 1.0 > lmax) return rec.fail<kTooLarge>();
    if (errvec[0] != 0.0) {
        const double v = *sigma * *t + std::log(std::fabs(errvec[0]));
        if (v > lmax) return rec.fail<kTooLarge>();
        if (v + errvec[6] - errvec[7] < lmin) return rec.fail<kTooSmall>();
    }
    if (*macoef < 1) return;   // no coefficients: the sum is zero
    const double x = *b * *t;
    double sum = acoef[0];
    const double f0 = std::max(static_cast<double>(*macoef), std::fabs(x) + 2.0);
    const bool scaled = (lmax - errvec[6]) - std::log(f0) < std::fabs(x / 2.0);
    const double limit = std::exp(lmax - errvec[6]) / (std::fabs(x) + 2.0);
    const double factor = std::exp(lmin - errvec[7]);
    double l1 = 1.0, l2 = 0.0, shift = 0.0;   // L(k-1), L(k-2)
    for (int k = 1; k < *macoef; ++k) {
        if (scaled && std::fabs(l1) > limit) {
            l1 *= factor;
            l2 *= factor;
            sum *= factor;
            shift += errvec[7] - lmin;
        }
        const double lk = 2.0 * l1 - l2 - (l1 * (x + 1.0) - l2) / k;
        sum += acoef[k] * lk;
        l2 = l1;
        l1 = lk;
    }
    if (sum == 0.0) return;
    const double h = std::log(std::fabs(sum)) + *sigma * *t - x / 2.0 + shift;
    if (h > lmax) return rec.fail<kTooLarge>();
    if (h < lmin) return rec.fail<kTooSmall>();
    *finv = std::copysign(std::exp(h), sum);
}

}  // extern "C"
