// The base generator kernels: N uniforms from STATE, spread over the threads
// of one parallel region when N exceeds 1,000. Every thread copies STATE,
// skips its copy ahead to the start of its block and generates the block;
// the owner of the last value alone writes back. The values and the final
// STATE are those of N single steps on one thread, whatever the team size.
#include <omp.h>

#include <algorithm>
#include <cstring>

#include "g/g05_state.hpp"
#include "qorvex/g05.h"
#include "qorvex/services.h"

namespace qv::g05 {
namespace {

constexpr int kSerialMax = 1000;   // requests up to this size run on one thread

// The common scheme: plen words of STATE copied (at most Cap), skip(t·c) on
// the copy, fill of the thread's block, and words [wb0, wb1) written back by
// the owner of X(N).
template <int Cap, class Skip, class Fill>
void scheme(int n, int* state, double* x, int plen, int wb0, int wb1, Skip skip, Fill fill) {
    if (n <= 0) return;
    plen = std::min(plen, Cap);
#pragma omp parallel if (n > kSerialMax)
    {
        int priv[Cap];
        std::memcpy(priv, state, sizeof(int) * static_cast<std::size_t>(plen));
#pragma omp barrier
        int nt = 1, t = 0;
        w01aayn_(&nt);
        w01aaxn_(&nt, &t);
        const long long c = n / nt + (n % nt > 0);
        const long long first = t * c;
        if (first < n) {
            if (first > 0) skip(priv, plen, static_cast<int>(first));
            const long long last = std::min<long long>(n, first + c);
            fill(priv, x + first, last - first);
            if (last == n) std::memcpy(state + wb0, priv + wb0, sizeof(int) * static_cast<std::size_t>(wb1 - wb0));
        }
    }
}

template <void (*K)(const int*, int*, const int*, int*)>
void skip_by(int* st, int len, int by) {
    int err = 0;
    K(&by, st, &len, &err);
}

void acorn_skip(int* st, int len, int by) {
    int err = 0;
    g05kmrn_(&by, st, &len, &err);
    if (err != 0)   // no scratch memory: step the copy value by value
        for (int i = 0; i < by; ++i) acorn_step(st + 7, st[4], st[5]);
}

// Mersenne Twister, stride 1, fewer than 25,000,000 values: the rest of the
// current block serially, whole blocks converted by the team (each thread
// keeps its own copy of the block and regenerates it), then the remainder.
void mt_block_path(int n, int* state, double* x) {
    const long long rest = std::min<long long>(n, kMtLast + 1 - state[4]);
    fill_mt(state, x, rest);
    long long k = rest;
    const long long blocks = (n - k) / kMtN;
    if (blocks > 0) {
        // Every thread regenerates every block, so more than a few threads
        // only add regenerations: the team is kept at four at most.
        const int team = std::min(omp_get_max_threads(), 4);
#pragma omp parallel if (n > kSerialMax) num_threads(team)
        {
            std::uint32_t mt[kMtN];
            std::memcpy(mt, mt_words(state), sizeof mt);
#pragma omp barrier
            int nt = 1, t = 0;
            w01aayn_(&nt);
            w01aaxn_(&nt, &t);
            const int h = (kMtN + nt - 1) / nt;
            const int lo = std::min(kMtN, t * h), hi = std::min(kMtN, (t + 1) * h);
            for (long long b = 0; b < blocks; ++b) {
                double* out = x + k + kMtN * b;
                mt_convert(mt + lo, out + lo, hi - lo);
                mt_regenerate(mt);
            }
            if (t == 0) std::memcpy(mt_words(state), mt, sizeof mt);
        }
        k += kMtN * blocks;
    }
    fill_mt(state, x + k, n - k);
}

// Mersenne Twister split paths: every thread skips its copy to its block.
// The skip lands on the block boundary of the serial sequence at or before
// the thread's first word and sets the position within that block, so the
// writer's block and position are those of one thread stepping through; the
// skip-ahead cache is not written back. The final STATE therefore does not
// depend on the number of threads.
void mt_align(int* priv, long long first) {
    const long long d = priv[3];
    const long long f = (priv[4] - kMtFirst) + first * d;   // first word, from the start of the current block
    if (f < kMtN) {
        priv[4] = static_cast<int>(kMtFirst + f);
        return;
    }
    const long long boundary = f - f % kMtN;
    long long words = boundary - (priv[4] - kMtFirst);
    const int len = 1260;
    priv[3] = 1;
    int err = 0;
    while (words > 0 && err == 0) {
        const int by = static_cast<int>(std::min<long long>(words, 1LL << 30));
        g05kmun_(&by, priv, &len, &err);
        words -= by;
    }
    priv[3] = static_cast<int>(d);
    if (err != 0) return step_mt(priv, first);   // no scratch memory: step block by block
    priv[4] = static_cast<int>(kMtFirst + (f - boundary));
}

void mt_split_path(int n, int* state, double* x) {
    const int l = std::min(state[0], 1260);
#pragma omp parallel
    {
        int priv[1260];
        std::memcpy(priv, state, sizeof(int) * static_cast<std::size_t>(l));
        if (l < 1260) {   // short form: an empty cache in the private copy
            priv[629] = 0;
            priv[630] = -1;
        }
#pragma omp barrier
        int nt = 1, t = 0;
        w01aayn_(&nt);
        w01aaxn_(&nt, &t);
        const long long c = n / nt + (n % nt > 0);
        const long long first = t * c;
        if (first < n) {
            if (first > 0) mt_align(priv, first);
            const long long last = std::min<long long>(n, first + c);
            fill_mt(priv, x + first, last - first);
            if (last == n) std::memcpy(state + 4, priv + 4, sizeof(int) * (kMtLast - 4));
        }
    }
}

}  // namespace
}  // namespace qv::g05

