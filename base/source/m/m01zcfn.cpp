// Writes the cycles of the permutation IPERM(M1:M2) to ICYCL(M1:M2): each
// cycle from its smallest element j, stored as -j, then IPERM(j),
// IPERM(IPERM(j)), ...; cycles by increasing smallest element. IPERM leaves
// as it came.
#include "m/m01_permutation.hpp"
#include "qorvex/m01.h"

extern "C" void m01zcfn_(int* iperm, const int* m1, const int* m2, int* icycl, char* errbuf, int* ierr,
                         int errbuf_len) {
    using namespace qv::m01;
    qv::Record<PermutationFailures> rec(errbuf, errbuf_len, ierr);
    if (!stretch_ok(rec, *m1, *m2)) return;
    if (*m1 == *m2) {
        icycl[*m1 - 1] = -*m1;
        return;
    }
    if (!mark_permutation(rec, iperm, *m1, *m2, true)) return;
    long long out = *m1;
    for (long long j = *m1; j <= *m2; ++j) {
        if (entry(iperm, j) >= 0) continue;
        long long v = -entry(iperm, j);
        entry(iperm, j) = static_cast<int>(v);
        icycl[out++ - 1] = static_cast<int>(-j);
        while (entry(iperm, v) < 0) {
            icycl[out++ - 1] = static_cast<int>(v);
            entry(iperm, v) = -entry(iperm, v);
            v = entry(iperm, v);
        }
        if (v != j) {
            unmark_permutation(iperm, *m1, *m2);
            return rec.fail<kPermRepeated>(static_cast<int>(v));
        }
    }
}
