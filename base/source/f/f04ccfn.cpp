// Engine of f04ccf: the complex tridiagonal member of the expert drivers.
#include "f/f04_expert_members.hpp"
#include "qorvex/f04.h"

using namespace qv::expert;

extern "C" void f04ccfn_(const int* n, const int* nrhs, qv_complex* dl, qv_complex* d, qv_complex* du, qv_complex* du2,
                         int* ipiv, qv_complex* b, const int* ldb, double* rcond, double* errbnd, char* errbuf,
                         int* ierr, int errbuf_len) {
    tridiagonal<cplx, F04ccfFailures, kGtWarnC>(n, nrhs, dl, d, du, du2, ipiv, b, ldb, rcond, errbnd, errbuf, ierr,
                                                errbuf_len);
}
