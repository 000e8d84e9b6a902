// Sorts CH(M1:M2) by the key columns L1:L2 in ascending or reverse order:
// the parallel merge sort over a workspace of M2 elements, or the serial
// sort in place when none can be had. Elements move whole.
#include <cstdlib>

#include "m/m01_checks.hpp"
#include "qorvex/m01.h"

extern "C" int m01ccfn_(char* ch, const int* m1, const int* m2, const int* l1, const int* l2, const char* order,
                        char* errbuf, int* ierr, int ch_len, int order_len, int errbuf_len) {
    using namespace qv::m01;
    qv::Record<CharSortFailures> rec(errbuf, errbuf_len, ierr);
    if (!stretch_ok(rec, *m1, *m2)) return *ierr;
    if (!columns_ok(rec, *l1, *l2, ch_len)) return *ierr;
    if (!order_ok(order, order_len, 'R')) return rec.fail<kOrderChar>(order_token(order, order_len)), *ierr;
    if (ch_len > kMaxLen) return rec.fail<kLen>(ch_len), *ierr;
    if (*m1 == *m2) return 0;
    // Slots of the element length: the keys and the moves never look further.
    char local[1];
    auto* work = static_cast<char*>(std::malloc(static_cast<std::size_t>(*m2) * static_cast<std::size_t>(ch_len)));
    const qv_logical have = work != nullptr;
    const int lwork = have ? *m2 : 1;
    m01ccyn_(ch, m1, m2, l1, l2, order, have ? work : local, &lwork, &have, ch_len, order_len);
    std::free(work);
    return 0;
}
