// The marking technique of the permutation utilities: a pass checks that
// every entry of IPERM(M1:M2) lies in M1:M2 and marks entries by negating
// them; walks along the cycles then tell visited entries (positive) from
// the others. On an out-of-range entry only the entries already marked are
// restored, so IPERM leaves the call as it came whatever it held.
#pragma once
#include <cstdlib>

#include "m/m01_checks.hpp"

namespace qv::m01 {

inline int& entry(int* iperm, long long i) { return iperm[i - 1]; }

// Marks the entries (fixed points too when `fixed` is set); false after an
// out-of-range entry, with the record written.
template <class Set>
bool mark_permutation(Record<Set>& rec, int* iperm, int m1, int m2, bool fixed) {
    for (long long i = m1; i <= m2; ++i) {
        const int v = entry(iperm, i);
        if (v < m1 || v > m2) {
            for (long long k = m1; k < i; ++k) entry(iperm, k) = std::abs(entry(iperm, k));
            return rec.template fail<kPermRange>(static_cast<int>(i), v), false;
        }
        if (fixed || v != i) entry(iperm, i) = -v;
    }
    return true;
}

// Every entry back to its absolute value (all lie in M1:M2 by now).
inline void unmark_permutation(int* iperm, int m1, int m2) {
    for (long long k = m1; k <= m2; ++k) entry(iperm, k) = std::abs(entry(iperm, k));
}

// Walks the cycles of a marked IPERM, unmarking as it goes; returns 0, or
// the element at which a cycle failed to close (a repeated value).
inline int walk_cycles(int* iperm, int m1, int m2) {
    for (long long j = m1; j <= m2; ++j) {
        if (entry(iperm, j) >= 0) continue;
        long long v = j;
        while (entry(iperm, v) < 0) {
            entry(iperm, v) = -entry(iperm, v);
            v = entry(iperm, v);
        }
        if (v != j) return static_cast<int>(v);
    }
    return 0;
}

}  // namespace qv::m01
