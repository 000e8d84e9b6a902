// Cholesky factorisation in packed storage, column by column with level-2
// operations: an upper factor by a triangular solve and an inner product per
// column, a lower one by scaling a column and a rank-one update of the
// trailing triangle. The pivot test is AJJ <= 0 alone, so a NaN runs on.
// Packed positions are formed in 64 bits.
#pragma once
#include <cmath>

#include "f/f07_chol_common.hpp"

namespace qv::chol {

template <class T>
int packed_factor(bool upper, int n, T* ap) {
    using O = Ops<T>;
    if (upper) {
        for (int j = 0; j < n; ++j) {
            const idx jc = static_cast<idx>(j) * (j + 1) / 2, jj = jc + j;
            if (j > 0) O::tpsv('U', O::ct, j, ap, ap + jc);
            const double ajj = re(ap[jj]) - O::dot_self(j, ap + jc, 1);
            if (ajj <= 0.0) {
                ap[jj] = from_real<T>(ajj);
                return j + 1;
            }
            ap[jj] = from_real<T>(std::sqrt(ajj));
        }
        return 0;
    }
    idx jj = 0;
    for (int j = 0; j < n; ++j) {
        double ajj = re(ap[jj]);
        if (ajj <= 0.0) {
            ap[jj] = from_real<T>(ajj);
            return j + 1;
        }
        ajj = std::sqrt(ajj);
        ap[jj] = from_real<T>(ajj);
        const int rest = n - j - 1;
        if (rest > 0) {
            O::rscal(rest, 1.0 / ajj, ap + jj + 1, 1);
            O::hpr(rest, ap + jj + 1, ap + jj + rest + 1);
        }
        jj += rest + 1;
    }
    return 0;
}

}  // namespace qv::chol
