// Condition estimate from a Cholesky factor, band storage, real.
#include <cstring>

#include "f/f07_chol_expert.hpp"
#include "qorvex/f07_chol_expert.h"

extern "C" void f07hgfn_(const char* uplo, const int* n, const int* kd, const double* ab, const int* ldab,
                         const double* anorm, double* rcond, double* work, int* iwork, int* info, int) {
    using namespace qv::chol;
    constexpr const char* name = "F07HGF/DPBCON";
    *info = 0;
    if (!valid_uplo(uplo)) return report(info, name, 1);
    if (*n < 0) return report(info, name, 2);
    if (*kd < 0) return report(info, name, 3);
    if (*ldab < *kd + 1) return report(info, name, 5);
    if (*anorm < 0.0) return report(info, name, 6);
    const bool up = is_upper(uplo);
    const char* ul = up ? "Upper" : "Lower";
    auto latrs = [&](const char* tr, const char* normin, double* x, double* scale, double* cnorm) {
        f07vgzn_(ul, tr, "Non-unit", normin, n, kd, ab, ldab, x, scale, cnorm, info, 5,
                 static_cast<int>(std::strlen(tr)), 8, 1);
    };
    xp::chol_condition<double>(*n, up, *anorm, rcond, work, work + 2 * static_cast<idx>(*n), iwork, latrs);
}
