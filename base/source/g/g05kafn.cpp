// The older generator interface: the whole state in IGEN and ISEED(4). IGEN
// 0 is the basic generator (its doubled value in 15-bit limbs), 1 to 273 a
// row of the four-component table (the four component values).
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "g/g05_failures.hpp"
#include "g/g05_state.hpp"
#include "qorvex/g05.h"
#include "qv/record.hpp"

using namespace qv::g05;

namespace {

// Any IGEN outside 1..273 reads the row it is congruent to, never past the table.
int row_of(int igen) {
    const int r = static_cast<int>(((static_cast<long long>(igen) - 1) % 273 + 273) % 273);
    return r + 1;
}

void basic_seed(int* iseed, long long s) {
    iseed[0] = static_cast<int>(4 * (s % 8192) + 2);
    iseed[1] = static_cast<int>((s / 8192) % 32768);
    iseed[2] = static_cast<int>((s / 268435456) % 32768);
    iseed[3] = 0;
    g05kaxn_(iseed);
}

}  // namespace

extern "C" {

double g05kaxn_(int* iseed) {
    const std::uint64_t y = mul60(limbs_to_u60(iseed), limbs_to_u60(kBasicMult));
    u60_to_limbs(y, iseed);
    const double u = static_cast<double>(y >> 30) * 0x1p-30 + static_cast<double>(y & ((1u << 30) - 1)) * 0x1p-60;
    return std::fmin(u, 1.0 - 0x1p-53);
}

void g05kavn_(int* iseed, const int* row, double* value) {
    for (int i = 0; i < 4; ++i) iseed[i] = mulmod(row[i], iseed[i], row[4 + i]);
    const double s = static_cast<double>(iseed[0]) / row[4] + static_cast<double>(iseed[1]) / row[5] +
                     static_cast<double>(iseed[2]) / row[6] + static_cast<double>(iseed[3]) / row[7];
    *value = std::fmod(s, 1.0);
}

double g05kazn_(const int* igen, int* iseed) {
    int row[8];
    const int r = row_of(*igen);
    g05kawn_(&r, row);
    double u = 0;
    g05kavn_(iseed, row, &u);
    return u;
}

double g05kafn_(const int* igen, int* iseed) { return *igen == 0 ? g05kaxn_(iseed) : g05kazn_(igen, iseed); }

void g05kbyn_(int* iseed, int* igen) {
    for (int i = 0; i < 4; ++i)
        if (iseed[i] < 1 || iseed[i] > 16909320)
            iseed[i] = static_cast<int>((std::llabs(static_cast<long long>(iseed[i])) + 1) % 16909320 + 1);
    *igen = static_cast<int>((static_cast<long long>(*igen) + 272) % 273 + 1);
}

void g05kbzn_(const int* seed, int* iseed) { basic_seed(iseed, std::llabs(static_cast<long long>(*seed))); }

void g05kbfn_(int* igen, int* iseed) {
    if (*igen > 0) return g05kbyn_(iseed, igen);
    *igen = 0;
    g05kbzn_(&iseed[0], iseed);
}

void g05kcyn_(int* igen, int* iseed) {
    const int r = static_cast<int>((static_cast<long long>(*igen) + 272) % 273 + 1);
    *igen = r;
    for (int j = 1; j <= 4; ++j) {
        const int p = 4 * r + j - 1;
        iseed[j - 1] = g05kcxn_(&p);
    }
}

void g05kcfn_(int* igen, int* iseed) {
    if (*igen > 0) {
        g05kcyn_(igen, iseed);
        g05kazn_(igen, iseed);
        return;
    }
    *igen = 0;
    const int zero = 0;
    const int s = g05kcxn_(&zero);
    g05kbzn_(&s, iseed);
}

// A NaN probability is refused like one outside [0, 1].
qv_logical g05kefn_(const double* p, const int* igen, int* iseed, char* errbuf, int* ierr, int errbuf_len) {
    qv::Record<KefFailures> rec(errbuf, errbuf_len, ierr);
    if (!(*p >= 0.0 && *p <= 1.0)) return rec.fail<kProb>(*p), 0;
    return g05kafn_(igen, iseed) < *p ? 1 : 0;
}

}  // extern "C"
