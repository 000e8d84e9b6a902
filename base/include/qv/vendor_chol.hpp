// Vendor routines of the positive-definite routines beyond those in
// qv/vendor.hpp, qv/vendor_level2.hpp and qv/vendor_level3.hpp (which has
// the real symmetric rank-k update): the LAPACK routines that the packed,
// band and tridiagonal engines hand their work to or that their trace layers
// call when CALL_VENDOR is true. The
// full-storage LAPACK names are bound too, for tests and benchmarks that
// compare with the vendor: this library exports dpotrf and its kin itself.
#pragma once
#include "qv/vendor.hpp"
#include "qv/vendor_level3.hpp"

namespace qv::vendor {

// Full storage
inline Fn<void(const char*, const int*, double*, const int*, int*, len_t)> dpotrf{"dpotrf_"};
inline Fn<void(const char*, const int*, cplx*, const int*, int*, len_t)> zpotrf{"zpotrf_"};
inline Fn<void(const char*, const int*, const int*, const double*, const int*, double*, const int*, int*, len_t)>
    dpotrs{"dpotrs_"};
inline Fn<void(const char*, const int*, const int*, const cplx*, const int*, cplx*, const int*, int*, len_t)>
    zpotrs{"zpotrs_"};
inline Fn<void(const char*, const int*, const int*, double*, const int*, double*, const int*, int*, len_t)>
    dposv{"dposv_"};
inline Fn<void(const char*, const int*, const int*, cplx*, const int*, cplx*, const int*, int*, len_t)> zposv{
    "zposv_"};

// Packed storage
inline Fn<void(const char*, const int*, double*, int*, len_t)> dpptrf{"dpptrf_"};
inline Fn<void(const char*, const int*, cplx*, int*, len_t)> zpptrf{"zpptrf_"};
inline Fn<void(const char*, const int*, const int*, const double*, double*, const int*, int*, len_t)> dpptrs{
    "dpptrs_"};
inline Fn<void(const char*, const int*, const int*, const cplx*, cplx*, const int*, int*, len_t)> zpptrs{
    "zpptrs_"};
inline Fn<void(const char*, const int*, const int*, double*, double*, const int*, int*, len_t)> dppsv{"dppsv_"};
inline Fn<void(const char*, const int*, const int*, cplx*, cplx*, const int*, int*, len_t)> zppsv{"zppsv_"};

// Band storage
inline Fn<void(const char*, const int*, const int*, double*, const int*, int*, len_t)> dpbtrf{"dpbtrf_"};
inline Fn<void(const char*, const int*, const int*, cplx*, const int*, int*, len_t)> zpbtrf{"zpbtrf_"};
inline Fn<void(const char*, const int*, const int*, const int*, const double*, const int*, double*, const int*, int*,
               len_t)>
    dpbtrs{"dpbtrs_"};
inline Fn<void(const char*, const int*, const int*, const int*, const cplx*, const int*, cplx*, const int*, int*,
               len_t)>
    zpbtrs{"zpbtrs_"};
inline Fn<void(const char*, const int*, const int*, const int*, double*, const int*, double*, const int*, int*, len_t)>
    dpbsv{"dpbsv_"};
inline Fn<void(const char*, const int*, const int*, const int*, cplx*, const int*, cplx*, const int*, int*, len_t)>
    zpbsv{"zpbsv_"};

// Tridiagonal
inline Fn<void(const int*, double*, double*, int*)> dpttrf{"dpttrf_"};
inline Fn<void(const int*, double*, cplx*, int*)> zpttrf{"zpttrf_"};
inline Fn<void(const int*, const int*, const double*, const double*, double*, const int*, int*)> dpttrs{"dpttrs_"};
inline Fn<void(const char*, const int*, const int*, const double*, const cplx*, cplx*, const int*, int*, len_t)>
    zpttrs{"zpttrs_"};
inline Fn<void(const int*, const int*, double*, double*, double*, const int*, int*)> dptsv{"dptsv_"};
inline Fn<void(const int*, const int*, double*, cplx*, cplx*, const int*, int*)> zptsv{"zptsv_"};

// Condition estimates from the Cholesky factors (the positive-definite
// expert drivers of the one-call chapter).
inline Fn<void(const char*, const int*, const double*, const int*, const double*, double*, double*, int*, int*,
               len_t)>
    dpocon{"dpocon_"};
inline Fn<void(const char*, const int*, const cplx*, const int*, const double*, double*, cplx*, double*, int*,
               len_t)>
    zpocon{"zpocon_"};
inline Fn<void(const char*, const int*, const double*, const double*, double*, double*, int*, int*, len_t)> dppcon{
    "dppcon_"};
inline Fn<void(const char*, const int*, const cplx*, const double*, double*, cplx*, double*, int*, len_t)> zppcon{
    "zppcon_"};
inline Fn<void(const char*, const int*, const int*, const double*, const int*, const double*, double*, double*, int*,
               int*, len_t)>
    dpbcon{"dpbcon_"};
inline Fn<void(const char*, const int*, const int*, const cplx*, const int*, const double*, double*, cplx*, double*,
               int*, len_t)>
    zpbcon{"zpbcon_"};
inline Fn<void(const int*, const double*, const double*, const double*, double*, double*, int*)> dptcon{"dptcon_"};
inline Fn<void(const int*, const double*, const cplx*, const double*, double*, double*, int*)> zptcon{"zptcon_"};

}  // namespace qv::vendor
