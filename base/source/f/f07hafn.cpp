// Simple driver, band storage, real.
#include "f/f07_chol_common.hpp"
#include "qorvex/f07_chol.h"

extern "C" void f07hafn_(const char* uplo, const int* n, const int* kd, const int* nrhs, double* ab, const int* ldab,
                         double* b, const int* ldb, int* info, int) {
    qv::chol::pbsv("F07HAF/DPBSV ", uplo, n, kd, nrhs, ab, ldab, b, ldb, info, f07hdfn_, f07hefn_);
}
