// Laguerre's method for all zeros of a real polynomial: real arithmetic while
// the iterate is real, division by a real quadratic factor while it is
// complex, complex zeros removed with their conjugates; and its evaluators.
#include <algorithm>
#include <cmath>
#include <complex>
#include <vector>

#include "c/c02_laguerre.hpp"
#include "c/c02_walk.hpp"
#include "qorvex/c02.h"
#include "qorvex/f06_real.h"
#include "qorvex/services.h"
#include "qv/field.hpp"

using cplx = std::complex<double>;

extern "C" void c02agvn_(const double* x, const int* n, const double* a, double* p, double* pd, double* pdd,
                         double* bound, double* b, qv_logical* fail, const double* h, const double* sigma,
                         const double* eps) {
    *fail = 0;
    double v = a[0], d = 0.0, dd = 0.0;
    b[0] = a[0];
    for (int k = 1; k <= *n; ++k) {
        dd = dd * *x + d;
        d = d * *x + v;
        v = v * *x + a[k];
        b[k] = v;
    }
    *p = v;
    if (*n == 0) {
        *pd = *pdd = *bound = 0.0;
        return;
    }
    // An overflow on the way gives infinities or not-a-number, never a value
    // at or above H: both are overflows.
    if (!(std::fabs(v) < *h)) {
        *fail = 1;
        return;
    }
    const double ax = std::fabs(*x);
    double y = (2.0 / 3.0) * std::fabs(a[0]);
    for (int k = 1; k <= *n - 1; ++k) y = std::fabs(b[k]) + ax * y;
    const double eb = 16.0 * *eps * (3.0 * ax * y + std::fabs(v));
    if (eb < *h) {
        *pd = d;
        *pdd = dd;
        *bound = eb;
        return;
    }
    *p = *pd = *pdd = *h;
    *bound = *sigma;
}

extern "C" void c02agwn_(const double* zr, const double* zi, const int* n, const double* a, double* p, double* pd,
                         double* pdd, double* bound, double* b, qv_logical* fail, const double* h,
                         const double* sqrth, const double* sqrtsigma, const double* eps) {
    *fail = 0;
    const int nn = *n;
    if (nn == 0) {
        p[0] = a[0];
        p[1] = pd[0] = pd[1] = pdd[0] = pdd[1] = *bound = 0.0;
        b[0] = a[0];
        return;
    }
    const double x = *zr, y = *zi;
    const cplx z(x, y);
    // The derivatives by complex Horner.
    cplx v(a[0], 0.0), d(0.0, 0.0), dd(0.0, 0.0);
    for (int k = 1; k <= nn; ++k) {
        dd = qv::mul(dd, z) + d;
        d = qv::mul(d, z) + v;
        v = qv::mul(v, z) + cplx(a[k], 0.0);
    }
    // The value and the quotient by z^2 - 2x z + (x^2 + y^2), with x and y
    // taken relative to m = |x| + |y| when that is huge or tiny.
    double m = std::fabs(x) + std::fabs(y);
    if (!(m >= *sqrth || m < *sqrtsigma)) m = 1.0;
    const double xs = x / m, ys = y / m;
    const double ps = 2.0 * xs, qs = xs * xs + ys * ys;
    double pv[2];
    if (nn == 1) {
        b[0] = a[0];
        b[1] = a[0] * x + a[1];
        pv[0] = b[1];
        pv[1] = y * a[0];
    } else {
        b[0] = a[0];
        b[1] = m * (ps * a[0]) + a[1];
        for (int k = 2; k <= nn - 1; ++k) b[k] = m * (ps * b[k - 1]) - m * (m * (qs * b[k - 2])) + a[k];
        b[nn] = m * (xs * b[nn - 1]) - m * (m * (qs * b[nn - 2])) + a[nn];
        pv[0] = b[nn];
        pv[1] = y * b[nn - 1];
    }
    p[0] = pv[0];
    p[1] = pv[1];
    const double ap = qv::c02::modulus(pv[0], pv[1]);
    if (!(ap < *h)) {   // infinities and not-a-number are overflows too
        *fail = 1;
        return;
    }
    const double az = qv::c02::modulus(x, y);
    double yb = std::fabs(a[0]);
    for (int k = 1; k <= nn - 2; ++k) yb = std::fabs(b[k]) + az * yb;
    double eb = 16.0 * *eps * ((9.0 * az * yb + 3.0 * std::fabs(b[nn - 1])) * az + std::fabs(b[nn]));
    if (eb >= *h) eb *= nn;
    *bound = eb;
    pd[0] = d.real();
    pd[1] = d.imag();
    pdd[0] = dd.real();
    pdd[1] = dd.imag();
}

