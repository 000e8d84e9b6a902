// Shared helpers of the matrix-vector kernel tests: random data, vector
// walks and the storage forms' element positions, the reporter's test mode.
#pragma once
#include <complex>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "qorvex/frame.h"

namespace l2test {

using cplx = std::complex<double>;

inline std::mt19937_64& rng() {
    static std::mt19937_64 g(20261217);
    return g;
}
template <class T>
T rnd() {
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    if constexpr (std::is_same_v<T, cplx>) {
        const double re = u(rng());
        return cplx(re, u(rng()));
    } else if constexpr (std::is_same_v<T, std::complex<float>>) {
        const float re = static_cast<float>(u(rng()));
        return std::complex<float>(re, static_cast<float>(u(rng())));
    } else {
        return static_cast<T>(u(rng()));
    }
}
template <class T>
std::vector<T> rvec(std::size_t n) {
    std::vector<T> v(n);
    for (auto& e : v) e = rnd<T>();
    return v;
}

// Array length of an n-vector with increment inc, and the 0-based position
// of its element i (the vector walk).
inline int vlen(int n, int inc) {
    return n <= 0 ? 1 : 1 + (n - 1) * std::abs(inc);
}
inline int vpos(int n, int inc, int i) {
    return inc > 0 ? i * inc : (n - 1 - i) * (-inc);
}

// Bitwise equality of two arrays (NaNs compare by their bits).
template <class T>
bool same_bits(const std::vector<T>& a, const std::vector<T>& b) {
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0;
}

// Storage forms of a square (symmetric or triangular) matrix: position of
// element (i, j) (0-based) inside the stored triangle or band.
enum class Store { Full, Band, Packed };
inline int pos(Store s, bool upper, int n, int k, int lda, int i, int j) {
    switch (s) {
        case Store::Full:
            return i + j * lda;
        case Store::Band:
            return (upper ? k + i - j : i - j) + j * lda;
        case Store::Packed:
            return upper ? i + j * (j + 1) / 2 : i + j * (2 * n - j - 1) / 2;
    }
    return 0;
}
inline bool stored(Store s, bool upper, int k, int i, int j) {
    if (upper ? i > j : i < j) return false;
    return s != Store::Band || std::abs(i - j) <= k;
}

// Runs f with the reporter in test mode expecting argument `expected` of
// routine `name`; true when the reporter was called with that position and
// name. The reporter is put back in its normal mode (a blank value).
template <class F>
bool reports(const std::string& name, int expected, F&& f) {
    auto set = [](const std::string& k, const std::string& v) {
        f06aatn_(k.data(), v.data(), static_cast<int>(k.size()), static_cast<int>(v.size()));
    };
    char rec[25];
    std::snprintf(rec, sizeof rec, "%6d%6d%6d%6d", -1, expected, 1, 0);
    set("QEVTESTING", "BLAS");
    set("QEVTESTBLASENV", rec);
    set("QEVTESTBLASENVSRNAMT", name);
    f();
    std::string v(24, ' ');
    f06aaun_("QEVTESTBLASENV", v.data(), 14, 24);
    set("QEVTESTING", " ");
    return std::stoi(v.substr(12, 6)) == 1 && std::stoi(v.substr(18, 6)) == 1;
}

}  // namespace l2test
