// Vendor anchors of the one-call driver benchmark, in a process that does not
// load this library: DGESV+DGECON, DPOSV+DPOCON, DSYSV+DSYCON (the norm by
// DLANGE/DLANSY first), DGESV+DGERFS and DPOSV+DPORFS on a kept copy of A.
// Linked to OpenBLAS alone; run beside f04_bench.
#include <omp.h>

#include <algorithm>
#include <vector>

#include "f04_cases.hpp"

extern "C" {
void openblas_set_num_threads(int);
void dgesv_(const int*, const int*, double*, const int*, int*, double*, const int*, int*);
void dposv_(const char*, const int*, const int*, double*, const int*, double*, const int*, int*, std::size_t);
void dsysv_(const char*, const int*, const int*, double*, const int*, int*, double*, const int*, double*, const int*,
            int*, std::size_t);
double dlange_(const char*, const int*, const int*, const double*, const int*, double*, std::size_t);
double dlansy_(const char*, const char*, const int*, const double*, const int*, double*, std::size_t, std::size_t);
void dgecon_(const char*, const int*, const double*, const int*, const double*, double*, double*, int*, int*,
             std::size_t);
void dpocon_(const char*, const int*, const double*, const int*, const double*, double*, double*, int*, int*,
             std::size_t);
void dsycon_(const char*, const int*, const double*, const int*, const int*, const double*, double*, double*, int*,
             int*, std::size_t);
void dgerfs_(const char*, const int*, const int*, const double*, const int*, const double*, const int*, const int*,
             const double*, const int*, double*, const int*, double*, double*, double*, int*, int*, std::size_t);
void dporfs_(const char*, const int*, const int*, const double*, const int*, const double*, const int*,
             const double*, const int*, double*, const int*, double*, double*, double*, int*, int*, std::size_t);
}

namespace {
void set_threads(int t) {
    openblas_set_num_threads(t);
    omp_set_num_threads(t);
}
void ge_expert(int n, int nrhs, double* a, double* b) {
    std::vector<int> ipiv(n), iw(n);
    std::vector<double> w(4 * n);
    int info = 0;
    double rcond;
    const double anorm = dlange_("1", &n, &n, a, &n, w.data(), 1);
    dgesv_(&n, &nrhs, a, &n, ipiv.data(), b, &n, &info);
    dgecon_("1", &n, a, &n, &anorm, &rcond, w.data(), iw.data(), &info, 1);
}
void po_expert(int n, int nrhs, double* a, double* b) {
    std::vector<int> iw(n);
    std::vector<double> w(3 * n);
    int info = 0;
    double rcond;
    const double anorm = dlansy_("1", "L", &n, a, &n, w.data(), 1, 1);
    dposv_("L", &n, &nrhs, a, &n, b, &n, &info, 1);
    dpocon_("L", &n, a, &n, &anorm, &rcond, w.data(), iw.data(), &info, 1);
}
void sy_expert(int n, int nrhs, double* a, double* b) {
    std::vector<int> ipiv(n), iw(n);
    int info = 0, ask = -1;
    double q = 0, rcond;
    dsysv_("L", &n, &nrhs, a, &n, ipiv.data(), b, &n, &q, &ask, &info, 1);
    int lw = std::max(2 * n, static_cast<int>(q));
    std::vector<double> w(lw);
    const double anorm = dlansy_("1", "L", &n, a, &n, w.data(), 1, 1);
    dsysv_("L", &n, &nrhs, a, &n, ipiv.data(), b, &n, w.data(), &lw, &info, 1);
    dsycon_("L", &n, a, &n, ipiv.data(), &anorm, &rcond, w.data(), iw.data(), &info, 1);
}
void ge_refine(int n, int nrhs, double* a, double* b) {
    std::vector<double> af(a, a + static_cast<std::size_t>(n) * n), x(b, b + static_cast<std::size_t>(n) * nrhs),
        ferr(nrhs), berr(nrhs), w(3 * n);
    std::vector<int> ipiv(n), iw(n);
    int info = 0;
    dgesv_(&n, &nrhs, af.data(), &n, ipiv.data(), x.data(), &n, &info);
    dgerfs_("N", &n, &nrhs, a, &n, af.data(), &n, ipiv.data(), b, &n, x.data(), &n, ferr.data(), berr.data(),
            w.data(), iw.data(), &info, 1);
}
void po_refine(int n, int nrhs, double* a, double* b) {
    std::vector<double> af(a, a + static_cast<std::size_t>(n) * n), x(b, b + static_cast<std::size_t>(n) * nrhs),
        ferr(nrhs), berr(nrhs), w(3 * n);
    std::vector<int> iw(n);
    int info = 0;
    dposv_("U", &n, &nrhs, af.data(), &n, x.data(), &n, &info, 1);
    dporfs_("U", &n, &nrhs, a, &n, af.data(), &n, b, &n, x.data(), &n, ferr.data(), berr.data(), w.data(), iw.data(),
            &info, 1);
}
const bool registered = f04bench::register_all({{"ge_expert", false, ge_expert, {1, 100}},
                                                {"po_expert", true, po_expert, {1, 100}},
                                                {"sy_expert", true, sy_expert, {1, 100}},
                                                {"ge_refine", false, ge_refine, {1, 64}},
                                                {"po_refine", true, po_refine, {1, 64}}},
                                               set_threads);
}  // namespace
