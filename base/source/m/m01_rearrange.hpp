// Rearranging a vector by a rank vector in place: the element at position i
// moves to position IRANK(i), following the cycles of the permutation.
//
// A negative IRANK(i) = -r marks a position that still holds its entry
// element, which belongs at r. The cycles are first followed on the marks
// alone, so a repeated value is found before any element moves: a rank
// vector that is not a permutation leaves the vector as it came. IRANK
// always leaves as it came.
#pragma once
#include <cstdlib>
#include <cstring>

#include "m/m01_checks.hpp"

namespace qv::m01 {

// One real, integer or complex element.
template <class T>
struct PlainCarry {
    T* v;
    T carry;
    void take(int i) { carry = v[i - 1]; }
    void exchange(int t) {
        const T x = v[t - 1];
        v[t - 1] = carry;
        carry = x;
    }
};

// One string of LEN characters, through two buffers.
struct StringCarry {
    char* v;
    long long len;
    char carry[kMaxLen + 1];
    char displaced[kMaxLen + 1];
    char* at(int i) { return v + (static_cast<long long>(i) - 1) * len; }
    void take(int i) { std::memcpy(carry, at(i), static_cast<std::size_t>(len)); }
    void exchange(int t) {
        std::memcpy(displaced, at(t), static_cast<std::size_t>(len));
        std::memcpy(at(t), carry, static_cast<std::size_t>(len));
        std::memcpy(carry, displaced, static_cast<std::size_t>(len));
    }
};

template <const auto& RangeFailure, const auto& RepeatFailure, class Set, class Carry>
void rearrange(Record<Set>& rec, Carry& v, int m1, int m2, int* irank) {
    auto rank = [irank](int i) -> int& { return irank[i - 1]; };
    const long long lo = m1, hi = m2;
    for (long long i = lo; i <= hi; ++i) {
        const int r = rank(static_cast<int>(i));
        if (r < m1 || r > m2) {
            for (long long k = lo; k < i; ++k) rank(static_cast<int>(k)) = std::abs(rank(static_cast<int>(k)));
            return rec.template fail<RangeFailure>(static_cast<int>(i), r);
        }
        if (r != i) rank(static_cast<int>(i)) = -r;
    }
    auto restore = [&] {
        for (long long k = lo; k <= hi; ++k) rank(static_cast<int>(k)) = std::abs(rank(static_cast<int>(k)));
    };
    // The cycles on the marks alone: the walk the moves will make.
    for (long long ii = lo; ii <= hi; ++ii) {
        const int i = static_cast<int>(ii);
        if (rank(i) >= 0) continue;
        int x = i, t = -rank(i);
        rank(x) = t;
        while (rank(t) < 0) {
            x = t;
            t = -rank(t);
            rank(x) = t;
        }
        if (t != i) {
            restore();
            return rec.template fail<RepeatFailure>(t);
        }
    }
    for (long long k = lo; k <= hi; ++k)
        if (rank(static_cast<int>(k)) != k) rank(static_cast<int>(k)) = -rank(static_cast<int>(k));
    for (long long ii = lo; ii <= hi; ++ii) {
        const int i = static_cast<int>(ii);
        if (rank(i) >= 0) continue;
        v.take(i);
        int x = i, t = -rank(i);
        for (;;) {
            rank(x) = t;
            v.exchange(t);
            if (rank(t) >= 0) break;
            x = t;
            t = -rank(t);
        }
    }
}

}  // namespace qv::m01
