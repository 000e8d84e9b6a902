// Cholesky factorisation and solve in full storage: the unblocked kernel,
// the serial blocked factorisation, the plans and the engines' checks. The
// parallel factorisation's thread body is in f07_chol_team.hpp.
#pragma once
#include <algorithm>
#include <atomic>
#include <cmath>

#include "f/f07_chol_common.hpp"
#include "qorvex/frame.h"

namespace qv::chol {

// Error names (13 characters).
template <class T> struct Names;
template <> struct Names<double> {
    static constexpr const char* potrf = "F07FDF/DPOTRF";
    static constexpr const char* potf2 = "F07FDZ/DPOTF2";
    static constexpr const char* potrs = "F07FEF/DPOTRS";
    static constexpr const char* posv = "F07FAF/DPOSV ";
};
template <> struct Names<cplx> {
    static constexpr const char* potrf = "F07FRF/ZPOTRF";
    static constexpr const char* potf2 = "F07FRZ/ZPOTF2";
    static constexpr const char* potrs = "F07FSF/ZPOTRS";
    static constexpr const char* posv = "F07FNF/ZPOSV ";
};

// Argument checks shared by the factorisation engine, its parallel routine
// and the unblocked kernel: UPLO (1), N (2), LDA (4). True when they pass.
inline bool factor_args_ok(const char* uplo, int n, int lda, int* info, const char* name) {
    *info = 0;
    if (!valid_uplo(uplo)) return report(info, name, 1), false;
    if (n < 0) return report(info, name, 2), false;
    if (lda < max1(n)) return report(info, name, 4), false;
    return true;
}

// The unblocked factorisation of the n by n matrix at a, no checks: 0, or
// the order k of the first leading minor that is not positive definite (or
// whose pivot is NaN); A(k, k) then holds the failing value. Only the real
// part of a complex diagonal is read; the factor's diagonal is real.
template <class T>
int unblocked(bool upper, int n, T* a, int lda) {
    using O = Ops<T>;
    for (int j = 0; j < n; ++j) {
        T* ajj_p = at(a, lda, j, j);
        double ajj = upper ? re(*ajj_p) - O::dot_self(j, at(a, lda, 0, j), 1)
                           : re(*ajj_p) - O::dot_self(j, at(a, lda, j, 0), lda);
        if (ajj <= 0.0 || x02eazn_(&ajj)) {
            *ajj_p = from_real<T>(ajj);
            return j + 1;
        }
        ajj = std::sqrt(ajj);
        *ajj_p = from_real<T>(ajj);
        const int rest = n - j - 1;
        if (rest == 0) continue;
        if (upper) {
            // Row j right of the diagonal: A(j, j+1:n) -= A(0:j, j+1:n)ᵀ·conj(A(0:j, j)).
            O::conj(j, at(a, lda, 0, j), 1);
            O::gemv('T', j, rest, at(a, lda, 0, j + 1), lda, at(a, lda, 0, j), 1, at(a, lda, j, j + 1), lda);
            O::conj(j, at(a, lda, 0, j), 1);
            O::rscal(rest, 1.0 / ajj, at(a, lda, j, j + 1), lda);
        } else {
            O::conj(j, at(a, lda, j, 0), lda);
            O::gemv('N', rest, j, at(a, lda, j + 1, 0), lda, at(a, lda, j, 0), lda, at(a, lda, j + 1, j), 1);
            O::conj(j, at(a, lda, j, 0), lda);
            O::rscal(rest, 1.0 / ajj, at(a, lda, j + 1, j), 1);
        }
    }
    return 0;
}

// The published blocked order with block size nb, no checks.
template <class T>
int blocked(bool upper, int n, T* a, int lda, int nb) {
    using O = Ops<T>;
    if (n <= 0) return 0;
    if (nb <= 1) return unblocked(upper, n, a, lda);
    for (int j = 0; j < n; j += nb) {
        const int jb = std::min(nb, n - j), rest = n - j - jb;
        T* d = at(a, lda, j, j);
        if (upper) {
            O::herk('U', O::ct, jb, j, at(a, lda, 0, j), lda, d, lda);
            if (const int k = unblocked(true, jb, d, lda)) return k + j;
            if (rest > 0) {
                O::gemm(O::ct, 'N', jb, rest, j, at(a, lda, 0, j), lda, at(a, lda, 0, j + jb), lda,
                        at(a, lda, j, j + jb), lda);
                O::trsm('L', 'U', O::ct, jb, rest, d, lda, at(a, lda, j, j + jb), lda);
            }
        } else {
            O::herk('L', 'N', jb, j, at(a, lda, j, 0), lda, d, lda);
            if (const int k = unblocked(false, jb, d, lda)) return k + j;
            if (rest > 0) {
                O::gemm('N', O::ct, rest, jb, j, at(a, lda, j + jb, 0), lda, at(a, lda, j, 0), lda,
                        at(a, lda, j + jb, j), lda);
                O::trsm('R', 'L', O::ct, rest, jb, d, lda, at(a, lda, j + jb, j), lda);
            }
        }
    }
    return 0;
}

// B(j+1:n, j) = A(j+1:n, j) for every column: the strictly lower triangle.
template <class T>
void copy_strict_lower(int n, const T* a, int lda, T* b, int ldb) {
    for (int j = 0; j + 1 < n; ++j)
        std::copy(at(a, lda, j + 1, j), at(a, lda, n, j), at(b, ldb, j + 1, j));
}

// ---- plans -----------------------------------------------------------------
// Hidden switch (never exported): makes the plan ask for the scratch mode
// of the upper path, which the plan otherwise never requests.
inline std::atomic<bool> force_scratch{false};

struct FactorPlan {
    int variant, tblock, nb, chunk, active, scratch, adapt, load_num, load_den;
};

// Block size by the order m still to be factorised.
template <class T> inline int factor_block(int m) {
    if constexpr (is_complex_v<T>) return m < 1200 ? 128 : 256;
    else return m <= 750 ? 56 : (m <= 3000 ? 112 : 224);
}

template <class T>
FactorPlan factor_plan(const char* uplo, int n, int m, int nt) {
    FactorPlan p{};
    p.variant = nt >= 2 ? 3 : 1;
    p.tblock = Ops<T>::transpose_block(n, nt);
    p.nb = factor_block<T>(m);
    const bool lower_runs = (!is_upper(uplo) && p.variant == 1) || p.variant == 2;
    if (lower_runs) {
        if constexpr (is_complex_v<T>) p.chunk = std::max(2 * p.nb, m);
        else p.chunk = std::max(factor_block<T>(n), 2 * p.nb);
    } else {
        p.chunk = std::max(p.nb, m);
    }
    p.active = std::max(1, std::min(m, nt));
    p.scratch = force_scratch.load(std::memory_order_relaxed) ? 0 : 1;
    p.adapt = 0;
    p.load_num = is_complex_v<T> ? 7 : 10;
    p.load_den = 8;
    if (p.variant == 4) p.nb = is_complex_v<T> ? 64 : 112;
    return p;
}

struct SolvePlan {
    int variant_u, variant_l, nb[4], sw[4];
};

template <class T>
SolvePlan solve_plan(int n, int nt) {
    SolvePlan p{4, 4, {}, {}};
    int nb = 384, sw = 0;
    if constexpr (!is_complex_v<T>) {
        const int per = n / std::max(nt, 1);
        nb = per <= 200 ? 112 : (per <= 400 ? 224 : 448);
        sw = 1;
    }
    for (int k = 0; k < 4; ++k) p.nb[k] = nb, p.sw[k] = sw;
    return p;
}

// Bytes of the scratch buffer of the upper path's diagonal-block update.
template <class T> inline constexpr std::size_t kScratchBytes = is_complex_v<T> ? 4194304 : 2097152;

}  // namespace qv::chol
