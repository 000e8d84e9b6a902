// Condition estimate from a Cholesky factor, full storage, complex.
#include <cstring>

#include "f/f07_chol_expert.hpp"
#include "qorvex/f07_chol_expert.h"

extern "C" void f07fufn_(const char* uplo, const int* n, const qv_complex* a, const int* lda, const double* anorm,
                         double* rcond, qv_complex* work, double* rwork, int* info, int) {
    using namespace qv::chol;
    constexpr const char* name = "F07FUF/ZPOCON";
    *info = 0;
    if (!valid_uplo(uplo)) return report(info, name, 1);
    if (*n < 0) return report(info, name, 2);
    if (*lda < max1(*n)) return report(info, name, 4);
    if (*anorm < 0.0) return report(info, name, 5);
    const bool up = is_upper(uplo);
    const char* ul = up ? "Upper" : "Lower";
    auto latrs = [&](const char* tr, const char* normin, qv_complex* x, double* scale, double* cnorm) {
        f07tuzn_(ul, tr, "Non-unit", normin, n, a, lda, x, scale, cnorm, info, 5, static_cast<int>(std::strlen(tr)), 8,
                 1);
    };
    xp::chol_condition<qv_complex>(*n, up, *anorm, rcond, work, rwork, static_cast<int*>(nullptr), latrs);
}
