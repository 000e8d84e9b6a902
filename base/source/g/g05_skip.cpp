// Skip-ahead and leap-frog of the multiplicative generators (GENID 1, 2, 4)
// and skip-ahead of the ACORN generator (GENID 5).
#include <cstdint>
#include <new>
#include <vector>

#include "g/g05_state.hpp"
#include "qorvex/g05.h"

namespace qv::g05 {
namespace {

std::uint64_t pow60(std::uint64_t a, unsigned long long e) {
    int top = 63;
    while (!((e >> top) & 1)) --top;
    std::uint64_t p = a;
    for (int b = top - 1; b >= 0; --b) {
        p = mul60(p, p);
        if ((e >> b) & 1) p = mul60(p, a);
    }
    return p;
}

// Words of the four components: values, multipliers (with their stride in
// STATE), moduli, leap-frog flag.
struct Components {
    int value, mult, mult_step, mod, flag;
};
constexpr Components kSet{4, 8, 1, 12, 16};
constexpr Components kComb{4, 8, 2, 20, 24};

void skip4(int* st, const Components& c, unsigned long long e, bool pow2, int n2) {
    for (int k = 0; k < 4; ++k) {
        const int a = st[c.mult + c.mult_step * k], m = st[c.mod + k];
        int p;
        if (pow2) {
            p = a % m;
            for (int s = 0; s < n2; ++s) p = mulmod(p, p, m);
        } else {
            p = powmod(a, e, m);
        }
        st[c.value + k] = mulmod(p, st[c.value + k], m);
    }
}

void leap4(int n, int k, int* st, const Components& c) {
    if (n < 2) return;
    st[c.flag] = 1;
    for (int i = 0; i < 4; ++i) {
        const int a = st[c.mult + c.mult_step * i], m = st[c.mod + i];
        st[c.mult + c.mult_step * i] = powmod(a, static_cast<unsigned>(n), m);
        if (k >= 2) st[c.value + i] = mulmod(powmod(a, static_cast<unsigned>(k - 1), m), st[c.value + i], m);
    }
}

// ACORN: the coefficients T(0..k) of n steps, c(i; n) = C(n-1+i, i) mod B^w,
// by squaring (self-convolution truncated to k+1 terms) and prefix sums.
struct Acorn {
    int kp1, w, b;
    std::vector<int> t, tmp;
};

void add(int w, int b, int* a, const int* c) {   // a <- a + c mod b^w
    long long carry = 0;
    for (int i = 0; i < w; ++i) {
        long long s = static_cast<long long>(a[i]) + c[i] + carry;
        carry = s >= b;
        if (carry) s -= b;
        a[i] = static_cast<int>(s);
    }
}
// r <- f·g mod b^w, exact through 64-bit partial products (b <= 2^30).
void mul(int w, int b, int* r, const int* f, const int* g) {
    std::vector<std::uint64_t> acc(static_cast<std::size_t>(w) + 1, 0);
    for (int i = 0; i < w; ++i) {
        std::uint64_t carry = 0;
        for (int j = 0; i + j < w; ++j) {
            const std::uint64_t s = acc[i + j] + static_cast<std::uint64_t>(f[i]) * static_cast<std::uint32_t>(g[j]) + carry;
            acc[i + j] = s % static_cast<std::uint64_t>(b);
            carry = s / static_cast<std::uint64_t>(b);
        }
    }
    for (int i = 0; i < w; ++i) r[i] = static_cast<int>(acc[i]);
}

void prefix(int w, int kp1, int b, int* t) {
    for (int i = 1; i < kp1; ++i) add(w, b, t + i * w, t + (i - 1) * w);
}
// T <- T·T as power series truncated to k+1 terms; T(0) = 1.
void square(int w, int kp1, int b, int* t, int* p) {
    for (int i = kp1 - 1; i >= 1; --i) {
        int* ti = t + i * w;
        add(w, b, ti, ti);
        for (int j = 1; j < i - j; ++j) {
            mul(w, b, p, t + (i - j) * w, t + j * w);
            add(w, b, ti, p);
            add(w, b, ti, p);
        }
        if (i % 2 == 0) {
            mul(w, b, p, t + (i / 2) * w, t + (i / 2) * w);
            add(w, b, ti, p);
        }
    }
}
// Y(m) <- sum T(m-j) Y(j), for m = k down to 1 (T(0) = 1).
void apply(int w, int kp1, int b, int* y, const int* t, int* p) {
    for (int m = kp1 - 1; m >= 1; --m) {
        int* ym = y + m * w;
        for (int j = 1; j <= m; ++j) {
            mul(w, b, p, t + j * w, y + (m - j) * w);
            add(w, b, ym, p);
        }
    }
}
void prefix(Acorn& a) { prefix(a.w, a.kp1, a.b, a.t.data()); }
void square(Acorn& a) { square(a.w, a.kp1, a.b, a.t.data(), a.tmp.data()); }
void apply(Acorn& a, int* y) { apply(a.w, a.kp1, a.b, y, a.t.data(), a.tmp.data()); }

int acorn_skip(int* st, bool pow2, long long n) {
    Acorn a;
    a.kp1 = st[4];
    a.w = st[5];
    a.b = st[6];
    try {
        a.t.assign(static_cast<std::size_t>(a.kp1) * a.w, 0);
        a.tmp.assign(static_cast<std::size_t>(a.w), 0);
    } catch (const std::bad_alloc&) {
        return -999;
    }
    a.t[0] = 1;
    prefix(a);
    if (pow2) {
        for (long long s = 0; s < n; ++s) square(a);
    } else {
        int top = 62;
        while (!((n >> top) & 1)) --top;
        for (int b = top - 1; b >= 0; --b) {
            square(a);
            if ((n >> b) & 1) prefix(a);
        }
    }
    apply(a, st + 7);
    return 0;
}

}  // namespace
}  // namespace qv::g05

