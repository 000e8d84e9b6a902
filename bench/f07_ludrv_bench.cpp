// General-system drivers against the vendor: f07aaf (DGESV) and f07acf
// (DSGESV) at orders 1000 and 4000 on all threads. The anchors are timed by
// f07_ludrv_anchor in a process without this library (the vendor's DSGESV
// calls DGETRS by name); f07_ludrv_ratios.py runs both programs and prints
// the ratios.
#include "f07_ludrv_cases.hpp"
#include "qorvex/f07_lu.h"
#include "qorvex/services.h"

extern "C" void openblas_set_num_threads(int);

namespace {
// The thread count of the library's parallel regions and of the vendor's.
void set_threads(int t) {
    openblas_set_num_threads(t);
    w01aatn_(&t);
}
void dsgesv(const int* n, const int* nrhs, double* a, const int* lda, int* ipiv, double* b, const int* ldb, double* x,
            const int* ldx, double* work, float* swork, int* iter, int* info) {
    f07acf_(n, nrhs, a, lda, ipiv, b, ldb, x, ldx, work, swork, iter, info);
}
const bool registered = ludrv_bench::register_all(f07aaf_, dsgesv, set_threads);
}  // namespace
