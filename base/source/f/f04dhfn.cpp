// Engine of f04dhf: the complex symmetric member, full storage of the expert drivers.
#include "f/f04_expert_members.hpp"
#include "qorvex/f04.h"

using namespace qv::expert;

extern "C" void f04dhfn_(const char* uplo, const int* n, const int* nrhs, qv_complex* a, const int* lda, int* ipiv,
                         qv_complex* b, const int* ldb, double* rcond, double* errbnd, char* errbuf, int* ierr,
                         int uplo_len, int errbuf_len) {
    indefinite_full<Sym::Complex>(uplo, n, nrhs, a, lda, ipiv, b, ldb, rcond, errbnd, errbuf, ierr, uplo_len,
                                  errbuf_len);
}
