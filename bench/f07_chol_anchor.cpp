// Vendor anchors of the positive-definite benchmark, in a process that does
// not load this library: the vendor's LAPACK routines call dtrsm, dpotrf and
// the other names this library exports by name, which in a process with this
// library would run this library's code. Linked to OpenBLAS alone; run
// beside f07_chol_bench by f07_chol_ratios.py.
#include <omp.h>

#include "f07_chol_cases.hpp"

extern "C" {
void openblas_set_num_threads(int);
void dpotrf_(const char*, const int*, double*, const int*, int*, std::size_t);
void zpotrf_(const char*, const int*, chol_bench::cplx*, const int*, int*, std::size_t);
void dpotrs_(const char*, const int*, const int*, const double*, const int*, double*, const int*, int*, std::size_t);
void dpbtrf_(const char*, const int*, const int*, double*, const int*, int*, std::size_t);
void dpptrf_(const char*, const int*, double*, int*, std::size_t);
void dpttrf_(const int*, double*, double*, int*);
void dpttrs_(const int*, const int*, const double*, const double*, double*, const int*, int*);
}

namespace {
const bool registered = (chol_bench::register_all({
    [](const char* u, const int* n, double* a, const int* lda, int* info) { dpotrf_(u, n, a, lda, info, 1); },
    [](const char* u, const int* n, chol_bench::cplx* a, const int* lda, int* info) { zpotrf_(u, n, a, lda, info, 1); },
    [](const char* u, const int* n, const int* nrhs, const double* a, const int* lda, double* b, const int* ldb,
       int* info) { dpotrs_(u, n, nrhs, a, lda, b, ldb, info, 1); },
    [](const char* u, const int* n, const int* kd, double* ab, const int* ldab, int* info) {
        dpbtrf_(u, n, kd, ab, ldab, info, 1);
    },
    [](const char* u, const int* n, double* ap, int* info) { dpptrf_(u, n, ap, info, 1); },
    dpttrf_, dpttrs_, openblas_set_num_threads, 32}), true);
}  // namespace
