// Ranking by a natural-run list merge that keeps all its links in IRANK:
// no workspace, and the data are never moved.
//
// While the ranking works, IRANK(i) = p > 0 says element p follows i in its
// run, -q says i ends its run and q starts the next run of the same list,
// and 0 says i ends the last run of its list. One pass builds ascending
// runs (appending, prepending, or inserting an element that lies fewer than
// 10 positions after the run's opening position); closed runs go to lists
// A and B in turn; merge passes pair the runs of A and B until one run is
// left; a descending ranking reverses the groups of equal keys along that
// run; last, the links are overwritten by the ranks.
//
// The key tests are the policy's, one function per test so that each step
// makes exactly its own comparison (NaN keys, and caller comparisons that
// count calls, see the difference between "not after" and "not before"):
//   append(T, j)      step 3.1, key(j) >= key(T)
//   prepend(H, j)     step 3.2, key(H) > key(j)
//   walk_on(j, s)     step 3.3, key(j) >= key(s)
//   start_right(p, q) step 5.1, key(p) > key(q)
//   stay_left(s, q)   step 5.2, key(s) <= key(q)
//   stay_right(s, p)  step 5.3, key(s) < key(p)
//   same(a, b)        step 6,   key(a) == key(b)
#pragma once
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <type_traits>

#include "qorvex/m01.h"

namespace qv::m01 {

// Ranks items lo..hi (lo < hi) into irank (IRANK(i) is irank[i-1]).
template <class K>
void rank_by_runs(const K& key, int lo, int hi, int* irank, bool descending) {
    auto link = [irank](int i) -> int& { return irank[i - 1]; };

    // ---- runs, closed into lists A (odd runs) and B (even runs)
    int head[2] = {0, 0}, tail[2] = {0, 0};
    long long closed = 0;
    auto close = [&](int h, int t) {
        const int w = static_cast<int>(closed++ & 1);
        if (tail[w]) link(tail[w]) = -h;
        else head[w] = h;
        tail[w] = t;
    };
    int H = lo, T = lo;
    long long S = lo;
    for (long long jj = static_cast<long long>(lo) + 1; jj <= hi; ++jj) {
        const int j = static_cast<int>(jj);
        if (key.append(T, j)) {
            link(T) = j;
            T = j;
        } else if (key.prepend(H, j)) {
            link(j) = H;
            H = j;
        } else if (jj < S + 10) {
            // The walk stays inside the run: T's link is not set yet.
            int p = H;
            while (p != T) {
                const int s = link(p);
                if (!key.walk_on(j, s)) break;
                p = s;
            }
            if (p == T) {
                link(T) = j;
                T = j;
            } else {
                link(j) = link(p);
                link(p) = j;
            }
        } else {
            close(H, T);
            H = T = j;
            S = jj;
        }
    }
    close(H, T);
    link(tail[0]) = 0;
    if (tail[1]) link(tail[1]) = 0;

    // ---- merge passes
    int first = head[0];
    // The last element of the run that starts at e; *next gets the start of
    // the following run of its list (0 at the end of the list).
    auto run_end = [&](int e, int* next) {
        while (link(e) > 0) e = link(e);
        *next = -link(e);
        return e;
    };
    while (closed > 1) {
        int a = head[0], b = head[1];
        int out_head[2] = {0, 0}, out_tail[2] = {0, 0};
        long long made = 0;
        auto emit = [&](int f, int l) {
            const int w = static_cast<int>(made++ & 1);
            if (out_tail[w]) link(out_tail[w]) = -f;
            else out_head[w] = f;
            out_tail[w] = l;
        };
        while (a != 0 && b != 0) {
            int p = a, q = b, start, last = 0, next_a = 0, next_b = 0;
            bool left = !key.start_right(p, q);
            start = left ? p : q;
            for (;;) {
                if (left) {
                    const int s = link(p);
                    if (s <= 0) {   // run a is done: the rest of b follows
                        next_a = -s;
                        link(p) = q;
                        last = run_end(q, &next_b);
                        break;
                    }
                    if (key.stay_left(s, q)) {
                        p = s;
                    } else {
                        link(p) = q;
                        p = s;
                        left = false;
                    }
                } else {
                    const int s = link(q);
                    if (s <= 0) {
                        next_b = -s;
                        link(q) = p;
                        last = run_end(p, &next_a);
                        break;
                    }
                    if (key.stay_right(s, p)) {
                        q = s;
                    } else {
                        link(q) = p;
                        q = s;
                        left = true;
                    }
                }
            }
            emit(start, last);
            a = next_a;
            b = next_b;
        }
        // List A may hold one run more than B: it moves over unchanged.
        for (int* rest : {&a, &b}) {
            while (*rest != 0) {
                int next;
                const int l = run_end(*rest, &next);
                emit(*rest, l);
                *rest = next;
            }
        }
        link(out_tail[0]) = 0;
        if (out_tail[1]) link(out_tail[1]) = 0;
        head[0] = out_head[0];
        head[1] = out_head[1];
        closed = made;
    }
    first = head[0];

    // ---- descending: the groups of equal keys in reverse order
    if (descending) {
        int reversed = 0, e = first;
        while (e != 0) {
            int l = e, next = link(e);
            while (next != 0 && key.same(next, e)) {
                l = next;
                next = link(next);
            }
            link(l) = reversed;
            reversed = e;
            e = next;
        }
        first = reversed;
    }

    // ---- ranks along the list
    int rank = lo;
    for (int e = first; e != 0;) {
        const int next = link(e);
        link(e) = rank++;
        e = next;
    }
}

// Long vectors of reals or integers: the ranks the rule defines are unique
// when every key compares ordered, so a stable sort of (key, index) pairs
// gives exactly the ranks of the run merge, with contiguous memory
// instead of a walk along links. False (nothing written) when a key is NaN
// or the pairs cannot be had: the run merge then ranks in place.
inline constexpr int kSortedRankingFrom = 4096;

template <class T>
bool rank_by_sorting(const T* v, int lo, int hi, int* irank, bool descending) {
    const long long n = static_cast<long long>(hi) - lo + 1;
    if constexpr (std::is_floating_point_v<T>) {
        bool nan = false;
        for (long long k = lo; k <= hi; ++k) nan |= v[k - 1] != v[k - 1];
        if (nan) return false;
    }
    struct Pair {
        T key;
        int item;
    };
    auto* p = static_cast<Pair*>(std::malloc(static_cast<std::size_t>(n) * sizeof(Pair)));
    if (!p) return false;
    for (long long k = 0; k < n; ++k) p[k] = {v[lo + k - 1], static_cast<int>(lo + k)};
    if (descending) std::stable_sort(p, p + n, [](const Pair& a, const Pair& b) { return a.key > b.key; });
    else std::stable_sort(p, p + n, [](const Pair& a, const Pair& b) { return a.key < b.key; });
    for (long long k = 0; k < n; ++k) irank[p[k].item - 1] = static_cast<int>(lo + k);
    std::free(p);
    return true;
}

// Key tests from a key type's own comparisons (vectors of reals, integers,
// strings; lexicographic rows and columns).
template <class Keys>
struct KeyTests {
    Keys k;
    bool append(int t, int j) const { return k.ge(j, t); }
    bool prepend(int h, int j) const { return k.gt(h, j); }
    bool walk_on(int j, int s) const { return k.ge(j, s); }
    bool start_right(int p, int q) const { return k.gt(p, q); }
    bool stay_left(int s, int q) const { return k.le(s, q); }
    bool stay_right(int s, int p) const { return k.lt(s, p); }
    bool same(int a, int b) const { return k.eq(a, b); }
};

// Keys of a vector of reals or integers.
template <class T>
struct VectorKeys {
    const T* v;
    bool ge(int a, int b) const { return v[a - 1] >= v[b - 1]; }
    bool gt(int a, int b) const { return v[a - 1] > v[b - 1]; }
    bool le(int a, int b) const { return v[a - 1] <= v[b - 1]; }
    bool lt(int a, int b) const { return v[a - 1] < v[b - 1]; }
    bool eq(int a, int b) const { return v[a - 1] == v[b - 1]; }
};

// Keys CH(i)(L1:L2), compared as unsigned bytes.
struct StringKeys {
    const unsigned char* ch;
    long long len;
    int off, klen;
    int cmp(int a, int b) const {
        return std::memcmp(ch + (a - 1) * len + off, ch + (b - 1) * len + off, static_cast<std::size_t>(klen));
    }
    bool ge(int a, int b) const { return cmp(a, b) >= 0; }
    bool gt(int a, int b) const { return cmp(a, b) > 0; }
    bool le(int a, int b) const { return cmp(a, b) <= 0; }
    bool lt(int a, int b) const { return cmp(a, b) < 0; }
    bool eq(int a, int b) const { return cmp(a, b) == 0; }
};

// Rows (or columns) of a matrix compared lexicographically over the key
// columns (rows) k1..k2: the first pair of elements that differ decides,
// and items equal in all of them are equal keys.
template <class T>
struct LexKeys {
    const T* m;
    long long ld;
    int k1, k2;
    bool rows;

