// This library's own refinement with error bounds, packed storage, complex: residual
// correction with the factor, then the componentwise backward error and the
// estimated forward error bound.
#include <algorithm>

#include "f/f07_chol_expert.hpp"
#include "qorvex/f07_chol_expert.h"

extern "C" void f07gvzn_(const char* uplo, const int* n, const int* nrhs, const qv_complex* ap, const qv_complex* afp,
                         const qv_complex* b, const int* ldb, qv_complex* x, const int* ldx, double* ferr, double* berr,
                         qv_complex* work, double* rwork, int* info, int) {
    using namespace qv::chol;
    constexpr const char* name = "F07GVF/ZPPRFS";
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
    const qv_complex mone(-1.0), pone(1.0);
    auto symv = [&](const qv_complex* x, qv_complex* r) {
        qv::vendor::zhpmv(uplo, n, &mone, ap, x, &one, &pone, r, &one, 1);
    };
    auto solve = [&](qv_complex* r) { f07gsfn_(uplo, n, &one, afp, r, n, info, 1); };
    const xp::PackedMat<const qv_complex> m{ap, *n, is_upper(uplo)};
    xp::own_refine<qv_complex>(m, *nrhs, b, *ldb, x, *ldx, ferr, berr, rwork, work, work + nn,
                               static_cast<int*>(nullptr), static_cast<double>(*n) + 1.0, symv, solve);
}
