// Applies symmetric equilibration, full storage, real: no checks.
#include "f/f07_chol_expert.hpp"
#include "qorvex/f07_chol_expert.h"

extern "C" void f07fbzn_(const char* uplo, const int* n, double* a, const int* lda, const double* s,
                         const double* scond, const double* amax, char* equed, int, int) {
    using namespace qv::chol;
    xp::apply_factors(xp::FullMat<double>{a, *lda, *n, is_upper(uplo)}, s, scond, amax, equed);
}
