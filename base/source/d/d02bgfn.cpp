// Integration until component M of the solution reaches VAL, on the older
// one-step engine. Every other component watches a far value on the other
// side of zero; one that fires is moved outward and the integration goes on.
// The point is located on the interpolant of the last two steps; Y is the
// solution at the engine's point.
#include <algorithm>
#include <cmath>

#include "d/d02bg_common.hpp"
#include "d/d02bg_failures.hpp"
#include "qorvex/d02_merson.h"

using namespace qv::d02m;
using namespace qv::d02m::bg;

extern "C" void d02bgfn_(double* x, const double* xend, const int* pn, double* y, double* tol, const double* hmax,
                         const int* pm, const double* val, qv_proc fcn, qv_d02m_fcnh fcnh, double* w, int* iuser,
                         double* ruser, char* errbuf, int* ierr, int errbuf_len) {
    qv::Record<Set> rec(errbuf, errbuf_len, ierr);
    const int n = *pn, m = *pm;
    if (*tol <= 0.0) return rec.fail<kTol>(*tol);
    if (n < 1) return rec.fail<kN>(n);
    if (m < 1) return rec.fail<kM>(m);
    if (m > n) return rec.fail<kMn>(m, n);
    const double v = *val;
    if (y[m - 1] == v) return;

    const long ld = n;
    const auto W = [&](int i, int j) -> double& { return w[(i - 1) + (j - 1) * ld]; };
    for (int i = 1; i <= n; ++i) W(i, 9) = y[i - 1] > 0.0 ? -std::max(y[i - 1], 1.0) : std::max(std::fabs(y[i - 1]), 1.0);
    W(m, 9) = v;
    Engine e;
    e.ctrl[3] = *hmax;
    const int ncw = 10;

    const auto finish = [&](double xf) {
        tol_sign_rule(e.stats, tol);
        *x = xf;
    };
    if (*x == *xend) return rec.fail<kNoSign>(), finish(*x);

    double a = 0.0, b = 0.0, fa = 0.0, fb = 0.0;
    for (;;) {
        e.watch[2] = 1.0;
        int ie = 0;
        d02paxn_(x, xend, pn, y, e.ctrl, tol, fcn, fcnh, e.watch, e.stepk, e.stats, w, pn, &ncw, iuser, ruser,
                 &e.first, &ie);
        const double xe = *x;
        if (ie == 2) return rec.fail<kProgress>(*tol, *x), finish(xe);
        if (ie == 4) return rec.fail<kStart>(*tol);
        const bool at_end = xe == *xend;
        if (ie != 0 || (at_end && e.ctrl[0] != 2.0) || (!at_end && e.ctrl[0] != 3.0)) return rec.fail<kEngine>();
        if (y[m - 1] == v) return finish(xe);
        if (v == W(m, 2)) return finish(e.stats[3]);
        if (sgn(W(m, 2) - v) != sgn(W(m, 4) - v)) {
            a = e.stats[3], b = e.stats[4], fa = W(m, 2) - v, fb = W(m, 4) - v;
            break;
        }
        if (sgn(W(m, 2) - v) != sgn(y[m - 1] - v)) {
            a = xe, b = e.stats[3], fa = y[m - 1] - v, fb = W(m, 2) - v;
            break;
        }
        if (e.ctrl[0] == 2.0) return rec.fail<kNoSign>(), finish(xe);
        bool moved = false;
        for (int i = 1; i <= n; ++i) {
            if (i == m) continue;
            const double T = W(i, 9), yi = y[i - 1], w2 = W(i, 2), w4 = W(i, 4);
            const double lo = std::min({yi, w2, w4}), hi = std::max({yi, w2, w4});
            if (lo < T && T <= hi) {
                double mag = std::max({std::fabs(T), std::fabs(yi), std::fabs(w2), std::fabs(w4)});
                if (mag < 1.0) mag = 1.0;
                W(i, 9) = yi >= 0.0 ? -2.0 * mag : 2.0 * mag;
                moved = true;
            }
        }
        if (!moved) return rec.fail<kEngine>();
    }

    double xr = a;
    const Found f = locate(
        a, fa, b, fb, e.stats[10],
        [&](double xi, bool& ok) {
            double yi = 0.0;
            int ie = 0;
            d02xbzn_(&xi, x, e.stats, pn, y, w, pn, pm, &yi, &ie);
            ok = ie != 2;
            return yi - v;
        },
        xr);
    if (f == Found::Interpolation) rec.fail<kInterp>();
    if (f == Found::ZeroFinder) rec.fail<kZero>();
    finish(xr);
}
