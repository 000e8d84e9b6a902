// Digit reversal of the transforms' factor sequences: in place (exchanges
// over the palindromic list, then cycle chasing of the square-free middle
// digit with the permutation computed arithmetically) and through a work
// array (one gather and one copy).
#include <cstring>
#include <utility>

#include "c/c06_fft.hpp"
#include "qorvex/c06.h"

namespace {

using qv::c06::idx;

// The factors of a 0-terminated list, at most 20 read.
int read_list(const int* list, int* f) {
    int k = 0;
    while (k < 20 && list[k] != 0) {
        f[k] = list[k];
        ++k;
    }
    return k;
}

// Exchanges position j with its reversal r(j) over a palindromic list, each
// pair once: j runs upwards, r(j) follows by digit counters.
template <int Arrays>
void exchange_pairs(double* const* a, idx n, const int* list) {
    int f[20];
    const int k = read_list(list, f);
    if (k == 0) return;
    idx w[20], d[20] = {};
    idx rest = n;
    for (int i = 0; i < k; ++i) w[i] = rest /= f[i];
    idx r = 0;
    for (idx j = 0; j < n; ++j) {
        if (j < r)
            for (int t = 0; t < Arrays; ++t) std::swap(a[t][j], a[t][r]);
        for (int i = 0; i < k; ++i) {
            r += w[i];
            if (++d[i] < f[i]) break;
            r -= f[i] * w[i];
            d[i] = 0;
        }
    }
}

// The digit reversal sigma over the single factors s(0) < ... < s(b-1), b >= 2,
// on 0..Q-1, by the moduli T(k) (all in 64 bits: they reach about 7e14).
struct Sigma {
    long long e, t[20], top;
    int b;
    Sigma(const int* s, int nb, long long q) : b(nb) {
        e = q / s[0];
        long long up = 1, down = s[0];
        for (int k = 0; k <= b - 2; ++k) {
            if (k >= 1) up *= s[k];
            down *= s[k + 1];
            t[k] = q * up - q / down;
        }
        top = (static_cast<long long>(s[0]) * s[1] - 1) * e;
    }
    long long operator()(long long m) const {
        long long c = m * e;
        for (int k = b - 2; k >= 1; --k) c %= t[k];
        return c >= top ? c % t[0] + t[0] : c % t[0];
    }
};

template <int Arrays>
void square_free_stage(double* const* a, idx n, int nsq, const int* isqf) {
    int s[20];
    const int b = read_list(isqf, s);
    if (b < 2) return;
    const idx p = nsq, q = n / (p * p);
    const Sigma sigma(s, b, q);
    for (idx m = 1; m <= q - 3; ++m) {
        idx c = sigma(m);
        while (c < m) c = sigma(c);
        if (c == m) continue;
        for (idx t = 0; t < p; ++t) {
            const idx from = p * (m + q * t), to = p * (c + q * t);
            for (int k = 0; k < Arrays; ++k)
                for (idx u = 0; u < p; ++u) std::swap(a[k][from + u], a[k][to + u]);
        }
    }
}

}  // namespace

