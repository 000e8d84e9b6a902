// Hermitian-to-real transform with a work array: the passes, then one gather.
#include "c/c06_engine.hpp"
#include "qorvex/c06.h"

using namespace qv::c06;

extern "C" void c06fbfn_(double* x, const int* n, double* work, char* errbuf, int* ierr, int errbuf_len) {
    qv::Record<TransformFailures> rec(errbuf, errbuf_len, ierr);
    WorkLists f;
    if (!factor_work<kShort, kPrime, kMany>(rec, *n, f)) return;
    c06ebwn_(x, n, f.ifac);
    c06fayn_(x, n, f.iperm, work);
    scale_root(x, *n);
}
