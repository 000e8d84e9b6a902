// Singular values of the 2 by 2 upper triangular matrix [F G; 0 H] without
// overflow or harmful underflow: the two values alone, and the signed values
// with the left and right rotations that diagonalise the matrix. Signs come
// from sign bits (a negative zero counts as negative) of F, G and H as passed.
#include <algorithm>
#include <cmath>

#include "qorvex/f08_band.h"
#include "qorvex/frame.h"

namespace {
double sgn(double x) { return std::signbit(x) ? -1.0 : 1.0; }
}  // namespace

extern "C" {

void f08mexn_(const double* f, const double* g, const double* h, double* ssmin, double* ssmax) {
    const double fa = std::fabs(*f), ga = std::fabs(*g), ha = std::fabs(*h);
    const double fhmn = std::min(fa, ha), fhmx = std::max(fa, ha);
    if (fhmn == 0.0) {
        *ssmin = 0.0;
        if (fhmx == 0.0) {
            *ssmax = ga;
        } else {
            const double big = std::max(fhmx, ga), small = std::min(fhmx, ga), q = small / big;
            *ssmax = big * std::sqrt(1.0 + q * q);
        }
        return;
    }
    if (ga < fhmx) {
        const double as = 1.0 + fhmn / fhmx, at = (fhmx - fhmn) / fhmx, q = ga / fhmx, au = q * q;
        const double c = 2.0 / (std::sqrt(as * as + au) + std::sqrt(at * at + au));
        *ssmin = fhmn * c;
        *ssmax = fhmx / c;
        return;
    }
    const double au = fhmx / ga;
    if (au == 0.0) {
        // The product first: FHMX/GA underflowed, FHMN*FHMX/GA need not.
        *ssmin = (fhmn * fhmx) / ga;
        *ssmax = ga;
        return;
    }
    const double as = 1.0 + fhmn / fhmx, at = (fhmx - fhmn) / fhmx;
    const double p = as * au, q = at * au;
    const double c = 1.0 / (std::sqrt(1.0 + p * p) + std::sqrt(1.0 + q * q));
    const double s = (fhmn * c) * au;
    *ssmin = s + s;
    *ssmax = ga / (c + c);
}

void f08meyn_(const double* f, const double* g, const double* h, double* ssmin, double* ssmax, double* snr,
              double* csr, double* snl, double* csl) {
    double ft = *f, fa = std::fabs(ft), ht = *h, ha = std::fabs(ht);
    int pmax = 1;
    const bool swap = ha > fa;
    if (swap) {
        pmax = 3;
        std::swap(ft, ht);
        std::swap(fa, ha);
    }
    const double gt = *g, ga = std::fabs(gt);
    double clt, crt, slt, srt, smin, smax;
    if (ga == 0.0) {
        smin = ha, smax = fa;
        clt = 1.0, crt = 1.0, slt = 0.0, srt = 0.0;
    } else {
        bool normal = true;
        if (ga > fa) {
            pmax = 2;
            if (fa / ga < x02ajfn_()) {
                normal = false;
                smax = ga;
                smin = ha > 1.0 ? fa / (ga / ha) : (fa / ga) * ha;
                clt = 1.0, slt = ht / gt, srt = 1.0, crt = ft / gt;
            }
        }
        if (normal) {
            const double d = fa - ha;
            double l = d == fa ? 1.0 : d / fa;
            const double m = gt / ft;
            double t = 2.0 - l;
            const double mm = m * m, tt = t * t, s = std::sqrt(tt + mm);
            const double r = l == 0.0 ? std::fabs(m) : std::sqrt(l * l + mm);
            const double a = 0.5 * (s + r);
            smin = ha / a, smax = fa * a;
            if (mm == 0.0) {
                if (l == 0.0)
                    t = std::copysign(2.0, ft) * std::copysign(1.0, gt);
                else
                    t = gt / std::copysign(d, ft) + m / t;
            } else {
                t = (m / (s + t) + m / (r + l)) * (1.0 + a);
            }
            l = std::sqrt(t * t + 4.0);
            crt = 2.0 / l, srt = t / l;
            clt = (crt + srt * m) / a;
            slt = (ht / ft) * srt / a;
        }
    }
    if (swap) {
        *csl = srt, *snl = crt, *csr = slt, *snr = clt;
    } else {
        *csl = clt, *snl = slt, *csr = crt, *snr = srt;
    }
    double tsign;
    if (pmax == 1)
        tsign = sgn(*csr) * sgn(*csl) * sgn(*f);
    else if (pmax == 2)
        tsign = sgn(*snr) * sgn(*csl) * sgn(*g);
    else
        tsign = sgn(*snr) * sgn(*snl) * sgn(*h);
    *ssmax = std::copysign(smax, tsign);
    *ssmin = std::copysign(smin, tsign * sgn(*f) * sgn(*h));
}

}  // extern "C"
