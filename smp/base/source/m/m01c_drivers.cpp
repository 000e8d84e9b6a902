// Drivers of the vector sorts: the parallel merge sort when the engine has a
// workspace, else the serial sort in place with the caller's ORDER.
#include "m01_sort_region.hpp"
#include "qorvex/m01.h"

namespace {

bool descending(const char* order, int order_len, char letter) {
    const char c = qv::m01::first_char(order, order_len);
    return c == letter || c == letter + ('a' - 'A');
}

}  // namespace

extern "C" {

void m01cayn_(double* rv, const int* m1, const int* m2, const char* order, double* work, const int* /*lwork*/,
              const qv_logical* have_work, int order_len) {
    if (!*have_work) return m01cazn_(rv, m1, m2, order, order_len);
    qv::m01::merge_sort_region(qv::m01::NumericRuns<double>{}, rv, work, *m1, *m2, descending(order, order_len, 'D'));
}

void m01cbyn_(int* iv, const int* m1, const int* m2, const char* order, int* work, const int* /*lwork*/,
              const qv_logical* have_work, int order_len) {
    if (!*have_work) return m01cbzn_(iv, m1, m2, order, order_len);
    qv::m01::merge_sort_region(qv::m01::NumericRuns<int>{}, iv, work, *m1, *m2, descending(order, order_len, 'D'));
}

void m01ccyn_(char* ch, const int* m1, const int* m2, const int* l1, const int* l2, const char* order, char* work,
              const int* /*lwork*/, const qv_logical* have_work, int ch_len, int order_len) {
    if (!*have_work) return m01cczn_(ch, m1, m2, l1, l2, order, ch_len, order_len);
    const qv::m01::CharRuns runs{ch_len, *l1 - 1, *l2 - *l1 + 1};
    qv::m01::merge_sort_region(runs, reinterpret_cast<unsigned char*>(ch), reinterpret_cast<unsigned char*>(work),
                               *m1, *m2, descending(order, order_len, 'R'));
}

}  // extern "C"
