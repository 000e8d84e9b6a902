// Vendor routines of the symmetric, Hermitian and complex symmetric
// indefinite chapter: the factorisations, solves and inverses the tests and
// benchmarks compare this library's engines with, and the diagonal-pivoting
// factorise-and-solve drivers and condition estimates that the expert
// drivers of the one-call chapter hand their work to.
#pragma once
#include "qv/vendor.hpp"

namespace qv::vendor {

// Full storage: factorisation, solve, inverse.
inline Fn<void(const char*, const int*, double*, const int*, int*, double*, const int*, int*, len_t)> dsytrf{
    "dsytrf_"};
inline Fn<void(const char*, const int*, cplx*, const int*, int*, cplx*, const int*, int*, len_t)> zhetrf{"zhetrf_"};
inline Fn<void(const char*, const int*, cplx*, const int*, int*, cplx*, const int*, int*, len_t)> zsytrf{"zsytrf_"};
inline Fn<void(const char*, const int*, const int*, const double*, const int*, const int*, double*, const int*, int*,
               len_t)>
    dsytrs{"dsytrs_"};
inline Fn<void(const char*, const int*, double*, const int*, const int*, double*, int*, len_t)> dsytri{"dsytri_"};

// Packed storage: factorisation and solve.
inline Fn<void(const char*, const int*, double*, int*, int*, len_t)> dsptrf{"dsptrf_"};
inline Fn<void(const char*, const int*, cplx*, int*, int*, len_t)> zhptrf{"zhptrf_"};
inline Fn<void(const char*, const int*, cplx*, int*, int*, len_t)> zsptrf{"zsptrf_"};
inline Fn<void(const char*, const int*, const int*, const double*, const int*, double*, const int*, int*, len_t)>
    dsptrs{"dsptrs_"};

// Full storage: factorise and solve (LWORK = -1 asks for the workspace length).
inline Fn<void(const char*, const int*, const int*, double*, const int*, int*, double*, const int*, double*,
               const int*, int*, len_t)>
    dsysv{"dsysv_"};
inline Fn<void(const char*, const int*, const int*, cplx*, const int*, int*, cplx*, const int*, cplx*, const int*,
               int*, len_t)>
    zhesv{"zhesv_"};
inline Fn<void(const char*, const int*, const int*, cplx*, const int*, int*, cplx*, const int*, cplx*, const int*,
               int*, len_t)>
    zsysv{"zsysv_"};

// Packed storage.
inline Fn<void(const char*, const int*, const int*, double*, int*, double*, const int*, int*, len_t)> dspsv{
    "dspsv_"};
inline Fn<void(const char*, const int*, const int*, cplx*, int*, cplx*, const int*, int*, len_t)> zhpsv{"zhpsv_"};
inline Fn<void(const char*, const int*, const int*, cplx*, int*, cplx*, const int*, int*, len_t)> zspsv{"zspsv_"};

// Condition estimates from the factorisations.
inline Fn<void(const char*, const int*, const double*, const int*, const int*, const double*, double*, double*, int*,
               int*, len_t)>
    dsycon{"dsycon_"};
inline Fn<void(const char*, const int*, const cplx*, const int*, const int*, const double*, double*, cplx*, int*,
               len_t)>
    zhecon{"zhecon_"};
inline Fn<void(const char*, const int*, const cplx*, const int*, const int*, const double*, double*, cplx*, int*,
               len_t)>
    zsycon{"zsycon_"};
inline Fn<void(const char*, const int*, const double*, const int*, const double*, double*, double*, int*, int*,
               len_t)>
    dspcon{"dspcon_"};
inline Fn<void(const char*, const int*, const cplx*, const int*, const double*, double*, cplx*, int*, len_t)> zhpcon{
    "zhpcon_"};
inline Fn<void(const char*, const int*, const cplx*, const int*, const double*, double*, cplx*, int*, len_t)> zspcon{
    "zspcon_"};

}  // namespace qv::vendor
