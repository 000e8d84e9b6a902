// Engine of f04cdf: the Hermitian positive-definite member, full storage of the expert drivers.
#include "f/f04_expert_members.hpp"
#include "qorvex/f04.h"

using namespace qv::expert;

extern "C" void f04cdfn_(const char* uplo, const int* n, const int* nrhs, qv_complex* a, const int* lda, qv_complex* b,
                         const int* ldb, double* rcond, double* errbnd, char* errbuf, int* ierr, int uplo_len,
                         int errbuf_len) {
    definite_full<cplx, F04cdfFailures, kPoUplo2, kPoWarnC>(uplo, n, nrhs, a, lda, b, ldb, rcond, errbnd, errbuf, ierr,
                                                            uplo_len, errbuf_len);
}
