// Search kernels and order checks of the binary search: no argument checks.
#include "m/m01_search.hpp"
#include "qorvex/m01.h"

using qv::m01::binary_search;
using qv::m01::compare_padded;
using qv::m01::first_descent;

extern "C" {

int m01nazn_(const double* rv, const int* m1, const int* m2, const double* item) {
    const double x = *item;
    return binary_search(
        *m1, *m2, [&](int k) { return x < rv[k - 1]; }, [&](int k) { return x > rv[k - 1]; },
        [&](int k) { return x >= rv[k - 1]; });
}

int m01nbzn_(const int* iv, const int* m1, const int* m2, const int* item) {
    const int x = *item;
    return binary_search(
        *m1, *m2, [&](int k) { return x < iv[k - 1]; }, [&](int k) { return x > iv[k - 1]; },
        [&](int k) { return x >= iv[k - 1]; });
}

int m01nczn_(const char* ch, const int* m1, const int* m2, const char* item, int ch_len, int item_len) {
    auto cmp = [&](int k) { return compare_padded(item, item_len, ch + (static_cast<long long>(k) - 1) * ch_len, ch_len); };
    return binary_search(
        *m1, *m2, [&](int k) { return cmp(k) < 0; }, [&](int k) { return cmp(k) > 0; },
        [&](int k) { return cmp(k) >= 0; });
}

int m01nayn_(const double* rv, const int* m1, const int* m2) {
    return first_descent(*m1, *m2, [&](int i) { return rv[i - 1] > rv[i]; });
}

int m01nbyn_(const int* iv, const int* m1, const int* m2) {
    return first_descent(*m1, *m2, [&](int i) { return iv[i - 1] > iv[i]; });
}

int m01ncyn_(const char* ch, const int* m1, const int* m2, int ch_len) {
    return first_descent(*m1, *m2, [&](int i) {
        const char* a = ch + (static_cast<long long>(i) - 1) * ch_len;
        return compare_padded(a, ch_len, a + ch_len, ch_len) > 0;
    });
}

}  // extern "C"
