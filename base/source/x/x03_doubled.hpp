// Doubled-precision arithmetic for the inner products: a product as the
// exact sum of two doubles (Dekker's splitting), and the addition of such a
// pair to a running (high, low) sum. Every operation must be rounded to
// double on its own: the library is built without contraction into fused
// multiply-add and without reassociation, and the real kernel sets the x87
// unit to double precision while it runs.
#pragma once
#include <cmath>

namespace qv::doubled {

struct Pair {
    double hi, lo;
};

inline Pair split(double x) {
    const double t = x * 134217729.0;   // 2^27 + 1
    const double hi = (x - t) + t;
    return {hi, x - hi};
}

// p + q = a * b exactly.
inline Pair product(double a, double b) {
    const double p = a * b;
    const Pair sa = split(a), sb = split(b);
    const double q = (((sa.hi * sb.hi - p) + sa.hi * sb.lo) + sa.lo * sb.hi) + sa.lo * sb.lo;
    return {p, q};
}

inline Pair negate(Pair x) { return {-x.hi, -x.lo}; }

// (s, e) + (p, q), the larger of s and p taking the lead in the error term.
inline Pair add(Pair se, Pair pq) {
    const double s = se.hi, e = se.lo, p = pq.hi, q = pq.lo;
    const double h = p + s;
    const double t = std::fabs(s) >= std::fabs(p) ? (((s - h) + p) + q) + e : (((p - h) + s) + e) + q;
    const double s2 = h + t;
    return {s2, (h - s2) + t};
}

}  // namespace qv::doubled
