// Inverts the permutation IPERM(M1:M2) in place, cycle by cycle. The cycles
// are checked first, so an input that is not a permutation is reported
// and left as it came.
#include "m/m01_permutation.hpp"
#include "qorvex/m01.h"

extern "C" int m01zafn_(int* iperm, const int* m1, const int* m2, char* errbuf, int* ierr, int errbuf_len) {
    using namespace qv::m01;
    qv::Record<PermutationFailures> rec(errbuf, errbuf_len, ierr);
    if (!stretch_ok(rec, *m1, *m2)) return *ierr;
    if (*m1 == *m2) return 0;
    if (!mark_permutation(rec, iperm, *m1, *m2, false)) return *ierr;
    if (const int repeated = walk_cycles(iperm, *m1, *m2)) {
        unmark_permutation(iperm, *m1, *m2);
        return rec.fail<kPermRepeated>(repeated), *ierr;
    }
    mark_permutation(rec, iperm, *m1, *m2, false);
    // Each element reached takes its predecessor on the cycle; the walk
    // comes back to d and stops at the first element, positive again.
    for (long long d = *m1; d <= *m2; ++d) {
        if (entry(iperm, d) >= 0) continue;
        long long prev = d, cur = -entry(iperm, d);
        while (entry(iperm, cur) < 0) {
            const long long next = -entry(iperm, cur);
            entry(iperm, cur) = static_cast<int>(prev);
            prev = cur;
            cur = next;
        }
    }
    return 0;
}
