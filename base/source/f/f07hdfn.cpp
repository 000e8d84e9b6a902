// Cholesky factorisation in symmetric band storage, real: the engine and the
// column kernel.
#include "f/f07_chol_band.hpp"
#include "qorvex/f07_chol.h"

extern "C" void f07hdfn_(const char* uplo, const int* n, const int* kd, double* ab, const int* ldab, int* info, int) {
    qv::chol::band_factor(uplo, *n, *kd, reinterpret_cast<double*>(ab), *ldab, info);
}

extern "C" void f07hdzn_(const char* uplo, const int* n, const int* kd, double* ab, const int* ldab, int* info, int) {
    using T = double;
    if (!qv::chol::band_args_ok(uplo, *n, *kd, *ldab, info, qv::chol::BandNames<T>::pbtf2)) return;
    *info = qv::chol::band_unblocked(qv::chol::is_upper(uplo), *n, *kd, reinterpret_cast<T*>(ab), *ldab);
}
