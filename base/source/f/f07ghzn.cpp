// This library's own refinement with error bounds, packed storage, real: residual
// correction with the factor, then the componentwise backward error and the
// estimated forward error bound.
#include <algorithm>

#include "f/f07_chol_expert.hpp"
#include "qorvex/f07_chol_expert.h"

extern "C" void f07ghzn_(const char* uplo, const int* n, const int* nrhs, const double* ap, const double* afp,
                         const double* b, const int* ldb, double* x, const int* ldx, double* ferr, double* berr,
                         double* work, int* iwork, int* info, int) {
    using namespace qv::chol;
    constexpr const char* name = "F07GHF/DPPRFS";
    *info = 0;
    if (!valid_uplo(uplo)) return report(info, name, 1);
    if (*n < 0) return report(info, name, 2);
    if (*nrhs < 0) return report(info, name, 3);
    if (*ldb < max1(*n)) return report(info, name, 7);
    if (*ldx < max1(*n)) return report(info, name, 9);
    if (*n == 0) {
        std::fill(ferr, ferr + std::max(0, *nrhs), 0.0);
        std::fill(berr, berr + std::max(0, *nrhs), 0.0);
        return;
    }
    if (*nrhs == 0) return;
    const int one = 1;
    const idx nn = *n;
    const double mone(-1.0), pone(1.0);
    auto symv = [&](const double* x, double* r) { qv::vendor::dspmv(uplo, n, &mone, ap, x, &one, &pone, r, &one, 1); };
    auto solve = [&](double* r) { f07gefn_(uplo, n, &one, afp, r, n, info, 1); };
    const xp::PackedMat<const double> m{ap, *n, is_upper(uplo)};
    xp::own_refine<double>(m, *nrhs, b, *ldb, x, *ldx, ferr, berr, work, work + nn, work + 2 * nn, iwork,
                           static_cast<double>(*n) + 1.0, symv, solve);
}
