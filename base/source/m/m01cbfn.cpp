// Sorts IV(M1:M2) in ascending or descending order: the parallel merge sort
// over a workspace of M2 integers, or the serial sort in place when none can
// be had.
#include <cstdlib>

#include "m/m01_checks.hpp"
#include "qorvex/m01.h"

extern "C" int m01cbfn_(int* iv, const int* m1, const int* m2, const char* order, char* errbuf, int* ierr,
                        int order_len, int errbuf_len) {
    using namespace qv::m01;
    qv::Record<VectorSortFailures> rec(errbuf, errbuf_len, ierr);
    if (!stretch_ok(rec, *m1, *m2)) return *ierr;
    if (!order_ok(order, order_len, 'D')) return rec.fail<kOrder>(order_token(order, order_len)), *ierr;
    if (*m1 == *m2) return 0;
    int local[1];
    auto* work = static_cast<int*>(std::malloc(static_cast<std::size_t>(*m2) * sizeof(int)));
    const qv_logical have = work != nullptr;
    const int lwork = have ? *m2 : 1;
    m01cbyn_(iv, m1, m2, order, have ? work : local, &lwork, &have, order_len);
    std::free(work);
    return 0;
}
