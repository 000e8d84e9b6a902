// Complex plane rotations with a real cosine: CS F + SN G = R and
// -conj(SN) F + CS G = 0 with CS >= 0 and R in the phase of F. The pair is
// brought into [2^-484, 2^484) by exact powers of two before any square is
// formed; an infinite component leaves the scale infinite, and scaling then
// stops at once so that such input returns (with non-finite results).
// Complex-by-real quotients and products are formed as two real operations.
#include <cmath>
#include <cstddef>

#include "qorvex/f06_real.h"
#include "qorvex/f08_band.h"
#include "qorvex/frame.h"
#include "qv/field.hpp"

namespace {

using idx = std::ptrdiff_t;
using cplx = qv_complex;

// The larger part in magnitude.
double big1(const cplx& z) { return std::fmax(std::fabs(z.real()), std::fabs(z.imag())); }
double abssq(const cplx& z) { return z.real() * z.real() + z.imag() * z.imag(); }
double modulus(double a, double b) { return f06bnfn_(&a, &b); }

void rotation(const cplx f, const cplx g, double& cs, cplx& sn, cplx& r) {
    const double safmin = x02amfn_(), eps = x02ajfn_(), base = static_cast<double>(x02bhfn_());
    const int k = static_cast<int>(std::log(safmin / eps) / std::log(base) / 2.0);
    const double safmn2 = std::pow(base, k), safmx2 = 1.0 / safmn2;
    double scale = std::fmax(big1(f), big1(g));
    cplx fs = f, gs = g;
    int count = 0;
    if (scale >= safmx2) {
        while (scale >= safmx2 && std::isfinite(scale)) {
            ++count;
            fs = qv::rscale(safmn2, fs), gs = qv::rscale(safmn2, gs), scale *= safmn2;
        }
    } else if (scale <= safmn2) {
        if (g.real() == 0.0 && g.imag() == 0.0) {
            cs = 1.0, sn = cplx(0.0, 0.0), r = f;
            return;
        }
        while (scale <= safmn2) {
            --count;
            fs = qv::rscale(safmx2, fs), gs = qv::rscale(safmx2, gs), scale *= safmx2;
        }
    }
    const double f2 = abssq(fs), g2 = abssq(gs);
    if (f2 <= std::fmax(g2, 1.0) * safmin) {
        // F negligible against G.
        if (f.real() == 0.0 && f.imag() == 0.0) {
            cs = 0.0;
            r = cplx(modulus(g.real(), g.imag()), 0.0);
            const double d = modulus(gs.real(), gs.imag());
            sn = cplx(gs.real() / d, -gs.imag() / d);
            return;
        }
        const double f2s = modulus(fs.real(), fs.imag()), g2s = std::sqrt(g2);
        cs = f2s / g2s;
        cplx ff;
        if (big1(f) > 1.0) {
            const double d = modulus(f.real(), f.imag());
            ff = cplx(f.real() / d, f.imag() / d);
        } else {
            const double dr = safmx2 * f.real(), di = safmx2 * f.imag(), d = modulus(dr, di);
            ff = cplx(dr / d, di / d);
        }
        sn = qv::mul(ff, cplx(gs.real() / g2s, -gs.imag() / g2s));
        r = qv::rscale(cs, f) + qv::mul(sn, g);
        return;
    }
    const double f2s = std::sqrt(1.0 + g2 / f2);
    cplx rr(f2s * fs.real(), f2s * fs.imag());
    cs = 1.0 / f2s;
    const double d = f2 + g2;
    sn = qv::mulc(gs, cplx(rr.real() / d, rr.imag() / d));
    for (; count > 0; --count) rr = qv::rscale(safmx2, rr);
    for (; count < 0; ++count) rr = qv::rscale(safmn2, rr);
    r = rr;
}

}  // namespace

extern "C" {

void f08hswn_(const cplx* f, const cplx* g, double* cs, cplx* sn, cplx* r) {
    double c;
    cplx s, rr;
    rotation(*f, *g, c, s, rr);
    *cs = c, *sn = s, *r = rr;
}

void f08hszn_(const int* n, cplx* x, const int* incx, cplx* y, const int* incy, double* c, const int* incc) {
    const idx ix = *incx, iy = *incy, ic = *incc;
    for (idx i = 0; i < *n; ++i) {
        double cs;
        cplx sn, r;
        rotation(x[i * ix], y[i * iy], cs, sn, r);
        c[i * ic] = cs, y[i * iy] = sn, x[i * ix] = r;
    }
}

void f08hsyn_(const int* n, cplx* x, const int* incx, cplx* y, const int* incy, const double* c, const cplx* s,
              const int* incc) {
    const idx ix = *incx, iy = *incy, ic = *incc;
    for (idx i = 0; i < *n; ++i) {
        const cplx xi = x[i * ix], yi = y[i * iy], si = s[i * ic];
        const double ci = c[i * ic];
        x[i * ix] = qv::rscale(ci, xi) + qv::mul(si, yi);
        y[i * iy] = qv::rscale(ci, yi) - qv::mulc(si, xi);
    }
}

void f08hsxn_(const int* n, cplx* x, cplx* y, cplx* z, const int* incx, const double* c, const cplx* s,
              const int* incc) {
    const idx ix = *incx, ic = *incc;
    for (idx i = 0; i < *n; ++i) {
        const double xi = x[i * ix].real(), yi = y[i * ix].real(), zr = z[i * ix].real(), zi = z[i * ix].imag();
        const double ci = c[i * ic], sr = s[i * ic].real(), sim = s[i * ic].imag();
        const double t1r = sr * zr - sim * zi, t1i = sr * zi + sim * zr;
        const double t2r = ci * zr, t2i = ci * zi;
        const double t3r = t2r - sr * xi, t3i = t2i + sim * xi;
        const double t4r = t2r + sr * yi, t4i = -t2i + sim * yi;
        const double t5 = ci * xi + t1r, t6 = ci * yi - t1r;
        x[i * ix] = cplx(ci * t5 + (sr * t4r + sim * t4i), 0.0);
        y[i * ix] = cplx(ci * t6 - (sr * t3r - sim * t3i), 0.0);
        z[i * ix] = cplx(ci * t3r + (sr * t6 + sim * t1i), ci * t3i + (sr * t1i - sim * t6));
    }
}

}  // extern "C"
