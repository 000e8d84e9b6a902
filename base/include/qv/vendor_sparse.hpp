// Sparse level-1 operations under their published names, for the kernels'
// trace layers to reach when CALL_VENDOR is true. OpenBLAS has none of them,
// so this is a small layer of the library's own (internal, not exported),
// with the published argument lists: compressed vector (X, INDX) of NZ
// elements, full vector Y indexed from 1.
#pragma once
#include <complex>

namespace qv::vendor_sparse {

using cplx = std::complex<double>;

double ddoti(const int* nz, const double* x, const int* indx, const double* y);
void daxpyi(const int* nz, const double* a, const double* x, const int* indx, double* y);
void dgthr(const int* nz, const double* y, double* x, const int* indx);
void dgthrz(const int* nz, double* y, double* x, const int* indx);
void dsctr(const int* nz, const double* x, const int* indx, double* y);
void droti(const int* nz, double* x, const int* indx, double* y, const double* c, const double* s);

cplx zdotui(const int* nz, const cplx* x, const int* indx, const cplx* y);
cplx zdotci(const int* nz, const cplx* x, const int* indx, const cplx* y);
void zaxpyi(const int* nz, const cplx* a, const cplx* x, const int* indx, cplx* y);
void zgthr(const int* nz, const cplx* y, cplx* x, const int* indx);
void zsctr(const int* nz, const cplx* x, const int* indx, cplx* y);

}  // namespace qv::vendor_sparse
