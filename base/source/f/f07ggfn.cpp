// Condition estimate from a Cholesky factor, packed storage, real.
#include <cstring>

#include "f/f07_chol_expert.hpp"
#include "qorvex/f07_chol_expert.h"

extern "C" void f07ggfn_(const char* uplo, const int* n, const double* ap, const double* anorm, double* rcond,
                         double* work, int* iwork, int* info, int) {
    using namespace qv::chol;
    constexpr const char* name = "F07GGF/DPPCON";
    *info = 0;
    if (!valid_uplo(uplo)) return report(info, name, 1);
    if (*n < 0) return report(info, name, 2);
    if (*anorm < 0.0) return report(info, name, 4);
    const bool up = is_upper(uplo);
    const char* ul = up ? "Upper" : "Lower";
    auto latrs = [&](const char* tr, const char* normin, double* x, double* scale, double* cnorm) {
        f07ugzn_(ul, tr, "Non-unit", normin, n, ap, x, scale, cnorm, info, 5, static_cast<int>(std::strlen(tr)), 8, 1);
    };
    xp::chol_condition<double>(*n, up, *anorm, rcond, work, work + 2 * static_cast<idx>(*n), iwork, latrs);
}