extern "C" {

void c06eaxn_(double* x, const int* n, const int* list) {
    double* const a[1] = {x};
    exchange_pairs<1>(a, *n, list);
}

void c06eayn_(double* x, const int* n, const int* isym, const int* nsq, const int* isqf) {
    double* const a[1] = {x};
    exchange_pairs<1>(a, *n, isym);
    square_free_stage<1>(a, *n, *nsq, isqf);
}

void c06ecxn_(double* x, double* y, const int* n, const int* isym) {
    double* const a[2] = {x, y};
    exchange_pairs<2>(a, *n, isym);
}

void c06ecyn_(double* x, double* y, const int* n, const int* isym, const int* nsq, const int* isqf) {
    double* const a[2] = {x, y};
    exchange_pairs<2>(a, *n, isym);
    square_free_stage<2>(a, *n, *nsq, isqf);
}

// WORK(F) = X(P) with P the digit reversal of F, then X = WORK. F is split
// into its lowest digits (v), its highest digits (u) and the middle: for one
// middle value the gather reads, for each v, a short run of neighbouring X
// (the highest F digits are the lowest P digits) and writes, for each u, a
// short run of neighbouring WORK, so each cache line is used whole.
void c06fayn_(double* x, const int* n, const int* iperm, double* work) {
    int f[20];
    const int k = read_list(iperm, f);
    if (k == 0) return;
    const idx nn = *n;
    idx pw[20], fw[20];   // weights of digit i in P and in F
    idx rest = nn, prod = 1;
    for (int i = 0; i < k; ++i) {
        pw[i] = rest /= f[i];
        fw[i] = prod;
        prod *= f[i];
    }
    constexpr idx kEnough = 16;
    int a = 0, t = 0;   // lowest a digits, highest t digits
    idx lo = 1, hi = 1;
    while (a < k && lo < kEnough) lo *= f[a++];
    while (t < k - a && hi < kEnough) hi *= f[k - 1 - t++];
    idx plo[512], ftop[512], ptop[512];
    if (a + t > k || lo > 512 || hi > 512 || hi < kEnough) {
        // few digits: one counter per digit, the lowest F digit innermost
        idx d[20] = {}, p = 0;
        for (idx at = 0; at < nn; ++at) {
            work[at] = x[p];
            for (int i = 0; i < k; ++i) {
                p += pw[i];
                if (++d[i] < f[i]) break;
                p -= f[i] * pw[i];
                d[i] = 0;
            }
        }
    } else {
        // the P offsets of the low values and the F and P offsets of the high ones
        for (idx v = 0, d[20] = {}, p = 0; v < lo; ++v) {
            plo[v] = p;
            for (int i = 0; i < a; ++i) {
                p += pw[i];
                if (++d[i] < f[i]) break;
                p -= f[i] * pw[i];
                d[i] = 0;
            }
        }
        {
            idx d[20] = {}, p = 0, q = 0;
            for (idx u = 0; u < hi; ++u) {
                ptop[u] = p;
                ftop[u] = q;
                for (int i = k - t; i < k; ++i) {
                    p += pw[i];
                    q += fw[i];
                    if (++d[i] < f[i]) break;
                    p -= f[i] * pw[i];
                    q -= f[i] * fw[i];
                    d[i] = 0;
                }
            }
        }
        idx d[20] = {}, pm = 0, fm = 0;
        const idx middles = nn / (lo * hi);
        // One tile: the lo runs of hi neighbouring X values into a buffer, one
        // run after another, then the hi runs of lo neighbouring WORK values
        // out of it (runs a power of two apart would evict each other if
        // they were interleaved).
        double tile[4096];
        const bool buffered = lo * hi <= 4096;
        for (idx mid = 0; mid < middles; ++mid) {
            if (buffered) {
                for (idx v = 0; v < lo; ++v)
                    std::memcpy(tile + v * hi, x + plo[v] + pm, static_cast<std::size_t>(hi) * sizeof(double));
                for (idx u = 0; u < hi; ++u) {
                    double* to = work + fm + ftop[u];
                    const double* from = tile + ptop[u];
                    for (idx v = 0; v < lo; ++v) to[v] = from[v * hi];
                }
            } else {
                for (idx v = 0; v < lo; ++v) {
                    const double* from = x + plo[v] + pm;
                    double* to = work + v + fm;
                    for (idx u = 0; u < hi; ++u) to[ftop[u]] = from[ptop[u]];
                }
            }
            for (int i = a; i < k - t; ++i) {
                pm += pw[i];
                fm += fw[i];
                if (++d[i] < f[i]) break;
                pm -= f[i] * pw[i];
                fm -= f[i] * fw[i];
                d[i] = 0;
            }
        }
    }
    std::memcpy(x, work, static_cast<std::size_t>(nn) * sizeof(double));
}

}  // extern "C"
