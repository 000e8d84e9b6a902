// Vendor LAPACK routines of the general band and tridiagonal systems: the
// band LU, solve and refinement that the thin engines hand their work to, the
// tridiagonal refinement behind the expert drivers, and the routines of the
// same names that the trace layers call when CALL_VENDOR is true (and that
// tests and benchmarks compare against).
#pragma once
#include "qv/vendor.hpp"

namespace qv::vendor {

// Band LU, solve, simple driver
inline Fn<void(const int*, const int*, const int*, const int*, double*, const int*, int*, int*)> dgbtrf{"dgbtrf_"};
inline Fn<void(const int*, const int*, const int*, const int*, cplx*, const int*, int*, int*)> zgbtrf{"zgbtrf_"};
// The unblocked band LU (compared against by the library's own factorisations)
inline Fn<void(const int*, const int*, const int*, const int*, double*, const int*, int*, int*)> dgbtf2{"dgbtf2_"};
inline Fn<void(const int*, const int*, const int*, const int*, cplx*, const int*, int*, int*)> zgbtf2{"zgbtf2_"};
inline Fn<void(const char*, const int*, const int*, const int*, const int*, const double*, const int*, const int*,
               double*, const int*, int*, len_t)>
    dgbtrs{"dgbtrs_"};
inline Fn<void(const char*, const int*, const int*, const int*, const int*, const cplx*, const int*, const int*,
               cplx*, const int*, int*, len_t)>
    zgbtrs{"zgbtrs_"};
inline Fn<void(const int*, const int*, const int*, const int*, double*, const int*, int*, double*, const int*, int*)>
    dgbsv{"dgbsv_"};
inline Fn<void(const int*, const int*, const int*, const int*, cplx*, const int*, int*, cplx*, const int*, int*)>
    zgbsv{"zgbsv_"};

// Band equilibration and scaling
inline Fn<void(const int*, const int*, const int*, const int*, const double*, const int*, double*, double*, double*,
               double*, double*, int*)>
    dgbequ{"dgbequ_"};
inline Fn<void(const int*, const int*, const int*, const int*, const cplx*, const int*, double*, double*, double*,
               double*, double*, int*)>
    zgbequ{"zgbequ_"};
inline Fn<void(const int*, const int*, const int*, const int*, double*, const int*, const double*, const double*,
               const double*, const double*, const double*, char*, len_t)>
    dlaqgb{"dlaqgb_"};
inline Fn<void(const int*, const int*, const int*, const int*, cplx*, const int*, const double*, const double*,
               const double*, const double*, const double*, char*, len_t)>
    zlaqgb{"zlaqgb_"};

// Band condition estimate and refinement
inline Fn<void(const char*, const int*, const int*, const int*, const double*, const int*, const int*, const double*,
               double*, double*, int*, int*, len_t)>
    dgbcon{"dgbcon_"};
inline Fn<void(const char*, const int*, const int*, const int*, const cplx*, const int*, const int*, const double*,
               double*, cplx*, double*, int*, len_t)>
    zgbcon{"zgbcon_"};
inline Fn<void(const char*, const int*, const int*, const int*, const int*, const double*, const int*, const double*,
               const int*, const int*, const double*, const int*, double*, const int*, double*, double*, double*,
               int*, int*, len_t)>
    dgbrfs{"dgbrfs_"};
inline Fn<void(const char*, const int*, const int*, const int*, const int*, const cplx*, const int*, const cplx*,
               const int*, const int*, const cplx*, const int*, cplx*, const int*, double*, double*, cplx*, double*,
               int*, len_t)>
    zgbrfs{"zgbrfs_"};

// Band expert driver
inline Fn<void(const char*, const char*, const int*, const int*, const int*, const int*, double*, const int*, double*,
               const int*, int*, char*, double*, double*, double*, const int*, double*, const int*, double*, double*,
               double*, double*, int*, int*, len_t, len_t, len_t)>
    dgbsvx{"dgbsvx_"};
inline Fn<void(const char*, const char*, const int*, const int*, const int*, const int*, cplx*, const int*, cplx*,
               const int*, int*, char*, double*, double*, cplx*, const int*, cplx*, const int*, double*, double*,
               double*, cplx*, double*, int*, len_t, len_t, len_t)>
    zgbsvx{"zgbsvx_"};

// Tridiagonal LU, solve, simple driver
inline Fn<void(const int*, double*, double*, double*, double*, int*, int*)> dgttrf{"dgttrf_"};
inline Fn<void(const int*, cplx*, cplx*, cplx*, cplx*, int*, int*)> zgttrf{"zgttrf_"};
inline Fn<void(const char*, const int*, const int*, const double*, const double*, const double*, const double*,
               const int*, double*, const int*, int*, len_t)>
    dgttrs{"dgttrs_"};
inline Fn<void(const char*, const int*, const int*, const cplx*, const cplx*, const cplx*, const cplx*, const int*,
               cplx*, const int*, int*, len_t)>
    zgttrs{"zgttrs_"};
inline Fn<void(const int*, const int*, double*, double*, double*, double*, const int*, int*)> dgtsv{"dgtsv_"};
inline Fn<void(const int*, const int*, cplx*, cplx*, cplx*, cplx*, const int*, int*)> zgtsv{"zgtsv_"};

// Tridiagonal condition estimate, refinement, expert driver
inline Fn<void(const char*, const int*, const double*, const double*, const double*, const double*, const int*,
               const double*, double*, double*, int*, int*, len_t)>
    dgtcon{"dgtcon_"};
inline Fn<void(const char*, const int*, const cplx*, const cplx*, const cplx*, const cplx*, const int*,
               const double*, double*, cplx*, int*, len_t)>
    zgtcon{"zgtcon_"};
inline Fn<void(const char*, const int*, const int*, const double*, const double*, const double*, const double*,
               const double*, const double*, const double*, const int*, const double*, const int*, double*,
               const int*, double*, double*, double*, int*, int*, len_t)>
    dgtrfs{"dgtrfs_"};
inline Fn<void(const char*, const int*, const int*, const cplx*, const cplx*, const cplx*, const cplx*, const cplx*,
               const cplx*, const cplx*, const int*, const cplx*, const int*, cplx*, const int*, double*, double*,
               cplx*, double*, int*, len_t)>
    zgtrfs{"zgtrfs_"};
inline Fn<void(const char*, const char*, const int*, const int*, const double*, const double*, const double*,
               double*, double*, double*, double*, int*, const double*, const int*, double*, const int*, double*,
               double*, double*, double*, int*, int*, len_t, len_t)>
    dgtsvx{"dgtsvx_"};
inline Fn<void(const char*, const char*, const int*, const int*, const cplx*, const cplx*, const cplx*, cplx*, cplx*,
               cplx*, cplx*, int*, const cplx*, const int*, cplx*, const int*, double*, double*, double*, cplx*,
               double*, int*, len_t, len_t)>
    zgtsvx{"zgtsvx_"};

}  // namespace qv::vendor
