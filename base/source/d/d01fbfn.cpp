// The product of one-dimensional rules over up to 20 dimensions, summed
// dimension by dimension with the first coordinate changing fastest.
#include "d/d01_rules_failures.hpp"
#include "qorvex/d01_rules.h"

extern "C" double d01fbfn_(const int* ndim, const int* nptvec, const int* lwa, const double* weight,
                           const double* abscis, qv_proc fun, qv_d01_nhook hook, int* iuser, double* ruser,
                           char* errbuf, int* ierr, int errbuf_len) {
    using namespace qv::d01::fb;
    qv::Record<Set> rec(errbuf, errbuf_len, ierr);
    constexpr int kMaxDim = 20;
    const int nd = *ndim;
    if (nd < 1) return rec.fail<kNdimLow>(nd), 0.0;
    if (nd > kMaxDim) return rec.fail<kNdimHigh>(nd), 0.0;
    // The true sum of the counts, in 64 bits: a count below 1 must not hide a
    // short array.
    long long total = 0;
    bool empty = false;
    for (int i = 0; i < nd; ++i) {
        total += nptvec[i];
        empty = empty || nptvec[i] < 1;
    }
    if (*lwa < total) return rec.fail<kLwa>(*lwa, total), 0.0;
    // A dimension without points: the empty sum.
    if (empty) return 0.0;

    long long off[kMaxDim];
    int idx[kMaxDim];
    double part[kMaxDim], x[kMaxDim];
    long long o = 0;
    for (int i = 0; i < nd; ++i) {
        off[i] = o;
        o += nptvec[i];
        idx[i] = 0;
        part[i] = 0.0;
    }
    for (;;) {
        int i = 0;
        while (i < nd - 1 && idx[i] >= nptvec[i]) {
            part[i + 1] += part[i];
            part[i] = 0.0;
            idx[i] = 0;
            ++idx[i + 1];
            ++i;
        }
        if (i == nd - 1 && idx[i] >= nptvec[i]) return part[nd - 1];
        double wp = 1.0;
        for (int j = 0; j < nd; ++j) {
            const long long k = off[j] + idx[j];
            x[j] = abscis[k];
            wp = wp * weight[k];
        }
        part[0] += wp * hook(fun, ndim, x, iuser, ruser);
        ++idx[0];
    }
}
