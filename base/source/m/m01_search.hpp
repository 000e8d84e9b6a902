// Binary search in an ascending stretch, and the check of its order. The
// search returns 0 when ITEM lies below element M1, else the first element
// equal to ITEM, else the last element below it.
#pragma once
#include <algorithm>
#include <cstring>

namespace qv::m01 {

// Strings of different lengths compare as if the shorter were padded with
// blanks; characters as unsigned bytes.
inline int compare_padded(const char* a, long long la, const char* b, long long lb) {
    const long long n = std::min(la, lb);
    if (const int c = std::memcmp(a, b, static_cast<std::size_t>(std::max(n, 0LL)))) return c;
    for (long long k = n; k < la; ++k)
        if (a[k] != ' ') return static_cast<unsigned char>(a[k]) < ' ' ? -1 : 1;
    for (long long k = n; k < lb; ++k)
        if (b[k] != ' ') return static_cast<unsigned char>(b[k]) < ' ' ? 1 : -1;
    return 0;
}

// below(k): ITEM < element k; above(k): ITEM > element k; reached(k):
// ITEM >= element k (each step makes its own test, which matters for NaN).
template <class Below, class Above, class Reached>
int binary_search(int m1, int m2, Below below, Above above, Reached reached) {
    if (below(m1)) return 0;
    long long lo = m1, hi = m2;
    while (lo != hi) {
        const long long mid = (lo + hi) / 2;
        if (above(static_cast<int>(mid))) lo = mid + 1;
        else hi = mid;
    }
    return reached(static_cast<int>(lo)) ? static_cast<int>(lo) : static_cast<int>(lo - 1);
}

// First i in M1:M2-1 with element i after element i+1, else 0.
template <class After>
int first_descent(int m1, int m2, After after) {
    for (long long i = m1; i < m2; ++i)
        if (after(static_cast<int>(i))) return static_cast<int>(i);
    return 0;
}

}  // namespace qv::m01
