// Applies symmetric equilibration, band storage, real: no checks.
#include "f/f07_chol_expert.hpp"
#include "qorvex/f07_chol_expert.h"

extern "C" void f07hbzn_(const char* uplo, const int* n, const int* kd, double* ab, const int* ldab, const double* s,
                         const double* scond, const double* amax, char* equed, int, int) {
    using namespace qv::chol;
    xp::apply_factors(xp::BandMat<double>{ab, *ldab, *kd, *n, is_upper(uplo)}, s, scond, amax, equed);
}
