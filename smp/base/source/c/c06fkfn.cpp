// Circular convolution or correlation with a work array: the transforms on
// the calling thread, the spectral product in one parallel region over the
// frame's static partition of the pair indices, the scaling by the vendor's
// dscal with 1/N and 1/sqrt(N). Every thread count gives the same bits: each
// product is formed by one thread, the same way.
#include <cmath>

#include "c/c06_convolve.hpp"
#include "c/c06_engine.hpp"
#include "qv/vendor.hpp"
#include "qorvex/c06.h"
#include "qorvex/services.h"

using namespace qv::c06;

extern "C" void c06fkfn_(const int* job, double* x, double* y, const int* n, double* work, char* errbuf, int* ierr,
                         int errbuf_len) {
    qv::Record<ConvolutionFailures> rec(errbuf, errbuf_len, ierr);
    if (*job != 1 && *job != 2) return rec.fail<kJob>(*job);
    WorkLists f;
    if (!factor_work<kConvShort, kConvPrime, kConvMany>(rec, *n, f)) return;
    const double r = 1.0 / std::sqrt(static_cast<double>(*n));
    c06fayn_(x, n, f.iperm, work);
    c06eawn_(x, n, f.ifac);
    c06fayn_(y, n, f.iperm, work);
    c06eawn_(y, n, f.ifac);
    const int nn = *n, jb = *job;
    const int pairs = (nn + 1) / 2 - 1;
#pragma omp parallel default(none) shared(nn, jb, x, y, pairs)
    {
        int t = 1, b = 0, first = 1, last = 0;
        w01aayn_(&t);
        w01aaxn_(&t, &b);
        w01aawn_(&t, &b, &pairs, &first, &last);
        spectral_product(jb, x, y, nn, first, last);
    }
    real_terms(x, y, nn);
    c06ebwn_(x, n, f.ifac);
    c06fayn_(x, n, f.iperm, work);
    const double inv_n = 1.0 / static_cast<double>(nn);
    const int one = 1;
    qv::vendor::dscal(n, &inv_n, x, &one);
    qv::vendor::dscal(n, &r, y, &one);
}
