// Engine of f04asf: a symmetric positive-definite system with one right-hand
// side by the Cholesky factorisation in A and iterative refinement.
#include "f/f04_refine_drivers.hpp"

using namespace qv::refine;

extern "C" void f04asfn_(double* a, const int* lda, const double* b, const int* n, double* c, double* wk1,
                         double* wk2, char* errbuf, int* ierr, int errbuf_len) {
    qv::Record<F04asfFailures> rec(errbuf, errbuf_len, ierr);
    if (*n < 0) return rec.fail<kAsN>(*n);
    if (*lda < at_least_one(*n)) return rec.fail<kAsLda>(*lda, *n);
    switch (definite_system(*n, 1, a, *lda, b, *n, c, *n, wk1, wk2, *n)) {
    case 1: return rec.fail<kAsNotPd>();
    case 2: return rec.fail<kAsIll>();
    default: return;
    }
}
