// The vendor's level-2 routines, called by the matrix-vector trace layers
// when CALL_VENDOR is true. Hidden lengths as size_t.
#pragma once
#include "qv/vendor.hpp"

namespace qv::vendor {

inline Fn<void(const char*, const int*, const int*, const double*, const double*, const int*, const double*,
               const int*, const double*, double*, const int*, len_t)>
    dgemv{"dgemv_"};
inline Fn<void(const char*, const int*, const int*, const cplx*, const cplx*, const int*, const cplx*, const int*,
               const cplx*, cplx*, const int*, len_t)>
    zgemv{"zgemv_"};
inline Fn<void(const char*, const int*, const int*, const int*, const int*, const double*, const double*,
               const int*, const double*, const int*, const double*, double*, const int*, len_t)>
    dgbmv{"dgbmv_"};
inline Fn<void(const char*, const int*, const int*, const int*, const int*, const cplx*, const cplx*, const int*,
               const cplx*, const int*, const cplx*, cplx*, const int*, len_t)>
    zgbmv{"zgbmv_"};
inline Fn<void(const char*, const int*, const double*, const double*, const int*, const double*, const int*,
               const double*, double*, const int*, len_t)>
    dsymv{"dsymv_"};
inline Fn<void(const char*, const int*, const cplx*, const cplx*, const int*, const cplx*, const int*, const cplx*,
               cplx*, const int*, len_t)>
    zhemv{"zhemv_"};
inline Fn<void(const char*, const int*, const int*, const double*, const double*, const int*, const double*,
               const int*, const double*, double*, const int*, len_t)>
    dsbmv{"dsbmv_"};
inline Fn<void(const char*, const int*, const int*, const cplx*, const cplx*, const int*, const cplx*, const int*,
               const cplx*, cplx*, const int*, len_t)>
    zhbmv{"zhbmv_"};
inline Fn<void(const char*, const int*, const double*, const double*, const double*, const int*, const double*,
               double*, const int*, len_t)>
    dspmv{"dspmv_"};
inline Fn<void(const char*, const int*, const cplx*, const cplx*, const cplx*, const int*, const cplx*, cplx*,
               const int*, len_t)>
    zhpmv{"zhpmv_"};
inline Fn<void(const char*, const char*, const char*, const int*, const double*, const int*, double*, const int*,
               len_t, len_t, len_t)>
    dtrmv{"dtrmv_"};
inline Fn<void(const char*, const char*, const char*, const int*, const int*, const double*, const int*, double*,
               const int*, len_t, len_t, len_t)>
    dtbmv{"dtbmv_"};
inline Fn<void(const char*, const char*, const char*, const int*, const double*, double*, const int*, len_t, len_t,
               len_t)>
    dtpmv{"dtpmv_"};
inline Fn<void(const char*, const char*, const char*, const int*, const cplx*, const int*, cplx*, const int*, len_t,
               len_t, len_t)>
    ztrmv{"ztrmv_"};
inline Fn<void(const char*, const char*, const char*, const int*, const int*, const cplx*, const int*, cplx*,
               const int*, len_t, len_t, len_t)>
    ztbmv{"ztbmv_"};
inline Fn<void(const char*, const char*, const char*, const int*, const cplx*, cplx*, const int*, len_t, len_t,
               len_t)>
    ztpmv{"ztpmv_"};
inline Fn<void(const char*, const char*, const char*, const int*, const double*, const int*, double*, const int*,
               len_t, len_t, len_t)>
    dtrsv{"dtrsv_"};
inline Fn<void(const char*, const char*, const char*, const int*, const int*, const double*, const int*, double*,
               const int*, len_t, len_t, len_t)>
    dtbsv{"dtbsv_"};
inline Fn<void(const char*, const char*, const char*, const int*, const double*, double*, const int*, len_t, len_t,
               len_t)>
    dtpsv{"dtpsv_"};
inline Fn<void(const char*, const char*, const char*, const int*, const cplx*, const int*, cplx*, const int*, len_t,
               len_t, len_t)>
    ztrsv{"ztrsv_"};
inline Fn<void(const char*, const char*, const char*, const int*, const int*, const cplx*, const int*, cplx*,
               const int*, len_t, len_t, len_t)>
    ztbsv{"ztbsv_"};
inline Fn<void(const char*, const char*, const char*, const int*, const cplx*, cplx*, const int*, len_t, len_t,
               len_t)>
    ztpsv{"ztpsv_"};
inline Fn<void(const int*, const int*, const double*, const double*, const int*, const double*, const int*, double*,
               const int*)>
    dger{"dger_"};
inline Fn<void(const int*, const int*, const cplx*, const cplx*, const int*, const cplx*, const int*, cplx*,
               const int*)>
    zgeru{"zgeru_"};
inline Fn<void(const int*, const int*, const cplx*, const cplx*, const int*, const cplx*, const int*, cplx*,
               const int*)>
    zgerc{"zgerc_"};
inline Fn<void(const char*, const int*, const double*, const double*, const int*, double*, const int*, len_t)> dsyr{
    "dsyr_"};
inline Fn<void(const char*, const int*, const double*, const double*, const int*, double*, len_t)> dspr{"dspr_"};
inline Fn<void(const char*, const int*, const double*, const double*, const int*, const double*, const int*,
               double*, const int*, len_t)>
    dsyr2{"dsyr2_"};
inline Fn<void(const char*, const int*, const double*, const double*, const int*, const double*, const int*,
               double*, len_t)>
    dspr2{"dspr2_"};
inline Fn<void(const char*, const int*, const double*, const cplx*, const int*, cplx*, const int*, len_t)> zher{
    "zher_"};
inline Fn<void(const char*, const int*, const double*, const cplx*, const int*, cplx*, len_t)> zhpr{"zhpr_"};
inline Fn<void(const char*, const int*, const cplx*, const cplx*, const int*, const cplx*, const int*, cplx*,
               const int*, len_t)>
    zher2{"zher2_"};
inline Fn<void(const char*, const int*, const cplx*, const cplx*, const int*, const cplx*, const int*, cplx*,
               len_t)>
    zhpr2{"zhpr2_"};

// Single precision, triangular solves.
inline Fn<void(const char*, const char*, const char*, const int*, const float*, const int*, float*, const int*,
               len_t, len_t, len_t)>
    strsv{"strsv_"};
inline Fn<void(const char*, const char*, const char*, const int*, const cplxf*, const int*, cplxf*, const int*,
               len_t, len_t, len_t)>
    ctrsv{"ctrsv_"};

}  // namespace qv::vendor
