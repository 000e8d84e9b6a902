// The parallel Crout LU's step planners, blocking levels, block update and
// the argument-checked unblocked factorisation.
#include <algorithm>

#include "f/f07_lu_crout.hpp"
#include "qorvex.h"

namespace {

using cplx = std::complex<double>;

int at_most(int h, int nb) { return std::max(0, std::min(h, nb)); }

template <class T>
int unblocked(const int* m, const int* n, T* a, const int* lda, double* p, int* info) {
    *info = qv::lu::crout_unblocked(*m, *n, a, *lda, p);
    return *info;
}

template <class T>
void checked_unblocked(const int* m, const int* n, T* a, const int* lda, double* p, int* info, const char* name) {
    *info = 0;
    int bad = 0;
    if (*m < 0) bad = 1;
    else if (*n < 0) bad = 2;
    else if (*lda < std::max(1, *m)) bad = 4;
    if (bad != 0) {
        *info = -bad;
        f06aazn_(name, &bad, 13);
        return;
    }
    if (*m == 0 || *n == 0) return;
    *info = qv::lu::crout_unblocked(*m, *n, a, *lda, p);
}

}  // namespace

extern "C" {

// Real step plan: the panel width grows with the columns left per thread.
void f07adrn_(const int* nt, const int* step, const int* /*mrem*/, const int* ncols, const int* nrem, int* nthr,
              int* nb, int* chunk0, int* chunk, int* w, int* x, int* snum, int* sden, int* imode) {
    const int t = *nt, h = *nrem, nc = *ncols;
    *nthr = t;
    int width;
    if (t <= 1) {
        width = nc > 1500 ? 140 : nc <= 500 ? 56 : 112;
    } else if (*step == 1) {
        width = 56;
    } else {
        const long long c = nc, tt = t;
        width = c < 64 * tt ? 28 : c < 256 * tt ? 56 : c < 1024 * tt ? 112 : 140;
    }
    *nb = at_most(h, width);
    *chunk0 = 56;
    *chunk = nc;
    *w = 28;
    *x = 4;
    *snum = h > 1000 ? 9 : 8;
    *sden = 12;
    *imode = 1;
}

// Complex step plan: at most one thread for every 40 columns.
void f07arrn_(const int* nt, const int* step, const int* /*mrem*/, const int* ncols, const int* nrem, int* nthr,
              int* nb, int* chunk0, int* chunk, int* w, int* x, int* snum, int* sden, int* imode) {
    const int h = *nrem, nc = *ncols;
    int g = std::min(*nt, static_cast<int>((static_cast<long long>(nc) + 39) / 40));
    if (g < 2) g = 1;
    *nthr = g;
    int width;
    if (g == 1) {
        width = nc > 1000 ? 256 : nc > 500 ? 128 : 64;
    } else if (*step == 1) {
        width = 64;
    } else {
        const long long c = nc, gg = g;
        width = c < 20 * gg ? 16 : c < 32 * gg ? 32 : c < 256 * gg ? 64 : 128;
    }
    *nb = at_most(h, width);
    *chunk0 = nc;
    *chunk = nc;
    *w = 64;
    *x = 32;
    *snum = 5;
    *sden = 6;
    *imode = 1;
}

void f07admn_(const int* m, const int* n, double* a, const int* lda, double* p, int* info) {
    unblocked(m, n, a, lda, p, info);
}
void f07armn_(const int* m, const int* n, qv_complex* a, const int* lda, double* p, int* info) {
    unblocked(m, n, a, lda, p, info);
}

void f07adkn_(const int* m, const int* n, double* a, const int* lda, double* p, const int* x, const int* imode,
              int* info) {
    *info = qv::lu::crout_level(*m, *n, a, *lda, p, std::max(1, *x), *imode, [&](int mm, int nn, double* aa, double* pp) {
        int i = 0;
        f07admn_(&mm, &nn, aa, lda, pp, &i);
        return i;
    });
}
void f07arkn_(const int* m, const int* n, qv_complex* a, const int* lda, double* p, const int* x, const int* imode,
              int* info) {
    *info = qv::lu::crout_level(*m, *n, a, *lda, p, std::max(1, *x), *imode, [&](int mm, int nn, cplx* aa, double* pp) {
        int i = 0;
        f07armn_(&mm, &nn, aa, lda, pp, &i);
        return i;
    });
}

void f07adpn_(const int* m, const int* n, double* a, const int* lda, double* p, const int* w, const int* x,
              const int* imode, int* info) {
    *info = qv::lu::crout_level(*m, *n, a, *lda, p, std::max(1, *w), *imode, [&](int mm, int nn, double* aa, double* pp) {
        int i = 0;
        f07adkn_(&mm, &nn, aa, lda, pp, x, imode, &i);
        return i;
    });
}
void f07arpn_(const int* m, const int* n, qv_complex* a, const int* lda, double* p, const int* w, const int* x,
              const int* imode, int* info) {
    *info = qv::lu::crout_level(*m, *n, a, *lda, p, std::max(1, *w), *imode, [&](int mm, int nn, cplx* aa, double* pp) {
        int i = 0;
        f07arkn_(&mm, &nn, aa, lda, pp, x, imode, &i);
        return i;
    });
}

void f07adqn_(const int* m, const int* ncol, const int* k1, const int* nb, const double* a, const int* lda, double* b,
              const int* ldb, const double* p, const int* imode) {
    qv::lu::crout_apply(*m, *ncol, *k1, *nb, a, *lda, b, *ldb, p, *imode);
}
void f07arqn_(const int* m, const int* ncol, const int* k1, const int* nb, const qv_complex* a, const int* lda,
              qv_complex* b, const int* ldb, const double* p, const int* imode) {
    qv::lu::crout_apply(*m, *ncol, *k1, *nb, a, *lda, b, *ldb, p, *imode);
}

void f07adhn_(const int* m, const int* n, double* a, const int* lda, double* p, int* info) {
    checked_unblocked(m, n, a, lda, p, info, "F07ADH       ");
}
void f07arhn_(const int* m, const int* n, qv_complex* a, const int* lda, double* p, int* info) {
    checked_unblocked(m, n, a, lda, p, info, "F07ARH       ");
}

}  // extern "C"
