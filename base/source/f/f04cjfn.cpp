// Engine of f04cjf: the Hermitian indefinite member, packed storage of the expert drivers.
#include "f/f04_expert_members.hpp"
#include "qorvex/f04.h"

using namespace qv::expert;

extern "C" void f04cjfn_(const char* uplo, const int* n, const int* nrhs, qv_complex* ap, int* ipiv, qv_complex* b,
                         const int* ldb, double* rcond, double* errbnd, char* errbuf, int* ierr, int uplo_len,
                         int errbuf_len) {
    indefinite_packed<Sym::Hermitian, F04cjfFailures, kSpUplo1>(uplo, n, nrhs, ap, ipiv, b, ldb, rcond, errbnd, errbuf,
                                                                ierr, uplo_len, errbuf_len);
}
