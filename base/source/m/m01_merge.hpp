// Stable merges of sorted runs for the vector sorts: ties take the left
// run's element. A merge may be cut along its output into independent
// pieces (the merge path): the piece that writes outputs d0..d1-1 starts
// where the whole merge would stand after d0 outputs, so the pieces
// together write exactly what one merge would.
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <utility>

#include "m/m01_elements.hpp"
#include "m/m01_quicksort.hpp"

namespace qv::m01 {

// A block of reals or integers in ascending order by byte-wise radix
// passes through a buffer of the same length, when that gives the very
// arrangement the quicksort gives: the sorted order is unique as long as
// every key is ordered (no NaN) and equal keys are equal bit for bit (not
// both signed zeros). Then the result is the same, in a few linear passes.
// False, and the block untouched, otherwise.
inline constexpr long long kRadixFrom = 1024;

template <class T>
bool radix_sort(T* a, T* buffer, long long n) {
    using U = std::conditional_t<sizeof(T) == 8, std::uint64_t, std::uint32_t>;
    constexpr int kBytes = static_cast<int>(sizeof(T));
    constexpr U kSign = U(1) << (8 * kBytes - 1);
    // Unsigned keys in the order of the values: the sign bit flipped, and
    // for negative reals every bit.
    auto key = [](T x) {
        U u;
        std::memcpy(&u, &x, sizeof u);
        if constexpr (std::is_floating_point_v<T>) return (u & kSign) ? U(~u) : U(u | kSign);
        else return U(u ^ kSign);
    };
    long long count[kBytes][256] = {};
    bool neg_zero = false, pos_zero = false;
    for (long long i = 0; i < n; ++i) {
        const T x = a[i];
        if constexpr (std::is_floating_point_v<T>) {
            if (x != x) return false;
            if (x == 0) (std::signbit(x) ? neg_zero : pos_zero) = true;
        }
        const U k = key(x);
        for (int b = 0; b < kBytes; ++b) ++count[b][(k >> (8 * b)) & 255];
    }
    if (neg_zero && pos_zero) return false;
    T* src = a;
    T* dst = buffer;
    const U first = key(a[0]);
    for (int b = 0; b < kBytes; ++b) {
        if (count[b][(first >> (8 * b)) & 255] == n) continue;   // one digit value: nothing moves
        long long offset[256], sum = 0;
        for (int d = 0; d < 256; ++d) {
            offset[d] = sum;
            sum += count[b][d];
        }
        for (long long i = 0; i < n; ++i) {
            const T x = src[i];
            dst[offset[(key(x) >> (8 * b)) & 255]++] = x;
        }
        std::swap(src, dst);
    }
    if (src != a) std::memcpy(a, src, static_cast<std::size_t>(n) * sizeof(T));
    return true;
}

// Runs of reals or integers.
template <class T>
struct NumericRuns {
    using Ptr = T*;
    static constexpr bool kMayBeUnordered = std::is_floating_point_v<T>;   // NaN

    Ptr at(Ptr base, long long k) const { return base + (k - 1); }
    Ptr step(Ptr p, long long n) const { return p + n; }
    // The left element goes first unless the right one is smaller: the
    // merge's test is right >= left.
    static bool left_first(const T* l, const T* r) { return *r >= *l; }
    static bool less(const T* x, const T* y) { return *x < *y; }
    static void put(T* to, const T* from) { *to = *from; }
    void copy(Ptr to, const T* from, long long n) const {
        if (n > 0) std::memcpy(to, from, static_cast<std::size_t>(n) * sizeof(T));
    }
    // Ascending sort of data(lo:hi); work(lo:hi) is free to use.
    void sort(Ptr data, Ptr work, int lo, int hi) const {
        const long long n = static_cast<long long>(hi) - lo + 1;
        if (n >= kRadixFrom && radix_sort(data + (lo - 1), work + (lo - 1), n)) return;
        Numeric<T> e{data};
        quicksort(e, lo, hi);
    }
    // Whether the elements lo:hi hold a value that compares unordered.
    bool unordered(Ptr data, int lo, int hi) const {
        if constexpr (kMayBeUnordered) {
            bool any = false;
            for (long long k = lo; k <= hi; ++k) any |= data[k - 1] != data[k - 1];
            return any;
        } else {
            return false;
        }
    }

