// This library's own refinement with error bounds, band storage, complex: residual
// correction with the factor, then the componentwise backward error and the
// estimated forward error bound.
#include <algorithm>

#include "f/f07_chol_expert.hpp"
#include "qorvex/f07_chol_expert.h"

extern "C" void f07hvzn_(const char* uplo, const int* n, const int* kd, const int* nrhs, const qv_complex* ab,
                         const int* ldab, const qv_complex* afb, const int* ldafb, const qv_complex* b, const int* ldb,
                         qv_complex* x, const int* ldx, double* ferr, double* berr, qv_complex* work, double* rwork,
                         int* info, int) {
    using namespace qv::chol;
    constexpr const char* name = "F07HVF/ZPBRFS";
    *info = 0;
    if (!valid_uplo(uplo)) return report(info, name, 1);
    if (*n < 0) return report(info, name, 2);
    if (*kd < 0) return report(info, name, 3);
    if (*nrhs < 0) return report(info, name, 4);
    if (*ldab < *kd + 1) return report(info, name, 6);
    if (*ldafb < *kd + 1) return report(info, name, 8);
    if (*ldb < max1(*n)) return report(info, name, 10);
    if (*ldx < max1(*n)) return report(info, name, 12);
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
        qv::vendor::zhbmv(uplo, n, kd, &mone, ab, ldab, x, &one, &pone, r, &one, 1);
    };
    auto solve = [&](qv_complex* r) { f07hsfn_(uplo, n, kd, &one, afb, ldafb, r, n, info, 1); };
    const xp::BandMat<const qv_complex> m{ab, *ldab, *kd, *n, is_upper(uplo)};
    xp::own_refine<qv_complex>(
        m, *nrhs, b, *ldb, x, *ldx, ferr, berr, rwork, work, work + nn, static_cast<int*>(nullptr),
        static_cast<double>(std::min(static_cast<long long>(*n) + 1, 2LL * *kd + 2)), symv, solve);
}
