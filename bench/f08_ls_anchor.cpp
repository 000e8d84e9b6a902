// Vendor anchors of the pivoted QR, RZ and least-squares benchmark, in a
// process that does not load this library (its DGELS and DGELSY call DTRSM by
// name, which this library exports). Run beside f08_ls_bench by
// f08_ls_ratios.py.
#include <cstddef>

#include "f08_ls_cases.hpp"

extern "C" {
void openblas_set_num_threads(int);
void dgeqp3_(const int*, const int*, double*, const int*, int*, double*, double*, const int*, int*);
void zgeqp3_(const int*, const int*, ls_bench::cplx*, const int*, int*, ls_bench::cplx*, ls_bench::cplx*, const int*,
             double*, int*);
void dtzrzf_(const int*, const int*, double*, const int*, double*, double*, const int*, int*);
void dormrz_(const char*, const char*, const int*, const int*, const int*, const int*, const double*, const int*,
             const double*, double*, const int*, double*, const int*, int*, std::size_t, std::size_t);
void dgels_(const char*, const int*, const int*, const int*, double*, const int*, double*, const int*, double*,
            const int*, int*, std::size_t);
void dgelsy_(const int*, const int*, const int*, double*, const int*, double*, const int*, int*, const double*, int*,
             double*, const int*, int*);
}

namespace {
void ormrz(const char* s, const char* t, const int* m, const int* n, const int* k, const int* l, double* a,
           const int* lda, const double* tau, double* c, const int* ldc, double* w, const int* lw, int* info) {
    dormrz_(s, t, m, n, k, l, a, lda, tau, c, ldc, w, lw, info, 1, 1);
}
void gels(const char* t, const int* m, const int* n, const int* nrhs, double* a, const int* lda, double* b,
          const int* ldb, double* w, const int* lw, int* info) {
    dgels_(t, m, n, nrhs, a, lda, b, ldb, w, lw, info, 1);
}
const bool registered =
    (ls_bench::register_all({dgeqp3_, zgeqp3_, dtzrzf_, ormrz, gels, dgelsy_, openblas_set_num_threads}), true);
}  // namespace
