// The older one-step integration engine: Merson steps with error control in
// one of five measures, a chosen first step, and returns on events (a
// component at its watch value, a bound on the solution, every step, an
// output point passed). All state lives in the caller's arrays.
//
// An event found on the first accepted step after a start is reported after
// one more step, so that callers always hold two steps of history.
#include <algorithm>
#include <cmath>

#include "qorvex/d02_merson.h"
#include "qorvex/f06_complex.h"
#include "qorvex/frame.h"

namespace {

double sgn(double v) { return std::signbit(v) ? -1.0 : 1.0; }

double absmax(int n, const double* v) {
    const int one = 1;
    int k = 0;
    double r = 0.0;
    blas_damax_val_(&n, v, &one, &k, &r);
    return r;
}

// The larger, or the smaller, in magnitude of two values (the first on a
// tie). A NaN proposal gives way, so a failing step still shrinks.
double larger(double a, double b) { return !(std::fabs(a) >= std::fabs(b)) ? b : a; }
double smaller(double a, double b) { return std::fabs(b) < std::fabs(a) ? b : a; }

}  // namespace

extern "C" {

void d02pawn_(const double* x, const double* xend, const int* n, const double* y, double* ctrl, const double* mode,
              qv_proc fcn, qv_d02m_fcnh fcnh, double* watch, double* stats, double* w, int* iuser, double* ruser,
              const int* quick, const int* budget, int* ierr) {
    if (*quick) return;
    if (ctrl[3] != 0.0 && std::fabs(ctrl[3]) <= std::fabs(ctrl[2])) {
        ctrl[0] = -16.0;
        *ierr = 1;
        return;
    }
    const double span = std::fabs(*xend - *x);
    stats[12] = std::max(std::fabs(ctrl[2]), 2.0 * x02ajfn_() * span);
    double hmaxe = (*mode < 2.0 ? 0.5 : 1.0) * span;
    if (ctrl[3] != 0.0 && std::fabs(ctrl[3]) < hmaxe) hmaxe = std::fabs(ctrl[3]);
    stats[13] = hmaxe;
    if (*mode < 2.0) {
        const double xs = *x;
        fcnh(fcn, n, &xs, y, w, iuser, ruser);
        if (*budget) watch[0] -= 1.0;
    }
}

void d02pavn_(const double* x, const double* xend, const int* n, const double* y, double* ctrl, const double* mode,
              qv_proc fcn, qv_d02m_fcnh fcnh, double* watch, double* stats, double* w, int* iuser, double* ruser,
              const int* quick, const int* budget, int* done, int* ierr) {
    *done = 1;
    const double X = *x, xe = *xend, s4 = stats[3], s5 = stats[4], c = watch[4];
    const auto stop = [&](double status) {
        watch[3] = 0.0;
        ctrl[0] = status;
        if (status < 0.0) *ierr = 1;
    };
    if (X == s5 || X == s4 || (X > s4 && s5 > s4) || (X < s4 && s4 >= s5)) return stop(-14.0);
    if (X == xe) {
        ctrl[4] = ctrl[5] = 0.0;
        return stop(2.0);
    }
    if (sgn(xe - X) != sgn(X - s5)) return stop(-14.0);
    if (c != s5 && c != xe && sgn(c - s5) == sgn(c - xe)) return stop(-15.0);
    if (c == s5 || c == X || sgn(c - s5) != sgn(c - X)) return stop(6.0);
    *done = 0;
    d02pawn_(x, xend, n, y, ctrl, mode, fcn, fcnh, watch, stats, w, iuser, ruser, quick, budget, ierr);
    if (*ierr != 0) *done = 1;
}

void d02paxn_(double* x, const double* xend, const int* pn, double* y, double* ctrl, const double* ptol, qv_proc fcn,
              qv_d02m_fcnh fcnh, double* watch, double* stepk, double* stats, double* w, const int* pldw,
              const int* pncw, int* iuser, double* ruser, int* first, int* ierr) {
    const int n = *pn, ldw = *pldw, ncw = *pncw;
    const double tol = *ptol;
    const long ld = ldw;
    const auto col = [&](int j) { return w + (j - 1) * ld; };
    const auto W = [&](int i, int j) -> double& { return w[(i - 1) + (j - 1) * ld]; };
    const double eps = x02ajfn_();

    *ierr = 0;
    int khist = 2;
    int last = 0;
    double ratio = 1.0;
    bool avg = false, quick = false, budget = false, first_acc = false, forced = false;
    const double x_entry = *x;
    int K = 7;
    int kind = 0;

    const auto argerr = [&](int code) {
        ctrl[0] = code;
        *ierr = 1;
    };
    // Every positive IERR but 1 leaves status 7; a spent budget reads -1.
    const auto finish = [&]() {
        if (*ierr > 0 && ctrl[0] >= 0.0) ctrl[0] = 7.0;
        if (budget && watch[0] == 0.0) watch[0] = -1.0;
    };

    double mode = ctrl[0];
    if (mode == 7.0) {
        mode = 1.0;
        ctrl[0] = 1.0;
        avg = stats[11] != 0.0;
    } else {
        stats[11] = 0.0;
    }

    const auto fresh_start = [&]() {
        stats[10] = eps;
        ctrl[5] = 0.0;
        khist = 0;
        stats[12] = std::fabs(ctrl[2]);
        stats[13] = std::fabs(ctrl[3]);
        stats[0] = stats[1] = stats[2] = 0.0;
        stats[7] = stats[8] = stats[9] = 0.0;
        stats[3] = stats[4] = *x;
        stats[5] = stats[6] = absmax(n, y);
        first_acc = true;
    };
    const auto kind_of = [&]() {
        const double k = ctrl[1];
        return (k == 0.0 || k == 1.0 || k == 2.0 || k == 3.0 || k == 4.0) ? static_cast<int>(k) : -1;
    };
    // The checks of the error kind's columns (kinds 3 and 4).
    const auto kind_checks = [&]() -> bool {
        kind = kind_of();
        if (kind < 0) return argerr(-4), false;
        K = 7;
        if (kind >= 3) {
            if (ncw < 8) return argerr(-1), false;
            for (int i = 1; i <= n; ++i)
                if (W(i, 7) <= 0.0) return argerr(-5), false;
            K = 8;
        }
        if (kind == 3) {
            if (ncw < 9) return argerr(-1), false;
            for (int i = 1; i <= n; ++i)
                if (y[i - 1] == 0.0 && W(i, 8) <= 0.0) return argerr(-6), false;
            K = 9;
        }
        return true;
    };

    quick = watch[0] == 0.0 && watch[1] == 0.0 && watch[2] == 0.0 &&
            ((mode == 5.0 && watch[3] > 0.0) || (mode == 6.0 && watch[3] < 0.0));
    const int iquick = quick ? 1 : 0;
    bool output_stage = false;
    if (quick) {
        if (!kind_checks()) return finish();
        output_stage = mode == 6.0;
    } else {
        if (ldw < n || n < 1 || ncw < 7) return argerr(-1), finish();
        if (tol <= 0.0) return argerr(-2), finish();
        if (mode == 0.0) {
            ctrl[1] = ctrl[2] = ctrl[3] = ctrl[4] = 0.0;
            watch[0] = watch[1] = watch[2] = watch[3] = 0.0;
            stepk[0] = 0.0;
            stepk[1] = 2.0;
            stepk[2] = 0.8;
            fresh_start();
            kind = 0;
            K = 7;
        } else {
            if (mode == 1.0) {
                fresh_start();
            } else if (mode >= 2.0 && mode <= 6.0) {
                const double a = stats[3], X = *x, xe = *xend;
                if ((stats[4] <= a && X < a) || (a < stats[4] && a <= X) ||
                    (xe != X && ((a <= X && xe < X) || (a > X && xe > X)))) {
                    mode = 1.0;
                    ctrl[0] = 1.0;
                    forced = true;
                    fresh_start();
                }
            } else {
                return argerr(-3), finish();
            }
            if (!kind_checks()) return finish();
            if (stepk[0] != 0.0 && stepk[0] != 1.0) return argerr(-7), finish();
            if (stepk[1] < 0.0 || stepk[2] < 0.0) return argerr(-8), finish();
            if (stepk[1] == 0.0) stepk[1] = 2.0;
            if (stepk[2] == 0.0) stepk[2] = 0.8;
            if (stepk[1] <= 1.0 / stepk[2] || stepk[1] <= 1.0 || stepk[2] >= 1.0) return argerr(-8), finish();
            if (watch[0] < 0.0) return argerr(-9), finish();
            if (watch[1] < 0.0) return argerr(-10), finish();
            if (watch[1] > 0.0 && watch[1] <= stats[5]) {
                watch[1] = 0.0;
                return argerr(-11), finish();
            }
            if (watch[2] != 0.0) {
                if (ncw < 10) return argerr(-1), finish();
                K = kind == 3 ? 11 : 8;
                if (ncw < K) return argerr(-1), finish();
                for (int i = 1; i <= n; ++i)
                    if (y[i - 1] == W(i, 9)) {
                        watch[2] = 0.0;
                        return argerr(-12), finish();
                    }
                for (int i = 1; i <= n; ++i) W(i, 10) = y[i - 1];
            }
            if (watch[3] < 0.0) {
                if (mode > 1.0) {
                    output_stage = true;
                } else {
                    const double c = watch[4], X = *x, xe = *xend;
                    if (X != xe) {
                        if (!((c <= X && xe < c) || (X < c && c <= xe))) {
                            watch[3] = 0.0;
                            return argerr(forced ? -14 : -13), finish();
                        }
                    } else {
                        watch[3] = 0.0;
                        if (c != X) return argerr(-13), finish();
                        ctrl[4] = ctrl[5] = 0.0;
                        ctrl[0] = 2.0;
                        return finish();
                    }
                }
            }
        }
    }
    budget = !quick && watch[0] > 0.0;
    const int ibudget = budget ? 1 : 0;
    const double p = stepk[0] == 1.0 ? 0.2 : 0.25;

    if (output_stage) {
        int done = 0;
        d02pavn_(x, xend, pn, y, ctrl, &mode, fcn, fcnh, watch, stats, w, iuser, ruser, &iquick, &ibudget, &done,
                 ierr);
        if (done) return finish();
    } else {
        d02pawn_(x, xend, pn, y, ctrl, &mode, fcn, fcnh, watch, stats, w, iuser, ruser, &iquick, &ibudget, ierr);
        if (*ierr != 0) return finish();
    }

    // ---- start of integration
    const double xend_v = *xend;
    if (*x == xend_v) {
        if (mode == 2.0 && ctrl[5] == 0.0) return argerr(-17), finish();
        ctrl[4] = ctrl[5] = 0.0;
        ctrl[0] = 2.0;
        return finish();
    }
    if (mode == 1.0) ctrl[5] = ctrl[4];
    if (ctrl[5] != 0.0 && ctrl[5] * (xend_v - *x) < 0.0) ctrl[5] = 0.0;
    const double r = x02akfn_() / eps;
    double& hmine = stats[12];
    double& hmaxe = stats[13];
    double* y2 = col(2);
    double* y3 = col(3);
    double* y4 = col(4);
    double* y5 = col(5);

    bool smaller_mark = false, halving_mark = false;
    if (std::fabs(ctrl[5]) < hmine || mode < 2.0) {
        khist = 0;
        *first = 1;
        double h = ctrl[5];
        if (h == 0.0) {
            ctrl[0] = 1.0;
            const double ymax = absmax(n, y), fmax = absmax(n, col(1));
            double T = 0.0;
            switch (kind) {
            case 0: T = tol * std::max(ymax, 1.0); break;
            case 1: T = tol; break;
            case 2: T = tol * std::max(ymax, r); break;
            case 3: {
                double m = HUGE_VAL;
                for (int i = 1; i <= n; ++i) m = std::min(m, std::max(std::fabs(y[i - 1]), W(i, 8)) * W(i, 7));
                T = tol * m;
                break;
            }
            default: {
                double m = HUGE_VAL;
                for (int i = 1; i <= n; ++i) m = std::min(m, W(i, 7));
                T = tol * m;
            }
            }
            const double s = std::sqrt(eps);
            h = (xend_v - *x) * std::pow(T * eps, p) * std::max(ymax, s) / std::max(fmax, s);
        }
        for (int i = 0; i < n; ++i) {
            y4[i] = y[i];
            y5[i] = col(1)[i];
        }
        if (std::fabs(h) < hmine) h = sgn(xend_v - *x) * hmine;
        if (std::fabs(h) > hmaxe) h = sgn(h) * hmaxe;
        ctrl[5] = h;
    } else {
        khist = std::min(khist + 1, 2);
        d02paun_(pn, x, xend, &khist, &stats[3], &ctrl[5], &ratio, &last, w, pldw);
    }

    // The next step from the current point, after the history moved on. A
    // pending component event must not leave the extra step unshortened.
    const auto prepare = [&]() {
        const int kh = khist == -1 ? 0 : khist;
        d02paun_(pn, x, xend, &kh, &stats[3], &ctrl[5], &ratio, &last, w, pldw);
    };
    const auto retry = [&]() {
        for (int i = 0; i < n; ++i) {
            y[i] = y2[i];
            y4[i] = y2[i];
            y5[i] = y3[i];
        }
        stats[8] += 1.0;
    };
    const auto fail_first = [&](int e) {
        stats[8] += 1.0;
        for (int i = 0; i < n; ++i) y[i] = y4[i];
        *ierr = e;
    };

    for (;;) {
        const double h = ctrl[5];
        d02yazn_(x, &h, pn, y, fcn, fcnh, w, pldw, &K, iuser, ruser);
        if (budget) watch[0] -= 4.0;
        if (kind == 3) {
            for (int i = 1; i <= n; ++i)
                if (W(i, 8) <= 0.0 && (y[i - 1] < 0.0) != (y2[i - 1] < 0.0)) {
                    // The step is not taken: Y goes back to the solution at X.
                    for (int k = 0; k < n; ++k) y[k] = y2[k];
                    *ierr = 6;
                    return finish();
                }
        }
        // Error factor.
        const double* e = col(6);
        const double* mk = col(K);
        bool rounding = false;
        int comp = 0;
        double hn = 0.0;
        if (kind <= 2) {
            double big = -1.0;
            comp = 1;
            for (int i = 1; i <= n; ++i)
                if (std::fabs(e[i - 1]) >= big) {
                    big = std::fabs(e[i - 1]);
                    comp = i;
                }
            if (mk[comp - 1] == 1.0) {
                rounding = true;
            } else {
                const double ymax = absmax(n, y);
                const double S = kind == 0 ? std::max(ymax, 1.0) : kind == 1 ? 1.0 : std::max(ymax, r);
                hn = std::pow(S * tol / big, p) * h;
            }
        } else {
            double rmin = 0.0;
            int imin = 0, lastmark = 0;
            for (int i = 1; i <= n; ++i) {
                if (mk[i - 1] == 1.0) lastmark = i;
                if (e[i - 1] == 0.0) continue;
                const double ri = kind == 3 ? std::max(std::fabs(y[i - 1]), W(i, 8)) * W(i, 7) / std::fabs(e[i - 1])
                                            : W(i, 7) / std::fabs(e[i - 1]);
                if (imin == 0 || ri < rmin) {
                    rmin = ri;
                    imin = i;
                }
            }
            if (imin == 0) {
                rounding = true;
                comp = lastmark != 0 ? lastmark : 1;
            } else if (mk[imin - 1] == 1.0) {
                rounding = true;
                comp = imin;
            } else {
                comp = imin;
                hn = std::pow(rmin * tol, p) * h;
            }
        }

        bool accept = false;
        if (*first == 1) {
            bool leave = false;
            double hnext = 0.0;
            if (!rounding) {
                if (budget && watch[0] <= 0.0) {
                    fail_first(7);
                    return finish();
                }
                if (std::fabs(h) <= std::fabs(hn)) {
                    if (hmaxe < std::fabs(h) * stepk[1]) {
                        leave = true;
                    } else {
                        if (std::fabs(hn) > hmaxe) hn = sgn(hn) * hmaxe;
                        if (smaller_mark || std::fabs(hn) < stepk[1] * stepk[1] * std::fabs(h)) leave = true;
                        else hnext = hn;
                    }
                } else {
                    if (std::fabs(h) <= hmine) {
                        fail_first(4);
                        return finish();
                    }
                    if (std::fabs(hn) > std::fabs(h) / stepk[1]) {
                        leave = true;
                    } else {
                        hnext = larger(hn, h / stepk[1] * 0.1);
                        if (std::fabs(hnext) < hmine) hnext = sgn(xend_v - *x) * hmine;
                        smaller_mark = true;
                    }
                }
            } else if (smaller_mark) {
                if (halving_mark) {
                    fail_first(4);
                    return finish();
                }
                hnext = h * 0.5;
                halving_mark = true;
            } else if (std::fabs(h) == hmaxe) {
                hn = h;
                leave = true;
            } else {
                hnext = 10.0 * h;
                if (std::fabs(hnext) > hmaxe) hnext = sgn(hnext) * hmaxe;
            }
            if (!leave) {
                retry();
                ctrl[5] = hnext;
                continue;
            }
            *first = 0;
            accept = std::fabs(h) <= std::fabs(hn);
        } else if (rounding) {
            hn = (comp != stats[9] || std::fabs(h) == hmaxe || last) ? ratio * h : stepk[1] * h;
            accept = std::fabs(h) <= std::fabs(hn);
        } else {
            accept = std::fabs(h) <= std::fabs(hn);
        }

        if (!accept) {
            last = 0;
            ratio = 1.0;
            if (khist < 0) {
                const double hb = (*x - stats[3]) / 2.0;
                ctrl[5] = hb;
                if (std::fabs(hb) < hmine) {
                    for (int i = 0; i < n; ++i) y[i] = y2[i];
                    *ierr = 2;
                    return finish();
                }
                *x = stats[3];
                for (int i = 0; i < n; ++i) {
                    y[i] = y4[i];
                    col(1)[i] = y5[i];
                }
                khist = 0;
                first_acc = true;
                stats[8] += 2.0;
                continue;
            }
            if (*x == x_entry) stats[11] = 1.0;
            stats[8] += 1.0;
            const double q = stepk[2] * hn;
            for (int i = 0; i < n; ++i) {
                y[i] = y2[i];
                y3[i] = y5[i];
                y2[i] = y4[i];
            }
            ctrl[5] = larger(q, h / stepk[1]);
            if (std::fabs(ctrl[5]) < hmine) {
                *ierr = 2;
                return finish();
            }
            if (!budget || watch[0] > 0.0) {
                prepare();
                avg = true;
                continue;
            }
            // Y stays the solution at X, also once a step has been accepted.
            if (khist < 2) {
                stats[8] += 1.0;
                *ierr = 7;
            } else {
                *ierr = 5;
            }
            return finish();
        }

        // ---- acceptance
        stats[4] = stats[3];
        stats[3] = *x;
        *x = *x + h;
        stats[9] = rounding ? comp : 0.0;
        stats[7] += 1.0;
        if (first_acc) {
            ctrl[4] = h;
            stats[0] = stats[1] = h;
            first_acc = false;
        } else {
            if (std::fabs(h) < std::fabs(stats[0])) stats[0] = h;
            if (std::fabs(h) > std::fabs(stats[1])) stats[1] = h;
        }
        // STATS(3) counts every step at the effective maximum or ending at
        // XEND, also one whose proposal keeps the step unchanged.
        if (std::fabs(h) == hmaxe || last) stats[2] += 1.0;
        if (!(hn == h && std::fabs(hn) == hmaxe)) {
            double q = stepk[2] * hn;
            if (avg) {
                q = (q + h) / 2.0;
                avg = false;
            }
            if (last) {
                ctrl[5] = larger(ratio * h, q);
            } else {
                double hx = smaller(q, stepk[1] * h);
                if (std::fabs(hx) > hmaxe) hx = sgn(hx) * hmaxe;
                if (std::fabs(hx) < hmine) hx = sgn(xend_v - *x) * hmine;
                ctrl[5] = hx;
            }
        }
        const double ymax = absmax(n, y);
        stats[5] = std::max(stats[5], ymax);
        stats[6] = std::min(stats[6], ymax);
        {
            const double xs = *x;
            fcnh(fcn, pn, &xs, y, col(1), iuser, ruser);
        }
        if (watch[2] != 0.0)
            for (int i = 1; i <= n; ++i)
                if (std::fabs(y[i - 1] - W(i, 9)) < std::fabs(W(i, 10) - W(i, 9))) W(i, 10) = y[i - 1];
        if (budget) {
            watch[0] -= 1.0;
            if (watch[0] <= 0.0) {
                *ierr = 5;
                return finish();
            }
        }
        if (last) {
            *x = xend_v;
            ctrl[0] = 2.0;
            return finish();
        }
        if (khist < 0) {
            khist = -khist;
            if (khist == 1) watch[2] = 0.0;
            if (khist == 2) watch[1] = 0.0;
            if (khist == 4) watch[3] = 0.0;
            ctrl[0] = 2.0 + khist;
            return finish();
        }
        int status = 0;
        if (watch[2] != 0.0) {
            for (int i = 1; i <= n && status == 0; ++i) {
                const double T = W(i, 9);
                if (y[i - 1] == T || ((y2[i - 1] < T) != (y[i - 1] < T))) status = 3;
            }
        }
        if (status == 0 && watch[1] != 0.0 && stats[5] >= watch[1]) status = 4;
        if (status == 0 && watch[3] > 0.0) status = 5;
        if (status == 0 && watch[3] < 0.0) {
            const double c = watch[4], X = *x;
            const bool not_passed = (X <= c && X <= xend_v) || (c < X && xend_v < X);
            if (!not_passed) status = 6;
        }
        if (status != 0) {
            if (khist != 0) {
                if (status == 3) watch[2] = 0.0;
                if (status == 4) watch[1] = 0.0;
                if (status == 6) watch[3] = 0.0;
                ctrl[0] = status;
                return finish();
            }
            khist = -(status - 2);
            prepare();
            continue;
        }
        khist = std::min(khist + 1, 2);
        prepare();
    }
}

}  // extern "C"
