// The triangular solve's thread split and per-thread driver, for every
// element type: the engine checks, handles the empty and alpha = 0 cases and
// opens one parallel region in which each thread solves its static share of
// the right-hand sides (columns of B for side 'L', rows for side 'R', shared
// by the frame's thread services); the driver queries the blocking levels
// for their workspace, allocates it and solves, or solves unblocked when the
// allocation fails.
#pragma once
#include <climits>
#include <cstdlib>

#include "f06_l3_trsm.hpp"
#include "qorvex/services.h"

namespace qv::l3 {

inline int truncate_to_int(double v) {
    if (!(v > static_cast<double>(INT_MIN) - 1.0 && v < static_cast<double>(INT_MAX) + 1.0)) return INT_MIN;
    return static_cast<int>(v);
}

// The per-thread driver. `level` is the first blocking level, `unblocked`
// the solver without workspace.
template <class T, class Level, class Unblocked>
void trsm_thread(const char* side, const char* uplo, const char* transa, const char* diag, const int* m,
                 const int* n, const T* alpha, const T* a, const int* lda, T* b, const int* ldb, T* work,
                 const int* lwork, const char* name, int name_len, Level level, Unblocked unblocked) {
    if (*m == 0 || *n == 0) return;
    if (*lwork != 0) return level(side, uplo, transa, diag, m, n, alpha, a, lda, b, ldb, work, lwork, 1, 1, 1, 1);
    T answer = T(0);
    int len = -1;
    level(side, uplo, transa, diag, m, n, alpha, a, lda, b, ldb, &answer, &len, 1, 1, 1, 1);
    len = truncate_to_int(std::real(answer));
    if (len <= 1) return level(side, uplo, transa, diag, m, n, alpha, a, lda, b, ldb, &answer, &len, 1, 1, 1, 1);
    // A multiple of 16, 17 to 32 elements beyond the answer.
    const int rounded = (len & ~15) + 32;
    T* buf = static_cast<T*>(std::malloc(sizeof(T) * static_cast<std::size_t>(rounded)));
    if (!buf) return unblocked(side, uplo, transa, diag, m, n, alpha, a, lda, b, ldb, name, 1, 1, 1, 1, name_len);
    level(side, uplo, transa, diag, m, n, alpha, a, lda, b, ldb, buf, &rounded, 1, 1, 1, 1);
    work[0] = T(static_cast<double>(rounded));
    std::free(buf);
}

// The engine; `driver` is the exported per-thread driver.
template <class T, class Driver>
void trsm_threads(const char* side, const char* uplo, const char* transa, const char* diag, const int* m,
                  const int* n, const T* alpha, const T* a, const int* lda, T* b, const int* ldb, const char* name,
                  int name_len, Driver driver) {
    if (const int info = trsm_check(side, uplo, transa, diag, *m, *n, *lda, *ldb)) return report(name, name_len, info);
    if (*m == 0 || *n == 0) return;
    if (is_zero(*alpha)) return zero_block(*m, *n, b, *ldb);

    const bool left = sel::letter(side) == 'L';
    const std::ptrdiff_t ldb64 = *ldb > 0 ? *ldb : 0;
#pragma omp parallel
    {
        // This thread's share of the right-hand sides: the static partition.
        int t, me, first, last;
        w01aayn_(&t);
        w01aaxn_(&t, &me);
        const int items = left ? *n : *m;
        w01aawn_(&t, &me, &items, &first, &last);
        const int count = last - first + 1;
        T work[1] = {T(0)};
        const int lwork = 0;
        if (left)
            driver(side, uplo, transa, diag, m, &count, alpha, a, lda, b + (first - 1) * ldb64, ldb, work, &lwork,
                   name, 1, 1, 1, 1, name_len);
        else
            driver(side, uplo, transa, diag, &count, n, alpha, a, lda, b + (first - 1), ldb, work, &lwork, name, 1,
                   1, 1, 1, name_len);
    }
}

}  // namespace qv::l3
