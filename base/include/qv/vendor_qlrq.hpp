// The vendor's QL and RQ routines and its symmetric tridiagonal reduction
// with the forming and applying of its orthogonal factor. The trace layers
// hand a call to them with CALL_VENDOR, the reduction's tail-call engines
// hand their whole work to dsytrd and dorgtr, and the tests and benchmarks
// compare this library's own engines with them.
#pragma once
#include "qv/vendor.hpp"

namespace qv::vendor {

inline Fn<void(const int*, const int*, double*, const int*, double*, double*, const int*, int*)> dgeqlf{"dgeqlf_"};
inline Fn<void(const int*, const int*, double*, const int*, double*, double*, const int*, int*)> dgerqf{"dgerqf_"};
inline Fn<void(const int*, const int*, cplx*, const int*, cplx*, cplx*, const int*, int*)> zgeqlf{"zgeqlf_"};
inline Fn<void(const int*, const int*, cplx*, const int*, cplx*, cplx*, const int*, int*)> zgerqf{"zgerqf_"};
inline Fn<void(const int*, const int*, const int*, double*, const int*, const double*, double*, const int*, int*)>
    dorgql{"dorgql_"};
inline Fn<void(const int*, const int*, const int*, double*, const int*, const double*, double*, const int*, int*)>
    dorgrq{"dorgrq_"};
inline Fn<void(const int*, const int*, const int*, cplx*, const int*, const cplx*, cplx*, const int*, int*)> zungql{
    "zungql_"};
inline Fn<void(const int*, const int*, const int*, cplx*, const int*, const cplx*, cplx*, const int*, int*)> zungrq{
    "zungrq_"};
inline Fn<void(const char*, const char*, const int*, const int*, const int*, const double*, const int*,
               const double*, double*, const int*, double*, const int*, int*, len_t, len_t)>
    dormql{"dormql_"};
inline Fn<void(const char*, const char*, const int*, const int*, const int*, const double*, const int*,
               const double*, double*, const int*, double*, const int*, int*, len_t, len_t)>
    dormrq{"dormrq_"};
inline Fn<void(const char*, const char*, const int*, const int*, const int*, const cplx*, const int*, const cplx*,
               cplx*, const int*, cplx*, const int*, int*, len_t, len_t)>
    zunmql{"zunmql_"};
inline Fn<void(const char*, const char*, const int*, const int*, const int*, const cplx*, const int*, const cplx*,
               cplx*, const int*, cplx*, const int*, int*, len_t, len_t)>
    zunmrq{"zunmrq_"};

// Symmetric tridiagonal reduction, its orthogonal factor and multiplication
// by it.
inline Fn<void(const char*, const int*, double*, const int*, double*, double*, double*, double*, const int*, int*,
               len_t)>
    dsytrd{"dsytrd_"};
inline Fn<void(const char*, const int*, double*, const int*, const double*, double*, const int*, int*, len_t)>
    dorgtr{"dorgtr_"};
inline Fn<void(const char*, const char*, const char*, const int*, const int*, const double*, const int*,
               const double*, double*, const int*, double*, const int*, int*, len_t, len_t, len_t)>
    dormtr{"dormtr_"};

}  // namespace qv::vendor
