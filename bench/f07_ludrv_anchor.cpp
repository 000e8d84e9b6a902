// Vendor anchors of the general-system driver benchmark, in a process that
// does not load this library: the vendor's DSGESV calls DGETRS by name,
// which in a process with this library would run this library's dgetrs.
// Linked to OpenBLAS alone; run beside f07_ludrv_bench by f07_ludrv_ratios.py.
#include <omp.h>

#include "f07_ludrv_cases.hpp"

extern "C" {
void openblas_set_num_threads(int);
void dgesv_(const int*, const int*, double*, const int*, int*, double*, const int*, int*);
void dsgesv_(const int*, const int*, double*, const int*, int*, double*, const int*, double*, const int*, double*,
             float*, int*, int*);
}

namespace {
void set_threads(int t) {
    openblas_set_num_threads(t);
    omp_set_num_threads(t);
}
const bool registered = ludrv_bench::register_all(dgesv_, dsgesv_, set_threads);
}  // namespace
