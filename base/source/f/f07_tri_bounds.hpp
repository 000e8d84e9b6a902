// Error bounds for computed solutions of a triangular system (the published
// TRRFS, TPRFS and TBRFS algorithms, one pass per right-hand side, X only
// read): the componentwise backward error BERR and the forward bound FERR,
// the latter from the 1-norm estimate of ‖inv(op(A))·diag(W)‖∞ with
// W = |r| + c·ε·(|op(A)|·|x| + |b|). One template serves the real and complex
// routines in the three storage forms.
#pragma once
#include "f/f07_tri_common.hpp"
#include "qorvex/f06_matrix.h"
#include "qorvex/frame.h"

namespace qv::tri {

// `bad_rest` is the position of the first bad argument after N (NRHS, KD and
// the leading dimensions, in the member's order), or 0. `aux` is IWORK (real)
// or RWORK (complex).
template <class T, class S, class Aux>
void error_bounds(const char* uplo, const char* trans, const char* diag, int n, int nrhs, const S& st, int bad_rest,
                  const T* b, int ldb, const T* x, int ldx, double* ferr, double* berr, T* work, Aux* aux, int* info,
                  const char* text, int c) {
    constexpr bool cplx = is_complex_v<T>;
    using B = Blas<T>;
    *info = 0;
    int bad = 0;
    const char cu = letter(uplo), ct = letter(trans), cd = letter(diag);
    if (!valid_uplo(cu)) bad = 1;
    else if (!valid_trans(ct)) bad = 2;
    else if (!valid_diag(cd)) bad = 3;
    else if (n < 0) bad = 4;
    else bad = bad_rest;
    if (bad != 0) {
        *info = -bad;
        report(text, bad);
        return;
    }
    if (n == 0) {
        for (int j = 0; j < nrhs; ++j) ferr[j] = berr[j] = 0.0;
        return;
    }
    if (nrhs == 0) return;

    const double eps = x02ajfn_();
    const bool upper = cu == 'U', notran = ct == 'N', nounit = cd == 'N';
    // The solves the estimator asks for: with op(A)ᵀ (request 1) and op(A)
    // (request 2); the complex routines fix their letters once.
    const char solve1 = cplx ? (notran ? 'C' : 'N') : (notran ? 'T' : 'N');
    const char solve2 = cplx ? (notran ? 'N' : 'C') : ct;
    double* w;
    T *r, *est_x, *est_v;
    if constexpr (cplx) {
        w = aux;
        r = work;
        est_x = work;
        est_v = work + n;
    } else {
        w = work;
        r = work + n;
        est_x = work + n;
        est_v = work + 2 * static_cast<idx>(n);
    }
    auto mag = [](const T& v) { return B::size1(&v); };
    const double ceps = c * eps;

    for (int j = 0; j < nrhs; ++j) {
        const T* xj = x + static_cast<idx>(j) * ldx;
        const T* bj = b + static_cast<idx>(j) * ldb;
        // Residual r = op(A)·x − b.
        B::copy(n, xj, r);
        st.multiply(cu, ct, cd, n, r);
        B::axpy(n, qv::l3::neg_one<T>(), bj, r);

        // W = |b| + |op(A)|·|x|.
        for (int i = 0; i < n; ++i) w[i] = mag(bj[i]);
        for (int k = 0; k < n; ++k) {
            const Column<T> col = st.off(upper, n, k);
            if (notran) {
                const double xk = mag(xj[k]);
                if (upper) {
                    for (int i = 0; i < col.len; ++i) w[col.first + i] += mag(col.ptr[i]) * xk;
                    w[k] += nounit ? mag(st.diag(k)) * xk : xk;
                } else {
                    w[k] += nounit ? mag(st.diag(k)) * xk : xk;
                    for (int i = 0; i < col.len; ++i) w[col.first + i] += mag(col.ptr[i]) * xk;
                }
            } else {
                double s = nounit ? 0.0 : mag(xj[k]);
                if (upper) {
                    for (int i = 0; i < col.len; ++i) s += mag(col.ptr[i]) * mag(xj[col.first + i]);
                    if (nounit) s += mag(st.diag(k)) * mag(xj[k]);
                } else {
                    if (nounit) s += mag(st.diag(k)) * mag(xj[k]);
                    for (int i = 0; i < col.len; ++i) s += mag(col.ptr[i]) * mag(xj[col.first + i]);
                }
                w[k] += s;
            }
        }

        double s = 0.0;
        for (int i = 0; i < n; ++i)
            if (w[i] != 0.0) {
                const double q = mag(r[i]) / w[i];
                if (q > s) s = q;
            }
        berr[j] = s;

        for (int i = 0; i < n; ++i) w[i] = mag(r[i]) + ceps * w[i];

        int icase = 0, iwsav[3] = {};
        for (;;) {
            if constexpr (cplx) f04zczn_(&icase, &n, est_x, &ferr[j], est_v, iwsav);
            else f04yczn_(&icase, &n, est_x, &ferr[j], est_v, aux, iwsav);
            if (icase == 0) break;
            if (icase == 1) {
                st.solve(cu, solve1, cd, n, est_x);
                for (int i = 0; i < n; ++i) est_x[i] = times_real(est_x[i], w[i]);
            } else {
                for (int i = 0; i < n; ++i) est_x[i] = times_real(est_x[i], w[i]);
                st.solve(cu, solve2, cd, n, est_x);
            }
        }

        double m = 0.0;
        for (int i = 0; i < n; ++i) {
            const double v = mag(xj[i]);
            if (v > m) m = v;
        }
        if (m != 0.0) ferr[j] /= m;
    }
}

}  // namespace qv::tri
