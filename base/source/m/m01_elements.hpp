// Elements of the sorting routines as the serial sort and the merges see
// them: an array indexed from 1 (absolute indices, as the caller counts),
// the test "element x comes after element y", exchanges and moves, and a
// temporary that holds one element apart from the array.
//
//   Numeric<T>  reals and integers, compared by >
//   Chars       fixed-length strings keyed by columns L1:L2, compared as
//               unsigned bytes; moved whole
//   Items       8-byte items under a caller's comparison procedure
#pragma once
#include <cstdint>
#include <cstring>

#include "qorvex/m01.h"

namespace qv::m01 {

// The first character of ORDER (a blank when the caller passed none).
inline char first_char(const char* order, int order_len) { return order_len > 0 ? order[0] : ' '; }

// The partition scans from i up and from j down: i stops at an element not
// before v, j at one not after v; the two are exchanged and the scans go
// on until they meet. On return i and j are where they stopped.
template <class E>
void scan_and_exchange(E& a, const typename E::Temp& v, int& i, int& j) {
    for (;;) {
        while (a.temp_after(v, i)) ++i;
        while (a.after_temp(j, v)) --j;
        if (i >= j) return;
        a.exchange(i, j);
        ++i;
        --j;
    }
}

// Straight insertion over M1:M2: each element moves down past the elements
// that come after it, never below M1.
template <class E>
void straight_insertion(E& a, int m1, int m2) {
    typename E::Temp t;
    for (long long jj = static_cast<long long>(m1) + 1; jj <= m2; ++jj) {
        const int j = static_cast<int>(jj);
        a.load(t, j);
        if (!a.after_temp(j - 1, t)) continue;
        int k = j;
        do {
            a.move(k, k - 1);
            --k;
        } while (k > m1 && a.after_temp(k - 1, t));
        a.store(k, t);
    }
}

template <class T>
struct Numeric {
    using Temp = T;
    T* a;   // element k is a[k - 1]

    bool after(int i, int j) const { return a[i - 1] > a[j - 1]; }
    bool temp_after(const T& v, int i) const { return v > a[i - 1]; }
    bool after_temp(int i, const T& v) const { return a[i - 1] > v; }
    void exchange(int i, int j) {
        const T t = a[i - 1];
        a[i - 1] = a[j - 1];
        a[j - 1] = t;
    }
    void load(T& v, int i) const { v = a[i - 1]; }
    void store(int i, const T& v) { a[i - 1] = v; }
    void move(int to, int from) { a[to - 1] = a[from - 1]; }
    // The same scans on pointers.
    void partition(const T& v, int& i, int& j) {
        T* p = a + (i - 1);
        T* q = a + (j - 1);
        for (;;) {
            while (v > *p) ++p;
            while (*q > v) --q;
            if (p >= q) break;
            const T t = *p;
            *p++ = *q;
            *q-- = t;
        }
        i = static_cast<int>(p - a) + 1;
        j = static_cast<int>(q - a) + 1;
    }
    void insertion(int m1, int m2) {
        T* const first = a + (m1 - 1);
        T* const last = a + (m2 - 1);
        for (T* p = first + 1; p <= last; ++p) {
            const T t = *p;
            if (!(p[-1] > t)) continue;
            T* q = p;
            if (!(*first > t)) {
                // The scan stops at M1 at the latest: no bound to test.
                do {
                    *q = q[-1];
                    --q;
                } while (q[-1] > t);
            } else {
                do {
                    *q = q[-1];
                    --q;
                } while (q > first && q[-1] > t);
            }
            *q = t;
        }
    }
};

struct Chars {
    struct Temp {
        unsigned char b[256];
    };
    unsigned char* a;
    long long len;       // element length, 1..255
    int off, klen;       // key columns: off = L1-1, klen = L2-L1+1
    Temp swap_buf{};

    const unsigned char* at(int i) const { return a + (static_cast<long long>(i) - 1) * len; }
    unsigned char* at(int i) { return a + (static_cast<long long>(i) - 1) * len; }
    static bool key_after(const unsigned char* x, const unsigned char* y, int off, int klen) {
        return std::memcmp(x + off, y + off, static_cast<std::size_t>(klen)) > 0;
    }
    bool after(int i, int j) const { return key_after(at(i), at(j), off, klen); }
    bool temp_after(const Temp& v, int i) const { return key_after(v.b, at(i), off, klen); }
    bool after_temp(int i, const Temp& v) const { return key_after(at(i), v.b, off, klen); }
    void exchange(int i, int j) {
        std::memcpy(swap_buf.b, at(i), static_cast<std::size_t>(len));
        std::memcpy(at(i), at(j), static_cast<std::size_t>(len));
        std::memcpy(at(j), swap_buf.b, static_cast<std::size_t>(len));
    }
    void load(Temp& v, int i) const { std::memcpy(v.b, at(i), static_cast<std::size_t>(len)); }
    void store(int i, const Temp& v) { std::memcpy(at(i), v.b, static_cast<std::size_t>(len)); }
    void move(int to, int from) { std::memmove(at(to), at(from), static_cast<std::size_t>(len)); }
    void partition(const Temp& v, int& i, int& j) { scan_and_exchange(*this, v, i, j); }
    void insertion(int m1, int m2) { straight_insertion(*this, m1, m2); }
};

struct Items {
    using Temp = std::uint64_t;
    std::uint64_t* a;
    qv_m01_item_compar compar;

    bool after(int i, int j) const { return compar(&a[i - 1], &a[j - 1]) != 0; }
    bool temp_after(const Temp& v, int i) const { return compar(&v, &a[i - 1]) != 0; }
    bool after_temp(int i, const Temp& v) const { return compar(&a[i - 1], &v) != 0; }
    void exchange(int i, int j) {
        const Temp t = a[i - 1];
        a[i - 1] = a[j - 1];
        a[j - 1] = t;
    }
    void load(Temp& v, int i) const { v = a[i - 1]; }
    void store(int i, const Temp& v) { a[i - 1] = v; }
    void move(int to, int from) { a[to - 1] = a[from - 1]; }
    void partition(const Temp& v, int& i, int& j) { scan_and_exchange(*this, v, i, j); }
    void insertion(int m1, int m2) { straight_insertion(*this, m1, m2); }
};

// Exchanges elements M1+k and M2-k for k = 0 to (M1+M2-1) div 2 - M1: the
// stretch reversed.
template <class E>
void reverse_stretch(E& e, int m1, int m2) {
    const long long last = (static_cast<long long>(m1) + m2 - 1) / 2 - m1;
    for (long long k = 0; k <= last; ++k) e.exchange(static_cast<int>(m1 + k), static_cast<int>(m2 - k));
}

}  // namespace qv::m01
