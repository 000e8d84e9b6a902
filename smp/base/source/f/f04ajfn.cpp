// Substitution with the Crout LU factor (f04ajf): the row interchanges of the
// real pivot vector, then L and the unit upper U. One right-hand side takes
// two vendor triangular solves; several are split over the threads by
// columns, each thread solving its block with the library's dtrsm.
#include "f/f04_refine.hpp"
#include "f/f04_refine_failures.hpp"
#include "qorvex/f04.h"
#include "qorvex/f06_level3.h"
#include "qorvex/services.h"
#include "qv/record.hpp"
#include "qv/vendor.hpp"
#include "qv/vendor_level2.hpp"

using namespace qv::refine;

extern "C" void f04ajfn_(const int* n, const int* ir, const double* a, const int* lda, const double* p, double* b,
                         const int* ldb, char* errbuf, int* ierr, int errbuf_len) {
    qv::Record<F04ajfFailures> rec(errbuf, errbuf_len, ierr);
    if (*n < 1) return rec.fail<kAjN>(*n);
    if (*ir < 1) return rec.fail<kAjIr>(*ir);
    if (*lda < *n) return rec.fail<kAjLda>(*lda, *n);
    if (*ldb < *n) return rec.fail<kAjLdb>(*ldb, *n);
    const int nn = *n, nr = *ir, ld = *ldb;
    for (int i = 1; i <= nn; ++i) {
        const int r = pivot_row(p[i - 1], nn);
        if (r == 0 || r == i) continue;
        for (int j = 0; j < nr; ++j) {
            double* bj = col(b, ld, j);
            const double t = bj[i - 1];
            bj[i - 1] = bj[r - 1];
            bj[r - 1] = t;
        }
    }
    if (nr == 1) {
        const int one = 1;
        qv::vendor::dtrsv("L", "N", "N", n, a, lda, b, &one, 1, 1, 1);
        qv::vendor::dtrsv("U", "N", "U", n, a, lda, b, &one, 1, 1, 1);
        return;
    }
#pragma omp parallel default(shared)
    {
        int nt = 1, tid = 0, first = 1, last = 0;
        w01aayn_(&nt);
        w01aaxn_(&nt, &tid);
        w01aawn_(&nt, &tid, &nr, &first, &last);
        const int ncol = last - first + 1 > 0 ? last - first + 1 : 0;
        const double alpha = 1.0;
        double* bb = col(b, ld, first - 1);
        dtrsm_("L", "L", "N", "N", n, &ncol, &alpha, a, lda, bb, ldb, 1, 1, 1, 1);
        dtrsm_("L", "U", "N", "U", n, &ncol, &alpha, a, lda, bb, ldb, 1, 1, 1, 1);
    }
}
