// Step arithmetic of the base generators, the 273-row table, and the serial
// generation loops that every uniform kernel runs on its (private) array.
#include <cstdint>

#include "g/g05_state.hpp"
#include "qorvex/g05.h"

namespace qv::g05 {

namespace {
constexpr int kTable[273][8] = {
#include "g/g05_table.inc"
};
}  // namespace

const int* set_row(int r) { return kTable[r - 1]; }

void fill_basic(int* st, double* x, long long n) {
    std::uint64_t y = limbs_to_u60(st + 4);
    const std::uint64_t a = limbs_to_u60(st + 8);
    for (long long i = 0; i < n; ++i) {
        y = mul60(y, a);
        x[i] = basic_variate(y);
    }
    u60_to_limbs(y, st + 4);
}

void fill_set(int* st, double* x, long long n) {
    const int* a = st + 8;
    const int* m = st + 12;
    const double c[4] = {1.0 / m[0], 1.0 / m[1], 1.0 / m[2], 1.0 / m[3]};
    int* v = st + 4;
    for (long long i = 0; i < n; ++i) {
        for (int k = 0; k < 4; ++k) v[k] = mulmod(a[k], v[k], m[k]);
        const double s = ((v[0] * c[0] + v[1] * c[1]) + v[2] * c[2]) + v[3] * c[3];
        x[i] = 1.0 - (s - static_cast<double>(static_cast<long long>(s)));
    }
}

void fill_comb(int* st, double* x, long long n) {
    const int a[4] = {st[8], st[10], st[12], st[14]};
    const int* m = st + 20;
    const double md[4] = {double(m[0]), double(m[1]), double(m[2]), double(m[3])};
    int* v = st + 4;
    for (long long i = 0; i < n; ++i) {
        for (int k = 0; k < 4; ++k) v[k] = mulmod(a[k], v[k], m[k]);
        const double s = ((v[0] / md[0] + v[1] / md[1]) + v[2] / md[2]) + v[3] / md[3];
        x[i] = s - static_cast<double>(static_cast<int>(s));
    }
}

void fill_acorn(int* st, double* x, long long n) {
    const int kp1 = st[4], w = st[5];
    int* y = st + 7;
    const int* yk = y + (kp1 - 1) * w;
    for (long long i = 0; i < n; ++i) {
        acorn_step(y, kp1, w);
        x[i] = acorn_variate(yk, w);
    }
}

}  // namespace qv::g05

using namespace qv::g05;

extern "C" {

void g05sadn_(int* y, const int* a) { u60_to_limbs(mul60(limbs_to_u60(y), limbs_to_u60(a)), y); }

int g05sabn_(const int* a, const int* s, const int* m) {
    return mulmod(*a, *s, *m);
}

void g05saln_(const int* n, int* a, const int* b, const int* m) {
    int carry = 0;
    for (int i = 0; i < *n; ++i) {
        const long long t = static_cast<long long>(a[i]) + carry + b[i];
        if (t >= *m) {
            a[i] = static_cast<int>(t - *m);
            carry = 1;
        } else {
            a[i] = static_cast<int>(t);
            carry = 0;
        }
    }
}

void g05sajn_(int* state, const int*) { mt_regenerate(mt_words(state)); }

void g05kawn_(const int* igen, int* row) {
    const int* r = set_row(*igen);
    for (int k = 0; k < 8; ++k) row[k] = r[k];
}

}  // extern "C"
