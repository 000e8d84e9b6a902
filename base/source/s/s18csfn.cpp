// e^-|x| I0 at each of N points through s18cefn, which cannot fail: only a
// negative N does.
#include "qorvex/s_bessel.h"
#include "s/s_bessel.hpp"

extern "C" void s18csfn_(const int* pn, const double* x, double* f, char* errbuf, int* ierr, int errbuf_len) {
    const int n = *pn;
    for (int i = 0; i < n; ++i) f[i] = 0.0;
    qv::Record<qv::bessel::ScaledVectorFailures> rec(errbuf, errbuf_len, ierr);
    if (n < 0) return rec.fail<qv::bessel::kNNegativeScaled>(n);
    for (int i = 0; i < n; ++i) f[i] = s18cefn_(&x[i]);
}
