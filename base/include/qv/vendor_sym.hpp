// Vendor LAPACK routines of the symmetric indefinite chapter, bound for the
// tests and benchmarks that compare this library's engines with them.
#pragma once
#include "qv/vendor.hpp"

namespace qv::vendor {

// Full storage: factorisation, solve, inverse.
inline Fn<void(const char*, const int*, double*, const int*, int*, double*, const int*, int*, len_t)> dsytrf{
    "dsytrf_"};
inline Fn<void(const char*, const int*, cplx*, const int*, int*, cplx*, const int*, int*, len_t)> zhetrf{"zhetrf_"};
inline Fn<void(const char*, const int*, cplx*, const int*, int*, cplx*, const int*, int*, len_t)> zsytrf{"zsytrf_"};
inline Fn<void(const char*, const int*, const int*, const double*, const int*, const int*, double*, const int*, int*,
               len_t)>
    dsytrs{"dsytrs_"};
inline Fn<void(const char*, const int*, double*, const int*, const int*, double*, int*, len_t)> dsytri{"dsytri_"};

// Packed storage: factorisation and solve.
inline Fn<void(const char*, const int*, double*, int*, int*, len_t)> dsptrf{"dsptrf_"};
inline Fn<void(const char*, const int*, cplx*, int*, int*, len_t)> zhptrf{"zhptrf_"};
inline Fn<void(const char*, const int*, cplx*, int*, int*, len_t)> zsptrf{"zsptrf_"};
inline Fn<void(const char*, const int*, const int*, const double*, const int*, double*, const int*, int*, len_t)>
    dsptrs{"dsptrs_"};

}  // namespace qv::vendor
