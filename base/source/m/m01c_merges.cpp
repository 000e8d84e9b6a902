// Merge of two adjacent sorted runs FIRST:MID and MID+1:LAST through a
// workspace indexed like the data: the runs are copied over, then merged
// back; ties take the left run's element. When the left run runs out, the
// rest of the right run is already in place.
#include <algorithm>
#include <cstring>

#include "qorvex/m01.h"

namespace {

template <class T>
void merge_back(T* a, long long first, long long mid, long long last, T* w) {
    std::memcpy(w + first - 1, a + first - 1, static_cast<std::size_t>(last - first + 1) * sizeof(T));
    long long i = first, j = mid + 1, k = first;
    while (i <= mid && j <= last) {
        if (w[j - 1] >= w[i - 1]) a[k++ - 1] = w[i++ - 1];
        else a[k++ - 1] = w[j++ - 1];
    }
    while (i <= mid) a[k++ - 1] = w[i++ - 1];
}

}  // namespace

extern "C" {

void m01caxn_(double* rv, const int* first, const int* mid, const int* last, double* work) {
    merge_back(rv, *first, *mid, *last, work);
}

void m01cbxn_(int* iv, const int* first, const int* mid, const int* last, int* work) {
    merge_back(iv, *first, *mid, *last, work);
}

void m01ccxn_(char* ch, const int* first, const int* mid, const int* last, char* work, const int* l1, const int* l2,
              const int* len, const int* slot) {
    const long long n = *len, sw = *slot;
    const std::size_t off = static_cast<std::size_t>(*l1 - 1), klen = static_cast<std::size_t>(*l2 - *l1 + 1);
    auto elem = [&](long long k) { return reinterpret_cast<unsigned char*>(ch) + (k - 1) * n; };
    auto wslot = [&](long long k) { return reinterpret_cast<unsigned char*>(work) + (k - 1) * sw; };
    for (long long k = *first; k <= *last; ++k) {
        std::memcpy(wslot(k), elem(k), static_cast<std::size_t>(n));
        std::memset(wslot(k) + n, ' ', static_cast<std::size_t>(sw - n));
    }
    long long i = *first, j = *mid + 1, k = *first;
    while (i <= *mid && j <= *last) {
        // The right element goes first only when its key is smaller.
        if (std::memcmp(wslot(i) + off, wslot(j) + off, klen) > 0) std::memcpy(elem(k++), wslot(j++), n);
        else std::memcpy(elem(k++), wslot(i++), n);
    }
    while (i <= *mid) std::memcpy(elem(k++), wslot(i++), static_cast<std::size_t>(n));
}

}  // extern "C"
