// Engine of f04bef: the real positive-definite member, packed storage of the expert drivers.
#include "f/f04_expert_members.hpp"
#include "qorvex/f04.h"

using namespace qv::expert;

extern "C" void f04befn_(const char* uplo, const int* n, const int* nrhs, double* ap, double* b, const int* ldb,
                         double* rcond, double* errbnd, char* errbuf, int* ierr, int uplo_len, int errbuf_len) {
    definite_packed<double, F04befFailures, kPpUplo2, kPpWarnR>(uplo, n, nrhs, ap, b, ldb, rcond, errbnd, errbuf, ierr,
                                                                uplo_len, errbuf_len);
}
