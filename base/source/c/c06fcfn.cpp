// Complex transform with a work array: the passes, then one gather per array.
#include "c/c06_engine.hpp"
#include "qorvex/c06.h"

using namespace qv::c06;

extern "C" void c06fcfn_(double* x, double* y, const int* n, double* work, char* errbuf, int* ierr,
                         int errbuf_len) {
    qv::Record<TransformFailures> rec(errbuf, errbuf_len, ierr);
    WorkLists f;
    if (!factor_work<kShort, kPrime, kMany>(rec, *n, f)) return;
    c06ecwn_(x, y, n, f.ifac);
    c06fayn_(x, n, f.iperm, work);
    c06fayn_(y, n, f.iperm, work);
    scale_root(x, *n);
    scale_root(y, *n);
}
