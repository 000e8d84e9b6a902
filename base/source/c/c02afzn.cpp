// Laguerre's method for all zeros of a complex polynomial, one at a time with
// deflation, the last two by the quadratic formula; and the evaluator of the
// polynomial with its derivatives and a rounding-error bound.
#include <algorithm>
#include <cmath>
#include <complex>
#include <vector>

#include "c/c02_laguerre.hpp"
#include "c/c02_walk.hpp"
#include "qorvex/c02.h"
#include "qorvex/services.h"
#include "qv/field.hpp"

using cplx = std::complex<double>;

extern "C" void c02afyn_(const double* zr, const double* zi, const int* n, const double* a, double* p, double* pd,
                         double* pdd, double* bound, double* b, const int* flag, const double* eps) {
    const cplx z(*zr, *zi);
    cplx v(a[0], a[1]), d(0.0, 0.0), dd(0.0, 0.0);
    b[0] = a[0];
    b[1] = a[1];
    const bool derivs = *flag == 0;
    for (int k = 1; k <= *n; ++k) {
        if (derivs) {
            dd = qv::mul(dd, z) + d;
            d = qv::mul(d, z) + v;
        }
        v = qv::mul(v, z) + cplx(a[2 * k], a[2 * k + 1]);
        b[2 * k] = v.real();
        b[2 * k + 1] = v.imag();
    }
    p[0] = v.real();
    p[1] = v.imag();
    if (!derivs) return;
    pd[0] = d.real();
    pd[1] = d.imag();
    pdd[0] = dd.real();
    pdd[1] = dd.imag();
    if (*n == 0) {
        *bound = 0.0;
        return;
    }
    const double az = qv::c02::modulus(z);
    double y = (2.0 / 3.0) * qv::c02::modulus(a[0], a[1]);
    for (int k = 1; k <= *n - 1; ++k) y = qv::c02::modulus(b[2 * k], b[2 * k + 1]) + az * y;
    *bound = 16.0 * *eps * (qv::c02::modulus(v) + 3.0 * az * y);
}

