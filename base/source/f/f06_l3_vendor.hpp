// The outside level-3 routines that the trace layers call when CALL_VENDOR
// is true (dgemm is in qv/vendor.hpp, dsyrk in qv/vendor_level3.hpp).
// Declared as every vendor routine is, so a call always reaches OpenBLAS's
// own definition.
#pragma once
#include "qv/vendor.hpp"
#include "qv/vendor_level3.hpp"

namespace qv::vendor {

inline Fn<void(const char*, const char*, const int*, const int*, const double*, const double*, const int*,
               const double*, const int*, const double*, double*, const int*, len_t, len_t)>
    dsymm{"dsymm_"};
inline Fn<void(const char*, const char*, const char*, const char*, const int*, const int*, const double*,
               const double*, const int*, double*, const int*, len_t, len_t, len_t, len_t)>
    dtrmm{"dtrmm_"};
inline Fn<void(const char*, const char*, const int*, const int*, const double*, const double*, const int*,
               const double*, const int*, const double*, double*, const int*, len_t, len_t)>
    dsyr2k{"dsyr2k_"};

}  // namespace qv::vendor
