// The parallel transformation driver: blocks of uniforms turned into
// variates by a caller's callback on several threads, the accepted variates
// placed in the order of the uniform stream.
//
// Every block has the size a serial run would give it, m = min(BLOCK,
// (N - e)·S), because a pass of T blocks runs only while even T fully
// accepted blocks cannot reach N. So X and the final STATE are those of one
// thread drawing block after block, whatever the number of threads; they
// depend on BLOCK only.
#include <omp.h>

#include <algorithm>
#include <vector>

#include "qorvex/g05.h"
#include "qorvex/services.h"

namespace {

constexpr int kMaxThreads = 1024;

void fetch(long long m, int* state, double* u, const int* lstate, qv_g05_uniform_kernel kernel, qv_proc hook) {
    const int mm = static_cast<int>(m);
    g05sazn_(&mm, state, u, lstate, kernel, hook);
}

// Advances a private copy by `by` values: the skip-ahead engine, or, when it
// cannot get scratch memory, drawing and discarding into `scratch`.
void advance(long long by, int* copy, const int* lstate, double* scratch, int room, qv_g05_uniform_kernel kernel,
             qv_proc hook) {
    if (by <= 0) return;
    char eb[200];
    int ierr = 0;
    const int n = static_cast<int>(by);
    g05kjfn_(&n, copy, lstate, eb, &ierr, 200);
    for (long long left = ierr != 0 ? by : 0; left > 0; left -= room) fetch(std::min<long long>(left, room), copy, scratch, lstate, kernel, hook);
}

}  // namespace

extern "C" {

void g05szyn_(const int* n, const int* s, const int* lower, const int* upper, int* block, int* t) {
    *t = std::min(w01aazn_(), kMaxThreads);
    int b = std::min(*upper, *n / (3 * *t));
    if (b < *lower) b = *lower;
    *block = b - b % *s;
}

void g05szzn_(const int* n, int* state, double* x, const int* lstate, qv_g05_uniform_kernel kernel, qv_proc hook,
              qv_g05_transform callback, void* data, const void*, const int* s, const int* block, double* ubuf,
              const int* t, double* vbuf, const void*) {
    const long long big_n = *n, sz = std::max(*s, 1);
    // A block below one trial would never yield a variate: it holds one trial.
    const long long blk = *block >= sz ? *block - *block % sz : sz;
    const long long nb = blk / sz;
    const int tmax = std::clamp(*t, 1, kMaxThreads);
    long long e = 0;
    int counts[kMaxThreads];

    // The serial tail: one block of the size the remaining count allows.
    auto tail = [&](int* st, double* u, double* v) {
        while (e < big_n) {
            const long long m = std::min(blk, (big_n - e) * sz);
            fetch(m, st, u, lstate, kernel, hook);
            const int nu = static_cast<int>(m);
            int nv = 0;
            callback(data, &nu, u, v, &nv);
            const long long put = std::min<long long>(std::max(nv, 0), big_n - e);
            std::copy(v, v + put, x + e);
            e += put;
        }
    };

    if (*block < sz) {
        // The caller's buffers hold less than one trial: serially, one trial
        // per block, in buffers of our own.
        std::vector<double> u(static_cast<std::size_t>(sz)), v(1);
        tail(state, u.data(), v.data());
        return;
    }
    if (state[2] == 3) {
        // Mersenne Twister: the calling thread draws a whole pass, the team transforms it.
        while (big_n - e > tmax * nb) {
            fetch(tmax * blk, state, ubuf, lstate, kernel, hook);
#pragma omp parallel num_threads(tmax)
            {
                int nt = 1, id = 0;
                w01aayn_(&nt);
                w01aaxn_(&nt, &id);
                for (int j = id; j < tmax; j += nt) {
                    const int nu = static_cast<int>(blk);
                    int nv = 0;
                    callback(data, &nu, ubuf + j * blk, vbuf + j * nb, &nv);
                    counts[j] = std::clamp<int>(nv, 0, static_cast<int>(nb));
                }
#pragma omp barrier
                for (int j = id; j < tmax; j += nt) {
                    long long at = e;
                    for (int i = 0; i < j; ++i) at += counts[i];
                    std::copy(vbuf + j * nb, vbuf + j * nb + counts[j], x + at);
                }
#pragma omp barrier
#pragma omp single
                for (int j = 0; j < tmax; ++j) e += counts[j];
            }
        }
        tail(state, ubuf, vbuf);
        return;
    }

    // Every other generator: each thread draws its own blocks from a private
    // copy skipped past the blocks of the threads before it.
    const long long len = *lstate;
#pragma omp parallel num_threads(tmax)
    {
        std::vector<int> copy(state, state + len);
        std::vector<double> v(static_cast<std::size_t>(std::max<long long>(nb, 1)));
#pragma omp barrier
        int nt = 1, id = 0;
        w01aayn_(&nt);
        w01aaxn_(&nt, &id);
        double* u = ubuf + id * blk;
        advance(id * blk, copy.data(), lstate, u, static_cast<int>(blk), kernel, hook);
        while (e < big_n - nt * nb) {
            fetch(blk, copy.data(), u, lstate, kernel, hook);
            const int nu = static_cast<int>(blk);
            int nv = 0;
            callback(data, &nu, u, v.data(), &nv);
            counts[id] = std::clamp<int>(nv, 0, static_cast<int>(nb));
#pragma omp barrier
            long long at = e;
            for (int i = 0; i < id; ++i) at += counts[i];
            std::copy(v.data(), v.data() + counts[id], x + at);
#pragma omp barrier
#pragma omp single
            for (int j = 0; j < nt; ++j) e += counts[j];
            advance((nt - 1) * blk, copy.data(), lstate, u, static_cast<int>(blk), kernel, hook);
        }
        if (id == 0) {
            tail(copy.data(), u, v.data());
            std::copy(copy.begin(), copy.begin() + len, state);
        }
    }
}

}  // extern "C"
