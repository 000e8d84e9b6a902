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
// result of a round is fixed by its pairs alone: the round's output is cut
// into pieces along the merge paths and the threads write the pieces. Rounds alternate between the data and the workspace (indexed
// like the data); the last copy back also reverses when asked.
//
// For keys that form an order, the rounds together are done as one
// multiway merge of all the blocks, ties to the earlier block: for such
// keys that is exactly what the rounds give, in one pass over the data
// instead of one per round. Reals holding a NaN do not form an order: then
// the rounds run as the Part lays them out, each pair merged whole by one
// thread, as the plain merge does it.
#pragma once
#include <omp.h>

#include "m/m01_merge.hpp"
#include "qorvex/services.h"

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
        // Rounds and the copy back are cut into more pieces than threads,
        // taken as threads come free: a thread that the system holds back
        // delays one piece, not the round.
        const long long pieces = 4LL * nt;
        bool in_work = false;
        int whole_pairs;
#pragma omp atomic read
        whole_pairs = unordered;
        if (b > 0 && nt > 1 && !whole_pairs && nt <= kMultiwayMaxRuns) {
            // All the rounds at once: the blocks merged in one pass, ties to
            // the earlier block, as the rounds of pairwise merges leave them.
            Run<R> run[kMultiwayMaxRuns];
            for (int k = 0; k < nt; ++k) run[k] = {data, m1 + k * b, k == nt - 1 ? m2 : m1 + k * b + b - 1};
            long long from[kMultiwayMaxRuns], to[kMultiwayMaxRuns];
#pragma omp for schedule(dynamic, 1)
            for (long long c = 0; c < pieces; ++c) {
                const long long r0 = n * c / pieces, r1 = n * (c + 1) / pieces;
                if (r0 == r1) continue;
                multiway_split(runs, run, nt, r0, from);
                multiway_split(runs, run, nt, r1, to);
                multiway_merge(runs, run, nt, from, to, runs.at(work, m1 + r0));
            }
            in_work = true;
        } else if (b > 0) {
            long long s = b;
            long long runs_left = nt;
            while (runs_left > 1) {
                const long long p = runs_left / 2;
                const Ptr src = in_work ? work : data;
                const Ptr dst = in_work ? data : work;
                // Pair k merges first:mid with mid+1:last.
                auto pair = [&](long long k, long long& first, long long& mid, long long& last) {
                    first = m1 + k * 2 * s;
                    mid = first + s - 1;
                    last = first + 2 * s - 1;
                    if (k == p - 1 && last + r >= m2) last = m2;
                };
                long long first, mid, end;
                pair(p - 1, first, mid, end);   // end: the last index the pairs cover
                if (whole_pairs) {
                    if (t < p) {
                        long long last;
                        pair(t, first, mid, last);
                        merge_piece(runs, src, dst, first, mid, last, 0, last - first + 1);
                    }
                    // The run without a partner moves over unchanged.
                    if (t == p && end < m2) runs.copy(runs.at(dst, end + 1), runs.at(src, end + 1), m2 - end);
#pragma omp barrier
                } else {
#pragma omp for schedule(dynamic, 1)
                    for (long long c = 0; c < pieces; ++c) {
                        const long long piece_lo = m1 + n * c / pieces, piece_hi = m1 + n * (c + 1) / pieces - 1;
                        for (long long k = 0; k < p; ++k) {
                            long long last;
                            pair(k, first, mid, last);
                            const long long a = std::max(first, piece_lo), z = std::min(last, piece_hi);
                            if (a <= z) merge_piece(runs, src, dst, first, mid, last, a - first, z + 1 - first);
                        }
                        const long long a = std::max(end + 1, piece_lo), z = std::min(static_cast<long long>(m2), piece_hi);
                        if (a <= z) runs.copy(runs.at(dst, a), runs.at(src, a), z - a + 1);
                    }
                }
                in_work = !in_work;
                runs_left = p + runs_left % 2;
                s *= 2;
            }
        }
        if (in_work) {
#pragma omp for schedule(dynamic, 1)
            for (long long c = 0; c < pieces; ++c) {
                const long long a = m1 + n * c / pieces, z = m1 + n * (c + 1) / pieces - 1;
                if (reverse) runs.reverse_copy(data, work, m1, m2, a, z);
                else if (a <= z) runs.copy(runs.at(data, a), runs.at(work, a), z - a + 1);
            }
        } else if (reverse) {
            // Swap k exchanges M1+k and M2-k.
            const long long h = (static_cast<long long>(m1) + m2 - 1) / 2 + 1 - m1;
#pragma omp for schedule(dynamic, 1)
            for (long long c = 0; c < pieces; ++c) runs.exchange_pairs(data, m1, m2, h * c / pieces, h * (c + 1) / pieces - 1);
        }
    }
}

}  // namespace qv::m01
