// The library's own parallel band solves with LU factors in factored band
// storage, real and complex. Each thread applies L and the interchanges to
// its own columns of B: the y routines all its columns at once, one step at
// a time (level 2), the z routines column after column (level 1). The solve
// with U is the parallel triangular band solve. The columns are shared over
// the team that actually runs (the region asks for NT threads), so a smaller
// team leaves no column undone and none reaches past column NRHS.
#include <omp.h>

#include "f/f07_band_own.hpp"
#include "qorvex/f07_band_own.h"
#include "qorvex/services.h"

namespace {

using namespace qv::gbown;
using qv::is_complex_v;
using qv::neg;

inline bool is_n(char c) { return c == 'N' || c == 'n'; }
inline bool is_t(char c) { return c == 'T' || c == 't'; }

// This thread's columns first..last (1-based) of nrhs.
inline void share(int nrhs, int* first, int* last) {
    const int team = omp_get_num_threads();
    int tid = 0;
    w01aaxn_(&team, &tid);
    w01aawn_(&team, &tid, &nrhs, first, last);
}

template <class T> T* bat(T* b, int ldb, int i, int j) { return at(b, ldb, i, j); }

// Forward: interchanges and L, level 2 (y) or level 1 (z).
template <class T, bool Level2> void forward(int nt, int n, int kl, int kd, int nrhs, const T* ab, int ldab,
                                            const int* ipiv, T* b, int ldb) {
#pragma omp parallel num_threads(nt) default(shared)
    {
        int first = 1, last = 0;
        share(nrhs, &first, &last);
        const int nc = last - first + 1;
        if (nc > 0) {
            if constexpr (Level2) {
                for (int j = 1; j <= n - 1; ++j) {
                    const int lm = imin(kl, n - j), p = ipiv[j - 1];
                    if (p != j) Ops<T>::swap(nc, bat(b, ldb, p, first), ldb, bat(b, ldb, j, first), ldb);
                    Ops<T>::ger(lm, nc, at(ab, ldab, kd + 2, j), 1, bat(b, ldb, j, first), ldb,
                                bat(b, ldb, j + 1, first), ldb);
                }
            } else {
                for (int k = first; k <= last; ++k)
                    for (int j = 1; j <= n - 1; ++j) {
                        const int lm = imin(kl, n - j), p = ipiv[j - 1];
                        const T t = *bat(b, ldb, p, k);
                        if (p != j) {
                            *bat(b, ldb, p, k) = *bat(b, ldb, j, k);
                            *bat(b, ldb, j, k) = t;
                        }
                        Ops<T>::axpy(lm, neg(t), at(ab, ldab, kd + 2, j), bat(b, ldb, j + 1, k));
                    }
            }
        }
    }
}

// Backward: L^T (conj false) or L^H (conj true) and the interchanges.
template <class T, bool Level2> void backward(int nt, int n, int kl, int kd, int nrhs, const T* ab, int ldab,
                                             const int* ipiv, T* b, int ldb, bool conj) {
#pragma omp parallel num_threads(nt) default(shared)
    {
        int first = 1, last = 0;
        share(nrhs, &first, &last);
        const int nc = last - first + 1;
        if (nc > 0) {
            if constexpr (Level2) {
                for (int j = n - 1; j >= 1; --j) {
                    const int lm = imin(kl, n - j), p = ipiv[j - 1];
                    if constexpr (is_complex_v<T>) {
                        if (conj) {
                            f07fryn_(&nc, bat(b, ldb, j, first), &ldb);
                            Ops<T>::gemv("Conjugate transpose", 19, lm, nc, bat(b, ldb, j + 1, first), ldb,
                                         at(ab, ldab, kd + 2, j), bat(b, ldb, j, first), ldb);
                            f07fryn_(&nc, bat(b, ldb, j, first), &ldb);
                        } else {
                            Ops<T>::gemv("Transpose", 9, lm, nc, bat(b, ldb, j + 1, first), ldb,
                                         at(ab, ldab, kd + 2, j), bat(b, ldb, j, first), ldb);
                        }
                    } else {
                        Ops<T>::gemv("Transpose", 9, lm, nc, bat(b, ldb, j + 1, first), ldb, at(ab, ldab, kd + 2, j),
                                     bat(b, ldb, j, first), ldb);
                    }
                    if (p != j) Ops<T>::swap(nc, bat(b, ldb, p, first), ldb, bat(b, ldb, j, first), ldb);
                }
            } else {
                for (int k = first; k <= last; ++k)
                    for (int j = n - 1; j >= 1; --j) {
                        const int lm = imin(kl, n - j), p = ipiv[j - 1];
                        const T t = *bat(b, ldb, j, k) -
                                    Ops<T>::dot(lm, at(ab, ldab, kd + 2, j), bat(b, ldb, j + 1, k), conj);
                        *bat(b, ldb, j, k) = t;
                        if (p != j) {
                            *bat(b, ldb, j, k) = *bat(b, ldb, p, k);
                            *bat(b, ldb, p, k) = t;
                        }
                    }
            }
        }
    }
}

// The word handed to the triangular band solve for a transposed solve, and
// whether L is applied conjugated.
struct Trans {
    const char* word;
    int len;
    bool conj;
};

template <class T, bool Level2> void solve(int nt, const char* trans, int n, int kl, int ku, int nrhs, const T* ab,
                                          int ldab, const int* ipiv, T* b, int ldb, int* info) {
    *info = 0;
    if (n == 0 || nrhs == 0) return;
    const int kd = kl + ku;
    const char c = trans[0];
    if (is_n(c)) {
        if (kl > 0) forward<T, Level2>(nt, n, kl, kd, nrhs, ab, ldab, ipiv, b, ldb);
        Ops<T>::trsm_band("No", 2, n, kd, nrhs, ab, ldab, b, ldb);
        return;
    }
    Trans t{"Transpose", 9, false};
    if constexpr (is_complex_v<T>) {
        if (!is_t(c)) {
            // y: any other letter is the conjugate transpose; z: the letter
            // goes to the triangular solve as it stands.
            t = Level2 ? Trans{"Conjugate transpose", 19, true} : Trans{trans, 1, true};
        }
    }
    Ops<T>::trsm_band(t.word, t.len, n, kd, nrhs, ab, ldab, b, ldb);
    if (kl > 0) backward<T, Level2>(nt, n, kl, kd, nrhs, ab, ldab, ipiv, b, ldb, t.conj);
}

}  // namespace

