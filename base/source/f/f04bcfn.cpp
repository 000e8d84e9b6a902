// Engine of f04bcf: the real tridiagonal member of the expert drivers.
#include "f/f04_expert_members.hpp"
#include "qorvex/f04.h"

using namespace qv::expert;

extern "C" void f04bcfn_(const int* n, const int* nrhs, double* dl, double* d, double* du, double* du2, int* ipiv,
                         double* b, const int* ldb, double* rcond, double* errbnd, char* errbuf, int* ierr,
                         int errbuf_len) {
    tridiagonal<double, F04bcfFailures, kGtWarnR>(n, nrhs, dl, d, du, du2, ipiv, b, ldb, rcond, errbnd, errbuf, ierr,
                                                  errbuf_len);
}
