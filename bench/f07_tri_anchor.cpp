// Vendor anchors of the triangular-system benchmark, in a process that does
// not load this library: the vendor's DTRTRS and DTRTRI call DTRSM by name,
// which in a process with this library would run this library's dtrsm. Linked
// to OpenBLAS alone; run beside f07_tri_bench by f07_tri_ratios.py.
#include "f07_tri_cases.hpp"

extern "C" {
void openblas_set_num_threads(int);
void dtrtrs_(const char*, const char*, const char*, const int*, const int*, const double*, const int*, double*,
             const int*, int*, std::size_t, std::size_t, std::size_t);
void dtrtri_(const char*, const char*, const int*, double*, const int*, int*, std::size_t, std::size_t);
}

namespace {
void solve(const char* u, const char* t, const char* d, const int* n, const int* nrhs, const double* a,
           const int* lda, double* b, const int* ldb, int* info) {
    dtrtrs_(u, t, d, n, nrhs, a, lda, b, ldb, info, 1, 1, 1);
}
void inverse(const char* u, const char* d, const int* n, double* a, const int* lda, int* info) {
    dtrtri_(u, d, n, a, lda, info, 1, 1);
}
const bool registered = (tri_bench::register_dense(solve, inverse, openblas_set_num_threads), true);
}  // namespace