    // data(M1+M2-k) = from(k) for k = k0..k1.
    void reverse_copy(Ptr data, const T* from, long long m1, long long m2, long long k0, long long k1) const {
        for (long long k = k0; k <= k1; ++k) data[m1 + m2 - k - 1] = from[k - 1];
    }
    // Swaps k = k0..k1 of the reversal: data(M1+k) with data(M2-k).
    void exchange_pairs(Ptr data, long long m1, long long m2, long long k0, long long k1) const {
        for (long long k = k0; k <= k1; ++k) std::swap(data[m1 + k - 1], data[m2 - k - 1]);
    }

    // Merges nl elements at l with nr at r into out.
    void merge(const T* l, long long nl, const T* r, long long nr, T* out) const {
        long long i = 0, j = 0;
        while (i < nl && j < nr) {
            const T x = l[i], y = r[j];
            const bool take_left = y >= x;
            *out++ = take_left ? x : y;
            i += take_left;
            j += !take_left;
        }
        copy(out, l + i, nl - i);
        copy(out + (nl - i), r + j, nr - j);
    }
};

// Runs of fixed-length strings keyed by columns L1:L2; elements are moved
// whole. Slots of the workspace have the element length.
struct CharRuns {
    using Ptr = unsigned char*;
    static constexpr bool kMayBeUnordered = false;
    long long len;
    int off, klen;

    Ptr at(Ptr base, long long k) const { return base + (k - 1) * len; }
    Ptr step(Ptr p, long long n) const { return p + n * len; }
    bool less(const unsigned char* x, const unsigned char* y) const {
        return std::memcmp(x + off, y + off, static_cast<std::size_t>(klen)) < 0;
    }
    void put(Ptr to, const unsigned char* from) const { std::memcpy(to, from, static_cast<std::size_t>(len)); }
    bool left_first(const unsigned char* l, const unsigned char* r) const {
        return std::memcmp(r + off, l + off, static_cast<std::size_t>(klen)) >= 0;
    }
    void copy(Ptr to, const unsigned char* from, long long n) const {
        if (n > 0) std::memcpy(to, from, static_cast<std::size_t>(n * len));
    }
    void sort(Ptr data, Ptr /*work*/, int lo, int hi) const {
        Chars e{data, len, off, klen};
        quicksort(e, lo, hi);
    }
    bool unordered(Ptr, int, int) const { return false; }

    void reverse_copy(Ptr data, const unsigned char* from, long long m1, long long m2, long long k0,
                      long long k1) const {
        for (long long k = k0; k <= k1; ++k)
            std::memcpy(at(data, m1 + m2 - k), from + (k - 1) * len, static_cast<std::size_t>(len));
    }
    void exchange_pairs(Ptr data, long long m1, long long m2, long long k0, long long k1) const {
        unsigned char tmp[256];
        const std::size_t n = static_cast<std::size_t>(len);
        for (long long k = k0; k <= k1; ++k) {
            std::memcpy(tmp, at(data, m1 + k), n);
            std::memcpy(at(data, m1 + k), at(data, m2 - k), n);
            std::memcpy(at(data, m2 - k), tmp, n);
        }
    }

