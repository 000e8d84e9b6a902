// Simple driver, band storage, complex.
#include "f/f07_chol_common.hpp"
#include "qorvex/f07_chol.h"

extern "C" void f07hnfn_(const char* uplo, const int* n, const int* kd, const int* nrhs, qv_complex* ab, const int* ldab,
                         qv_complex* b, const int* ldb, int* info, int) {
    qv::chol::pbsv("F07HNF/ZPBSV ", uplo, n, kd, nrhs, ab, ldab, b, ldb, info, f07hrfn_, f07hsfn_);
}
