// Vendor routines of the complex kernels beyond those in qv/vendor.hpp.
#pragma once
#include "qv/vendor.hpp"

namespace qv::vendor {

// Plane rotation with a real cosine and a complex sine (LAPACK's auxiliary).
inline Fn<void(const int*, cplx*, const int*, cplx*, const int*, const double*, const cplx*)> zrot{"zrot_"};

}  // namespace qv::vendor
