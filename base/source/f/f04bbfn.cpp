// Engine of f04bbf: the real band member of the expert drivers.
#include "f/f04_expert_members.hpp"
#include "qorvex/f04.h"

using namespace qv::expert;

extern "C" void f04bbfn_(const int* n, const int* kl, const int* ku, const int* nrhs, double* ab, const int* ldab,
                         int* ipiv, double* b, const int* ldb, double* rcond, double* errbnd, char* errbuf, int* ierr,
                         int errbuf_len) {
    band<double, F04bbfFailures, kGbWarn>(n, kl, ku, nrhs, ab, ldab, ipiv, b, ldb, rcond, errbnd, errbuf, ierr,
                                          errbuf_len);
}
