// Engine of f04bjf: the real symmetric indefinite member, packed storage of the expert drivers.
#include "f/f04_expert_members.hpp"
#include "qorvex/f04.h"

using namespace qv::expert;

extern "C" void f04bjfn_(const char* uplo, const int* n, const int* nrhs, double* ap, int* ipiv, double* b,
                         const int* ldb, double* rcond, double* errbnd, char* errbuf, int* ierr, int uplo_len,
                         int errbuf_len) {
    indefinite_packed<Sym::Real, F04bjfFailures, kSpUplo2>(uplo, n, nrhs, ap, ipiv, b, ldb, rcond, errbnd, errbuf, ierr,
                                                           uplo_len, errbuf_len);
}
