// Vendor anchors of the benchmark of the library's own band LU and band
// solves, in a process that does not load this library (the vendor's GBTRF
// calls DTRSM by name). Linked to OpenBLAS alone; the case names carry the
// library routine they pair with. Run by f07_band_own_ratios.py.
#include "f07_band_own_cases.hpp"

extern "C" {
void dgbtrf_(const int*, const int*, const int*, const int*, double*, const int*, int*, int*);
void dgbtrs_(const char*, const int*, const int*, const int*, const int*, const double*, const int*, const int*,
             double*, const int*, int*, std::size_t);
}

namespace {
using namespace band_own_bench;

const bool registered = [] {
    const Factor lu = [](int m, int n, int kl, int ku, double* ab, int ldab, int* ipiv, int* info) {
        dgbtrf_(&m, &n, &kl, &ku, ab, &ldab, ipiv, info);
    };
    const Solve trs = [](const char* t, int n, int kl, int ku, int nrhs, const double* ab, int ldab, const int* ipiv,
                         double* b, int ldb, int* info) {
        dgbtrs_(t, &n, &kl, &ku, &nrhs, ab, &ldab, ipiv, b, &ldb, info, 1);
    };
    for (const char* own : {"f07bdyn", "f07bdnn"}) register_factor(std::string("all/dgbtrf/") + own, lu);
    for (const char* own : {"f07bdmn", "engine"}) register_factor(std::string("one/dgbtrf/") + own, lu);
    for (const char* own : {"f07beyn", "f07bezn"}) register_solve(std::string("all/dgbtrs/") + own, lu, trs);
    return true;
}();
}  // namespace
