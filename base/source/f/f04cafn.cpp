// Engine of f04caf: the complex general member of the expert drivers.
#include "f/f04_expert_members.hpp"
#include "qorvex/f04.h"

using namespace qv::expert;

extern "C" void f04cafn_(const int* n, const int* nrhs, qv_complex* a, const int* lda, int* ipiv, qv_complex* b,
                         const int* ldb, double* rcond, double* errbnd, char* errbuf, int* ierr, int errbuf_len) {
    general<cplx, F04cafFailures, kGeWarnC>(n, nrhs, a, lda, ipiv, b, ldb, rcond, errbnd, errbuf, ierr, errbuf_len);
}