extern "C" void c02afzn_(const double* a, const int* nn, qv_logical* scal, double* z, double* wa, double* wb,
                         int* ierr) {
    using qv::c02::modulus;
    const qv::c02::Machine mc;
    const int T = mc.t1;
    const double H = mc.h, eps = mc.eps;
    *ierr = 0;
    int n = *nn;
    if (n < 0) return;
    auto coef = [&](int k) { return cplx(wa[2 * k], wa[2 * k + 1]); };
    auto put = [&](int k, const cplx& v) {   // Z(., k), k from 1
        z[2 * (k - 1)] = v.real();
        z[2 * (k - 1) + 1] = v.imag();
    };
    double m = 0.0;
    for (int k = 0; k <= n; ++k) {
        wa[2 * k] = a[2 * k];
        wa[2 * k + 1] = a[2 * k + 1];
        m = std::max(m, modulus(a[2 * k], a[2 * k + 1]));
    }
    if (m == 0.0) {
        for (int k = 1; k <= n; ++k) put(k, cplx(H, 0.0));
        return;
    }
    int s = 0;
    const int e = mc.exponent(m);
    if (e > mc.emax - T) *scal = 0;
    else s = mc.emax - T - e;

    for (;;) {
        // Step 2: the last one or two zeros.
        if (n == 2) {
            double sm[2], lg[2];
            qv_logical fail;
            const int emax1 = mc.emax1, emin1 = mc.emin1;
            c02afxn_(&wa[0], &wa[1], &wa[2], &wa[3], &wa[4], &wa[5], sm, lg, &fail, &H, &emax1, &emin1, &T);
            put(1, cplx(lg[0], lg[1]));
            put(2, cplx(sm[0], sm[1]));
            return;
        }
        if (n == 1) {
            const double mr = -wa[2], mi = -wa[3];
            double qr, qi;
            a02acfn_(&mr, &mi, &wa[0], &wa[1], &qr, &qi);
            put(1, cplx(qr, qi));
            return;
        }
        if (n <= 0) return;
        // Step 3: the one scaling.
        if (*scal && s != 0) {
            for (int k = 0; k <= 2 * n + 1; ++k) wa[k] = mc.times_power(wa[k], s);
            s = 0;
        }
        if (!*scal && s == -T) {
            *ierr = 3;
            return;
        }
        // Step 4: zeros at infinity.
        int i = 0;
        while (i < n && c02agsn_(&wa[2 * i]) && c02agsn_(&wa[2 * i + 1])) {
            put(n - i, cplx(H, 0.0));
            ++i;
        }
        if (i >= 1) {
            for (int k = 0; k <= 2 * (n - i) + 1; ++k) wa[k] = wa[k + 2 * i];
            n -= i;
            if (s + T == 0) {
                *ierr = 3;
                return;
            }
            continue;
        }
        // Step 5: zeros at the origin.
        bool origin = false;
        while (n >= 1 && wa[2 * n] == 0.0 && wa[2 * n + 1] == 0.0) {
            put(n, cplx(0.0, 0.0));
            --n;
            origin = true;
        }
        if (origin) continue;

        // Step 6: set-up of one zero.
        const double nu = n;
        const double c2nu = 2.0 / nu, cq = 2.0 / (nu * (nu - 1.0));
        const double rnu = std::sqrt(nu);
        const double g = std::exp((std::log(modulus(coef(n))) - std::log(modulus(coef(0)))) / nu + 0.001);
        cplx G;
        {
            qv_logical fail;
            double gr, gi;
            c02afwn_(&wa[2 * (n - 1)], &wa[2 * (n - 1) + 1], &wa[2 * n], &wa[2 * n + 1], &gr, &gi, &fail);
            if (fail) {
                put(n, cplx(0.0, 0.0));
                --n;
                continue;
            }
            G = cplx(gr, gi);
        }
        const int emax1 = mc.emax1, emin1 = mc.emin1;
        auto small_root = [&](const cplx& A, const cplx& B, const cplx& C, qv_logical* fail) {
            double sm[2], lg[2];
            const double p[6] = {A.real(), A.imag(), B.real(), B.imag(), C.real(), C.imag()};
            c02afxn_(&p[0], &p[1], &p[2], &p[3], &p[4], &p[5], sm, lg, fail, &H, &emax1, &emin1, &T);
            return cplx(sm[0], sm[1]);
        };
        qv_logical qfail;
        const cplx w0 = small_root(qv::rscale(cq, coef(n - 2)), qv::rscale(c2nu, coef(n - 1)), coef(n), &qfail);
        const cplx d = qv::c02::laguerre_step(nu, w0, G);
        double* mods = wb;   // |a_k| in the real slots
        for (int k = 0; k <= n; ++k) mods[2 * k] = modulus(coef(k));
        // Step 7: the lower bound of the zeros' moduli.
        auto newton = [&](double r, double* rho, double* rho1) {
            std::vector<double> mm(static_cast<std::size_t>(n) + 1);
            for (int k = 0; k <= n; ++k) mm[k] = mods[2 * k];
            qv::c02::newton_bound(mm.data(), n, r, eps, false, rho, rho1);
        };
        double L, R;
        if (!qv::c02::walk_start(nu, rnu, g, w0, d, eps, qfail != 0, newton, &L, &R)) {
            s = -T;
            continue;
        }

        // Step 8: the walk.
        qv::c02::Walk walk(nu, rnu, R, d, modulus(coef(n)), L);
        double eb = 0.0;
        bool rescale = false;
        long long evaluations = 0;
        const long long cap = qv::c02::evaluation_cap(*nn);
        const int flag0 = 0;
        for (;;) {
            const auto move = walk.move(eb, evaluations, cap);
            if (move == qv::c02::Walk::Move::stuck) {   // also when the evaluations run out
                *ierr = 2;
                return;
            }
            if (move == qv::c02::Walk::Move::converged) break;
            const double zr = walk.zz.real(), zi = walk.zz.imag();
            double pv[2], pdv[2], pddv[2];
            c02afyn_(&zr, &zi, &n, wa, pv, pdv, pddv, &eb, wb, &flag0, &eps);
            const cplx P(pv[0], pv[1]), Pd(pdv[0], pdv[1]), Pdd(pddv[0], pddv[1]);
            walk.p = modulus(P);
            // The value overflowed (an infinity or not-a-number): scale the
            // coefficients down and walk again, as a failed start quadratic
            // does; without SCAL that ends with error 3.
            if (!std::isfinite(walk.p) || !std::isfinite(eb)) {
                rescale = true;
                break;
            }
            if (walk.p <= eb) break;
            if (walk.rising()) continue;
            qv_logical fail;
            double gr, gi;
            c02afwn_(&pdv[0], &pdv[1], &pv[0], &pv[1], &gr, &gi, &fail);
            if (fail) break;
            const cplx w = small_root(qv::rscale(cq, Pdd), qv::rscale(c2nu, Pd), P, &fail);
            if (walk.take(w, cplx(gr, gi))) break;
        }
        if (rescale) {
            s = -T;
            continue;
        }
        // Step 9: accept z and deflate.
        for (int k = 1; k <= n - 1; ++k) {
            wa[2 * k] = wb[2 * k];
            wa[2 * k + 1] = wb[2 * k + 1];
        }
        put(n, walk.zz);
        --n;
    }
}
