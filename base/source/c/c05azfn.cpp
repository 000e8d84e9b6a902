// Brent's method for a zero of f in a bracket, by reverse communication: the
// caller evaluates f wherever IND asks, and all state lives in its C(1..10).
#include <cmath>

#include "c/c05_failures.hpp"
#include "qorvex/c05.h"
#include "qorvex/frame.h"
#include "qv/record.hpp"

extern "C" void c05adzn_(const double* a, const double* fa, const double* b, double* c, double* fc, double* d,
                         double* e) {
    *c = *a;
    *fc = *fa;
    *d = *b - *a;
    *e = *d;
}

namespace {
bool same_strict_sign(double u, double v) { return (u > 0.0 && v > 0.0) || (u < 0.0 && v < 0.0); }
}  // namespace

extern "C" void c05azfn_(double* x, double* y, const double* fx, const double* tolx, const int* ir, double* c,
                         int* ind, char* errbuf, int* ierr, int errbuf_len) {
    using namespace qv::c05::az;
    qv::Record<Set> rec(errbuf, errbuf_len, ierr);
    const int code = *ind;
    if (code != -1 && code != 1 && code != 2 && code != 3 && code != 4) {
        *ind = 0;
        return rec.fail<kInd>(code);
    }
    // A NaN tolerance is refused with the others: it would never meet a test.
    if (!(*tolx > 0.0)) {
        *ind = 0;
        return rec.fail<kTol>(*tolx);
    }
    if (*ir < 0 || *ir > 2) {
        *ind = 0;
        return rec.fail<kIr>(*ir);
    }
    const double wa = *ir == 2 ? 0.0 : 1.0;
    const double wr = *ir == 1 ? 0.0 : 1.0;

    if (code == 1) {
        c[2] = *x;
        *ind = 2;
        return;
    }
    if (*fx == 0.0) {  // a zero at the point handed out ends the search
        *y = *x;
        *ind = 0;
        return;
    }
    double a, fa, b, fb, cc, fc, d, e;
    if (code == 2 || code == -1) {
        const double y_in = *y;
        c[1] = *fx;
        if (code == -1) c[2] = *x;
        *y = c[2];
        *x = y_in;
        c[3] = y_in;
        c[8] = std::fabs(*fx);
        c[9] = 0.0;
        if (code == 2) {
            *ind = 3;
            return;
        }
    }
    if (code == 4) {
        if (c[9] != 0.0) {  // the final check for a pole
            *ind = 0;
            if (std::fabs(*fx) > c[8]) return rec.fail<kPole>();
            return;
        }
        fb = *fx;
        a = c[2];
        fa = c[1];
        b = c[3];
        cc = c[6];
        fc = c[7];
        d = c[4];
        e = c[5];
    } else {  // the first step, with f known at both ends
        a = c[2];
        fa = c[1];
        b = c[3];
        fb = code == -1 ? c[0] : *fx;
        if (same_strict_sign(fa, fb)) {
            *ind = 0;
            return rec.fail<kSign>(fa, fb);
        }
        c[8] = std::fmax(c[8], std::fabs(fb));
        c05adzn_(&a, &fa, &b, &cc, &fc, &d, &e);
    }

    // One iteration.
    if ((fb > 0.0 && fc > 0.0) || (fb <= 0.0 && fc <= 0.0)) c05adzn_(&a, &fa, &b, &cc, &fc, &d, &e);
    if (std::fabs(fc) < std::fabs(fb)) {
        a = b;
        b = cc;
        cc = a;
        fa = fb;
        fb = fc;
        fc = fa;
    }
    const double xm = (cc - b) / 2.0;
    const double tol = *tolx * std::fmax(wa, wr * std::fabs(b));
    if (std::fabs(xm) <= tol || fb == 0.0) {
        *x = b;
        *y = cc;
        c[9] = 1.0;
        *ind = 4;
        return;
    }
    if (x02ajfn_() * std::fabs(b) >= std::fabs(xm)) {
        *x = b;
        *y = cc;
        *ind = 0;
        return rec.fail<kTiny>(*tolx);
    }
    if (std::fabs(e) >= tol && std::fabs(fa) > std::fabs(fb)) {
        const double s = fb / fa;
        double p, q;
        if (a == cc) {
            p = 2.0 * xm * s;
            q = 1.0 - s;
        } else {
            const double qq = fa / fc;
            const double r = fb / fc;
            p = s * (2.0 * xm * qq * (qq - r) - (b - a) * (r - 1.0));
            q = (qq - 1.0) * (r - 1.0) * (s - 1.0);
        }
        if (p > 0.0) q = -q;
        else p = -p;
        const double old_e = e;
        e = d;
        if (2.0 * p < 3.0 * xm * q - std::fabs(tol * q) && p < std::fabs(0.5 * old_e * q)) {
            d = p / q;
        } else {
            d = xm;
            e = xm;
        }
    } else {
        d = xm;
        e = xm;
    }
    a = b;
    fa = fb;
    const double next = std::fabs(d) > tol ? b + d : (cc > b ? b + tol : b - tol);
    c[2] = a;
    c[1] = fa;
    c[3] = next;
    c[4] = d;
    c[5] = e;
    c[6] = cc;
    c[7] = fc;
    *x = next;
    *ind = 4;
}
