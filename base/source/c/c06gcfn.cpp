// Conjugation of a complex sequence given by its imaginary parts: every Y(k)
// changes sign (zeros too).
#include "c/c06_failures.hpp"
#include "qorvex/c06.h"
#include "qv/record.hpp"

extern "C" void c06gcfn_(double* y, const int* n, char* errbuf, int* ierr, int errbuf_len) {
    qv::Record<qv::c06::ConjugateFailures> rec(errbuf, errbuf_len, ierr);
    if (*n < 1) return rec.fail<qv::c06::kConjN>(*n);
    for (long long k = 0; k < *n; ++k) y[k] = -y[k];
}
