// The positive-definite routines around the Cholesky factor, over the
// element type and the storage form: equilibration factors and their
// applier, the condition estimates, this library's own refinement with error
// bounds, the expert drivers and the inverses from the factor. A storage
// form is a small struct (`Full`, `Packed`, `Band`) that knows where A(i, j)
// lies and which engines of its form serve each step; the templates below
// are written once over it.
#pragma once
#include <algorithm>
#include <climits>
#include <cmath>
#include <complex>
#include <cstddef>
#include <cstring>
#include <type_traits>

#include "f/f06_l3_vendor.hpp"
#include "f/f07_chol_common.hpp"
#include "qorvex/f06_complex.h"
#include "qorvex/f06_matrix.h"
#include "qorvex/f06_real.h"
#include "qorvex/f07_chol.h"
#include "qorvex/f07_chol_expert.h"
#include "qorvex/f07_lu.h"
#include "qorvex/f07_tri.h"
#include "qorvex/frame.h"
#include "qv/field.hpp"
#include "qv/selector.hpp"
#include "qv/vendor.hpp"
#include "qv/vendor_chol_expert.hpp"
#include "qv/vendor_level2.hpp"
#include "qv/vendor_level3.hpp"

namespace qv::chol::xp {

using qv::abs1;
using qv::rmul;

// |Re a| for a diagonal element (real: |a|).
inline double diag_abs(double a) { return std::fabs(a); }
inline double diag_abs(const cplx& a) { return std::fabs(a.real()); }

// A running minimum and maximum that pass over NaN candidates and replace a
// NaN running value by the next candidate.
inline double nan_min(double run, double c) { return (std::isnan(run) || c < run) ? c : run; }
inline double nan_max(double run, double c) { return (std::isnan(run) || c > run) ? c : run; }

inline int iamax(int n, const double* x) {
    const int one = 1;
    return vendor::idamax(&n, x, &one);
}
inline int iamax(int n, const cplx* x) {
    const int one = 1;
    return vendor::izamax(&n, x, &one);
}
// |Re z| + |Im z| of one element, as the vendor's one-element sum gives it.
inline double asum1(const double* x) { return std::fabs(*x); }
inline double asum1(const cplx* x) {
    const int one = 1;
    return vendor::dzasum(&one, x, &one);
}
inline void copy(int n, const double* x, double* y) {
    const int one = 1;
    vendor::dcopy(&n, x, &one, y, &one);
}
inline void copy(int n, const cplx* x, cplx* y) {
    const int one = 1;
    vendor::zcopy(&n, x, &one, y, &one);
}
inline void axpy_one(int n, const double* x, double* y) {
    const int one = 1;
    const double a = 1.0;
    vendor::daxpy(&n, &a, x, &one, y, &one);
}
inline void axpy_one(int n, const cplx* x, cplx* y) {
    const int one = 1;
    const cplx a(1.0, 0.0);
    vendor::zaxpy(&n, &a, x, &one, y, &one);
}
// The guarded division of a vector by a real.
inline void divide(int n, double s, double* x) {
    const int one = 1;
    f06fefn_(&n, &s, x, &one);
}
inline void divide(int n, double s, cplx* x) {
    const int one = 1;
    f06kefn_(&n, &s, x, &one);
}
// One step of the reverse-communication 1-norm estimator; `isgn` is the
// real estimator's sign vector.
inline void estimate(int* icase, int n, double* x, double* est, double* v, int* isgn, int* isave) {
    f04yczn_(icase, &n, x, est, v, isgn, isave);
}
inline void estimate(int* icase, int n, cplx* x, double* est, cplx* v, int*, int* isave) {
    f04zczn_(icase, &n, x, est, v, isave);
}
// The general copy of an M by N block.
inline void copy_general(const char* what, int m, int n, const double* a, int lda, double* b, int ldb, int len) {
    f06qffn_(what, &m, &n, a, &lda, b, &ldb, len);
}
inline void copy_general(const char* what, int m, int n, const cplx* a, int lda, cplx* b, int ldb, int len) {
    f06tffn_(what, &m, &n, a, &lda, b, &ldb, len);
}

// The packed triangle, N(N+1)/2 elements counted in 64 bits and copied in
// pieces that a 32-bit count holds.
template <class T>
void copy_packed(int n, const T* a, T* b) {
    long long len = static_cast<long long>(n) * (n + 1) / 2;
    while (len > 0) {
        const int k = static_cast<int>(std::min<long long>(len, INT_MAX));
        copy(k, a, b);
        a += k;
        b += k;
        len -= k;
    }
}
// The stored rows of each band column, the other rows of B not written.
template <class T>
void copy_band(bool upper, int n, int kd, const T* a, int lda, T* b, int ldb) {
    for (int j = 0; j < n; ++j) {
        int first = 0, len = 0;
        if (upper) {
            const int i0 = std::max(0, j - kd);
            first = kd - j + i0;
            len = j - i0 + 1;
        } else {
            len = std::min(n - 1, j + kd) - j + 1;
        }
        copy(len, a + first + static_cast<idx>(j) * lda, b + first + static_cast<idx>(j) * ldb);
    }
}

// ---- storage forms ---------------------------------------------------------
// Each form holds the array, its leading dimension (band: LDAB) and KD, and
// gives the position of the stored element (i, j), indices from 0, in 64 bits.
template <class T> struct FullMat {
    T* a;
    int ld;
    int n;
    bool upper;
    idx pos(idx i, idx j) const { return i + j * static_cast<idx>(ld); }
    T& operator()(idx i, idx j) const { return a[pos(i, j)]; }
    // First and last row of column j held in the stored triangle.
    int lo(int j) const { return upper ? 0 : j; }
    int hi(int j) const { return upper ? j : n - 1; }
};
template <class T> struct PackedMat {
    T* a;
    int n;
    bool upper;
    idx pos(idx i, idx j) const {
        return upper ? i + j * (j + 1) / 2 : i - j + j * (2 * static_cast<idx>(n) - j + 1) / 2;
    }
    T& operator()(idx i, idx j) const { return a[pos(i, j)]; }
    int lo(int j) const { return upper ? 0 : j; }
    int hi(int j) const { return upper ? j : n - 1; }
};
template <class T> struct BandMat {
    T* a;
    int ld;
    int kd;
    int n;
    bool upper;
    idx pos(idx i, idx j) const { return (upper ? kd + i - j : i - j) + j * static_cast<idx>(ld); }
    T& operator()(idx i, idx j) const { return a[pos(i, j)]; }
    int lo(int j) const { return upper ? std::max(0, j - kd) : j; }
    int hi(int j) const { return upper ? j : std::min(n - 1, j + kd); }
};

// ---- equilibration factors -------------------------------------------------
// S(i) = the diagonal (its real part); the least and greatest skip NaN. A
// non-positive least gives INFO = the first such i with S holding the
// diagonal and AMAX set; otherwise S(i) = 1/sqrt(S(i)) and SCOND.
template <class M>
void diag_factors(const M& m, double* s, double* scond, double* amax, int* info) {
    const int n = m.n;
    if (n == 0) {
        *scond = 1.0;
        *amax = 0.0;
        return;
    }
    s[0] = re(m(0, 0));
    double smin = s[0], big = s[0];
    for (int i = 1; i < n; ++i) {
        s[i] = re(m(i, i));
        smin = nan_min(smin, s[i]);
        big = nan_max(big, s[i]);
    }
    *amax = big;
    if (smin <= 0.0) {
        for (int i = 0; i < n; ++i)
            if (s[i] <= 0.0) {
                *info = i + 1;
                return;
            }
    }
    for (int i = 0; i < n; ++i) s[i] = 1.0 / std::sqrt(s[i]);
    *scond = std::sqrt(smin) / std::sqrt(big);
}

// ---- applying them ---------------------------------------------------------
// diag(S)·A·diag(S) on the stored part when SCOND < 0.1 or AMAX lies outside
// [small, 1/small] (NaN scales); EQUED says which.
template <class M>
void apply_factors(const M& m, const double* s, const double* scond, const double* amax, char* equed) {
    using T = std::remove_reference_t<decltype(m(0, 0))>;
    const int n = m.n;
    if (n < 1) {
        *equed = 'N';
        return;
    }
    constexpr double thresh = 0.1;
    const double small = x02amfn_() / (static_cast<double>(x02bhfn_()) * x02ajfn_());
    const double large = 1.0 / small;
    if (*scond >= thresh && *amax >= small && *amax <= large) {
        *equed = 'N';
        return;
    }
    for (int j = 0; j < n; ++j) {
        const double cj = s[j];
        for (int i = m.lo(j); i <= m.hi(j); ++i) {
            T& e = m(i, j);
            if constexpr (is_complex_v<T>) {
                if (i == j) e = T(cj * cj * e.real(), 0.0);
                else e = rmul(s[i] * cj, e);
            } else {
                e = (s[i] * cj) * e;
            }
        }
    }
    *equed = 'Y';
}

// ---- condition estimate from a Cholesky factor -----------------------------
// Each request of the estimator is answered by two scaled triangular solves
// (upper: transpose then no transpose; lower: the reverse); NORMIN is 'N'
// only for the very first solve. `latrs(trans, normin, x, scale, cnorm)`.
template <class T, class Latrs>
void chol_condition(int n, bool upper, double anorm, double* rcond, T* work, double* cnorm, int* isgn,
                    Latrs latrs) {
    *rcond = 0.0;
    if (n == 0) {
        *rcond = 1.0;
        return;
    }
    if (anorm == 0.0) return;
    const double smlnum = is_complex_v<T> ? x02anfn_() : x02amfn_();
    const char* tr = is_complex_v<T> ? "Conjugate transpose" : "Transpose";
    T* x = work;
    T* v = work + n;
    double ainvnm = 0.0, s1 = 1.0, s2 = 1.0;
    char normin[2] = {'N', '\0'};
    int icase = 0, isave[3] = {0, 0, 0};
    for (;;) {
        estimate(&icase, n, x, &ainvnm, v, isgn, isave);
        if (icase == 0) break;
        if (upper) {
            latrs(tr, normin, x, &s1, cnorm);
            normin[0] = 'Y';
            latrs("No transpose", normin, x, &s2, cnorm);
        } else {
            latrs("No transpose", normin, x, &s1, cnorm);
            normin[0] = 'Y';
            latrs(tr, normin, x, &s2, cnorm);
        }
        const double scale = s1 * s2;
        if (scale != 1.0) {
            const int ix = iamax(n, x);
            if (asum1(x + ix - 1) * smlnum > scale || scale == 0.0) return;
            divide(n, scale, x);
        }
    }
    if (ainvnm != 0.0) *rcond = (1.0 / ainvnm) / anorm;
}

// The 1-norm of inv(A) for a positive tridiagonal factor L·D·Lᴴ, through the
// comparison matrix: two recurrences into w; false when a D(i) <= 0.
template <class T>
bool tridiag_inverse_norm(int n, const double* d, const T* e, double* w) {
    for (int i = 0; i < n; ++i)
        if (d[i] <= 0.0) return false;
    w[0] = 1.0;
    for (int i = 1; i < n; ++i) w[i] = 1.0 + w[i - 1] * modulus(e[i - 1]);
    w[n - 1] = w[n - 1] / d[n - 1];
    for (int i = n - 2; i >= 0; --i) w[i] = w[i] / d[i] + w[i + 1] * modulus(e[i]);
    return true;
}

template <class T>
void tridiag_condition(int n, const double* d, const T* e, double anorm, double* rcond, double* w) {
    *rcond = 0.0;
    if (n == 0) {
        *rcond = 1.0;
        return;
    }
    if (anorm == 0.0) return;
    if (!tridiag_inverse_norm(n, d, e, w)) return;
    const int ix = iamax(n, w);
    const double ainvnm = std::fabs(w[ix - 1]);
    if (ainvnm != 0.0) *rcond = (1.0 / ainvnm) / anorm;
}

// ---- this library's own refinement (full, packed, band) --------------------
// `symv(x, r)`: r := r − A·x; `solve(r)`: r := inv(A)·r with the factor
// (leading dimension N). W, R, V and the sign vector as the caller lays them
// out; Z the nonzeros per row plus one.
template <class T, class M, class Symv, class Solve>
void own_refine(const M& a, int nrhs, const T* b, int ldb, T* x, int ldx, double* ferr, double* berr, double* w,
                T* r, T* v, int* isgn, double z, Symv symv, Solve solve) {
    const int n = a.n;
    constexpr int itmax = 5;
    const double eps = x02ajfn_();
    for (int j = 0; j < nrhs; ++j) {
        const T* bj = b + static_cast<idx>(j) * ldb;
        T* xj = x + static_cast<idx>(j) * ldx;
        int count = 1;
        double lstres = 3.0;
        for (;;) {
            copy(n, bj, r);
            symv(xj, r);
            for (int i = 0; i < n; ++i) w[i] = abs1(bj[i]);
            for (int k = 0; k < n; ++k) {
                double s = 0.0;
                const double xk = abs1(xj[k]);
                if (a.upper) {
                    for (int i = a.lo(k); i < k; ++i) {
                        const double aik = abs1(a(i, k));
                        w[i] += aik * xk;
                        s += aik * abs1(xj[i]);
                    }
                    w[k] = (diag_abs(a(k, k)) * xk + w[k]) + s;
                } else {
                    w[k] += diag_abs(a(k, k)) * xk;
                    for (int i = k + 1; i <= a.hi(k); ++i) {
                        const double aik = abs1(a(i, k));
                        w[i] += aik * xk;
                        s += aik * abs1(xj[i]);
                    }
                    w[k] += s;
                }
            }
            double s = 0.0;
            for (int i = 0; i < n; ++i)
                if (w[i] != 0.0) {
                    const double q = abs1(r[i]) / w[i];
                    if (q > s) s = q;
                }
            berr[j] = s;
            if (!(s > eps && 2.0 * s <= lstres && count <= itmax)) break;
            solve(r);
            axpy_one(n, r, xj);
            lstres = s;
            ++count;
        }
        const double zeps = z * eps;
        for (int i = 0; i < n; ++i) w[i] = abs1(r[i]) + zeps * w[i];
        int icase = 0, isave[3] = {0, 0, 0};
        for (;;) {
            estimate(&icase, n, r, &ferr[j], v, isgn, isave);
            if (icase == 0) break;
            if (icase == 1) {
                solve(r);
                for (int i = 0; i < n; ++i) r[i] = rscale(w[i], r[i]);
            } else {
                for (int i = 0; i < n; ++i) r[i] = rscale(w[i], r[i]);
                solve(r);
            }
        }
        double m = 0.0;
        for (int i = 0; i < n; ++i) {
            const double t = abs1(xj[i]);
            if (t > m) m = t;
        }
        if (m != 0.0) ferr[j] /= m;
    }
}

// ---- this library's own tridiagonal refinement -----------------------------
// `solve(r)` solves with the factorisation; complex `lower` says whether E is
// the subdiagonal ('L') or the superdiagonal ('U').
template <class T, class Solve>
void own_refine_tridiag(int n, int nrhs, const double* d, const T* e, const double* df, const T* ef, const T* b,
                        int ldb, T* x, int ldx, double* ferr, double* berr, double* w, T* r, bool lower,
                        Solve solve) {
    constexpr int itmax = 5;
    constexpr double z = 4.0;
    const double eps = x02ajfn_();
    const double g1 = z * x02amfn_();
    const double g2 = g1 / eps;
    // The off-diagonal element coupling row i to row i-1 (sub) and i+1 (super).
    auto sub = [&](int i) -> T { return (is_complex_v<T> && !lower) ? qv::conj(e[i - 1]) : e[i - 1]; };
    auto sup = [&](int i) -> T { return (is_complex_v<T> && lower) ? qv::conj(e[i]) : e[i]; };
    auto mag = [](const T& t) { return asum1(&t); };
    for (int j = 0; j < nrhs; ++j) {
        const T* bj = b + static_cast<idx>(j) * ldb;
        T* xj = x + static_cast<idx>(j) * ldx;
        int count = 1;
        double lstres = 3.0;
        for (;;) {
            for (int i = 0; i < n; ++i) {
                T ri = bj[i];
                double wi = mag(bj[i]);
                if (i > 0) {
                    ri = ri - mul(sub(i), xj[i - 1]);
                    if constexpr (is_complex_v<T>) wi = wi + mag(e[i - 1]) * mag(xj[i - 1]);
                    else wi = wi + std::fabs(e[i - 1] * xj[i - 1]);
                }
                ri = ri - rscale(d[i], xj[i]);
                if constexpr (is_complex_v<T>) wi = wi + std::fabs(d[i]) * mag(xj[i]);
                else wi = wi + std::fabs(d[i] * xj[i]);
                if (i < n - 1) {
                    ri = ri - mul(sup(i), xj[i + 1]);
                    if constexpr (is_complex_v<T>) wi = wi + mag(e[i]) * mag(xj[i + 1]);
                    else wi = wi + std::fabs(e[i] * xj[i + 1]);
                }
                r[i] = ri;
                w[i] = wi;
            }
            double s = 0.0;
            for (int i = 0; i < n; ++i) {
                const double q = w[i] > g2 ? mag(r[i]) / w[i] : (mag(r[i]) + g1) / (w[i] + g1);
                if (q > s) s = q;
            }
            berr[j] = s;
            if (!(s > eps && 2.0 * s <= lstres && count <= itmax)) break;
            solve(r);
            axpy_one(n, r, xj);
            lstres = s;
            ++count;
        }
        for (int i = 0; i < n; ++i)
            w[i] = w[i] > g2 ? mag(r[i]) + z * eps * w[i] : mag(r[i]) + z * eps * w[i] + g1;
        int ix = iamax(n, w);
        ferr[j] = w[ix - 1];
        w[0] = 1.0;
        for (int i = 1; i < n; ++i) w[i] = 1.0 + w[i - 1] * modulus(ef[i - 1]);
        w[n - 1] = w[n - 1] / df[n - 1];
        for (int i = n - 2; i >= 0; --i) w[i] = w[i] / df[i] + w[i + 1] * modulus(ef[i]);
        ix = iamax(n, w);
        ferr[j] = ferr[j] * std::fabs(w[ix - 1]);
        double t = 0.0;
        for (int i = 0; i < n; ++i) {
            const double m = modulus(xj[i]);
            if (m > t) t = m;
        }
        if (t != 0.0) ferr[j] /= t;
    }
}

// ---- the expert drivers ----------------------------------------------------
// What the checks leave for the steps: FACT 'N' or 'E', and whether scaling
// is on with which SCOND.
struct ScaleState {
    bool nofact = false;
    bool equil = false;
    bool scaled = false;
    double scond = 1.0;
};

// Scales the N by NRHS block by diag(S) (complex: the product with (S, 0)).
template <class T>
void scale_rows(int n, int nrhs, const double* s, T* b, int ldb) {
    for (int j = 0; j < nrhs; ++j) {
        T* c = b + static_cast<idx>(j) * ldb;
        for (int i = 0; i < n; ++i) c[i] = rmul(s[i], c[i]);
    }
}

// The least factor (from the upper clamp) and the greatest (from 0), NaN
// passed over; false when the least is not positive.
inline bool supplied_scond(int n, const double* s, double* scond) {
    const double smlnum = x02amfn_(), bignum = 1.0 / smlnum;
    double smin = bignum, smax = 0.0;
    for (int j = 0; j < n; ++j) {
        if (s[j] < smin) smin = s[j];
        if (s[j] > smax) smax = s[j];
    }
    if (smin <= 0.0) return false;
    *scond = n > 0 ? std::max(smin, smlnum) / std::min(smax, bignum) : 1.0;
    return true;
}

// The ten steps after the checks. `ops` serves: equ(s, scond, amax, info),
// apply(s, scond, amax, equed), copy_factor(), factor(info), norm(),
// cond(anorm, rcond, info), solve(x, ldx, info), refine(b, ldb, x, ldx,
// ferr, berr, info).
template <class T, class Ops>
void expert_steps(ScaleState st, int n, int nrhs, char* equed, double* s, T* b, int ldb, T* x, int ldx,
                  double* rcond, double* ferr, double* berr, int* info, Ops& ops) {
    if (st.equil) {
        int infequ = 0;
        double amax = 0.0;
        ops.equ(s, &st.scond, &amax, &infequ);
        if (infequ == 0) {
            ops.apply(s, &st.scond, &amax, equed);
            st.scaled = qv::sel::upper(*equed) == 'Y';
        }
    }
    if (st.scaled && nrhs > 0) scale_rows(n, nrhs, s, b, ldb);
    if (st.nofact || st.equil) {
        ops.copy_factor();
        ops.factor(info);
        if (*info > 0) {
            *rcond = 0.0;
            return;
        }
    }
    const double anorm = ops.norm();
    ops.cond(anorm, rcond, info);
    copy_general("General", n, nrhs, b, ldb, x, ldx, 7);
    ops.solve(x, ldx, info);
    ops.refine(b, ldb, x, ldx, ferr, berr, info);
    if (st.scaled && nrhs > 0) {
        scale_rows(n, nrhs, s, x, ldx);
        for (int j = 0; j < nrhs; ++j) ferr[j] /= st.scond;
    }
    if (*rcond < x02ajfn_()) *info = n + 1;
}

// ---- the engines' bodies, once over the element type and the form --------
// Storage-form tags: band adds KD after N; packed has no leading dimensions.
struct FullForm {
    static constexpr bool band = false, packed = false;
};
struct PackedForm {
    static constexpr bool band = false, packed = true;
};
struct BandForm {
    static constexpr bool band = true, packed = false;
};

// N, KD (band) and the leading dimensions of A and AF (full, band).
struct Dims {
    int n, kd, lda, ldaf;
};

// The engines each step calls, real and complex. `Aux` is the second
// workspace: IWORK (real) or RWORK (complex).
template <class T> struct Engines;
template <> struct Engines<double> {
    using Aux = int;
    static constexpr auto& poequ = f07fffn_;
    static constexpr auto& poscale = f07fbzn_;
    static constexpr auto& potrf = f07fdfn_;
    static constexpr auto& potrs = f07fefn_;
    static constexpr auto& pocon = f07fgfn_;
    static constexpr auto& porfs = f07fhfn_;
    static constexpr auto& sy_norm = f06rcfn_;
    static constexpr auto& symv = vendor::dsymv;
    static constexpr auto& latrs = f07tgzn_;
    static constexpr auto& ppequ = f07gffn_;
    static constexpr auto& ppscale = f07gbzn_;
    static constexpr auto& pptrf = f07gdfn_;
    static constexpr auto& pptrs = f07gefn_;
    static constexpr auto& ppcon = f07ggfn_;
    static constexpr auto& pprfs = f07ghfn_;
    static constexpr auto& sp_norm = f06rdfn_;
    static constexpr auto& spmv = vendor::dspmv;
    static constexpr auto& pbequ = f07hffn_;
    static constexpr auto& pbscale = f07hbzn_;
    static constexpr auto& pbtrf = f07hdfn_;
    static constexpr auto& pbtrs = f07hefn_;
    static constexpr auto& pbcon = f07hgfn_;
    static constexpr auto& pbrfs = f07hhfn_;
    static constexpr auto& sb_norm = f06refn_;
    static constexpr auto& sbmv = vendor::dsbmv;
    static constexpr auto& latbs = f07vgzn_;
    static constexpr auto& pttrf = f07jdfn_;
    static constexpr auto& st_norm = f06rpfn_;
    static void ptcon(const int* n, const double* d, const double* e, const double* anorm, double* rcond,
                      double* work, double*, int* info) {
        f07jgfn_(n, d, e, anorm, rcond, work, info);
    }
    static void pttrs(const int* n, const int* nrhs, const double* d, const double* e, double* b, const int* ldb,
                      int* info) {
        f07jefn_(n, nrhs, d, e, b, ldb, info);
    }
    static void ptrfs(const int* n, const int* nrhs, const double* d, const double* e, const double* df,
                      const double* ef, const double* b, const int* ldb, double* x, const int* ldx, double* ferr,
                      double* berr, double* work, double*, int* info) {
        f07jhfn_(n, nrhs, d, e, df, ef, b, ldb, x, ldx, ferr, berr, work, info);
    }
    // The real workspace the norms use.
    static double* rwork(double* work, int*) { return work; }
};
template <> struct Engines<cplx> {
    using Aux = double;
    static constexpr auto& poequ = f07ftfn_;
    static constexpr auto& poscale = f07fpzn_;
    static constexpr auto& potrf = f07frfn_;
    static constexpr auto& potrs = f07fsfn_;
    static constexpr auto& pocon = f07fufn_;
    static constexpr auto& porfs = f07fvfn_;
    static constexpr auto& sy_norm = f06ucfn_;
    static constexpr auto& symv = vendor::zhemv;
    static constexpr auto& latrs = f07tuzn_;
    static constexpr auto& ppequ = f07gtfn_;
    static constexpr auto& ppscale = f07gpzn_;
    static constexpr auto& pptrf = f07grfn_;
    static constexpr auto& pptrs = f07gsfn_;
    static constexpr auto& ppcon = f07gufn_;
    static constexpr auto& pprfs = f07gvfn_;
    static constexpr auto& sp_norm = f06udfn_;
    static constexpr auto& spmv = vendor::zhpmv;
    static constexpr auto& pbequ = f07htfn_;
    static constexpr auto& pbscale = f07hpzn_;
    static constexpr auto& pbtrf = f07hrfn_;
    static constexpr auto& pbtrs = f07hsfn_;
    static constexpr auto& pbcon = f07hufn_;
    static constexpr auto& pbrfs = f07hvfn_;
    static constexpr auto& sb_norm = f06uefn_;
    static constexpr auto& sbmv = vendor::zhbmv;
    static constexpr auto& latbs = f07vuzn_;
    static constexpr auto& pttrf = f07jrfn_;
    static constexpr auto& st_norm = f06upfn_;
    static void ptcon(const int* n, const double* d, const cplx* e, const double* anorm, double* rcond, cplx*,
                      double* rwork, int* info) {
        f07jufn_(n, d, e, anorm, rcond, rwork, info);
    }
    // The factorisation is L·D·Lᴴ: the solve and the refinement say "Lower".
    static void pttrs(const int* n, const int* nrhs, const double* d, const cplx* e, cplx* b, const int* ldb,
                      int* info) {
        f07jsfn_("Lower", n, nrhs, d, e, b, ldb, info, 5);
    }
    static void ptrfs(const int* n, const int* nrhs, const double* d, const cplx* e, const double* df,
                      const cplx* ef, const cplx* b, const int* ldb, cplx* x, const int* ldx, double* ferr,
                      double* berr, cplx* work, double* rwork, int* info) {
        f07jvfn_("Lower", n, nrhs, d, e, df, ef, b, ldb, x, ldx, ferr, berr, work, rwork, info, 5);
    }
    static double* rwork(cplx*, double* rwork) { return rwork; }
};
template <class T> using aux_t = typename Engines<T>::Aux;

// Checks UPLO (at position `at`), N, KD (band), NRHS, LDA and LDAF (not
// packed). Returns the position of the first argument after AF (LDAF), or 0
// when a check failed (reported).
template <class Form>
int shape_checks(const char* name, int at, const char* uplo, const Dims& d, int nrhs, int* info) {
    if (!valid_uplo(uplo)) return report(info, name, at), 0;
    if (d.n < 0) return report(info, name, at + 1), 0;
    int p = at + 2;
    if constexpr (Form::band) {
        if (d.kd < 0) return report(info, name, p), 0;
        ++p;
    }
    if (nrhs < 0) return report(info, name, p), 0;
    if constexpr (Form::packed) {
        return p + 3;
    } else {
        const int need = Form::band ? d.kd + 1 : max1(d.n);
        if (d.lda < need) return report(info, name, p + 2), 0;
        if (d.ldaf < need) return report(info, name, p + 4), 0;
        return p + 5;
    }
}

// An empty problem: zero bounds for N = 0, nothing for NRHS = 0. True when
// there is nothing to refine.
inline bool nothing_to_refine(int n, int nrhs, double* ferr, double* berr) {
    if (n == 0) {
        std::fill(ferr, ferr + std::max(0, nrhs), 0.0);
        std::fill(berr, berr + std::max(0, nrhs), 0.0);
        return true;
    }
    return nrhs == 0;
}

// The refinement engine of a form: checks, then this library's own
// refinement with the form's product and the factor's solve.
template <class Form, class T>
void refine_engine(const char* name, const char* uplo, const Dims& d, int nrhs, const T* a, const T* af, const T* b,
                   int ldb, T* x, int ldx, double* ferr, double* berr, T* work, aux_t<T>* aux, int* info) {
    using E = Engines<T>;
    *info = 0;
    const int next = shape_checks<Form>(name, 1, uplo, d, nrhs, info);
    if (next == 0) return;
    if (ldb < max1(d.n)) return report(info, name, next + 1);
    if (ldx < max1(d.n)) return report(info, name, next + 3);
    if (nothing_to_refine(d.n, nrhs, ferr, berr)) return;
    const int one = 1;
    const idx nn = d.n;
    const T mone(-1.0), pone(1.0);
    const bool up = is_upper(uplo);
    auto run = [&](const auto& m, double z, auto symv, auto solve) {
        if constexpr (is_complex_v<T>)
            own_refine<T>(m, nrhs, b, ldb, x, ldx, ferr, berr, aux, work, work + nn, static_cast<int*>(nullptr), z,
                          symv, solve);
        else
            own_refine<T>(m, nrhs, b, ldb, x, ldx, ferr, berr, work, work + nn, work + 2 * nn, aux, z, symv, solve);
    };
    const double full_z = static_cast<double>(d.n) + 1.0;
    if constexpr (Form::packed) {
        run(PackedMat<const T>{a, d.n, up}, full_z,
            [&](const T* v, T* r) { E::spmv(uplo, &d.n, &mone, a, v, &one, &pone, r, &one, 1); },
            [&](T* r) { E::pptrs(uplo, &d.n, &one, af, r, &d.n, info, 1); });
    } else if constexpr (Form::band) {
        run(BandMat<const T>{a, d.lda, d.kd, d.n, up},
            static_cast<double>(std::min(static_cast<long long>(d.n) + 1, 2LL * d.kd + 2)),
            [&](const T* v, T* r) { E::sbmv(uplo, &d.n, &d.kd, &mone, a, &d.lda, v, &one, &pone, r, &one, 1); },
            [&](T* r) { E::pbtrs(uplo, &d.n, &d.kd, &one, af, &d.ldaf, r, &d.n, info, 1); });
    } else {
        run(FullMat<const T>{a, d.lda, d.n, up}, full_z,
            [&](const T* v, T* r) { E::symv(uplo, &d.n, &mone, a, &d.lda, v, &one, &pone, r, &one, 1); },
            [&](T* r) { E::potrs(uplo, &d.n, &one, af, &d.ldaf, r, &d.n, info, 1); });
    }
}

// The checks of the tridiagonal refinement engines: N at position `at`,
// then NRHS, and LDB and LDX after D, E, DF, EF and B.
inline bool tridiag_refine_checks(const char* name, int at, int n, int nrhs, int ldb, int ldx, int* info) {
    if (n < 0) return report(info, name, at), false;
    if (nrhs < 0) return report(info, name, at + 1), false;
    if (ldb < max1(n)) return report(info, name, at + 7), false;
    if (ldx < max1(n)) return report(info, name, at + 9), false;
    return true;
}

// The condition engine of a full or band factor: checks, then the estimate
// with the form's triangular solve.
template <class Form, class T>
void condition_engine(const char* name, const char* uplo, const Dims& d, const T* a, double anorm, double* rcond,
                      T* work, aux_t<T>* aux, int* info) {
    static_assert(!Form::packed);
    using E = Engines<T>;
    *info = 0;
    if (!valid_uplo(uplo)) return report(info, name, 1);
    if (d.n < 0) return report(info, name, 2);
    int p = 3;
    if constexpr (Form::band) {
        if (d.kd < 0) return report(info, name, p);
        ++p;
    }
    if (d.lda < (Form::band ? d.kd + 1 : max1(d.n))) return report(info, name, p + 1);
    if (anorm < 0.0) return report(info, name, p + 2);
    const bool up = is_upper(uplo);
    const char* ul = up ? "Upper" : "Lower";
    auto latrs = [&](const char* tr, const char* normin, T* x, double* scale, double* cnorm) {
        const int trlen = static_cast<int>(std::strlen(tr));
        if constexpr (Form::band)
            E::latbs(ul, tr, "Non-unit", normin, &d.n, &d.kd, a, &d.lda, x, scale, cnorm, info, 5, trlen, 8, 1);
        else
            E::latrs(ul, tr, "Non-unit", normin, &d.n, a, &d.lda, x, scale, cnorm, info, 5, trlen, 8, 1);
    };
    if constexpr (is_complex_v<T>)
        chol_condition<T>(d.n, up, anorm, rcond, work, aux, static_cast<int*>(nullptr), latrs);
    else
        chol_condition<T>(d.n, up, anorm, rcond, work, work + 2 * static_cast<idx>(d.n), aux, latrs);
}

// The steps of the expert driver of a form (see `expert_steps`).
template <class Form, class T> struct Steps {
    using E = Engines<T>;
    const char* uplo;
    Dims d;
    int nrhs;
    T* a;
    T* af;
    T* work;
    aux_t<T>* aux;
    void equ(double* s, double* scond, double* amax, int* inf) {
        if constexpr (Form::packed) E::ppequ(uplo, &d.n, a, s, scond, amax, inf, 1);
        else if constexpr (Form::band) E::pbequ(uplo, &d.n, &d.kd, a, &d.lda, s, scond, amax, inf, 1);
        else E::poequ(&d.n, a, &d.lda, s, scond, amax, inf);
    }
    void apply(double* s, double* scond, double* amax, char* equed) {
        if constexpr (Form::packed) E::ppscale(uplo, &d.n, a, s, scond, amax, equed, 1, 1);
        else if constexpr (Form::band) E::pbscale(uplo, &d.n, &d.kd, a, &d.lda, s, scond, amax, equed, 1, 1);
        else E::poscale(uplo, &d.n, a, &d.lda, s, scond, amax, equed, 1, 1);
    }
    void copy_factor() {
        if constexpr (Form::packed) copy_packed(d.n, a, af);
        else if constexpr (Form::band) copy_band(is_upper(uplo), d.n, d.kd, a, d.lda, af, d.ldaf);
        else copy_general(uplo, d.n, d.n, a, d.lda, af, d.ldaf, 1);
    }
    void factor(int* info) {
        if constexpr (Form::packed) E::pptrf(uplo, &d.n, af, info, 1);
        else if constexpr (Form::band) E::pbtrf(uplo, &d.n, &d.kd, af, &d.ldaf, info, 1);
        else E::potrf(uplo, &d.n, af, &d.ldaf, info, 1);
    }
    double norm() {
        double* rw = E::rwork(work, aux);
        if constexpr (Form::packed) return E::sp_norm("I", uplo, &d.n, a, rw, 1, 1);
        else if constexpr (Form::band) return E::sb_norm("1", uplo, &d.n, &d.kd, a, &d.lda, rw, 1, 1);
        else return E::sy_norm("1", uplo, &d.n, a, &d.lda, rw, 1, 1);
    }
    void cond(double anorm, double* rcond, int* info) {
        if constexpr (Form::packed) E::ppcon(uplo, &d.n, af, &anorm, rcond, work, aux, info, 1);
        else if constexpr (Form::band) E::pbcon(uplo, &d.n, &d.kd, af, &d.ldaf, &anorm, rcond, work, aux, info, 1);
        else E::pocon(uplo, &d.n, af, &d.ldaf, &anorm, rcond, work, aux, info, 1);
    }
    void solve(T* x, int ldx, int* info) {
        if constexpr (Form::packed) E::pptrs(uplo, &d.n, &nrhs, af, x, &ldx, info, 1);
        else if constexpr (Form::band) E::pbtrs(uplo, &d.n, &d.kd, &nrhs, af, &d.ldaf, x, &ldx, info, 1);
        else E::potrs(uplo, &d.n, &nrhs, af, &d.ldaf, x, &ldx, info, 1);
    }
    void refine(const T* b, int ldb, T* x, int ldx, double* ferr, double* berr, int* info) {
        if constexpr (Form::packed)
            E::pprfs(uplo, &d.n, &nrhs, a, af, b, &ldb, x, &ldx, ferr, berr, work, aux, info, 1);
        else if constexpr (Form::band)
            E::pbrfs(uplo, &d.n, &d.kd, &nrhs, a, &d.lda, af, &d.ldaf, b, &ldb, x, &ldx, ferr, berr, work, aux, info,
                     1);
        else
            E::porfs(uplo, &d.n, &nrhs, a, &d.lda, af, &d.ldaf, b, &ldb, x, &ldx, ferr, berr, work, aux, info, 1);
    }
};

// The expert driver of a form: FACT (1), then the form's checks from UPLO
// (2), EQUED, S, LDB and LDX, then the steps.
template <class Form, class T>
void expert_driver(const char* name, const char* fact, const char* uplo, const Dims& d, int nrhs, T* a, T* af,
                   char* equed, double* s, T* b, int ldb, T* x, int ldx, double* rcond, double* ferr, double* berr,
                   T* work, aux_t<T>* aux, int* info) {
    *info = 0;
    const char f = qv::sel::letter(fact);
    ScaleState st;
    st.nofact = f == 'N';
    st.equil = f == 'E';
    if (st.nofact || st.equil)
        *equed = 'N';
    else
        st.scaled = qv::sel::upper(*equed) == 'Y';
    if (!st.nofact && !st.equil && f != 'F') return report(info, name, 1);
    const int next = shape_checks<Form>(name, 2, uplo, d, nrhs, info);
    if (next == 0) return;
    if (f == 'F' && !st.scaled && qv::sel::upper(*equed) != 'N') return report(info, name, next);
    if (st.scaled && !supplied_scond(d.n, s, &st.scond)) return report(info, name, next + 1);
    if (ldb < max1(d.n)) return report(info, name, next + 3);
    if (ldx < max1(d.n)) return report(info, name, next + 5);
    Steps<Form, T> ops{uplo, d, nrhs, a, af, work, aux};
    expert_steps(st, d.n, nrhs, equed, s, b, ldb, x, ldx, rcond, ferr, berr, info, ops);
}

// The tridiagonal expert driver: FACT (1), N (2), NRHS (3), LDB (9), LDX
// (11); factorise or take the caller's factorisation, estimate RCOND, solve,
// refine, and warn with INFO = N+1.
template <class T>
void tridiag_expert_driver(const char* name, const char* fact, int n, int nrhs, const double* d, const T* e,
                           double* df, T* ef, const T* b, int ldb, T* x, int ldx, double* rcond, double* ferr,
                           double* berr, T* work, double* rwork, int* info) {
    using E = Engines<T>;
    *info = 0;
    const char f = qv::sel::letter(fact);
    if (f != 'N' && f != 'F') return report(info, name, 1);
    if (n < 0) return report(info, name, 2);
    if (nrhs < 0) return report(info, name, 3);
    if (ldb < max1(n)) return report(info, name, 9);
    if (ldx < max1(n)) return report(info, name, 11);
    if (f == 'N') {
        copy(n, d, df);
        if (n > 1) copy(n - 1, e, ef);
        E::pttrf(&n, df, ef, info);
        if (*info > 0) {
            *rcond = 0.0;
            return;
        }
    }
    const double anorm = E::st_norm("1", &n, d, e, 1);
    E::ptcon(&n, df, ef, &anorm, rcond, work, rwork, info);
    copy_general("General", n, nrhs, b, ldb, x, ldx, 7);
    E::pttrs(&n, &nrhs, df, ef, x, &ldx, info);
    E::ptrfs(&n, &nrhs, d, e, df, ef, b, &ldb, x, &ldx, ferr, berr, work, rwork, info);
    if (*rcond < x02ajfn_()) *info = n + 1;
}

// ---- inverses: the triangular products -------------------------------------
template <class T> struct Prod;
template <> struct Prod<double> {
    static void trmm(char side, char uplo, int m, int n, const double* a, int lda, double* b, int ldb) {
        const double one = 1.0;
        const char t = 'T', d = 'N';
        vendor::dtrmm(&side, &uplo, &t, &d, &m, &n, &one, a, &lda, b, &ldb, 1, 1, 1, 1);
    }
    static void gemm(char ta, char tb, int m, int n, int k, const double* a, int lda, const double* b, int ldb,
                     double* c, int ldc) {
        const double one = 1.0;
        vendor::dgemm(&ta, &tb, &m, &n, &k, &one, a, &lda, b, &ldb, &one, c, &ldc, 1, 1);
    }
    static void herk(char u, char t, int n, int k, const double* a, int lda, double* c, int ldc) {
        const double one = 1.0;
        vendor::dsyrk(&u, &t, &n, &k, &one, a, &lda, &one, c, &ldc, 1, 1);
    }
};
template <> struct Prod<cplx> {
    static void trmm(char side, char uplo, int m, int n, const cplx* a, int lda, cplx* b, int ldb) {
        const cplx one(1.0, 0.0);
        const char t = 'C', d = 'N';
        vendor::ztrmm(&side, &uplo, &t, &d, &m, &n, &one, a, &lda, b, &ldb, 1, 1, 1, 1);
    }
    static void gemm(char ta, char tb, int m, int n, int k, const cplx* a, int lda, const cplx* b, int ldb, cplx* c,
                     int ldc) {
        const cplx one(1.0, 0.0);
        vendor::zgemm(&ta, &tb, &m, &n, &k, &one, a, &lda, b, &ldb, &one, c, &ldc, 1, 1);
    }
    static void herk(char u, char t, int n, int k, const cplx* a, int lda, cplx* c, int ldc) {
        const double one = 1.0;
        vendor::zherk(&u, &t, &n, &k, &one, a, &lda, &one, c, &ldc, 1, 1);
    }
};

// Checks of the product routines and the inverse: UPLO (1), N (2), LDA (4).
inline bool product_checks(const char* name, const char* uplo, int n, int lda, int* info) {
    *info = 0;
    if (!valid_uplo(uplo)) return report(info, name, 1), false;
    if (n < 0) return report(info, name, 2), false;
    if (lda < max1(n)) return report(info, name, 4), false;
    return true;
}

// Unblocked T·Tᴴ ('U') or Tᴴ·T ('L') in place.
inline void lauu2(bool upper, int n, double* a, int lda) {
    const int one = 1;
    const double done = 1.0;
    for (int i = 0; i < n; ++i) {
        double* aii = at(a, lda, i, i);
        const double aa = *aii;
        if (i < n - 1) {
            const int len = n - i;
            const int m = i, k = n - i - 1;
            if (upper) {
                *aii = vendor::ddot(&len, aii, &lda, aii, &lda);
                const char t = 'N';
                vendor::dgemv(&t, &m, &k, &done, at(a, lda, 0, i + 1), &lda, at(a, lda, i, i + 1), &lda, &aa,
                              at(a, lda, 0, i), &one, 1);
            } else {
                *aii = vendor::ddot(&len, aii, &one, aii, &one);
                const char t = 'T';
                vendor::dgemv(&t, &k, &m, &done, at(a, lda, i + 1, 0), &lda, at(a, lda, i + 1, i), &one, &aa,
                              at(a, lda, i, 0), &lda, 1);
            }
        } else {
            const int len = i + 1;
            if (upper) vendor::dscal(&len, &aa, at(a, lda, 0, i), &one);
            else vendor::dscal(&len, &aa, at(a, lda, i, 0), &lda);
        }
    }
}
inline void lauu2(bool upper, int n, cplx* a, int lda) {
    const int one = 1;
    const cplx cone(1.0, 0.0);
    for (int i = 0; i < n; ++i) {
        cplx* aii = at(a, lda, i, i);
        const double aa = aii->real();
        if (i < n - 1) {
            const int k = n - i - 1, m = i;
            const cplx beta(aa, 0.0);
            if (upper) {
                cplx* row = at(a, lda, i, i + 1);
                const double s = f06gbfn_(&k, row, &lda, row, &lda).real();
                *aii = cplx(aa * aa + s, 0.0);
                f07fryn_(&k, row, &lda);
                const char t = 'N';
                vendor::zgemv(&t, &m, &k, &cone, at(a, lda, 0, i + 1), &lda, row, &lda, &beta, at(a, lda, 0, i),
                              &one, 1);
                f07fryn_(&k, row, &lda);
            } else {
                cplx* col = at(a, lda, i + 1, i);
                const double s = f06gbfn_(&k, col, &one, col, &one).real();
                *aii = cplx(aa * aa + s, 0.0);
                cplx* row = at(a, lda, i, 0);
                f07fryn_(&m, row, &lda);
                const char t = 'C';
                vendor::zgemv(&t, &k, &m, &cone, at(a, lda, i + 1, 0), &lda, col, &one, &beta, row, &lda, 1);
                f07fryn_(&m, row, &lda);
            }
        } else {
            const int len = i + 1;
            if (upper) vendor::zdscal(&len, &aa, at(a, lda, 0, i), &one);
            else vendor::zdscal(&len, &aa, at(a, lda, i, 0), &lda);
        }
    }
}

// Blocked product: NB from the table row (read on every call); NB <= 1 is
// the unblocked routine, with no comparison of NB against N.
template <class T>
void lauum(bool upper, int n, T* a, int lda, const char* tune, void (*unblocked)(const char*, const int*, T*,
                                                                                  const int*, int*, int)) {
    int nb = 0;
    const int spec = 1, get = 0;
    f07zazn_(&spec, tune, &nb, &get, 7);
    int info = 0;
    const char* ul = upper ? "Upper" : "Lower";
    if (nb <= 1) return unblocked(ul, &n, a, &lda, &info, 5);
    using P = Prod<T>;
    const char ct = is_complex_v<T> ? 'C' : 'T';
    for (int i = 0; i < n; i += nb) {
        const int ib = std::min(nb, n - i);
        const int r = n - i - ib;
        if (upper) {
            P::trmm('R', 'U', i, ib, at(a, lda, i, i), lda, at(a, lda, 0, i), lda);
            unblocked(ul, &ib, at(a, lda, i, i), &lda, &info, 5);
            if (r > 0) {
                P::gemm('N', ct, i, ib, r, at(a, lda, 0, i + ib), lda, at(a, lda, i, i + ib), lda, at(a, lda, 0, i),
                        lda);
                P::herk('U', 'N', ib, r, at(a, lda, i, i + ib), lda, at(a, lda, i, i), lda);
            }
        } else {
            P::trmm('L', 'L', ib, i, at(a, lda, i, i), lda, at(a, lda, i, 0), lda);
            unblocked(ul, &ib, at(a, lda, i, i), &lda, &info, 5);
            if (r > 0) {
                P::gemm(ct, 'N', ib, i, r, at(a, lda, i + ib, i), lda, at(a, lda, i + ib, 0), lda, at(a, lda, i, 0),
                        lda);
                P::herk('L', ct, ib, r, at(a, lda, i + ib, i), lda, at(a, lda, i, i), lda);
            }
        }
    }
}

// Packed inverse from the inverted factor: U⁻¹U⁻ᴴ column by column ('U') or
// L⁻ᴴL⁻¹ ('L').
inline void packed_product(bool upper, int n, double* ap) {
    const int one = 1;
    if (upper) {
        for (int j = 1; j <= n; ++j) {
            const idx jc = static_cast<idx>(j) * (j - 1) / 2, jj = jc + j - 1;
            const double ajj = ap[jj];
            if (j > 1) {
                const int m = j - 1;
                const double done = 1.0;
                const char u = 'U';
                vendor::dspr(&u, &m, &done, ap + jc, &one, ap, 1);
            }
            vendor::dscal(&j, &ajj, ap + jc, &one);
        }
        return;
    }
    idx jj = 0;
    for (int j = 1; j <= n; ++j) {
        const idx jjn = jj + n - j + 1;
        const int len = n - j + 1;
        ap[jj] = vendor::ddot(&len, ap + jj, &one, ap + jj, &one);
        if (j < n) {
            const int m = n - j;
            const char l = 'L', t = 'T', d = 'N';
            vendor::dtpmv(&l, &t, &d, &m, ap + jjn, ap + jj + 1, &one, 1, 1, 1);
        }
        jj = jjn;
    }
}
inline void packed_product(bool upper, int n, cplx* ap) {
    const int one = 1;
    if (upper) {
        for (int j = 1; j <= n; ++j) {
            const idx jc = static_cast<idx>(j) * (j - 1) / 2, jj = jc + j - 1;
            const double ajj = ap[jj].real();
            if (j > 1) {
                const int m = j - 1;
                const double done = 1.0;
                const char u = 'U';
                vendor::zhpr(&u, &m, &done, ap + jc, &one, ap, 1);
            }
            vendor::zdscal(&j, &ajj, ap + jc, &one);
        }
        return;
    }
    idx jj = 0;
    for (int j = 1; j <= n; ++j) {
        const idx jjn = jj + n - j + 1;
        const int len = n - j + 1;
        ap[jj] = cplx(f06gbfn_(&len, ap + jj, &one, ap + jj, &one).real(), 0.0);
        if (j < n) {
            const int m = n - j;
            const char l = 'L', t = 'C', d = 'N';
            vendor::ztpmv(&l, &t, &d, &m, ap + jjn, ap + jj + 1, &one, 1, 1, 1);
        }
        jj = jjn;
    }
}

}  // namespace qv::chol::xp
