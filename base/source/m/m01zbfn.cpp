// Checks that IPERM(M1:M2) holds a permutation of M1:M2; IPERM leaves as it
// came.
#include "m/m01_permutation.hpp"
#include "qorvex/m01.h"

extern "C" void m01zbfn_(int* iperm, const int* m1, const int* m2, char* errbuf, int* ierr, int errbuf_len) {
    using namespace qv::m01;
    qv::Record<PermutationFailures> rec(errbuf, errbuf_len, ierr);
    if (!stretch_ok(rec, *m1, *m2) || *m1 == *m2) return;
    if (!mark_permutation(rec, iperm, *m1, *m2, false)) return;
    const int repeated = walk_cycles(iperm, *m1, *m2);
    unmark_permutation(iperm, *m1, *m2);
    if (repeated) rec.fail<kPermRepeated>(repeated);
}
