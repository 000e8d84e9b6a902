// Vendor LAPACK routines of the symmetric indefinite chapter: the refinement
// routines the refinement engines hand their work to, and every routine the
// trace layers call when CALL_VENDOR is true (the tests and benchmarks
// compare this library's engines with them too).
#pragma once
#include "qv/vendor.hpp"

namespace qv::vendor {

// Full storage (DSYSV ... ZSYTRI), then packed storage (DSPSV ... ZSPTRI).

inline Fn<void(const char*, const int*, const int*, double*, const int*, int*, double*, const int*, double*, const int*, int*, len_t)> dsysv{"dsysv_"};
inline Fn<void(const char*, const char*, const int*, const int*, const double*, const int*, double*, const int*, int*, const double*, const int*, double*, const int*, double*, double*, double*, double*, const int*, int*, int*, len_t, len_t)> dsysvx{"dsysvx_"};
inline Fn<void(const char*, const int*, double*, const int*, int*, double*, const int*, int*, len_t)> dsytrf{"dsytrf_"};
inline Fn<void(const char*, const int*, const int*, const double*, const int*, const int*, double*, const int*, int*, len_t)> dsytrs{"dsytrs_"};
inline Fn<void(const char*, const int*, const double*, const int*, const int*, const double*, double*, double*, int*, int*, len_t)> dsycon{"dsycon_"};
inline Fn<void(const char*, const int*, const int*, const double*, const int*, const double*, const int*, const int*, const double*, const int*, double*, const int*, double*, double*, double*, int*, int*, len_t)> dsyrfs{"dsyrfs_"};
inline Fn<void(const char*, const int*, double*, const int*, const int*, double*, int*, len_t)> dsytri{"dsytri_"};
inline Fn<void(const char*, const int*, const int*, cplx*, const int*, int*, cplx*, const int*, cplx*, const int*, int*, len_t)> zhesv{"zhesv_"};
inline Fn<void(const char*, const char*, const int*, const int*, const cplx*, const int*, cplx*, const int*, int*, const cplx*, const int*, cplx*, const int*, double*, double*, double*, cplx*, const int*, double*, int*, len_t, len_t)> zhesvx{"zhesvx_"};
inline Fn<void(const char*, const int*, cplx*, const int*, int*, cplx*, const int*, int*, len_t)> zhetrf{"zhetrf_"};
inline Fn<void(const char*, const int*, const int*, const cplx*, const int*, const int*, cplx*, const int*, int*, len_t)> zhetrs{"zhetrs_"};
inline Fn<void(const char*, const int*, const cplx*, const int*, const int*, const double*, double*, cplx*, int*, len_t)> zhecon{"zhecon_"};
inline Fn<void(const char*, const int*, const int*, const cplx*, const int*, const cplx*, const int*, const int*, const cplx*, const int*, cplx*, const int*, double*, double*, cplx*, double*, int*, len_t)> zherfs{"zherfs_"};
inline Fn<void(const char*, const int*, cplx*, const int*, const int*, cplx*, int*, len_t)> zhetri{"zhetri_"};
inline Fn<void(const char*, const int*, const int*, cplx*, const int*, int*, cplx*, const int*, cplx*, const int*, int*, len_t)> zsysv{"zsysv_"};
inline Fn<void(const char*, const char*, const int*, const int*, const cplx*, const int*, cplx*, const int*, int*, const cplx*, const int*, cplx*, const int*, double*, double*, double*, cplx*, const int*, double*, int*, len_t, len_t)> zsysvx{"zsysvx_"};
inline Fn<void(const char*, const int*, cplx*, const int*, int*, cplx*, const int*, int*, len_t)> zsytrf{"zsytrf_"};
inline Fn<void(const char*, const int*, const int*, const cplx*, const int*, const int*, cplx*, const int*, int*, len_t)> zsytrs{"zsytrs_"};
inline Fn<void(const char*, const int*, const cplx*, const int*, const int*, const double*, double*, cplx*, int*, len_t)> zsycon{"zsycon_"};
inline Fn<void(const char*, const int*, const int*, const cplx*, const int*, const cplx*, const int*, const int*, const cplx*, const int*, cplx*, const int*, double*, double*, cplx*, double*, int*, len_t)> zsyrfs{"zsyrfs_"};
inline Fn<void(const char*, const int*, cplx*, const int*, const int*, cplx*, int*, len_t)> zsytri{"zsytri_"};

inline Fn<void(const char*, const int*, const int*, double*, int*, double*, const int*, int*, len_t)> dspsv{"dspsv_"};
inline Fn<void(const char*, const char*, const int*, const int*, const double*, double*, int*, const double*, const int*, double*, const int*, double*, double*, double*, double*, int*, int*, len_t, len_t)> dspsvx{"dspsvx_"};
inline Fn<void(const char*, const int*, double*, int*, int*, len_t)> dsptrf{"dsptrf_"};
inline Fn<void(const char*, const int*, const int*, const double*, const int*, double*, const int*, int*, len_t)> dsptrs{"dsptrs_"};
inline Fn<void(const char*, const int*, const double*, const int*, const double*, double*, double*, int*, int*, len_t)> dspcon{"dspcon_"};
inline Fn<void(const char*, const int*, const int*, const double*, const double*, const int*, const double*, const int*, double*, const int*, double*, double*, double*, int*, int*, len_t)> dsprfs{"dsprfs_"};
inline Fn<void(const char*, const int*, double*, const int*, double*, int*, len_t)> dsptri{"dsptri_"};
inline Fn<void(const char*, const int*, const int*, cplx*, int*, cplx*, const int*, int*, len_t)> zhpsv{"zhpsv_"};
inline Fn<void(const char*, const char*, const int*, const int*, const cplx*, cplx*, int*, const cplx*, const int*, cplx*, const int*, double*, double*, double*, cplx*, double*, int*, len_t, len_t)> zhpsvx{"zhpsvx_"};
inline Fn<void(const char*, const int*, cplx*, int*, int*, len_t)> zhptrf{"zhptrf_"};
inline Fn<void(const char*, const int*, const int*, const cplx*, const int*, cplx*, const int*, int*, len_t)> zhptrs{"zhptrs_"};
inline Fn<void(const char*, const int*, const cplx*, const int*, const double*, double*, cplx*, int*, len_t)> zhpcon{"zhpcon_"};
inline Fn<void(const char*, const int*, const int*, const cplx*, const cplx*, const int*, const cplx*, const int*, cplx*, const int*, double*, double*, cplx*, double*, int*, len_t)> zhprfs{"zhprfs_"};
inline Fn<void(const char*, const int*, cplx*, const int*, cplx*, int*, len_t)> zhptri{"zhptri_"};
inline Fn<void(const char*, const int*, const int*, cplx*, int*, cplx*, const int*, int*, len_t)> zspsv{"zspsv_"};
inline Fn<void(const char*, const char*, const int*, const int*, const cplx*, cplx*, int*, const cplx*, const int*, cplx*, const int*, double*, double*, double*, cplx*, double*, int*, len_t, len_t)> zspsvx{"zspsvx_"};
inline Fn<void(const char*, const int*, cplx*, int*, int*, len_t)> zsptrf{"zsptrf_"};
inline Fn<void(const char*, const int*, const int*, const cplx*, const int*, cplx*, const int*, int*, len_t)> zsptrs{"zsptrs_"};
inline Fn<void(const char*, const int*, const cplx*, const int*, const double*, double*, cplx*, int*, len_t)> zspcon{"zspcon_"};
inline Fn<void(const char*, const int*, const int*, const cplx*, const cplx*, const int*, const cplx*, const int*, cplx*, const int*, double*, double*, cplx*, double*, int*, len_t)> zsprfs{"zsprfs_"};
inline Fn<void(const char*, const int*, cplx*, const int*, cplx*, int*, len_t)> zsptri{"zsptri_"};

}  // namespace qv::vendor
