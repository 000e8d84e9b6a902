// Engine of f04bhf: the real symmetric indefinite member, full storage of the expert drivers.
#include "f/f04_expert_members.hpp"
#include "qorvex/f04.h"

using namespace qv::expert;

extern "C" void f04bhfn_(const char* uplo, const int* n, const int* nrhs, double* a, const int* lda, int* ipiv,
                         double* b, const int* ldb, double* rcond, double* errbnd, char* errbuf, int* ierr,
                         int uplo_len, int errbuf_len) {
    indefinite_full<Sym::Real>(uplo, n, nrhs, a, lda, ipiv, b, ldb, rcond, errbnd, errbuf, ierr, uplo_len, errbuf_len);
}
