// Equilibration factors, full storage, real: the diagonal alone is read.
#include "f/f07_chol_expert.hpp"
#include "qorvex/f07_chol_expert.h"

extern "C" void f07fffn_(const int* n, const double* a, const int* lda, double* s, double* scond, double* amax,
                         int* info) {
    using namespace qv::chol;
    constexpr const char* name = "F07FFF/DPOEQU";
    *info = 0;
    if (*n < 0) return report(info, name, 1);
    if (*lda < max1(*n)) return report(info, name, 3);
    xp::diag_factors(xp::FullMat<const double>{a, *lda, *n, true}, s, scond, amax, info);
}