    T at(int item, int k) const {
        return rows ? m[(item - 1) + (static_cast<long long>(k) - 1) * ld]
                    : m[(k - 1) + (static_cast<long long>(item) - 1) * ld];
    }
    template <class Op>
    bool test(int a, int b, Op op, bool on_equal) const {
        for (long long k = k1; k <= k2; ++k) {
            const T x = at(a, static_cast<int>(k)), y = at(b, static_cast<int>(k));
            if (x == y) continue;
            return op(x, y);
        }
        return on_equal;
    }
    bool ge(int a, int b) const { return test(a, b, [](T x, T y) { return x >= y; }, true); }
    bool gt(int a, int b) const { return test(a, b, [](T x, T y) { return x > y; }, false); }
    bool le(int a, int b) const { return test(a, b, [](T x, T y) { return x <= y; }, true); }
    bool lt(int a, int b) const { return test(a, b, [](T x, T y) { return x < y; }, false); }
    bool eq(int a, int b) const { return test(a, b, [](T, T) { return false; }, true); }
};

// A caller's comparison through its hook: one call per test, COMPAR(I, J)
// true when item I comes after item J. Equal items are those it orders
// neither way.
struct CallerTests {
    qv_m01_compar compar;
    qv_m01_compar_hook hook;
    int* iuser;
    double* ruser;
    // The procedure gets copies: what it does to them cannot reach the engine.
    bool after(int a, int b) const {
        int i = a, j = b;
        return hook(compar, &i, &j, iuser, ruser) != 0;
    }
    bool append(int t, int j) const { return !after(t, j); }
    bool prepend(int h, int j) const { return after(h, j); }
    bool walk_on(int j, int s) const { return after(j, s); }
    bool start_right(int p, int q) const { return after(p, q); }
    bool stay_left(int s, int q) const { return after(q, s); }
    bool stay_right(int s, int p) const { return after(p, s); }
    bool same(int, int) const { return false; }
};

}  // namespace qv::m01
