// Puts RV(M1:M2) into the order of the ranks IRANK: RV(IRANK(i)) receives
// the entry RV(i).
#include "m/m01_rearrange.hpp"
#include "qorvex/m01.h"

extern "C" void m01eafn_(double* rv, const int* m1, const int* m2, int* irank, char* errbuf, int* ierr,
                         int errbuf_len) {
    using namespace qv::m01;
    qv::Record<RearrangeFailures> rec(errbuf, errbuf_len, ierr);
    if (!stretch_ok(rec, *m1, *m2) || *m1 == *m2) return;
    PlainCarry<double> v{rv, 0.0};
    rearrange<kRankRange, kRankRepeated>(rec, v, *m1, *m2, irank);
}
