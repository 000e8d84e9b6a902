// Binary search of ITEM in the ascending CH(M1:M2), with the stretch, the
// element length and the order checked first when VALID is set. ITEM may
// be shorter or longer than the elements: the shorter is blank-padded.
#include "m/m01_checks.hpp"
#include "qorvex/m01.h"

extern "C" int m01ncfn_(const qv_logical* valid, const char* ch, const int* m1, const int* m2, const char* item,
                        char* errbuf, int* ierr, int ch_len, int item_len, int errbuf_len) {
    using namespace qv::m01;
    qv::Record<CharSearchFailures> rec(errbuf, errbuf_len, ierr);
    if (*valid) {
        if (*m1 < 1) return rec.fail<kSearchM1>(*m1), 0;
        if (*m1 > *m2) return rec.fail<kSearchM2M1>(*m1, *m2), 0;
        if (ch_len > kMaxLen) return rec.fail<kSearchLen>(ch_len), 0;
        if (const int i = m01ncyn_(ch, m1, m2, ch_len)) return rec.fail<kUnsortedCH>(i, i + 1), 0;
    }
    return m01nczn_(ch, m1, m2, item, ch_len, item_len);
}
