// MRG32k3a (GENID 6): serial generation in both storage forms, and its
// skip-ahead and leap-frog by powers of the two 3 by 3 companion matrices.
//
// Plain form: x(n-3), x(n-2), x(n-1) in STATE(6), (8), (10), the second
// component in STATE(12), (14), (16). Leap-frog form: the same values as
// (high, low) pairs, value = high·65536 + low, in STATE(6..17), the stride
// matrices A1^s and A2^s in STATE(18..35) and (36..53), nine pairs each in
// column order, STATE(5) the stride. All products here are exact residues
// (64-bit integers), which is what the pair arithmetic in doubles computes.
#include <cstdint>

#include "g/g05_state.hpp"
#include "qorvex/g05.h"

namespace qv::g05 {
namespace {

using u64 = std::uint64_t;
struct Mat {
    u64 e[3][3];   // e[row][col]
};
using Vec = u64[3];

Mat mat_mul(const Mat& a, const Mat& b, u64 m) {
    Mat r{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            u64 acc = 0;
            for (int k = 0; k < 3; ++k) acc = (acc + (a.e[i][k] * b.e[k][j]) % m) % m;
            r.e[i][j] = acc;
        }
    return r;
}
void mat_vec(const Mat& a, Vec v, u64 m) {
    u64 r[3];
    for (int i = 0; i < 3; ++i) {
        u64 acc = 0;
        for (int k = 0; k < 3; ++k) acc = (acc + (a.e[i][k] * v[k]) % m) % m;
        r[i] = acc;
    }
    for (int i = 0; i < 3; ++i) v[i] = r[i];
}
// Power by squaring from the leading binary digit; e >= 1.
Mat mat_pow(const Mat& b, unsigned long long e, u64 m) {
    int top = 63;
    while (!((e >> top) & 1)) --top;
    Mat p = b;
    for (int k = top - 1; k >= 0; --k) {
        p = mat_mul(p, p, m);
        if ((e >> k) & 1) p = mat_mul(p, b, m);
    }
    return p;
}
Mat mat_pow2(const Mat& b, int n, u64 m) {
    Mat p = b;
    for (int k = 0; k < n; ++k) p = mat_mul(p, p, m);
    return p;
}

u64 uw(int w) { return static_cast<std::uint32_t>(w); }

// Companion matrices from the plain multiplier words (the negative entries
// taken modulo m).
Mat companion1(const int* st, u64 m) {
    Mat a{};
    a.e[0][1] = 1;
    a.e[1][2] = 1;
    a.e[2][0] = (m - uw(st[21]) % m) % m;
    a.e[2][1] = uw(st[19]) % m;
    a.e[2][2] = uw(st[17]) % m;
    return a;
}
Mat companion2(const int* st, u64 m) {
    Mat a{};
    a.e[0][1] = 1;
    a.e[1][2] = 1;
    a.e[2][0] = (m - uw(st[27]) % m) % m;
    a.e[2][1] = 0;
    a.e[2][2] = uw(st[23]) % m;
    return a;
}

u64 pair_value(const int* w) { return uw(w[0]) * 65536u + uw(w[1]); }
void store_pair(u64 v, int* w) {
    if (v > 65536u) {
        w[0] = static_cast<int>(v >> 16);
        w[1] = static_cast<int>(v & 0xFFFFu);
    } else {
        w[0] = 0;
        w[1] = static_cast<int>(v);
    }
}
Mat read_matrix(const int* w) {
    Mat a{};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) a.e[i][j] = pair_value(w + 2 * (3 * j + i));
    return a;
}
void store_matrix(const Mat& a, int* w) {
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) store_pair(a.e[i][j], w + 2 * (3 * j + i));
}

struct Loaded {
    Mat b1, b2;
    Vec x, y;
    bool leap;
};
Loaded load(const int* st) {
    Loaded g{};
    const u64 m1 = uw(st[53]), m2 = uw(st[55]);
    g.leap = st[4] != 0;
    if (!g.leap) {
        g.b1 = companion1(st, m1);
        g.b2 = companion2(st, m2);
        for (int i = 0; i < 3; ++i) {
            g.x[i] = uw(st[5 + 2 * i]);
            g.y[i] = uw(st[11 + 2 * i]);
        }
    } else {
        g.b1 = read_matrix(st + 17);
        g.b2 = read_matrix(st + 35);
        for (int i = 0; i < 3; ++i) {
            g.x[i] = pair_value(st + 5 + 2 * i);
            g.y[i] = pair_value(st + 11 + 2 * i);
        }
    }
    return g;
}
void store_vectors(const Loaded& g, int* st) {
    for (int i = 0; i < 3; ++i) {
        if (!g.leap) {
            st[5 + 2 * i] = static_cast<int>(static_cast<std::uint32_t>(g.x[i]));
            st[11 + 2 * i] = static_cast<int>(static_cast<std::uint32_t>(g.y[i]));
        } else {
            store_pair(g.x[i], st + 5 + 2 * i);
            store_pair(g.y[i], st + 11 + 2 * i);
        }
    }
}

