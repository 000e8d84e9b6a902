// The quadratic solvers of the polynomial chapter: complex coefficients
// (c02afxn, c02agun, c02ahzn) and real ones (c02agtn, c02ajzn), and the
// guarded complex division c02afwn.
#include <cmath>

#include "c/c02_quadratic.hpp"
#include "qorvex/c02.h"
#include "qorvex/f06_real.h"
#include "qorvex/frame.h"
#include "qorvex/services.h"

using qv::c02::cplx;

namespace {

// The complex solver with the marker of a root at infinity, (H, 0) or (H, H).
void complex_solver(const cplx& a, const cplx& b, const cplx& c, double* smaller, double* larger, qv_logical* fail,
                    double h, double h_im, int emax1, int emin1, int t1) {
    *fail = 0;
    const cplx zero(0.0, 0.0);
    if (a == zero) {
        *fail = 1;
        larger[0] = h;
        larger[1] = h_im;
        if (b == zero) {
            smaller[0] = c != zero ? -larger[0] : larger[0];
            smaller[1] = c != zero ? -larger[1] : larger[1];
        } else {
            const cplx q = qv::c02::quotient(c, -b);
            smaller[0] = q.real();
            smaller[1] = q.imag();
        }
        return;
    }
    if (c == zero) {
        smaller[0] = smaller[1] = 0.0;
        const cplx q = qv::c02::quotient(-b, a);
        larger[0] = q.real();
        larger[1] = q.imag();
        return;
    }
    const qv::c02::Scaled s = qv::c02::scaled_quadratic(a, b, c, t1, emin1, emax1);
    const cplx lg = qv::c02::quotient(s.b, s.a), sm = qv::c02::quotient(s.c, s.b);
    larger[0] = lg.real();
    larger[1] = lg.imag();
    smaller[0] = sm.real();
    smaller[1] = sm.imag();
}

}  // namespace

extern "C" {

void c02afwn_(const double* xr, const double* xi, const double* yr, const double* yi, double* qr, double* qi,
              qv_logical* fail) {
    const double h = 1.0 / x02amfn_();
    double ar = *xr, ai = *xi, br = *yr, bi = *yi;
    if (ar == 0.0 && ai == 0.0) {
        *qr = *qi = 0.0;
        *fail = (br == 0.0 && bi == 0.0) ? 1 : 0;
        return;
    }
    const double m = std::fmax(std::fmax(std::fabs(ar), std::fabs(ai)), std::fmax(std::fabs(br), std::fabs(bi)));
    if (m >= h / 2.0) {
        ar /= 2.0;
        ai /= 2.0;
        br /= 2.0;
        bi /= 2.0;
    }
    if (br == 0.0 && bi == 0.0) {
        *fail = 1;
        *qr = std::copysign(h, ar);
        *qi = std::copysign(h, ai);
        return;
    }
    double den, nr, ni;
    if (std::fabs(br) < std::fabs(bi)) {
        const double t = br / bi;
        den = t * br + bi;
        nr = t * ar + ai;
        ni = t * ai - ar;
    } else {
        const double t = bi / br;
        den = t * bi + br;
        nr = t * ai + ar;
        ni = ai - t * ar;
    }
    const double ad = std::fabs(den);
    if (ad >= 1.0 || (std::fabs(nr) <= ad * h && std::fabs(ni) <= ad * h)) {
        *qr = nr / den;
        *qi = ni / den;
        *fail = 0;
        return;
    }
    *fail = 1;
    const double flip = den < 0.0 ? -1.0 : 1.0;
    *qr = std::copysign(h, nr) * flip;
    *qi = std::copysign(h, ni) * flip;
}

void c02afxn_(const double* ar, const double* ai, const double* br, const double* bi, const double* cr,
              const double* ci, double* smaller, double* larger, qv_logical* fail, const double* h,
              const int* emax1, const int* emin1, const int* t1) {
    complex_solver({*ar, *ai}, {*br, *bi}, {*cr, *ci}, smaller, larger, fail, *h, 0.0, *emax1, *emin1, *t1);
}

void c02agun_(const double* a, const double* b, const double* c, double* smaller, double* larger, qv_logical* fail,
              const double* h, const int* emin1, const int* emax1, const int* t1) {
    complex_solver({a[0], a[1]}, {b[0], b[1]}, {c[0], c[1]}, smaller, larger, fail, *h, *h, *emax1, *emin1, *t1);
}

void c02agtn_(const double* a, const double* b, const double* c, double* smaller, double* larger, qv_logical* fail,
              const double* h, const int* emin1, const int* emax1, const int* t1) {
    *fail = 0;
    const double bp = -*b;
    smaller[1] = larger[1] = 0.0;
    if (*a == 0.0) {
        *fail = 1;
        larger[0] = *h;
        if (*b == 0.0 && *c != 0.0) {
            smaller[0] = -*h;
            smaller[1] = -0.0;
        } else if (*b == 0.0) {
            smaller[0] = *h;
        } else {
            smaller[0] = *c / bp;
        }
        return;
    }
    if (*c == 0.0) {
        smaller[0] = 0.0;
        larger[0] = bp / *a;
        return;
    }
    const qv::c02::RealRoots r = qv::c02::real_quadratic(*a, *b, *c, *t1, *emin1, *emax1);
    smaller[0] = r.sm[0];
    smaller[1] = r.sm[1];
    larger[0] = r.lg[0];
    larger[1] = r.lg[1];
    if (r.real) qv::c02::order_real(smaller, larger);
}

void c02ajzn_(const int* t1, const int* emin1, const int* emax1, const double* g, const double* a, const double* b,
              const double* c, double* zsm, double* zlg, int* flag) {
    *flag = 0;
    qv::c02::RealRoots r = qv::c02::real_quadratic(*a, *b, *c, *t1, *emin1, *emax1);
    if (r.big) {
        const double mb = -*b;
        qv_logical over = 0;
        r.lg[0] = f06blfn_(&mb, a, &over);
        if (over) {
            r.lg[0] = *g;
            *flag = 5;
        }
    }
    zsm[0] = r.sm[0];
    zsm[1] = r.sm[1];
    zlg[0] = r.lg[0];
    zlg[1] = r.lg[1];
    if (r.real) qv::c02::order_real(zsm, zlg);
}

void c02ahzn_(const int* t1, const int* emin1, const int* emax1, const double* g, const double* ar,
              const double* ai, const double* br, const double* bi, const double* cr, const double* ci, double* zsm,
              double* zlg, int* flag) {
    *flag = 0;
    const qv::c02::Scaled s = qv::c02::scaled_quadratic({*ar, *ai}, {*br, *bi}, {*cr, *ci}, *t1, *emin1, *emax1);
    const cplx sm = qv::c02::quotient(s.c, s.b);
    zsm[0] = sm.real();
    zsm[1] = sm.imag();
    qv_logical fail = 0;
    const double nbr = s.b.real(), nbi = s.b.imag(), nar = s.a.real(), nai = s.a.imag();
    c02afwn_(&nbr, &nbi, &nar, &nai, &zlg[0], &zlg[1], &fail);
    if (fail) {
        zlg[0] = *g;
        zlg[1] = 0.0;
        *flag = 5;
    }
}

}  // extern "C"
