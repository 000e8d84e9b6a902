// Vendor routines of the symmetric, Hermitian and complex symmetric
// indefinite solves: the diagonal-pivoting factorise-and-solve drivers in
// full and packed storage and their condition estimates, which the expert
// drivers of the one-call chapter hand their work to.
#pragma once
#include "qv/vendor.hpp"

namespace qv::vendor {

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
