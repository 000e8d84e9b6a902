// The outside complex level-3 routines that the trace layers of the complex
// matrix-matrix kernels call when CALL_VENDOR is true (zgemm and ztrsm are in
// qv/vendor.hpp), and the real symmetric rank-k update that the real trace
// layers and the positive-definite routines call. Declared as every vendor
// routine is, so a call always reaches OpenBLAS's own definition.
#pragma once
#include "qv/vendor.hpp"

namespace qv::vendor {

inline Fn<void(const char*, const char*, const int*, const int*, const double*, const double*, const int*,
               const double*, double*, const int*, len_t, len_t)>
    dsyrk{"dsyrk_"};
inline Fn<void(const char*, const char*, const int*, const int*, const cplx*, const cplx*, const int*, const cplx*,
               const int*, const cplx*, cplx*, const int*, len_t, len_t)>
    zhemm{"zhemm_"};
inline Fn<void(const char*, const char*, const int*, const int*, const cplx*, const cplx*, const int*, const cplx*,
               const int*, const cplx*, cplx*, const int*, len_t, len_t)>
    zsymm{"zsymm_"};
inline Fn<void(const char*, const char*, const char*, const char*, const int*, const int*, const cplx*, const cplx*,
               const int*, cplx*, const int*, len_t, len_t, len_t, len_t)>
    ztrmm{"ztrmm_"};
inline Fn<void(const char*, const char*, const int*, const int*, const double*, const cplx*, const int*,
               const double*, cplx*, const int*, len_t, len_t)>
    zherk{"zherk_"};
inline Fn<void(const char*, const char*, const int*, const int*, const cplx*, const cplx*, const int*, const cplx*,
               cplx*, const int*, len_t, len_t)>
    zsyrk{"zsyrk_"};
inline Fn<void(const char*, const char*, const int*, const int*, const cplx*, const cplx*, const int*, const cplx*,
               const int*, const double*, cplx*, const int*, len_t, len_t)>
    zher2k{"zher2k_"};
inline Fn<void(const char*, const char*, const int*, const int*, const cplx*, const cplx*, const int*, const cplx*,
               const int*, const cplx*, cplx*, const int*, len_t, len_t)>
    zsyr2k{"zsyr2k_"};

}  // namespace qv::vendor
