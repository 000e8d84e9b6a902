// The scaled quadratic formula shared by the polynomial chapter's solvers:
// the coefficients brought near 1 by one power of two chosen from the
// exponents of a and c, the square root's sign chosen along -b/2, so that
// neither overflow nor cancellation occurs.
#pragma once
#include <algorithm>
#include <cmath>
#include <complex>

#include "qorvex/c02.h"
#include "qorvex/services.h"
#include "qv/field.hpp"

namespace qv::c02 {

using cplx = std::complex<double>;

inline int exponent_of(double x) {
    double tiny, huge, eps, oneeps, bigpow, base;
    int emin, emax, emin1, emax1;
    return c02agxn_(&x, &tiny, &huge, &eps, &oneeps, &bigpow, &base, &emin, &emax, &emin1, &emax1);
}

// The larger of |Re z| and |Im z|.
inline double part_max(const cplx& z) { return std::max(std::fabs(z.real()), std::fabs(z.imag())); }

inline cplx quotient(const cplx& x, const cplx& y) {
    const double xr = x.real(), xi = x.imag(), yr = y.real(), yi = y.imag();
    double r, i;
    a02acfn_(&xr, &xi, &yr, &yi, &r, &i);
    return {r, i};
}

// Steps 3 to 5 of the complex solver for a != 0, c != 0: the scaled a', c'
// and b'' (= -b/2 + sqrt(b^2/4 - ac) in scaled form, or -b unscaled when b^2
// swamps ac).
struct Scaled {
    cplx a, b, c;
};
inline Scaled scaled_quadratic(const cplx& a, const cplx& b, const cplx& c, int t1, int emin1, int emax1) {
    const int ea = exponent_of(part_max(a)), ec = exponent_of(part_max(c));
    const int m = (ea + ec) / 2;
    const bool b_zero = b == cplx(0.0, 0.0);
    const int delta = b_zero ? -2 * t1 : 2 * (exponent_of(part_max(b)) - m);
    if (delta > t1) return {a, -b, c};
    const int k = std::max(std::min(m + 1, emax1), emin1);
    const double one = 1.0;
    const double s = c02agrn_(&one, &k);
    cplx bb = delta < -t1 ? cplx(0.0, 0.0) : cplx((-b.real() / s) / 2.0, (-b.imag() / s) / 2.0);
    const cplx as(a.real() / s, a.imag() / s), cs(c.real() / s, c.imag() / s);
    const cplx d = qv::mul(bb, bb) - qv::mul(as, cs);
    const double dr = d.real(), di = d.imag();
    double sr, si;
    a02aafn_(&dr, &di, &sr, &si);
    if (sr * bb.real() + si * bb.imag() <= 0.0) {
        sr = -sr;
        si = -si;
    }
    bb += cplx(sr, si);
    return {as, bb, cs};
}

// Real counterpart: (a', c') scaled and the two roots (smaller, larger) as
// pairs; `big` tells the caller that b^2 swamps ac (roots -c/b and -b/a).
struct RealRoots {
    double sm[2], lg[2];
    bool big;
    bool real;   // both roots real
};
inline RealRoots real_quadratic(double a, double b, double c, int t1, int emin1, int emax1) {
    RealRoots r{};
    const double bp = -b;
    const int ea = exponent_of(std::fabs(a)), ec = exponent_of(std::fabs(c));
    const int m = (ea + ec) / 2;
    const int delta = b == 0.0 ? -2 * t1 : 2 * (exponent_of(std::fabs(b)) - m);
    if (delta > t1) {
        r.big = true;
        r.real = true;
        r.sm[0] = c / bp;
        r.lg[0] = bp / a;
        return r;
    }
    const int k = std::max(std::min(m + 1, emax1), emin1);
    const double one = 1.0;
    const double s = c02agrn_(&one, &k);
    const double h = delta < -t1 ? 0.0 : (bp / s) / 2.0;
    const double as = a / s, cs = c / s;
    const double d = h * h - as * cs;
    const double rt = std::sqrt(std::fabs(d));
    if (d <= 0.0) {
        r.real = false;
        r.sm[0] = r.lg[0] = h / as;
        r.lg[1] = std::fabs(rt / as);
        r.sm[1] = -r.lg[1];
        return r;
    }
    r.real = true;
    const double g = h + std::copysign(rt, h);
    r.sm[0] = cs / g;
    r.lg[0] = g / as;
    return r;
}

// Step 6 of the real solver: a smaller root of larger modulus becomes -r_L.
inline void order_real(double* sm, const double* lg) {
    if (std::fabs(sm[0]) > std::fabs(lg[0])) {
        sm[0] = -lg[0];
        sm[1] = -0.0;
    }
}

}  // namespace qv::c02
