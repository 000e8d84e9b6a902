// Shared by the tests of the single-sequence transforms: data, a direct
// transform in long double, error measures and engine calls.
#pragma once
#include <cmath>
#include <cstring>
#include <vector>

#include "qorvex/types.h"

namespace c06test {

using Vec = std::vector<double>;
using LVec = std::vector<long double>;

inline Vec data(int n, unsigned long long seed) {
    Vec v(static_cast<std::size_t>(n));
    unsigned long long s = seed * 2862933555777941757ull + 3037000493ull;
    for (double& x : v) {
        s = s * 6364136223846793005ull + 1442695040888963407ull;
        x = static_cast<double>(s >> 11) * 0x1p-52 - 1.0;
    }
    return v;
}

inline bool same_bits(const Vec& a, const Vec& b) {
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(double)) == 0;
}

// z(k) = (1/sqrt N) sum x(j) exp(-2 pi i j k / N) in long double, for the
// listed k (every k when ks is empty), with an exact reduction of j k mod N.
struct Direct {
    LVec re, im;
    std::vector<int> ks;
};
inline Direct direct(const Vec& x, const Vec& y, std::vector<int> ks = {}) {
    const long long n = static_cast<long long>(x.size());
    const long double pi = 3.141592653589793238462643383279502884L;
    LVec c(static_cast<std::size_t>(n)), s(static_cast<std::size_t>(n));
    for (long long m = 0; m < n; ++m) {
        c[m] = cosl(2 * pi * m / n);
        s[m] = sinl(2 * pi * m / n);
    }
    if (ks.empty())
        for (int k = 0; k < n; ++k) ks.push_back(k);
    Direct d;
    d.ks = ks;
    const long double root = sqrtl(static_cast<long double>(n));
    for (int k : ks) {
        long double sr = 0, si = 0;
        for (long long j = 0, m = 0; j < n; ++j, m = (m + k) % n) {
            sr += x[j] * c[m] + y[j] * s[m];
            si += y[j] * c[m] - x[j] * s[m];
        }
        d.re.push_back(sr / root);
        d.im.push_back(si / root);
    }
    return d;
}

// rms of the error over rms of the reference.
inline double rms_relative(const Vec& re, const Vec& im, const Direct& d) {
    long double e = 0, r = 0;
    for (std::size_t t = 0; t < d.ks.size(); ++t) {
        const long double a = re[t] - d.re[t], b = im[t] - d.im[t];
        e += a * a + b * b;
        r += d.re[t] * d.re[t] + d.im[t] * d.im[t];
    }
    return static_cast<double>(sqrtl(e / r));
}

// Packed Hermitian storage of z(k) for k = 0..N-1 (Re of k <= N/2, Im of
// k <= (N-1)/2 from the end).
inline double packed_re(const Vec& x, int k) {
    const int n = static_cast<int>(x.size());
    return k <= n / 2 ? x[k] : x[n - k];
}
inline double packed_im(const Vec& x, int k) {
    const int n = static_cast<int>(x.size());
    if (k == 0 || 2 * k == n) return 0.0;
    return 2 * k < n ? x[n - k] : -x[k];
}

// Admissible lengths: prime factors up to 19, at most 20 of them.
inline bool admissible(int n) {
    if (n < 2) return false;
    int count = 0;
    for (int p = 2; p <= 19 && n > 1; ++p)
        while (n % p == 0) {
            n /= p;
            ++count;
        }
    return n == 1 && count <= 20;
}

struct Err {
    char buf[200];
    int ierr = -7;
};

}  // namespace c06test
