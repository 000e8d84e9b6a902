// Vendor LAPACK routines of the tridiagonal eigensolvers: the tail-call
// engines hand their work to them, and tests and benchmarks compare this
// library's own engines with them.
#pragma once
#include "qv/vendor.hpp"

namespace qv::vendor {

inline Fn<void(const int*, double*, double*, int*)> dsterf{"dsterf_"};
inline Fn<void(const char*, const int*, double*, double*, double*, const int*, double*, int*, len_t)> dsteqr{
    "dsteqr_"};
inline Fn<void(const char*, const int*, double*, double*, cplx*, const int*, double*, int*, len_t)> zsteqr{"zsteqr_"};
inline Fn<void(const char*, const char*, const int*, const double*, const double*, const int*, const int*,
               const double*, const double*, const double*, int*, int*, double*, int*, int*, double*, int*, int*,
               len_t, len_t)>
    dstebz{"dstebz_"};
inline Fn<void(const int*, const double*, const double*, const int*, const double*, const int*, const int*, double*,
               const int*, double*, int*, int*, int*)>
    dstein{"dstein_"};
inline Fn<void(const int*, const double*, const double*, const int*, const double*, const int*, const int*, cplx*,
               const int*, double*, int*, int*, int*)>
    zstein{"zstein_"};

}  // namespace qv::vendor
