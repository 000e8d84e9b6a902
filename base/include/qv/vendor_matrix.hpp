// Vendor routines of the matrix utility kernels and the 1-norm estimators
// beyond those in qv/vendor.hpp: the single-precision level-1 routines of the
// estimator twins, and the LU factorisation and solve that the estimator's
// users pair it with.
#pragma once
#include <complex>

#include "qv/vendor.hpp"

namespace qv::vendor {

using cplxf = std::complex<float>;

// Level 1, single precision
inline Fn<float(const int*, const float*, const int*)> sasum{"sasum_"};
inline Fn<void(const int*, const float*, const int*, float*, const int*)> scopy{"scopy_"};
inline Fn<int(const int*, const float*, const int*)> isamax{"isamax_"};
inline Fn<void(const int*, const cplxf*, const int*, cplxf*, const int*)> ccopy{"ccopy_"};

// LU factorisation with partial pivoting and the solve with its factors
inline Fn<void(const int*, const int*, double*, const int*, int*, int*)> dgetrf{"dgetrf_"};
inline Fn<void(const char*, const int*, const int*, const double*, const int*, const int*, double*, const int*,
               int*, len_t)>
    dgetrs{"dgetrs_"};
inline Fn<void(const int*, const int*, cplx*, const int*, int*, int*)> zgetrf{"zgetrf_"};
inline Fn<void(const char*, const int*, const int*, const cplx*, const int*, const int*, cplx*, const int*,
               int*, len_t)>
    zgetrs{"zgetrs_"};

}  // namespace qv::vendor
