// The sparse level-1 operations behind qv/vendor_sparse.hpp. They follow the
// published definitions: NZ <= 0 does nothing (dot products give 0), the
// update does nothing for A = 0, and elements are processed in the order
// i = 1..NZ, so repeated positions behave as the library's own kernels do.
#include "qv/vendor_sparse.hpp"

namespace qv::vendor_sparse {

double ddoti(const int* nz, const double* x, const int* indx, const double* y) {
    double s = 0.0;
    for (int i = 0; i < *nz; ++i) s += x[i] * y[indx[i] - 1];
    return s;
}

void daxpyi(const int* nz, const double* a, const double* x, const int* indx, double* y) {
    if (*a == 0.0) return;
    for (int i = 0; i < *nz; ++i) y[indx[i] - 1] += *a * x[i];
}

void dgthr(const int* nz, const double* y, double* x, const int* indx) {
    for (int i = 0; i < *nz; ++i) x[i] = y[indx[i] - 1];
}

void dgthrz(const int* nz, double* y, double* x, const int* indx) {
    for (int i = 0; i < *nz; ++i) {
        x[i] = y[indx[i] - 1];
        y[indx[i] - 1] = 0.0;
    }
}

void dsctr(const int* nz, const double* x, const int* indx, double* y) {
    for (int i = 0; i < *nz; ++i) y[indx[i] - 1] = x[i];
}

void droti(const int* nz, double* x, const int* indx, double* y, const double* c, const double* s) {
    for (int i = 0; i < *nz; ++i) {
        const double t = x[i], w = y[indx[i] - 1];
        x[i] = *c * t + *s * w;
        y[indx[i] - 1] = *c * w - *s * t;
    }
}

namespace {
template <bool Conj> cplx zdoti(int nz, const cplx* x, const int* indx, const cplx* y) {
    double re = 0.0, im = 0.0;
    for (int i = 0; i < nz; ++i) {
        const double xr = x[i].real(), xi = Conj ? -x[i].imag() : x[i].imag();
        const cplx& w = y[indx[i] - 1];
        re += xr * w.real() - xi * w.imag();
        im += xr * w.imag() + xi * w.real();
    }
    return {re, im};
}
}  // namespace

cplx zdotui(const int* nz, const cplx* x, const int* indx, const cplx* y) { return zdoti<false>(*nz, x, indx, y); }
cplx zdotci(const int* nz, const cplx* x, const int* indx, const cplx* y) { return zdoti<true>(*nz, x, indx, y); }

void zaxpyi(const int* nz, const cplx* a, const cplx* x, const int* indx, cplx* y) {
    if (a->real() == 0.0 && a->imag() == 0.0) return;
    for (int i = 0; i < *nz; ++i) {
        cplx& w = y[indx[i] - 1];
        w = {w.real() + (a->real() * x[i].real() - a->imag() * x[i].imag()),
             w.imag() + (a->real() * x[i].imag() + a->imag() * x[i].real())};
    }
}

void zgthr(const int* nz, const cplx* y, cplx* x, const int* indx) {
    for (int i = 0; i < *nz; ++i) x[i] = y[indx[i] - 1];
}

void zsctr(const int* nz, const cplx* x, const int* indx, cplx* y) {
    for (int i = 0; i < *nz; ++i) y[indx[i] - 1] = x[i];
}

}  // namespace qv::vendor_sparse
