// Engine of f04baf: the real general member of the expert drivers.
#include "f/f04_expert_members.hpp"
#include "qorvex/f04.h"

using namespace qv::expert;

extern "C" void f04bafn_(const int* n, const int* nrhs, double* a, const int* lda, int* ipiv, double* b, const int* ldb,
                         double* rcond, double* errbnd, char* errbuf, int* ierr, int errbuf_len) {
    general<double, F04bafFailures, kGeWarnR>(n, nrhs, a, lda, ipiv, b, ldb, rcond, errbnd, errbuf, ierr, errbuf_len);
}
