// Vendor routines of the matrix utility kernels and the 1-norm estimators
// beyond those in qv/vendor.hpp: the single-precision level-1 routines of the
// estimator twins; the LU factorisation and solve that the estimator's users
// pair it with come from qv/vendor_lu.hpp.
#pragma once
#include "qv/vendor.hpp"
#include "qv/vendor_lu.hpp"

namespace qv::vendor {

// Level 1, single precision
inline Fn<float(const int*, const float*, const int*)> sasum{"sasum_"};
inline Fn<void(const int*, const float*, const int*, float*, const int*)> scopy{"scopy_"};
inline Fn<void(const int*, const cplxf*, const int*, cplxf*, const int*)> ccopy{"ccopy_"};

}  // namespace qv::vendor
