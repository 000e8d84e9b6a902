// Applies symmetric equilibration, band storage, complex: no checks.
#include "f/f07_chol_expert.hpp"
#include "qorvex/f07_chol_expert.h"

extern "C" void f07hpzn_(const char* uplo, const int* n, const int* kd, qv_complex* ab, const int* ldab,
                         const double* s, const double* scond, const double* amax, char* equed, int, int) {
    using namespace qv::chol;
    xp::apply_factors(xp::BandMat<qv_complex>{ab, *ldab, *kd, *n, is_upper(uplo)}, s, scond, amax, equed);
}
