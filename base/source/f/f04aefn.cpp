// Engine of f04aef: a general system with several right-hand sides by the
// Crout LU of a copy of A and iterative refinement; A and B are not changed.
#include "f/f04_refine_drivers.hpp"

using namespace qv::refine;

extern "C" void f04aefn_(const double* a, const int* lda, const double* b, const int* ldb, const int* n, const int* m,
                         double* c, const int* ldc, double* wkspce, double* aa, const int* ldaa, double* bb,
                         const int* ldbb, char* errbuf, int* ierr, int errbuf_len) {
    qv::Record<F04aefFailures> rec(errbuf, errbuf_len, ierr);
    const int least = at_least_one(*n);
    if (*n < 0) return rec.fail<kAeN>(*n);
    if (*m < 0) return rec.fail<kAeM>(*m);
    if (*lda < least) return rec.fail<kAeLda>(*lda, *n);
    if (*ldb < least) return rec.fail<kAeLdb>(*ldb, *n);
    if (*ldc < least) return rec.fail<kAeLdc>(*ldc, *n);
    if (*ldaa < least) return rec.fail<kAeLdaa>(*ldaa, *n);
    if (*ldbb < least) return rec.fail<kAeLdbb>(*ldbb, *n);
    switch (general_system(*n, *m, a, *lda, b, *ldb, c, *ldc, wkspce, aa, *ldaa, bb, *ldbb)) {
    case 1: return rec.fail<kAeSingular>();
    case 2: return rec.fail<kAeIll>();
    default: return;
    }
}
