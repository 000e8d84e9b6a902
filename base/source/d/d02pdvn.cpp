// Stiffness diagnosis of the one-step suite: a nonlinear power iteration on
// the average step times the Jacobian, by differences of F, with real and
// complex-pair fits of the dominant eigenvalue.
#include <cmath>

#include "d/d02p_state.hpp"
#include "qorvex/d02.h"
#include "qv/vendor.hpp"

namespace {
using qv::d02p::Save;
}

extern "C" {

double d02pdqn_(const double* u, const double* w, const double* wt, const int* neq) {
    double sum = 0.0;
    for (int i = 0; i < *neq; ++i) sum += (u[i] / wt[i]) * (w[i] / wt[i]);
    return sum;
}

void d02pdsn_(const double* a, const double* b, double* root1, double* root2) {
    const double c = *a / 2.0;
    const double delta = c * c - *b;
    if (delta == 0.0) {
        root1[0] = root2[0] = -c;
        root1[1] = root2[1] = 0.0;
    } else if (delta < 0.0) {
        const double s = std::sqrt(-delta);
        root1[0] = root2[0] = -c;
        root1[1] = s;
        root2[1] = -s;
    } else {
        const double r1 = c > 0.0 ? -c - std::sqrt(delta) : std::sqrt(delta) - c;
        root1[0] = r1;
        root1[1] = 0.0;
        root2[0] = *b / r1;
        root2[1] = 0.0;
    }
}

void d02pdrn_(const double* wdotw, const double* vdotw, const double* vdotv, double* rho, double* r, double* root1,
              double* root2, qv_logical* real) {
    const double rho_new = *vdotw / *vdotv;
    *r = std::fabs(rho_new);
    const double det = *vdotv * *wdotw - *vdotw * *vdotw;
    *real = det == 0.0 || (std::fabs(det / *vdotv) <= 1e-6 * *wdotw && std::fabs(rho_new - *rho) <= 0.001 * *r);
    if (*real) {
        root1[0] = rho_new;
        root1[1] = 0.0;
        root2[0] = root2[1] = 0.0;
    }
    *rho = rho_new;
}

void d02pdtn_(const double* v, const double* hbar, const double* t, const double* y, qv_proc f, qv_d02p_hook hook,
              const double* yp, const double* wt, const double* scale, const double* vdotv, double* w,
              double* wdotw, double* scratch, int* iuser, double* ruser, qv_logical* lwsav, int* iwsav,
              double* rwsav) {
    const Save s{lwsav, iwsav, rwsav};
    const int n = s.n();
    const double delta = *scale / std::sqrt(*vdotv);
    for (int i = 0; i < n; ++i) scratch[i] = y[i] + delta * v[i];
    hook(f, t, iwsav, scratch, w, iuser, ruser);
    s.I(6) += 1;
    for (int i = 0; i < n; ++i) w[i] = (w[i] - yp[i]) * *hbar / delta;
    *wdotw = d02pdqn_(w, w, wt, &iwsav[0]);
}

void d02pdun_(qv_proc f, qv_d02p_hook hook, const double* t, const double* y, const double* h, const double* hbar,
              const double* tend, const int* maxfcn, const double* wt, const double* yp, double* u0,
              qv_logical* unsure, qv_logical* stiff, double* u1, double* u2, double* u3, double* scratch, int* iuser,
              double* ruser, qv_logical* lwsav, int* iwsav, double* rwsav) {
    const Save s{lwsav, iwsav, rwsav};
    const int n = s.n();
    *stiff = 0;
    *unsure = 1;
    const auto not_stiff = [&] { *unsure = 0; };
    if (std::fabs(*h / *hbar) > 5.0 || std::fabs(*h / *hbar) < 0.2) return not_stiff();
    if (std::fabs((*tend - *t) / *hbar) * s.R(7) <= *maxfcn) return not_stiff();
    const auto dot = [&](const double* a, const double* b) { return d02pdqn_(a, b, wt, &iwsav[0]); };
    double sigma = std::sqrt(dot(y, y)) * s.R(26);
    if (sigma == 0.0) sigma = std::sqrt(dot(u0, u0)) * s.R(26);
    if (sigma == 0.0) return;
    double v0v0 = dot(u0, u0);
    if (v0v0 == 0.0) {
        for (int i = 0; i < n; ++i) u0[i] = 1.0;
        v0v0 = dot(u0, u0);
    }
    {
        const double inv = 1.0 / std::sqrt(v0v0);
        const int one = 1;
        qv::vendor::dscal(&n, &inv, u0, &one);
        v0v0 = dot(u0, u0);
    }
    double rho = 0.0, r = 0.0;
    double root1[2] = {0, 0}, root2[2] = {0, 0};
    qv_logical real = 0;
    const auto product = [&](const double* v, double vv, double* w, double& ww) {
        d02pdtn_(v, hbar, t, y, f, hook, yp, wt, &sigma, &vv, w, &ww, scratch, iuser, ruser, lwsav, iwsav, rwsav);
    };
    bool verdict = false;
    for (int k = 1;; ++k) {
        double v1v1 = 0.0;
        product(u0, v0v0, u1, v1v1);
        if (std::sqrt(v1v1) > 1e10 * std::sqrt(v0v0)) return;
        const double v0v1 = dot(u0, u1);
        if (k == 1) {
            rho = v0v1 / v0v0;
            if (std::fabs(rho) < s.R(27)) return not_stiff();
        } else {
            d02pdrn_(&v1v1, &v0v1, &v0v0, &rho, &r, root1, root2, &real);
            if (real) {
                verdict = true;
                break;
            }
        }
        double v2v2 = 0.0;
        product(u1, v1v1, u2, v2v2);
        const double v1v2 = dot(u1, u2);
        d02pdrn_(&v2v2, &v1v2, &v1v1, &rho, &r, root1, root2, &real);
        if (real) {
            verdict = true;
            break;
        }
        const double v0v2 = dot(u0, u2);
        const double d1 = v0v0 * v1v1 - v0v1 * v0v1;
        const double a1 = (v0v2 * v0v1 - v0v0 * v1v2) / d1;
        const double b1 = (v0v1 * v1v2 - v0v2 * v1v1) / d1;
        double v3v3 = 0.0;
        product(u2, v2v2, u3, v3v3);
        const double v2v3 = dot(u2, u3);
        d02pdrn_(&v3v3, &v2v3, &v2v2, &rho, &r, root1, root2, &real);
        if (real) {
            verdict = true;
            break;
        }
        const double v1v3 = dot(u1, u3);
        const double d2 = v1v1 * v2v2 - v1v2 * v1v2;
        const double a2 = (v1v3 * v1v2 - v1v1 * v2v3) / d2;
        const double b2 = (v1v2 * v2v3 - v1v3 * v2v2) / d2;
        const double res = std::fabs(v3v3 + a2 * a2 * v2v2 + b2 * b2 * v1v1 + 2.0 * a2 * v2v3 + 2.0 * b2 * v1v3 +
                                     2.0 * a2 * b2 * v1v2);
        if (res <= 1e-6 * v3v3) {
            double q1[2], q2[2];
            d02pdsn_(&a2, &b2, root1, root2);
            d02pdsn_(&a1, &b1, q1, q2);
            const double big = std::hypot(root1[0], root1[1]);
            const double d = std::fmin(std::hypot(root1[0] - q1[0], root1[1] - q1[1]),
                                       std::hypot(root1[0] - q2[0], root1[1] - q2[1]));
            if (d <= 0.001 * big) {
                verdict = true;
                break;
            }
        }
        if (k < s.I(4)) {
            const double inv = 1.0 / std::sqrt(v3v3);
            for (int i = 0; i < n; ++i) u0[i] = u3[i] * inv;
            v0v0 = dot(u0, u0);
            continue;
        }
        double dummy = 0.0;
        product(u0, v0v0, u1, dummy);
        return;
    }
    if (!verdict) return;
    const double x = root1[0], yy = root1[1];
    const double big = std::hypot(x, yy);
    if (x <= 0.0 && (std::hypot(root2[0], root2[1]) < 0.9 * big || root2[0] <= 0.0)) {
        if (std::fabs(x) * s.R(11) < std::fabs(yy)) return;
        *stiff = big >= 0.9 * s.R(10);
    }
    *unsure = 0;
}

void d02pdvn_(qv_proc f, qv_d02p_hook hook, const double* hbar, int* nrej, const qv_logical* toomany,
              const int* maxfcn, double* work, int* ierr, double* ratio, int* iuser, double* ruser, qv_logical* lwsav,
              int* iwsav, double* rwsav) {
    const Save s{lwsav, iwsav, rwsav};
    const int n = s.n();
    bool many = false;
    if ((s.I(8) - 10) % 40 == 0) {
        many = *nrej >= 10;
        *nrej = 0;
    }
    if (!*toomany && !many) return;
    const auto at = [&](int slot) { return work + (s.I(slot) - 1); };
    double* wt = at(19);
    const double* thres = at(17);
    const double* y = at(22);
    const double* yold = at(20);
    for (int i = 0; i < n; ++i) wt[i] = std::fmax(thres[i], (std::fabs(y[i]) + std::fabs(yold[i])) / 2.0);
    double* stages = at(24);
    qv_logical unsure = 1, stiff = 0;
    d02pdun_(f, hook, &s.R(17), y, &s.R(18), hbar, &s.R(2), maxfcn, wt, at(23), at(18), &unsure, &stiff, stages,
             stages + n, stages + 2LL * n, at(21), iuser, ruser, lwsav, iwsav, rwsav);
    if (!unsure && stiff) {
        *ratio = std::fabs((s.R(2) - s.R(17)) / *hbar) * s.R(7) / (s.I(7) + s.I(6));
        *ierr = 4;
    }
}

}  // extern "C"
