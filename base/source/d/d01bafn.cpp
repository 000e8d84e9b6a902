// A stored Gaussian rule applied to FUN with adjusted weights.
#include <algorithm>

#include "d/d01_rules_failures.hpp"
#include "qorvex/d01_rules.h"

extern "C" double d01bafn_(const int* iqf, const double* a, const double* b, const int* n, qv_proc fun,
                           qv_d01_rhook hook, int* iuser, double* ruser, char* errbuf, int* ierr, int errbuf_len) {
    using namespace qv::d01::ba;
    qv::Record<Set> rec(errbuf, errbuf_len, ierr);
    double weight[64], abscis[64];
    const int adjusted = 1;
    const int np = std::min(*n, 64);
    char eb[200];
    int e = 0;
    d01bbfn_(iqf, a, b, &adjusted, &np, weight, abscis, eb, &e, 200);
    if (e == 2) return rec.fail<kBadAB>(*a, *b), 0.0;
    if (e == 4) return rec.fail<kIqf>(*iqf), 0.0;
    double sum = 0.0;
    for (int i = 0; i < np; ++i)
        if (weight[i] != 0.0) sum = sum + weight[i] * hook(fun, &abscis[i], iuser, ruser);
    if (e == 1 || np != *n) rec.fail<kNotStored>();
    return sum;
}
