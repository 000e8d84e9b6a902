// The serial sort core: reals, integers, strings by key columns, and 8-byte
// items under a caller's comparison. Descending (or reverse) order is the
// ascending result reversed.
#include "m/m01_quicksort.hpp"
#include "qorvex/m01.h"

namespace {

bool asks_for(const char* order, int order_len, char letter) {
    const char c = qv::m01::first_char(order, order_len);
    return c == letter || c == letter + ('a' - 'A');
}

template <class E>
void sort_then_reverse(E& e, int m1, int m2, bool reverse) {
    if (m1 >= m2) return;
    qv::m01::quicksort(e, m1, m2);
    if (reverse) qv::m01::reverse_stretch(e, m1, m2);
}

}  // namespace

extern "C" {

void m01cazn_(double* rv, const int* m1, const int* m2, const char* order, int order_len) {
    qv::m01::Numeric<double> e{rv};
    sort_then_reverse(e, *m1, *m2, asks_for(order, order_len, 'D'));
}

void m01cbzn_(int* iv, const int* m1, const int* m2, const char* order, int order_len) {
    qv::m01::Numeric<int> e{iv};
    sort_then_reverse(e, *m1, *m2, asks_for(order, order_len, 'D'));
}

void m01cczn_(char* ch, const int* m1, const int* m2, const int* l1, const int* l2, const char* order, int ch_len,
              int order_len) {
    qv::m01::Chars e{reinterpret_cast<unsigned char*>(ch), ch_len, *l1 - 1, *l2 - *l1 + 1};
    sort_then_reverse(e, *m1, *m2, asks_for(order, order_len, 'R'));
}

void m01cdzn_(void* items, const int* m1, const int* m2, qv_m01_item_compar compar) {
    qv::m01::Items e{static_cast<std::uint64_t*>(items), compar};
    if (*m1 < *m2) qv::m01::quicksort(e, *m1, *m2);
}

}  // extern "C"
