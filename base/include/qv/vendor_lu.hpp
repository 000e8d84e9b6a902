// The outside routines that the LU factorisations and solves call: the
// vendor's own LU factorisation (the thin user routines pass their work to
// it) and the single-precision BLAS of the single-precision LU; the
// matrix-vector solves and updates of the factorisation kernels come from
// qv/vendor_level2.hpp. Declared as every vendor routine is, so a call always
// reaches OpenBLAS's own definition.
#pragma once
#include "qv/vendor.hpp"
#include "qv/vendor_level2.hpp"

namespace qv::vendor {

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

// Single precision.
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

// The drivers and their helpers: refinement (the engines pass their work to
// dgerfs and zgerfs) and the routines the trace layers call when
// CALL_VENDOR is true.
inline Fn<void(const char*, const int*, const int*, const double*, const int*, const double*, const int*, const int*,
               const double*, const int*, double*, const int*, double*, double*, double*, int*, int*, len_t)>
    dgerfs{"dgerfs_"};
inline Fn<void(const char*, const int*, const int*, const cplx*, const int*, const cplx*, const int*, const int*,
               const cplx*, const int*, cplx*, const int*, double*, double*, cplx*, double*, int*, len_t)>
    zgerfs{"zgerfs_"};
inline Fn<void(const int*, const int*, double*, const int*, int*, double*, const int*, int*)> dgesv{"dgesv_"};
inline Fn<void(const int*, const int*, cplx*, const int*, int*, cplx*, const int*, int*)> zgesv{"zgesv_"};
inline Fn<void(const char*, const char*, const int*, const int*, double*, const int*, double*, const int*, int*, char*,
               double*, double*, double*, const int*, double*, const int*, double*, double*, double*, double*, int*,
               int*, len_t, len_t, len_t)>
    dgesvx{"dgesvx_"};
inline Fn<void(const char*, const char*, const int*, const int*, cplx*, const int*, cplx*, const int*, int*, char*,
               double*, double*, cplx*, const int*, cplx*, const int*, double*, double*, double*, cplx*, double*,
               int*, len_t, len_t, len_t)>
    zgesvx{"zgesvx_"};
inline Fn<void(const int*, const int*, const double*, const int*, double*, double*, double*, double*, double*, int*)>
    dgeequ{"dgeequ_"};
inline Fn<void(const int*, const int*, const cplx*, const int*, double*, double*, double*, double*, double*, int*)>
    zgeequ{"zgeequ_"};
inline Fn<void(const char*, const int*, const double*, const int*, const double*, double*, double*, int*, int*,
               len_t)>
    dgecon{"dgecon_"};
inline Fn<void(const char*, const int*, const cplx*, const int*, const double*, double*, cplx*, double*, int*, len_t)>
    zgecon{"zgecon_"};
inline Fn<void(const int*, double*, const int*, const int*, double*, const int*, int*)> dgetri{"dgetri_"};
inline Fn<void(const int*, cplx*, const int*, const int*, cplx*, const int*, int*)> zgetri{"zgetri_"};

}  // namespace qv::vendor
