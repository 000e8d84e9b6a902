// The engines of the vector sorts and rankings, shared by the real and the
// integer forms.
#pragma once
#include <cstdlib>

#include "m/m01_checks.hpp"
#include "m/m01_rank.hpp"
#include "qorvex/m01.h"

namespace qv::m01 {

// Sorts V(M1:M2) in ascending or descending order: the parallel merge sort
// over a workspace of M2 elements, or the serial sort in place when none can
// be had. sort(v, m1, m2, order, work, lwork, have, order_len) is the
// element type's sorter.
template <class T, class Sort>
int sort_vector(T* v, const int* m1, const int* m2, const char* order, char* errbuf, int* ierr, int order_len,
                int errbuf_len, Sort sort) {
    Record<VectorSortFailures> rec(errbuf, errbuf_len, ierr);
    if (!stretch_ok(rec, *m1, *m2)) return *ierr;
    if (!order_ok(order, order_len, 'D')) return rec.fail<kOrder>(order_token(order, order_len)), *ierr;
    if (*m1 == *m2) return 0;
    T local[1];
    auto* work = static_cast<T*>(std::malloc(static_cast<std::size_t>(*m2) * sizeof(T)));
    const qv_logical have = work != nullptr;
    const int lwork = have ? *m2 : 1;
    sort(v, m1, m2, order, have ? work : local, &lwork, &have, order_len);
    std::free(work);
    return 0;
}

// Ranks V(M1:M2) in ascending or descending order; equal values keep their
// input order.
template <class T>
void rank_vector(const T* v, const int* m1, const int* m2, const char* order, int* irank, char* errbuf, int* ierr,
                 int order_len, int errbuf_len) {
    Record<VectorSortFailures> rec(errbuf, errbuf_len, ierr);
    if (!stretch_ok(rec, *m1, *m2)) return;
    if (!order_ok(order, order_len, 'D')) return rec.fail<kOrder>(order_token(order, order_len));
    if (*m1 == *m2) {
        irank[*m1 - 1] = *m1;
        return;
    }
    const bool descending = is_descending(order, order_len, 'D');
    if (*m2 - *m1 >= kSortedRankingFrom && rank_by_sorting(v, *m1, *m2, irank, descending)) return;
    rank_by_runs(KeyTests<VectorKeys<T>>{{v}}, *m1, *m2, irank, descending);
}

}  // namespace qv::m01
