// Reduction of a general band matrix to upper bidiagonal form by plane
// rotations, Q^T A P = B, forming Q and P^T on request and applying Q^T to C.
// All bulges of one sweep stand KB+1 columns apart, so each sweep generates
// and applies its rotations as strided vectors. The complex reduction ends
// with unit phases that make every D and E real and >= 0.
#include "f/f08_band_reduce.hpp"

namespace {

using namespace qv::bandred;

int check(char vect, int m, int n, int ncc, int kl, int ku, int ldab, int ldq, int ldpt, int ldc) {
    const bool wantq = vect == 'Q' || vect == 'B', wantpt = vect == 'P' || vect == 'B';
    if (vect != 'N' && vect != 'Q' && vect != 'P' && vect != 'B') return 1;
    if (m < 0) return 2;
    if (n < 0) return 3;
    if (ncc < 0) return 4;
    if (kl < 0) return 5;
    if (ku < 0) return 6;
    if (ldab < kl + ku + 1) return 8;
    if (ldq < 1 || (wantq && ldq < std::max(1, m))) return 12;
    if (ldpt < 1 || (wantpt && ldpt < std::max(1, n))) return 14;
    if (ldc < 1 || (ncc > 0 && ldc < std::max(1, m))) return 16;
    return 0;
}

template <class T>
T conj_of(const T& x) {
    if constexpr (qv::is_complex_v<T>) return std::conj(x);
    else return x;
}

// COSV(k) is the cosine of rotation k, WORK(k) its sine.
template <class T>
void gbbrd(const char* name, const char* vect_, const int* pm, const int* pn, const int* pncc, const int* pkl,
           const int* pku, T* ab0, const int* pldab, double* d, double* e, T* q0, const int* pldq, T* pt0,
           const int* pldpt, T* c0, const int* pldc, T* work0, double* cosv0, int* info) {
    constexpr bool cx = qv::is_complex_v<T>;
    *info = 0;
    const char vect = qv::trid::up(vect_);
    const int m = *pm, n = *pn, ncc = *pncc, kl = *pkl, ku = *pku, ldab = *pldab, ldq = *pldq, ldpt = *pldpt,
              ldc = *pldc;
    if (const int bad = check(vect, m, n, ncc, kl, ku, ldab, ldq, ldpt, ldc))
        return qv::trid::report(info, name, bad);
    const bool wantq = vect == 'Q' || vect == 'B', wantpt = vect == 'P' || vect == 'B', wantc = ncc > 0;
    if (wantq) set_identity(m, q0, ldq);
    if (wantpt) set_identity(n, pt0, ldpt);
    if (m == 0 || n == 0) return;
    const idx la = ldab, lq = ldq, lp = ldpt, lc = ldc;
    auto AB = [&](idx r, idx c) -> T& { return ab0[(r - 1) + (c - 1) * la]; };
    auto Q = [&](idx r, idx c) -> T& { return q0[(r - 1) + (c - 1) * lq]; };
    auto PT = [&](idx r, idx c) -> T& { return pt0[(r - 1) + (c - 1) * lp]; };
    auto C = [&](idx r, idx c) -> T& { return c0[(r - 1) + (c - 1) * lc]; };
    auto W = [&](idx k) -> T& { return work0[k - 1]; };
    auto CS = [&](idx k) -> double& { return cosv0[k - 1]; };
    const int minmn = std::min(m, n), klu1 = kl + ku + 1;
    if (kl + ku > 1) {
        const int ml0 = ku > 0 ? 1 : 2, mu0 = ku > 0 ? 2 : 1;
        const int klm = std::min(m - 1, kl), kun = std::min(n - 1, ku), kb = klm + kun, kb1 = kb + 1;
        const int inca = kb1 * ldab;
        int nr = 0, j1 = klm + 2, j2 = 1 - kun;
        for (int i = 1; i <= minmn; ++i) {
            int ml = klm + 1, mu = kun + 1;
            for (int kk = 1; kk <= kb; ++kk) {
                j1 += kb, j2 += kb;
                if (nr > 0) {
                    genv(nr, &AB(klu1, j1 - klm - 1), inca, &W(j1), kb1, &CS(j1), kb1);
                    for (int l = 1; l <= kb; ++l) {
                        const int nrt = j2 - klm + l - 1 > n ? nr - 1 : nr;
                        if (nrt > 0)
                            applyv(nrt, &AB(klu1 - l, j1 - klm + l - 1), inca, &AB(klu1 - l + 1, j1 - klm + l - 1),
                                   inca, &CS(j1), &W(j1), kb1);
                    }
                }
                if (ml > ml0) {
                    if (ml <= m - i + 1) {
                        const int k = i + ml - 1;
                        T ra;
                        gen1(&AB(ku + ml - 1, i), &AB(ku + ml, i), &CS(k), &W(k), &ra);
                        AB(ku + ml - 1, i) = ra;
                        if (i < n)
                            rot(std::min(ku + ml - 2, n - i), &AB(ku + ml - 2, i + 1), ldab - 1, &AB(ku + ml - 1, i + 1),
                                ldab - 1, CS(k), W(k));
                    }
                    ++nr;
                    j1 -= kb1;
                }
                if (wantq)
                    for (int j = j1; j <= j2; j += kb1) rot(m, &Q(1, j - 1), 1, &Q(1, j), 1, CS(j), conj_of(W(j)));
                if (wantc)
                    for (int j = j1; j <= j2; j += kb1) rot(ncc, &C(j - 1, 1), ldc, &C(j, 1), ldc, CS(j), W(j));
                if (j2 + kun > n) {
                    --nr;
                    j2 -= kb1;
                }
                for (int j = j1; j <= j2; j += kb1) {
                    W(j + kun) = qv::mul(W(j), AB(1, j + kun));
                    AB(1, j + kun) = qv::rscale(CS(j), AB(1, j + kun));
                }
                if (nr > 0) {
                    genv(nr, &AB(1, j1 + kun - 1), inca, &W(j1 + kun), kb1, &CS(j1 + kun), kb1);
                    for (int l = 1; l <= kb; ++l) {
                        const int nrt = j2 + l - 1 > m ? nr - 1 : nr;
                        if (nrt > 0)
                            applyv(nrt, &AB(l + 1, j1 + kun - 1), inca, &AB(l, j1 + kun), inca, &CS(j1 + kun),
                                   &W(j1 + kun), kb1);
                    }
                }
                if (ml == ml0 && mu > mu0) {
                    if (mu <= n - i + 1) {
                        const int k = i + mu - 1;
                        T ra;
                        gen1(&AB(ku - mu + 3, i + mu - 2), &AB(ku - mu + 2, i + mu - 1), &CS(k), &W(k), &ra);
                        AB(ku - mu + 3, i + mu - 2) = ra;
                        rot(std::min(kl + mu - 2, m - i), &AB(ku - mu + 4, i + mu - 2), 1, &AB(ku - mu + 3, i + mu - 1),
                            1, CS(k), W(k));
                    }
                    ++nr;
                    j1 -= kb1;
                }
                if (wantpt)
                    for (int j = j1; j <= j2; j += kb1)
                        rot(n, &PT(j + kun - 1, 1), ldpt, &PT(j + kun, 1), ldpt, CS(j + kun), conj_of(W(j + kun)));
                if (j2 + kb > m) {
                    --nr;
                    j2 -= kb1;
                }
                for (int j = j1; j <= j2; j += kb1) {
                    W(j + kb) = qv::mul(W(j + kun), AB(klu1, j + kun));
                    AB(klu1, j + kun) = qv::rscale(CS(j + kun), AB(klu1, j + kun));
                }
                if (ml > ml0)
                    --ml;
                else
                    --mu;
            }
        }
    }
    // The finishing passes: lower to upper bidiagonal (KU = 0), or the last
    // element a(M, M+1) removed from the right (KU > 0, M < N).
    if (ku == 0 && kl > 0) {
        for (int i = 1; i <= std::min(m - 1, n); ++i) {
            double rc;
            T rs, ra;
            gen1(&AB(1, i), &AB(2, i), &rc, &rs, &ra);
            if constexpr (cx) {
                AB(1, i) = ra;
                if (i < n) {
                    AB(2, i) = qv::mul(rs, AB(1, i + 1));
                    AB(1, i + 1) = qv::rscale(rc, AB(1, i + 1));
                }
            } else {
                d[i - 1] = ra;
                if (i < n) {
                    e[i - 1] = rs * AB(1, i + 1);
                    AB(1, i + 1) = rc * AB(1, i + 1);
                }
            }
            if (wantq) rot(m, &Q(1, i), 1, &Q(1, i + 1), 1, rc, conj_of(rs));
            if (wantc) rot(ncc, &C(i, 1), ldc, &C(i + 1, 1), ldc, rc, rs);
        }
        if constexpr (!cx)
            if (m <= n) d[m - 1] = AB(1, m);
    } else if (ku > 0 && m < n) {
        T rb = AB(ku, m + 1);
        for (int i = m; i >= 1; --i) {
            double rc;
            T rs, ra;
            gen1(&AB(ku + 1, i), &rb, &rc, &rs, &ra);
            if constexpr (cx) {
                AB(ku + 1, i) = ra;
                if (i > 1) {
                    rb = qv::neg(qv::mulc(rs, AB(ku, i)));
                    AB(ku, i) = qv::rscale(rc, AB(ku, i));
                }
            } else {
                d[i - 1] = ra;
                if (i > 1) {
                    rb = -rs * AB(ku, i);
                    e[i - 2] = rc * AB(ku, i);
                }
            }
            if (wantpt) rot(n, &PT(i, 1), ldpt, &PT(m + 1, 1), ldpt, rc, conj_of(rs));
        }
    } else if constexpr (!cx) {
        for (int i = 1; i <= minmn - 1; ++i) e[i - 1] = ku > 0 ? AB(ku, i + 1) : 0.0;
        for (int i = 1; i <= minmn; ++i) d[i - 1] = AB(ku + 1, i);
    }
    if constexpr (cx) {
        // Unit phases: D and E real and >= 0, folded into Q, C and P^H.
        const int one = 1;
        T t = AB(ku + 1, 1);
        for (int i = 1; i <= minmn; ++i) {
            double abst = std::abs(t);
            d[i - 1] = abst;
            t = abst != 0.0 ? T(t.real() / abst, t.imag() / abst) : T(1.0, 0.0);
            if (wantq) qv::vendor::zscal(&m, &t, &Q(1, i), &one);
            if (wantc) {
                const T tc = std::conj(t);
                qv::vendor::zscal(&ncc, &tc, &C(i, 1), &ldc);
            }
            if (i < minmn) {
                if (ku == 0 && kl == 0) {
                    e[i - 1] = 0.0;
                    t = AB(1, i + 1);
                } else {
                    const T& x = ku == 0 ? AB(2, i) : AB(ku, i + 1);
                    t = qv::mul(x, std::conj(t));
                    abst = std::abs(t);
                    e[i - 1] = abst;
                    t = abst != 0.0 ? T(t.real() / abst, t.imag() / abst) : T(1.0, 0.0);
                    if (wantpt) qv::vendor::zscal(&n, &t, &PT(i + 1, 1), &ldpt);
                    t = qv::mul(AB(ku + 1, i + 1), std::conj(t));
                }
            }
        }
    }
}

}  // namespace

extern "C" {

void f08lefn_(const char* vect, const int* m, const int* n, const int* ncc, const int* kl, const int* ku, double* ab,
              const int* ldab, double* d, double* e, double* q, const int* ldq, double* pt, const int* ldpt,
              double* c, const int* ldc, double* work, int* info, int) {
    const int mn = std::max(*m, *n);
    gbbrd("F08LEF/DGBBRD", vect, m, n, ncc, kl, ku, ab, ldab, d, e, q, ldq, pt, ldpt, c, ldc, work, work + mn, info);
}

void f08lsfn_(const char* vect, const int* m, const int* n, const int* ncc, const int* kl, const int* ku,
              qv_complex* ab, const int* ldab, double* d, double* e, qv_complex* q, const int* ldq, qv_complex* pt,
              const int* ldpt, qv_complex* c, const int* ldc, qv_complex* work, double* rwork, int* info, int) {
    gbbrd("F08LSF/ZGBBRD", vect, m, n, ncc, kl, ku, ab, ldab, d, e, q, ldq, pt, ldpt, c, ldc, work, rwork, info);
}

}  // extern "C"
