// Real plane rotations on strided vectors: a vector of rotations generated
// without scaling (each R takes the sign of the larger of F and G, of G on a
// tie), applied to pairs of elements, and applied from both sides to a run of
// 2 by 2 symmetric matrices.
#include <cmath>
#include <cstddef>

#include "qorvex/f08_band.h"

namespace {
using idx = std::ptrdiff_t;
}

extern "C" {

void f08hezn_(const int* n, double* x, const int* incx, double* y, const int* incy, double* c, const int* incc) {
    const idx ix = *incx, iy = *incy, ic = *incc;
    for (idx i = 0; i < *n; ++i) {
        double& xi = x[i * ix];
        double& yi = y[i * iy];
        double& ci = c[i * ic];
        const double f = xi, g = yi;
        if (g == 0.0) {
            ci = 1.0;
        } else if (f == 0.0) {
            ci = 0.0, yi = 1.0, xi = g;
        } else if (std::fabs(f) > std::fabs(g)) {
            const double t = g / f, tt = std::sqrt(1.0 + t * t);
            xi = f * tt, ci = 1.0 / tt, yi = t * ci;
        } else {
            const double t = f / g, tt = std::sqrt(1.0 + t * t);
            yi = 1.0 / tt, ci = t * yi, xi = g * tt;
        }
    }
}

void f08heyn_(const int* n, double* x, const int* incx, double* y, const int* incy, const double* c,
              const double* s, const int* incc) {
    const idx ix = *incx, iy = *incy, ic = *incc;
    for (idx i = 0; i < *n; ++i) {
        const double xi = x[i * ix], yi = y[i * iy], ci = c[i * ic], si = s[i * ic];
        x[i * ix] = ci * xi + si * yi;
        y[i * iy] = ci * yi - si * xi;
    }
}

void f08hexn_(const int* n, double* x, double* y, double* z, const int* incx, const double* c, const double* s,
              const int* incc) {
    const idx ix = *incx, ic = *incc;
    for (idx i = 0; i < *n; ++i) {
        const double xi = x[i * ix], yi = y[i * ix], zi = z[i * ix], ci = c[i * ic], si = s[i * ic];
        const double t1 = si * zi, t2 = ci * zi, t3 = t2 - si * xi, t4 = t2 + si * yi, t5 = ci * xi + t1,
                     t6 = ci * yi - t1;
        x[i * ix] = ci * t5 + si * t4;
        y[i * ix] = ci * t6 - si * t3;
        z[i * ix] = ci * t4 - si * t5;
    }
}

}  // extern "C"
