// Reference vectors of the discrete generators: finishing a cumulative
// table with its guide table, the guided search and the draws of both
// interfaces.
#include <algorithm>

#include "g/g05_cont.hpp"
#include "g/g05_disc.hpp"
#include "qorvex/g05.h"
#include "qorvex/g05_cont.h"
#include "qorvex/g05_disc.h"

using namespace qv::g05;

extern "C" {

// Number of entries of the non-descending T(1..n) at or below u within the
// window low..high (entries below low count, none above high). An entry
// that is not a number counts as above u, so the bisection stays inside
// the window whatever the table holds.
int g05tdwn_(const int* low, const int* high, const double* t, const int* n, const double* u) {
    const double v = *u;
    const double* T = t - 1;   // T[k] is T(k)
    auto above = [&](int k) { return !(v >= T[k]); };
    int l = (*low >= 1 && *low <= *n) ? *low : 1;
    if (above(l)) return l - 1;
    int h = (*low <= *high && *high < *n) ? *high : *n;
    if (!above(h)) return h;
    if (l == h) return l;
    for (;;) {
        const int m = (l + h + 1) / 2;
        if (above(m)) {
            h = m - 1;
            if (!above(h)) return h;
            if (l == h) return l;
        } else {
            l = m + 1;
            if (above(l)) return m;
            if (l == h) return h;
        }
    }
}

void g05tdxn_(double* r, const int* lr) {
    double* R = r - 1;   // R[k] is R(k)
    const int nt = static_cast<int>(R[6]);
    const int g = *lr - nt - 8;
    R[8] = g;
    if (nt >= 1) {
        const double last = R[nt + 8];
        for (int k = 9; k <= nt + 8; ++k) R[k] /= last;
    }
    if (g >= 1) {
        const double step = 1.0 / g;
        double s = 0.0;
        int j = 9;
        for (int i = nt + 9; i <= *lr; ++i) {
            while (s >= R[j] && j < *lr) ++j;
            R[i] = (j - 8) + 0.5;
            s += step;
        }
    }
}

void g05tdvn_(const int* n, const double* r, const int* lr, int* state, int* x, const int* lstate,
              qv_g05_uniform_kernel kernel, qv_proc hook, const int* marker, int* ierr) {
    *ierr = 0;
    if (*n == 0) return;
    if (*n < 0) {
        *ierr = 1;
        return;
    }
    if (const int res = state_check(state, lstate); res != 0) {
        *ierr = res == 1 ? 4 : 6;
        return;
    }
    const double* R = r - 1;
    if (held_int(R[1]) != *marker) {
        *ierr = 2;
        return;
    }
    if (*lr < 2 || *lr < held_int(R[2])) {
        *ierr = 3;
        return;
    }
    // A header whose table and guide do not fit in LR is a corrupted vector.
    const double g = R[8];
    const int nt = held_int(R[6]);
    if (nt < 1 || !(g >= 0.0 && g <= *lr - 8.0 - nt)) {
        *ierr = 2;
        return;
    }
    const int off = held_int(R[7]) + 1;
    const long long q = nt + static_cast<long long>(g) + 8;
    const double* table = r + 8;
    double u[128];
    for (int i0 = 0; i0 < *n; i0 += 128) {
        const int b = std::min(128, *n - i0);
        draw(b, state, u, lstate, kernel, hook);
        for (int j = 0; j < b; ++j) {
            const double v = below_one(u[j]);
            const long long p = static_cast<long long>(g * v) + nt + 9;
            int lo = 1, hi = nt;
            if (p < q) {
                lo = static_cast<int>(R[p]);
                hi = static_cast<int>(R[p + 1]);
            } else if (p == q) {
                lo = static_cast<int>(R[p]);
            }
            x[i0 + j] = g05tdwn_(&lo, &hi, table, &nt, &v) + off;
        }
    }
}

// ---- older interface

void g05mbwn_(double* r, const int* nr) {
    double* R = r - 1;
    const int nt = static_cast<int>(R[3]);
    const int g = *nr - nt - 5;
    R[5] = g;
    const double last = R[nt + 5];
    for (int k = 6; k <= nt + 5; ++k) R[k] /= last;
    if (g >= 1) {
        const double step = 1.0 / g;
        double s = 0.0;
        int j = 6;
        for (int i = nt + 6; i <= *nr; ++i) {
            while (R[j] <= s && j < nt + 5) ++j;
            R[i] = j + 0.5;
            s += step;
        }
    }
}

// Number of entries of T(1..high) at or below u.
int g05mbvn_(const double* t, const int* high, const double* u) {
    const int one = 1;
    return g05tdwn_(&one, high, t, high, u);
}

void g05mbyn_(int* x, const int* n, const double* r, const int* /*nr*/, const int* igen, int* iseed) {
    const double* R = r - 1;
    const double g = R[5];
    const int nt = static_cast<int>(R[3]);
    const int off = static_cast<int>(R[4]) + 1;
    const long long q = nt + static_cast<long long>(g) + 5;
    double u[150];
    for (int i0 = 0; i0 < *n; i0 += 150) {
        const int b = std::min(150, *n - i0);
        g05lgwn_(&b, u, igen, iseed);
        for (int j = 0; j < b; ++j) {
            const double v = below_one(u[j]);
            const long long p = static_cast<long long>(g * v) + nt + 6;
            const int high = p >= q ? nt : static_cast<int>(R[p + 1]) - 5;
            x[i0 + j] = g05mbvn_(r + 5, &high, &v) + off;
        }
    }
}

}  // extern "C"
