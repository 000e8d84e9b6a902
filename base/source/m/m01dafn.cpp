// Ranks RV(M1:M2) in ascending or descending order; equal values keep their
// input order.
#include "m/m01_checks.hpp"
#include "m/m01_rank.hpp"
#include "qorvex/m01.h"

extern "C" void m01dafn_(const double* rv, const int* m1, const int* m2, const char* order, int* irank, char* errbuf,
                         int* ierr, int order_len, int errbuf_len) {
    using namespace qv::m01;
    qv::Record<VectorSortFailures> rec(errbuf, errbuf_len, ierr);
    if (!stretch_ok(rec, *m1, *m2)) return;
    if (!order_ok(order, order_len, 'D')) return rec.fail<kOrder>(order_token(order, order_len));
    if (*m1 == *m2) {
        irank[*m1 - 1] = *m1;
        return;
    }
    const bool descending = is_descending(order, order_len, 'D');
    if (*m2 - *m1 >= kSortedRankingFrom && rank_by_sorting(rv, *m1, *m2, irank, descending)) return;
    rank_by_runs(KeyTests<VectorKeys<double>>{{rv}}, *m1, *m2, irank, descending);
}
