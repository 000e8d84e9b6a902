// In-place complex transform: the passes, then digit reversal of both arrays.
#include "c/c06_engine.hpp"
#include "qorvex/c06.h"

using namespace qv::c06;

extern "C" void c06ecfn_(double* x, double* y, const int* n, char* errbuf, int* ierr, int errbuf_len) {
    qv::Record<TransformFailures> rec(errbuf, errbuf_len, ierr);
    InPlaceLists f;
    if (!factor_in_place<kShort, kPrime, kMany>(rec, *n, f)) return;
    c06ecwn_(x, y, n, f.ifac);
    c06ecyn_(x, y, n, f.isym, &f.nsq, f.isqf);
    scale_root(x, *n);
    scale_root(y, *n);
}
