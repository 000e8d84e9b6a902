// Stored Gaussian rules: Legendre, rational, Laguerre and Hermite, mapped to
// the caller's A and B, with normal or adjusted weights.
#include <cmath>

#include "d/d01_rules_failures.hpp"
#include "qorvex/d01_rules.h"
#include "qorvex/frame.h"

namespace {

#include "d/d01_stored_tables.inc"

// The stored numbers of points and where each rule starts in the tables.
constexpr int kStored[16] = {1, 2, 3, 4, 5, 6, 8, 10, 12, 14, 16, 20, 24, 32, 48, 64};
constexpr int kHalfStart[16] = {0, 1, 2, 4, 6, 9, 12, 16, 21, 27, 34, 42, 52, 64, 80, 104};
constexpr int kFullStart[16] = {0, 1, 3, 6, 10, 15, 21, 29, 39, 51, 65, 81, 101, 125, 157, 205};

// The rule used for N points: its index in kStored (-1: none) and whether N
// itself is stored.
struct Choice {
    int k = -1;
    int n = 0;
    bool stored = false;
};
Choice choose(int n) {
    Choice c;
    for (int k = 0; k < 16 && kStored[k] <= n; ++k) c.k = k;
    if (c.k >= 0) {
        c.n = kStored[c.k];
        c.stored = c.n == n;
    }
    return c;
}

void clear(int n, double* weight, double* abscis) {
    for (int i = 0; i < n; ++i) weight[i] = abscis[i] = 0.0;
}

// A symmetric stored rule (Legendre or Hermite) as c -+ t/s with weights w*h.
void symmetric(const double* tx, const double* tw, int n, double c, double h, bool by_division, double* weight,
               double* abscis) {
    for (int i = 0; i < n / 2; ++i) {
        const double d = by_division ? tx[i] / h : h * tx[i];
        const double w = by_division ? tw[i] / h : h * tw[i];
        abscis[i] = c + d;
        abscis[n - 1 - i] = c - d;
        weight[i] = weight[n - 1 - i] = w;
    }
    if (n % 2 == 1) {
        const int m = n / 2;
        abscis[m] = c;
        weight[m] = by_division ? tw[m] / h : h * tw[m];
    }
}

// exp(m) for the normal weight of point i, 0 with code 3 below the
// exponential's range.
int normal_weight(double* w, double m) {
    if (m < x02aezn_()) {
        *w = 0.0;
        return 3;
    }
    *w = std::exp(m);
    return 0;
}

}  // namespace

extern "C" {

int d01bavn_(const double* a, const double* b, const int*, const int* n, double* weight, double* abscis) {
    clear(*n, weight, abscis);
    const Choice c = choose(*n);
    if (c.k >= 0)
        symmetric(kLegX + kHalfStart[c.k], kLegW + kHalfStart[c.k], c.n, (*a + *b) / 2.0, (*b - *a) / 2.0, false,
                  weight, abscis);
    return c.stored ? 0 : 1;
}

int d01basn_(const double* a, const double* b, const int* itype, const int* n, double* weight, double* abscis) {
    clear(*n, weight, abscis);
    if (!(*b > 0.0)) return 2;
    const Choice c = choose(*n);
    if (c.k < 0) return 1;
    symmetric(kHerX + kHalfStart[c.k], kHerW + kHalfStart[c.k], c.n, *a, std::sqrt(*b), true, weight, abscis);
    int code = c.stored ? 0 : 1;
    if (*itype != 1) {
        for (int i = 0; i < c.n; ++i) {
            const double d = abscis[i] - *a;
            if (normal_weight(&weight[i], std::log(weight[i]) - *b * (d * d)) != 0) code = 3;
        }
    }
    return code;
}

int d01batn_(const double* a, const double* b, const int* itype, const int* n, double* weight, double* abscis) {
    clear(*n, weight, abscis);
    if (*b == 0.0) return 2;
    const Choice c = choose(*n);
    if (c.k < 0) return 1;
    const double* tx = kLagX + kFullStart[c.k];
    const double* tw = kLagW + kFullStart[c.k];
    const double ab = std::fabs(*b);
    for (int i = 0; i < c.n; ++i) {
        abscis[i] = *a + tx[i] / *b;
        weight[i] = tw[i] / ab;
    }
    int code = c.stored ? 0 : 1;
    if (*itype != 1) {
        // The weight function is exp(-B x), not exp(-B (x - A)).
        for (int i = 0; i < c.n; ++i)
            if (weight[i] > 0.0 && normal_weight(&weight[i], std::log(weight[i]) - *b * abscis[i]) != 0) code = 3;
    }
    return code;
}

int d01baun_(const double* a, const double* b, const int* itype, const int* n, double* weight, double* abscis) {
    clear(*n, weight, abscis);
    const double s = *a + *b;
    if (s == 0.0) return 2;
    const double m1 = -1.0, p1 = 1.0;
    const int code = d01bavn_(&m1, &p1, itype, n, weight, abscis);
    const double as = std::fabs(s);
    for (int i = 0; i < *n; ++i) {
        const double t = abscis[i];
        const double u = 1.0 + t;
        abscis[i] = 2.0 * s / u - *b;
        weight[i] = 2.0 * as * weight[i] / (u * u);
    }
    return code;
}

void d01bbfn_(const int* iqf, const double* a, const double* b, const int* itype, const int* n, double* weight,
              double* abscis, char* errbuf, int* ierr, int errbuf_len) {
    using namespace qv::d01::bb;
    qv::Record<Set> rec(errbuf, errbuf_len, ierr);
    int code = 0;
    switch (*iqf) {
        case 0: code = d01bavn_(a, b, itype, n, weight, abscis); break;
        case 3: case -3: code = d01batn_(a, b, itype, n, weight, abscis); break;
        case 4: case -4: code = d01basn_(a, b, itype, n, weight, abscis); break;
        case 5: case -5: code = d01baun_(a, b, itype, n, weight, abscis); break;
        default: return rec.fail<kIqf>(*iqf);
    }
    if (code == 1) return rec.fail<kNotStored>();
    if (code == 2) return rec.fail<kBadAB>(*a, *b);
    if (code == 3) return rec.fail<kUnderflow>(*n);
}

// The rule selectors.
void d01bazn_(int* iflag) { *iflag = 0; }
void d01bayn_(int* iflag) { *iflag = -5; }
void d01baxn_(int* iflag) { *iflag = 3; }
void d01bawn_(int* iflag) { *iflag = 4; }

}  // extern "C"
