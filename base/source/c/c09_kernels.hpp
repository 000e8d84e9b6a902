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

#include "c/c09_common.hpp"

namespace qv::c09 {

inline constexpr int kBlock = 256;

// Interior analysis outputs ka..kb (inclusive): every index 2k+1-m lies in
// the sequence. Up: taps in increasing m, else in decreasing m.
template <bool Up>
inline void analyse_interior(const double* x, long off, int nf, const double* f, double* y, long inc, long obase,
                             int ka, int kb) {
    double acc[kBlock];
    for (int k0 = ka; k0 <= kb; k0 += kBlock) {
        const int cnt = std::min(kBlock, kb - k0 + 1);
        for (int t = 0; t < cnt; ++t) acc[t] = y[(obase + k0 + t) * inc];
        for (int q = 0; q < nf; ++q) {
            const int m = Up ? q : nf - 1 - q;
            const double fm = f[m];
            const double* xp = x + (off + 2L * k0 + 1 - m);
            for (int t = 0; t < cnt; ++t) acc[t] += fm * xp[2 * t];
        }
        for (int t = 0; t < cnt; ++t) y[(obase + k0 + t) * inc] = acc[t];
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

// Analysis of the window s..e (from 1) of a sequence of length n.
template <int M>
inline void analyse(int n, const double* x, const double* w, long off_in, long off_out, int nf, const double* f,
                    long inc, double* y, int l, int s, int e) {
    const bool is_short = M == kPeriodic ? n + (n & 1) < nf : (M != kZero && n < nf);
    if (is_short) {
        const int count = M == kPeriodic ? (n + 1) / 2 : l;
        for (int k = 0; k < count; ++k) {
            double acc = y[(off_out + s - 1 + k) * inc];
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
        out = analyse_edge<M>(n, x, off_in, w, nf, f, out, k);
    }
    if (ia <= ib) analyse_interior<M == kZero>(x, off_in, nf, f, y, inc, off_out, ia, ib);
    for (int k = std::max(k0, std::max(ia, ib + 1)); k <= k1; ++k) {
        double& out = y[(off_out + k) * inc];
        out = analyse_edge<M>(n, x, off_in, w, nf, f, out, k);
    }
}

// Interior synthesis outputs ia..ib (inclusive): every coefficient index is
// inside the sequence. Output 2p takes h[1], h[3], ... on c[p], c[p+1], ...;
// output 2p+1 takes h[0], h[2], ...
inline void synth_interior(const double* x, long off, int nf, const double* h, double* y, long inc, long obase, int ia,
                           int ib) {
    double acc[kBlock];
    for (int i0 = ia; i0 <= ib; i0 += kBlock) {
        const int cnt = std::min(kBlock, ib - i0 + 1);
        for (int t = 0; t < cnt; ++t) acc[t] = y[(obase + i0 + t) * inc];
        for (int q = 0; q < nf / 2; ++q) {
            for (int t = 0; t < cnt; ++t) {
                const int i = i0 + t;
                acc[t] += h[2 * q + 1 - (i & 1)] * x[off + (i >> 1) + q];
            }
        }
        for (int t = 0; t < cnt; ++t) y[(obase + i0 + t) * inc] = acc[t];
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
            const long first_stop = (ly + inc - 1) / inc - off_out - 1;  // smallest i with (off_out+i+1)*inc >= ly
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
