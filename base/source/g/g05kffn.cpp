// Repeatable initialisation of a generator state array, its per-generator
// initialisers, and the check every reader of STATE runs first.
#include <cstdint>
#include <cstdlib>
#include <new>
#include <vector>

#include "g/g05_failures.hpp"
#include "g/g05_state.hpp"
#include "qorvex/g05.h"
#include "qv/record.hpp"

namespace qv::g05 {
namespace {

enum Result { kOk = 0, kWrongGenid = 1, kBadSeed = 3, kBadLseed = 4, kShort = 6, kAsk = -1, kNoMemory = -999 };

// The basic generator's doubled start value 4s + 2, stepped once.
std::uint64_t basic_start(int s) {
    return mul60(4 * static_cast<std::uint64_t>(s) + 2, limbs_to_u60(kBasicMult));
}

// The s seed words of a generator: SEED(1..s) when LSEED >= s; otherwise
// SEED(1..LSEED-1) followed by the truncations of C·u for t = s - LSEED + 1
// uniforms u of the basic generator seeded with SEED(LSEED). `given` tells
// how many leading words came from SEED. Returns kOk or kBadSeed.
int seed_words(const int* seed, int lseed, long long s, double scale, int* words, long long* given) {
    if (lseed >= s) {
        for (long long i = 0; i < s; ++i) {
            if (seed[i] < 1) return kBadSeed;
            words[i] = seed[i];
        }
        *given = s;
        return kOk;
    }
    if (seed[lseed - 1] < 1) return kBadSeed;
    for (int i = 0; i < lseed - 1; ++i) {
        if (seed[i] < 1) return kBadSeed;
        words[i] = seed[i];
    }
    std::uint64_t y = basic_start(seed[lseed - 1]);
    const std::uint64_t a = limbs_to_u60(kBasicMult);
    for (long long j = lseed - 1; j < s; ++j) {
        y = mul60(y, a);
        words[j] = static_cast<int>(scale * basic_variate(y));
    }
    *given = lseed - 1;
    return kOk;
}

// Checks shared by every initialiser: the available length against the block
// length l0; kOk means go on and write.
int length_checks(int lseed, int* avail, long long l0) {
    if (lseed < 1) return kBadLseed;
    if (*avail <= 0) {
        *avail = static_cast<int>(l0 > 2147483644 ? 2147483644 : l0);
        return kAsk;
    }
    if (*avail < l0) return kShort;
    return kOk;
}

void header(int* st, int l0, int genid) {
    st[0] = l0;
    st[1] = kCheck[genid];
    st[2] = genid;
    st[l0 - 1] = kCheck[genid];
}

}  // namespace
}  // namespace qv::g05

using namespace qv::g05;

