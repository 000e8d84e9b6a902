// Integration of y'' = f(t, y) by embedded Runge-Kutta-Nystrom pairs with
// automatic step control, to TEND or one step at a time. The state lives in
// RWORK and in the saved state (LWSAV, IWSAV, RWSAV) with the slots below.
#include <algorithm>
#include <cmath>

#include "d/d02la_failures.hpp"
#include "qorvex/d02_nystrom.h"

using namespace qv::d02la;
using namespace qv::d02la::la;

namespace {

// One-based views of the save arrays and RWORK.
struct State {
    qv_logical* lw;
    int* iw;
    double* rw;
    double* work;
    long n;
    bool L(int k) const { return lw[k - 1] != 0; }
    void setL(int k, bool v) const { lw[k - 1] = v ? 1 : 0; }
    int& I(int k) const { return iw[k - 1]; }
    double& R(int k) const { return rw[k - 1]; }
    double& RW(int k) const { return work[k - 1]; }
    double A(int i, int j) const { return rw[i - 1 + 17 * (j - 1)]; }
    double c(int i) const { return rw[289 + i - 1]; }
    double bp(int i) const { return rw[306 + i - 1]; }
    double bh(int i) const { return rw[323 + i - 1]; }
    double bph(int i) const { return rw[339 + i - 1]; }
    double b(int i) const { return rw[355 + i - 1]; }
    double* vec(int slot) const { return work + I(slot); }  // slot 26..34: offsets
    // The derivative of stage i (i >= 2).
    double* F(int i) const { return work + I(30) + static_cast<long>(I(i - 1)) * n; }
};

// The settings of an order, and its coefficients.
void set_order(const State& s, bool high) {
    const long n = s.n;
    const double eps = s.RW(13);
    s.I(17) = high ? 17 : 6;
    s.R(375) = high ? 1.0 / 11.0 : 0.2;
    s.R(378) = high ? 0.75 : 0.8;
    s.R(379) = high ? 8.0 : 4.0;
    s.R(380) = (high ? 200.0 : 20.0) * eps;
    s.I(25) = high ? 14 : 4;
    if (high) {
        const int slots[16] = {0, 1, 2, 0, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 3};
        for (int k = 0; k < 16; ++k) s.iw[k] = slots[k];
        s.I(33) = static_cast<int>(6 * n + 16 + 12 * n);
        s.I(34) = static_cast<int>(6 * n + 16 + 13 * n);
        d02layn_(s.rw, s.rw + 289, s.rw + 355, s.rw + 306, s.rw + 323, s.rw + 339);
    } else {
        for (int k = 0; k < 16; ++k) s.iw[k] = k < 5 ? k : 0;
        s.I(33) = static_cast<int>(6 * n + 16 + 3 * n);
        s.I(34) = static_cast<int>(6 * n + 16 + 4 * n);
        d02lazn_(s.rw, s.rw + 289, s.rw + 306, s.rw + 323, s.rw + 339);
    }
}

// The largest of a list, a NaN winning.
inline void up(double& m, double v) {
    if (!(v <= m)) m = v;
}

}  // namespace

