// The outside routines that the LU factorisations and solves call: the
// vendor's own LU factorisation (the thin user routines pass their work to
// it), the matrix-vector solves and updates of the factorisation kernels, and
// the single-precision BLAS of the single-precision LU. Declared as every
// vendor routine is, so a call always reaches OpenBLAS's own definition.
#pragma once
#include "qv/vendor.hpp"

namespace qv::vendor {

using cplxf = std::complex<float>;

// LU factorisation and solve (dgetrs and zgetrs serve only the benchmarks'
// and tests' comparisons: this library answers to those names itself).
inline Fn<void(const int*, const int*, double*, const int*, int*, int*)> dgetrf{"dgetrf_"};
inline Fn<void(const int*, const int*, cplx*, const int*, int*, int*)> zgetrf{"zgetrf_"};
inline Fn<void(const char*, const int*, const int*, const double*, const int*, const int*, double*, const int*, int*,
               len_t)>
    dgetrs{"dgetrs_"};
inline Fn<void(const char*, const int*, const int*, const cplx*, const int*, const int*, cplx*, const int*, int*,
               len_t)>
    zgetrs{"zgetrs_"};

// Double precision, matrix-vector.
inline Fn<void(const char*, const char*, const char*, const int*, const double*, const int*, double*, const int*,
               len_t, len_t, len_t)>
    dtrsv{"dtrsv_"};
inline Fn<void(const char*, const char*, const char*, const int*, const cplx*, const int*, cplx*, const int*, len_t,
               len_t, len_t)>
    ztrsv{"ztrsv_"};
inline Fn<void(const int*, const int*, const double*, const double*, const int*, const double*, const int*, double*,
               const int*)>
    dger{"dger_"};
inline Fn<void(const int*, const int*, const cplx*, const cplx*, const int*, const cplx*, const int*, cplx*,
               const int*)>
    zgeru{"zgeru_"};

// Single precision.
inline Fn<int(const int*, const float*, const int*)> isamax{"isamax_"};
inline Fn<int(const int*, const cplxf*, const int*)> icamax{"icamax_"};
inline Fn<void(const int*, float*, const int*, float*, const int*)> sswap{"sswap_"};
inline Fn<void(const int*, cplxf*, const int*, cplxf*, const int*)> cswap{"cswap_"};
inline Fn<void(const int*, const cplxf*, cplxf*, const int*)> cscal{"cscal_"};
inline Fn<void(const int*, const int*, const float*, const float*, const int*, const float*, const int*, float*,
               const int*)>
    sger{"sger_"};
inline Fn<void(const int*, const int*, const cplxf*, const cplxf*, const int*, const cplxf*, const int*, cplxf*,
               const int*)>
    cgeru{"cgeru_"};
inline Fn<void(const char*, const char*, const int*, const int*, const int*, const float*, const float*, const int*,
               const float*, const int*, const float*, float*, const int*, len_t, len_t)>
    sgemm{"sgemm_"};
inline Fn<void(const char*, const char*, const int*, const int*, const int*, const cplxf*, const cplxf*, const int*,
               const cplxf*, const int*, const cplxf*, cplxf*, const int*, len_t, len_t)>
    cgemm{"cgemm_"};
inline Fn<void(const char*, const char*, const char*, const char*, const int*, const int*, const float*,
               const float*, const int*, float*, const int*, len_t, len_t, len_t, len_t)>
    strsm{"strsm_"};
inline Fn<void(const char*, const char*, const char*, const char*, const int*, const int*, const cplxf*,
               const cplxf*, const int*, cplxf*, const int*, len_t, len_t, len_t, len_t)>
    ctrsm{"ctrsm_"};
inline Fn<void(const char*, const char*, const char*, const int*, const float*, const int*, float*, const int*,
               len_t, len_t, len_t)>
    strsv{"strsv_"};
inline Fn<void(const char*, const char*, const char*, const int*, const cplxf*, const int*, cplxf*, const int*,
               len_t, len_t, len_t)>
    ctrsv{"ctrsv_"};

}  // namespace qv::vendor
