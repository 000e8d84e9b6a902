// Parallel drivers of the multiple-sequence transforms: one region, the rows
// of the frame's static partition per thread, the sequences made contiguous
// by the frame's collective transpositions (in place for a square array,
// otherwise through the work array), barriers between the phases. Each
// sequence goes through the same serial passes whatever the team, so the
// results do not depend on the number of threads.
#include <algorithm>
#include <cstddef>

#include "qorvex/c06_multi.h"
#include "qorvex/services.h"

namespace {

using Index = std::ptrdiff_t;

struct Share {
    int t = 1, b = 0, first = 1, count = 0;
};

inline Share my_share(int n) {
    Share s;
    w01aayn_(&s.t);
    w01aaxn_(&s.t, &s.b);
    int first = 1, last = 0;
    w01aawn_(&s.t, &s.b, &n, &first, &last);
    s.first = first;
    s.count = std::max(0, last - first + 1);
    return s;
}

// Out-of-place B := A^T (A is m by n), shared by the team, one chunk along
// the side that is not divided.
inline void transpose_to(const Share& s, int m, int n, const double* a, double* b) {
    const int nb = 64, one_chunk = std::max(m, n);
    w06abzn_(&s.t, &s.b, &m, &n, &nb, &one_chunk, a, &m, b, &n);
}

inline void transpose_in_place(const Share& s, int n, double* a, int nb) {
    w06aazn_(&s.t, &s.b, &nb, &n, a, &n);
}

// The real and Hermitian drivers differ in the group driver and in the
// block size of the square transposition.
template <void (*Group)(const int*, const int*, double*, double*, const int*, const int*, const double*)>
void rows(double* x, double* work, int m, int n, const int* ifac, const int* nf, const double* trig, int nb) {
#pragma omp parallel default(none) shared(x, work, m, n, ifac, nf, trig, nb)
    {
        const Share s = my_share(m);
        const Index o = static_cast<Index>(s.first - 1) * n;
        if (m == n) {
            transpose_in_place(s, n, x, nb);
#pragma omp barrier
            if (s.count > 0) Group(&n, &s.count, x + o, work + o, ifac, nf, trig);
#pragma omp barrier
            transpose_in_place(s, n, x, nb);
        } else {
            transpose_to(s, m, n, x, work);
#pragma omp barrier
            if (s.count > 0) Group(&n, &s.count, work + o, x + o, ifac, nf, trig);
#pragma omp barrier
            transpose_to(s, n, m, work, x);
        }
    }
}

}  // namespace

extern "C" {

void c06fphn_(double* x, double* work, const int* m, const int* n, const int* ifac, const int* nf,
              const double* trig) {
    rows<c06fpjn_>(x, work, *m, *n, ifac, nf, trig, 64);
}

void c06fqhn_(double* x, double* work, const int* m, const int* n, const int* ifac, const int* nf,
              const double* trig) {
    rows<c06fqjn_>(x, work, *m, *n, ifac, nf, trig, 32);
}

void c06frpn_(double* x, double* y, double* work, const int* m, const int* n, const int* ifac, const int* nf,
              const double* trig) {
    const int mm = *m, nn = *n;
    const Index mn = static_cast<Index>(mm) * nn;
#pragma omp parallel default(none) shared(x, y, work, mm, nn, mn, ifac, nf, trig)
    {
        const Share s = my_share(mm);
        const Index o = static_cast<Index>(s.first - 1) * nn;
        if (mm == nn) {
            transpose_in_place(s, nn, x, 32);
            transpose_in_place(s, nn, y, 32);
#pragma omp barrier
            if (s.count > 0) c06frnn_(&nn, &s.count, x + o, y + o, work + o, work + mn + o, ifac, nf, trig);
#pragma omp barrier
            transpose_in_place(s, nn, x, 32);
            transpose_in_place(s, nn, y, 32);
        } else {
            transpose_to(s, mm, nn, x, work);
            transpose_to(s, mm, nn, y, work + mn);
#pragma omp barrier
            if (s.count > 0) c06frnn_(&nn, &s.count, work + o, work + mn + o, x + o, y + o, ifac, nf, trig);
#pragma omp barrier
            transpose_to(s, nn, mm, work, x);
            transpose_to(s, nn, mm, work + mn, y);
        }
    }
}

}  // extern "C"
