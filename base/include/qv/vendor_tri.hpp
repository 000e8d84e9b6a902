// Vendor routines of the triangular-system routines beyond those in
// qv/vendor.hpp and qv/vendor_level2.hpp: the single-precision level-1 calls
// of the single-precision scaled solves, and the LAPACK
// routines that the triangular engines hand their work to or that their trace
// layers call when CALL_VENDOR is true.
#pragma once
#include "qv/vendor.hpp"
#include "qv/vendor_level2.hpp"

namespace qv::vendor {

// Level 1, single precision
inline Fn<void(const int*, const float*, const float*, const int*, float*, const int*)> saxpy{"saxpy_"};
inline Fn<float(const int*, const float*, const int*, const float*, const int*)> sdot{"sdot_"};
inline Fn<void(const int*, const cplxf*, const cplxf*, const int*, cplxf*, const int*)> caxpy{"caxpy_"};

// Triangular solve and inverse, full storage
inline Fn<void(const char*, const char*, const char*, const int*, const int*, const double*, const int*, double*,
               const int*, int*, len_t, len_t, len_t)>
    dtrtrs{"dtrtrs_"};
inline Fn<void(const char*, const char*, const char*, const int*, const int*, const cplx*, const int*, cplx*,
               const int*, int*, len_t, len_t, len_t)>
    ztrtrs{"ztrtrs_"};
inline Fn<void(const char*, const char*, const int*, double*, const int*, int*, len_t, len_t)> dtrtri{"dtrtri_"};
inline Fn<void(const char*, const char*, const int*, cplx*, const int*, int*, len_t, len_t)> ztrtri{"ztrtri_"};

// Packed and band solves, packed inverse
inline Fn<void(const char*, const char*, const char*, const int*, const int*, const double*, double*, const int*,
               int*, len_t, len_t, len_t)>
    dtptrs{"dtptrs_"};
inline Fn<void(const char*, const char*, const char*, const int*, const int*, const cplx*, cplx*, const int*, int*,
               len_t, len_t, len_t)>
    ztptrs{"ztptrs_"};
inline Fn<void(const char*, const char*, const char*, const int*, const int*, const int*, const double*, const int*,
               double*, const int*, int*, len_t, len_t, len_t)>
    dtbtrs{"dtbtrs_"};
inline Fn<void(const char*, const char*, const char*, const int*, const int*, const int*, const cplx*, const int*,
               cplx*, const int*, int*, len_t, len_t, len_t)>
    ztbtrs{"ztbtrs_"};
inline Fn<void(const char*, const char*, const int*, double*, int*, len_t, len_t)> dtptri{"dtptri_"};
inline Fn<void(const char*, const char*, const int*, cplx*, int*, len_t, len_t)> ztptri{"ztptri_"};

// Condition estimates
inline Fn<void(const char*, const char*, const char*, const int*, const double*, const int*, double*, double*,
               int*, int*, len_t, len_t, len_t)>
    dtrcon{"dtrcon_"};
inline Fn<void(const char*, const char*, const char*, const int*, const cplx*, const int*, double*, cplx*, double*,
               int*, len_t, len_t, len_t)>
    ztrcon{"ztrcon_"};
inline Fn<void(const char*, const char*, const char*, const int*, const double*, double*, double*, int*, int*, len_t,
               len_t, len_t)>
    dtpcon{"dtpcon_"};
inline Fn<void(const char*, const char*, const char*, const int*, const cplx*, double*, cplx*, double*, int*, len_t,
               len_t, len_t)>
    ztpcon{"ztpcon_"};
inline Fn<void(const char*, const char*, const char*, const int*, const int*, const double*, const int*, double*,
               double*, int*, int*, len_t, len_t, len_t)>
    dtbcon{"dtbcon_"};
inline Fn<void(const char*, const char*, const char*, const int*, const int*, const cplx*, const int*, double*,
               cplx*, double*, int*, len_t, len_t, len_t)>
    ztbcon{"ztbcon_"};

// Error bounds
inline Fn<void(const char*, const char*, const char*, const int*, const int*, const double*, const int*,
               const double*, const int*, const double*, const int*, double*, double*, double*, int*, int*, len_t,
               len_t, len_t)>
    dtrrfs{"dtrrfs_"};
inline Fn<void(const char*, const char*, const char*, const int*, const int*, const cplx*, const int*, const cplx*,
               const int*, const cplx*, const int*, double*, double*, cplx*, double*, int*, len_t, len_t, len_t)>
    ztrrfs{"ztrrfs_"};
inline Fn<void(const char*, const char*, const char*, const int*, const int*, const double*, const double*,
               const int*, const double*, const int*, double*, double*, double*, int*, int*, len_t, len_t, len_t)>
    dtprfs{"dtprfs_"};
inline Fn<void(const char*, const char*, const char*, const int*, const int*, const cplx*, const cplx*, const int*,
               const cplx*, const int*, double*, double*, cplx*, double*, int*, len_t, len_t, len_t)>
    ztprfs{"ztprfs_"};
inline Fn<void(const char*, const char*, const char*, const int*, const int*, const int*, const double*, const int*,
               const double*, const int*, const double*, const int*, double*, double*, double*, int*, int*, len_t,
               len_t, len_t)>
    dtbrfs{"dtbrfs_"};
inline Fn<void(const char*, const char*, const char*, const int*, const int*, const int*, const cplx*, const int*,
               const cplx*, const int*, const cplx*, const int*, double*, double*, cplx*, double*, int*, len_t,
               len_t, len_t)>
    ztbrfs{"ztbrfs_"};

}  // namespace qv::vendor