extern "C" void d02lafn_(qv_proc fcn, qv_d02la_fcnh fcnh, const int* pneq, double* t, const double* ptend, double* y,
                         double* yp, double* ydp, double* rwork, const int* plrwork, int* iuser, double* ruser,
                         qv_logical* lwsav, int* iwsav, double* rwsav, char* errbuf, int* ierr, int errbuf_len) {
    qv::Record<Set> rec(errbuf, errbuf_len, ierr);
    const int store = 1, load = 0;
    const int n = *pneq;
    const double tend = *ptend;
    const State s{lwsav, iwsav, rwsav, rwork, n};

    // Every nonzero error: two in a row at one T become error 4.
    const auto tail = [&]() {
        int status = 0;
        if (!s.L(8)) {
            s.setL(8, true);
            s.R(373) = *t;
            status = *ierr + 1;
        } else if (*t == s.R(373)) {
            rec.fail<kTwice>(*t);
            status = 5;
        } else {
            s.setL(8, false);
            status = *ierr + 1;
        }
        d02laxn_(&status, &store, iwsav);
    };

    int setup = 0;
    d02lxzn_(&setup, &load, iwsav);
    if (setup == 0) return rec.fail<kNoSetup>(), tail();
    if (setup != 1) return rec.fail<kSetupFailed>(setup - 1), tail();
    // A setup with START false before any problem has been started in the
    // process has nothing to continue.
    if (s.R(371) == 0.0 && rwork[6] != 1.0) return rec.fail<kNoSetup>(), tail();
    s.I(19) = 0;
    if (n != stored_size(rwork[14])) return rec.fail<kNeq>(n, stored_size(rwork[14])), tail();
    if (*plrwork != stored_size(rwork[15])) return rec.fail<kLrwork>(*plrwork, stored_size(rwork[15])), tail();
    if (*t == tend) return rec.fail<kAtTend>(*t), tail();

    double hused = 0.0, told = 0.0, h0 = 0.0;
    const auto weights = [&]() {
        double* wy = s.vec(33);
        double* wyp = s.vec(34);
        const double* th = s.vec(31);
        const double* thp = s.vec(32);
        for (int k = 0; k < n; ++k) {
            wy[k] = std::max(th[k], std::fabs(y[k]));
            wyp[k] = std::max(thp[k], std::fabs(yp[k]));
        }
    };
    if (s.RW(7) == 1.0) {
        s.I(18) = stored_count(s.RW(6));
        const double hstart = s.RW(1);
        s.RW(1) = 0.0;
        for (int k = 20; k <= 24; ++k) s.I(k) = 0;
        s.RW(9) = 0.0;
        s.RW(7) = 0.0;
        s.setL(3, true);
        s.setL(6, false);
        s.setL(8, false);
        s.setL(4, hstart != 0.0);
        s.setL(7, hstart == 0.0);
        s.R(372) = std::fabs(tend - *t);
        s.R(371) = tend - *t >= 0.0 ? 1.0 : -1.0;
        s.R(377) = s.RW(12);
        s.I(26) = 16;
        s.I(27) = n + 16;
        s.I(28) = 2 * n + 16;
        s.I(29) = 3 * n + 16;
        s.I(30) = 6 * n + 16;
        s.I(31) = 4 * n + 16;
        s.I(32) = 5 * n + 16;
        s.R(376) = s.RW(10);
        set_order(s, s.R(376) == 1.0);
        {
            const double tt = *t;
            fcnh(fcn, pneq, &tt, y, ydp, iuser, ruser);
        }
        hused = 0.0;
        told = *t;
        if (s.L(4)) {
            h0 = hstart;
        } else {
            weights();
            const double* wy = s.vec(33);
            const double* wyp = s.vec(34);
            const double* th = s.vec(31);
            const double* thp = s.vec(32);
            double m1 = -1.0, m2 = -1.0;
            bool flag1 = false, flag2 = false;
            for (int k = 0; k < n; ++k) {
                const double v1 = std::fabs(yp[k] / wy[k]), v2 = std::fabs(ydp[k] / wyp[k]);
                if (v1 > m1) m1 = v1, flag1 = wy[k] == th[k];
                if (v2 > m2) m2 = v2, flag2 = wyp[k] == thp[k];
            }
            const double D = s.R(372), tp = std::pow(s.R(377), s.R(375));
            const double h1 = D * m1 > tp && !flag1 ? tp / m1 : D;
            const double h2 = D * m2 > tp && !flag2 ? tp / m2 : D;
            h0 = std::min(h1, h2);
        }
    } else {
        if ((tend - *t) * s.R(371) < 0.0) return rec.fail<kReversed>(), tail();
        hused = s.RW(2);
        told = s.RW(14);
        if (s.RW(9) == 1.0) {
            s.RW(9) = 0.0;
            h0 = s.RW(3);
            s.I(18) = stored_count(s.RW(6));
            s.R(377) = s.RW(12);
            if (s.RW(10) != s.R(376)) {
                s.R(376) = s.RW(10);
                set_order(s, s.R(376) == 1.0);
            }
        } else {
            h0 = s.R(374);
        }
    }

    const double dir = s.R(371);
    double h = std::fabs(h0) * dir;
    s.R(374) = h;
    double* P = s.vec(26);
    double* R = s.vec(27);
    double* Q = s.vec(28);
    double* Z = s.vec(29);
    const double* TH = s.vec(31);
    const double* THP = s.vec(32);
    const double* F1 = ydp;
    const double eps = s.RW(13);
    const double tol = s.R(377), p = s.R(375), safety = s.R(378), K = s.R(379);

    bool new_step = true, cut = false;
    double hold = 0.0;
    for (;;) {
        if (new_step) {
            s.setL(5, false);
        }
        // Fit to TEND.
        s.setL(1, false);
        if ((*t + h - tend) * dir >= 0.0) {
            const double h_old = h;
            h = tend - *t;
            s.setL(1, true);
            cut = (tend - *t) / h_old < 0.5;
        } else if ((*t + 2.0 * h - tend) * dir >= 0.0) {
            h = (tend - *t) * 0.5;
        }
        s.setL(2, false);
        new_step = true;

        bool accepted = false, leave = false;
        while (!accepted && !leave) {
            // One attempt.
            if (std::fabs(h) < std::max(std::fabs(*t), std::fabs(*t + h)) * s.R(380)) {
                rec.fail<kSmallStep>(h, *t);
                leave = true;
                break;
            }
            if (++s.I(19) > s.I(18)) {
                rec.fail<kMaxstp>(s.I(18));
                leave = true;
                break;
            }
            const int S = s.I(17);
            const double h2 = h * h;
            for (int k = 0; k < n; ++k) R[k] = s.bp(1) * F1[k];
            bool restart = false;
            for (int i = 2; i <= S && !restart; ++i) {
                const double a1 = s.A(i, 1);
                for (int k = 0; k < n; ++k) P[k] = a1 * F1[k];
                for (int j = 2; j < i; ++j) {
                    const double a = s.A(i, j);
                    if (a == 0.0) continue;
                    const double* Fj = s.F(j);
                    for (int k = 0; k < n; ++k) P[k] = P[k] + a * Fj[k];
                }
                const double ch = s.c(i) * h;
                for (int k = 0; k < n; ++k) Q[k] = y[k] + ch * yp[k] + h2 * P[k];
                double* Fi = s.F(i);
                const double ts = *t + s.c(i) * h;
                fcnh(fcn, pneq, &ts, Q, Fi, iuser, ruser);
                if (s.bp(i) != 0.0) {
                    const double w = s.bp(i);
                    for (int k = 0; k < n; ++k) R[k] = R[k] + w * Fi[k];
                }
                if (!s.L(7)) continue;
                // The initial-step check after stage i.
                double* wy = s.vec(33);
                double* wyp = s.vec(34);
                double Wm = 0.0, V = 0.0, dY = 0.0, dP = 0.0, dPP = 0.0, dF = 0.0;
                for (int k = 0; k < n; ++k) {
                    const double ypi = yp[k] + h * R[k];
                    wy[k] = std::max(wy[k], std::fabs(Q[k]));
                    wyp[k] = std::max(wyp[k], std::fabs(ypi));
                    up(Wm, std::fabs(Q[k]) / wy[k]);
                    up(Wm, std::fabs(y[k]) / wy[k]);
                    up(V, std::fabs(ypi) / wyp[k]);
                    up(V, std::fabs(yp[k]) / wyp[k]);
                    up(dY, std::fabs(Q[k] - y[k]) / wy[k]);
                    up(dP, std::fabs(ypi - yp[k]) / wy[k]);
                    up(dPP, std::fabs(ypi - yp[k]) / wyp[k]);
                    up(dF, std::fabs(Fi[k] - F1[k]) / wyp[k]);
                }
                const double ah = std::fabs(h);
                const double u = std::max(std::fabs(h * s.c(i)) / s.R(372), dY);
                const double g1 =
                    u > 10.0 * eps * Wm && ah * dP > K * u ? K / 10.0 * std::max(u / (ah * dP), 0.001) : 1.0;
                const double g2 =
                    dPP > 10.0 * eps * V && ah * dF > K * dPP ? K / 10.0 * std::max(dPP / (ah * dF), 0.001) : 1.0;
                const double g = std::min(g1, g2);
                if (g < 1.0) {
                    ++s.I(22);
                    s.setL(1, false);
                    h = std::fabs(h) * g * dir;
                    weights();
                    restart = true;
                } else {
                    s.setL(7, i < s.I(25));
                }
            }
            if (restart) continue;

            for (int k = 0; k < n; ++k) Z[k] = yp[k] + h * R[k];
            if (S == 17) {
                const double b1 = s.b(1);
                for (int k = 0; k < n; ++k) P[k] = b1 * F1[k];
                for (int i = 7; i <= 15; ++i) {
                    const double w = s.b(i);
                    const double* Fi = s.F(i);
                    for (int k = 0; k < n; ++k) P[k] = P[k] + w * Fi[k];
                }
                for (int k = 0; k < n; ++k) Q[k] = y[k] + h * yp[k] + h2 * P[k];
            }
            s.setL(7, false);
            // Error estimates.
            {
                const double e1 = s.bh(1), ep1 = s.bph(1);
                for (int k = 0; k < n; ++k) {
                    P[k] = P[k] - e1 * F1[k];
                    R[k] = R[k] - ep1 * F1[k];
                }
                const int lo = S == 17 ? 7 : 2, hi_y = S == 17 ? 16 : 3, hi_yp = S == 17 ? 16 : 6;
                for (int i = lo; i <= hi_y; ++i) {
                    const double w = s.bh(i);
                    if (w == 0.0) continue;
                    const double* Fi = s.F(i);
                    for (int k = 0; k < n; ++k) P[k] = P[k] - w * Fi[k];
                }
                for (int i = lo; i <= hi_yp; ++i) {
                    const double w = s.bph(i);
                    if (w == 0.0) continue;
                    const double* Fi = s.F(i);
                    for (int k = 0; k < n; ++k) R[k] = R[k] - w * Fi[k];
                }
            }
            double err = 0.0;
            for (int k = 0; k < n; ++k) {
                const double ey = h2 * P[k], eyp = h * R[k];
                const double sy =
                    std::max(TH[k], 0.5 * std::fabs(y[k]) + 0.25 * std::fabs(Q[k]) + 0.25 * std::fabs(Q[k] - ey));
                const double syp =
                    std::max(THP[k], 0.5 * std::fabs(yp[k]) + 0.25 * std::fabs(Z[k]) + 0.25 * std::fabs(Z[k] - eyp));
                up(err, std::fabs(ey) / sy);
                up(err, std::fabs(eyp) / syp);
            }
            // A NaN estimate rejects the step.
            if (!(err <= tol)) {
                s.setL(1, false);
                double factor = 0.0;
                if (s.L(3) && !s.L(4)) {
                    ++s.I(22);
                    if (!s.L(5)) {
                        factor = 0.1;
                        s.setL(7, true);
                        weights();
                    } else {
                        s.setL(6, true);
                        factor = std::max(0.01, safety * std::pow(tol / err, p));
                    }
                } else {
                    ++s.I(21);
                    if (s.L(2)) {
                        factor = 0.5;
                    } else {
                        s.setL(2, true);
                        factor = std::max(0.1, safety * std::pow(tol / err, p));
                    }
                }
                h = h * factor;
                continue;
            }
            // Acceptance control.
            s.setL(5, true);
            const double r = std::pow(err / tol, p) / safety;
            double factor = s.L(3) ? (r <= 0.001 ? 1000.0 : 1.0 / r) : (r <= 0.1 ? 10.0 : 1.0 / r);
            if (s.L(2)) factor = std::min(factor, 1.0);
            hold = h;
            h = hold * factor;
            if (s.L(3)) {
                if (!s.L(1) && !s.L(6) && factor > 10.0) {
                    ++s.I(22);
                    new_step = false;
                    break;
                }
                s.RW(1) = hold;
            }
            accepted = true;
        }
        if (leave) break;
        if (!accepted) continue;  // the first step thrown away: fit again

        // Accept the step.
        s.setL(3, false);
        ++s.I(23);
        const double tstart = *t;
        *t = s.L(1) ? tend : *t + hold;
        if (s.L(1)) {
            if (cut) ++s.I(24);
            if (s.I(23) > 100 && static_cast<double>(s.I(24)) / static_cast<double>(s.I(23)) > 0.1) {
                rec.fail<kInefficient>();
                s.I(23) = s.I(24) = 0;
            }
        }
        ++s.I(20);
        for (int k = 0; k < n; ++k) {
            P[k] = y[k];
            y[k] = Q[k];
            R[k] = yp[k];
            yp[k] = Z[k];
            Q[k] = ydp[k];
        }
        if (s.I(17) == 17) {
            const double tt = *t;
            fcnh(fcn, pneq, &tt, y, ydp, iuser, ruser);
        } else {
            const double* F6 = s.F(6);
            for (int k = 0; k < n; ++k) ydp[k] = F6[k];
        }
        hused = hold;
        told = tstart;
        if (s.L(1) || s.RW(8) == 1.0) break;
    }

    s.R(374) = h;
    s.RW(2) = hused;
    s.RW(3) = h;
    s.RW(4) = s.I(20);
    s.RW(5) = s.I(21);
    s.RW(11) = s.I(22);
    s.RW(14) = told;
    if (*ierr == 0) {
        s.setL(8, false);
        int one = 1;
        d02laxn_(&one, &store, iwsav);
        return;
    }
    tail();
}
