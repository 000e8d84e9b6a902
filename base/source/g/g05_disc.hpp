// Shared pieces of the discrete variate routines: integers held in real
// words, the integer power, the family markers of the reference vectors and
// the sorting of a block of uniforms.
#pragma once
#include <algorithm>
#include <climits>
#include <cmath>

#include "qorvex/g05.h"
#include "qorvex/m01.h"

namespace qv::g05 {

// The largest real below 1: a uniform of exactly 1 is read as this value by
// every search and every conversion, so no drawn value leaves its range.
inline constexpr double kBelowOne = 1.0 - 0x1p-53;
inline double below_one(double u) { return u < 1.0 ? u : kBelowOne; }

// Family markers of the state-array reference vectors, stored in R(1) as the
// number + 0.5.
inline constexpr int kMarkBinomial = 3101, kMarkPoisson = 3102, kMarkGeometric = 3103, kMarkNegBinomial = 3104,
                     kMarkLogarithmic = 3105, kMarkHypergeometric = 3106, kMarkMultinomial = 3107,
                     kMarkGeneral = 3108;

// An integer held in a real word: v + 0.5 for v >= 0, v - 0.5 below.
inline double held(long long v) { return v >= 0 ? static_cast<double>(v) + 0.5 : static_cast<double>(v) - 0.5; }
// Truncation toward zero of a real word read back as a 32-bit integer; a
// word outside that range or not a number (a corrupted vector) reads as
// INT_MIN, which matches no length, count or parameter of a sound one.
inline int held_int(double r) { return r > -2147483649.0 && r < 2147483648.0 ? static_cast<int>(r) : INT_MIN; }

// x^n, n >= 0, by repeated squaring from the lowest binary digit.
inline double ipow(double x, long long n) {
    double r = 1.0;
    while (n > 0) {
        if (n & 1) r *= x;
        n >>= 1;
        if (n) x *= x;
    }
    return r;
}

// Stirling's series terms of the binomial and Poisson starting probabilities.
inline double stirling3(double n) {
    const double n2 = n * n;
    return (0.08333333333333333 - (0.002777777777777778 - 0.0007936507936507937 / n2) / n2) / n;
}
inline double stirling4(double n) {
    const double n2 = n * n;
    return (0.08333333333333333 - (0.002777777777777778 - (0.0007936507936507937 - 0.0005952380952380952 / n2) / n2) / n2) / n;
}

// The Stirling tail (1/12 - x(1/360 - x(1/1260 - x(1/1680 - x/1188))))/z,
// x = 1/z^2, cut after its first `terms` coefficients (3, 4 or 5).
inline double stirling_tail(double z, int terms) {
    const double x = 1.0 / (z * z);
    double inner = 0.0;
    if (terms == 5) inner = 1.0 / 1680 - x / 1188;
    else if (terms == 4) inner = 1.0 / 1680;
    const double t3 = terms == 3 ? 1.0 / 1260 : 1.0 / 1260 - x * inner;
    return (1.0 / 12 - x * (1.0 / 360 - x * t3)) / z;
}

// perm(1..b) = positions of the block's uniforms in ascending order, equal
// values in their order in the block (the ranks, then their inverse).
inline void sort_block(const double* u, int b, int* perm) {
    const int one = 1;
    char eb[200];
    int ie = 0;
    m01dafn_(u, &one, &b, "A", perm, eb, &ie, 1, 200);
    m01zafn_(perm, &one, &b, eb, &ie, 200);
}

// The tables of running sums of p(lo..hi) into t[0..hi - lo], with up and
// down as for the searches below.

// Upward from p(lo) = plo.
template <class Up>
void table_up(double* t, int lo, int hi, double plo, Up up) {
    double p = plo, s = p;
    t[0] = s;
    for (int v = lo + 1; v <= hi; ++v) t[v - lo] = s += p = up(p, v);
}

// Downward from p(hi) = phi, the probabilities first, then their sums.
template <class Down>
void table_down(double* t, int lo, int hi, double phi, Down down) {
    double p = phi;
    t[hi - lo] = p;
    for (int v = hi; v > lo; --v) t[v - 1 - lo] = p = down(p, v);
    for (int j = 1; j <= hi - lo; ++j) t[j] += t[j - 1];
}

// Outward from the mode a, p(a) = pa: downward to lo, then upward to hi.
template <class Down, class Up>
void table_from_mode(double* t, int lo, int a, int hi, double pa, Down down, Up up) {
    table_down(t, lo, a, pa, down);
    double p = pa, s = t[a - lo];
    for (int v = a + 1; v <= hi; ++v) t[v - lo] = s += p = up(p, v);
}

// The searches of a block of uniforms through a run of probabilities, the
// uniforms taken in ascending order: U(i) = u(perm(i + 1)), and the value
// found for it goes to x(perm(i + 1)). up(p, v) is p(v) from p = p(v - 1),
// down(p, v) is p(v - 1) from p = p(v).

// Upward from lo, p(lo) = plo: the least v <= hi whose running sum exceeds
// U(i); a uniform beyond the sum up to hi takes `past`.
template <class Up>
void search_up(const double* u, const int* perm, int b, int* x, int lo, int hi, double plo, Up up, int past) {
    double p = plo, f = 0.0;
    int i = 0;
    for (int v = lo; v <= hi && i < b; ++v) {
        if (v > lo) p = up(p, v);
        f += p;
        for (; i < b && u[perm[i] - 1] < f; ++i) x[perm[i] - 1] = v;
    }
    for (; i < b; ++i) x[perm[i] - 1] = past;
}

// Downward from hi, p(hi) = phi, by the upper tail sums: the greatest
// v >= lo whose tail sum reaches 1 - U(i); the rest take lo.
template <class Down>
void search_down(const double* u, const int* perm, int b, int* x, int lo, int hi, double phi, Down down) {
    double p = phi, s = 0.0;
    int i = b - 1;
    for (int v = hi; v >= lo && i >= 0; --v) {
        if (v < hi) p = down(p, v + 1);
        s += p;
        for (; i >= 0 && u[perm[i] - 1] >= 1.0 - s; --i) x[perm[i] - 1] = v;
    }
    for (; i >= 0; --i) x[perm[i] - 1] = lo;
}

// Outward from the mode a, p(a) = pa: S, the sum of p(a) down to p(sum_lo + 1),
// splits the block; below S downward from a (the rest take lo), from S
// upward to hi (the rest take hi).
template <class Down, class Up>
void search_from_mode(const double* u, const int* perm, int b, int* x, int lo, int a, int hi, int sum_lo, double pa,
                      Down down, Up up) {
    auto U = [&](int i) { return u[perm[i] - 1]; };
    auto X = [&](int i, int v) { x[perm[i] - 1] = v; };
    double p = pa, s = pa;
    for (int k = a; k > sum_lo; --k) s += p = down(p, k);
    int first = 0;
    while (first < b && U(first) < s) ++first;
    int i = first - 1;
    double cur = s;
    p = pa;
    for (int v = a; v > lo && i >= 0; --v) {
        const double below = cur - p;
        for (; i >= 0 && U(i) > below; --i) X(i, v);
        cur = below;
        p = down(p, v);
    }
    for (; i >= 0; --i) X(i, lo);
    i = first;
    cur = s;
    p = pa;
    for (int v = a + 1; v <= hi && i < b; ++v) {
        cur += p = up(p, v);
        for (; i < b && U(i) < cur; ++i) X(i, v);
    }
    for (; i < b; ++i) X(i, hi);
}

// n values in blocks of B uniforms: fill(b, u) draws a block, which is
// sorted and searched by gen.assign(u, perm, b, x).
template <int B, class Fill, class Gen>
void assign_in_blocks(int n, Fill fill, const Gen& gen, int* x) {
    double u[B];
    int perm[B];
    for (int i0 = 0; i0 < n; i0 += B) {
        const int b = std::min(B, n - i0);
        fill(b, u);
        sort_block(u, b, perm);
        gen.assign(u, perm, b, x + i0);
    }
}

}  // namespace qv::g05
