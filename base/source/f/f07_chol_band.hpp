// Cholesky factorisation in symmetric band storage. The blocked sweep views
// the stored triangle of the band as a full matrix with leading dimension
// LDAB-1 (element (1,1) at AB(KD+1,1) for 'U', AB(1,1) for 'L'), so every
// block inside the band is an ordinary full-storage block; the corner block
// A13 (A31) that sticks out of the band goes through a 33 by 32 work array on
// the stack whose other triangle holds zeros. Narrow bands and block sizes
// of one go to the column kernel.
#pragma once
#include <algorithm>
#include <cmath>

#include "f/f07_chol_full.hpp"
#include "qorvex/f07_lu.h"

namespace qv::chol {

template <class T> struct BandNames;
template <> struct BandNames<double> {
    static constexpr const char* pbtrf = "F07HDF/DPBTRF";
    static constexpr const char* pbtf2 = "F07HDZ/DPBTF2";
    static constexpr const char* pbsv = "F07HAF/DPBSV ";
    static constexpr const char* table = "F07HDFN";
};
template <> struct BandNames<cplx> {
    static constexpr const char* pbtrf = "F07HRF/ZPBTRF";
    static constexpr const char* pbtf2 = "F07HRZ/ZPBTF2";
    static constexpr const char* pbsv = "F07HNF/ZPBSV ";
    static constexpr const char* table = "F07HRFN";
};

// UPLO (1), N (2), KD (3), LDAB (5).
inline bool band_args_ok(const char* uplo, int n, int kd, int ldab, int* info, const char* name) {
    *info = 0;
    if (!valid_uplo(uplo)) return report(info, name, 1), false;
    if (n < 0) return report(info, name, 2), false;
    if (kd < 0) return report(info, name, 3), false;
    if (ldab < kd + 1) return report(info, name, 5), false;
    return true;
}

// The column kernel: 'U' left-looking by dot products, 'L' right-looking by
// rank-one updates. Tests ajj <= 0 only.
template <class T>
int band_unblocked(bool upper, int n, int kd, T* ab, int ldab) {
    using O = Ops<T>;
    const int lv = max1(ldab - 1);
    for (int j = 0; j < n; ++j) {
        if (upper) {
            const int m = std::min(j, kd);
            T* x = at(ab, ldab, kd - m, j);
            O::trsv('U', O::ct, m, at(ab, ldab, kd, j - m), lv, x);
            const double ajj = re(*at(ab, ldab, kd, j)) - O::dot_self(m, x, 1);
            if (ajj <= 0.0) {
                *at(ab, ldab, kd, j) = from_real<T>(ajj);
                return j + 1;
            }
            *at(ab, ldab, kd, j) = from_real<T>(std::sqrt(ajj));
        } else {
            double ajj = re(*at(ab, ldab, 0, j));
            if (ajj <= 0.0) {
                *at(ab, ldab, 0, j) = from_real<T>(ajj);
                return j + 1;
            }
            ajj = std::sqrt(ajj);
            *at(ab, ldab, 0, j) = from_real<T>(ajj);
            const int kn = std::min(kd, n - j - 1);
            if (kn > 0) {
                O::rscal(kn, 1.0 / ajj, at(ab, ldab, 1, j), 1);
                O::her(kn, at(ab, ldab, 1, j), at(ab, ldab, 0, j + 1), lv);
            }
        }
    }
    return 0;
}

inline constexpr int kBandBlockCap = 32;
inline constexpr int kWorkLd = kBandBlockCap + 1;

template <class T>
int band_blocked(bool upper, int n, int kd, T* ab, int ldab, int nb) {
    using O = Ops<T>;
    const int ldv = ldab - 1;
    T* base = upper ? at(ab, ldab, kd, 0) : ab;
    auto V = [&](int i, int j) { return base + i + static_cast<idx>(j) * ldv; };
    T work[kWorkLd * kBandBlockCap];
    for (int c = 0; c < nb; ++c)
        for (int r = 0; r < nb; ++r)
            if (upper ? r < c : r > c) work[r + c * kWorkLd] = T(0);
    for (int i = 0; i < n; i += nb) {
        const int ib = std::min(nb, n - i);
        if (const int k = unblocked(upper, ib, V(i, i), ldv)) return i + k;
        if (i + ib >= n) break;
        const int i2 = std::min(kd - ib, n - i - ib), i3 = std::min(ib, n - i - kd);
        if (upper) {
            if (i2 > 0) {
                O::trsm('L', 'U', O::ct, ib, i2, V(i, i), ldv, V(i, i + ib), ldv);
                O::herk('U', O::ct, i2, ib, V(i, i + ib), ldv, V(i + ib, i + ib), ldv);
            }
            if (i3 > 0) {
                for (int c = 0; c < i3; ++c)
                    for (int r = c; r < ib; ++r) work[r + c * kWorkLd] = *V(i + r, i + kd + c);
                O::trsm('L', 'U', O::ct, ib, i3, V(i, i), ldv, work, kWorkLd);
                if (i2 > 0) O::gemm(O::ct, 'N', i2, i3, ib, V(i, i + ib), ldv, work, kWorkLd, V(i + ib, i + kd), ldv);
                O::herk('U', O::ct, i3, ib, work, kWorkLd, V(i + kd, i + kd), ldv);
                for (int c = 0; c < i3; ++c)
                    for (int r = c; r < ib; ++r) *V(i + r, i + kd + c) = work[r + c * kWorkLd];
            }
        } else {
            if (i2 > 0) {
                O::trsm('R', 'L', O::ct, i2, ib, V(i, i), ldv, V(i + ib, i), ldv);
                O::herk('L', 'N', i2, ib, V(i + ib, i), ldv, V(i + ib, i + ib), ldv);
            }
            if (i3 > 0) {
                for (int c = 0; c < ib; ++c)
                    for (int r = 0; r <= std::min(c, i3 - 1); ++r) work[r + c * kWorkLd] = *V(i + kd + r, i + c);
                O::trsm('R', 'L', O::ct, i3, ib, V(i, i), ldv, work, kWorkLd);
                if (i2 > 0) O::gemm('N', O::ct, i3, i2, ib, work, kWorkLd, V(i + ib, i), ldv, V(i + kd, i + ib), ldv);
                O::herk('L', 'N', i3, ib, work, kWorkLd, V(i + kd, i + kd), ldv);
                for (int c = 0; c < ib; ++c)
                    for (int r = 0; r <= std::min(c, i3 - 1); ++r) *V(i + kd + r, i + c) = work[r + c * kWorkLd];
            }
        }
    }
    return 0;
}

template <class T>
void band_factor(const char* uplo, int n, int kd, T* ab, int ldab, int* info) {
    if (!band_args_ok(uplo, n, kd, ldab, info, BandNames<T>::pbtrf)) return;
    if (n == 0) return;
    int nb = 0;
    const int spec = 1, get = 0;
    f07zazn_(&spec, BandNames<T>::table, &nb, &get, 7);
    nb = std::min(nb, kBandBlockCap);
    const bool upper = is_upper(uplo);
    if (nb <= 1 || nb > kd) *info = band_unblocked(upper, n, kd, ab, ldab);
    else *info = band_blocked(upper, n, kd, ab, ldab, nb);
}

}  // namespace qv::chol
