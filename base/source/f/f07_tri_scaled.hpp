// Scaled triangular solve: x with op(A)·x = s·b that never overflows, for a
// real or complex triangle in full, packed or band storage (the published
// LATRS, LATPS and LATBS algorithms). One template serves all eight members;
// what differs between the real and the complex algorithm is gathered in
// Params below.
//
// Outline: column norms CNORM of the off-diagonal part (or the caller's);
// TSCAL shrinks A when a norm is near overflow; a growth bound GROW on x
// decides whether one vendor triangular solve is safe. Otherwise the careful
// solve goes column by column, rescaling x (and s) whenever a division or an
// update could exceed BIGNUM. An exactly zero diagonal element restarts x as
// a unit vector and gives s = 0: x then solves op(A)·x = 0.
#pragma once
#include "f/f07_tri_common.hpp"
#include "qorvex/frame.h"

namespace qv::tri {

// What the real and the complex algorithm do differently. The complex one
// measures sizes as |Re| + |Im|, works with half the thresholds (so that the
// size sum cannot overflow), and its full-storage members add a base factor to
// SMLNUM and guard the growth bound against tiny diagonal elements.
template <class T, class S> struct Params {
    using R = real_t<T>;
    static constexpr bool cplx = is_complex_v<T>;
    static constexpr bool guards = cplx && S::full;
    static constexpr R half = cplx ? R(0.5) : R(1);
    static R smlnum() {
        const R s = Blas<T>::safe_min() / Blas<T>::eps();  // S/E first
        return guards ? static_cast<R>(x02bhfn_()) * s : s;
    }
    static T divide(T x, T y) {
        if constexpr (!cplx) return x / y;
        else if constexpr (S::full) return Blas<T>::safe_div(x, y);
        else return qv::divide(x, y);
    }
};

template <class T, class S>
void scaled_solve(const char* uplo, const char* trans, const char* diag, const char* normin, int n, const S& st,
                  int bad_storage, T* x, real_t<T>* scale, real_t<T>* cnorm, int* info, const char* text) {
    using R = real_t<T>;
    using P = Params<T, S>;
    using B = Blas<T>;
    *info = 0;
    const char cu = letter(uplo), ct = letter(trans), cd = letter(diag), cn = letter(normin);
    int bad = 0;
    if (!valid_uplo(cu)) bad = 1;
    else if (!valid_trans(ct)) bad = 2;
    else if (!valid_diag(cd)) bad = 3;
    else if (cn != 'Y' && cn != 'N') bad = 4;
    else if (n < 0) bad = 5;
    else bad = bad_storage;
    if (bad != 0) {
        *info = -bad;
        report(text, bad);
        return;
    }
    if (n == 0) return;

    const bool upper = cu == 'U', notran = ct == 'N', nounit = cd == 'N';
    const bool conj = P::cplx && ct == 'C';
    const R smlnum = P::smlnum(), bignum = R(1) / smlnum, half = P::half;
    *scale = R(1);
    auto a_elem = [&](const T& v) { return conj ? qv::conj(v) : v; };
    auto size = [](const T& v) { return B::size1(&v); };

    if (cn == 'N')
        for (int j = 0; j < n; ++j) {
            const Column<T> c = st.off(upper, n, j);
            cnorm[j] = c.len > 0 ? B::asum(c.len, c.ptr) : R(0);
        }

    // TSCAL: the matrix enters as TSCAL·A when a column norm is near overflow.
    R tscal = R(1);
    const R tmax = cnorm[Blas<R>::iamax(n, cnorm) - 1];
    if (!(tmax <= bignum * half)) {
        tscal = half / (smlnum * tmax);
        B::rscal(n, tscal, cnorm);
    }

    R xmax = 0;
    if constexpr (P::cplx) {
        for (int j = 0; j < n; ++j) {
            const R s = size(x[j]) / 2;
            if (s > xmax) xmax = s;
        }
    } else {
        xmax = size(x[B::iamax(n, x) - 1]);
    }
    R xbnd = xmax;

    // Column order: 'N' from the far end of the triangle, 'T' from its start.
    int jfirst, jlast, jinc;
    if (notran == upper) jfirst = n - 1, jlast = -1, jinc = -1;
    else jfirst = 0, jlast = n, jinc = 1;

    // Growth bound on the solution of the plain solve.
    R grow = 0;
    if (tscal == R(1)) {
        const R start = half / (xbnd > smlnum ? xbnd : smlnum);
        bool done = true;
        if (nounit) {
            grow = start;
            xbnd = grow;
            for (int j = jfirst; j != jlast; j += jinc) {
                if (grow <= smlnum) { done = false; break; }
                const R tjj = size(st.diag(j));
                if (notran) {
                    if (!P::guards || tjj >= smlnum) {
                        const R m = (tjj < R(1) ? tjj : R(1)) * grow;
                        if (m < xbnd) xbnd = m;
                    } else {
                        xbnd = 0;
                    }
                    grow = tjj + cnorm[j] >= smlnum ? grow * (tjj / (tjj + cnorm[j])) : R(0);
                } else {
                    const R xj = R(1) + cnorm[j];
                    const R g = xbnd / xj;
                    if (g < grow) grow = g;
                    if (!P::guards || tjj >= smlnum) {
                        if (xj > tjj) xbnd = xbnd * (tjj / xj);
                    } else {
                        xbnd = 0;
                    }
                }
            }
            if (done) {
                if (notran) grow = xbnd;
                else if (xbnd < grow) grow = xbnd;
            }
        } else {
            grow = start < R(1) ? start : R(1);
            for (int j = jfirst; j != jlast; j += jinc) {
                if (grow <= smlnum) break;
                grow = notran ? grow * (R(1) / (R(1) + cnorm[j])) : grow / (R(1) + cnorm[j]);
            }
        }
    }

    if (grow * tscal > smlnum) {
        st.solve(cu, ct, cd, n, x);
    } else {
        if (xmax > bignum * half) {
            *scale = (bignum * half) / xmax;
            B::scal(n, *scale, x);
            xmax = bignum;
        } else {
            xmax = xmax / half;
        }
        auto rescale = [&](R rec) {
            B::scal(n, rec, x);
            *scale *= rec;
            xmax *= rec;
        };
        // x(j) = x(j)/TJJS with the rescaling that keeps it below BIGNUM; a
        // zero TJJS restarts x as the j-th unit vector.
        auto divide_by_diag = [&](int j, const T& tjjs, R& xj, bool cnorm_factor) {
            const R tjj = size(tjjs);
            if (tjj > smlnum) {
                if (tjj < R(1) && xj > tjj * bignum) rescale(R(1) / xj);
                x[j] = P::divide(x[j], tjjs);
                xj = size(x[j]);
            } else if (tjj > R(0)) {
                if (xj > tjj * bignum) {
                    R rec = (tjj * bignum) / xj;
                    if (cnorm_factor && cnorm[j] > R(1)) rec = rec / cnorm[j];
                    rescale(rec);
                }
                x[j] = P::divide(x[j], tjjs);
                xj = size(x[j]);
            } else {
                for (int i = 0; i < n; ++i) x[i] = T(0);
                x[j] = T(1);
                xj = R(1);
                *scale = R(0);
                xmax = R(0);
            }
        };

        if (notran) {
            for (int j = jfirst; j != jlast; j += jinc) {
                R xj = size(x[j]);
                bool divide = true;
                T tjjs = T(tscal);
                if (nounit) tjjs = times_real(st.diag(j), tscal);
                else if (tscal == R(1)) divide = false;
                if (divide) divide_by_diag(j, tjjs, xj, true);

                // Keep x(j)·CNORM(j) + XMAX below BIGNUM for the update.
                if (xj > R(1)) {
                    R rec = R(1) / xj;
                    if (cnorm[j] > (bignum - xmax) * rec) {
                        rec = rec * R(0.5);
                        B::scal(n, rec, x);
                        *scale *= rec;
                    }
                } else if (xj * cnorm[j] > bignum - xmax) {
                    B::scal(n, R(0.5), x);
                    *scale *= R(0.5);
                }

                const Column<T> c = st.off(upper, n, j);
                if (upper ? j > 0 : j < n - 1) {
                    if (c.len > 0) B::axpy(c.len, times_real(-x[j], tscal), c.ptr, x + c.first);
                    const int rest0 = upper ? 0 : j + 1, rest = upper ? j : n - 1 - j;
                    xmax = size(x[rest0 + B::iamax(rest, x + rest0) - 1]);
                }
            }
        } else {
            for (int j = jfirst; j != jlast; j += jinc) {
                R xj = size(x[j]);
                T uscal = T(tscal);
                R rec = R(1) / (xmax > R(1) ? xmax : R(1));
                T tjjs = T(tscal);
                if (cnorm[j] > (bignum - xj) * rec) {
                    // x(j) could overflow: fold 1/TJJS into the dot product.
                    rec = rec * R(0.5);
                    if (nounit) tjjs = times_real(a_elem(st.diag(j)), tscal);
                    const R tjj = size(tjjs);
                    if (tjj > R(1)) {
                        rec = rec * tjj < R(1) ? rec * tjj : R(1);
                        uscal = P::divide(uscal, tjjs);
                    }
                    if (rec < R(1)) rescale(rec);
                }

                const Column<T> c = st.off(upper, n, j);
                T sumj = T(0);
                if (qv::is_one(uscal)) {
                    if (c.len > 0) sumj = B::dot(c.len, c.ptr, x + c.first, conj);
                } else {
                    for (int i = 0; i < c.len; ++i) sumj += qv::mul(qv::mul(a_elem(c.ptr[i]), uscal), x[c.first + i]);
                }

                if (uscal == T(tscal)) {
                    x[j] -= sumj;
                    xj = size(x[j]);
                    bool divide = true;
                    if (nounit) tjjs = times_real(a_elem(st.diag(j)), tscal);
                    else { tjjs = T(tscal); if (tscal == R(1)) divide = false; }
                    if (divide) divide_by_diag(j, tjjs, xj, false);
                } else {
                    x[j] = P::divide(x[j], tjjs) - sumj;
                }
                const R s = size(x[j]);
                if (s > xmax) xmax = s;
            }
        }
        *scale = *scale / tscal;
    }
    if (tscal != R(1)) B::rscal(n, R(1) / tscal, cnorm);
}

}  // namespace qv::tri
