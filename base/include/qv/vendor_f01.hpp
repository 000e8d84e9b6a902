// The vendor's storage conversions under their published names, bound for
// the tests and benchmarks that compare this library's conversions with them
// (this library exports the same names; these bindings reach the vendor's),
// and the symmetric and Hermitian eigen drivers behind the matrix functions.
#pragma once
#include "qv/vendor.hpp"

namespace qv::vendor {

template <class T>
using ToRfp = Fn<void(const char*, const char*, const int*, const T*, const int*, T*, int*, len_t, len_t)>;
template <class T>
using FromRfp = Fn<void(const char*, const char*, const int*, const T*, T*, const int*, int*, len_t, len_t)>;
template <class T>
using Vec2Rfp = Fn<void(const char*, const char*, const int*, const T*, T*, int*, len_t, len_t)>;
template <class T>
using FullToPacked = Fn<void(const char*, const int*, const T*, const int*, T*, int*, len_t)>;
template <class T>
using PackedToFull = Fn<void(const char*, const int*, const T*, T*, const int*, int*, len_t)>;

inline ToRfp<double> dtrttf{"dtrttf_"};
inline ToRfp<cplx> ztrttf{"ztrttf_"};
inline FromRfp<double> dtfttr{"dtfttr_"};
inline FromRfp<cplx> ztfttr{"ztfttr_"};
inline Vec2Rfp<double> dtpttf{"dtpttf_"};
inline Vec2Rfp<cplx> ztpttf{"ztpttf_"};
inline Vec2Rfp<double> dtfttp{"dtfttp_"};
inline Vec2Rfp<cplx> ztfttp{"ztfttp_"};
inline FullToPacked<double> dtrttp{"dtrttp_"};
inline FullToPacked<cplx> ztrttp{"ztrttp_"};
inline PackedToFull<double> dtpttr{"dtpttr_"};
inline PackedToFull<cplx> ztpttr{"ztpttr_"};

inline Fn<void(const char*, const char*, const int*, double*, const int*, double*, double*, const int*, int*, len_t,
               len_t)>
    dsyev{"dsyev_"};
inline Fn<void(const char*, const char*, const int*, cplx*, const int*, double*, cplx*, const int*, double*, int*,
               len_t, len_t)>
    zheev{"zheev_"};

}  // namespace qv::vendor