extern "C" {

namespace qv::g05 {
namespace {

// The words of a generator that index, divide or size anything must hold
// what initialisation and the kernels can make of them, so that a damaged
// array is refused instead of read out of bounds or divided by zero.
bool generator_words_sound(const int* st, int l) {
    const int genid = st[2];
    if (st[1] != kCheck[genid]) return false;
    switch (genid) {
    case 1: return l == kBlockBasic + 3;
    case 2:
        if (l != kBlockSet + 3) return false;
        for (int k = 0; k < 4; ++k)
            if (st[12 + k] < 2 || st[8 + k] < 0 || st[8 + k] >= st[12 + k]) return false;
        return true;
    case 3:
        return (l == kBlockMtShort + 3 || l == kBlockMtLong + 3) && st[3] >= 1 && st[4] >= kMtFirst &&
               st[4] <= kMtLast && (l == kBlockMtShort + 3 || (st[631] >= 0 && st[631] <= kMtN));
    case 4: {
        static constexpr int kMod[4] = {2147483579, 2147483543, 2147483423, 2147483123};
        if (l != kBlockComb + 3) return false;
        for (int k = 0; k < 4; ++k)
            if (st[20 + k] != kMod[k] || st[8 + 2 * k] < 0 || st[8 + 2 * k] >= kMod[k]) return false;
        return true;
    }
    case 5: {
        if (st[4] < 1 || st[5] < 1 || st[6] != 1073741824) return false;
        const long long n = static_cast<long long>(st[4]) * st[5];
        return l == (n + 9 > 14 ? n + 9 : 14) + 3;
    }
    default: return l == kBlockMrg + 3 && st[53] == -209 && st[55] == -22853 && (st[3] == 0 || st[3] == 1);
    }
}

}  // namespace
}  // namespace qv::g05

void g05kfyn_(const int* state, const int* lstate, int* result) {
    const int l = *lstate;
    *result = 0;
    if (l <= 2 || l != state[0]) {
        *result = 2;
        return;
    }
    if (state[l - 1] != state[1] || state[2] < 1 || state[2] > 6 || state[l - 2] <= 0 || state[l - 3] <= 0 ||
        !generator_words_sound(state, l))
        *result = 1;
}

void g05kfxn_(const int* genid, const int* subid, const int* seed, const int* lseed, int* state, int* avail,
              int* res) {
    if (*genid != 1) return void(*res = kWrongGenid);
    if ((*res = length_checks(*lseed, avail, kBlockBasic)) != kOk) return;
    if (seed[0] < 1) return void(*res = kBadSeed);
    header(state, kBlockBasic, 1);
    state[3] = *subid;
    u60_to_limbs(basic_start(seed[0]), state + 4);
    for (int k = 0; k < 4; ++k) state[8 + k] = kBasicMult[k];
    state[12] = 0;
}

void g05kfwn_(const int* genid, const int* subid, const int* seed, const int* lseed, int* state, int* avail,
              int* res) {
    if (*genid != 2) return void(*res = kWrongGenid);
    if ((*res = length_checks(*lseed, avail, kBlockSet)) != kOk) return;
    int w[4];
    long long given = 0;
    if ((*res = seed_words(seed, *lseed, 4, 16909320.0, w, &given)) != kOk) return;
    for (long long i = 0; i < given; ++i)
        if (w[i] > 16909320) w[i] = *lseed >= 4 ? (w[i] + 1) % 16909320 + 1 : w[i] % 16909320 + 1;
    const int r = static_cast<int>((std::llabs(static_cast<long long>(*subid)) + 272) % 273) + 1;
    header(state, kBlockSet, 2);
    state[3] = r;
    const int* row = set_row(r);
    for (int k = 0; k < 4; ++k) state[4 + k] = w[k];
    for (int k = 0; k < 8; ++k) state[8 + k] = row[k];
    state[16] = 0;
}

void g05kfun_(const int* genid, const int*, const int* seed, const int* lseed, int* state, int* avail, int* res) {
    if (*genid != 3) return void(*res = kWrongGenid);
    if (*avail <= 0 || *lseed < 1) {
        *res = length_checks(*lseed, avail, kBlockMtLong);
        return;
    }
    if ((*res = length_checks(*lseed, avail, kBlockMtShort)) != kOk) return;
    int w[kMtN];
    long long given = 0;
    if ((*res = seed_words(seed, *lseed, kMtN, 1073741824.0, w, &given)) != kOk) return;
    const bool long_form = *avail >= kBlockMtLong;
    const int l0 = long_form ? kBlockMtLong : kBlockMtShort;
    header(state, l0, 3);
    state[3] = 1;
    state[4] = kMtFirst;
    for (int k = 0; k < kMtN; ++k) state[5 + k] = w[k];
    mt_regenerate(mt_words(state));
    if (long_form) {
        state[629] = 0;
        state[630] = -1;
        for (int k = 631; k < kBlockMtLong - 1; ++k) state[k] = 0;
    }
}

void g05kfsn_(const int* genid, const int* subid, const int* seed, const int* lseed, int* state, int* avail,
              int* res) {
    if (*genid != 4) return void(*res = kWrongGenid);
    if ((*res = length_checks(*lseed, avail, kBlockComb)) != kOk) return;
    int w[4];
    long long given = 0;
    if ((*res = seed_words(seed, *lseed, 4, 2147483647.0, w, &given)) != kOk) return;
    static constexpr int kConst[16] = {11600, 10379, 47003, 10479, 23000, 19423, 33000, 8123,
                                       185127, 45688, 93368, 65075, 2147483579, 2147483543, 2147483423, 2147483123};
    header(state, kBlockComb, 4);
    state[3] = *subid;
    for (int k = 0; k < 16; ++k) state[8 + k] = kConst[k];
    for (int k = 0; k < 4; ++k) state[4 + k] = w[k] % kConst[12 + k];
    state[24] = 0;
}

void g05kfrn_(const int* genid, const int* subid, const int* seed, const int* lseed, int* state, int* avail,
              int* res) {
    if (*genid != 5) return void(*res = kWrongGenid);
    const long long k = *subid < 1 ? 10 : *subid % 1000;
    const long long w = *subid < 1 ? 2 : *subid / 1000 + 1;
    const long long n = (k + 1) * w;
    const long long l0 = n + 9 > 14 ? n + 9 : 14;
    if ((*res = length_checks(*lseed, avail, l0)) != kOk) return;
    int* words = nullptr;
    std::vector<int> scratch;
    if (*lseed < n) {
        try {
            scratch.resize(static_cast<std::size_t>(n));
        } catch (const std::bad_alloc&) {
            return void(*res = kNoMemory);
        }
        words = scratch.data();
    }
    long long given = 0;
    if (words) {
        if ((*res = seed_words(seed, *lseed, n, 1073741823.0, words, &given)) != kOk) return;
    } else {
        for (long long i = 0; i < n; ++i)
            if (seed[i] < 1) return void(*res = kBadSeed);
        words = const_cast<int*>(seed);
        given = n;
    }
    header(state, static_cast<int>(l0), 5);
    state[3] = *subid;
    state[4] = static_cast<int>(k + 1);
    state[5] = static_cast<int>(w);
    state[6] = 1073741824;
    for (long long i = 0; i < n; ++i) state[7 + i] = i < given ? (words[i] & 0x3FFFFFFF) : words[i];
    if (given < n && w >= *lseed) {
        state[7] |= 1;
        state[6 + w] |= 1;
    }
    state[l0 - 2] = 0;
}

void g05kfen_(const int* genid, const int* subid, const int* seed, const int* lseed, int* state, int* avail,
              int* res) {
    if (*genid != 6) return void(*res = kWrongGenid);
    if ((*res = length_checks(*lseed, avail, kBlockMrg)) != kOk) return;
    int w[6];
    long long given = 0;
    if ((*res = seed_words(seed, *lseed, 6, 1073741824.0, w, &given)) != kOk) return;
    for (int i = 0; i < *avail; ++i) state[i] = 0;
    header(state, kBlockMrg, 6);
    state[3] = static_cast<int>(std::llabs(static_cast<long long>(*subid)) % 2);
    state[4] = 0;
    for (int i = 0; i < 6; ++i) state[5 + 2 * i] = w[i];
    state[19] = 1403580;
    state[21] = 810728;
    state[23] = 527612;
    state[27] = 1370589;
    state[53] = -209;
    state[55] = -22853;
}

void g05kfznh_(const int* genid, const int* subid, const int* seed, const int* lseed, int* state, int* avail,
               int* res, void (*init)(const int*, const int*, const int*, const int*, int*, int*, int*)) {
    init(genid, subid, seed, lseed, state, avail, res);
}

}  // extern "C"

