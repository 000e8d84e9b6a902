// Skip-ahead and leap-frog of the multiplicative generators (GENID 1, 2, 4)
// and skip-ahead of the ACORN generator (GENID 5).
#include <cstdint>
#include <new>
#include <vector>

#include "g/g05_state.hpp"
#include "qorvex.h"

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

// ACORN: the coefficients T(0..k) of n steps, c(i; n) = C(n-1+i, i) mod 2^(30w),
// by squaring (self-convolution truncated to k+1 terms) and prefix sums.
struct Acorn {
    int kp1, w;
    std::vector<int> t, tmp, y;
};

void add(int w, int* a, const int* b) {   // a <- a + b mod 2^(30w)
    int carry = 0;
    for (int i = 0; i < w; ++i) {
        const int s = a[i] + b[i] + carry;
        a[i] = s & 0x3FFFFFFF;
        carry = s >> 30;
    }
}
// r <- f·g mod 2^(30w), exact on 30-bit limbs through 64-bit partial products.
void mul(int w, int* r, const int* f, const int* g) {
    std::vector<std::uint64_t> acc(static_cast<std::size_t>(w) + 1, 0);
    for (int i = 0; i < w; ++i) {
        std::uint64_t carry = 0;
        for (int j = 0; i + j < w; ++j) {
            const std::uint64_t s = acc[i + j] + static_cast<std::uint64_t>(f[i]) * static_cast<std::uint32_t>(g[j]) + carry;
            acc[i + j] = s & 0x3FFFFFFF;
            carry = s >> 30;
        }
    }
    for (int i = 0; i < w; ++i) r[i] = static_cast<int>(acc[i]);
}

void prefix(Acorn& a) {
    for (int i = 1; i < a.kp1; ++i) add(a.w, &a.t[i * a.w], &a.t[(i - 1) * a.w]);
}
void square(Acorn& a) {
    const int w = a.w;
    int* p = a.tmp.data();
    for (int i = a.kp1 - 1; i >= 1; --i) {
        int* ti = &a.t[i * w];
        add(w, ti, ti);
        for (int j = 1; j < i - j; ++j) {
            mul(w, p, &a.t[(i - j) * w], &a.t[j * w]);
            add(w, ti, p);
            add(w, ti, p);
        }
        if (i % 2 == 0) {
            mul(w, p, &a.t[(i / 2) * w], &a.t[(i / 2) * w]);
            add(w, ti, p);
        }
    }
}
// Y(m) <- sum T(m-j) Y(j), for m = k down to 1.
void apply(Acorn& a, int* y) {
    const int w = a.w;
    int* p = a.tmp.data();
    for (int m = a.kp1 - 1; m >= 1; --m) {
        int* ym = y + m * w;
        // T(0) = 1: Y(m) stays, then the lower values enter.
        for (int j = 1; j <= m; ++j) {
            mul(w, p, &a.t[j * w], y + (m - j) * w);
            add(w, ym, p);
        }
    }
}

int acorn_skip(int* st, bool pow2, long long n) {
    Acorn a;
    a.kp1 = st[4];
    a.w = st[5];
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

void g05klynh_(const int* n, const int* k, int* state, const int* lstate, qv_g05_leap_kernel kernel) {
    kernel(n, k, state, lstate);
}
void g05kmynh_(const int* n, int* state, const int* lstate, qv_g05_skip_kernel kernel, int* ierr) {
    kernel(n, state, lstate, ierr);
}

}  // extern "C"