using namespace qv::g05;

extern "C" {

void g05kmxn_(const int* n, int* state, const int*, int* ierr) {
    *ierr = 0;
    if (*n <= 0) return;
    u60_to_limbs(mul60(limbs_to_u60(state + 4), pow60(limbs_to_u60(state + 8), static_cast<unsigned>(*n))), state + 4);
}
void g05knxn_(const int* n, int* state, const int*, int* ierr) {
    *ierr = 0;
    if (*n < 0) return;
    std::uint64_t p = limbs_to_u60(state + 8);
    for (int s = 0; s < *n; ++s) p = mul60(p, p);
    u60_to_limbs(mul60(limbs_to_u60(state + 4), p), state + 4);
}
void g05klxn_(const int* n, const int* k, int* state, const int*) {
    if (*n < 2) return;
    state[12] = 1;
    const std::uint64_t a = limbs_to_u60(state + 8);
    if (*k >= 2)
        u60_to_limbs(mul60(limbs_to_u60(state + 4), pow60(a, static_cast<unsigned>(*k - 1))), state + 4);
    u60_to_limbs(pow60(a, static_cast<unsigned>(*n)), state + 8);
}

void g05kmwn_(const int* n, int* state, const int*, int* ierr) {
    *ierr = 0;
    if (*n > 0) skip4(state, kSet, static_cast<unsigned>(*n), false, 0);
}
void g05knwn_(const int* n, int* state, const int*, int* ierr) {
    *ierr = 0;
    if (*n >= 0) skip4(state, kSet, 0, true, *n);
}
void g05klwn_(const int* n, const int* k, int* state, const int*) { leap4(*n, *k, state, kSet); }

void g05kmsn_(const int* n, int* state, const int*, int* ierr) {
    *ierr = 0;
    if (*n > 0) skip4(state, kComb, static_cast<unsigned>(*n), false, 0);
}
void g05knsn_(const int* n, int* state, const int*, int* ierr) {
    *ierr = 0;
    if (*n >= 0) skip4(state, kComb, 0, true, *n);
}
void g05klsn_(const int* n, const int* k, int* state, const int*) { leap4(*n, *k, state, kComb); }

void g05kmrn_(const int* n, int* state, const int*, int* ierr) {
    *ierr = 0;
    if (*n > 0) *ierr = acorn_skip(state, false, *n);
}
void g05knrn_(const int* n, int* state, const int*, int* ierr) {
    *ierr = 0;
    if (*n >= 0) *ierr = acorn_skip(state, true, *n);
}

void g05kmnn_(const int* w, int* r, const int* f, const int* g, const int* b, int*) { mul(*w, *b, r, f, g); }
void g05kmqn_(const int* w, const int* kp1, const int* b, int* t, int*) {
    std::vector<int> p(static_cast<std::size_t>(*w));
    square(*w, *kp1, *b, t, p.data());
}
void g05kmpn_(const int* w, const int* kp1, const int* b, int* y, const int* t, int*) {
    std::vector<int> p(static_cast<std::size_t>(*w));
    apply(*w, *kp1, *b, y, t, p.data());
}

void g05klynh_(const int* n, const int* k, int* state, const int* lstate, qv_g05_leap_kernel kernel) {
    kernel(n, k, state, lstate);
}
void g05kmynh_(const int* n, int* state, const int* lstate, qv_g05_skip_kernel kernel, int* ierr) {
    kernel(n, state, lstate, ierr);
}

}  // extern "C"
