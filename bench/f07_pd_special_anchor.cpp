// Vendor anchors of the benchmark of the rectangular full packed, pivoted,
// mixed-precision and many-right-hand-side routines, in a process that does
// not load this library: the vendor's DPFTRF, DPSTRF and DSPOSV call dtrsm,
// dpotrf, dpotrs and other names this library exports by name. Linked to
// OpenBLAS alone; run beside f07_pd_special_bench by f07_pd_special_ratios.py.
#include <omp.h>

#include "f07_pd_special_cases.hpp"

extern "C" {
void openblas_set_num_threads(int);
void dpftrf_(const char*, const char*, const int*, double*, int*, std::size_t, std::size_t);
void dpstrf_(const char*, const int*, double*, const int*, int*, int*, const double*, double*, int*, std::size_t);
void dsposv_(const char*, const int*, const int*, double*, const int*, const double*, const int*, double*, const int*,
             double*, float*, int*, int*, std::size_t);
void dtptrs_(const char*, const char*, const char*, const int*, const int*, const double*, double*, const int*, int*,
             std::size_t, std::size_t, std::size_t);
void dtbtrs_(const char*, const char*, const char*, const int*, const int*, const int*, const double*, const int*,
             double*, const int*, int*, std::size_t, std::size_t, std::size_t);
}

namespace {
void set_threads(int t) {
    openblas_set_num_threads(t);
    omp_set_num_threads(t);
}
const bool registered = (pds_bench::register_all({
    [](const char* tr, const char* u, const int* n, double* a, int* info) { dpftrf_(tr, u, n, a, info, 1, 1); },
    [](const char* u, const int* n, double* a, const int* lda, int* piv, int* rank, const double* tol, double* w,
       int* info) { dpstrf_(u, n, a, lda, piv, rank, tol, w, info, 1); },
    [](const char* u, const int* n, const int* nrhs, double* a, const int* lda, const double* b, const int* ldb,
       double* x, const int* ldx, double* w, float* sw, int* iter, int* info) {
        dsposv_(u, n, nrhs, a, lda, b, ldb, x, ldx, w, sw, iter, info, 1);
    },
    [](int n, int nrhs, const double* ap, double* b) {
        int info = 0;
        dtptrs_("U", "N", "N", &n, &nrhs, ap, b, &n, &info, 1, 1, 1);
    },
    [](int n, int kd, int nrhs, const double* ab, int ldab, double* b) {
        int info = 0;
        dtbtrs_("U", "N", "N", &n, &kd, &nrhs, ab, &ldab, b, &n, &info, 1, 1, 1);
    },
    set_threads, qvbench::all_threads()}), true);
}  // namespace
