// Circular convolution or correlation by the in-place real transforms: both
// sequences forward, the spectral product, the conjugated product back; the
// result scaled by division by N, its transform by division by sqrt(N).
#include "c/c06_convolve.hpp"
#include "c/c06_engine.hpp"
#include "qorvex/c06.h"

using namespace qv::c06;

extern "C" void c06ekfn_(const int* job, double* x, double* y, const int* n, char* errbuf, int* ierr,
                         int errbuf_len) {
    qv::Record<ConvolutionFailures> rec(errbuf, errbuf_len, ierr);
    if (*job != 1 && *job != 2) return rec.fail<kJob>(*job);
    InPlaceLists f;
    if (!factor_in_place<kConvShort, kConvPrime, kConvMany>(rec, *n, f)) return;
    c06eayn_(x, n, f.isym, &f.nsq, f.isqf);
    c06eawn_(x, n, f.ifac);
    c06eayn_(y, n, f.isym, &f.nsq, f.isqf);
    c06eawn_(y, n, f.ifac);
    const long long nn = *n;
    // Every mid-product k is written before the real terms, as in the
    // parallel engine.
    spectral_product(*job, x, y, nn, 1, (nn + 1) / 2 - 1);
    real_terms(x, y, nn);
    c06ebwn_(x, n, f.ifac);
    c06eayn_(x, n, f.isym, &f.nsq, f.isqf);
    divide(x, nn, static_cast<double>(nn));
    divide(y, nn, std::sqrt(static_cast<double>(nn)));
}
