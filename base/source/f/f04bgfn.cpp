// Engine of f04bgf: the real positive-definite tridiagonal member of the expert drivers.
#include "f/f04_expert_members.hpp"
#include "qorvex/f04.h"

using namespace qv::expert;

extern "C" void f04bgfn_(const int* n, const int* nrhs, double* d, double* e, double* b, const int* ldb, double* rcond,
                         double* errbnd, char* errbuf, int* ierr, int errbuf_len) {
    definite_tridiagonal<double, F04bgfFailures, kPtWarn>(n, nrhs, d, e, b, ldb, rcond, errbnd, errbuf, ierr,
                                                          errbuf_len);
}
