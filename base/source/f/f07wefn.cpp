// Real solve with a Cholesky factor in rectangular full packed storage.
#include "f/f07_chol_rfp.hpp"
#include "qorvex/f07_chol_special.h"

extern "C" void f07wefn_(const char* transr, const char* uplo, const int* n, const int* nrhs, const double* a,
                         double* b, const int* ldb, int* info, int, int) {
    qv::chol::rfp::pftrs("F07WEF/DPFTRS", transr, uplo, n, nrhs, a, b, ldb, info);
}