void skip_with(int* st, const Mat& w1, const Mat& w2, Loaded& g) {
    mat_vec(w1, g.x, uw(st[53]));
    mat_vec(w2, g.y, uw(st[55]));
    store_vectors(g, st);
}

}  // namespace

namespace {

// The plain form with the standard moduli and multipliers (what every
// initialised array holds), in 64-bit integers: the products are exact and
// the reduction is the one of the double-precision recurrence below, which
// also leaves a value equal to its modulus unreduced.
bool standard_plain(const int* st) {
    return st[4] == 0 && st[53] == -209 && st[55] == -22853 && st[19] == 1403580 && st[21] == 810728 &&
           st[23] == 527612 && st[27] == 1370589;
}

void fill_mrg_standard(int* st, double* x, long long n) {
    constexpr long long m1 = 4294967087LL, m2 = 4294944443LL;
    const double f = 1.0 / (4294967087.0 + st[3]);
    long long x3 = static_cast<std::uint32_t>(st[5]), x2 = static_cast<std::uint32_t>(st[7]),
              x1 = static_cast<std::uint32_t>(st[9]);
    long long y3 = static_cast<std::uint32_t>(st[11]), y2 = static_cast<std::uint32_t>(st[13]),
              y1 = static_cast<std::uint32_t>(st[15]);
    for (long long i = 0; i < n; ++i) {
        long long p1 = 1403580LL * x2 - 810728LL * x3;
        if (p1 < 0 || p1 > m1) {
            p1 %= m1;
            if (p1 < 0) p1 += m1;
        }
        x3 = x2, x2 = x1, x1 = p1;
        long long p2 = 527612LL * y1 - 1370589LL * y3;
        if (p2 < 0 || p2 > m2) {
            p2 %= m2;
            if (p2 < 0) p2 += m2;
        }
        y3 = y2, y2 = y1, y1 = p2;
        long long z = p1 - p2;
        if (z <= 0) z += m1;
        x[i] = static_cast<double>(z) * f;
    }
    auto word = [](long long v) { return static_cast<int>(static_cast<std::uint32_t>(v)); };
    st[5] = word(x3), st[7] = word(x2), st[9] = word(x1);
    st[11] = word(y3), st[13] = word(y2), st[15] = word(y1);
}

}  // namespace

void fill_mrg(int* st, double* x, long long n) {
    if (standard_plain(st)) return fill_mrg_standard(st, x, n);
    const double m1 = unsigned_word(st[53]), m2 = unsigned_word(st[55]);
    const double f = 1.0 / (m1 + st[3]);
    if (st[4] == 0) {
        const double a12 = unsigned_word(st[19]), a13 = unsigned_word(st[21]);
        const double a21 = unsigned_word(st[23]), a23 = unsigned_word(st[27]);
        double x3 = unsigned_word(st[5]), x2 = unsigned_word(st[7]), x1 = unsigned_word(st[9]);
        double y3 = unsigned_word(st[11]), y2 = unsigned_word(st[13]), y1 = unsigned_word(st[15]);
        for (long long i = 0; i < n; ++i) {
            double p1 = a12 * x2 - a13 * x3;
            if (p1 < 0 || p1 > m1) p1 -= floor_trunc(p1 / m1) * m1;
            x3 = x2;
            x2 = x1;
            x1 = p1;
            double p2 = a21 * y1 - a23 * y3;
            if (p2 < 0 || p2 > m2) p2 -= floor_trunc(p2 / m2) * m2;
            y3 = y2;
            y2 = y1;
            y1 = p2;
            double z = p1 - p2;
            if (z <= 0) z += m1;
            x[i] = z * f;
        }
        st[5] = word_of(x3), st[7] = word_of(x2), st[9] = word_of(x1);
        st[11] = word_of(y3), st[13] = word_of(y2), st[15] = word_of(y1);
        return;
    }
    Loaded g = load(st);
    const u64 um1 = uw(st[53]), um2 = uw(st[55]);
    for (long long i = 0; i < n; ++i) {
        mat_vec(g.b1, g.x, um1);
        mat_vec(g.b2, g.y, um2);
        double z = static_cast<double>(g.x[2]) - static_cast<double>(g.y[2]);
        if (z <= 0) z += m1;
        x[i] = z * f;
    }
    store_vectors(g, st);
}

}  // namespace qv::g05

