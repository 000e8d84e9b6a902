// The step core of the one-step suite: one accepted step with error control,
// the automatic first step, the clustering and evaluation-count notes, the
// stiffness check and the global error assessment; with the step routine,
// the first-step stage check and the early error estimate.
#include <algorithm>
#include <cmath>

#include "d/d02p_failures.hpp"
#include "d/d02p_state.hpp"
#include "qorvex/d02.h"

namespace {

using qv::d02p::Save;

// Q(i) = sum over the stages k < upto of coef(k)·Kk(i), K1 = YP, zero
// coefficients skipped, the terms added in stage order. Components go in
// blocks that stay in the first-level cache while every stage is added.
template <class Coef>
void combine(const Save& s, int upto, Coef coef, const double* yp, const double* stages, double* q, int n) {
    constexpr int kBlock = 512;
    double c[13];
    const double* col[13];
    int m = 0;
    for (int k = 2; k < upto; ++k) {
        const double ck = coef(k);
        if (ck == 0.0) continue;
        c[m] = ck;
        col[m++] = stages + static_cast<long long>(s.I(27 + k) - 1) * n;
    }
    const double c1 = coef(1);
    for (int i0 = 0; i0 < n; i0 += kBlock) {
        const int i1 = n - i0 < kBlock ? n : i0 + kBlock;
#pragma omp simd
        for (int i = i0; i < i1; ++i) q[i] = c1 * yp[i];
        for (int k = 0; k < m; ++k) {
            const double ck = c[k];
            const double* kk = col[k];
#pragma omp simd
            for (int i = i0; i < i1; ++i) q[i] += ck * kk[i];
        }
    }
}

}  // namespace

