// Engine of f04bff: the real positive-definite band member of the expert drivers.
#include "f/f04_expert_members.hpp"
#include "qorvex/f04.h"

using namespace qv::expert;

extern "C" void f04bffn_(const char* uplo, const int* n, const int* kd, const int* nrhs, double* ab, const int* ldab,
                         double* b, const int* ldb, double* rcond, double* errbnd, char* errbuf, int* ierr,
                         int uplo_len, int errbuf_len) {
    definite_band<double, F04bffFailures, kPbWarnR>(uplo, n, kd, nrhs, ab, ldab, b, ldb, rcond, errbnd, errbuf, ierr,
                                                    uplo_len, errbuf_len);
}
