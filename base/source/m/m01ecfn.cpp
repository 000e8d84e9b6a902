// Puts CH(M1:M2) into the order of the ranks IRANK: CH(IRANK(i)) receives
// the entry CH(i), all of its characters.
#include "m/m01_rearrange.hpp"
#include "qorvex/m01.h"

extern "C" void m01ecfn_(char* ch, const int* m1, const int* m2, int* irank, char* errbuf, int* ierr, int ch_len,
                         int errbuf_len) {
    using namespace qv::m01;
    qv::Record<CharRearrangeFailures> rec(errbuf, errbuf_len, ierr);
    if (!stretch_ok(rec, *m1, *m2)) return;
    if (ch_len > kMaxLen) return rec.fail<kLenRearrange>(ch_len);
    if (*m1 == *m2) return;
    StringCarry v{ch, ch_len, {}, {}};
    rearrange<kRankRangeChar, kRankRepeatedChar>(rec, v, *m1, *m2, irank);
}