extern "C" {

void d02pdyn_(const double* t, const double* y, const double* yp, const double* ts, const double* ys,
              const double* yps, double* h, double* wt, qv_logical* cut, qv_logical* lwsav, int* iwsav,
              double* rwsav) {
    const Save s{lwsav, iwsav, rwsav};
    const int n = s.n();
    double m1 = 0.0, m2 = 0.0, d = 0.0, dp = 0.0;
    for (int i = 0; i < n; ++i) wt[i] = std::fmax(wt[i], std::fabs(ys[i]));
    for (int i = 0; i < n; ++i) {
        m1 = std::fmax(m1, std::fabs(y[i]) / wt[i]);
        m2 = std::fmax(m2, std::fabs(ys[i]) / wt[i]);
        d = std::fmax(d, std::fabs(ys[i] - y[i]) / wt[i]);
        dp = std::fmax(dp, std::fabs(yps[i] - yp[i]) / wt[i]);
    }
    const double range = std::fabs(s.R(2) - *t);
    m1 = std::fmax(m1, std::fabs(*t) / range);
    m2 = std::fmax(m2, std::fabs(*ts) / range);
    d = std::fmax(d, std::fabs(*ts - *t) / range);
    *cut = 0;
    if (d > std::fmax(m1, m2) * s.R(25) && std::fabs(*h) * dp > d * s.R(10)) {
        const double factor = std::fmax(std::fmin(d * s.R(10) / (std::fabs(*h) * dp), 0.5), s.R(16));
        *h = *h * factor;
        *cut = 1;
    }
}

void d02pdxn_(const int*, const double* y, const double* yp, const double* h, const double* ys,
              const double* stages, const double* thres, double* err, const qv_logical* main, const double* wt,
              qv_logical* lwsav, int* iwsav, double* rwsav) {
    const Save s{lwsav, iwsav, rwsav};
    const int n = s.n();
    const double* k3 = stages + static_cast<long long>(s.I(30) - 1) * n;
    const double* k4 = stages + static_cast<long long>(s.I(31) - 1) * n;
    const double* k5 = stages + static_cast<long long>(s.I(32) - 1) * n;
    const double* k6 = stages + static_cast<long long>(s.I(33) - 1) * n;
    const double e1 = s.R(303), e3 = s.R(305), e4 = s.R(306), e5 = s.R(307), e6 = s.R(308);
    double m = 0.0;
    for (int i = 0; i < n; ++i) {
        const double w = *main ? std::fmax(thres[i], (std::fabs(y[i]) + std::fabs(ys[i])) / 2.0) : wt[i];
        const double e = e1 * yp[i] + e3 * k3[i] + e4 * k4[i] + e5 * k5[i] + e6 * k6[i];
        m = std::fmax(m, std::fabs(e) / w);
    }
    *err = std::fabs(*h) * m;
}

void d02pdzn_(qv_proc f, qv_d02p_hook hook, const int* hiwsav, const double* t, const double* y, const double* yp,
              double* stages, const double* tol, double* h, double* wt, double* ynew, double* q, double* err,
              const qv_logical* main, const double* hmin, const double* thres, qv_logical* phase, int* iuser,
              double* ruser, qv_logical* lwsav, int* iwsav, double* rwsav) {
    const Save s{lwsav, iwsav, rwsav};
    const int n = s.n();
    const int ns = s.I(41);
    const bool fsal = s.L(2);
    const auto column = [&](int j) { return stages + static_cast<long long>(s.I(27 + j) - 1) * n; };
restart:
    if (*main && *phase)
        for (int i = 0; i < n; ++i) wt[i] = std::fmax(thres[i], std::fabs(y[i]));
    for (int j = 2; j <= ns; ++j) {
        combine(s, j, [&](int k) { return s.A(j, k); }, yp, stages, q, n);
        const double hh = *h;
#pragma omp simd
        for (int i = 0; i < n; ++i) ynew[i] = y[i] + hh * q[i];
        if (s.I(42) == 2 && j == 7) {
            d02pdxn_(hiwsav, y, yp, h, ynew, stages, thres, err, main, wt, lwsav, iwsav, rwsav);
            if (*err > *tol) return;
        }
        double ts = *t + s.C(j) * hh;
        if (*main && s.L(4) && s.C(j) == 1.0) ts = s.R(2);
        double* kj = column(j);
        hook(f, &ts, hiwsav, ynew, kj, iuser, ruser);
        if (*main) {
            s.I(6) += 1;
            if (*phase && j <= 3 && std::fabs(*h) > *hmin) {
                qv_logical cut = 0;
                d02pdyn_(t, y, yp, &ts, ynew, kj, h, wt, &cut, lwsav, iwsav, rwsav);
                if (cut) {
                    s.setL(4, false);
                    if (std::fabs(*h) <= *hmin) {
                        *phase = 0;
                        *h = std::copysign(*hmin, *h);
                    }
                    goto restart;
                }
            }
        } else {
            s.I(10) += 1;
        }
    }
    if (!fsal) {
        combine(s, ns + 1, [&](int k) { return s.W(k); }, yp, stages, q, n);
        const double hh = *h;
#pragma omp simd
        for (int i = 0; i < n; ++i) ynew[i] = y[i] + hh * q[i];
    }
    // The difference of the two formulas.
    {
        const double b1 = s.B(1);
#pragma omp simd
        for (int i = 0; i < n; ++i) q[i] -= b1 * yp[i];
        for (int k = 2; k <= ns; ++k) {
            const double b = s.B(k);
            if (b == 0.0) continue;
            const double* kk = column(k);
#pragma omp simd
            for (int i = 0; i < n; ++i) q[i] -= b * kk[i];
        }
        const double hh = *h;
#pragma omp simd
        for (int i = 0; i < n; ++i) q[i] = hh * q[i];
    }
    if (*main) {
#pragma omp simd
        for (int i = 0; i < n; ++i) {
            const double v = (std::fabs(y[i]) + std::fabs(ynew[i])) / 2.0;
            wt[i] = thres[i] > v ? thres[i] : v;
        }
    }
    // The largest weighted error; a NaN anywhere makes it infinite, so the
    // attempt is rejected rather than accepted with a NaN solution.
    double m = 0.0;
    bool nan = false;
#pragma omp simd reduction(max : m) reduction(|| : nan)
    for (int i = 0; i < n; ++i) {
        const double e = std::fabs(q[i] / wt[i]);
        nan = nan || e != e;
        m = m > e ? m : e;
    }
    *err = nan ? HUGE_VAL : m;
}

void d02pdwn_(qv_proc f, qv_d02p_hook hook, const int* hiwsav, const double* y, const double* tol, const double* wt,
              double* ys, double* yps, double* sums, double* ysnew, double* errv, double* stages, int* ierr,
              int* iuser, double* ruser, qv_logical* lwsav, int* iwsav, double* rwsav) {
    const Save s{lwsav, iwsav, rwsav};
    const int n = s.n();
    const int m = s.I(5);
    const double t = s.R(17);
    const double hold = s.R(20);
    const double t0 = t - hold;
    *ierr = 6;
    double h = hold / m;
    if (std::fabs(h) < s.hmin(t, t0)) return;
    const double stol = *tol / m;
    const double* wt_primary = wt;
    int big = 0;
    double ts = t0;
    for (int i = 1; i <= m; ++i) {
        double err = 0.0;
        const qv_logical no = 0;
        qv_logical phase = 0;
        const double hmin = 0.0;
        d02pdzn_(f, hook, hiwsav, &ts, ys, yps, stages, &stol, &h, const_cast<double*>(wt_primary), ysnew, errv, &err,
                 &no, &hmin, wt_primary, &phase, iuser, ruser, lwsav, iwsav, rwsav);
        if (err >= stol) return;
        if (err > *tol / 10.0 && ++big > 1) return;
        ts = t - (m - i) * h;
        for (int k = 0; k < n; ++k) ys[k] = ysnew[k];
        if (s.L(2)) {
            const double* col = stages + static_cast<long long>(s.I(3) - 1) * n;
            for (int k = 0; k < n; ++k) yps[k] = col[k];
        } else {
            hook(f, &ts, hiwsav, ys, yps, iuser, ruser);
            s.I(10) += 1;
        }
    }
    double emax = s.R(21);
    double tmax = s.R(22);
    for (int k = 0; k < n; ++k) {
        const double e = std::fabs(ys[k] - y[k]) / wt[k];
        if (e > emax) {
            emax = e;
            tmax = t;
        }
    }
    if (emax > 0.1) return;
    s.R(21) = emax;
    s.R(22) = tmax;
    for (int k = 0; k < n; ++k) {
        const double e = std::fabs(ys[k] - y[k]) / wt[k];
        sums[k] += e * e;
    }
    *ierr = 0;
}

void d02pdnn_(const int* driver, qv_proc f, qv_d02p_hook hook, double* tnow, double* ynow, double* ypnow,
              double* work, int* iuser, double* ruser, qv_logical* lwsav, int* iwsav, double* rwsav, char* errbuf,
              int* ierr, int errbuf_len) {
    using namespace qv::d02p;
    using namespace qv::d02p::pd;
    qv::Record<Set> rec(errbuf, errbuf_len, ierr);
    const Save s{lwsav, iwsav, rwsav};
    const int pv = ask(s, kPV);
    const int pdw = ask(s, kPD);
    const auto done = [&] { put(s, kPD, *ierr); };
    if (pv == 1) return rec.fail<kBlocked>(), done();
    if (pv == -1) return rec.fail<kNoSetup>(), done();
    if (s.L(1) && ask(s, kPC) != -2) return rec.fail<kWrongTask>(), done();
    if (pdw == 5 || pdw == 6) return rec.fail<kAfterError>(), done();

    const int n = s.n();
    const auto at = [&](int slot) { return work + (s.I(slot) - 1); };
    double* thres = at(17);
    double* errv = at(18);
    double* wt = at(19);
    double* yold = at(20);
    double* y = at(22);
    double* yp = at(23);
    double* stages = at(24);
    const double dir = s.R(3);
    const double tol = s.R(5);
    const double e = s.R(9);
    double h;

    if (s.L(3)) {
        s.setL(9, false);
        s.I(45) = 0;
        s.I(44) = 0;
        s.I(46) = s.I(21);
        s.I(47) = s.I(21);
        hook(f, &s.R(17), iwsav, y, yp, iuser, ruser);
        s.I(6) += 1;
        for (int i = 0; i < n; ++i) ynow[i] = y[i];
        if (*driver == 0)
            for (int i = 0; i < n; ++i) ypnow[i] = yp[i];
        if (s.L(5)) {
            double* as = at(12);
            double* ad = at(13);
            for (int i = 0; i < n; ++i) as[i] = y[i], ad[i] = yp[i];
        }
        for (int i = 0; i < n; ++i) wt[i] = std::fmax(thres[i], std::fabs(y[i]));
        s.setL(8, s.R(4) == 0.0);
        if (s.L(8)) {
            h = std::fabs(s.R(18));
            double g = 0.0;
            for (int i = 0; i < n; ++i)
                if (y[i] != 0.0) g = std::fmax(g, std::fabs(yp[i]) / wt[i]);
            const double te = std::pow(tol, e);
            if (te < g * h) h = te / g;
            h = std::fmax(h, s.hmin(s.R(1), s.R(2)));
            h = std::copysign(h, dir);
        } else {
            h = s.R(18);
        }
    } else {
        if (s.L(4)) return rec.fail<kAtEnd>(), done();
        h = s.R(18);
    }

    double* ynew = work + (s.I(46) - 1);
    double* ypstart = work + (s.I(47) - 1);
    bool rejected = false;
    bool regrow = true;
    for (;;) {
        const double t = s.R(17);
        h = std::copysign(std::fabs(h), dir);
        s.R(18) = h;
        s.setL(4, (t + h - s.R(2)) * dir >= 0.0);
        if (s.L(4)) {
            h = s.R(2) - t;
        } else if ((t + 2.0 * h - s.R(2)) * dir >= 0.0) {
            h = (s.R(2) - t) / 2.0;
        }
        const double hmin = s.hmin(t, t + h);
        if (std::fabs(h) < hmin) {
            rec.fail<kSmallStep>(h, t, hmin);
            break;
        }
        if (s.L(9)) {
            s.I(45) += 1;
            if (s.I(45) >= 100 && s.I(45) >= s.I(8) / 3) {
                rec.fail<kClustered>();
                s.I(45) = 0;
                break;
            }
        }
        if (!rejected) {
            qv_logical toomany = 0;
            if (s.I(6) > 5000) {
                s.I(7) += s.I(6);
                s.I(6) = 0;
                toomany = 1;
            }
            int stiff = 0;
            double ratio = 0.0;
            const int maxfcn = 5000;
            d02pdvn_(f, hook, &s.R(313), &s.I(44), &toomany, &maxfcn, work, &stiff, &ratio, iuser, ruser, lwsav,
                     iwsav, rwsav);
            if (stiff == 4 && !toomany) {
                s.R(349) = ratio;
                rec.fail<kStiff>(ratio);
                break;
            }
            if (stiff == 4) {
                s.R(349) = ratio;
                rec.fail<kEvalsStiff>(maxfcn, ratio);
                break;
            }
            if (toomany) {
                rec.fail<kEvals>(maxfcn);
                break;
            }
        }
        double err = 0.0;
        const qv_logical yes = 1;
        qv_logical phase = s.lw[7];
        d02pdzn_(f, hook, iwsav, &s.R(17), y, yp, stages, &tol, &h, wt, ynew, errv, &err, &yes, &hmin, thres, &phase,
                 iuser, ruser, lwsav, iwsav, rwsav);
        s.lw[7] = phase;
        s.R(18) = h;
        if (err > tol) {
            double factor;
            if (s.L(3)) {
                regrow = false;
                factor = s.R(13);
            } else {
                s.I(9) += 1;
                s.I(44) += 1;
                factor = rejected ? s.R(13) : std::fmax(s.R(13), s.R(8) * std::pow(tol / err, e));
            }
            h = h * factor;
            rejected = true;
            continue;
        }
        double a = std::pow(err / tol, e);
        if (!s.L(3)) {
            // Magnitudes: the ratio test keeps its meaning for decreasing ranges.
            const double p = std::fabs(std::pow(err, e) / h);
            const double p0 = std::fabs(std::pow(s.R(312), e) / s.R(20));
            if (p < 100.0 * p0 && p0 < 100.0 * p) a = a * p / p0;
        }
        double g = s.R(15);
        if (s.R(8) < a * s.R(15)) g = s.R(8) / a;
        if (s.L(3)) {
            s.setL(8, false);
            if (regrow && !s.L(4) && g > s.R(14)) {
                h = h * g;
                continue;
            }
        }
        g = std::min(g, s.R(12));
        if (rejected) g = std::min(g, 1.0);
        g = std::max(g, s.R(13));
        s.R(20) = h;
        s.R(18) = g * h;
        s.R(313) = s.L(3) ? h : 0.9 * s.R(313) + 0.1 * h;
        s.setL(3, false);
        s.R(312) = err;
        s.R(19) = t;
        s.R(17) = s.L(4) ? s.R(2) : t + h;
        s.I(8) += 1;
        for (int i = 0; i < n; ++i) {
            yold[i] = y[i];
            y[i] = ynew[i];
            ypstart[i] = yp[i];
        }
        if (s.L(2)) {
            const double* col = stages + static_cast<long long>(s.I(3) - 1) * n;
            for (int i = 0; i < n; ++i) yp[i] = col[i];
        } else {
            hook(f, &s.R(17), iwsav, y, yp, iuser, ruser);
            s.I(6) += 1;
        }
        if (s.L(5)) {
            int gerr = 0;
            d02pdwn_(f, hook, iwsav, y, &tol, wt, at(12), at(13), at(15), at(16), at(14), at(11), &gerr, iuser,
                     ruser, lwsav, iwsav, rwsav);
            if (gerr != 0) {
                s.setL(4, false);
                s.R(17) = s.R(19);
                s.I(8) -= 1;
                s.R(18) = s.R(20);
                for (int i = 0; i < n; ++i) {
                    y[i] = yold[i];
                    yp[i] = ypstart[i];
                }
                if (s.I(8) < 1) rec.fail<kGlobalFirst>();
                else rec.fail<kGlobalLater>(s.R(17));
            }
        }
        break;
    }
    *tnow = s.R(17);
    s.setL(4, s.R(17) == s.R(2));
    s.setL(9, s.R(17) == s.R(2));
    for (int i = 0; i < n; ++i) ynow[i] = y[i];
    if (*driver == 0)
        for (int i = 0; i < n; ++i) ypnow[i] = yp[i];
    if (*ierr == 0) put(s, kPX, -2);
    done();
}

}  // extern "C"
