// Complex band condition estimate (ZGBCON).
#include "f/f07_band_general.hpp"
#include "qorvex/f07_band.h"

extern "C" void f07bufn_(const char* norm, const int* n, const int* kl, const int* ku, const qv_complex* ab, const int* ldab, const int* ipiv, const double* anorm, double* rcond, qv_complex* work, double* rwork, int* info, int) {
    qv::band::band_condition(norm, *n, *kl, *ku, ab, *ldab, ipiv, *anorm, rcond, work, rwork, info, "F07BUF/ZGBCON");
}
