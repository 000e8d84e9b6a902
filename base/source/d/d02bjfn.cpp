// Integration with output points and event location: the 5(4) pair of the
// one-step suite on save arrays of this call's own, the caller's OUTPUT
// served by the interpolant, and a sign change of G located by the bracketing
// zero finder along the interpolant.
#include <cmath>
#include <cstring>

#include "d/d02p_failures.hpp"
#include "d/d02p_state.hpp"
#include "qorvex/c05.h"
#include "qorvex/d02.h"
#include "qorvex/frame.h"

extern "C" {

double d02bjwn_(const double*, const int*, const double*, int*, double*) { return 0.141 * x02alfn_(); }

void d02bjxn_(double* xsol, const int*, const double*, int*, double*) { *xsol = 0.141 * x02alfn_(); }

void d02bjfn_(double* x, const double* xend, const int* n, double* y, qv_proc fcn, qv_d02bj_fcnh fcnh,
              const double* tol, const char* relabs, qv_proc output, qv_d02bj_outputh outputh, qv_proc g,
              qv_d02bj_gh gh, double* w, int* iuser, double* ruser, char* errbuf, int* ierr, int relabs_len,
              int errbuf_len) {
    using namespace qv::d02p;
    using namespace qv::d02p::bj;
    const double eps = x02ajfn_();
    const double sentinel = 0.141 * x02alfn_();
    const double x0 = *x;
    char letter = relabs_len > 0 ? relabs[0] : ' ';
    e04nsun_(&letter, 1);
    double tolerance = *tol, threshold = 1.0;
    {
        qv::Record<Set> rec(errbuf, errbuf_len, ierr);
        if (letter == 'A') {
            tolerance = 20.0 * eps;
            threshold = *tol / (20.0 * eps);
        } else if (letter == 'M') {
            threshold = 1.0;
        } else if (letter == 'R' || letter == 'D') {
            threshold = std::fmin(std::fmax(10.0 * eps, 1.0e-7), std::sqrt(eps));
        } else {
            return rec.fail<kRelabs>(qv::Token{&letter, 1});
        }
    }
    // The suite's state, in arrays of this call.
    char cwsav[15][80];
    std::memset(cwsav, ' ', sizeof cwsav);
    qv_logical lwsav[15] = {};
    int iwsav[110] = {};
    double rwsav[350] = {};
    for (int k = 100; k < 107; ++k) iwsav[k] = -1;
    const int nn = *n;
    if (nn >= 1)
        for (int i = 0; i < nn; ++i) w[14LL * nn + i] = threshold;
    const int method = 2;
    const qv_logical no = 0;
    const double hstart = 0.0;
    const int lenwrk = nn >= 1 ? 14 * nn : 0;
    double* thres = nn >= 1 ? w + 14LL * nn : w;
    d02pvfn_(n, x, y, xend, &tolerance, thres, &method, "C", &no, &hstart, w, &lenwrk, &cwsav[0][0], lwsav, iwsav,
             rwsav, errbuf, ierr, 1, 80, errbuf_len);
    if (*ierr != 0) return;

    qv::Record<Set> rec(errbuf, errbuf_len, ierr);
    double* wrkint = w + 14LL * nn;
    const int lenint = 6 * nn;
    const auto hook = reinterpret_cast<qv_d02p_hook>(fcnh);
    const auto interpolate = [&](double t) {
        char eb[200];
        int pe = 0;
        d02pxfn_(&t, "S", n, y, y, fcn, hook, w, wrkint, &lenint, iuser, ruser, &cwsav[0][0], lwsav, iwsav, rwsav, eb,
                 &pe, 1, 80, 200);
        return pe;
    };

    double xsol = *x;
    const double dir = *xend - *x > 0.0 ? 1.0 : -1.0;
    outputh(output, &xsol, n, y, iuser, ruser);
    const bool out = std::fabs(xsol - sentinel) > eps;
    if (out) {
        if (xsol == *x) return rec.fail<kFirstSame>();
        if ((xsol - *x) * dir < 0.0) return rec.fail<kFirstSide>(xsol, *x, *xend);
    } else {
        xsol = *xend;
    }
    double glast = gh(g, x, n, y, iuser, ruser);
    const bool evt = std::fabs(glast - sentinel) > eps;
    if (evt && glast == 0.0) return;
    double xlast = *x;
    bool passed = false;
    double ypdummy[1] = {0.0};
    const int driver = 1;

    for (;;) {
        char eb[200];
        int se = 0;
        d02pdnn_(&driver, fcn, hook, x, y, ypdummy, w, iuser, ruser, lwsav, iwsav, rwsav, eb, &se, 200);
        double t = *x;
        if (se == 1 || se == 2 || se == 6) return rec.fail<kStep>(se);
        if (se == 3 || se == 4) {
            xlast = *x;
            continue;
        }
        if (se == 5) {
            if (*x == x0) return rec.fail<kNoStart>();
            return rec.fail<kNoProgress>(*x);
        }
        bool interp = false;
        for (;;) {
            if (out) {
                passed = (*x - xsol) * dir >= 0.0;
                if (passed || interp) {
                    if (interp) xlast = t;
                    t = passed ? xsol : *x;
                    if (const int pe = interpolate(t); pe != 0) return rec.fail<kInterp>(pe);
                    interp = true;
                }
            }
            if (evt) {
                const double gnew = gh(g, &t, n, y, iuser, ruser);
                if (gnew == 0.0) {
                    *x = t;
                    return;
                }
                if ((std::signbit(gnew) ? -1.0 : 1.0) * glast < 0.0) {
                    // The zero on [xlast, t], in s of [1, 2].
                    double sx = 1.0, sy = 2.0, fx = glast, c[17] = {};
                    c[0] = gnew;
                    const double tolx = 5.0 * eps;
                    const int ir = 2;
                    int ind = -1;
                    for (;;) {
                        int ze = 0;
                        c05azfn_(&sx, &sy, &fx, &tolx, &ir, c, &ind, eb, &ze, 200);
                        if (ind == 0 && ze != 0) return rec.fail<kZero>(ze);
                        const double xs = (t - xlast) * sx + (2.0 * xlast - t);
                        if (const int pe = interpolate(xs); pe != 0) return rec.fail<kInterp>(pe);
                        if (ind == 0) {
                            *x = xs;
                            return;
                        }
                        fx = gh(g, &xs, n, y, iuser, ruser);
                    }
                }
                glast = gnew;
            }
            if (out && passed) {
                const double old = xsol;
                outputh(output, &xsol, n, y, iuser, ruser);
                if (xsol == old) return rec.fail<kSame>();
                if ((xsol - old) * dir < 0.0) return rec.fail<kSide>(xsol, old, *xend);
                continue;
            }
            break;
        }
        xlast = *x;
        if (*x == *xend) {
            if (evt) return rec.fail<kNoSign>();
            return;
        }
    }
}

}  // extern "C"
