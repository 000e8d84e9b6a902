// Real band condition estimate (DGBCON).
#include "f/f07_band_general.hpp"
#include "qorvex/f07_band.h"

extern "C" void f07bgfn_(const char* norm, const int* n, const int* kl, const int* ku, const double* ab, const int* ldab, const int* ipiv, const double* anorm, double* rcond, double* work, int* iwork, int* info, int) {
    qv::band::band_condition(norm, *n, *kl, *ku, ab, *ldab, ipiv, *anorm, rcond, work, iwork, info, "F07BGF/DGBCON");
}