extern "C" void c02agzn_(const double* a, const int* nn, qv_logical* scal, double* z, double* wa, double* wb,
                         int* code) {
    using qv::c02::modulus;
    const qv::c02::Machine mc;
    const int T = mc.t1, emin1 = mc.emin1, emax1 = mc.emax1;
    const double H = mc.h, eps = mc.eps, sigma = mc.sigma;
    const double sqrth = std::sqrt(H), sqrts = std::sqrt(sigma), sqrte = std::sqrt(eps);
    *code = 0;
    int n = *nn;
    if (n < 0) return;
    auto put = [&](int k, const cplx& v) {
        z[2 * (k - 1)] = v.real();
        z[2 * (k - 1) + 1] = v.imag();
    };
    double m = 0.0;
    for (int k = 0; k <= n; ++k) {
        wa[k] = a[k];
        m = std::max(m, std::fabs(a[k]));
    }
    if (m == 0.0) {
        for (int k = 1; k <= n; ++k) put(k, cplx(H, 0.0));
        return;
    }
    int s = 0;
    const int e = mc.exponent(m);
    if (e > mc.emax - T) *scal = 0;
    else s = mc.emax - T - e;

    bool restart = false;
    cplx d0(0.0, 0.0);
    double L = 0.0, R = 0.0;
    const long long cap = qv::c02::evaluation_cap(*nn);
    long long evaluations = 0;
    for (;;) {
        if (n == 2) {
            double sm[2], lg[2];
            qv_logical fail;
            c02agtn_(&wa[0], &wa[1], &wa[2], sm, lg, &fail, &H, &emin1, &emax1, &T);
            put(1, cplx(lg[0], lg[1]));
            put(2, cplx(sm[0], sm[1]));
            return;
        }
        if (n == 1) {
            put(1, cplx(-wa[1] / wa[0], 0.0));
            return;
        }
        if (n <= 0) return;
        if (*scal && s != 0) {
            for (int k = 0; k <= n; ++k) wa[k] = mc.times_power(wa[k], s);
            s = 0;
        }
        if (!*scal && s == -T) {
            *code = 3;
            return;
        }
        int i = 0;
        while (i < n && c02agsn_(&wa[i])) {
            put(n - i, cplx(H, 0.0));
            ++i;
        }
        if (i >= 1) {
            for (int k = 0; k <= n - i; ++k) wa[k] = wa[k + i];
            n -= i;
            if (s + T == 0) {
                *code = 3;
                return;
            }
            continue;
        }
        bool origin = false;
        while (n >= 1 && wa[n] == 0.0) {
            put(n, cplx(0.0, 0.0));
            --n;
            origin = true;
        }
        if (origin) continue;

        const double nu = n;
        const double c2nu = 2.0 / nu, cq = 2.0 / (nu * (nu - 1.0));
        const double rnu = std::sqrt(nu);
        auto real_roots = [&](double A, double B, double C) {
            double sm[2], lg[2];
            qv_logical fail;
            c02agtn_(&A, &B, &C, sm, lg, &fail, &H, &emin1, &emax1, &T);
            return std::make_pair(cplx(sm[0], sm[1]), fail != 0);
        };
        if (!restart) {
            const double g = std::exp((std::log(std::fabs(wa[n])) - std::log(std::fabs(wa[0]))) / nu + 0.001);
            qv_logical gfail = 0;
            const double G = f06blfn_(&wa[n - 1], &wa[n], &gfail);
            if (gfail) {
                put(n, cplx(0.0, 0.0));
                --n;
                continue;
            }
            const auto [w0, qfail] = real_roots(cq * wa[n - 2], c2nu * wa[n - 1], wa[n]);
            d0 = qv::c02::laguerre_step(nu, w0, cplx(G, 0.0));
            for (int k = 0; k <= n; ++k) wb[k] = std::fabs(wa[k]);
            auto newton = [&](double r, double* rho, double* rho1) {
                qv::c02::newton_bound(wb, n, r, eps, true, rho, rho1);
            };
            if (!qv::c02::walk_start(nu, rnu, g, w0, d0, eps, qfail, newton, &L, &R)) {
                s = -T;
                continue;
            }
            evaluations = 0;
        }

        qv::c02::Walk walk(nu, rnu, R, d0, std::fabs(wa[n]), L);
        cplx& zz = walk.zz;
        double eb = 0.0;
        bool rescale = false;
        for (;;) {
            const auto move = walk.move(eb, evaluations, cap);
            if (move == qv::c02::Walk::Move::stuck) {   // also when the evaluations run out
                *code = 2;
                return;
            }
            if (move == qv::c02::Walk::Move::converged) break;
            qv_logical fail = 0;
            cplx P, Pd, Pdd;
            const bool at_real = std::fabs(zz.imag()) <= sqrte * walk.hh;
            if (at_real) {
                zz = cplx(zz.real(), 0.0);
                const double xr = zz.real();
                double pv, pdv = 0.0, pddv = 0.0;
                c02agvn_(&xr, &n, wa, &pv, &pdv, &pddv, &eb, wb, &fail, &H, &sigma, &eps);
                P = cplx(pv, 0.0);
                Pd = cplx(pdv, 0.0);
                Pdd = cplx(pddv, 0.0);
            } else {
                const double xr = zz.real(), xi = zz.imag();
                double pv[2], pdv[2] = {0, 0}, pddv[2] = {0, 0};
                c02agwn_(&xr, &xi, &n, wa, pv, pdv, pddv, &eb, wb, &fail, &H, &sqrth, &sqrts, &eps);
                P = cplx(pv[0], pv[1]);
                Pd = cplx(pdv[0], pdv[1]);
                Pdd = cplx(pddv[0], pddv[1]);
            }
            if (fail) {
                rescale = true;
                break;
            }
            walk.p = modulus(P);
            if (walk.p <= eb) break;
            if (walk.rising()) continue;
            cplx w, G;
            if (at_real) {
                qv_logical gfail = 0;
                const double pr = P.real(), pdr = Pd.real();
                const double gr = f06blfn_(&pdr, &pr, &gfail);
                if (gfail) break;
                G = cplx(gr, 0.0);
                w = real_roots(cq * Pdd.real(), c2nu * Pd.real(), P.real()).first;
            } else {
                double gr, gi;
                const double a1 = Pd.real(), a2 = Pd.imag(), b1 = P.real(), b2 = P.imag();
                a02acfn_(&a1, &a2, &b1, &b2, &gr, &gi);
                G = cplx(gr, gi);
                const double ca[2] = {cq * Pdd.real(), cq * Pdd.imag()}, cb[2] = {c2nu * Pd.real(), c2nu * Pd.imag()},
                             cc[2] = {P.real(), P.imag()};
                double sm[2], lg[2];
                qv_logical qf;
                c02agun_(ca, cb, cc, sm, lg, &qf, &H, &emin1, &emax1, &T);
                w = cplx(sm[0], sm[1]);
            }
            if (walk.take(w, G)) break;
        }
        if (rescale) {   // the value overflowed: scale down and walk again
            s = -T;
            restart = true;
            continue;
        }
        restart = false;
        if (zz.imag() == 0.0) {
            for (int k = 1; k <= n - 1; ++k) wa[k] = wb[k];
            put(n, cplx(zz.real(), 0.0));
            --n;
        } else {
            for (int k = 1; k <= n - 2; ++k) wa[k] = wb[k];
            put(n, zz);
            put(n - 1, cplx(zz.real(), -zz.imag()));
            n -= 2;
        }
    }
}
