// Vendor anchors of the positive-definite expert benchmark, in a process that
// does not load this library: the vendor's inverse, expert driver and
// condition estimate call dpotrf, dpotrs and the other names this library
// exports by name. Linked to OpenBLAS alone; run beside f07_pd_expert_bench
// by f07_pd_expert_ratios.py.
#include <omp.h>

#include "f07_pd_expert_cases.hpp"

extern "C" {
void openblas_set_num_threads(int);
void dpotrf_(const char*, const int*, double*, const int*, int*, std::size_t);
void dpotri_(const char*, const int*, double*, const int*, int*, std::size_t);
void dposvx_(const char*, const char*, const int*, const int*, double*, const int*, double*, const int*, char*,
             double*, double*, const int*, double*, const int*, double*, double*, double*, double*, int*, int*,
             std::size_t, std::size_t, std::size_t);
void dpocon_(const char*, const int*, const double*, const int*, const double*, double*, double*, int*, int*,
             std::size_t);
}

namespace {
const bool registered = (pd_bench::register_all({
    [](const char* u, const int* n, double* a, const int* lda, int* info) { dpotrf_(u, n, a, lda, info, 1); },
    [](const char* u, const int* n, double* a, const int* lda, int* info) { dpotri_(u, n, a, lda, info, 1); },
    [](const char* f, const char* u, const int* n, const int* nrhs, double* a, const int* lda, double* af,
       const int* ldaf, char* eq, double* s, double* b, const int* ldb, double* x, const int* ldx, double* rc,
       double* fe, double* be, double* w, int* iw, int* info) {
        dposvx_(f, u, n, nrhs, a, lda, af, ldaf, eq, s, b, ldb, x, ldx, rc, fe, be, w, iw, info, 1, 1, 1);
    },
    [](const char* u, const int* n, const double* a, const int* lda, const double* an, double* rc, double* w,
       int* iw, int* info) { dpocon_(u, n, a, lda, an, rc, w, iw, info, 1); },
    openblas_set_num_threads, omp_get_max_threads()}), true);
}  // namespace
