// Puts CV(M1:M2) into the order of the ranks IRANK: CV(IRANK(i)) receives
// the entry CV(i).
#include "m/m01_rearrange.hpp"
#include "qorvex/m01.h"

extern "C" void m01edfn_(qv_complex* cv, const int* m1, const int* m2, int* irank, char* errbuf, int* ierr,
                         int errbuf_len) {
    using namespace qv::m01;
    qv::Record<RearrangeFailures> rec(errbuf, errbuf_len, ierr);
    if (!stretch_ok(rec, *m1, *m2) || *m1 == *m2) return;
    PlainCarry<qv_complex> v{cv, {}};
    rearrange<kRankRange, kRankRepeated>(rec, v, *m1, *m2, irank);
}
