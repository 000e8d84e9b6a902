// Engine of f04cbf: the complex band member of the expert drivers.
#include "f/f04_expert_members.hpp"
#include "qorvex/f04.h"

using namespace qv::expert;

extern "C" void f04cbfn_(const int* n, const int* kl, const int* ku, const int* nrhs, qv_complex* ab, const int* ldab,
                         int* ipiv, qv_complex* b, const int* ldb, double* rcond, double* errbnd, char* errbuf,
                         int* ierr, int errbuf_len) {
    band<cplx, F04cbfFailures, kGbWarn>(n, kl, ku, nrhs, ab, ldab, ipiv, b, ldb, rcond, errbnd, errbuf, ierr,
                                        errbuf_len);
}
