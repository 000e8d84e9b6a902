// Engine of f04abf: a symmetric positive-definite system with several
// right-hand sides by the Cholesky factorisation in A and iterative
// refinement; only the upper triangle of A is read.
#include "f/f04_refine_drivers.hpp"

using namespace qv::refine;

extern "C" void f04abfn_(double* a, const int* lda, const double* b, const int* ldb, const int* n, const int* m,
                         double* c, const int* ldc, double* wkspce, double* bb, const int* ldbb, char* errbuf,
                         int* ierr, int errbuf_len) {
    qv::Record<F04abfFailures> rec(errbuf, errbuf_len, ierr);
    const int least = at_least_one(*n);
    if (*n < 0) return rec.fail<kAbN>(*n);
    if (*m < 0) return rec.fail<kAbM>(*m);
    if (*lda < least) return rec.fail<kAbLda>(*lda, *n);
    if (*ldb < least) return rec.fail<kAbLdb>(*ldb, *n);
    if (*ldc < least) return rec.fail<kAbLdc>(*ldc, *n);
    if (*ldbb < least) return rec.fail<kAbLdbb>(*ldbb, *n);
    switch (definite_system(*n, *m, a, *lda, b, *ldb, c, *ldc, wkspce, bb, *ldbb)) {
    case 1: return rec.fail<kAbNotPd>();
    case 2: return rec.fail<kAbIll>();
    default: return;
    }
}