namespace qv::g05 {

using Initialiser = void (*)(const int*, const int*, const int*, const int*, int*, int*, int*);

// The part common to every generator: runs the initialiser, appends the
// trailer, answers the length query.
template <class Rec>
void initialise(Rec& rec, Initialiser init, const int* genid, const int* subid, const int* seed, const int* lseed,
                int* state, int* lstate) {
    int avail = *lstate > 3 ? *lstate - 3 : *lstate;
    int res = 0;
    g05kfznh_(genid, subid, seed, lseed, state, &avail, &res, init);
    switch (res) {
    case kOk: {
        const int l0 = state[0];
        state[l0] = 1;
        state[l0 + 1] = 1;
        state[l0 + 2] = state[1];
        state[0] = l0 + 3;
        return;
    }
    case kAsk:
        *lstate = avail + 3;
        return rec.template fail<kQuery>();
    case kBadSeed: return rec.template fail<kSeed>();
    case kBadLseed: return rec.template fail<kLseed>(*lseed);
    case kShort: {
        int min = kBlockMtShort + 3;
        if (*genid != 3) {
            int ask = -1, r2 = 0;
            g05kfznh_(genid, subid, seed, lseed, state, &ask, &r2, init);
            min = ask + 3;
        }
        return rec.template fail<kLstate>(*lstate, min);
    }
    default: return rec.alloc_failed();
    }
}

}  // namespace qv::g05

extern "C" void g05kfan_(const int* genid, const int* subid, const int* seed, const int* lseed, int* state,
                         int* lstate, Initialiser init, void*, char* errbuf, int* ierr, int errbuf_len) {
    qv::Record<KffFailures> rec(errbuf, errbuf_len, ierr);
    initialise(rec, init, genid, subid, seed, lseed, state, lstate);
}

extern "C" void g05kffn_(const int* genid, const int* subid, const int* seed, const int* lseed, int* state,
                         int* lstate, char* errbuf, int* ierr, int errbuf_len) {
    static constexpr Initialiser kInit[7] = {nullptr, g05kfxn_, g05kfwn_, g05kfun_, g05kfsn_, g05kfrn_, g05kfen_};
    if (*genid < 1 || *genid > 6) {
        qv::Record<KffFailures> rec(errbuf, errbuf_len, ierr);
        return rec.fail<kGenid>(*genid);
    }
    g05kfan_(genid, subid, seed, lseed, state, lstate, kInit[*genid], nullptr, errbuf, ierr, errbuf_len);
}
