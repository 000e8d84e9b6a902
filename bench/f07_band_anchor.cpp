// Vendor anchors of the band and tridiagonal benchmark, in a process that does
// not load this library: the vendor's DGBSVX factorises through DGBTRF, which
// calls DTRSM by name (in a process with this library, this library's dtrsm).
// Linked to OpenBLAS alone; run beside f07_band_bench by f07_band_ratios.py.
#include "f07_band_cases.hpp"

extern "C" {
void dgbsvx_(const char*, const char*, const int*, const int*, const int*, const int*, double*, const int*, double*,
             const int*, int*, char*, double*, double*, double*, const int*, double*, const int*, double*, double*,
             double*, double*, int*, int*, std::size_t, std::size_t, std::size_t);
void dgttrf_(const int*, double*, double*, double*, double*, int*, int*);
void dgttrs_(const char*, const int*, const int*, const double*, const double*, const double*, const double*,
             const int*, double*, const int*, int*, std::size_t);
void dgtsv_(const int*, const int*, double*, double*, double*, double*, const int*, int*);
void dgtsvx_(const char*, const char*, const int*, const int*, const double*, const double*, const double*, double*,
             double*, double*, double*, int*, const double*, const int*, double*, const int*, double*, double*,
             double*, double*, int*, int*, std::size_t, std::size_t);
}

namespace {
const bool registered = [] {
    band_bench::Routines r{
        [](const char* f, const char* t, const int* n, const int* kl, const int* ku, const int* nrhs, double* ab,
           const int* ldab, double* afb, const int* ldafb, int* ipiv, char* eq, double* rr, double* c, double* b,
           const int* ldb, double* x, const int* ldx, double* rc, double* fe, double* be, double* w, int* iw,
           int* info) {
            dgbsvx_(f, t, n, kl, ku, nrhs, ab, ldab, afb, ldafb, ipiv, eq, rr, c, b, ldb, x, ldx, rc, fe, be, w, iw,
                    info, 1, 1, 1);
        },
        dgttrf_,
        [](const char* t, const int* n, const int* nrhs, const double* dl, const double* d, const double* du,
           const double* du2, const int* ipiv, double* b, const int* ldb, int* info) {
            dgttrs_(t, n, nrhs, dl, d, du, du2, ipiv, b, ldb, info, 1);
        },
        dgtsv_,
        [](const char* f, const char* t, const int* n, const int* nrhs, const double* dl, const double* d,
           const double* du, double* dlf, double* df, double* duf, double* du2, int* ipiv, const double* b,
           const int* ldb, double* x, const int* ldx, double* rc, double* fe, double* be, double* w, int* iw,
           int* info) {
            dgtsvx_(f, t, n, nrhs, dl, d, du, dlf, df, duf, du2, ipiv, b, ldb, x, ldx, rc, fe, be, w, iw, info, 1, 1);
        }};
    band_bench::register_own(r);
    return true;
}();
}  // namespace
