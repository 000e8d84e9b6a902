// Iterative refinement after the reciprocal-diagonal Cholesky factorisation
// (f04aff): corrections by f04agfn in place on BB, residuals in doubled
// precision from the matrix in the upper triangle of A.
#include "f/f04_refine.hpp"
#include "f/f04_refine_failures.hpp"
#include "qorvex/f04.h"
#include "qorvex/services.h"
#include "qv/record.hpp"

using namespace qv::refine;

extern "C" void f04affn_(const int* n, const int* ir, double* a, const int* lda, double* p, const double* b,
                         const int* ldb, const double* eps, double* x, const int* ldx, double* bb, const int* ldbb,
                         int* k, char* errbuf, int* ierr, int errbuf_len) {
    qv::Record<RefineEngineFailures> rec(errbuf, errbuf_len, ierr);
    // Every size is checked before anything is written.
    const int nn = *n, nr = *ir;
    if (nn < 1 || nr < 1 || *lda < nn || *ldb < nn || *ldx < nn || *ldbb < nn) return rec.fail<kBadSizes>();
    auto subst = [&] {
        char eb[200];
        int ie = 0;
        const int aliasing = 1, one = 1;
        const double unused = 0.0;
        f04agfn_(&aliasing, n, ir, a, lda, p, &unused, &one, bb, ldbb, eb, &ie, 200);
    };
    auto residuals = [&] {
        if (nr == 1) return chol_residual_column(nn, a, *lda, b, x, bb);
#pragma omp parallel default(shared)
        {
            int nt = 1, tid = 0, first = 1, last = 0;
            w01aayn_(&nt);
            w01aaxn_(&nt, &tid);
            w01aawn_(&nt, &tid, &nr, &first, &last);
            for (int j = first - 1; j < last; ++j)
                chol_residual_column(nn, a, *lda, col(b, *ldb, j), col(x, *ldx, j), col(bb, *ldbb, j));
        }
    };
    if (refine(nn, nr, b, *ldb, *eps, x, *ldx, bb, *ldbb, k, subst, residuals) != 0)
        return rec.fail<kIllConditioned>();
}
