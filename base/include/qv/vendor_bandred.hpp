// Vendor LAPACK reductions of band matrices: the symmetric and Hermitian band
// reductions to tridiagonal form (the engines hand their calls to them) and
// the general band reductions to bidiagonal form (tests and benchmarks
// compare this library's own codes with them).
#pragma once
#include "qv/vendor.hpp"

namespace qv::vendor {

inline Fn<void(const char*, const char*, const int*, const int*, double*, const int*, double*, double*, double*,
               const int*, double*, int*, len_t, len_t)>
    dsbtrd{"dsbtrd_"};
inline Fn<void(const char*, const char*, const int*, const int*, cplx*, const int*, double*, double*, cplx*,
               const int*, cplx*, int*, len_t, len_t)>
    zhbtrd{"zhbtrd_"};
inline Fn<void(const char*, const int*, const int*, const int*, const int*, const int*, double*, const int*, double*,
               double*, double*, const int*, double*, const int*, double*, const int*, double*, int*, len_t)>
    dgbbrd{"dgbbrd_"};
inline Fn<void(const char*, const int*, const int*, const int*, const int*, const int*, cplx*, const int*, double*,
               double*, cplx*, const int*, cplx*, const int*, cplx*, const int*, cplx*, double*, int*, len_t)>
    zgbbrd{"zgbbrd_"};

}  // namespace qv::vendor
