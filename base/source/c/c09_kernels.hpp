// One-level analysis and synthesis of one sequence with one filter, over a
// window of outputs, for the four end-extension modes. The windowed kernels
// of the two-dimensional transforms and the one-dimensional mode kernels are
// thin shells around these templates.
//
// Analysis: c[k] = sum_m f[m] x~[2k+1-m], added to y[(off_out+k)*inc].
// Synthesis: S(i) = sum_k h[2k+1-i] c[k], added to y[(off_out+i)*inc].
// Interior outputs (no extension needed) run in blocks, the filter taps
// outside and the outputs inside, so that each output sees its terms in the
// same order as the scalar edge code would give them.
#pragma once
#include <algorithm>
#include <cstring>

#include "c/c09_common.hpp"

namespace qv::c09 {

inline constexpr int kBlock = 256;

// Two lanes of doubles (the baseline vector width); each lane's operations
// are those of the scalar code (a product, then a sum), so the results do not
// depend on the lane count.
typedef double V2 __attribute__((vector_size(16)));
inline V2 load2(const double* p) {
    V2 v;
    std::memcpy(&v, p, sizeof v);
    return v;
}
inline void store2(double* p, V2 v) { std::memcpy(p, &v, sizeof v); }
inline V2 splat(double a) { return V2{a, a}; }

// Interior analysis outputs ka..kb (inclusive): every index 2k+1-m lies in
// the sequence. Up: taps in increasing m, else in decreasing m. The block's
// samples are split into even and odd ones, so that every tap reads a
// contiguous stretch: odd m reads even samples, even m odd samples.
template <bool Up, bool Add>
inline void analyse_interior(const double* x, long off, int nf, const double* f, double* y, long inc, long obase,
                             int ka, int kb) {
    const int h = nf / 2;
    double acc[kBlock], ev[kBlock + 12], od[kBlock + 12];
    for (int k0 = ka; k0 <= kb; k0 += kBlock) {
        const int cnt = std::min(kBlock, kb - k0 + 1);
        // ev[i] = x[2(k0 - h + 1 + i)], od[i] = x[2(k0 - h + 1 + i) + 1].
        const long base = off + 2L * (k0 - h + 1);
        for (int i = 0; i < cnt + h - 1; ++i) {
            ev[i] = x[base + 2L * i];
            od[i] = x[base + 2L * i + 1];
        }
        for (int t = 0; t < cnt; ++t) acc[t] = Add ? y[(obase + k0 + t) * inc] : 0.0;
        int t = 0;
        for (; t + 8 <= cnt; t += 8) {
            V2 a0 = load2(acc + t), a1 = load2(acc + t + 2), a2 = load2(acc + t + 4), a3 = load2(acc + t + 6);
            for (int q = 0; q < nf; ++q) {
                const int m = Up ? q : nf - 1 - q;
                const V2 fm = splat(f[m]);
                // x[2k+1-m]: m odd -> ev[k - k0 + h - 1 - (m-1)/2], m even -> od[k - k0 + h - 1 - m/2].
                const double* src = ((m & 1) ? ev + (h - 1 - (m - 1) / 2) : od + (h - 1 - m / 2)) + t;
                a0 += fm * load2(src);
                a1 += fm * load2(src + 2);
                a2 += fm * load2(src + 4);
                a3 += fm * load2(src + 6);
            }
            store2(acc + t, a0);
            store2(acc + t + 2, a1);
            store2(acc + t + 4, a2);
            store2(acc + t + 6, a3);
        }
        for (; t < cnt; ++t) {
            double a = acc[t];
            for (int q = 0; q < nf; ++q) {
                const int m = Up ? q : nf - 1 - q;
                const double* src = (m & 1) ? ev + (h - 1 - (m - 1) / 2) : od + (h - 1 - m / 2);
                a += f[m] * src[t];
            }
            acc[t] = a;
        }
        for (int u = 0; u < cnt; ++u) y[(obase + k0 + u) * inc] = acc[u];
    }
}

// One analysis output that needs the extension (sequence at least as long
// as the filter; periodic: even length at least the filter).
template <int M>
inline double analyse_edge(int n, const double* x, long off, const double* w, int nf, const double* f, double acc,
                           int k) {
    const int top = 2 * k + 1;
    if constexpr (M == kZero) {
        for (int m = std::max(0, top + 1 - n); m <= std::min(top, nf - 1); ++m) acc += f[m] * x[off + top - m];
    } else if constexpr (M == kHalfPoint || M == kWholePoint) {
        for (int m = 0; m <= std::min(top - n, nf - 1); ++m) {
            const int j = top - m;
            const int r = M == kHalfPoint ? 2 * n - 1 - j : 2 * n - 2 - j;
            acc += f[m] * x[off + r];
        }
        for (int j = std::max(0, top + 1 - nf); j <= std::min(top, n - 1); ++j) acc += f[top - j] * x[off + j];
        for (int m = top + 1; m <= nf - 1; ++m) {
            const int j = top - m;
            const int r = M == kHalfPoint ? -1 - j : -j;
            acc += f[m] * x[off + r];
        }
    } else {
        for (int j = std::max(0, top + 1 - nf); j <= std::min(top, n - 1); ++j) acc += f[top - j] * x[off + j];
        if ((n & 1) != 0 && top == n) acc += f[0] * x[off + n - 1];
        for (int m = top + 1; m <= nf - 1; ++m) {
            const int j = top - m;
            const double v = (n & 1) == 0 ? w[nf - 2 + j] : (j == -1 ? w[nf - 3] : w[nf - 1 + j]);
            acc += f[m] * v;
        }
    }
    return acc;
}

// The extended sample j of a short sequence (n < NF; periodic n_e < NF),
// read from the first element of x.
template <int M>
inline double short_sample(int n, const double* x, long j) {
    if constexpr (M == kPeriodic) {
        const long ne = n + (n & 1);
        long r = j % ne;
        if (r < 0) r += ne;
        return r >= n ? x[n - 1] : x[r];
    } else {
        const long p = M == kHalfPoint ? 2L * n : 2L * n - 2;
        long r = j % p;
        if (r < 0) r += p;
        if (r >= n) r = M == kHalfPoint ? 2L * n - 1 - r : 2L * n - 2 - r;
        return x[r];
    }
}

// Analysis of the window s..e (from 1) of a sequence of length n, added to
// y (Add) or stored into it (the same values as adding to zeros).
template <int M, bool Add = true>
inline void analyse(int n, const double* x, const double* w, long off_in, long off_out, int nf, const double* f,
                    long inc, double* y, int l, int s, int e) {
    const bool is_short = M == kPeriodic ? n + (n & 1) < nf : (M != kZero && n < nf);
    if (is_short) {
        const int count = M == kPeriodic ? (n + 1) / 2 : l;
        for (int k = 0; k < count; ++k) {
            double acc = Add ? y[(off_out + s - 1 + k) * inc] : 0.0;
            for (int m = 0; m < nf; ++m) acc += f[m] * short_sample<M>(n, x, 2L * k + 1 - m);
            y[(off_out + s - 1 + k) * inc] = acc;
        }
        return;
    }
    const int k0 = s - 1, k1 = e - 1;
    if (k0 > k1) return;
    const int ia = std::max(k0, (nf - 2) / 2);
    const int ib = std::min(k1, (n - 2) / 2);
    for (int k = k0; k <= std::min(k1, ia - 1); ++k) {
        double& out = y[(off_out + k) * inc];
        out = analyse_edge<M>(n, x, off_in, w, nf, f, Add ? out : 0.0, k);
    }
    if (ia <= ib) analyse_interior<M == kZero, Add>(x, off_in, nf, f, y, inc, off_out, ia, ib);
    for (int k = std::max(k0, std::max(ia, ib + 1)); k <= k1; ++k) {
        double& out = y[(off_out + k) * inc];
        out = analyse_edge<M>(n, x, off_in, w, nf, f, Add ? out : 0.0, k);
    }
}

// Interior synthesis outputs ia..ib (inclusive): every coefficient index is
// inside the sequence. Output 2p takes h[1], h[3], ... on c[p], c[p+1], ...;
// output 2p+1 takes h[0], h[2], ... Pairs of outputs run four pairs at a
// time, each output's terms in increasing k.
inline double synth_one(const double* x, long off, int nf, const double* h, double acc, int i) {
    for (int q = 0; q < nf / 2; ++q) acc += h[2 * q + 1 - (i & 1)] * x[off + (i >> 1) + q];
    return acc;
}
inline void synth_interior(const double* x, long off, int nf, const double* h, double* y, long inc, long obase, int ia,
                           int ib) {
    if (ia & 1) {
        y[(obase + ia) * inc] = synth_one(x, off, nf, h, y[(obase + ia) * inc], ia);
        ++ia;
    }
    if (ia > ib) return;
    if (!(ib & 1)) {
        y[(obase + ib) * inc] = synth_one(x, off, nf, h, y[(obase + ib) * inc], ib);
        --ib;
    }
    // Now outputs 2p, 2p+1 for p = pa..pb.
    const int pa = ia / 2, pb = (ib - 1) / 2, half = nf / 2;
    int p = pa;
    for (; p + 4 <= pb + 1; p += 4) {
        V2 e0 = {y[(obase + 2L * p) * inc], y[(obase + 2L * p + 2) * inc]};
        V2 e1 = {y[(obase + 2L * p + 4) * inc], y[(obase + 2L * p + 6) * inc]};
        V2 o0 = {y[(obase + 2L * p + 1) * inc], y[(obase + 2L * p + 3) * inc]};
        V2 o1 = {y[(obase + 2L * p + 5) * inc], y[(obase + 2L * p + 7) * inc]};
        const double* c = x + off + p;
        for (int q = 0; q < half; ++q) {
            const V2 c0 = load2(c + q), c1 = load2(c + q + 2);
            const V2 he = splat(h[2 * q + 1]), ho = splat(h[2 * q]);
            e0 += he * c0;
            e1 += he * c1;
            o0 += ho * c0;
            o1 += ho * c1;
        }
        y[(obase + 2L * p) * inc] = e0[0];
        y[(obase + 2L * p + 1) * inc] = o0[0];
        y[(obase + 2L * p + 2) * inc] = e0[1];
        y[(obase + 2L * p + 3) * inc] = o0[1];
        y[(obase + 2L * p + 4) * inc] = e1[0];
        y[(obase + 2L * p + 5) * inc] = o1[0];
        y[(obase + 2L * p + 6) * inc] = e1[1];
        y[(obase + 2L * p + 7) * inc] = o1[1];
    }
    for (; p <= pb; ++p) {
        y[(obase + 2L * p) * inc] = synth_one(x, off, nf, h, y[(obase + 2L * p) * inc], 2 * p);
        y[(obase + 2L * p + 1) * inc] = synth_one(x, off, nf, h, y[(obase + 2L * p + 1) * inc], 2 * p + 1);
    }
}

// Synthesis of the window s..e (from 1) from n coefficients. ly: the extent
// of y at which the half-point and whole-point kernels stop.
template <int M>
inline void synthesise(int n, const double* x, const double* w, long off_in, long off_out, int nf, const double* h,
                       long inc, long ly, double* y, int l, int s, int e) {
    if constexpr (M == kPeriodic) {
        if (2 * n < nf) {
            for (int j = 0; j < l; ++j) {
                double acc = y[(off_out + s - 1 + j) * inc];
                for (int k = j / 2; k <= (j + nf - 2) / 2; ++k) acc += h[2 * k + 1 - j] * x[k % n];
                y[(off_out + s - 1 + j) * inc] = acc;
            }
            return;
        }
    }
    const int i0 = s - 1;
    int i1 = M == kPeriodic ? std::min(e - 1, 2 * n - 1) : std::min(e - 1, 2 * n - nf + 1);
    if constexpr (M == kHalfPoint || M == kWholePoint) {
        // Each element is written, then the kernel stops when the next
        // position reaches the extent of y.
        if (inc > 0 && i0 <= i1) {
            // The smallest i with (off_out + i + 1) * inc >= ly.
            const long first_stop = (ly <= 0 ? 0 : (ly - 1) / inc + 1) - off_out - 1;
            if (first_stop < i1) i1 = static_cast<int>(std::max<long>(first_stop, i0));
        }
    }
    if (i0 > i1) return;
    const int ib = std::min(i1, 2 * n - nf + 1);
    if (i0 <= ib) synth_interior(x, off_in, nf, h, y, inc, off_out, i0, ib);
    if constexpr (M == kPeriodic) {
        for (int i = std::max(i0, ib + 1); i <= i1; ++i) {
            double& out = y[(off_out + i) * inc];
            const int kt = (i + nf - 2) / 2;
            for (int k = n; k <= kt; ++k) out += h[2 * k + 1 - i] * w[k - n];
            for (int k = i / 2; k <= std::min(n - 1, kt); ++k) out += h[2 * k + 1 - i] * x[off_in + k];
        }
    }
}

}  // namespace qv::c09
