// Uniform variates on [A, B] in both interfaces, the older interface's
// uniform blocks, and random points of a disc.
#include <algorithm>
#include <cmath>

#include "g/g05_cont.hpp"
#include "g/g05_cont_failures.hpp"
#include "g/g05_state.hpp"
#include "qorvex/f06_complex.h"
#include "qorvex/f06_real.h"
#include "qorvex/g05.h"
#include "qorvex/g05_cont.h"
#include "qv/record.hpp"
#include "qv/vendor.hpp"

using namespace qv::g05;

extern "C" {

// ---- state-array interface

void g05sqan_(const int* n, const double* a, const double* b, int* state, double* x, const int* lstate,
              qv_g05_uniform_kernel kernel, qv_proc hook, char* errbuf, int* ierr, int errbuf_len) {
    qv::Record<sq::Set> rec(errbuf, errbuf_len, ierr);
    if (*n < 0) return rec.fail<sq::kN>(*n);
    if (*n == 0) return;
    if (*a == *b) {
        const int one = 1;
        return f06fbfn_(n, a, x, &one);
    }
    if (*a > *b) return rec.fail<sq::kAB3>(fixed_rec(*a), fixed_rec(*b));
    if (const int res = state_check(state, lstate); res == 1) return rec.fail<sq::kCorrupt4>();
    else if (res == 2) return rec.fail<sq::kLength>(*lstate);
    draw(*n, state, x, lstate, kernel, hook);
    const double d = *b - *a, lo = *a;
    par_map(*n, 0, [=](long long i0, long long i1) {
        for (long long i = i0; i < i1; ++i) x[i] = x[i] * d + lo;
    });
}

void g05sqfn_(const int* n, const double* a, const double* b, int* state, double* x, const int* lstate, char* errbuf,
              int* ierr, int errbuf_len) {
    const auto kernel = kernel_of(state, lstate);
    if (!kernel) {
        qv::Record<sq::Set> rec(errbuf, errbuf_len, ierr);
        return rec.fail<sq::kCorrupt4>();
    }
    g05sqan_(n, a, b, state, x, lstate, kernel, uniform_hook(), errbuf, ierr, errbuf_len);
}

// ---- older uniform blocks

void g05lgtn_(const int* n, double* x, int* iseed) {
    for (int j = 0; j < *n; ++j) x[j] = g05kaxn_(iseed);
}

void g05lgvn_(const int* n, double* x, const int* igen, int* iseed) {
    if (*n < 1) return;
    // IGEN is not checked; a value outside 1..273 reads the row it is congruent to.
    const int r = static_cast<int>(((static_cast<long long>(*igen) - 1) % 273 + 273) % 273) + 1;
    int row[8];
    g05kawn_(&r, row);
    const double rp[4] = {1.0 / row[4], 1.0 / row[5], 1.0 / row[6], 1.0 / row[7]};
    int s[4] = {iseed[0], iseed[1], iseed[2], iseed[3]};
    int comp[4][128];
    for (int j0 = 0; j0 < *n; j0 += 128) {
        const int m = std::min(128, *n - j0);
        for (int c = 0; c < 4; ++c)
            for (int j = 0; j < m; ++j) comp[c][j] = s[c] = static_cast<int>((row[c] * s[c]) % row[4 + c]);
        for (int j = 0; j < m; ++j) {
            const double v = comp[0][j] * rp[0] + comp[1][j] * rp[1] + comp[2][j] * rp[2] + comp[3][j] * rp[3];
            x[j0 + j] = std::fmod(v, 1.0) + kEps / 4;
        }
    }
    for (int c = 0; c < 4; ++c) iseed[c] = s[c];
}

void g05lgwn_(const int* n, double* x, const int* igen, int* iseed) {
    if (*n <= 0) return;
    if (*igen != 0) return g05lgvn_(n, x, igen, iseed);
    g05lgtn_(n, x, iseed);
}

// ---- older interface

void g05lgzn_(const double* a, const double* b, const int* n, double* x, const int* igen, int* iseed) {
    if (*a == *b) {
        for (int i = 0; i < *n; ++i) x[i] = *a;
        return;
    }
    g05lgwn_(n, x, igen, iseed);
    if (*a == 0.0) {
        const int one = 1;
        qv::vendor::dscal(n, b, x, &one);
        return;
    }
    const double d = *b - *a;
    for (int i = 0; i < *n; ++i) x[i] = x[i] * d + *a;
}

void g05lgfn_(const double* a, const double* b, const int* n, double* x, const int* igen, int* iseed, char* errbuf,
              int* ierr, int errbuf_len) {
    qv::Record<lg::Set> rec(errbuf, errbuf_len, ierr);
    if (*n < 0) return rec.fail<lg::kN>(*n);
    if (*a > *b) return rec.fail<lg::kAB2>(*a, *b);
    if (*n == 0) return;
    g05lgzn_(a, b, n, x, igen, iseed);
}

// ---- points of a disc

void g05luzn_(const qv_complex* c, const double* r, const int* n, qv_complex* x, int* state, const int* lstate) {
    const double rr = std::fabs(*r);
    if (*n <= 0) return;
    if (rr == 0.0) {
        const int one = 1;
        return f06hbfn_(n, c, x, &one);
    }
    const double cr = c->real(), ci = c->imag();
    const bool shift = cr != 0.0 || ci != 0.0;
    const double zero = 0.0, one = 1.0, two_pi = 2.0 * kPi;
    double w[256];
    char eb[200];
    int ie = 0;
    for (int j0 = 0; j0 < *n; j0 += 128) {
        const int m = std::min(128, *n - j0), m2 = 2 * m;
        g05sqfn_(&m2, &zero, &one, state, w, lstate, eb, &ie, 200);
        if (rr != 1.0)
            for (int j = 0; j < m; ++j) w[j] *= rr;
        for (int j = 0; j < m; ++j) w[m + j] *= two_pi;
        for (int j = 0; j < m; ++j) {
            const double mod = std::sqrt(w[j]);
            double re = mod * std::cos(w[m + j]), im = mod * std::sin(w[m + j]);
            if (shift) re += cr, im += ci;
            x[j0 + j] = qv_complex(re, im);
        }
    }
}

}  // extern "C"
