// Conjugation of a Hermitian sequence in packed storage: the stored imaginary
// parts X((N+4)/2..N) change sign (zeros too).
#include "c/c06_failures.hpp"
#include "qorvex/c06.h"
#include "qv/record.hpp"

extern "C" void c06gbfn_(double* x, const int* n, char* errbuf, int* ierr, int errbuf_len) {
    qv::Record<qv::c06::ConjugateFailures> rec(errbuf, errbuf_len, ierr);
    if (*n < 1) return rec.fail<qv::c06::kConjN>(*n);
    for (long long k = (*n + 4LL) / 2 - 1; k < *n; ++k) x[k] = -x[k];
}