extern "C" void f07beyn_(const int* nt, const char* trans, const int* n, const int* kl, const int* ku,
                         const int* nrhs, const double* ab, const int* ldab, const int* ipiv, double* b,
                         const int* ldb, int* info) {
    solve<double, true>(*nt, trans, *n, *kl, *ku, *nrhs, ab, *ldab, ipiv, b, *ldb, info);
}
extern "C" void f07bezn_(const int* nt, const char* trans, const int* n, const int* kl, const int* ku,
                         const int* nrhs, const double* ab, const int* ldab, const int* ipiv, double* b,
                         const int* ldb, int* info) {
    solve<double, false>(*nt, trans, *n, *kl, *ku, *nrhs, ab, *ldab, ipiv, b, *ldb, info);
}
extern "C" void f07bsyn_(const int* nt, const char* trans, const int* n, const int* kl, const int* ku,
                         const int* nrhs, const qv_complex* ab, const int* ldab, const int* ipiv, qv_complex* b,
                         const int* ldb, int* info) {
    solve<qv_complex, true>(*nt, trans, *n, *kl, *ku, *nrhs, ab, *ldab, ipiv, b, *ldb, info);
}
extern "C" void f07bszn_(const int* nt, const char* trans, const int* n, const int* kl, const int* ku,
                         const int* nrhs, const qv_complex* ab, const int* ldab, const int* ipiv, qv_complex* b,
                         const int* ldb, int* info) {
    solve<qv_complex, false>(*nt, trans, *n, *kl, *ku, *nrhs, ab, *ldab, ipiv, b, *ldb, info);
}
