// Norms of a symmetric (real) or Hermitian (complex) matrix with one
// triangle in rectangular full packed storage, read in place in one pass.
// Off the diagonal an element counts with its modulus, for both of its
// positions; on the diagonal with |a| (real) or |Re a| (complex).
#pragma once
#include <algorithm>
#include <cmath>
#include <type_traits>

#include "f06_rfp_common.hpp"
#include "qorvex/f06_complex.h"
#include "qorvex/f06_real.h"
#include "qv/f06_real.hpp"

namespace qv::rfp {

// The moduli column sums, WORK(d) for every line d of the matrix, in one
// walk over the columns of the rectangle. Each column holds at most two runs
// of elements of one line d; a run adds each off-diagonal modulus to the
// other index's entry and to a running sum r, which goes to WORK(d) at its
// end together with the diagonal where the run holds it.
template <class T>
void column_sums(const Layout& lay, const T* a, double* work) {
    const int n = lay.n, s = lay.n1;
    auto off = [&](int d, int x) { return modulus(a[lay.pos_sym(d, x)]); };
    auto dg = [&](int d) { return std::fabs(real(a[lay.pos(d, d)])); };
    auto others = [&](int d, int x0, int x1, double r) {
        for (int x = x0; x <= x1; ++x) {
            const double v = off(d, x);
            work[x - 1] += v;
            r += v;
        }
        return r;
    };
    // (d, x0..x1) then (d, d)
    auto diag_last = [&](int d, int x0, int x1) { work[d - 1] += others(d, x0, x1, 0.0) + dg(d); };
    // (d, d) then (d, x0..x1): the normal form adds the diagonal on its own,
    // the transposed form starts the running sum with it.
    auto diag_first_normal = [&](int d, int x1) {
        work[d - 1] += dg(d);
        work[d - 1] += others(d, d + 1, x1, 0.0);
    };
    auto diag_first_trans = [&](int d, int x1) { work[d - 1] += others(d, d + 1, x1, dg(d)); };
    auto no_diag = [&](int d, int x0, int x1) { work[d - 1] += others(d, x0, x1, 0.0); };

    for (int i = 0; i < n; ++i) work[i] = 0.0;
    if (!lay.trans && lay.lower) {
        for (int c = s; c >= 1; --c) {
            if (!lay.odd) diag_last(s + c, s + 1, s + c - 1);
            else if (c >= 2) diag_last(s + c - 1, s + 1, s + c - 2);
            diag_first_normal(c, n);
        }
    } else if (!lay.trans) {
        for (int c = 1; c <= n - s; ++c) {
            diag_last(s + c, 1, s + c - 1);
            if (c <= s) diag_first_normal(c, s);
        }
    } else if (lay.lower) {
        const int cols = lay.odd ? n : n + 1;
        for (int c = 1; c <= cols; ++c) {
            const int e = lay.odd ? c : c - 1;
            if (e >= 1) {
                if (e <= s) diag_last(e, 1, e - 1);
                else no_diag(e, 1, s);
            }
            if (s + c <= n) diag_first_trans(s + c, n);
        }
    } else {
        const int cols = lay.odd ? n : n + 1;
        for (int c = 1; c <= cols; ++c) {
            const int f = c - s - 1;
            if (f >= 1) diag_last(f, 1, f - 1);
            if (c <= n) {
                if (c >= s + 1) diag_first_trans(c, n);
                else no_diag(c, s + 1, n);
            }
        }
    }
}

// The off-diagonal runs of the Frobenius norm, in the order they are fed to
// the scaled sum of squares; each run is consecutive in the array and is
// given by its first element (i, j) of the held triangle and its length.
template <class Feed>
void off_diagonal_runs(const Layout& lay, Feed feed) {
    const int n = lay.n, s = lay.n1;
    if (!lay.trans && lay.lower) {
        for (int j = 1; j <= s; ++j) feed(j + 1, j, n - j);
        for (int i = s + 2; i <= n; ++i) feed(i, s + 1, i - 1 - s);
    } else if (!lay.trans) {
        for (int i = 1; i <= s - 1; ++i) feed(i, i + 1, s - i);
        for (int j = s + 1; j <= n; ++j) feed(1, j, j - 1);
    } else if (lay.lower) {
        for (int i = 2; i <= n; ++i) feed(i, 1, std::min(i - 1, s));
        for (int j = s + 1; j <= n - 1; ++j) feed(j + 1, j, n - j);
    } else {
        for (int j = 2; j <= s; ++j) feed(1, j, j - 1);
        for (int i = 1; i <= n - 1; ++i) {
            const int j0 = std::max(i + 1, s + 1);
            feed(i, j0, n - j0 + 1);
        }
    }
}

inline void sum_squares(int len, const double* x, int inc, double& scale, double& sumsq) {
    f06fjfn_(&len, x, &inc, &scale, &sumsq);
}
inline void sum_squares(int len, const cplx* x, int inc, double& scale, double& sumsq) {
    f06kjfn_(&len, x, &inc, &scale, &sumsq);
}

// The diagonal's share of the Frobenius norm, after the doubled off-diagonal
// sum. Real: the diagonal of T11, then of T22, each a run LDA+1 apart.
// Complex: |Re a| of every diagonal position in storage order (the two
// diagonals interleave in the array).
inline void diagonal_squares(const Layout& lay, const double* a, double& scale, double& sumsq) {
    const int s = lay.n1, step = lay.ld + 1;
    sum_squares(s, a + lay.pos(1, 1), step, scale, sumsq);
    sum_squares(lay.n - s, a + lay.pos(s + 1, s + 1), step, scale, sumsq);
}
inline void diagonal_squares(const Layout& lay, const cplx* a, double& scale, double& sumsq) {
    const int s = lay.n1;
    int i1 = 1, i2 = s + 1;
    while (i1 <= s || i2 <= lay.n) {
        int d;
        if (i2 > lay.n || (i1 <= s && lay.pos(i1, i1) < lay.pos(i2, i2))) d = i1++;
        else d = i2++;
        const double x = std::fabs(a[lay.pos(d, d)].real());
        if (x != 0.0 || std::isnan(x)) qv::f06::sumsq_step(x, scale, sumsq);
    }
}

template <class T>
double norm(const char* norm_p, const char* transr_p, const char* uplo_p, int n, const T* a, double* work) {
    if (n <= 0) return 0.0;
    if (n == 1) return modulus(a[0]);   // its imaginary part included, whatever NORM says
    const char which = sel::letter(norm_p);
    const Layout lay(n, sel::letter(transr_p) == Field<T>::ct, sel::letter(uplo_p) != 'U');

    if (which == 'M') {
        double v = 0.0;
        if constexpr (std::is_same_v<T, double>) {
            const std::ptrdiff_t len = static_cast<std::ptrdiff_t>(n) * (n + 1) / 2;
            for (std::ptrdiff_t x = 0; x < len; ++x)
                if (std::fabs(a[x]) > v) v = std::fabs(a[x]);
        } else {
            // The largest magnitude that is not a NaN does not depend on the
            // order of the visit.
            for (int j = 1; j <= n; ++j)
                for (int i = lay.lower ? j : 1; i <= (lay.lower ? n : j); ++i) {
                    const double m = i == j ? std::fabs(real(a[lay.pos(i, j)])) : modulus(a[lay.pos(i, j)]);
                    if (m > v) v = m;
                }
        }
        return v;
    }
    if (which == '1' || which == 'O' || which == 'I') {
        column_sums(lay, a, work);
        const int one = 1;
        const int i = qv::vendor::idamax(&n, work, &one);
        return work[i - 1];
    }
    if (which == 'F' || which == 'E') {
        double scale = 0.0, sumsq = 1.0;
        off_diagonal_runs(lay, [&](int i, int j, int len) {
            if (len > 0) sum_squares(len, a + lay.pos(i, j), 1, scale, sumsq);
        });
        sumsq = 2.0 * sumsq;
        diagonal_squares(lay, a, scale, sumsq);
        return scale * std::sqrt(sumsq);
    }
    return 0.0;
}

}  // namespace qv::rfp
