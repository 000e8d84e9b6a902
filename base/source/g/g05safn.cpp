// Uniform variates from a generator state array.
#include "g/g05_failures.hpp"
#include "qorvex/g05.h"
#include "qv/record.hpp"

using namespace qv::g05;

extern "C" void g05saan_(const int* n, int* state, double* x, const int* lstate, qv_g05_uniform_kernel kernel,
                         qv_proc hook, char* errbuf, int* ierr, int errbuf_len) {
    qv::Record<SafFailures> rec(errbuf, errbuf_len, ierr);
    if (*n < 0) return rec.fail<kSafN>(*n);
    if (*n == 0) return;
    int res = 0;
    g05kfyn_(state, lstate, &res);
    if (res == 1) return rec.fail<kSafCorrupt>();
    if (res == 2) return rec.fail<kSafLength>();
    g05sazn_(n, state, x, lstate, kernel, hook);
}

extern "C" void g05safn_(const int* n, int* state, double* x, const int* lstate, char* errbuf, int* ierr,
                         int errbuf_len) {
    qv_g05_uniform_kernel kernel = *lstate > 2 ? g05saxyn_(&state[2]) : nullptr;
    if (!kernel) {
        qv::Record<SafFailures> rec(errbuf, errbuf_len, ierr);
        return rec.fail<kSafCorrupt>();
    }
    g05saan_(n, state, x, lstate, kernel, reinterpret_cast<qv_proc>(g05saynh_), errbuf, ierr, errbuf_len);
}
