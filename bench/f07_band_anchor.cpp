// Vendor anchors of the band and tridiagonal benchmark, in a process that does
// not load this library: the vendor's DGBSVX factorises through DGBTRF, which
// calls DTRSM by name (in a process with this library, this library's dtrsm).
// Linked to OpenBLAS alone; run beside f07_band_bench by f07_band_ratios.py.
#include "f07_band_cases.hpp"

extern "C" {
void dgbsvx_(const char*, const char*, const int*, const int*, const int*, const int*, double*, const int*, double*,
             const int*, int*, char*, double*, double*, double*, const int*, double*, const int*, double*, double*,
             double*, double*, int*, int*, std::size_t, std::size_t, std::size_t);
void dgttrf_(const int*, double*, double*, double*, double*, int*, int*);
void dgttrs_(const char*, const int*, const int*, const double*, const double*, const double*, const double*,
             const int*, double*, const int*, int*, std::size_t);
void dgtsv_(const int*, const int*, double*, double*, double*, double*, const int*, int*);
void dgtsvx_(const char*, const char*, const int*, const int*, const double*, const double*, const double*, double*,
             double*, double*, double*, int*, const double*, const int*, double*, const int*, double*, double*,
             double*, double*, int*, int*, std::size_t, std::size_t);
}

namespace {
const bool registered = [] {
    // Generic lambdas convert to the pointer types of Routines and append the hidden lengths.
    const band_bench::Routines r{[](auto... a) { dgbsvx_(a..., 1, 1, 1); }, dgttrf_,
                                 [](auto... a) { dgttrs_(a..., 1); }, dgtsv_,
                                 [](auto... a) { dgtsvx_(a..., 1, 1); }};
    band_bench::register_own(r);
    return true;
}();
}  // namespace
