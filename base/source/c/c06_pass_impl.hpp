// The radix passes over every radix, compiled once per instruction set
// (namespace QV_C06_NS, vector lanes QV_C06_WIDE doubles): each lane does
// exactly the scalar operations, so every path gives the same bits. Each pass
// computes one sine-and-cosine pair per twiddle index and forms the other
// powers by the radix's rule.
// Included by c06_passes.cpp (baseline) and c06_passes_avx2.cpp only.
#include <algorithm>

#include "c/c06_fft.hpp"
#include "c/c06_radix.hpp"

namespace qv::c06::QV_C06_NS {


template <class K>
inline void twiddle_by(double& re, double& im, Pair w) {   // (re + i im) exp(-i t)
    const double a = re, b = im;
    re = a * w.c + b * w.s;
    im = b * w.c - a * w.s;
}

template <class K>
Pair first_power(idx j, idx span) {
    return angle(static_cast<double>(j) * two_pi() / static_cast<double>(K::R * span));
}

// ---- complex passes (decimation in frequency) ------------------------------

// Two neighbouring columns at once: every lane does the scalar operations,
// so the bits do not depend on how the columns are grouped.
using v2 = double __attribute__((vector_size(8 * QV_C06_WIDE)));

template <class T>
struct Lane;
template <>
struct Lane<double> {
    static constexpr int width = 1;
    static double load(const double* p) { return *p; }
    static void store(double* p, double v) { *p = v; }
};
template <>
struct Lane<v2> {
    static constexpr int width = QV_C06_WIDE;
    static v2 load(const double* p) {
        v2 v;
        __builtin_memcpy(&v, p, sizeof v);
        return v;
    }
    static void store(double* p, v2 v) { __builtin_memcpy(p, &v, sizeof v); }
};

// Columns per run: their twiddle powers are formed first (one sine and
// cosine per column pair), then every block is visited once for the run.
inline constexpr int kRun = 16;

// Copies of a run: a whole run with a constant length (inline moves, no call).
inline void copy_run(double* to, const double* from, int len) {
    if (len == kRun) __builtin_memcpy(to, from, kRun * sizeof(double));
    else __builtin_memcpy(to, from, static_cast<std::size_t>(len) * sizeof(double));
}

template <int R>
struct Twiddles {   // powers 1..R-1 of kRun columns, by power then column
    double c[R][kRun], s[R][kRun];
    void put(int at, const Pair* w) {
        #pragma GCC unroll 19
        for (int q = 1; q < R; ++q) {
            c[q][at] = w[q].c;
            s[q][at] = w[q].s;
        }
    }
};

template <class K, class T>
[[gnu::always_inline]] inline void complex_butterfly(const K& k, double* x, double* y, idx m, idx at,
                                                     const Twiddles<K::R>* tw, int c) {
    constexpr int R = K::R;
    using L = Lane<T>;
    T zr[R], zi[R], yr[R], yi[R];
    #pragma GCC unroll 19
    for (int r = 0; r < R; ++r) {
        zr[r] = L::load(x + at + r * m);
        zi[r] = L::load(y + at + r * m);
    }
    k.bfly(zr, zi, yr, yi);
    if (tw)
        #pragma GCC unroll 19
        for (int q = 1; q < R; ++q) {   // y(q) exp(-i q theta)
            const T wc = L::load(&tw->c[q][c]), ws = L::load(&tw->s[q][c]);
            const T a = yr[q], b = yi[q];
            yr[q] = a * wc + b * ws;
            yi[q] = b * wc - a * ws;
        }
    #pragma GCC unroll 19
    for (int p = 0; p < R; ++p) {
        L::store(x + at + p * m, yr[residue<K>(p)]);
        L::store(y + at + p * m, yi[residue<K>(p)]);
    }
}

// Runs of Len < kRun / 2 columns: each fill of the buffer takes the run of
// kRun / Len neighbouring blocks, each entry with its column's powers.
template <class K, int Len>
void short_runs(const K& k, double* x, double* y, idx blocks, idx m, idx first, const Twiddles<K::R>* tw,
                double* bx, double* by) {
    constexpr int R = K::R;
    constexpr int kFill = kRun / Len;
    const idx L = R * m;
    Twiddles<R> rep;
    if (tw)
        for (int g = 0; g < kFill; ++g)
#pragma GCC unroll 19
            for (int q = 1; q < R; ++q)
#pragma GCC unroll 8
                for (int c = 0; c < Len; ++c) {
                    rep.c[q][g * Len + c] = tw->c[q][c];
                    rep.s[q][g * Len + c] = tw->s[q][c];
                }
    const Twiddles<R>* const t = tw ? &rep : nullptr;
    for (idx b0 = 0; b0 < blocks; b0 += kFill) {
        const int fill = static_cast<int>(std::min<idx>(kFill, blocks - b0)), entries = fill * Len;
        for (int g = 0; g < fill; ++g) {
            const double* xs = x + (b0 + g) * L + first;
            const double* ys = y + (b0 + g) * L + first;
#pragma GCC unroll 19
            for (int r = 0; r < R; ++r)
#pragma GCC unroll 8
                for (int c = 0; c < Len; ++c) {
                    bx[r * kRun + g * Len + c] = xs[r * m + c];
                    by[r * kRun + g * Len + c] = ys[r * m + c];
                }
        }
        int e = 0;
        for (; e + QV_C06_WIDE <= entries; e += QV_C06_WIDE) complex_butterfly<K, v2>(k, bx, by, kRun, e, t, e);
        for (; e < entries; ++e) complex_butterfly<K, double>(k, bx, by, kRun, e, t, e);
        for (int g = 0; g < fill; ++g) {
            double* xs = x + (b0 + g) * L + first;
            double* ys = y + (b0 + g) * L + first;
#pragma GCC unroll 19
            for (int r = 0; r < R; ++r)
#pragma GCC unroll 8
                for (int c = 0; c < Len; ++c) {
                    xs[r * m + c] = bx[r * kRun + g * Len + c];
                    ys[r * m + c] = by[r * kRun + g * Len + c];
                }
        }
    }
}

// Columns first..first+len-1 of every block. A run of several columns is
// copied into a small buffer first: slots a power of two apart share their
// cache sets, and would evict each other between neighbouring columns.
template <class K>
void complex_columns(const K& k, double* x, double* y, idx n, idx m, idx first, int len, const Twiddles<K::R>* tw) {
    constexpr int R = K::R;
    const idx L = R * m;
    alignas(64) double bx[R * kRun], by[R * kRun];
    const idx blocks = n / L;
    if (len < kRun / 2 && blocks > 1) {
        // Short runs (small spans): the buffer takes the run of several blocks.
        switch (len) {
        case 1: return short_runs<K, 1>(k, x, y, blocks, m, first, tw, bx, by);
        case 2: return short_runs<K, 2>(k, x, y, blocks, m, first, tw, bx, by);
        case 3: return short_runs<K, 3>(k, x, y, blocks, m, first, tw, bx, by);
        case 4: return short_runs<K, 4>(k, x, y, blocks, m, first, tw, bx, by);
        case 5: return short_runs<K, 5>(k, x, y, blocks, m, first, tw, bx, by);
        case 6: return short_runs<K, 6>(k, x, y, blocks, m, first, tw, bx, by);
        default: return short_runs<K, 7>(k, x, y, blocks, m, first, tw, bx, by);
        }
    }
    if (m % 64 != 0) {   // slots do not share cache sets: in place
        for (idx b = 0; b < n; b += L) {
            int c = 0;
            for (; c + QV_C06_WIDE <= len; c += QV_C06_WIDE)
                complex_butterfly<K, v2>(k, x, y, m, b + first + c, tw, c);
            for (; c < len; ++c) complex_butterfly<K, double>(k, x, y, m, b + first + c, tw, c);
        }
        return;
    }
    for (idx b = 0; b < n; b += L) {
        double* const xs = x + b + first;
        double* const ys = y + b + first;
        for (int r = 0; r < R; ++r) {
            copy_run(bx + r * kRun, xs + r * m, len);
            copy_run(by + r * kRun, ys + r * m, len);
        }
        int c = 0;
        for (; c + QV_C06_WIDE <= len; c += QV_C06_WIDE) complex_butterfly<K, v2>(k, bx, by, kRun, c, tw, c);
        for (; c < len; ++c) complex_butterfly<K, double>(k, bx, by, kRun, c, tw, c);
        for (int r = 0; r < R; ++r) {
            copy_run(xs + r * m, bx + r * kRun, len);
            copy_run(ys + r * m, by + r * kRun, len);
        }
    }
}

template <class K>
void complex_pass_t(double* x, double* y, idx n, idx m) {
    constexpr int R = K::R;
    const K k;
    complex_columns(k, x, y, n, m, 0, 1, static_cast<const Twiddles<R>*>(nullptr));
    const idx last = m / 2;              // columns j = 1..m/2 and their partners m - j (2j < m)
    const idx last_partner = (m - 1) / 2;
    Twiddles<R> low, high;
    for (idx j0 = 1; j0 <= last; j0 += kRun) {
        const idx j1 = std::min<idx>(last, j0 + kRun - 1), p1 = std::min<idx>(last_partner, j1);
        for (idx j = j0; j <= j1; ++j) {
            Pair w[R], v[R];
            w[1] = first_power<K>(j, m);
            K::powers(w);
            low.put(static_cast<int>(j - j0), w);
            if (j <= p1) {   // the partner column m - j: powers from those of column j
                #pragma GCC unroll 19
                for (int q = 1; q < R; ++q)
                    v[q] = {k.root[q].c * w[q].c + k.root[q].s * w[q].s,
                            k.root[q].s * w[q].c - k.root[q].c * w[q].s};
                high.put(static_cast<int>(p1 - j), v);
            }
        }
        complex_columns(k, x, y, n, m, j0, static_cast<int>(j1 - j0 + 1), &low);
        if (p1 >= j0) complex_columns(k, x, y, n, m, m - p1, static_cast<int>(p1 - j0 + 1), &high);
    }
}

// ---- real to Hermitian (decimation in time) --------------------------------

// Phase 0 of the real (Forward) and Hermitian passes: the values at offset
// s m of every block, kRun blocks at a time through a buffer whose entry e
// is block e, so that the lanes take neighbouring blocks.
template <class K, class T, bool Forward>
[[gnu::always_inline]] inline void first_entry(const K& k, double* buf, int e) {
    constexpr int R = K::R;
    using L = Lane<T>;
    T zr[R], zi[R], yr[R], yi[R];
    if constexpr (Forward) {
#pragma GCC unroll 19
        for (int s = 0; s < R; ++s) {
            zr[residue<K>(s)] = L::load(buf + s * kRun + e);
            zi[s] = T{};
        }
        k.bfly(zr, zi, yr, yi);
        // Re y(qM) at offset qM (2q <= R), Im y(qM) at offset (R-q)M (2q < R)
#pragma GCC unroll 19
        for (int s = 0; s < R; ++s) L::store(buf + s * kRun + e, 2 * s <= R ? yr[s] : yi[R - s]);
    } else {
        zr[0] = L::load(buf + e);
        zi[0] = T{};
#pragma GCC unroll 19
        for (int q = 1; 2 * q < R; ++q) {
            zr[q] = L::load(buf + q * kRun + e);
            zi[q] = L::load(buf + (R - q) * kRun + e);
            zr[R - q] = zr[q];
            zi[R - q] = -zi[q];
        }
        if (R % 2 == 0) {
            zr[R / 2] = L::load(buf + (R / 2) * kRun + e);
            zi[R / 2] = T{};
        }
        k.bfly(zr, zi, yr, yi);
#pragma GCC unroll 19
        for (int s = 0; s < R; ++s) L::store(buf + s * kRun + e, yr[residue<K>(s)]);
    }
}

template <class K, bool Forward>
void first_values(const K& k, double* x, idx n, idx m) {
    constexpr int R = K::R;
    const idx L = R * m, blocks = n / L;
    alignas(64) double buf[R * kRun];
    for (idx b0 = 0; b0 < blocks; b0 += kRun) {
        const int fill = static_cast<int>(std::min<idx>(kRun, blocks - b0));
        for (int e = 0; e < fill; ++e)
#pragma GCC unroll 19
            for (int s = 0; s < R; ++s) buf[s * kRun + e] = x[(b0 + e) * L + s * m];
        int e = 0;
        for (; e + QV_C06_WIDE <= fill; e += QV_C06_WIDE) first_entry<K, v2, Forward>(k, buf, e);
        for (; e < fill; ++e) first_entry<K, double, Forward>(k, buf, e);
        for (int e2 = 0; e2 < fill; ++e2)
#pragma GCC unroll 19
            for (int s = 0; s < R; ++s) x[(b0 + e2) * L + s * m] = buf[s * kRun + e2];
    }
}

// Phase 1 of the real and Hermitian passes for twiddle indices j0..j0+len-1.
// Slot s of a block holds its index j at s m + j ("up") and m - j at
// s m + m - j ("down"); a run of indices is gathered into up[s][c] and
// down[s][c] (c = j - j0), where every position a butterfly reads or writes
// is one of these: output q of the real pass goes to up[q] and down[R-1-q].
template <class K, class T, bool Forward>
[[gnu::always_inline]] inline void packed_butterfly(const K& k, double* up, double* down, const Twiddles<K::R>& tw,
                                                    int c) {
    constexpr int R = K::R;
    using L = Lane<T>;
    T zr[R], zi[R], yr[R], yi[R];
    if constexpr (Forward) {
#pragma GCC unroll 19
        for (int s = 0; s < R; ++s) {
            const int r = residue<K>(s);
            T a = L::load(up + s * kRun + c), b = L::load(down + s * kRun + c);
            if (r != 0) {   // a_r(j) exp(-i r theta)
                const T wc = L::load(&tw.c[r][c]), ws = L::load(&tw.s[r][c]);
                const T re = a * wc + b * ws;
                b = b * wc - a * ws;
                a = re;
            }
            zr[r] = a;
            zi[r] = b;
        }
        k.bfly(zr, zi, yr, yi);
#pragma GCC unroll 19
        for (int q = 0; q < R; ++q) {
            if (2 * q < R) {
                L::store(up + q * kRun + c, yr[q]);
                L::store(down + (R - 1 - q) * kRun + c, yi[q]);
            } else {
                L::store(down + (R - 1 - q) * kRun + c, yr[q]);
                L::store(up + q * kRun + c, -yi[q]);
            }
        }
    } else {
#pragma GCC unroll 19
        for (int q = 0; q < R; ++q) {
            if (2 * q < R) {
                zr[q] = L::load(up + q * kRun + c);
                zi[q] = L::load(down + (R - 1 - q) * kRun + c);
            } else {
                zr[q] = L::load(down + (R - 1 - q) * kRun + c);
                zi[q] = -L::load(up + q * kRun + c);
            }
        }
        k.bfly(zr, zi, yr, yi);
#pragma GCC unroll 19
        for (int s = 0; s < R; ++s) {
            const int r = residue<K>(s);
            T a = yr[r], b = yi[r];
            if (r != 0) {   // c_r exp(-i r theta)
                const T wc = L::load(&tw.c[r][c]), ws = L::load(&tw.s[r][c]);
                const T re = a * wc + b * ws;
                b = b * wc - a * ws;
                a = re;
            }
            L::store(up + s * kRun + c, a);
            L::store(down + s * kRun + c, b);
        }
    }
}

// Short runs of twiddle indices (small spans): each fill of the buffers
// takes the run of kRun / Len neighbouring blocks, each entry with its
// index's powers.
template <class K, bool Forward, int Len>
void packed_short(const K& k, double* x, idx blocks, idx m, idx j0, const Twiddles<K::R>& tw, double* up,
                  double* down) {
    constexpr int R = K::R;
    constexpr int kFill = kRun / Len;
    const idx L = R * m;
    Twiddles<R> rep;
    for (int g = 0; g < kFill; ++g)
#pragma GCC unroll 19
        for (int q = 1; q < R; ++q)
#pragma GCC unroll 8
            for (int c = 0; c < Len; ++c) {
                rep.c[q][g * Len + c] = tw.c[q][c];
                rep.s[q][g * Len + c] = tw.s[q][c];
            }
    for (idx b0 = 0; b0 < blocks; b0 += kFill) {
        const int fill = static_cast<int>(std::min<idx>(kFill, blocks - b0)), entries = fill * Len;
        for (int g = 0; g < fill; ++g) {
            const double* xb = x + (b0 + g) * L;
#pragma GCC unroll 19
            for (int s = 0; s < R; ++s)
#pragma GCC unroll 8
                for (int c = 0; c < Len; ++c) {
                    up[s * kRun + g * Len + c] = xb[s * m + j0 + c];
                    down[s * kRun + g * Len + c] = xb[s * m + m - j0 - c];
                }
        }
        int e = 0;
        for (; e + QV_C06_WIDE <= entries; e += QV_C06_WIDE) packed_butterfly<K, v2, Forward>(k, up, down, rep, e);
        for (; e < entries; ++e) packed_butterfly<K, double, Forward>(k, up, down, rep, e);
        for (int g = 0; g < fill; ++g) {
            double* xb = x + (b0 + g) * L;
#pragma GCC unroll 19
            for (int s = 0; s < R; ++s)
#pragma GCC unroll 8
                for (int c = 0; c < Len; ++c) {
                    xb[s * m + j0 + c] = up[s * kRun + g * Len + c];
                    xb[s * m + m - j0 - c] = down[s * kRun + g * Len + c];
                }
        }
    }
}

template <class K, bool Forward>
void packed_columns(const K& k, double* x, idx n, idx m, idx j0, int len, const Twiddles<K::R>& tw) {
    constexpr int R = K::R;
    const idx L = R * m;
    alignas(64) double up[R * kRun], down[R * kRun];
    if (len < kRun / 2 && n / L > 1) {
        switch (len) {
        case 1: return packed_short<K, Forward, 1>(k, x, n / L, m, j0, tw, up, down);
        case 2: return packed_short<K, Forward, 2>(k, x, n / L, m, j0, tw, up, down);
        case 3: return packed_short<K, Forward, 3>(k, x, n / L, m, j0, tw, up, down);
        case 4: return packed_short<K, Forward, 4>(k, x, n / L, m, j0, tw, up, down);
        case 5: return packed_short<K, Forward, 5>(k, x, n / L, m, j0, tw, up, down);
        case 6: return packed_short<K, Forward, 6>(k, x, n / L, m, j0, tw, up, down);
        default: return packed_short<K, Forward, 7>(k, x, n / L, m, j0, tw, up, down);
        }
    }
    for (idx b = 0; b < n; b += L) {
        for (int s = 0; s < R; ++s) {
            const double* u = x + b + s * m + j0;
            const double* d = x + b + s * m + m - j0;
            copy_run(up + s * kRun, u, len);
            for (int c = 0; c < len; ++c) down[s * kRun + c] = d[-c];
        }
        int c = 0;
        for (; c + QV_C06_WIDE <= len; c += QV_C06_WIDE) packed_butterfly<K, v2, Forward>(k, up, down, tw, c);
        for (; c < len; ++c) packed_butterfly<K, double, Forward>(k, up, down, tw, c);
        for (int s = 0; s < R; ++s) {
            double* u = x + b + s * m + j0;
            double* d = x + b + s * m + m - j0;
            copy_run(u, up + s * kRun, len);
            for (int t = 0; t < len; ++t) d[-t] = down[s * kRun + t];
        }
    }
}


template <class K>
void real_pass_t(double* x, idx n, idx m) {
    constexpr int R = K::R;
    const K k;
    const idx L = R * m;
    double zr[R], zi[R], yr[R], yi[R];
    first_values<K, true>(k, x, n, m);   // phase 0: real inputs
    Twiddles<R> tw;
    for (idx j0 = 1; 2 * j0 < m; j0 += kRun) {   // phase 1
        const idx j1 = std::min<idx>((m - 1) / 2, j0 + kRun - 1);
        for (idx j = j0; j <= j1; ++j) {
            Pair w[R];
            w[1] = first_power<K>(j, m);
            K::powers(w);
            tw.put(static_cast<int>(j - j0), w);
        }
        packed_columns<K, true>(k, x, n, m, j0, static_cast<int>(j1 - j0 + 1), tw);
    }
    if (m % 2 == 0) {   // phase 2: the real middle values
        const idx j = m / 2;
        Pair w[R];
        w[1] = first_power<K>(j, m);
        K::powers(w);
        for (idx b = 0; b < n; b += L) {
            #pragma GCC unroll 19
            for (int s = 0; s < R; ++s) {
                const int r = residue<K>(s);
                zr[r] = x[b + s * m + j];
                zi[r] = 0.0;
                if (r != 0) twiddle_by<K>(zr[r], zi[r], w[r]);
            }
            k.bfly(zr, zi, yr, yi);
            #pragma GCC unroll 19
            for (int q = 0; 2 * q <= R - 1; ++q) {
                if (R % 2 == 1 && 2 * q == R - 1) {
                    x[b + L / 2] = yr[q];
                } else {
                    x[b + j + q * m] = yr[q];
                    x[b + L - j - q * m] = yi[q];
                }
            }
        }
    }
}

// ---- Hermitian to real (decimation in frequency) ---------------------------

template <class K>
void hermitian_pass_t(double* x, idx n, idx m) {
    constexpr int R = K::R;
    const K k;
    const idx L = R * m;
    double zr[R], zi[R], yr[R], yi[R];
    first_values<K, false>(k, x, n, m);   // phase 0: real outputs
    Twiddles<R> tw;
    for (idx j0 = 1; 2 * j0 < m; j0 += kRun) {   // phase 1
        const idx j1 = std::min<idx>((m - 1) / 2, j0 + kRun - 1);
        for (idx j = j0; j <= j1; ++j) {
            Pair w[R];
            w[1] = first_power<K>(j, m);
            K::powers(w);
            tw.put(static_cast<int>(j - j0), w);
        }
        packed_columns<K, false>(k, x, n, m, j0, static_cast<int>(j1 - j0 + 1), tw);
    }
    if (m % 2 == 0) {   // phase 2: real outputs at the middle index
        const idx j = m / 2;
        Pair w[R];
        w[1] = first_power<K>(j, m);
        K::powers(w);
        for (idx b = 0; b < n; b += L) {
            #pragma GCC unroll 19
            for (int q = 0; q < R; ++q) {
                const idx at = 2 * (j + q * m);
                if (at < L) {
                    zr[q] = x[b + q * m + j];
                    zi[q] = x[b + L - q * m - j];
                } else if (at == L) {
                    zr[q] = x[b + L / 2];
                    zi[q] = 0.0;
                } else {
                    zr[q] = x[b + (R - q) * m - j];
                    zi[q] = -x[b + q * m + j];
                }
            }
            k.bfly(zr, zi, yr, yi);
            #pragma GCC unroll 19
            for (int s = 0; s < R; ++s) {
                const int r = residue<K>(s);
                x[b + s * m + j] = r == 0 ? yr[0] : yr[r] * w[r].c + yi[r] * w[r].s;
            }
        }
    }
}

template <template <class> class Pass, class... A>
void by_radix(int r, A... a) {
    switch (r) {
    case 2: return Pass<Radix2>::run(a...);
    case 3: return Pass<Radix3>::run(a...);
    case 4: return Pass<Radix4>::run(a...);
    case 5: return Pass<Radix5>::run(a...);
    case 8: return Pass<Radix8>::run(a...);
    case 7: return Pass<RadixOdd<7>>::run(a...);
    case 9: return Pass<RadixOdd<9>>::run(a...);
    case 11: return Pass<RadixOdd<11>>::run(a...);
    case 13: return Pass<RadixOdd<13>>::run(a...);
    case 15: return Pass<RadixOdd<15>>::run(a...);
    case 17: return Pass<RadixOdd<17>>::run(a...);
    case 19: return Pass<RadixOdd<19>>::run(a...);
    default: return;   // the callers guarantee one of the radices above
    }
}

template <class K>
struct RealPass {
    static void run(double* x, idx n, idx m) { real_pass_t<K>(x, n, m); }
};
template <class K>
struct HermitianPass {
    static void run(double* x, idx n, idx m) { hermitian_pass_t<K>(x, n, m); }
};
template <class K>
struct ComplexPass {
    static void run(double* x, double* y, idx n, idx m) { complex_pass_t<K>(x, y, n, m); }
};


inline void divide_lanes(double* x, idx n, double s) {
    using L = Lane<v2>;
    v2 d;
    for (int i = 0; i < QV_C06_WIDE; ++i) d[i] = s;
    idx i = 0;
    for (; i + QV_C06_WIDE <= n; i += QV_C06_WIDE) L::store(x + i, L::load(x + i) / d);
    for (; i < n; ++i) x[i] = x[i] / s;
}

inline void real_pass(int r, double* x, idx n, idx m) { by_radix<RealPass>(r, x, n, m); }
inline void hermitian_pass(int r, double* x, idx n, idx m) { by_radix<HermitianPass>(r, x, n, m); }
inline void complex_pass(int r, double* x, double* y, idx n, idx m) { by_radix<ComplexPass>(r, x, y, n, m); }

}  // namespace qv::c06::QV_C06_NS
