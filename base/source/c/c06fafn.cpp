// Real-to-Hermitian transform with a work array: one gather, then the passes
// of the in-place transform.
#include "c/c06_engine.hpp"
#include "qorvex/c06.h"

using namespace qv::c06;

extern "C" void c06fafn_(double* x, const int* n, double* work, char* errbuf, int* ierr, int errbuf_len) {
    qv::Record<TransformFailures> rec(errbuf, errbuf_len, ierr);
    WorkLists f;
    if (!factor_work<kShort, kPrime, kMany>(rec, *n, f)) return;
    c06fayn_(x, n, f.iperm, work);
    c06eawn_(x, n, f.ifac);
    scale_root(x, *n);
}
