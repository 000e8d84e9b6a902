// Triangular solve with the triangle in rectangular full packed storage:
// op(A)·X = alpha·B (side 'L') or X·op(A) = alpha·B (side 'R'). The two
// diagonal triangles and the off-diagonal block of A are handed in place to
// two triangular solves and one general product:
//   solve the block of B that op(A) reaches first, scaled by alpha;
//   fold it into the other block: B_s := alpha·B_s - (off-diagonal)·B_f;
//   solve the other block, scale 1.
// Every element of B is thus scaled exactly once.
#pragma once
#include "f06_rfp_common.hpp"

namespace qv::rfp {

template <class T>
void solve(const char* transr_p, const char* side_p, const char* uplo_p, const char* trans_p, const char* diag_p,
           int m, int n, const T& alpha, const T* a, T* b, int ldb, const char* name) {
    constexpr char tr = Field<T>::ct;
    const char transr = sel::letter(transr_p), side = sel::letter(side_p), uplo = sel::letter(uplo_p),
               trans = sel::letter(trans_p), diag = sel::letter(diag_p);
    int info = 0;
    if (transr != 'N' && transr != tr) info = 1;
    else if (side != 'L' && side != 'R') info = 2;
    else if (uplo != 'L' && uplo != 'U') info = 3;
    else if (trans != 'N' && trans != tr) info = 4;
    else if (diag != 'N' && diag != 'U') info = 5;
    else if (m < 0) info = 6;
    else if (n < 0) info = 7;
    else if (ldb < qv::l3::imax1(m)) info = 11;
    if (info != 0) return qv::l3::report(name, 13, info);

    if (m == 0 || n == 0) return;
    if (qv::is_zero(alpha)) {
        for (int j = 0; j < n; ++j)
            for (int i = 0; i < m; ++i) qv::l3::at(b, ldb, i, j) = T(0);
        return;
    }

    const bool left = side == 'L';
    const int order = left ? m : n;
    if (order == 1) {
        // A single diagonal element, read only for a non-unit diagonal; in
        // the complex layouts a transposed form or a conjugated operation
        // (not both) sees its conjugate.
        const bool unit = diag == 'U';
        const T d = unit ? T(1) : (transr == 'N') == (trans == 'N') ? a[0] : qv::conj(a[0]);
        const int len = left ? n : m;
        const std::ptrdiff_t step = left ? ldb : 1;
        for (std::ptrdiff_t i = 0; i < len; ++i) {
            T& x = b[i * step];
            const T t = qv::mul(alpha, x);
            x = unit ? t : qv::divide(t, d);
        }
        return;
    }

    const Layout lay(order, transr != 'N', uplo == 'L');
    // op(A) is lower triangular for A lower and op = N, or A upper and op
    // transposed; a lower op(A) is solved from its first block on the left,
    // from its second on the right.
    const bool op_lower = (uplo == 'L') == (trans == 'N');
    const bool first_is_1 = left == op_lower;
    const Block& tf = first_is_1 ? lay.t11 : lay.t22;
    const Block& ts = first_is_1 ? lay.t22 : lay.t11;
    const int nf = first_is_1 ? lay.n1 : lay.n2, ns = first_is_1 ? lay.n2 : lay.n1;
    const std::ptrdiff_t split = left ? lay.n1 : static_cast<std::ptrdiff_t>(lay.n1) * ldb;
    T* bf = first_is_1 ? b : b + split;
    T* bs = first_is_1 ? b + split : b;
    // A block held transposed is used with the opposite operation.
    auto op_of = [&](const Block& blk) { return sel::str((trans == 'N') != blk.held_t ? 'N' : tr); };
    const char* sd = sel::str(side);
    const T minus_one(-1), one(1);

    trsm(sd, sel::str(tf.uplo), op_of(tf), diag_p, left ? nf : m, left ? n : nf, alpha, a + tf.off, lay.ld, bf,
         ldb);
    if (left)
        gemm(op_of(lay.toff), "N", ns, n, nf, minus_one, a + lay.toff.off, lay.ld, bf, ldb, alpha, bs, ldb);
    else
        gemm("N", op_of(lay.toff), m, ns, nf, minus_one, bf, ldb, a + lay.toff.off, lay.ld, alpha, bs, ldb);
    trsm(sd, sel::str(ts.uplo), op_of(ts), diag_p, left ? ns : m, left ? n : ns, one, a + ts.off, lay.ld, bs, ldb);
}

}  // namespace qv::rfp
