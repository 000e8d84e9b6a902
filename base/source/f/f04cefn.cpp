// Engine of f04cef: the Hermitian positive-definite member, packed storage of the expert drivers.
#include "f/f04_expert_members.hpp"
#include "qorvex/f04.h"

using namespace qv::expert;

extern "C" void f04cefn_(const char* uplo, const int* n, const int* nrhs, qv_complex* ap, qv_complex* b, const int* ldb,
                         double* rcond, double* errbnd, char* errbuf, int* ierr, int uplo_len, int errbuf_len) {
    definite_packed<cplx, F04cefFailures, kPpUplo1, kPpWarnC>(uplo, n, nrhs, ap, b, ldb, rcond, errbnd, errbuf, ierr,
                                                              uplo_len, errbuf_len);
}
