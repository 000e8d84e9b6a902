// The generator state array: layout, check values and the per-generator
// steps and conversions that the uniform kernels, the initialisers and the
// skip-ahead kernels share. Indices in comments are the 1-based words of
// STATE; code indexes st[] from 0, so STATE(k) is st[k - 1].
#pragma once
#include <cstdint>
#include <cstring>

#include "qorvex/types.h"

namespace qv::g05 {

// Check values (STATE(2), the last word of the generator block and the last
// word of the trailer): one fixed 32-bit constant per generator.
inline constexpr int kCheck[7] = {0, 1094795521, 1094795522, 1094795523, 1094795524, 1094795525, 1094795526};

// Generator block lengths L0 (without the 3-word trailer).
inline constexpr int kBlockBasic = 14, kBlockSet = 18, kBlockMtShort = 630, kBlockMtLong = 1257, kBlockComb = 26,
                     kBlockMrg = 58;

// Multiplier 13^13 in 15-bit limbs, least significant first.
inline constexpr int kBasicMult[4] = {17917, 13895, 19930, 8};

// ---- GENID 1: basic generator, doubled value modulo 2^60 in 15-bit limbs

inline std::uint64_t limbs_to_u60(const int* l) {
    return static_cast<std::uint64_t>(l[0]) | (static_cast<std::uint64_t>(l[1]) << 15) |
           (static_cast<std::uint64_t>(l[2]) << 30) | (static_cast<std::uint64_t>(l[3]) << 45);
}
inline void u60_to_limbs(std::uint64_t y, int* l) {
    for (int k = 0; k < 4; ++k) l[k] = static_cast<int>((y >> (15 * k)) & 32767u);
}
inline constexpr std::uint64_t kMask60 = (std::uint64_t{1} << 60) - 1;
// The product modulo 2^60: the low 60 bits of the 64-bit wrapped product are exact.
inline std::uint64_t mul60(std::uint64_t a, std::uint64_t b) { return (a * b) & kMask60; }
// 1 - x/2^59 for the doubled value y = 2x: both scaled halves are exact, their
// sum is rounded once, the difference from 1 once.
inline double basic_variate(std::uint64_t y) {
    const double h = static_cast<double>(y >> 30), l = static_cast<double>(y & ((1u << 30) - 1));
    return 1.0 - (h * 0x1p-30 + l * 0x1p-60);
}

// ---- GENID 2 and 4: four multiplicative components

inline int mulmod(std::int64_t a, std::int64_t x, std::int64_t m) {
    const std::int64_t r = (a * x) % m;
    return static_cast<int>(r < 0 ? r + m : r);
}
// a^e mod m by squaring from the leading binary digit.
inline int powmod(int a, unsigned long long e, int m) {
    if (e == 0) return 1 % m;
    int top = 63;
    while (!((e >> top) & 1)) --top;
    int p = a % m;
    for (int b = top - 1; b >= 0; --b) {
        p = mulmod(p, p, m);
        if ((e >> b) & 1) p = mulmod(p, a, m);
    }
    return p;
}

// ---- GENID 3: Mersenne Twister MT19937

inline constexpr int kMtN = 624, kMtM = 397;
inline constexpr int kMtFirst = 6, kMtLast = 629;   // positions of mt[0] and mt[623] in STATE
inline constexpr std::uint32_t kMtMatrix = 0x9908B0DFu;

inline std::uint32_t mt_twist(std::uint32_t upper, std::uint32_t lower, std::uint32_t far) {
    const std::uint32_t y = (upper & 0x80000000u) | (lower & 0x7FFFFFFFu);
    return far ^ (y >> 1) ^ ((y & 1u) ? kMtMatrix : 0u);
}
// Replaces the 624 words by the next block of MT19937 (in place): the
// reference loop, and the dispatching version (AVX2 where the CPU has it,
// the same words).
inline void mt_regenerate_ref(std::uint32_t* mt) {
    int k = 0;
    for (; k < kMtN - kMtM; ++k) mt[k] = mt_twist(mt[k], mt[k + 1], mt[k + kMtM]);
    for (; k < kMtN - 1; ++k) mt[k] = mt_twist(mt[k], mt[k + 1], mt[k + kMtM - kMtN]);
    mt[kMtN - 1] = mt_twist(mt[kMtN - 1], mt[0], mt[kMtM - 1]);
}
void mt_regenerate(std::uint32_t* mt);
// x[i] = the variate of word w[i], i < n.
void mt_convert(const std::uint32_t* w, double* x, long long n);
// acc[j] ^= src[j], j < n.
void xor_words(std::uint32_t* acc, const std::uint32_t* src, int n);
inline std::uint32_t* mt_words(int* st) { return reinterpret_cast<std::uint32_t*>(st + kMtFirst - 1); }
inline const std::uint32_t* mt_words(const int* st) {
    return reinterpret_cast<const std::uint32_t*>(st + kMtFirst - 1);
}
inline std::uint32_t mt_temper(std::uint32_t w) {
    w ^= w >> 11;
    w ^= (w << 7) & 0x9D2C5680u;
    w ^= (w << 15) & 0xEFC60000u;
    w ^= w >> 18;
    return w;
}
// (v + 2^31 + 2^-53)·c with v the tempered word read as signed and c the
// double nearest 1/(2^32 - 1): a variate in (0, 1].
inline constexpr double kMtScale = 2.3283064370807974e-10;
inline double mt_variate(std::uint32_t w) {
    const std::int32_t v = static_cast<std::int32_t>(mt_temper(w));
    return (static_cast<double>(v) + 2147483648.0 + 0x1p-53) * kMtScale;
}

// ---- GENID 5: ACORN, values of w 30-bit words modulo 2^(30w)

// One step: Y(m) <- Y(m) + Y(m-1) for m = 1..k in order, word by word with carries.
inline void acorn_step(int* y, int kp1, int w) {
    for (int m = 1; m < kp1; ++m) {
        int* cur = y + m * w;
        const int* prev = cur - w;
        int carry = 0;
        for (int i = 0; i < w; ++i) {
            const int t = cur[i] + prev[i] + carry;
            cur[i] = t & 0x3FFFFFFF;
            carry = (t >> 30) & 1;
        }
    }
}
inline double acorn_variate(const int* yk, int w) {
    const double c = 1.0 / 1073741824.0;
    double v = yk[0] * c;
    for (int i = 1; i < w; ++i) v = (v + yk[i]) * c;
    return v;
}

// ---- GENID 6: MRG32k3a

inline constexpr double kMrgM1 = 4294967087.0, kMrgM2 = 4294944443.0;
inline double unsigned_word(int w) { return static_cast<double>(static_cast<std::uint32_t>(w)); }
inline int word_of(double d) { return static_cast<int>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(d))); }
// floor(q) as the truncation, less 1 when the truncation exceeds q.
inline double floor_trunc(double q) {
    const double t = static_cast<double>(static_cast<long long>(q));
    return t > q ? t - 1.0 : t;
}

// ---- the 273-row table of the four-component generators

// Row r (1 to 273): a1..a4, m1..m4.
const int* set_row(int r);

// Shared pieces of the uniform kernels, serial, on a (private) array.
void fill_basic(int* st, double* x, long long n);
void fill_set(int* st, double* x, long long n);
void fill_comb(int* st, double* x, long long n);
void fill_acorn(int* st, double* x, long long n);
void fill_mrg(int* st, double* x, long long n);
// Mersenne Twister: n values of the stream (stride STATE(4)) from the position STATE(5).
void fill_mt(int* st, double* x, long long n);
// Mersenne Twister: advance the stream by n values word by word (no cache, no allocation).
void step_mt(int* st, long long n);

}  // namespace qv::g05