using namespace qv::g05;

extern "C" {

void g05kmen_(const int* n, int* state, const int*, int* ierr) {
    *ierr = 0;
    if (*n <= 0) return;
    Loaded g = load(state);
    skip_with(state, mat_pow(g.b1, static_cast<unsigned>(*n), uw(state[53])),
              mat_pow(g.b2, static_cast<unsigned>(*n), uw(state[55])), g);
}

void g05knen_(const int* n, int* state, const int*, int* ierr) {
    *ierr = 0;
    if (*n < 0) return;
    Loaded g = load(state);
    skip_with(state, mat_pow2(g.b1, *n, uw(state[53])), mat_pow2(g.b2, *n, uw(state[55])), g);
}

// A second leap-frog composes with the first, as for the multiplicative
// generators: the stride matrices become their N-th powers and the offset
// counts values of the current stream.
void g05klen_(const int* n, const int* k, int* state, const int*) {
    if (*n <= 1) return;
    Loaded g = load(state);
    const u64 m1 = uw(state[53]), m2 = uw(state[55]);
    const Mat s1 = mat_pow(g.b1, static_cast<unsigned>(*n), m1), s2 = mat_pow(g.b2, static_cast<unsigned>(*n), m2);
    if (*k >= 2) {
        mat_vec(mat_pow(g.b1, static_cast<unsigned>(*k - 1), m1), g.x, m1);
        mat_vec(mat_pow(g.b2, static_cast<unsigned>(*k - 1), m2), g.y, m2);
    }
    const long long stride = g.leap ? static_cast<long long>(state[4]) * *n : *n;
    g.leap = true;
    store_matrix(s1, state + 17);
    store_matrix(s2, state + 35);
    store_vectors(g, state);
    state[54] = 209;
    state[56] = 22853;
    state[4] = stride > 2147483647 ? 2147483647 : static_cast<int>(stride);
}


// ---- exact modular arithmetic in doubles, on (high, low) pairs ------------
// A pair holds v = high·65536 + low; a 3 by 3 matrix is nine pairs in column
// order. Every product and sum stays below 2^53, so all of it is exact.

void g05kven_(const int* word, double* d) { *d = unsigned_word(*word); }
void g05kwen_(const double* d, int* word) { *word = word_of(*d); }

namespace {
void pair_of(double v, double* p) {
    if (v > 65536.0 || v < -65536.0) {
        p[0] = floor_trunc(v / 65536.0);
        p[1] = v - 65536.0 * p[0];
    } else {
        p[0] = 0.0;
        p[1] = v;
    }
}
}  // namespace

void g05kxen_(const int* word, double* pair, const int* flag) {
    double v = unsigned_word(*word);
    if (*flag > 0) v = -v;
    pair_of(v, pair);
}

// ACC <- (ACC + F·G) mod m, with c = 2^32 - m standing for 2^32.
void g05kzen_(const double* f, const double* g, const double* c, const double* m, double* acc) {
    double mid = f[0] * g[1] + g[0] * f[1];
    if (mid > *m) mid -= floor_trunc(mid / *m) * *m;
    const double t = mid * 65536.0 + f[0] * g[0] * *c + f[1] * g[1] + acc[0] * 65536.0 + acc[1];
    const double r = t - *m * floor_trunc(t / *m);
    pair_of(r, acc);
}

void g05kuen_(const double* mat, double* v, const double* m, const double* c) {
    double e[3][2] = {};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) g05kzen_(mat + 2 * (3 * j + i), v + 2 * j, c, m, e[i]);
    for (int i = 0; i < 3; ++i) v[2 * i] = e[i][0], v[2 * i + 1] = e[i][1];
}

void g05kyen_(double* mat, const double* b, const double* c, const double* m, const int* flag) {
    const double* p = *flag > 0 ? b : mat;
    double out[18] = {};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            for (int k = 0; k < 3; ++k) g05kzen_(mat + 2 * (3 * k + i), p + 2 * (3 * j + k), c, m, out + 2 * (3 * j + i));
    for (int k = 0; k < 18; ++k) mat[k] = out[k];
}

}  // extern "C"
