// All zeros of a complex polynomial: the checks, the preset of Z, and the
// Laguerre iteration c02afzn on a private copy of N and SCAL.
#include <cmath>

#include "c/c02_failures.hpp"
#include "qorvex/c02.h"
#include "qorvex/frame.h"
#include "qv/record.hpp"

extern "C" void c02affn_(const double* a, const int* n, const qv_logical* scal, double* z, double* w, char* errbuf,
                         int* ierr, int errbuf_len) {
    using namespace qv::c02::af;
    qv::Record<Set> rec(errbuf, errbuf_len, ierr);
    if (*n < 1) return rec.fail<kN>(*n);
    if (a[0] == 0.0 && a[1] == 0.0) return rec.fail<kLead>();
    const double v = 1.0 / (std::sqrt(2.0) * x02amfn_());
    for (long long i = 0; i < 2LL * *n; ++i) z[i] = -v;
    // A coefficient that is not finite has no zeros to find; the walk would
    // never end on it.
    for (long long i = 0; i < 2LL * (*n + 1); ++i)
        if (!std::isfinite(a[i])) return rec.fail<kStall>();
    int nn = *n, code = 0;
    qv_logical sc = *scal;
    c02afzn_(a, &nn, &sc, z, w, w + 2LL * (*n + 1), &code);
    if (code == 2) return rec.fail<kStall>();
    if (code == 3) return rec.fail<kOverflow>();
}
