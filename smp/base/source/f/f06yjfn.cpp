// The triangular solve (DTRSM): checks, the trivial cases, then one parallel
// region in which every thread solves its static share of the right-hand
// sides (columns of B for side 'L', rows for side 'R') through the blocking
// levels, with a private workspace; a thread whose workspace cannot be
// allocated solves its share unblocked.
#include <cmath>
#include <climits>
#include <cstdlib>

#include "../../../../base/source/f/f06_l3_trsm.hpp"

namespace {

int truncate_to_int(double v) {
    if (!(v > static_cast<double>(INT_MIN) - 1.0 && v < static_cast<double>(INT_MAX) + 1.0)) return INT_MIN;
    return static_cast<int>(v);
}

}  // namespace

extern "C" void f06yjvn_(const char* side, const char* uplo, const char* transa, const char* diag, const int* m,
                         const int* n, const double* alpha, const double* a, const int* lda, double* b,
                         const int* ldb, double* work, const int* lwork, const char* name, int side_len,
                         int uplo_len, int transa_len, int diag_len, int name_len) {
    if (*m == 0 || *n == 0) return;
    if (*lwork != 0) return f06yjwn_(side, uplo, transa, diag, m, n, alpha, a, lda, b, ldb, work, lwork, 1, 1, 1, 1);
    double answer = 0.0;
    int len = -1;
    f06yjwn_(side, uplo, transa, diag, m, n, alpha, a, lda, b, ldb, &answer, &len, 1, 1, 1, 1);
    len = truncate_to_int(answer);
    if (len <= 1) return f06yjwn_(side, uplo, transa, diag, m, n, alpha, a, lda, b, ldb, &answer, &len, 1, 1, 1, 1);
    // A multiple of 16, 17 to 32 elements beyond the answer.
    const int rounded = (len & ~15) + 32;
    double* buf = static_cast<double*>(std::malloc(sizeof(double) * static_cast<std::size_t>(rounded)));
    if (!buf) return f06yjun_(side, uplo, transa, diag, m, n, alpha, a, lda, b, ldb, name, 1, 1, 1, 1, name_len);
    f06yjwn_(side, uplo, transa, diag, m, n, alpha, a, lda, b, ldb, buf, &rounded, 1, 1, 1, 1);
    work[0] = static_cast<double>(rounded);
    std::free(buf);
}

extern "C" void f06yjfn_(const char* side, const char* uplo, const char* transa, const char* diag, const int* m,
                         const int* n, const double* alpha, const double* a, const int* lda, double* b,
                         const int* ldb, const char* name, int side_len, int uplo_len, int transa_len, int diag_len,
                         int name_len) {
    if (const int info = qv::l3::trsm_check(side, uplo, transa, diag, *m, *n, *lda, *ldb))
        return qv::l3::report(name, name_len, info);
    if (*m == 0 || *n == 0) return;
    if (qv::l3::is_zero(*alpha)) return qv::l3::zero_block(*m, *n, b, *ldb);

    const bool left = qv::l3::letter(side) == 'L';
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
        double work[1] = {0.0};
        const int lwork = 0;
        if (left)
            f06yjvn_(side, uplo, transa, diag, m, &count, alpha, a, lda, b + (first - 1) * ldb64, ldb, work, &lwork,
                     name, 1, 1, 1, 1, name_len);
        else
            f06yjvn_(side, uplo, transa, diag, &count, n, alpha, a, lda, b + (first - 1), ldb, work, &lwork, name, 1,
                     1, 1, 1, name_len);
    }
}
