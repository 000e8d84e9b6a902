// Reproducible uniform and normal random vectors from a 48-bit seed kept in
// four 12-bit limbs: a multiplicative congruential generator with multiplier
// a = 33952834046453, value i of a call being seed times a^i modulo 2^48.
#include <array>
#include <cmath>
#include <cstdint>

#include "qorvex/f08_tri.h"

namespace {

constexpr int kRows = 128;
constexpr std::uint64_t kA = 33952834046453ULL;
constexpr std::uint64_t kMask48 = (1ULL << 48) - 1;

// Row i (from 0) holds a^(i+1) modulo 2^48 as four limbs, most significant
// first.
struct Table {
    std::array<std::array<int, 4>, kRows> m{};
};
constexpr Table make_table() {
    Table t;
    std::uint64_t p = 1;
    for (int i = 0; i < kRows; ++i) {
        p = (p * kA) & kMask48;
        t.m[i] = {static_cast<int>((p >> 36) & 4095), static_cast<int>((p >> 24) & 4095),
                  static_cast<int>((p >> 12) & 4095), static_cast<int>(p & 4095)};
    }
    return t;
}
constexpr Table kTable = make_table();
static_assert(kTable.m[0][0] == 494 && kTable.m[0][1] == 322 && kTable.m[0][2] == 2508 && kTable.m[0][3] == 2549);
static_assert(kTable.m[1][0] == 2637 && kTable.m[1][1] == 789 && kTable.m[1][2] == 3754 && kTable.m[1][3] == 1145);

}  // namespace

extern "C" void f08jkwn_(int* iseed, const int* n, double* x) {
    constexpr int ipw2 = 4096;
    constexpr double r = 1.0 / ipw2;
    int i1 = iseed[0], i2 = iseed[1], i3 = iseed[2], i4 = iseed[3];
    int it1 = 0, it2 = 0, it3 = 0, it4 = 0;
    const int cnt = *n < kRows ? *n : kRows;
    // No value wanted: the seed stays as it is (storing the unset limbs
    // would leave the generator at zero for good).
    if (cnt < 1) return;
    for (int i = 0; i < cnt; ++i) {
        const auto& mm = kTable.m[i];
        for (;;) {
            it4 = i4 * mm[3];
            it3 = it4 / ipw2;
            it4 -= ipw2 * it3;
            it3 = it3 + i3 * mm[3] + i4 * mm[2];
            it2 = it3 / ipw2;
            it3 -= ipw2 * it2;
            it2 = it2 + i2 * mm[3] + i3 * mm[2] + i4 * mm[1];
            it1 = it2 / ipw2;
            it2 -= ipw2 * it1;
            it1 = (it1 + i1 * mm[3] + i2 * mm[2] + i3 * mm[1] + i4 * mm[0]) % ipw2;
            x[i] = r * (static_cast<double>(it1) +
                        r * (static_cast<double>(it2) + r * (static_cast<double>(it3) + r * static_cast<double>(it4))));
            if (x[i] != 1.0) break;
            // Exactly 1 after rounding: move the seed on and draw again.
            i1 += 2, i2 += 2, i3 += 2, i4 += 2;
        }
    }
    iseed[0] = it1, iseed[1] = it2, iseed[2] = it3, iseed[3] = it4;
}

extern "C" void f08jkxn_(const int* idist, int* iseed, const int* n, double* x) {
    constexpr int kChunk = 64;
    constexpr double kTwoPi = 6.283185307179586;
    double u[2 * kChunk];
    for (int iv = 1; iv <= *n; iv += kChunk) {
        const int il = kChunk < *n - iv + 1 ? kChunk : *n - iv + 1;
        const int il2 = *idist == 3 ? 2 * il : il;
        f08jkwn_(iseed, &il2, u);
        double* xv = x + (iv - 1);
        if (*idist == 1) {
            for (int k = 0; k < il; ++k) xv[k] = u[k];
        } else if (*idist == 2) {
            for (int k = 0; k < il; ++k) xv[k] = 2.0 * u[k] - 1.0;
        } else if (*idist == 3) {
            for (int k = 0; k < il; ++k) xv[k] = std::sqrt(-2.0 * std::log(u[2 * k])) * std::cos(kTwoPi * u[2 * k + 1]);
        }
    }
}
