// Polynomial arithmetic over GF(2) on 32-bit words (bit j of word i is the
// coefficient of t^(32i+j)): degree, carry-less word product, Karatsuba and
// general products, shifts, and Barrett reduction modulo a polynomial. The
// Mersenne Twister jump polynomials (g05_mt.cpp) reduce by the sparse
// characteristic polynomial directly; these routines are the general
// arithmetic beside them.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "qorvex/g05.h"

namespace {

using u32 = std::uint32_t;

int top_bit(u32 w) { return w ? 31 - __builtin_clz(w) : -1; }

// Words of work space the Karatsuba product of n words uses.
int karatsuba_room(int n) {
    if (n <= 1) return 0;
    const int d = (n + 1) / 2;
    return 4 * d + karatsuba_room(d);
}

int normalised(const int* p, int l) {
    while (l > 0 && p[l - 1] == 0) --l;
    return l;
}

}  // namespace

extern "C" {

int g05kmhn_(const int* p, const int* l) {
    if (*l <= 0) return 0;
    const u32 w = static_cast<u32>(p[*l - 1]);
    return w ? 32 * (*l - 1) + top_bit(w) : 0;
}

void g05kmcn_(const int* a, const int* b, int* r) {
    const std::uint64_t x = static_cast<u32>(*a);
    const u32 y = static_cast<u32>(*b);
    std::uint64_t p = 0;
    for (int k = 0; k < 32; ++k)
        if ((y >> k) & 1u) p ^= x << k;
    r[0] = static_cast<int>(static_cast<u32>(p));
    r[1] = static_cast<int>(static_cast<u32>(p >> 32));
}

// R(1..2n) <- A·B, n words each: low halves of ceil(n/2) words, high halves
// of floor(n/2), and the middle term from the sums of the halves in W.
void g05kmbn_(const int* a, const int* b, const int* n, int* r, int* w) {
    const int m = *n;
    if (m <= 0) return;
    if (m == 1) return g05kmcn_(a, b, r);
    const int d = (m + 1) / 2, h = m / 2;
    g05kmbn_(a, b, &d, r, w);
    g05kmbn_(a + d, b + d, &h, r + 2 * d, w);
    for (int i = 0; i < d; ++i) {
        w[i] = a[i] ^ (i < h ? a[d + i] : 0);
        w[d + i] = b[i] ^ (i < h ? b[d + i] : 0);
    }
    g05kmbn_(w, w + d, &d, w + 2 * d, w + 4 * d);
    for (int i = 0; i < 2 * d; ++i) w[2 * d + i] ^= r[i] ^ (i < 2 * h ? r[2 * d + i] : 0);
    for (int i = 0; i < 2 * d; ++i) r[d + i] ^= w[2 * d + i];
}

void g05kzun_(const int* a, const int* l, const int* k, int* r, int* lr) {
    const int len = normalised(a, *l), q = *k / 32, s = *k % 32;
    if (len == 0) {
        *lr = 0;
        return;
    }
    for (int i = len + q; i >= 0; --i) r[i] = 0;
    for (int i = 0; i < len; ++i) {
        const u32 v = static_cast<u32>(a[i]);
        r[i + q] |= static_cast<int>(v << s);
        if (s) r[i + q + 1] |= static_cast<int>(v >> (32 - s));
    }
    *lr = len + q + (top_bit(static_cast<u32>(a[len - 1])) + s >= 32 ? 1 : 0);
}

void g05kmzn_(const int* a, const int* l, const int* k, int* r, int* lr) {
    const int len = normalised(a, *l), q = *k / 32, s = *k % 32;
    if (len <= q) {
        *lr = 0;
        return;
    }
    for (int i = 0; i < len - q; ++i) {
        u32 v = static_cast<u32>(a[i + q]) >> s;
        if (s && i + q + 1 < len) v |= static_cast<u32>(a[i + q + 1]) << (32 - s);
        r[i] = static_cast<int>(v);
    }
    *lr = normalised(r, len - q);
}

// R <- A·B: the longer operand cut into pieces the length of the shorter,
// each piece multiplied by Karatsuba; a shorter leftover changes roles with
// the shorter operand. W is the Karatsuba work space and Q a product buffer
// of twice the shorter length, both zero on entry and left zero.
void g05kman_(const int* a, const int* la, const int* b, const int* lb, int* r, int* lr, int* w, int* q) {
    const int* lp = a;
    int ll = normalised(a, *la);
    const int* sp = b;
    int sl = normalised(b, *lb);
    if (sl > ll) std::swap(lp, sp), std::swap(ll, sl);
    if (sl == 1 && sp[0] == 2) {
        const int one = 1;
        return g05kzun_(lp, &ll, &one, r, lr);
    }
    if (sl == 0) {
        *lr = 0;
        return;
    }
    const int degl = g05kmhn_(lp, &ll), degs = g05kmhn_(sp, &sl);
    *lr = (degl + degs) / 32 + 1;
    std::memset(r, 0, sizeof(int) * static_cast<std::size_t>(ll + sl + 1));
    if (ll == 1) return g05kmcn_(lp, sp, r);
    const int room = karatsuba_room(sl);
    int base = 0;
    while (true) {
        const int pieces = ll / sl, left = ll % sl;
        for (int p = 0; p < pieces; ++p) {
            g05kmbn_(lp + p * sl, sp, &sl, q, w);
            for (int i = 0; i < 2 * sl; ++i) {
                r[base + p * sl + i] ^= q[i];
                q[i] = 0;
            }
        }
        if (left == 0) break;
        // The leftover (the last `left` words of the longer operand) times the shorter.
        const int* leftover = lp + pieces * sl;
        base += pieces * sl;
        lp = sp;
        ll = sl;
        sp = leftover;
        sl = left;
        if (ll == 1) {
            int t[2];
            g05kmcn_(lp, sp, t);
            r[base] ^= t[0];
            r[base + 1] ^= t[1];
            break;
        }
    }
    std::memset(w, 0, sizeof(int) * static_cast<std::size_t>(room));
    *lr = normalised(r, *lr + 1);
}

// R <- A mod phi by Barrett's method with mu = floor(t^(2n)/phi), n = deg phi,
// for deg A <= 2n - 2. W and Q serve the products; V is not needed beyond them.
void g05kmdn_(const int* a, const int* la, const int* phi, const int* lphi, const int* mu, const int* lmu, int* r,
              int* lr, int* w, int* q, int*) {
    const int n = g05kmhn_(phi, lphi);
    const int len = normalised(a, *la);
    if (len == 0 || g05kmhn_(a, &len) < n) {
        std::memcpy(r, a, sizeof(int) * static_cast<std::size_t>(len));
        *lr = len;
        return;
    }
    const std::size_t room = static_cast<std::size_t>(len + *lphi + *lmu + 4);
    std::vector<int> q1(room), q2(2 * room), qq(room), p(2 * room);
    int l1 = 0, l2 = 0, l3 = 0, lp = 0;
    g05kmzn_(a, &len, &n, q1.data(), &l1);
    g05kman_(q1.data(), &l1, mu, lmu, q2.data(), &l2, w, q);
    g05kmzn_(q2.data(), &l2, &n, qq.data(), &l3);
    g05kman_(phi, lphi, qq.data(), &l3, p.data(), &lp, w, q);
    const int words = n / 32 + 1;
    for (int i = 0; i < words; ++i) {
        u32 v = static_cast<u32>(i < len ? a[i] : 0) ^ static_cast<u32>(i < lp ? p[i] : 0);
        if (i == words - 1 && n % 32) v &= (1u << (n % 32)) - 1;
        if (i == words - 1 && n % 32 == 0) v = 0;
        r[i] = static_cast<int>(v);
    }
    *lr = normalised(r, words);
}

}  // extern "C"
