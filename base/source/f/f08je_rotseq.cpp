// Sequences of plane rotations on adjacent elements of up to four vectors at
// once (forward, and backward with the rotation as given or with the sine's
// sign turned), and the plan values of the codes that apply them in parallel.
#include <complex>

#include "qorvex/f08_band.h"
#include "qv/field.hpp"

namespace {

using cplx = qv_complex;

template <class T>
int pieces(const int nv, T* x1, T* x2, T* x3, T* x4, T* (&x)[4]) {
    x[0] = x1, x[1] = x2, x[2] = x3, x[3] = x4;
    return (nv == 2 || nv == 3 || nv == 4) ? nv : 1;
}

// Forward: x(k) := c x(k) + s x(k+1), x(k+1) := c x(k+1) - s x(k).
template <class T>
void forward(int nv, int nrot, T* x1, T* x2, T* x3, T* x4, const double* c, const double* s) {
    T* x[4];
    const int m = pieces(nv, x1, x2, x3, x4, x);
    for (int v = 0; v < m; ++v) {
        T* p = x[v];
        for (int k = 0; k < nrot; ++k) {
            const T a = p[k], b = p[k + 1];
            p[k] = qv::rscale(c[k], a) + qv::rscale(s[k], b);
            p[k + 1] = qv::rscale(c[k], b) - qv::rscale(s[k], a);
        }
    }
}

// Backward, k = NROT..1: t := x(k+1); x(k+1) := c t + s x(k); x(k) := c x(k) - s t.
template <class T>
void backward(int nv, int nrot, T* x1, T* x2, T* x3, T* x4, const double* c, const double* s) {
    T* x[4];
    const int m = pieces(nv, x1, x2, x3, x4, x);
    for (int v = 0; v < m; ++v) {
        T* p = x[v];
        T lo = p[nrot];
        int k = nrot - 1;
        for (; k >= 3; k -= 4) {
            for (int u = 0; u < 4; ++u) {
                const int j = k - u;
                const double cj = c[j], sj = s[j];
                const T a = p[j];
                p[j + 1] = qv::rscale(cj, lo) + qv::rscale(sj, a);
                lo = qv::rscale(cj, a) - qv::rscale(sj, lo);
            }
        }
        for (; k >= 0; --k) {
            const double cj = c[k], sj = s[k];
            const T a = p[k];
            p[k + 1] = qv::rscale(cj, lo) + qv::rscale(sj, a);
            lo = qv::rscale(cj, a) - qv::rscale(sj, lo);
        }
        p[0] = lo;
    }
}

void plan(int n, int p3, int b1, int* p1, int* p2, int* pp3, int* p4, int* p5, int* p6) {
    *p1 = 6, *p2 = 16, *pp3 = p3;
    *p4 = n <= 3000 ? b1 : (n <= 5000 ? b1 / 2 : b1 / 4);
    *p5 = 4, *p6 = 32;
}

}  // namespace

extern "C" {

void f08jemn_(const int* nv, const int* k, double* x1, double* x2, double* x3, double* x4, const double* c,
              const double* s) {
    forward(*nv, *k, x1, x2, x3, x4, c, s);
}

void f08jenn_(const int* nv, const int* nrot, double* x1, double* x2, double* x3, double* x4, const double* c,
              const double* s) {
    if (*nrot >= 1) backward<double>(*nv, *nrot, x1, x2, x3, x4, c, s);
}

void f08jsmn_(const int* nv, const int* nrot, cplx* x1, cplx* x2, cplx* x3, cplx* x4, const double* c,
              const double* s) {
    forward(*nv, *nrot, x1, x2, x3, x4, c, s);
}

// Backward with the sine of the forward sequence turned: x(k) := c x(k) - s x(k+1),
// x(k+1) := c x(k+1) + s x(k).
void f08jsnn_(const int* nv, const int* nrot, cplx* x1, cplx* x2, cplx* x3, cplx* x4, const double* c,
              const double* s) {
    if (*nrot >= 1) backward<cplx>(*nv, *nrot, x1, x2, x3, x4, c, s);
}

void f08jern_(const int* n, const int*, int* p1, int* p2, int* p3, int* p4, int* p5, int* p6) {
    plan(*n, 400, 32, p1, p2, p3, p4, p5, p6);
}

void f08jsrn_(const int* n, const int*, int* p1, int* p2, int* p3, int* p4, int* p5, int* p6) {
    plan(*n, 288, 16, p1, p2, p3, p4, p5, p6);
}

}  // extern "C"
