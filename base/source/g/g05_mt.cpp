// Mersenne Twister (GENID 3): serial generation from the block, jump
// polynomials over GF(2), skip-ahead by the forward method with its cache in
// the long form of STATE, and leap-frog.
//
// STATE(4) is the stride d, STATE(5) the position p of the next block word
// (6..629), STATE(6..629) the block mt[0..623]. Long form: STATE(630) the
// kind of cached jump (0 none, 1 t^n, 2 t^(2^n)), STATE(631) its n,
// STATE(632) its word count, STATE(633..1256) the polynomial, bit j of word i
// the coefficient of t^(32i+j).
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "g/g05_state.hpp"
#include "qorvex/g05.h"

namespace qv::g05 {

void fill_mt(int* st, double* x, long long n) {
    const int d = st[3];
    long long p = st[4];
    std::uint32_t* mt = mt_words(st);
    if (d == 1) {
        while (n > 0) {
            const long long take = std::min<long long>(n, kMtLast + 1 - p);
            mt_convert(mt + (p - kMtFirst), x, take);
            x += take;
            n -= take;
            p += take;
            if (p > kMtLast) {
                mt_regenerate(mt);
                p -= kMtN;
            }
        }
    } else {
        for (long long i = 0; i < n; ++i) {
            x[i] = mt_variate(mt[p - kMtFirst]);
            p += d;
            while (p > kMtLast) {
                mt_regenerate(mt);
                p -= kMtN;
            }
        }
    }
    st[4] = static_cast<int>(p);
}

void step_mt(int* st, long long n) {
    const long long d = st[3] > 0 ? st[3] : 1;
    std::uint32_t* mt = mt_words(st);
    long long p = st[4] + n * d;
    while (p > kMtLast) {
        mt_regenerate(mt);
        p -= kMtN;
    }
    st[4] = static_cast<int>(p);
}

namespace {

using u64 = std::uint64_t;
constexpr int kDeg = 19937;                 // degree of the characteristic polynomial
constexpr int kPolyWords = (kDeg + 64) / 64;  // 64-bit words of a reduced polynomial (312)

// The characteristic polynomial phi of the one-word transition, found once by
// the Berlekamp-Massey algorithm from bit 0 of 2·19937 words of the MT19937
// word sequence; kept as the exponents of its terms below t^19937.
struct Phi {
    std::vector<int> low;   // exponents e < 19937 with coefficient 1, decreasing
    int chunk = 1;          // bits reduced at once: the gap below the leading term
};

const Phi& phi() {
    static const Phi kPhi = [] {
        const int len = 2 * kDeg;
        std::uint32_t mt[kMtN];
        mt[0] = 5489u;
        for (int i = 1; i < kMtN; ++i) mt[i] = 1812433253u * (mt[i - 1] ^ (mt[i - 1] >> 30)) + static_cast<std::uint32_t>(i);
        // Sequence bits, stored reversed: rev bit j = s[len-1-j].
        const int nw = len / 64 + 2;
        std::vector<u64> rev(nw, 0);
        int pos = kMtN;
        for (int k = 0; k < len; ++k) {
            if (pos == kMtN) {
                mt_regenerate(mt);
                pos = 0;
            }
            const int j = len - 1 - k;
            if (mt[pos++] & 1u) rev[j / 64] |= u64{1} << (j % 64);
        }
        auto bit = [&](const std::vector<u64>& v, int i) { return static_cast<int>((v[i / 64] >> (i % 64)) & 1); };
        const int cw = kDeg / 64 + 4;
        std::vector<u64> c(cw, 0), b(cw, 0), t(cw, 0);
        c[0] = b[0] = 1;
        int l = 0, m = 1;
        for (int nn = 0; nn < len; ++nn) {
            // d = sum_{i=0..L} c_i s[nn-i] = sum c_i rev[len-1-nn+i]
            const int off = len - 1 - nn;
            u64 acc = 0;
            const int words = l / 64 + 1;
            for (int w = 0; w < words; ++w) {
                const int base = off + 64 * w;
                const int q = base / 64, sh = base % 64;
                u64 v = rev[q] >> sh;
                if (sh && q + 1 < nw) v |= rev[q + 1] << (64 - sh);
                u64 cm = c[w];
                if (w == words - 1 && (l + 1) % 64) cm &= (u64{1} << ((l + 1) % 64)) - 1;
                acc ^= cm & v;
            }
            if (!__builtin_parityll(acc)) {
                ++m;
                continue;
            }
            auto add_shifted = [&](std::vector<u64>& dst, const std::vector<u64>& src, int s) {
                const int q = s / 64, sh = s % 64;
                for (int w = cw - 1; w >= q; --w) {
                    u64 v = src[w - q] << sh;
                    if (sh && w - q - 1 >= 0) v |= src[w - q - 1] >> (64 - sh);
                    dst[w] ^= v;
                }
            };
            if (2 * l <= nn) {
                t = c;
                add_shifted(c, b, m);
                l = nn + 1 - l;
                b = t;
                m = 1;
            } else {
                add_shifted(c, b, m);
                ++m;
            }
        }
        Phi p;
        // phi_j = c_{L-j}; L must be 19937.
        if (l != kDeg) std::abort();
        for (int j = kDeg - 1; j >= 0; --j)
            if (bit(c, l - j)) p.low.push_back(j);
        p.chunk = std::min(64, kDeg - p.low.front());
        return p;
    }();
    return kPhi;
}

// Polynomials in 64-bit words; a working buffer holds products of degree < 2·19937.
constexpr int kWide = 2 * kPolyWords + 2;

u64 read_bits(const u64* a, int pos, int n) {
    const int q = pos / 64, sh = pos % 64;
    u64 v = a[q] >> sh;
    if (sh && sh + n > 64) v |= a[q + 1] << (64 - sh);
    return n == 64 ? v : v & ((u64{1} << n) - 1);
}
void xor_bits(u64* a, int pos, u64 v) {   // a ^= v << pos (v of at most 64 bits)
    const int q = pos / 64, sh = pos % 64;
    a[q] ^= v << sh;
    if (sh) a[q + 1] ^= v >> (64 - sh);
}

// a (degree < 2·19937) reduced modulo phi in place, from the top down.
void reduce(u64* a, int top_bit) {
    const Phi& f = phi();
    int hi = top_bit;   // bits at positions >= kDeg up to hi are still to reduce
    while (hi >= kDeg) {
        const int n = std::min(f.chunk, hi - kDeg + 1);
        const int pos = hi - n + 1;
        const u64 v = read_bits(a, pos, n);
        if (v) {
            xor_bits(a, pos, v);
            const int shift = pos - kDeg;
            for (int e : f.low) xor_bits(a, shift + e, v);
        }
        hi = pos - 1;
    }
}

// Square over GF(2): the bits spread to the even positions, a byte at a time.
struct Spread {
    std::uint16_t byte[256];
    constexpr Spread() : byte() {
        for (int v = 0; v < 256; ++v) {
            int s = 0;
            for (int b = 0; b < 8; ++b) s |= ((v >> b) & 1) << (2 * b);
            byte[v] = static_cast<std::uint16_t>(s);
        }
    }
};
constexpr Spread kSpread;

u64 spread32(u64 half) {
    u64 s = 0;
    for (int b = 0; b < 4; ++b) s |= static_cast<u64>(kSpread.byte[(half >> (8 * b)) & 0xFF]) << (16 * b);
    return s;
}

void square(const u64* a, u64* r) {
    std::memset(r, 0, sizeof(u64) * kWide);
    for (int w = 0; w < kPolyWords; ++w) {
        r[2 * w] = spread32(a[w] & 0xFFFFFFFFu);
        r[2 * w + 1] = spread32(a[w] >> 32);
    }
}

void jump_square(u64* g) {
    u64 r[kWide];
    square(g, r);
    reduce(r, 2 * kDeg - 2);
    std::memcpy(g, r, sizeof(u64) * kPolyWords);
}
void jump_times_t(u64* g) {
    u64 r[kWide] = {};
    for (int w = 0; w < kPolyWords; ++w) {
        r[w] |= g[w] << 1;
        r[w + 1] |= g[w] >> 63;
    }
    reduce(r, kDeg);
    std::memcpy(g, r, sizeof(u64) * kPolyWords);
}

void to_words32(const u64* g, int* p, int* lp) {
    int l = 0;
    for (int i = 0; i < 2 * kPolyWords; ++i) {
        const auto w = static_cast<std::uint32_t>(g[i / 2] >> (32 * (i % 2)));
        if (i < 624) p[i] = static_cast<int>(w);
        if (w) l = i + 1;
    }
    *lp = l;
}

// t^n mod phi (pow2 = false) or t^(2^n) mod phi (pow2 = true).
void jump_poly(long long n, bool pow2, int* p, int* lp) {
    u64 g[kPolyWords] = {};
    g[0] = 2;
    if (pow2) {
        for (long long k = 0; k < n; ++k) jump_square(g);
    } else {
        int top = 62;
        while (!((n >> top) & 1)) --top;
        for (int b = top - 1; b >= 0; --b) {
            jump_square(g);
            if ((n >> b) & 1) jump_times_t(g);
        }
    }
    to_words32(g, p, lp);
}

// Applies the cached polynomial (STATE(632..)) to the block: the window of
// the next 624 words moves on by the degree of the jump.
void apply_jump(int* st) {
    std::uint32_t* mt = mt_words(st);
    const int l = st[631];
    const auto* g = reinterpret_cast<const std::uint32_t*>(st + 632);
    const int c = st[4] - kMtFirst;
    auto next = [&](int k) { mt[k] = mt_twist(mt[k], mt[(k + 1) % kMtN], mt[(k + kMtM) % kMtN]); };
    for (int k = 0; k < c; ++k) next(k);
    std::uint32_t acc[kMtN];
    auto add_window = [&](int o) {
        xor_words(acc, mt + o, kMtN - o);
        xor_words(acc + (kMtN - o), mt, o);
    };
    std::memset(acc, 0, sizeof acc);
    if (l > 0 && (g[0] & 1u)) add_window(c);
    int o = c;
    for (int i = 1; i < kDeg; ++i) {
        next(o);
        o = o + 1 == kMtN ? 0 : o + 1;
        if (i / 32 < l && ((g[i / 32] >> (i % 32)) & 1u)) add_window(o);
    }
    std::memcpy(mt, acc, sizeof acc);
    st[4] = kMtFirst;
}

void skip_mt(long long n, bool pow2, int* st, int lstate, int* ierr) {
    *ierr = 0;
    if (lstate < kBlockMtLong) {
        *ierr = 4;
        return;
    }
    const int kind = pow2 ? 2 : 1;
    if (st[629] != kind || st[630] != n) {
        int lp = 0;
        jump_poly(n, pow2, st + 632, &lp);
        st[629] = kind;
        st[630] = static_cast<int>(n);
        st[631] = lp;
    }
    const int reps = st[3];
    for (int r = 0; r < reps; ++r) apply_jump(st);
}

}  // namespace
}  // namespace qv::g05

using namespace qv::g05;

extern "C" {

void g05kmgn_(const int* n, int* p, int* lp, int* ierr) {
    *ierr = 0;
    jump_poly(*n, false, p, lp);
}
void g05kngn_(const int* n, int* p, int* lp, int* ierr) {
    *ierr = 0;
    jump_poly(*n, true, p, lp);
}

void g05kmun_(const int* n, int* state, const int* lstate, int* ierr) {
    *ierr = 0;
    if (*n == 0) return;
    skip_mt(*n, false, state, *lstate, ierr);
}
void g05knun_(const int* n, int* state, const int* lstate, int* ierr) {
    skip_mt(*n, true, state, *lstate, ierr);
}

// Leap-frog: stride N, position moved to the first value of stream K. The
// position is summed in 64 bits, so any N and K up to 2^31 - 1 are served.
void g05klun_(const int* n, const int* k, int* state, const int*) {
    if (*n <= 1) return;
    long long p = static_cast<long long>(state[4]) + *k + *n - 2;
    while (p > kMtLast) {
        mt_regenerate(mt_words(state));
        p -= kMtN;
    }
    state[4] = static_cast<int>(p);
    state[3] = *n;
}

}  // extern "C"
