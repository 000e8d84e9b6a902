// Dense output of the one-step suite: the cubic Hermite interpolant of
// METHOD 1 and the sixth-degree continuous extension of METHOD 2 (three extra
// stages per step, evaluated only when asked for).
#include <cmath>

#include "d/d02p_failures.hpp"
#include "d/d02p_state.hpp"
#include "qorvex/d02.h"

extern "C" {

void d02pxyn_(const int* nwant, const int* newstep, qv_proc f, qv_d02p_hook hook, double* work, double* wrkint,
              int* iuser, double* ruser, qv_logical* lwsav, int* iwsav, double* rwsav) {
    const qv::d02p::Save s{lwsav, iwsav, rwsav};
    const int n = s.n();
    const int nw = *nwant;
    const auto at = [&](int slot) { return work + (s.I(slot) - 1); };
    const double h = s.R(20);
    const double* y0 = at(20);
    const double* yp0 = at(21);
    const double* y1 = at(22);
    const double* yp1 = at(23);
    double* stages = at(24);
    const auto col = [&](int c) { return stages + static_cast<long long>(c - 1) * n; };
    if (s.I(42) != 2) {
        double* p1 = stages;
        double* p2 = stages + nw;
        for (int l = 0; l < nw; ++l) {
            const double d1 = y1[l] - y0[l];
            const double d2 = h * yp1[l] - d1;
            const double d3 = d2 - (d1 - h * yp0[l]);
            p1[l] = d2 + d3;
            p2[l] = d3;
        }
        return;
    }
    // Stage i of the extended pair, where it is kept.
    const auto K = [&](int i) -> const double* {
        if (i == 1) return yp0;
        if (i <= 7) return col(i - 1);
        if (i == 8) return yp1;
        if (i == 9) return col(7);
        if (i == 10) return wrkint;
        return col(1);
    };
    if (*newstep) {
        double* u = at(19);
        const double t0 = s.R(19);
        for (int i = 9; i <= 11; ++i) {
            const double a1 = s.A(i, 1);
            for (int l = 0; l < n; ++l) u[l] = a1 * yp0[l];
            for (int j = 2; j < i; ++j) {
                const double a = s.A(i, j);
                if (a == 0.0) continue;
                const double* kj = K(j);
                for (int l = 0; l < n; ++l) u[l] += a * kj[l];
            }
            for (int l = 0; l < n; ++l) u[l] = u[l] * h + y0[l];
            const double ts = s.C(i) * h + t0;
            double* dest = i == 9 ? col(7) : i == 10 ? wrkint : col(1);
            hook(f, &ts, iwsav, u, dest, iuser, ruser);
            s.I(6) += 1;
        }
    }
    double* p = wrkint + n;
    for (int m = 5; m >= 1; --m) {
        double* pm = p + static_cast<long long>(m - 1) * nw;
        for (int l = 0; l < nw; ++l) pm[l] = 0.0;
        for (int i = 1; i <= 11; ++i) {
            if (i == 2) continue;
            const double r = s.R(247 + i + 11 * (m - 1));
            const double* ki = K(i);
            for (int l = 0; l < nw; ++l) pm[l] += r * ki[l];
        }
    }
    for (int m = 1; m <= s.I(43) - 1; ++m) {
        double* pm = p + static_cast<long long>(m - 1) * nw;
        for (int l = 0; l < nw; ++l) pm[l] *= h;
    }
}

void d02pxzn_(const double* twant, const int* what, const int* nwant, double* ywant, double* ypwant,
              const double* work, const double* wrkint, qv_logical* lwsav, int* iwsav, double* rwsav) {
    const qv::d02p::Save s{lwsav, iwsav, rwsav};
    const int nw = *nwant;
    const int deg = s.I(43);
    const double h = s.R(20);
    const double sigma = (*twant - s.R(17)) / h;
    const double* y1 = work + (s.I(22) - 1);
    const double* yp1 = work + (s.I(23) - 1);
    const double* p = s.I(42) == 2 ? wrkint + (s.I(49) - 1) : work + (s.I(24) - 1);
    const auto P = [&](int k) { return p + static_cast<long long>(k - 1) * nw; };
    if (*what & 1) {
        for (int l = 0; l < nw; ++l) ywant[l] = P(deg - 1)[l] * sigma;
        for (int k = deg - 2; k >= 1; --k)
            for (int l = 0; l < nw; ++l) ywant[l] = (ywant[l] + P(k)[l]) * sigma;
        for (int l = 0; l < nw; ++l) ywant[l] = (h * yp1[l] + ywant[l]) * sigma + y1[l];
    }
    if (*what & 2) {
        for (int l = 0; l < nw; ++l) ypwant[l] = deg * P(deg - 1)[l] * sigma;
        for (int k = deg - 1; k >= 2; --k)
            for (int l = 0; l < nw; ++l) ypwant[l] = (k * P(k - 1)[l] + ypwant[l]) * sigma;
        for (int l = 0; l < nw; ++l) ypwant[l] = (h * yp1[l] + ypwant[l]) / h;
    }
}

void d02pxfn_(const double* twant, const char* reqest, const int* nwant, double* ywant, double* ypwant, qv_proc f,
              qv_d02p_hook hook, double* work, double* wrkint, const int* lenint, int* iuser, double* ruser, char*,
              qv_logical* lwsav, int* iwsav, double* rwsav, char* errbuf, int* ierr, int reqest_len, int,
              int errbuf_len) {
    using namespace qv::d02p;
    using namespace qv::d02p::px;
    qv::Record<Set> rec(errbuf, errbuf_len, ierr);
    const Save s{lwsav, iwsav, rwsav};
    const auto done = [&] { put(s, kPX, *ierr); };
    const int pd = ask(s, kPD);
    if (pd == 1) return rec.fail<kBlocked>(), done();
    if (s.L(1) && ask(s, kPC) != -2) return rec.fail<kRangeTask>(), done();
    if (pd == -1) return rec.fail<kNoStep>(), done();
    if (pd > 1) return rec.fail<kAfterError>(), done();
    const char r = reqest_len > 0 ? reqest[0] : ' ';
    const int what = (r == 'S' || r == 's') ? 1 : (r == 'D' || r == 'd') ? 2 : (r == 'B' || r == 'b') ? 3 : 0;
    const int n = s.n();
    if (what == 0) return rec.fail<kReqest>(qv::Token{reqest, reqest_len > 0 ? reqest_len : 0}), done();
    if (*nwant > n) return rec.fail<kNwantNeq>(*nwant, n), done();
    if (*nwant < 1) return rec.fail<kNwant>(*nwant), done();
    if (s.I(42) == 1) {
        if (*lenint < 1) return rec.fail<kLenint1>(*lenint), done();
        s.I(49) = 1;
    } else if (s.I(42) == 2) {
        if (static_cast<long long>(*lenint) < n + 5LL * *nwant) return rec.fail<kLenint2>(*lenint, n, *nwant), done();
        s.I(49) = n + 1;
    } else {
        return rec.fail<kMethod3>(), done();
    }
    const int px = ask(s, kPX);
    if (px == -2 || *nwant != s.I(48)) {
        const int newstep = px == -2 ? 1 : 0;
        d02pxyn_(nwant, &newstep, f, hook, work, wrkint, iuser, ruser, lwsav, iwsav, rwsav);
        s.I(48) = *nwant;
    }
    d02pxzn_(twant, &what, nwant, ywant, ypwant, work, wrkint, lwsav, iwsav, rwsav);
    done();
}

}  // extern "C"
