// General discrete variates from the caller's probabilities or cumulative
// probabilities, in both interfaces.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "g/g05_cont.hpp"
#include "g/g05_disc.hpp"
#include "g/g05_disc_failures.hpp"
#include "qorvex/g05.h"
#include "qorvex/g05_cont.h"
#include "qorvex/g05_disc.h"
#include "qv/record.hpp"

using namespace qv::g05;

namespace {
// The last index with P(i) > bound, or 1.
int last_above(const double* p, int np, double bound) {
    for (int i = np; i >= 1; --i)
        if (p[i - 1] > bound) return i;
    return 1;
}
int saturated(long long v) { return v > INT_MAX ? INT_MAX : static_cast<int>(v); }
// A real rounded to the nearest integer; outside the integers INT_MIN.
int round_int(double r) { return r > -2147483648.5 && r < 2147483647.5 ? static_cast<int>(std::lround(r)) : INT_MIN; }
}  // namespace

extern "C" {

void g05tdyn_(const double* p, const int* np, const int* ip1, const int* itype, double* r, const int* lr, int* lrmin,
              int* ierr) {
    const int n = *np;
    if (n < 1) {
        *ierr = 2;
        return;
    }
    if (*itype != 1 && *itype != 2) {
        *ierr = 4;
        return;
    }
    int nt = n;
    bool above_one = false;
    if (*itype == 1) {
        nt = last_above(p, n, kEps);
        *lrmin = saturated(nt + 8LL);
        if (*lr < *lrmin) {
            *ierr = 6;
            return;
        }
        double s = 0.0;
        for (int i = 0; i < nt; ++i) {
            // A NaN is refused with the elements outside [0, 1].
            if (!(p[i] >= 0.0 && p[i] <= 1.0)) {
                *ierr = 1;
                return;
            }
            s += p[i];
        }
        if (!(std::fabs(s - 1.0) <= (10.0 + n) * kEps)) {
            *ierr = 21;
            return;
        }
    } else {
        double prev = 0.0;
        for (int i = 0; i < n; ++i) {
            if (prev > p[i]) {
                *ierr = p[i] < 0.0 ? 1 : 31;
                return;
            }
            if (p[i] <= 1.0) prev = p[i];
            else above_one = true;   // a NaN too
        }
        if (p[n - 1] != 1.0) {
            *ierr = 41;
            return;
        }
        *lrmin = saturated(n + 8LL);
        if (*lr < *lrmin) {
            *ierr = 6;
            return;
        }
        // An element above 1 fails the set-up, which then leaves R alone.
        if (above_one) {
            *ierr = 1;
            return;
        }
    }
    *ierr = 0;
    double* R = r - 1;
    if (*itype == 1) {
        double s = 0.0;
        for (int i = 0; i < nt; ++i) R[9 + i] = s += p[i];
    } else {
        std::copy(p, p + nt, r + 8);
    }
    R[1] = held(kMarkGeneral);
    R[2] = held(*lr);
    R[3] = held(n);
    R[4] = held(*ip1);
    R[5] = held(*itype);
    R[6] = held(nt);
    R[7] = held(*ip1 - 1LL);
    g05tdxn_(r, lr);
}

void g05tdzn_(const int* n, const double* p, const int* np, const int* ip1, const int* itype, int* state, int* x,
              const int* lstate, qv_g05_uniform_kernel kernel, qv_proc hook, const int* /*lwork*/, double* work,
              int* ierr) {
    *ierr = 0;
    if (*n < 0) {
        *ierr = 1;
        return;
    }
    if (*n == 0) return;
    const int nn = *np;
    if (nn < 1) {
        *ierr = 3;
        return;
    }
    if (nn == 1) return std::fill(x, x + *n, *ip1);
    if (const int res = state_check(state, lstate); res != 0) {
        *ierr = res == 1 ? 6 : 8;
        return;
    }
    if (*itype != 1 && *itype != 2) {
        *ierr = 5;
        return;
    }
    int m = 0;
    const double* table = p;
    if (*itype == 1) {
        m = last_above(p, nn, 10 * kEps);
        double s = 0.0, mu = 1.0;
        for (int i = 0; i < m; ++i) {
            if (p[i] < 0.0) {
                *ierr = 2;
                return;
            }
            work[i] = s += p[i];
            mu = std::min(mu, p[i]);
        }
        const double tol = std::max(10 * kEps, std::min(mu, std::sqrt(10 * kEps)) / 1000);
        if (!(std::fabs(s - 1.0) <= tol)) {
            *ierr = 22;
            return;
        }
        table = work;
    } else {
        double prev = 0.0;
        for (int i = 0; i < nn; ++i) {
            if (prev > p[i]) {
                *ierr = 32;
                return;
            }
            if (p[i] < 1.0) prev = p[i], m = i + 1;
        }
        if (p[nn - 1] != 1.0) {
            *ierr = 42;
            return;
        }
        if (m < nn) ++m;
    }
    // The sums may end below 1: a uniform at or above them takes the last
    // value of the distribution, never one past it.
    const int one = 1, top = nn - 1;
    double u[128];
    for (int i0 = 0; i0 < *n; i0 += 128) {
        const int b = std::min(128, *n - i0);
        draw(b, state, u, lstate, kernel, hook);
        for (int j = 0; j < b; ++j) {
            const double v = below_one(u[j]);
            x[i0 + j] = *ip1 + std::min(g05tdwn_(&one, &m, table, np, &v), top);
        }
    }
}

void g05tdan_(const int* mode, const int* n, const double* p, const int* np, const int* ip1, const int* itype,
              double* r, const int* lr, int* state, int* x, const int* lstate, qv_g05_uniform_kernel kernel,
              qv_proc hook, char* errbuf, int* ierr, int errbuf_len) {
    qv::Record<td::Set> rec(errbuf, errbuf_len, ierr);
    if (*mode < 0 || *mode > 3) return rec.fail<td::kMode1>(*mode);
    int ie = 0;
    if (*mode == 3) {
        // The work array is taken only when the sums are formed.
        double one_real = 0.0, *work = &one_real;
        const bool need = *itype == 1 && *n >= 1 && *np >= 2;
        if (need) {
            work = static_cast<double*>(std::malloc(static_cast<std::size_t>(*np) * sizeof(double)));
            if (!work) return rec.alloc_failed();
        }
        const int lwork = need ? *np : 1;
        g05tdzn_(n, p, np, ip1, itype, state, x, lstate, kernel, hook, &lwork, work, &ie);
        if (need) std::free(work);
        switch (ie) {
            case 0: return;
            case 1: return rec.fail<td::kN2>(*n);
            case 2: return rec.fail<td::kP3>();
            case 3: return rec.fail<td::kNp4>(*np);
            case 5: return rec.fail<td::kItype6>(*itype);
            case 6: return rec.fail<td::kCorrupt9>();
            case 8: return rec.fail<td::kLength>(*lstate);
            case 22: return rec.fail<td::kSum23>();
            case 32: return rec.fail<td::kOrder33>();
            default: return rec.fail<td::kLast43>(qv::RecValue::real(p[*np - 1], 25, 16));
        }
    }
    int lrmin = 0;
    if (*mode != 1) {
        g05tdyn_(p, np, ip1, itype, r, lr, &lrmin, &ie);
        switch (ie) {
            case 0: break;
            case 1: return rec.fail<td::kP3>();
            case 2: return rec.fail<td::kNp4>(*np);
            case 4: return rec.fail<td::kItype6>(*itype);
            case 6: return rec.fail<td::kLr8>(*lr, lrmin);
            case 21: return rec.fail<td::kSum23>();
            case 31: return rec.fail<td::kOrder33>();
            default: return rec.fail<td::kLast43>(qv::RecValue::real(p[*np - 1], 25, 16));
        }
        if (*mode == 0) return;
    }
    // The minimum for the length message; 9 when the set-up cannot give one.
    auto min_length = [&] {
        int l1 = 1, e = 0, lm = 9;
        g05tdyn_(p, np, ip1, itype, r, &l1, &lm, &e);
        return lm;
    };
    if (*lr < 9) return rec.fail<td::kLr8>(*lr, min_length());
    if (held_int(r[2]) != *np || held_int(r[3]) != *ip1)
        return rec.fail<td::kChanged7>(held_int(r[2]), *np, held_int(r[3]), *ip1);
    const int marker = kMarkGeneral;
    g05tdvn_(n, r, lr, state, x, lstate, kernel, hook, &marker, &ie);
    switch (ie) {
        case 1: return rec.fail<td::kN2>(*n);
        case 2: return rec.fail<td::kR27>();
        case 3: return rec.fail<td::kLr8>(*lr, min_length());
        case 4: return rec.fail<td::kCorrupt9>();
        case 6: return rec.fail<td::kLength>(*lstate);
        default: return;
    }
}

void g05tdfn_(const int* mode, const int* n, const double* p, const int* np, const int* ip1, const int* itype,
              double* r, const int* lr, int* state, int* x, const int* lstate, char* errbuf, int* ierr,
              int errbuf_len) {
    const auto kernel = kernel_of(state, lstate);
    if (!kernel) {
        qv::Record<td::Set> rec(errbuf, errbuf_len, ierr);
        return rec.fail<td::kCorrupt9>();
    }
    g05tdan_(mode, n, p, np, ip1, itype, r, lr, state, x, lstate, kernel, uniform_hook(), errbuf, ierr, errbuf_len);
}

// ---- older interface

void g05mzzn_(const double* p, const int* np, const int* ip1, const int* itype, double* r, const int* nr) {
    const int n = *np;
    int nt = n;
    r[0] = held(n);
    r[1] = *ip1 + 0.1 * *itype;
    if (*itype == 1) {
        nt = last_above(p, n, kEps);
        double s = 0.0;
        for (int i = 0; i < nt; ++i) r[5 + i] = s += p[i];
    } else {
        int j = 0;
        for (int i = 0; i < n; ++i)
            if (p[i] < 1.0) j = i + 1;
        nt = j < n ? j + 1 : n;
        std::copy(p, p + nt, r + 5);
    }
    r[2] = held(nt);
    r[3] = held(*ip1 - 1LL);
    g05mbwn_(r, nr);
}

void g05mzfn_(const int* mode, const double* p, const int* np, const int* ip1, const int* itype, const int* n, int* x,
              const int* igen, int* iseed, double* r, const int* nr, char* errbuf, int* ierr, int errbuf_len) {
    qv::Record<mz::Set> rec(errbuf, errbuf_len, ierr);
    auto rv = [](double v) { return qv::RecValue::real(v, 15, 7); };
    const int nn = *np;
    if (*n < 1) return rec.fail<mz::kN1>(*n);
    if (nn < 1) return rec.fail<mz::kNp3>(nn);
    if (*itype != 1 && *itype != 2) return rec.fail<mz::kItype4>(*itype);
    if (*mode < 0 || *mode > 2) return rec.fail<mz::kMode5>(*mode);
    if (*mode == 1) {
        const int rnp = held_int(r[0]), rip1 = round_int(r[1]);
        if (rnp != nn || rip1 != *ip1) return rec.fail<mz::kChanged9>(rnp, nn, rip1, *ip1);
        const int rtype = round_int(std::fabs(10.0 * (r[1] - rip1)));
        if (rtype != *itype) return rec.fail<mz::kItype9>(rtype, *itype);
        return g05mbyn_(x, n, r, nr, igen, iseed);
    }
    int need = 0;
    if (*itype == 1) {
        double s = 0.0;
        for (int i = 0; i < nn; ++i)
            if (p[i] < 0.0) return rec.fail<mz::kNeg6>(i + 1, rv(p[i]));
        for (int i = 0; i < nn; ++i) s += p[i];
        if (!(std::fabs(s - 1.0) <= (nn + 10.0) * kEps)) return rec.fail<mz::kSum7>(rv(std::fabs(s - 1.0)));
        need = saturated(nn + 6LL);
    } else {
        double prev = 0.0;
        int j = 0;
        for (int i = 0; i < nn; ++i) {
            if (prev > p[i]) return rec.fail<mz::kOrder8>();
            if (p[i] < 1.0) prev = p[i], j = i + 1;
        }
        need = saturated((j < nn ? j + 1LL : nn) + 6LL);
    }
    if (*nr < need) return rec.fail<mz::kNr2>(*nr, need);
    g05mzzn_(p, np, ip1, itype, r, nr);
    if (*mode == 2) g05mbyn_(x, n, r, nr, igen, iseed);
}

}  // extern "C"
