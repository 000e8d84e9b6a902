// In-place Hermitian-to-real transform: the passes, then digit reversal.
#include "c/c06_engine.hpp"
#include "qorvex/c06.h"

using namespace qv::c06;

extern "C" void c06ebfn_(double* x, const int* n, char* errbuf, int* ierr, int errbuf_len) {
    qv::Record<TransformFailures> rec(errbuf, errbuf_len, ierr);
    InPlaceLists f;
    if (!factor_in_place<kShort, kPrime, kMany>(rec, *n, f)) return;
    c06ebwn_(x, n, f.ifac);
    c06eayn_(x, n, f.isym, &f.nsq, f.isqf);
    scale_root(x, *n);
}
