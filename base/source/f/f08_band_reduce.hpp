// The reduction of a symmetric (real) or Hermitian (complex) band matrix to
// tridiagonal form shared by the serial and the parallel engines: the
// argument checks, the bulge chase on AB, D and WORK, and the extraction of D
// and E (for complex matrices with the phases that make E real and >= 0).
// What becomes of each step's rotations (step 6: into Q at once, or into the
// buffers of the parallel engines) is the caller's hook.
#pragma once
#include <algorithm>
#include <cmath>
#include <complex>
#include <cstddef>

#include "f/f08_tri_common.hpp"
#include "qorvex/f06_complex.h"
#include "qorvex/f06_matrix.h"
#include "qorvex/f07_chol.h"
#include "qorvex/f08_band.h"
#include "qv/field.hpp"
#include "qv/vendor.hpp"

namespace qv::bandred {

using idx = std::ptrdiff_t;
using cplx = qv_complex;

// The rotation kernels of each field.
inline void gen1(const double* f, const double* g, double* cs, double* sn, double* r) { f08hewn_(f, g, cs, sn, r); }
inline void gen1(const cplx* f, const cplx* g, double* cs, cplx* sn, cplx* r) { f08hswn_(f, g, cs, sn, r); }
inline void genv(int n, double* x, int incx, double* y, int incy, double* c, int incc) {
    f08hezn_(&n, x, &incx, y, &incy, c, &incc);
}
inline void genv(int n, cplx* x, int incx, cplx* y, int incy, double* c, int incc) {
    f08hszn_(&n, x, &incx, y, &incy, c, &incc);
}
inline void applyv(int n, double* x, int incx, double* y, int incy, const double* c, const double* s, int incc) {
    f08heyn_(&n, x, &incx, y, &incy, c, s, &incc);
}
inline void applyv(int n, cplx* x, int incx, cplx* y, int incy, const double* c, const cplx* s, int incc) {
    f08hsyn_(&n, x, &incx, y, &incy, c, s, &incc);
}
inline void two_sided(int n, double* x, double* y, double* z, int incx, const double* c, const double* s, int incc) {
    f08hexn_(&n, x, y, z, &incx, c, s, &incc);
}
inline void two_sided(int n, cplx* x, cplx* y, cplx* z, int incx, const double* c, const cplx* s, int incc) {
    f08hsxn_(&n, x, y, z, &incx, c, s, &incc);
}
inline void rot(int n, double* x, int incx, double* y, int incy, double c, double s) {
    if (n > 0) qv::vendor::drot(&n, x, &incx, y, &incy, &c, &s);
}
inline void rot(int n, cplx* x, int incx, cplx* y, int incy, double c, cplx s) {
    f06hmfn_(&n, x, &incx, y, &incy, &c, &s);
}

// Q := the identity of order N.
template <class T>
void set_identity(int n, T* q, int ldq) {
    if constexpr (qv::is_complex_v<T>) {
        const cplx zero(0.0, 0.0), one(1.0, 0.0);
        f06thfn_("General", &n, &n, &zero, &one, q, &ldq, 7);
    } else {
        const double zero = 0.0, one = 1.0;
        f06qhfn_("General", &n, &n, &zero, &one, q, &ldq, 7);
    }
}

// The checks in their order; the failing argument's number, 0 when all pass.
inline int check(char vect, char uplo, int n, int kd, int ldab, int ldq) {
    if (vect != 'N' && vect != 'V' && vect != 'U') return 1;
    if (uplo != 'U' && uplo != 'L') return 2;
    if (n < 0) return 3;
    if (kd < 0) return 4;
    if (ldab < kd + 1) return 6;
    if (ldq < 1 || (vect != 'N' && ldq < std::max(1, n))) return 10;
    return 0;
}

// The site counters of a step as the hook sees them.
struct Step {
    int i, k, j1, j2, nr;
};

// Bulge chase (KD > 1) followed by the extraction of D and E. `step6(s)`
// receives each step's rotations in D(J) (cosine) and WORK(J) (sine; for
// complex matrices already conjugated) for J = J1, J1+KD1, ..., J2.
// `after_chase()` runs between the chase and the extraction; `scale_q(col,
// phase)` scales column `col` of Q (complex phases only).
template <class T, class Step6, class After, class ScaleQ>
void reduce(bool upper, int n, int kd, T* ab0, int ldab, double* d0, double* e0, T* work0, Step6&& step6,
            After&& after_chase, ScaleQ&& scale_q) {
    constexpr bool cx = qv::is_complex_v<T>;
    const idx ld = ldab;
    auto AB = [&](idx r, idx c) -> T& { return ab0[(r - 1) + (c - 1) * ld]; };
    auto D = [&](idx j) -> double& { return d0[j - 1]; };
    auto W = [&](idx j) -> T& { return work0[j - 1]; };
    const int kd1 = kd + 1, kdm1 = kd - 1, incx = ldab - 1;
    const int kdn = std::min(n - 1, kd), inca = kd1 * ldab;
    if (kd > 1) {
        if constexpr (cx) {
            T& a11 = upper ? AB(kd1, 1) : AB(1, 1);
            a11 = T(a11.real(), 0.0);
        }
        int nr = 0, j1 = kdn + 2, j2 = 1;
        for (int i = 1; i <= n - 2; ++i) {
            for (int k = kdn + 1; k >= 2; --k) {
                j1 += kdn, j2 += kdn;
                if (nr > 0) {
                    if (upper) {
                        genv(nr, &AB(1, j1 - 1), inca, &W(j1), kd1, &D(j1), kd1);
                        if (nr >= 2 * kd - 1) {
                            for (int l = 1; l <= kd - 1; ++l)
                                applyv(nr, &AB(l + 1, j1 - 1), inca, &AB(l, j1), inca, &D(j1), &W(j1), kd1);
                        } else {
                            const int jend = j1 + (nr - 1) * kd1;
                            for (int j = j1; j <= jend; j += kd1) rot(kdm1, &AB(2, j - 1), 1, &AB(1, j), 1, D(j), W(j));
                        }
                    } else {
                        genv(nr, &AB(kd1, j1 - kd1), inca, &W(j1), kd1, &D(j1), kd1);
                        if (nr > 2 * kd - 1) {
                            for (int l = 1; l <= kd - 1; ++l)
                                applyv(nr, &AB(kd1 - l, j1 - kd1 + l), inca, &AB(kd1 - l + 1, j1 - kd1 + l), inca,
                                       &D(j1), &W(j1), kd1);
                        } else {
                            const int jend = j1 + (nr - 1) * kd1;
                            for (int j = j1; j <= jend; j += kd1)
                                rot(kdm1, &AB(kd, j - kd), incx, &AB(kd1, j - kd), incx, D(j), W(j));
                        }
                    }
                }
                if (k > 2) {
                    if (k <= n - i + 1) {
                        const int jr = i + k - 1;
                        T r;
                        if (upper) {
                            gen1(&AB(kd - k + 3, i + k - 2), &AB(kd - k + 2, jr), &D(jr), &W(jr), &r);
                            AB(kd - k + 3, i + k - 2) = r;
                            rot(k - 3, &AB(kd - k + 4, i + k - 2), 1, &AB(kd - k + 3, jr), 1, D(jr), W(jr));
                        } else {
                            gen1(&AB(k - 1, i), &AB(k, i), &D(jr), &W(jr), &r);
                            AB(k - 1, i) = r;
                            rot(k - 3, &AB(k - 2, i + 1), ldab - 1, &AB(k - 1, i + 1), ldab - 1, D(jr), W(jr));
                        }
                    }
                    ++nr;
                    j1 -= kdn + 1;
                }
                if (nr > 0) {
                    if (upper)
                        two_sided(nr, &AB(kd1, j1 - 1), &AB(kd1, j1), &AB(kd, j1), inca, &D(j1), &W(j1), kd1);
                    else
                        two_sided(nr, &AB(1, j1 - 1), &AB(1, j1), &AB(2, j1 - 1), inca, &D(j1), &W(j1), kd1);
                    if constexpr (cx) {
                        const int inc = kd1;
                        f07fryn_(&nr, &W(j1), &inc);
                    }
                    if (nr > 2 * kd - 1) {
                        for (int l = 1; l <= kd - 1; ++l) {
                            const int nrt = j2 + l > n ? nr - 1 : nr;
                            if (nrt <= 0) continue;
                            if (upper)
                                applyv(nrt, &AB(kd - l, j1 + l), inca, &AB(kd - l + 1, j1 + l), inca, &D(j1), &W(j1),
                                       kd1);
                            else
                                applyv(nrt, &AB(l + 2, j1 - 1), inca, &AB(l + 1, j1), inca, &D(j1), &W(j1), kd1);
                        }
                    } else {
                        const int j1end = j1 + kd1 * (nr - 2);
                        for (int j = j1; j <= j1end; j += kd1) {
                            if (upper)
                                rot(kd - 1, &AB(kd - 1, j + 1), incx, &AB(kd, j + 1), incx, D(j), W(j));
                            else
                                rot(kdm1, &AB(3, j - 1), 1, &AB(2, j), 1, D(j), W(j));
                        }
                        const int lend = std::min(kdm1, n - j2), last = j1end + kd1;
                        if (lend > 0) {
                            if (upper)
                                rot(lend, &AB(kd - 1, last + 1), incx, &AB(kd, last + 1), incx, D(last), W(last));
                            else
                                rot(lend, &AB(3, last - 1), 1, &AB(2, last), 1, D(last), W(last));
                        }
                    }
                }
                step6(Step{i, k, j1, j2, nr});
                if (j2 + kdn > n) {
                    --nr;
                    j2 -= kdn + 1;
                }
                for (int j = j1; j <= j2; j += kd1) {
                    T& a = upper ? AB(1, j + kd) : AB(kd1, j);
                    W(j + kd) = qv::mul(W(j), a);
                    a = qv::rscale(D(j), a);
                }
            }
        }
    }
    after_chase();
    if (kd > 0) {
        for (int i = 1; i <= n - 1; ++i) {
            T& t = upper ? AB(kd, i + 1) : AB(2, i);
            if constexpr (cx) {
                const double abst = std::abs(t);
                T ph = abst != 0.0 ? T(t.real() / abst, t.imag() / abst) : T(1.0, 0.0);
                t = T(abst, 0.0);
                e0[i - 1] = abst;
                if (i < n - 1) {
                    T& nx = upper ? AB(kd, i + 2) : AB(2, i + 1);
                    nx = qv::mul(nx, ph);
                }
                scale_q(i + 1, upper ? std::conj(ph) : ph);
            } else {
                e0[i - 1] = t;
            }
        }
    } else {
        for (int i = 1; i <= n - 1; ++i) e0[i - 1] = 0.0;
    }
    for (int i = 1; i <= n; ++i) {
        const T& a = upper ? AB(kd1, i) : AB(1, i);
        if constexpr (cx)
            D(i) = a.real();
        else
            D(i) = a;
    }
}

}  // namespace qv::bandred
