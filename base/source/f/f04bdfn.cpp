// Engine of f04bdf: the real positive-definite member, full storage of the expert drivers.
#include "f/f04_expert_members.hpp"
#include "qorvex/f04.h"

using namespace qv::expert;

extern "C" void f04bdfn_(const char* uplo, const int* n, const int* nrhs, double* a, const int* lda, double* b,
                         const int* ldb, double* rcond, double* errbnd, char* errbuf, int* ierr, int uplo_len,
                         int errbuf_len) {
    definite_full<double, F04bdfFailures, kPoUplo1, kPoWarnR>(uplo, n, nrhs, a, lda, b, ldb, rcond, errbnd, errbuf,
                                                              ierr, uplo_len, errbuf_len);
}
