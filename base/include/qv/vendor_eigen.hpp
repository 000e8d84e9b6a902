// The vendor's nonsymmetric eigenvalue routines used by the cubic and quartic
// solvers: balancing, the Hessenberg QR to Schur form, eigenvectors of the
// Schur form and eigenvalue condition numbers. Declared as every vendor
// routine is, so a call always reaches OpenBLAS's own definition.
#pragma once
#include "qv/vendor.hpp"

namespace qv::vendor {

inline Fn<void(const char*, const int*, double*, const int*, int*, int*, double*, int*, len_t)> dgebal{"dgebal_"};
inline Fn<void(const char*, const int*, cplx*, const int*, int*, int*, double*, int*, len_t)> zgebal{"zgebal_"};
inline Fn<void(const char*, const char*, const int*, const int*, const int*, double*, const int*, double*, double*,
               double*, const int*, double*, const int*, int*, len_t, len_t)>
    dhseqr{"dhseqr_"};
inline Fn<void(const char*, const char*, const int*, const int*, const int*, cplx*, const int*, cplx*, cplx*,
               const int*, cplx*, const int*, int*, len_t, len_t)>
    zhseqr{"zhseqr_"};
inline Fn<void(const char*, const char*, int*, const int*, const double*, const int*, double*, const int*, double*,
               const int*, const int*, int*, double*, int*, len_t, len_t)>
    dtrevc{"dtrevc_"};
inline Fn<void(const char*, const char*, int*, const int*, cplx*, const int*, cplx*, const int*, cplx*, const int*,
               const int*, int*, cplx*, double*, int*, len_t, len_t)>
    ztrevc{"ztrevc_"};
inline Fn<void(const char*, const char*, const int*, const int*, const double*, const int*, const double*,
               const int*, const double*, const int*, double*, double*, const int*, int*, double*, const int*, int*,
               int*, len_t, len_t)>
    dtrsna{"dtrsna_"};
inline Fn<void(const char*, const char*, const int*, const int*, const cplx*, const int*, const cplx*, const int*,
               const cplx*, const int*, double*, double*, const int*, int*, cplx*, const int*, double*, int*, len_t,
               len_t)>
    ztrsna{"ztrsna_"};

}  // namespace qv::vendor
