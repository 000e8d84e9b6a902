// The thread body of the parallel Cholesky factorisation in full storage:
// every thread of the region runs `factor_team`. The team plans, splits and
// transposes by the size the region actually has (w01aayn), so a team smaller
// or larger than the probed one leaves no column undone and reads nothing
// past the matrix.
//
// Upper path: block rows of U with one block of look-ahead. At block column
// J every thread finishes the previous block row JP on its own columns
// (a product with the rows above, then a solve with U(JP, JP)); thread 0,
// whose columns start at J, also updates and factorises the next diagonal
// block. Its share is the even share of the columns plus an allowance for
// that block (the load ratio), and the block is halved while the shares
// would leave it no room.
//
// Lower path: right-looking with one block of look-ahead; the trailing
// columns go out in blocks of the chunk width, thread t taking block t and
// its mirror 2·NA−1−t of every group of 2·NA so that the triangle's uneven
// columns balance.
#pragma once
#include <omp.h>

#include <algorithm>
#include <cmath>

#include "f/f07_chol_full.hpp"
#include "qorvex/services.h"

namespace qv::chol {

template <class T>
struct Team {
    const char* uplo;
    int n;
    T* a;
    int lda;
    int* info;  // shared: written by thread 0 only, read after a barrier
    T* scratch;
    bool use_scratch;
    int nt, t;

    T* A(int i, int j) const { return at(a, lda, i - 1, j - 1); }  // 1-based

    // The diagonal block at (J, J) of order kb: update with the rows above
    // it, then factorise; thread 0 only.
    void diagonal_upper(int J, int kb) {
        using O = Ops<T>;
        if (use_scratch) {
            copy_strict_lower(kb, A(J, J), lda, scratch, kb);
            O::gemm(O::ct, 'N', kb, kb, J - 1, A(1, J), lda, A(1, J), lda, A(J, J), lda);
            copy_strict_lower(kb, scratch, kb, A(J, J), lda);
        } else {
            O::herk('U', O::ct, kb, J - 1, A(1, J), lda, A(J, J), lda);
        }
        if (const int k = unblocked(true, kb, A(J, J), lda)) *info = k + J - 1;
    }

    void upper_path() {
        using O = Ops<T>;
        int J = 1, kb = factor_plan<T>(uplo, n, n, nt).nb, jp = 1, kp = 0;
        for (int iter = 0; iter < n; ++iter) {
#pragma omp barrier
            const int m = n - J + 1;
            const FactorPlan q = factor_plan<T>(uplo, n, m, nt);
            kb = std::min(kb, m);
            if (J == 1) {
                if (t == 0)
                    if (const int k = unblocked(true, kb, A(1, 1), lda)) *info = k;
            } else {
                int first = J, count = 0;
                const int na = q.active;
                if (na <= 1) {
                    if (t == 0) count = m;
                } else {
                    long long ln = q.load_num;
                    const long long ld = q.load_den;
                    int e = 0, w = 0, qq = 0;
                    auto split = [&] {
                        if (q.adapt) ln += static_cast<long long>(std::trunc(2.0 * ld * kb / (J - 1)));
                        e = static_cast<int>((kb * ln) / ld);
                        const int s = (m + e + na - 1) / na - e;
                        w = std::min(m, std::max(kb, s));
                        qq = (m - w) / (na - 1);
                    };
                    split();
                    while (w <= kb && kb > 8 && w >= qq) {
                        kb >>= 1;
                        split();
                    }
                    if (t == 0) {
                        count = w;
                    } else if (t < na) {
                        const int r = m - w, b = t - 1, p = na - 1;
                        count = (r + na - 1 - t) / p;
                        first = J + w + b * (r / p) + std::min(b, r % p);
                    }
                }
                for (int c0 = first; c0 < first + count; c0 += q.chunk) {
                    const int nc = std::min(q.chunk, first + count - c0);
                    if (jp > 1) O::gemm(O::ct, 'N', kp, nc, jp - 1, A(1, jp), lda, A(1, c0), lda, A(jp, c0), lda);
                    O::trsm('L', 'U', O::ct, kp, nc, A(jp, jp), lda, A(jp, c0), lda);
                    if (c0 <= J) diagonal_upper(J, kb);
                }
            }
            jp = J;
            kp = kb;
            J += kb;
#pragma omp barrier
            if (*info != 0 || kb <= 0 || kb == m) break;
        }
    }

