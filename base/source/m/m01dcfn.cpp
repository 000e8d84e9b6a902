// Ranks CH(M1:M2) by the key columns L1:L2 in ascending or reverse order;
// equal keys keep their input order.
#include "m/m01_checks.hpp"
#include "m/m01_rank.hpp"
#include "qorvex/m01.h"

extern "C" void m01dcfn_(const char* ch, const int* m1, const int* m2, const int* l1, const int* l2,
                         const char* order, int* irank, char* errbuf, int* ierr, int ch_len, int order_len,
                         int errbuf_len) {
    using namespace qv::m01;
    qv::Record<CharSortFailures> rec(errbuf, errbuf_len, ierr);
    if (!stretch_ok(rec, *m1, *m2)) return;
    if (!columns_ok(rec, *l1, *l2, ch_len)) return;
    if (!order_ok(order, order_len, 'R')) return rec.fail<kOrderChar>(order_token(order, order_len));
    if (ch_len > kMaxLen) return rec.fail<kLen>(ch_len);
    if (*m1 == *m2) {
        irank[*m1 - 1] = *m1;
        return;
    }
    const StringKeys keys{reinterpret_cast<const unsigned char*>(ch), ch_len, *l1 - 1, *l2 - *l1 + 1};
    rank_by_runs(KeyTests<StringKeys>{keys}, *m1, *m2, irank, is_descending(order, order_len, 'R'));
}