    void merge(const unsigned char* l, long long nl, const unsigned char* r, long long nr, Ptr out) const {
        long long i = 0, j = 0;
        const std::size_t n = static_cast<std::size_t>(len);
        while (i < nl && j < nr) {
            const unsigned char* x = l + i * len;
            const unsigned char* y = r + j * len;
            if (left_first(x, y)) {
                std::memcpy(out, x, n);
                ++i;
            } else {
                std::memcpy(out, y, n);
                ++j;
            }
            out += len;
        }
        copy(out, l + i * len, nl - i);
        copy(out + (nl - i) * len, r + j * len, nr - j);
    }
};

// How many of the first d outputs of the merge of l (nl elements) and r
// (nr) come from l.
template <class R>
long long merge_split(const R& runs, typename R::Ptr l, long long nl, typename R::Ptr r, long long nr, long long d) {
    long long lo = std::max(0LL, d - nr), hi = std::min(d, nl);
    while (lo < hi) {
        const long long m = lo + (hi - lo) / 2;
        if (runs.left_first(runs.step(l, m), runs.step(r, d - 1 - m))) lo = m + 1;
        else hi = m;
    }
    return lo;
}

// Outputs d0..d1-1 of the merge of src(first:mid) and src(mid+1:last),
// written to dst(first+d0 ...).
template <class R>
void merge_piece(const R& runs, typename R::Ptr src, typename R::Ptr dst, long long first, long long mid,
                 long long last, long long d0, long long d1) {
    const auto l = runs.at(src, first), r = runs.at(src, mid + 1);
    const long long nl = mid - first + 1, nr = last - mid;
    const long long i0 = merge_split(runs, l, nl, r, nr, d0), i1 = merge_split(runs, l, nl, r, nr, d1);
    runs.merge(runs.step(l, i0), i1 - i0, runs.step(r, d0 - i0), (d1 - i1) - (d0 - i0), runs.at(dst, first + d0));
}

// ---- merging many sorted runs at once

// The most runs one multiway merge takes (one per thread).
inline constexpr int kMultiwayMaxRuns = 256;

// Sorted run k of a multiway merge: elements lo..hi (indices) of an array.
template <class R>
struct Run {
    typename R::Ptr base;
    long long lo, hi;
};

// Where the first `rank` outputs of the stable merge of the runs end in
// each run (ties go to the run listed first): split[k] elements of run k,
// counted from its start. The splits are narrowed around pivot elements;
// a rank that falls among the elements equal to a pivot is shared out to
// the runs in their order. For keys that compare as an order (no NaN).
template <class R>
void multiway_split(const R& runs, const Run<R>* run, int nruns, long long rank, long long* split) {
    constexpr int kMaxRuns = kMultiwayMaxRuns;
    long long lo[kMaxRuns], hi[kMaxRuns], below[kMaxRuns], upto[kMaxRuns];
    for (int k = 0; k < nruns; ++k) {
        lo[k] = 0;
        hi[k] = run[k].hi - run[k].lo + 1;
    }
    auto at = [&](int k, long long i) { return runs.at(run[k].base, run[k].lo + i); };
    for (;;) {
        int j = -1;
        long long widest = 0;
        for (int k = 0; k < nruns; ++k)
            if (hi[k] - lo[k] > widest) widest = hi[k] - lo[k], j = k;
        if (j < 0) break;
        const auto x = at(j, lo[j] + (hi[j] - lo[j]) / 2);
        long long nbelow = 0, nupto = 0;
        for (int k = 0; k < nruns; ++k) {
            long long a = lo[k], b = hi[k];   // first element not below x
            while (a < b) {
                const long long m = a + (b - a) / 2;
                if (runs.less(at(k, m), x)) a = m + 1;
                else b = m;
            }
            below[k] = a;
            b = hi[k];                        // first element above x
            while (a < b) {
                const long long m = a + (b - a) / 2;
                if (runs.less(x, at(k, m))) b = m;
                else a = m + 1;
            }
            upto[k] = a;
            nbelow += below[k];
            nupto += upto[k];
        }
        if (rank <= nbelow) {
            for (int k = 0; k < nruns; ++k) hi[k] = below[k];
        } else if (rank >= nupto) {
            for (int k = 0; k < nruns; ++k) lo[k] = upto[k];
        } else {
            long long need = rank - nbelow;
            for (int k = 0; k < nruns; ++k) {
                const long long take = std::min(need, upto[k] - below[k]);
                split[k] = below[k] + take;
                need -= take;
            }
            return;
        }
    }
    for (int k = 0; k < nruns; ++k) split[k] = lo[k];
}

// Writes the stable merge of run[k] elements from[k]..to[k]-1 (counted from
// each run's start) to out: a heap of the runs' heads, ties to the run
// listed first.
template <class R>
void multiway_merge(const R& runs, const Run<R>* run, int nruns, const long long* from, const long long* to,
                    typename R::Ptr out) {
    constexpr int kMaxRuns = kMultiwayMaxRuns;
    int heap[kMaxRuns];
    long long pos[kMaxRuns];
    int size = 0;
    auto head = [&](int k) { return runs.at(run[k].base, run[k].lo + pos[k]); };
    auto before = [&](int a, int b) {   // run a's head goes out before run b's
        if (runs.less(head(a), head(b))) return true;
        if (runs.less(head(b), head(a))) return false;
        return a < b;
    };
    auto sift_down = [&](int i) {
        for (;;) {
            int c = 2 * i + 1;
            if (c >= size) return;
            if (c + 1 < size && before(heap[c + 1], heap[c])) ++c;
            if (!before(heap[c], heap[i])) return;
            std::swap(heap[c], heap[i]);
            i = c;
        }
    };
    for (int k = 0; k < nruns; ++k) {
        pos[k] = from[k];
        if (from[k] < to[k]) heap[size++] = k;
    }
    for (int i = size / 2 - 1; i >= 0; --i) sift_down(i);
    while (size > 1) {
        const int k = heap[0];
        runs.put(out, head(k));
        out = runs.step(out, 1);
        if (++pos[k] == to[k]) heap[0] = heap[--size];
        sift_down(0);
    }
    if (size == 1) {
        const int k = heap[0];
        runs.copy(out, head(k), to[k] - pos[k]);
    }
}

}  // namespace qv::m01