using namespace qv::g05;

extern "C" {

void g05saxn_(const int* n, int* state, double* x, const int*) {
    scheme<20>(*n, state, x, std::min(state[0], 17), 4, 8, skip_by<g05kmxn_>, fill_basic);
}
void g05sawn_(const int* n, int* state, double* x, const int*) {
    scheme<21>(*n, state, x, 21, 4, 8, skip_by<g05kmwn_>, fill_set);
}
void g05sasn_(const int* n, int* state, double* x, const int*) {
    scheme<29>(*n, state, x, 29, 4, 8, skip_by<g05kmsn_>, fill_comb);
}
void g05saen_(const int* n, int* state, double* x, const int*) {
    scheme<61>(*n, state, x, std::min(state[0], 61), 5, 17, skip_by<g05kmen_>, fill_mrg);
}

void g05saqn_(const int* n, int* state, double* x) {
    if (*n > 0) fill_acorn(state, x, *n);
}
void g05sarn_(const int* n, int* state, double* x, const int*) {
    if (*n <= 0) return;
    const long long values = static_cast<long long>(state[4]) * state[5];
    const long long plen = values <= 4 ? 17 : values + 12;
    if (plen > 4096) return g05saqn_(n, state, x);
    scheme<4096>(*n, state, x, static_cast<int>(plen), 7, static_cast<int>(7 + values), acorn_skip, fill_acorn);
}

void g05saun_(const int* n, int* state, double* x, const int*) {
    const int m = *n;
    if (m <= 0) return;
    const int d = state[3];
    if (m == 1) return fill_mt(state, x, 1);
    if (d == 1) return m <= 24999999 ? mt_block_path(m, state, x) : mt_split_path(m, state, x);
    if (m <= 3999999) return fill_mt(state, x, m);
    mt_split_path(m, state, x);
}

qv_g05_uniform_kernel g05saxyn_(const int* genid) {
    static constexpr qv_g05_uniform_kernel kKernel[7] = {nullptr, g05saxn_, g05sawn_, g05saun_,
                                                         g05sasn_, g05sarn_, g05saen_};
    return *genid >= 1 && *genid <= 6 ? kKernel[*genid] : nullptr;
}

void g05saynh_(const int* n, int* state, double* x, const int* lstate, qv_g05_uniform_kernel kernel) {
    kernel(n, state, x, lstate);
}

void g05sazn_(const int* n, int* state, double* x, const int* lstate, qv_g05_uniform_kernel kernel, qv_proc hook) {
    reinterpret_cast<void (*)(const int*, int*, double*, const int*, qv_g05_uniform_kernel)>(hook)(n, state, x, lstate,
                                                                                               kernel);
}

}  // extern "C"
