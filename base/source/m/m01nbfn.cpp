// Binary search of ITEM in the ascending IV(M1:M2), with the stretch and
// its order checked first when VALID is set.
#include "m/m01_checks.hpp"
#include "qorvex/m01.h"

extern "C" int m01nbfn_(const qv_logical* valid, const int* iv, const int* m1, const int* m2, const int* item,
                        char* errbuf, int* ierr, int errbuf_len) {
    using namespace qv::m01;
    qv::Record<IntSearchFailures> rec(errbuf, errbuf_len, ierr);
    if (*valid) {
        if (*m1 < 1) return rec.fail<kSearchM1>(*m1), 0;
        if (*m1 > *m2) return rec.fail<kSearchM1M2>(*m1, *m2), 0;
        if (const int i = m01nbyn_(iv, m1, m2)) return rec.fail<kUnsortedIV>(i, i + 1), 0;
    }
    return m01nbzn_(iv, m1, m2, item);
}
