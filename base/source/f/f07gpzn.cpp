// Applies symmetric equilibration, packed storage, complex: no checks.
#include "f/f07_chol_expert.hpp"
#include "qorvex/f07_chol_expert.h"

extern "C" void f07gpzn_(const char* uplo, const int* n, qv_complex* ap, const double* s, const double* scond,
                         const double* amax, char* equed, int, int) {
    using namespace qv::chol;
    xp::apply_factors(xp::PackedMat<qv_complex>{ap, *n, is_upper(uplo)}, s, scond, amax, equed);
}
