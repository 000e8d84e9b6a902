// Engine of f04atf: a general system with one right-hand side by the Crout LU
// of a copy of A and iterative refinement; A and B are not changed.
#include "f/f04_refine_drivers.hpp"

using namespace qv::refine;

extern "C" void f04atfn_(const double* a, const int* lda, const double* b, const int* n, double* c, double* aa,
                         const int* ldaa, double* wks1, double* wks2, char* errbuf, int* ierr, int errbuf_len) {
    qv::Record<F04atfFailures> rec(errbuf, errbuf_len, ierr);
    const int least = at_least_one(*n);
    if (*n < 0) return rec.fail<kAtN>(*n);
    if (*lda < least) return rec.fail<kAtLda>(*lda, *n);
    if (*ldaa < least) return rec.fail<kAtLdaa>(*ldaa, *n);
    switch (general_system(*n, 1, a, *lda, b, *n, c, *n, wks1, aa, *ldaa, wks2, *n)) {
    case 1: return rec.fail<kAtSingular>();
    case 2: return rec.fail<kAtIll>();
    default: return;
    }
}
