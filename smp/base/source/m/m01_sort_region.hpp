// The parallel merge sort of the vector sorts: one parallel region in which
// every thread quicksorts one block of the stretch, then the sorted blocks
// are merged pairwise in rounds, then the stretch is reversed for a
// descending order.
//
// Blocks of reals and integers that only the quicksort's own arrangement of
// equal keys could tell apart from any other sorted arrangement (no NaN,
// not both signed zeros) are sorted by radix passes through their part of
// the workspace instead: the same result, faster.
//
// Blocks: with N elements and T threads, b = N div T; thread t owns
// M1+t*b .. M1+t*b+b-1 and the last thread also the N mod T left over.
// Rounds pair the runs from the left: run 2k with run 2k+1; an odd run out
// waits for the next round; the last pair's right run reaches to M2 when
// nothing follows it. Each merge is stable (ties to the left run), so the
// result of a round is fixed by its pairs alone: the threads cut the
// round's output into equal pieces along the merge paths and each writes
// its piece. Rounds alternate between the data and the workspace (indexed
// like the data); the last copy back also reverses when asked.
//
// Reals holding a NaN do not form an order along which a merge can be cut:
// then each pair is merged whole by one thread, as the plain merge does it.
#pragma once
#include <omp.h>

#include "m/m01_merge.hpp"
#include "qorvex.h"

namespace qv::m01 {

template <class R>
void merge_sort_region(const R& runs, typename R::Ptr data, typename R::Ptr work, int m1, int m2, bool reverse) {
    using Ptr = typename R::Ptr;
    const long long n = static_cast<long long>(m2) - m1 + 1;
    int unordered = 0;
#pragma omp parallel default(none) shared(runs, data, work, m1, m2, reverse, n, unordered)
    {
        int nt = 1;
        w01aayn_(&nt);
        const int t = w01aaun_();
        const long long b = n / nt, r = n % nt;
        const long long lo = m1 + t * b, hi = t == nt - 1 ? m2 : lo + b - 1;
        if (hi > lo) runs.sort(data, work, static_cast<int>(lo), static_cast<int>(hi));
        if (hi >= lo && runs.unordered(data, static_cast<int>(lo), static_cast<int>(hi))) {
#pragma omp atomic write
            unordered = 1;
        }
#pragma omp barrier
        // This thread's share of every round's output and of the copy back.
        const long long share_lo = m1 + n * t / nt, share_hi = m1 + n * (t + 1) / nt - 1;
        bool in_work = false;
        if (b > 0) {
            int whole_pairs;
#pragma omp atomic read
            whole_pairs = unordered;
            long long s = b;
            long long runs_left = nt;
            while (runs_left > 1) {
                const long long p = runs_left / 2;
                const Ptr src = in_work ? work : data;
                const Ptr dst = in_work ? data : work;
                long long end = m1 - 1;   // last index the pairs cover
                for (long long k = 0; k < p; ++k) {
                    const long long first = m1 + k * 2 * s, mid = first + s - 1;
                    long long last = first + 2 * s - 1;
                    if (k == p - 1 && last + r >= m2) last = m2;
                    end = last;
                    if (whole_pairs) {
                        if (k == t) merge_piece(runs, src, dst, first, mid, last, 0, last - first + 1);
                        continue;
                    }
                    const long long a = std::max(first, share_lo), z = std::min(last, share_hi);
                    if (a <= z) merge_piece(runs, src, dst, first, mid, last, a - first, z + 1 - first);
                }
                // The run without a partner moves over unchanged.
                if (end < m2) {
                    const long long a = whole_pairs ? (t == p ? end + 1 : m2 + 1) : std::max(end + 1, share_lo);
                    const long long z = whole_pairs ? m2 : std::min<long long>(m2, share_hi);
                    if (a <= z) runs.copy(runs.at(dst, a), runs.at(src, a), z - a + 1);
                }
                in_work = !in_work;
                runs_left = p + runs_left % 2;
                s *= 2;
#pragma omp barrier
            }
        }
        if (in_work || reverse) {
            if (in_work) {
                if (reverse)
                    runs.reverse_copy(data, work, m1, m2, share_lo, share_hi);
                else if (share_lo <= share_hi)
                    runs.copy(runs.at(data, share_lo), runs.at(work, share_lo), share_hi - share_lo + 1);
            } else {
                // Swap k exchanges M1+k and M2-k; the h swaps are shared out.
                const long long h = (static_cast<long long>(m1) + m2 - 1) / 2 + 1 - m1;
                runs.exchange_pairs(data, m1, m2, h * t / nt, h * (t + 1) / nt - 1);
            }
        }
    }
}

}  // namespace qv::m01
