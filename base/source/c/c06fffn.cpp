// Complex transform of a multidimensional array along one dimension: each
// vector along it is gathered into WORK, transformed by the work-array
// complex transform and scattered back. Sizes and positions in 64 bits: a
// product of the dimensions that wraps in 32 bits must not pass the N check.
#include <climits>

#include "c/c06_failures.hpp"
#include "qorvex/c06.h"
#include "qv/record.hpp"

using namespace qv::c06;

namespace {
// Products of dimensions held at most INT_MAX + 1, which no N equals.
long long capped(long long a, long long b) {
    const long long p = a * b;   // both at most 2^31
    return p > INT_MAX ? static_cast<long long>(INT_MAX) + 1 : p;
}
}  // namespace

extern "C" {

void c06ffzn_(double* x, double* y, const int* nl, const int* n, const int* nr, double* wr, double* wi, double* ws,
              int* ierr) {
    const long long left = *nl, len = *n, right = *nr;
    char local[200];
    *ierr = 0;
    for (long long k = 0; k < right; ++k)
        for (long long i = 0; i < left; ++i) {
            const long long at = i + left * len * k;
            for (long long m = 0; m < len; ++m) {
                wr[m] = x[at + left * m];
                wi[m] = y[at + left * m];
            }
            c06fcfn_(wr, wi, n, ws, local, ierr, 200);
            for (long long m = 0; m < len; ++m) {
                x[at + left * m] = wr[m];
                y[at + left * m] = wi[m];
            }
        }
}

void c06fffn_(const int* iemode, const int* ndim, const int* l, const int* nd, const int* n, double* x, double* y,
              double* work, const int* lwork, char* errbuf, int* ierr, int errbuf_len) {
    qv::Record<ByDimensionFailures> rec(errbuf, errbuf_len, ierr);
    if (*iemode == 1) work[0] = 1.0;
    if (*ndim < 1) return rec.fail<kFfNdim>(*ndim);
    const int dim = *l;
    if (dim < 1 || dim > *ndim) return rec.fail<kFfL>(dim, *ndim);
    long long nl = 1, nr = 1;
    for (int i = 1; i <= *ndim; ++i) {
        const int d = nd[i - 1];
        if (d < 1) return rec.fail_item<kFfNd>(i, i);
        if (i < dim) nl = capped(nl, d);
        if (i > dim) nr = capped(nr, d);
    }
    const int len = nd[dim - 1];
    if (capped(capped(nl, len), nr) != *n) return rec.fail<kFfN>(*n);
    const long long need = 3LL * len;
    if (*iemode == 1) {
        work[0] = static_cast<double>(need);
        return;
    }
    if (*lwork < need) return rec.fail_item<kFfLwork>(dim, *lwork, dim, len);
    if (len == 1) return;
    const int left = static_cast<int>(nl), right = static_cast<int>(nr);
    int code = 0;
    c06ffzn_(x, y, &left, &len, &right, work, work + len, work + 2LL * len, &code);
    if (code == 1) return rec.fail_item<kFfPrime>(dim, dim, len);
    if (code == 2) return rec.fail_item<kFfMany>(dim, dim, len);
}

}  // extern "C"
