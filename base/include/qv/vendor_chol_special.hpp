// Vendor routines of the rectangular full packed, pivoted and mixed-precision
// positive-definite routines beyond those in qv/vendor.hpp,
// qv/vendor_level2.hpp, qv/vendor_level3.hpp and qv/vendor_lu.hpp: the
// single-precision BLAS of the single-precision Cholesky kernels, and the
// LAPACK names this library also exports (bound for the tests and benchmarks
// that compare with the vendor: a call always reaches OpenBLAS's own
// definition).
#pragma once
#include "qv/vendor.hpp"

namespace qv::vendor {

// Single precision.
inline Fn<void(const char*, const int*, const int*, const float*, const float*, const int*, const float*, const int*,
               const float*, float*, const int*, len_t)>
    sgemv{"sgemv_"};
inline Fn<void(const char*, const int*, const int*, const cplxf*, const cplxf*, const int*, const cplxf*, const int*,
               const cplxf*, cplxf*, const int*, len_t)>
    cgemv{"cgemv_"};
inline Fn<void(const char*, const char*, const int*, const int*, const float*, const float*, const int*, const float*,
               float*, const int*, len_t, len_t)>
    ssyrk{"ssyrk_"};
inline Fn<void(const char*, const char*, const int*, const int*, const float*, const cplxf*, const int*, const float*,
               cplxf*, const int*, len_t, len_t)>
    cherk{"cherk_"};

// The published LAPACK names.
inline Fn<void(const char*, const char*, const int*, double*, int*, len_t, len_t)> dpftrf{"dpftrf_"};
inline Fn<void(const char*, const char*, const int*, cplx*, int*, len_t, len_t)> zpftrf{"zpftrf_"};
inline Fn<void(const char*, const char*, const int*, const int*, const double*, double*, const int*, int*, len_t,
               len_t)>
    dpftrs{"dpftrs_"};
inline Fn<void(const char*, const char*, const int*, const int*, const cplx*, cplx*, const int*, int*, len_t, len_t)>
    zpftrs{"zpftrs_"};
inline Fn<void(const char*, const char*, const int*, double*, int*, len_t, len_t)> dpftri{"dpftri_"};
inline Fn<void(const char*, const char*, const int*, cplx*, int*, len_t, len_t)> zpftri{"zpftri_"};
inline Fn<void(const char*, const char*, const char*, const int*, double*, int*, len_t, len_t, len_t)> dtftri{
    "dtftri_"};
inline Fn<void(const char*, const char*, const char*, const int*, cplx*, int*, len_t, len_t, len_t)> ztftri{
    "ztftri_"};
inline Fn<void(const char*, const int*, double*, const int*, int*, int*, const double*, double*, int*, len_t)> dpstrf{
    "dpstrf_"};
inline Fn<void(const char*, const int*, cplx*, const int*, int*, int*, const double*, double*, int*, len_t)> zpstrf{
    "zpstrf_"};
inline Fn<void(const char*, const int*, const int*, double*, const int*, const double*, const int*, double*,
               const int*, double*, float*, int*, int*, len_t)>
    dsposv{"dsposv_"};
inline Fn<void(const char*, const int*, const int*, cplx*, const int*, const cplx*, const int*, cplx*, const int*,
               cplx*, cplxf*, double*, int*, int*, len_t)>
    zcposv{"zcposv_"};

}  // namespace qv::vendor