    // The trailing update of the columns c0..c0+w-1 by block column jp.
    void update_lower(int c, int width, int J, int jp, int kp) {
        using O = Ops<T>;
        const int c0 = std::max(c, J), last = std::min(n, c + width - 1), w = last - c0 + 1;
        if (w <= 0) return;
        O::herk('L', 'N', w, kp, A(c0, jp), lda, A(c0, c0), lda);
        if (c0 + w <= n)
            O::gemm('N', O::ct, n - c0 - w + 1, w, kp, A(c0 + w, jp), lda, A(c0, jp), lda, A(c0 + w, c0), lda);
    }

    void lower_path() {
        using O = Ops<T>;
#pragma omp barrier
        int kb = std::min(factor_plan<T>(uplo, n, n, nt).nb, n);
        if (t == 0)
            if (const int k = unblocked(false, kb, A(1, 1), lda)) *info = k;
#pragma omp barrier
        if (*info != 0) return;
        {
            const int r = n - kb;
            const int count = (r + nt - 1 - t) / nt, start = kb + 1 + t * (r / nt) + std::min(t, r % nt);
            if (count > 0) O::trsm('R', 'L', O::ct, count, kb, A(1, 1), lda, A(start, 1), lda);
        }
        int jp = 1, kp = kb, J = kb + 1;
        for (int iter = 0; iter < n && J <= n; ++iter) {
#pragma omp barrier
            const int m = n - J + 1;
            const FactorPlan q = factor_plan<T>(uplo, n, m, nt);
            kb = std::min(q.nb, m);
            const int na = q.active, cw = q.chunk;
            const long long g = 2LL * na * cw;
            if (t < na) {
                for (long long c = J - cw / 2 + static_cast<long long>(t) * cw; c <= n; c += g) {
                    update_lower(static_cast<int>(c), cw, J, jp, kp);
                    const long long c2 = c + static_cast<long long>(2 * (na - t) - 1) * cw;
                    if (c2 <= n) update_lower(static_cast<int>(c2), cw, J, jp, kp);
                    if (c <= J) {
                        if (const int k = unblocked(false, kb, A(J, J), lda)) *info = k + J - 1;
                        else if (J + kb <= n)
                            O::trsm('R', 'L', O::ct, n - J - kb + 1, kb, A(J, J), lda, A(J + kb, J), lda);
                    }
                }
            }
            jp = J;
            kp = kb;
            J += kb;
#pragma omp barrier
            if (*info != 0 || kb <= 0 || kb == m) break;
        }
    }

    void run() {
        const FactorPlan p = factor_plan<T>(uplo, n, n, nt);
        const bool upper = is_upper(uplo);
        bool run_upper = upper, transposed = false;
        if (p.variant == 3) run_upper = true, transposed = !upper;
        else if (p.variant != 1) run_upper = false, transposed = upper;
        if (transposed) {
            Ops<T>::transpose(nt, t, p.tblock, n, a, lda);
#pragma omp barrier
        }
        if (run_upper) upper_path();
        else lower_path();
#pragma omp barrier
        if (transposed) Ops<T>::transpose(nt, t, p.tblock, n, a, lda);
    }
};

// The parallel routine: the checks again, then one region.
template <class T>
void factor_parallel(const char* uplo, int n, T* a, int lda, int* info, T* scratch, int scratch_flag) {
    if (!factor_args_ok(uplo, n, lda, info, Names<T>::potrf)) return;
    if (n == 0) return;
    int shared_info = 0;
    const bool use_scratch = scratch_flag == 1 && scratch != nullptr;
#pragma omp parallel default(none) shared(uplo, n, a, lda, shared_info, scratch, use_scratch)
    {
        int nt = 1, t = 0;
        w01aayn_(&nt);
        w01aaxn_(&nt, &t);
        Team<T>{uplo, n, a, lda, &shared_info, scratch, use_scratch, nt, t}.run();
    }
    *info = shared_info;
}

}  // namespace qv::chol
