// The factorisers of the single-sequence transforms: prime factors by
// ascending trial division, pairs of equal primes as square factors, the pass
// list with square factors outside and single factors in the middle, and the
// runs of 2s grouped into radices 4 and 8.
#include "c/c06_fft.hpp"
#include "qorvex/c06.h"

namespace {

struct Factors {
    int sq[20], nsq_count = 0;    // square factors, ascending
    int single[20], nsingle = 0;  // single factors, ascending
    int nsq = 1;
};

// 0, or 1 (a prime factor above maxp), or 2 (more than 20 prime factors).
int factorise(int n, int maxp, Factors& f) {
    int d = n, t = 2, count = 0;
    while (d > 1) {
        while (t <= maxp && d % t != 0) ++t;
        if (t > maxp) return 1;
        d /= t;
        if (d % t == 0) {
            if (count + 2 > 20) return 2;
            d /= t;
            f.sq[f.nsq_count++] = t;
            f.nsq *= t;
            count += 2;
        } else {
            if (count + 1 > 20) return 2;
            f.single[f.nsingle++] = t;
            count += 1;
        }
    }
    return 0;
}

// Square factors descending, single factors ascending, square factors
// ascending; returns the count.
int pass_order(const Factors& f, int* list) {
    int k = 0;
    for (int i = f.nsq_count - 1; i >= 0; --i) list[k++] = f.sq[i];
    for (int i = 0; i < f.nsingle; ++i) list[k++] = f.single[i];
    for (int i = 0; i < f.nsq_count; ++i) list[k++] = f.sq[i];
    list[k] = 0;
    return k;
}

// Every run of 2s from the left: members become 1 until the running product
// reaches maxgrp or the run ends, where the product stands.
void group_twos(int* list, int maxgrp) {
    int p = 1;
    for (int k = 0; list[k] != 0; ++k) {
        if (list[k] != 2) continue;
        p *= 2;
        if (p >= maxgrp || list[k + 1] != 2) {
            list[k] = p;
            p = 1;
        } else {
            list[k] = 1;
        }
    }
}

}  // namespace

extern "C" {

void c06eazn_(const int* n, const int* maxp, const int* maxgrp, int* ifac, int* isym, int* nsq, int* isqf,
              int* ierr) {
    *nsq = 1;
    *ierr = 0;
    ifac[0] = isym[0] = isqf[0] = 0;
    if (*n < 2) return;
    Factors f;
    if ((*ierr = factorise(*n, *maxp, f)) != 0) return;
    pass_order(f, ifac);
    group_twos(ifac, *maxgrp);
    *nsq = f.nsq;
    int k = 0;
    if (f.nsq_count > 0) {
        for (int i = f.nsq_count - 1; i >= 0; --i) isym[k++] = f.sq[i];
        if (f.nsingle >= 1) isym[k++] = *n / (f.nsq * f.nsq);
        for (int i = 0; i < f.nsq_count; ++i) isym[k++] = f.sq[i];
    }
    isym[k] = 0;
    k = 0;
    if (f.nsingle >= 2)
        for (int i = 0; i < f.nsingle; ++i) isqf[k++] = f.single[i];
    isqf[k] = 0;
}

void c06fazn_(const int* n, const int* maxp, const int* maxgrp, int* ifac, int* iperm, int* ierr) {
    *ierr = 0;
    ifac[0] = iperm[0] = 0;
    if (*n < 2) return;
    Factors f;
    if ((*ierr = factorise(*n, *maxp, f)) != 0) return;
    const int k = pass_order(f, ifac);
    for (int i = 0; i <= k; ++i) iperm[i] = ifac[i];
    if (k == 1) iperm[0] = 0;
    group_twos(ifac, *maxgrp);
}

}  // extern "C"
