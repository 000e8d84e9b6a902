// Substitution with the reciprocal-diagonal Cholesky factor (f04agf): L on
// the diagonal of A for the length of the call, then L y = b and L^T x = y;
// one right-hand side by two vendor triangular solves, several split over the
// threads by columns with the library's dtrsm. With ALIASING = 1 the
// right-hand sides are already in X and B is not read.
#include "f/f04_refine.hpp"
#include "f/f04_refine_failures.hpp"
#include "qorvex/f04.h"
#include "qorvex/f06_level3.h"
#include "qorvex/services.h"
#include "qv/record.hpp"
#include "qv/vendor.hpp"
#include "qv/vendor_level2.hpp"

using namespace qv::refine;

extern "C" void f04agfn_(const int* aliasing, const int* n, const int* ir, double* a, const int* lda, double* p,
                         const double* b, const int* ldb, double* x, const int* ldx, char* errbuf, int* ierr,
                         int errbuf_len) {
    qv::Record<F04agfFailures> rec(errbuf, errbuf_len, ierr);
    if (*n < 1) return rec.fail<kAgN>(*n);
    if (*ir < 1) return rec.fail<kAgIr>(*ir);
    if (*lda < *n) return rec.fail<kAgLda>(*lda, *n);
    if (*ldx < *n) return rec.fail<kAgLdx>(*ldx, *n);
    const bool copy = *aliasing != 1;
    if (copy && *ldb < *n) return rec.fail<kAgLdb>(*ldb, *n);
    const int nn = *n, nr = *ir, la = *lda;
    for (int i = 0; i < nn; ++i) {
        double* aii = col(a, la, i) + i;
        const double given = p[i];
        p[i] = *aii;
        *aii = 1.0 / given;
    }
    if (nr == 1) {
        const int one = 1;
        if (copy) qv::vendor::dcopy(n, b, &one, x, &one);
        qv::vendor::dtrsv("L", "N", "N", n, a, lda, x, &one, 1, 1, 1);
        qv::vendor::dtrsv("L", "T", "N", n, a, lda, x, &one, 1, 1, 1);
    } else {
#pragma omp parallel default(shared)
        {
            int nt = 1, tid = 0, first = 1, last = 0;
            w01aayn_(&nt);
            w01aaxn_(&nt, &tid);
            w01aawn_(&nt, &tid, &nr, &first, &last);
            const int ncol = last - first + 1 > 0 ? last - first + 1 : 0;
            if (copy)
                for (int j = first - 1; j < last; ++j) {
                    const double* bj = col(b, *ldb, j);
                    double* xj = col(x, *ldx, j);
                    for (int i = 0; i < nn; ++i) xj[i] = bj[i];
                }
            const double alpha = 1.0;
            double* xx = col(x, *ldx, first - 1);
            dtrsm_("L", "L", "N", "N", n, &ncol, &alpha, a, lda, xx, ldx, 1, 1, 1, 1);
            dtrsm_("L", "L", "T", "N", n, &ncol, &alpha, a, lda, xx, ldx, 1, 1, 1, 1);
        }
    }
    for (int i = 0; i < nn; ++i) {
        double* aii = col(a, la, i) + i;
        const double t = *aii;
        *aii = p[i];
        p[i] = 1.0 / t;
    }
}
