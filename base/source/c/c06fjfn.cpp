// Complex transform of a multidimensional array along every dimension in
// turn, each one by the transform along one dimension; its failures are
// reported under this routine's own codes.
#include <algorithm>

#include "c/c06_failures.hpp"
#include "qorvex/c06.h"
#include "qv/record.hpp"

using namespace qv::c06;

extern "C" void c06fjfn_(const int* iemode, const int* ndim, const int* nd, const int* n, double* x, double* y,
                         double* work, const int* lwork, char* errbuf, int* ierr, int errbuf_len) {
    qv::Record<AllDimensionFailures> rec(errbuf, errbuf_len, ierr);
    if (*iemode == 1) work[0] = 1.0;
    if (*ndim < 1) return rec.fail<kFjNdim>(*ndim);
    if (*iemode == 1) {
        long long most = 0;
        for (int i = 0; i < *ndim; ++i) most = std::max<long long>(most, nd[i]);
        work[0] = static_cast<double>(3 * most);
        return;
    }
    for (int i = 1; i <= *ndim; ++i)
        if (*lwork < 3LL * nd[i - 1]) return rec.fail_item<kFjLwork>(i, *lwork, i, nd[i - 1]);
    const int zero = 0;
    char local[200];
    for (int dim = 1; dim <= *ndim; ++dim) {
        int r = 0;
        c06fffn_(&zero, ndim, &dim, nd, n, x, y, work, lwork, local, &r, 200);
        if (r == 0) continue;
        if (r == 2) return rec.fail<kFjN>(*n);
        const int at = r / 10, d = r % 10;
        switch (d) {
        case 1: return rec.fail_item<kFjPrime>(at, at, nd[at - 1]);
        case 2: return rec.fail_item<kFjMany>(at, at, nd[at - 1]);
        case 3: return rec.fail_item<kFjNd>(at, at);
        default: return rec.fail_item<kFjLwork>(at, *lwork, at, nd[at - 1]);
        }
    }
}
