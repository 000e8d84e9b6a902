// Equilibration factors, packed storage, real: the diagonal alone is read.
#include "f/f07_chol_expert.hpp"
#include "qorvex/f07_chol_expert.h"

extern "C" void f07gffn_(const char* uplo, const int* n, const double* ap, double* s, double* scond, double* amax,
                         int* info, int) {
    using namespace qv::chol;
    constexpr const char* name = "F07GFF/DPPEQU";
    *info = 0;
    if (!valid_uplo(uplo)) return report(info, name, 1);
    if (*n < 0) return report(info, name, 2);
    xp::diag_factors(xp::PackedMat<const double>{ap, *n, is_upper(uplo)}, s, scond, amax, info);
}
