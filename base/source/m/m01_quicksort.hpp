// The serial sort: quicksort on a fixed stack of pending parts, median of
// three with a random re-pivot of lopsided parts, and one straight-insertion
// pass over the whole stretch for the parts of at most 15 elements that the
// quicksort leaves alone.
#pragma once
#include "m/m01_elements.hpp"

namespace qv::m01 {

// Wichmann-Hill generator, restarted at the same seeds on every sort so
// that equal inputs always give equal outputs.
struct WichmannHill {
    int x = 15223, y = 17795, z = 28707;
    double next() {
        x = 171 * (x % 177) - 2 * (x / 177);
        if (x < 0) x += 30269;
        y = 172 * (y % 176) - 35 * (y / 176);
        if (y < 0) y += 30307;
        z = 170 * (z % 178) - 63 * (z / 178);
        if (z < 0) z += 30323;
        const double s = static_cast<double>(x) / 30269.0 + static_cast<double>(y) / 30307.0 +
                         static_cast<double>(z) / 30323.0;
        return s - static_cast<double>(static_cast<int>(s));
    }
};

inline constexpr int kSmallPart = 15;     // parts this small are left to insertion
inline constexpr int kStackDepth = 40;    // enough for any 32-bit length: smaller parts go first

// Ascending sort of elements M1:M2 (M1 <= M2): nothing before M1 or after
// M2 is read or written.
template <class E>
void quicksort(E& a, int m1, int m2) {
    if (m1 >= m2) return;
    if (m2 - m1 >= kSmallPart) {
        int stack_lo[kStackDepth], stack_hi[kStackDepth];
        int depth = 0;
        int lo = m1, hi = m2;
        bool marked = false;
        WichmannHill gen;
        typename E::Temp v;
        for (;;) {
            if (marked) {
                // A part much larger than its sibling: exchange random ends in
                // so that inputs built against the median of three stay
                // O(n log n).
                const double u = gen.next();
                const int k = static_cast<int>(static_cast<double>(lo) + u * static_cast<double>(hi - lo));
                a.exchange(lo, k);
                a.exchange(hi, static_cast<int>(static_cast<long long>(lo) + hi - k));
            }
            const int mid = static_cast<int>((static_cast<long long>(lo) + hi) / 2);
            if (a.after(lo, hi)) a.exchange(lo, hi);
            if (a.after(lo, mid)) a.exchange(lo, mid);
            else if (a.after(mid, hi)) a.exchange(mid, hi);
            a.load(v, mid);
            // a(lo) <= v <= a(hi) stop both scans inside the part.
            int i = lo + 1, j = hi - 1;
            a.partition(v, i, j);
            const long long left = static_cast<long long>(i) - lo, right = static_cast<long long>(hi) - j;
            const bool left_larger = left >= right;
            const long long big = left_larger ? left : right, small = left_larger ? right : left;
            const int big_lo = left_larger ? lo : j + 1, big_hi = left_larger ? i - 1 : hi;
            const int small_lo = left_larger ? j + 1 : lo, small_hi = left_larger ? hi : i - 1;
            if (big <= kSmallPart) {
                if (depth == 0) break;
                --depth;
                lo = stack_lo[depth];
                hi = stack_hi[depth];
                marked = lo < 0;
                if (marked) lo = -lo;
                continue;
            }
            const bool mark = big > 5 * small + 25;
            if (small <= kSmallPart) {
                lo = big_lo;
                hi = big_hi;
                marked = mark;
            } else {
                stack_lo[depth] = mark ? -big_lo : big_lo;
                stack_hi[depth] = big_hi;
                ++depth;
                lo = small_lo;
                hi = small_hi;
                marked = false;
            }
        }
    }
    // Straight insertion; equal elements never pass each other here.
    a.insertion(m1, m2);
}

}  // namespace qv::m01
