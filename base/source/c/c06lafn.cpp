// Inverse Laplace transform by a Fourier series: c06lazn sums one series,
// accelerated by the epsilon algorithm, on a bank of stored transform values;
// c06lafn drives the two abscissae over the times and raises the abscissa
// when the two values disagree moderately.
#include <algorithm>
#include <cmath>

#include "c/c06_series_failures.hpp"
#include "qorvex/c06_series.h"
#include "qorvex/frame.h"
#include "qv/record.hpp"

namespace {

using namespace qv::c06::laf;

constexpr int kEpsWork = 56;   // the epsilon table of one series

}  // namespace

extern "C" {

void c06lazn_(const double* t, qv_proc fun, qv_c06_laplace_funh funh, const double* tp, const double* a,
              const double* epsr, int* fresh, const int* mxterm, double* val, double* bank, const double* pi,
              int* nt, int* nfe, int* ifail, int* iuser, double* ruser) {
    const double w = std::exp(*a * *t) / *tp, tau = 0.1 * *epsr;
    *nfe = 0;
    *ifail = 0;
    double ework[kEpsWork];
    ework[2] = 0.0;   // read after the first call
    int ncall = 0;
    double sum = 0.0;
    int n = 0;
    if (*fresh != 0) {
        *fresh = 0;
        const double zero = 0.0;
        double fr = 0.0, fi = 0.0;
        funh(fun, a, &zero, &fr, &fi, iuser, ruser);
        *nfe = 1;
        sum = 0.5 * fr;
        bank[0] = sum;
    } else {
        sum = bank[0];
        n = *nt;
    }
    int k_end = *mxterm + 1;
    for (int k = 1; k <= *mxterm; ++k) {
        const double wk = k * *pi / *tp;
        double* term = bank + 2 * k - 1;   // positions 2k and 2k + 1
        if (k > n) {
            funh(fun, a, &wk, &term[0], &term[1], iuser, ruser);
            ++*nfe;
        }
        double s = 0.0, c = 0.0;
        sincos(wk * *t, &s, &c);
        sum = sum + term[0] * c - term[1] * s;
        double r = 0.0, abserr = 0.0;
        static const int lwork = kEpsWork;
        c06bazn_(&sum, &ncall, &r, &abserr, ework, &lwork);
        *val = w * r;
        const double delta = std::max(std::fabs(r - ework[2]), std::fabs(r - ework[1]));
        if ((std::fabs(*val) < tau && delta < tau) || delta < tau * std::fabs(r)) {
            k_end = k;
            break;
        }
    }
    if (k_end > *mxterm) *ifail = 5;
    *nt = std::max(k_end, n);
    if (*t == 0.0) *val = 2.0 * *val;
}

void c06lafn_(qv_proc fun, qv_c06_laplace_funh funh, const int* n, const double* t, double* valinv, double* errest,
              const double* relerr, const double* alphab, const double* tfac, const int* mxterm, int* nterms,
              int* na, double* alow, double* ahigh, int* nfeval, double* work, int* iuser, double* ruser,
              char* errbuf, int* ierr, int errbuf_len) {
    qv::Record<Set> rec(errbuf, errbuf_len, ierr);
    if (*n < 1) return rec.fail<kN>(*n);
    if (*mxterm < 1) return rec.fail<kMxterm>(*mxterm);
    if (*relerr < 0.0 || *relerr >= 1.0) return rec.fail<kRelerr>(*relerr);
    if (*tfac <= 0.5) return rec.fail<kTfac>(*tfac);
    if (t[0] < 0.0) return rec.fail<kT1>(t[0]);
    for (int i = 0; i < *n; ++i) {
        valinv[i] = 0.0;
        errest[i] = 1.0;
        if (i > 0 && t[i] <= t[i - 1]) return rec.fail<kOrder>();
    }

    const double eps = x02ajfn_(), pi = x01aafn_(), lmin = std::log(x02akfn_());
    const double tn = t[*n - 1];
    *nfeval = 0;
    *nterms = 0;
    *na = 2;
    const double epsr = std::max(*relerr, 100.0 * eps);
    const double tp = tn == 0.0 ? 0.01 * *tfac : *tfac * tn;
    // Banks 1 and 2 with their abscissae, stored counts and fresh marks.
    double a[3] = {0.0, 0.0, 0.0};
    a[1] = *alphab - std::log(0.1 * epsr) / (2.0 * tp);
    a[2] = a[1] + 1.0 / tp;
    *alow = a[1];
    *ahigh = a[2];
    if (tn * a[2] < lmin || tn * a[2] > -lmin) return rec.fail<kTooLarge>(tn);
    double* bank[3] = {nullptr, work, work + 2 * static_cast<std::ptrdiff_t>(*mxterm) + 1};
    int nt[3] = {0, 0, 0}, fresh[3] = {0, 1, 1};

    // One series at time tt on bank b; false when it did not converge.
    auto series = [&](int b, double tt, double* val) {
        int nfe = 0, fail = 0;
        c06lazn_(&tt, fun, funh, &tp, &a[b], &epsr, &fresh[b], mxterm, val, bank[b], &pi, &nt[b], &nfe, &fail, iuser,
                 ruser);
        *nfeval += nfe;
        *nterms = std::max(*nterms, nt[b]);
        return fail == 0;
    };
    auto estimate = [&](int i, double reference) {
        const double v = valinv[i];
        errest[i] = std::fabs(v - reference);
        if (std::fabs(v) > epsr) errest[i] /= std::fabs(v);
    };
    // A new abscissa for the other bank; true when T*a stays in range.
    auto raise = [&](int c, double tt) {
        const int other = 3 - c;
        a[other] = a[c] + 1.0 / tp;
        fresh[other] = 1;
        *ahigh = a[other];
        ++*na;
        const double e = tt * a[other];
        return e >= lmin && e <= -lmin;
    };

    double reference = 0.0;
    if (!series(1, tn, &reference)) return rec.fail<kConvergence>(*mxterm);
    int j = *n - 1, c = 2, r = 1, p = -1, q = 0;
    for (;;) {
        // Point j afresh on the current bank, against the reference.
        fresh[c] = 1;
        if (!series(c, t[j], &valinv[j])) return rec.fail<kConvergence>(*mxterm);
        estimate(j, reference);
        if (errest[j] > epsr) {
            if (errest[j] < 10.0 * epsr && p != j) {
                const bool in_range = raise(c, t[j]);
                p = j;
                r = c;
                c = 3 - c;
                if (in_range) continue;   // the same point on the new abscissa
                if (j == *n - 1) return rec.fail<kAccuracy>(*tfac, *alphab);
                q = 6;
            } else {
                if (j == *n - 1) return rec.fail<kAccuracy>(*tfac, *alphab);
                q = 6;
            }
        }
        // The points below j, both banks reused and extended.
        bool again = false;
        for (int i = j - 1; i >= 0 && !again; --i) {
            if (!series(r, t[i], &reference)) return rec.fail<kConvergence>(*mxterm);
            if (!series(c, t[i], &valinv[i])) return rec.fail<kConvergence>(*mxterm);
            estimate(i, reference);
            if (errest[i] <= epsr) continue;
            if (errest[i] < 10.0 * epsr) {
                const bool in_range = raise(c, t[i]);
                r = c;
                c = 3 - c;
                if (in_range) {
                    j = i;
                    again = true;
                    continue;
                }
            }
            q = 6;
        }
        if (!again) break;
    }
    if (q == 6) rec.fail<kSomeInaccurate>();
}

}  // extern "C"
