// The vendor's QR routines. The six blocked QR operations are handed to it
// whole by the QR engines; the reflector, LQ and QR auxiliaries below them
// serve the tests' and benchmarks' comparisons only. Declared as every vendor
// routine is, so a call always reaches OpenBLAS's own definition.
#pragma once
#include "qv/vendor.hpp"

namespace qv::vendor {

// Blocked QR factorisation, generation of Q and multiplication by Q.
inline Fn<void(const int*, const int*, double*, const int*, double*, double*, const int*, int*)> dgeqrf{"dgeqrf_"};
inline Fn<void(const int*, const int*, cplx*, const int*, cplx*, cplx*, const int*, int*)> zgeqrf{"zgeqrf_"};
inline Fn<void(const int*, const int*, const int*, double*, const int*, const double*, double*, const int*, int*)>
    dorgqr{"dorgqr_"};
inline Fn<void(const int*, const int*, const int*, cplx*, const int*, const cplx*, cplx*, const int*, int*)> zungqr{
    "zungqr_"};
inline Fn<void(const char*, const char*, const int*, const int*, const int*, const double*, const int*,
               const double*, double*, const int*, double*, const int*, int*, len_t, len_t)>
    dormqr{"dormqr_"};
inline Fn<void(const char*, const char*, const int*, const int*, const int*, const cplx*, const int*, const cplx*,
               cplx*, const int*, cplx*, const int*, int*, len_t, len_t)>
    zunmqr{"zunmqr_"};

// Comparisons: reflectors, block reflectors and the LQ family.
inline Fn<void(const int*, double*, double*, const int*, double*)> dlarfg{"dlarfg_"};
inline Fn<void(const int*, cplx*, cplx*, const int*, cplx*)> zlarfg{"zlarfg_"};
inline Fn<void(const char*, const char*, const int*, const int*, double*, const int*, const double*, double*,
               const int*, len_t, len_t)>
    dlarft{"dlarft_"};
inline Fn<void(const char*, const char*, const int*, const int*, cplx*, const int*, const cplx*, cplx*, const int*,
               len_t, len_t)>
    zlarft{"zlarft_"};
inline Fn<void(const char*, const char*, const char*, const char*, const int*, const int*, const int*, const double*,
               const int*, const double*, const int*, double*, const int*, double*, const int*, len_t, len_t, len_t,
               len_t)>
    dlarfb{"dlarfb_"};
inline Fn<void(const int*, const int*, double*, const int*, double*, double*, const int*, int*)> dgelqf{"dgelqf_"};
inline Fn<void(const int*, const int*, cplx*, const int*, cplx*, cplx*, const int*, int*)> zgelqf{"zgelqf_"};
inline Fn<void(const int*, const int*, const int*, double*, const int*, const double*, double*, const int*, int*)>
    dorglq{"dorglq_"};
inline Fn<void(const int*, const int*, const int*, cplx*, const int*, const cplx*, cplx*, const int*, int*)> zunglq{
    "zunglq_"};
inline Fn<void(const char*, const char*, const int*, const int*, const int*, const double*, const int*,
               const double*, double*, const int*, double*, const int*, int*, len_t, len_t)>
    dormlq{"dormlq_"};
inline Fn<void(const char*, const char*, const int*, const int*, const int*, const cplx*, const int*, const cplx*,
               cplx*, const int*, cplx*, const int*, int*, len_t, len_t)>
    zunmlq{"zunmlq_"};

// Pivoted QR (comparisons).
inline Fn<void(const int*, const int*, double*, const int*, int*, double*, double*, const int*, int*)> dgeqp3{
    "dgeqp3_"};
inline Fn<void(const int*, const int*, cplx*, const int*, int*, cplx*, cplx*, const int*, double*, int*)> zgeqp3{
    "zgeqp3_"};

// Least squares (comparisons).
inline Fn<void(const char*, const int*, const int*, const int*, double*, const int*, double*, const int*, double*,
               const int*, int*, len_t)>
    dgels{"dgels_"};
inline Fn<void(const char*, const int*, const int*, const int*, cplx*, const int*, cplx*, const int*, cplx*,
               const int*, int*, len_t)>
    zgels{"zgels_"};
inline Fn<void(const int*, const int*, const int*, double*, const int*, double*, const int*, int*, const double*,
               int*, double*, const int*, int*)>
    dgelsy{"dgelsy_"};
inline Fn<void(const int*, const int*, const int*, cplx*, const int*, cplx*, const int*, int*, const double*, int*,
               cplx*, const int*, double*, int*)>
    zgelsy{"zgelsy_"};

// Unblocked pivoted QR, RZ factorisation and multiplication by Z (the trace
// layers' vendor path, and comparisons).
inline Fn<void(const int*, const int*, double*, const int*, int*, double*, double*, int*)> dgeqpf{"dgeqpf_"};
inline Fn<void(const int*, const int*, cplx*, const int*, int*, cplx*, cplx*, double*, int*)> zgeqpf{"zgeqpf_"};
inline Fn<void(const int*, const int*, double*, const int*, double*, double*, const int*, int*)> dtzrzf{"dtzrzf_"};
inline Fn<void(const int*, const int*, cplx*, const int*, cplx*, cplx*, const int*, int*)> ztzrzf{"ztzrzf_"};
inline Fn<void(const char*, const char*, const int*, const int*, const int*, const int*, const double*, const int*,
               const double*, double*, const int*, double*, const int*, int*, len_t, len_t)>
    dormrz{"dormrz_"};
inline Fn<void(const char*, const char*, const int*, const int*, const int*, const int*, const cplx*, const int*,
               const cplx*, cplx*, const int*, cplx*, const int*, int*, len_t, len_t)>
    zunmrz{"zunmrz_"};

}  // namespace qv::vendor
