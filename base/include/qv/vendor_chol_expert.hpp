// Vendor routines of the positive-definite expert routines: the LAPACK
// routines that the refinement engines hand their work to, and those that
// the trace layers call when CALL_VENDOR is true. dposvx and zposvx are bound
// too, for tests and benchmarks that compare with the vendor: this library
// exports those names itself.
#pragma once
#include "qv/vendor.hpp"

namespace qv::vendor {

inline Fn<void(const int*, const double*, const int*, double*, double*, double*, int*)> dpoequ{"dpoequ_"};
inline Fn<void(const int*, const cplx*, const int*, double*, double*, double*, int*)> zpoequ{"zpoequ_"};
inline Fn<void(const char*, const int*, const double*, double*, double*, double*, int*, len_t)> dppequ{"dppequ_"};
inline Fn<void(const char*, const int*, const cplx*, double*, double*, double*, int*, len_t)> zppequ{"zppequ_"};
inline Fn<void(const char*, const int*, const int*, const double*, const int*, double*, double*, double*, int*, len_t)> dpbequ{"dpbequ_"};
inline Fn<void(const char*, const int*, const int*, const cplx*, const int*, double*, double*, double*, int*, len_t)> zpbequ{"zpbequ_"};
inline Fn<void(const char*, const int*, const double*, const int*, const double*, double*, double*, int*, int*, len_t)> dpocon{"dpocon_"};
inline Fn<void(const char*, const int*, const cplx*, const int*, const double*, double*, cplx*, double*, int*, len_t)> zpocon{"zpocon_"};
inline Fn<void(const char*, const int*, const double*, const double*, double*, double*, int*, int*, len_t)> dppcon{"dppcon_"};
inline Fn<void(const char*, const int*, const cplx*, const double*, double*, cplx*, double*, int*, len_t)> zppcon{"zppcon_"};
inline Fn<void(const char*, const int*, const int*, const double*, const int*, const double*, double*, double*, int*, int*, len_t)> dpbcon{"dpbcon_"};
inline Fn<void(const char*, const int*, const int*, const cplx*, const int*, const double*, double*, cplx*, double*, int*, len_t)> zpbcon{"zpbcon_"};
inline Fn<void(const int*, const double*, const double*, const double*, double*, double*, int*)> dptcon{"dptcon_"};
inline Fn<void(const int*, const double*, const cplx*, const double*, double*, double*, int*)> zptcon{"zptcon_"};
inline Fn<void(const char*, const int*, const int*, const double*, const int*, const double*, const int*, const double*, const int*, double*, const int*, double*, double*, double*, int*, int*, len_t)> dporfs{"dporfs_"};
inline Fn<void(const char*, const int*, const int*, const cplx*, const int*, const cplx*, const int*, const cplx*, const int*, cplx*, const int*, double*, double*, cplx*, double*, int*, len_t)> zporfs{"zporfs_"};
inline Fn<void(const char*, const int*, const int*, const double*, const double*, const double*, const int*, double*, const int*, double*, double*, double*, int*, int*, len_t)> dpprfs{"dpprfs_"};
inline Fn<void(const char*, const int*, const int*, const cplx*, const cplx*, const cplx*, const int*, cplx*, const int*, double*, double*, cplx*, double*, int*, len_t)> zpprfs{"zpprfs_"};
inline Fn<void(const char*, const int*, const int*, const int*, const double*, const int*, const double*, const int*, const double*, const int*, double*, const int*, double*, double*, double*, int*, int*, len_t)> dpbrfs{"dpbrfs_"};
inline Fn<void(const char*, const int*, const int*, const int*, const cplx*, const int*, const cplx*, const int*, const cplx*, const int*, cplx*, const int*, double*, double*, cplx*, double*, int*, len_t)> zpbrfs{"zpbrfs_"};
inline Fn<void(const int*, const int*, const double*, const double*, const double*, const double*, const double*, const int*, double*, const int*, double*, double*, double*, int*)> dptrfs{"dptrfs_"};
inline Fn<void(const char*, const int*, const int*, const double*, const cplx*, const double*, const cplx*, const cplx*, const int*, cplx*, const int*, double*, double*, cplx*, double*, int*, len_t)> zptrfs{"zptrfs_"};
inline Fn<void(const char*, const char*, const int*, const int*, double*, const int*, double*, const int*, char*, double*, double*, const int*, double*, const int*, double*, double*, double*, double*, int*, int*, len_t, len_t, len_t)> dposvx{"dposvx_"};
inline Fn<void(const char*, const char*, const int*, const int*, cplx*, const int*, cplx*, const int*, char*, double*, cplx*, const int*, cplx*, const int*, double*, double*, double*, cplx*, double*, int*, len_t, len_t, len_t)> zposvx{"zposvx_"};
inline Fn<void(const char*, const char*, const int*, const int*, double*, double*, char*, double*, double*, const int*, double*, const int*, double*, double*, double*, double*, int*, int*, len_t, len_t, len_t)> dppsvx{"dppsvx_"};
inline Fn<void(const char*, const char*, const int*, const int*, cplx*, cplx*, char*, double*, cplx*, const int*, cplx*, const int*, double*, double*, double*, cplx*, double*, int*, len_t, len_t, len_t)> zppsvx{"zppsvx_"};
inline Fn<void(const char*, const char*, const int*, const int*, const int*, double*, const int*, double*, const int*, char*, double*, double*, const int*, double*, const int*, double*, double*, double*, double*, int*, int*, len_t, len_t, len_t)> dpbsvx{"dpbsvx_"};
inline Fn<void(const char*, const char*, const int*, const int*, const int*, cplx*, const int*, cplx*, const int*, char*, double*, cplx*, const int*, cplx*, const int*, double*, double*, double*, cplx*, double*, int*, len_t, len_t, len_t)> zpbsvx{"zpbsvx_"};
inline Fn<void(const char*, const int*, const int*, const double*, const double*, double*, double*, const double*, const int*, double*, const int*, double*, double*, double*, double*, int*, len_t)> dptsvx{"dptsvx_"};
inline Fn<void(const char*, const int*, const int*, const double*, const cplx*, double*, cplx*, const cplx*, const int*, cplx*, const int*, double*, double*, double*, cplx*, double*, int*, len_t)> zptsvx{"zptsvx_"};
inline Fn<void(const char*, const int*, double*, const int*, int*, len_t)> dpotri{"dpotri_"};
inline Fn<void(const char*, const int*, cplx*, const int*, int*, len_t)> zpotri{"zpotri_"};
inline Fn<void(const char*, const int*, double*, int*, len_t)> dpptri{"dpptri_"};
inline Fn<void(const char*, const int*, cplx*, int*, len_t)> zpptri{"zpptri_"};

}  // namespace qv::vendor
