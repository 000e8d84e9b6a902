// Equilibration factors, band storage, complex: the diagonal alone is read.
#include "f/f07_chol_expert.hpp"
#include "qorvex/f07_chol_expert.h"

extern "C" void f07htfn_(const char* uplo, const int* n, const int* kd, const qv_complex* ab, const int* ldab,
                         double* s, double* scond, double* amax, int* info, int) {
    using namespace qv::chol;
    constexpr const char* name = "F07HTF/ZPBEQU";
    *info = 0;
    if (!valid_uplo(uplo)) return report(info, name, 1);
    if (*n < 0) return report(info, name, 2);
    if (*kd < 0) return report(info, name, 3);
    if (*ldab < *kd + 1) return report(info, name, 5);
    xp::diag_factors(xp::BandMat<const qv_complex>{ab, *ldab, *kd, *n, is_upper(uplo)}, s, scond, amax, info);
}
