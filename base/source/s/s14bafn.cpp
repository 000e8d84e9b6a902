// The incomplete gamma ratios P(a, x) and Q(a, x) = 1 - P(a, x), after
// Gautschi: Temme's uniform expansion near x = a for large a, else the power
// series of P, Legendre's continued fraction of Q, or a Taylor form of Q for
// small x.
#include <algorithm>
#include <cmath>

#include "qorvex/s.h"
#include "qorvex/frame.h"
#include "qv/record.hpp"
#include "qv/sfun.hpp"
#include "s/s14_failures.hpp"
#include "s/s14ba_sets.hpp"

namespace {
constexpr int kTerms = 600;        // power series of P, and the sum T
constexpr int kSteps = 599;        // continued fraction, and the series v
constexpr double kLn2 = 0.6931471805599453;
}  // namespace

extern "C" void s14bafn_(const double* pa, const double* px, const double* ptol, double* p, double* q, char* errbuf,
                         int* ierr, int errbuf_len) {
    using namespace qv::s14;
    qv::Record<S14bafFailures> rec(errbuf, errbuf_len, ierr);
    *p = 0.0;
    *q = 0.0;
    const double a = *pa, x = *px;
    if (a <= 0.0) return rec.fail<kIncGammaShape>(qv::special::e13(a));
    if (x < 0.0) return rec.fail<kIncGammaPoint>(qv::special::e13(x));
    if (x == 0.0) {
        *q = 1.0;
        return;
    }
    const double eps = x02ajfn_();
    double tol = eps >= 1.0E-18 ? eps : 1.0E-18;       // 1.0E-18 also for a NaN eps
    if (tol < *ptol && *ptol <= 1.0) tol = *ptol;
    const double safmin = x02amfn_();
    const double lnsm = std::log(safmin);

    if (a >= 20.0 && x >= 0.7 * a && a >= x / 1.4) {
        if (x >= a) {
            const int kind = 0;
            *q = s14bazn_(pa, px, &kind, &tol, &lnsm);
            *p = 1.0 - *q;
        } else {
            const int kind = 1;
            *p = s14bazn_(pa, px, &kind, &tol, &lnsm);
            *q = 1.0 - *p;
        }
        return;
    }

    const double lnx = std::log(x);
    const double alpha = x >= 0.25 ? x + 0.25 : -kLn2 / lnx;
    const double a1 = a + 1.0;
    int lerr = 0;
    const double lgam = s14abfn_(&a1, errbuf, &lerr, errbuf_len);   // ln Gamma(a + 1)
    if (lerr == 2) {
        if (a > x) *q = 1.0;
        else *p = 1.0;
        return;
    }

    if (a > alpha) {
        // P = x^a e^-x / Gamma(a + 1) * sum x^i / ((a + 1) ... (a + i)).
        double t = 1.0, s = 1.0;
        int i = 1;
        for (; i <= kTerms; ++i) {
            t = t * x / (a + i);
            s = s + t;
            if (s * tol >= std::fabs(t)) break;
        }
        if (i > kTerms) return rec.fail<kIncGammaIterations>(kTerms);
        const double w = a * lnx - x + std::log(s) - lgam;
        if (w <= lnsm) {
            *q = 1.0;
        } else {
            *p = std::exp(w);
            *q = 1.0 - *p;
        }
        return;
    }

    if (x > 1.5) {
        // Q by Legendre's continued fraction, summed as a series (Gautschi).
        const double c = 1.0 + x - a;
        if (c > 1.0 / std::sqrt(safmin)) {
            *p = 1.0;
            return;
        }
        double pp = 0.0, qq = (x - 1.0 - a) * c, r = 4.0 * c, s = 1.0 - a, rho = 0.0, t = 1.0, sum = 1.0;
        int k = 1;
        for (; k <= kSteps; ++k) {
            pp = pp + s;
            qq = qq + r;
            r = r + 8.0;
            s = s + 2.0;
            const double tau = pp * (1.0 + rho);
            rho = tau / (qq - tau);
            t = rho * t;
            sum = sum + t;
            if (sum * tol >= std::fabs(t)) break;
        }
        if (k > kSteps) return rec.fail<kIncGammaIterations>(kTerms);
        const double w = a * lnx - x + std::log(a * sum / c) - lgam;
        if (w <= lnsm) {
            *p = 1.0;
        } else {
            *q = std::exp(w);
            *p = 1.0 - *q;
        }
        return;
    }

    // Q for small x: Q = a (v x^(a+1)/(a+1) + u) / Gamma(a + 1), with
    // u = Gamma(a) - x^a/a.
    const double tol100 = tol / 100.0;
    double u;
    if (a > 0.5) {
        int gerr = 0;
        u = s14aafn_(pa, errbuf, &gerr, errbuf_len) - std::pow(x, a) / a;
    } else {
        const double g = qv::special::horner(kRecipGamma, a);
        double term = 1.0, sum = 1.0;
        int j = 2;
        for (; j <= kTerms; ++j) {
            term = term * a * lnx / j;
            sum = sum + term;
            if (tol100 * sum >= std::fabs(term)) break;
        }
        if (j > kTerms) return rec.fail<kIncGammaIterations>(kTerms);
        u = -g / (1.0 + a * g) - sum * lnx;
    }
    double pp = a * x, qq = a + 1.0, r = a + 3.0, t = 1.0, v = 1.0;
    int k = 1;
    for (; k <= kSteps; ++k) {
        pp = pp + x;
        qq = qq + r;
        r = r + 2.0;
        t = -pp * t / qq;
        v = v + t;
        if (tol100 * v >= std::fabs(t)) break;
    }
    if (k > kSteps) return rec.fail<kIncGammaIterations>(kTerms);
    *q = a * (v * std::pow(x, a + 1.0) / (a + 1.0) + u) * std::exp(-lgam);
    *p = 1.0 - *q;
}
