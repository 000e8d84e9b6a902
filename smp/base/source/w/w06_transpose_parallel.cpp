// In-place transposition of a square matrix shared among the default team,
// and the parallel out-of-place driver.
#include "qorvex/services.h"

namespace {

// The items of the worker are dealt out by team size, so each thread passes
// the size of the team it actually got: should the run time hand out fewer
// threads than probed, no item is left behind.
template <class T>
void inplace(const int* n, T* a, const int* lda, void (*blocksize)(const int*, const int*, int*),
             void (*worker)(const int*, const int*, const int*, const int*, T*, const int*)) {
    if (*n < 2) return;
    const int team = w01aazn_();
    int nb = 0;
    blocksize(n, &team, &nb);
    if (team < 2) {
        const int one = 1, zero = 0;
        worker(&one, &zero, &nb, n, a, lda);
        return;
    }
#pragma omp parallel num_threads(team) default(none) shared(n, a, lda, nb, worker)
    {
        int t = 0, tid = 0;
        w01aayn_(&t);
        w01aaxn_(&t, &tid);
        worker(&t, &tid, &nb, n, a, lda);
    }
}

}  // namespace

extern "C" {

void w06aayn_(const int* n, double* a, const int* lda) { inplace(n, a, lda, w06aarn_, w06aazn_); }

void w06bbyn_(const int* n, qv_complex* a, const int* lda) { inplace(n, a, lda, w06bbrn_, w06bbzn_); }

// B := A^T with LDA = M and LDB = N in 64 by 64 tiles, the longer side of A
// shared among the default team.
void w06abvn_(const int* m, const int* n, const double* a, double* b) {
#pragma omp parallel default(none) shared(m, n, a, b)
    {
        int t = 0, tid = 0;
        w01aayn_(&t);
        w01aaxn_(&t, &tid);
        const int nb = 64;
        w06abzn_(&t, &tid, m, n, &nb, m, a, m, b, n);
    }
}

}  // extern "C"
