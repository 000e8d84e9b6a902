// Random permutations (a forward shuffle) and simple random samples
// (sequential selection) in both interfaces.
#include <algorithm>
#include <utility>

#include "g/g05_cont.hpp"
#include "g/g05_disc.hpp"
#include "g/g05_disc_failures.hpp"
#include "qorvex/g05.h"
#include "qorvex/g05_cont.h"
#include "qorvex/g05_disc.h"
#include "qv/record.hpp"

using namespace qv::g05;

namespace {

// The shuffle of v(1..n); fetch(count, buffer) supplies the uniforms, in
// blocks that follow the positions 2.., 252.., ...
template <class Fetch>
void shuffle(int* v, int n, Fetch&& fetch) {
    double u[250];
    double jr = 1.0;
    for (int j0 = 2; j0 <= n; j0 += 250) {
        const int b = std::min(250, n - j0 + 1);
        fetch(b, u);
        for (int t = 0; t < b; ++t) {
            const int j = j0 + t;
            jr += 1.0;
            int k = static_cast<int>(u[t] * jr) + 1;
            if (k > j) k = j;
            std::swap(v[k - 1], v[j - 1]);
        }
    }
}

// Sequential selection of m of pop(1..n) into out, in population order.
template <class Fetch>
void select(const int* pop, int n, int* out, int m, Fetch&& fetch) {
    double u[250];
    double r = n, s = m;
    int taken = 0;
    for (int j0 = 1; j0 <= n && taken < m; j0 += 250) {
        const int b = std::min(250, n - j0 + 1);
        fetch(b, u);
        for (int t = 0; t < b && taken < m; ++t) {
            if (s >= u[t] * r) {
                out[taken++] = pop[j0 + t - 1];
                s -= 1.0;
            }
            r -= 1.0;
        }
    }
}

}  // namespace

extern "C" {

void g05ncan_(int* indx, const int* n, int* state, const int* lstate, qv_g05_uniform_kernel kernel, qv_proc hook,
              char* errbuf, int* ierr, int errbuf_len) {
    qv::Record<nc::Set> rec(errbuf, errbuf_len, ierr);
    if (*n < 1) return rec.fail<nc::kN2>(*n);
    if (const int res = state_check(state, lstate); res == 1) return rec.fail<nc::kCorrupt3>();
    else if (res == 2) return rec.fail<nc::kLength>(*lstate);
    shuffle(indx, *n, [&](int b, double* u) { draw(b, state, u, lstate, kernel, hook); });
}

void g05ncfn_(int* indx, const int* n, int* state, const int* lstate, char* errbuf, int* ierr, int errbuf_len) {
    const auto kernel = kernel_of(state, lstate);
    if (!kernel) {
        qv::Record<nc::Set> rec(errbuf, errbuf_len, ierr);
        return rec.fail<nc::kCorrupt3>();
    }
    g05ncan_(indx, n, state, lstate, kernel, uniform_hook(), errbuf, ierr, errbuf_len);
}

void g05ndan_(const int* ipop, const int* n, int* isampl, const int* m, int* state, const int* lstate,
              qv_g05_uniform_kernel kernel, qv_proc hook, char* errbuf, int* ierr, int errbuf_len) {
    qv::Record<nd::Set> rec(errbuf, errbuf_len, ierr);
    if (*n < 1) return rec.fail<nd::kN2>(*n);
    if (*m < 1 || *m > *n) return rec.fail<nd::kM4>(*m, *n);
    if (const int res = state_check(state, lstate); res == 1) return rec.fail<nd::kCorrupt5>();
    else if (res == 2) return rec.fail<nd::kLength>(*lstate);
    select(ipop, *n, isampl, *m, [&](int b, double* u) { draw(b, state, u, lstate, kernel, hook); });
}

void g05ndfn_(const int* ipop, const int* n, int* isampl, const int* m, int* state, const int* lstate, char* errbuf,
              int* ierr, int errbuf_len) {
    const auto kernel = kernel_of(state, lstate);
    if (!kernel) {
        qv::Record<nd::Set> rec(errbuf, errbuf_len, ierr);
        return rec.fail<nd::kCorrupt5>();
    }
    g05ndan_(ipop, n, isampl, m, state, lstate, kernel, uniform_hook(), errbuf, ierr, errbuf_len);
}

// ---- older interface

void g05nafn_(int* index, const int* n, const int* igen, int* iseed, char* errbuf, int* ierr, int errbuf_len) {
    qv::Record<na::Set> rec(errbuf, errbuf_len, ierr);
    if (*n < 1) return rec.fail<na::kN1>(*n);
    shuffle(index, *n, [&](int b, double* u) { g05lgwn_(&b, u, igen, iseed); });
}

void g05nbfn_(const int* ipop, const int* n, int* isampl, const int* m, const int* igen, int* iseed, char* errbuf,
              int* ierr, int errbuf_len) {
    qv::Record<nb::Set> rec(errbuf, errbuf_len, ierr);
    if (*n < 1) return rec.fail<nb::kN1>(*n);
    if (*m < 1 || *m > *n) return rec.fail<nb::kM2>(*m, *n);
    select(ipop, *n, isampl, *m, [&](int b, double* u) { g05lgwn_(&b, u, igen, iseed); });
}

}  // extern "C"
