// This library's own refinement with error bounds, full storage, real: residual
// correction with the factor, then the componentwise backward error and the
// estimated forward error bound.
#include <algorithm>

#include "f/f07_chol_expert.hpp"
#include "qorvex/f07_chol_expert.h"

extern "C" void f07fhzn_(const char* uplo, const int* n, const int* nrhs, const double* a, const int* lda,
                         const double* af, const int* ldaf, const double* b, const int* ldb, double* x, const int* ldx,
                         double* ferr, double* berr, double* work, int* iwork, int* info, int) {
    using namespace qv::chol;
    constexpr const char* name = "F07FHF/DPORFS";
    *info = 0;
    if (!valid_uplo(uplo)) return report(info, name, 1);
    if (*n < 0) return report(info, name, 2);
    if (*nrhs < 0) return report(info, name, 3);
    if (*lda < max1(*n)) return report(info, name, 5);
    if (*ldaf < max1(*n)) return report(info, name, 7);
    if (*ldb < max1(*n)) return report(info, name, 9);
    if (*ldx < max1(*n)) return report(info, name, 11);
    if (*n == 0) {
        std::fill(ferr, ferr + std::max(0, *nrhs), 0.0);
        std::fill(berr, berr + std::max(0, *nrhs), 0.0);
        return;
    }
    if (*nrhs == 0) return;
    const int one = 1;
    const idx nn = *n;
    const double mone(-1.0), pone(1.0);
    auto symv = [&](const double* x, double* r) {
        qv::vendor::dsymv(uplo, n, &mone, a, lda, x, &one, &pone, r, &one, 1);
    };
    auto solve = [&](double* r) { f07fefn_(uplo, n, &one, af, ldaf, r, n, info, 1); };
    const xp::FullMat<const double> m{a, *lda, *n, is_upper(uplo)};
    xp::own_refine<double>(m, *nrhs, b, *ldb, x, *ldx, ferr, berr, work, work + nn, work + 2 * nn, iwork,
                           static_cast<double>(*n) + 1.0, symv, solve);
}
