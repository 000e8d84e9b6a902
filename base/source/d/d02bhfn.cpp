// Integration until g(x, y) changes sign, on the older one-step engine,
// which returns after every step. The first return holds two steps, both
// examined. The point is located on the interpolant of the last two steps,
// and Y is the interpolated solution there.
#include <cmath>

#include "d/d02bg_common.hpp"
#include "d/d02bg_failures.hpp"
#include "qorvex/d02_merson.h"

using namespace qv::d02m;
using namespace qv::d02m::bh;

extern "C" void d02bhfn_(double* x, const double* xend, const int* pn, double* y, double* tol, const int* irelab,
                         const double* hmax, qv_proc fcn, qv_d02m_fcnh fcnh, qv_proc g, qv_d02m_gh gh, double* w,
                         int* iuser, double* ruser, char* errbuf, int* ierr, int errbuf_len) {
    qv::Record<Set> rec(errbuf, errbuf_len, ierr);
    const int n = *pn;
    if (*tol <= 0.0) return rec.fail<kTol>(*tol);
    if (n < 1) return rec.fail<kN>(n);
    if (*irelab < 0 || *irelab > 2) return rec.fail<kRelab>(*irelab);
    const auto G = [&](double xv, const double* yv) { return gh(g, pn, &xv, yv, iuser, ruser); };
    const double g0 = G(*x, y);
    if (g0 == 0.0) return;

    const long ld = n;
    double* col2 = w + ld;
    double* col7 = w + 6 * ld;
    Engine e;
    e.ctrl[1] = *irelab;
    e.ctrl[3] = *hmax;
    e.watch[3] = 1.0;
    const int ncw = 7;
    const auto finish = [&](double xf) {
        tol_sign_rule(e.stats, tol);
        *x = xf;
    };
    if (*x == *xend) return rec.fail<kNoSign>(), finish(*x);

    double gp = g0, a = 0.0, b = 0.0, fa = 0.0, fb = 0.0;
    bool first_pass = true;
    for (;;) {
        int ie = 0;
        d02paxn_(x, xend, pn, y, e.ctrl, tol, fcn, fcnh, e.watch, e.stepk, e.stats, w, pn, &ncw, iuser, ruser,
                 &e.first, &ie);
        const double xe = *x;
        if (ie == 2) return rec.fail<kProgress>(*tol, *x), finish(xe);
        if (ie == 4) return rec.fail<kStart>(*tol);
        const bool at_end = xe == *xend;
        if (ie != 0 || !((at_end && e.ctrl[0] == 2.0) || (!at_end && e.ctrl[0] == 5.0))) return rec.fail<kEngine>();
        if (first_pass) {
            const double g1 = G(e.stats[3], col2);
            if (g1 == 0.0) {
                for (int i = 0; i < n; ++i) y[i] = col2[i];
                return finish(e.stats[3]);
            }
            if (sgn(g1) != sgn(gp)) {
                a = e.stats[4], fa = gp, b = e.stats[3], fb = g1;
                break;
            }
            gp = g1;
        }
        const double g2 = G(xe, y);
        if (g2 == 0.0) return finish(xe);
        if (sgn(g2) != sgn(gp)) {
            a = e.stats[3], fa = gp, b = xe, fb = g2;
            break;
        }
        if (e.ctrl[0] == 2.0) return rec.fail<kNoSign>(), finish(xe);
        gp = g2;
        first_pass = false;
    }

    // The interpolant's values are written to column 7, the engine's marks,
    // which the engine no longer needs.
    const auto solution = [&](double xi) {
        int ie = 0;
        d02xazn_(&xi, x, e.stats, pn, y, w, pn, col7, &ie);
    };
    double xr = a;
    const Found f = locate(
        a, fa, b, fb, e.stats[10],
        [&](double xi, bool& ok) {
            solution(xi);
            ok = true;
            return G(xi, col7);
        },
        xr);
    if (f == Found::ZeroFinder) {
        rec.fail<kZero>();
    } else {
        solution(xr);
        for (int i = 0; i < n; ++i) y[i] = col7[i];
    }
    finish(xr);
}
