// The one door to the vendor BLAS/LAPACK (OpenBLAS). The library exports some
// routines under published BLAS/LAPACK names itself (dtrsm, dgetrs, ...), so a
// vendor call must never be resolved by name through the dynamic linker: every
// call here goes to OpenBLAS's own definition, looked up in OpenBLAS's handle.
//
// Declare a vendor routine once as a qv::vendor::Fn with its Fortran signature
// (hidden character lengths as std::size_t) and call it like a function:
//     qv::vendor::ddot(&n, x, &incx, y, &incy)
// Areas that need routines not listed here declare them in a header of their
// own (qv/vendor_<area>.hpp) in the same way.
#pragma once
#include <atomic>
#include <complex>
#include <cstddef>

namespace qv::vendor {

// OpenBLAS's definition of `name` (Fortran names carry their underscore).
// Stops the process with a message when OpenBLAS is not loaded or lacks it.
void* lookup(const char* name);

template <class Sig> class Fn;
template <class R, class... A>
class Fn<R(A...)> {
public:
    constexpr explicit Fn(const char* name) : name_(name) {}
    R operator()(A... a) const {
        void* p = ptr_.load(std::memory_order_acquire);
        if (!p) {
            p = lookup(name_);
            ptr_.store(p, std::memory_order_release);
        }
        return reinterpret_cast<R (*)(A...)>(p)(a...);
    }
    const char* name() const { return name_; }

private:
    const char* name_;
    mutable std::atomic<void*> ptr_{nullptr};
};

using cplx = std::complex<double>;
using cplxf = std::complex<float>;
using len_t = std::size_t;

// Level 1, real
inline Fn<void(double*, double*, double*, double*)> drotg{"drotg_"};
inline Fn<void(double*, double*, double*, const double*, double*)> drotmg{"drotmg_"};
inline Fn<double(const int*, const double*, const int*, const double*, const int*)> ddot{"ddot_"};
inline Fn<void(const int*, const double*, const double*, const int*, double*, const int*)> daxpy{"daxpy_"};
inline Fn<void(const int*, const double*, double*, const int*)> dscal{"dscal_"};
inline Fn<void(const int*, const double*, const int*, double*, const int*)> dcopy{"dcopy_"};
inline Fn<void(const int*, double*, const int*, double*, const int*)> dswap{"dswap_"};
inline Fn<double(const int*, const double*, const int*)> dnrm2{"dnrm2_"};
inline Fn<double(const int*, const double*, const int*)> dasum{"dasum_"};
inline Fn<int(const int*, const double*, const int*)> idamax{"idamax_"};
inline Fn<void(const int*, double*, const int*, double*, const int*, const double*, const double*)> drot{"drot_"};
inline Fn<void(const int*, double*, const int*, double*, const int*, const double*)> drotm{"drotm_"};

// Level 1, complex. Complex-valued functions are reached through the CBLAS
// "_sub" forms, which return through an argument.
inline Fn<void(int, const void*, int, const void*, int, void*)> cblas_zdotu_sub{"cblas_zdotu_sub"};
inline Fn<void(int, const void*, int, const void*, int, void*)> cblas_zdotc_sub{"cblas_zdotc_sub"};
inline Fn<void(const int*, const cplx*, const cplx*, const int*, cplx*, const int*)> zaxpy{"zaxpy_"};
inline Fn<void(const int*, const cplx*, cplx*, const int*)> zscal{"zscal_"};
inline Fn<void(const int*, const double*, cplx*, const int*)> zdscal{"zdscal_"};
inline Fn<void(const int*, const cplx*, const int*, cplx*, const int*)> zcopy{"zcopy_"};
inline Fn<void(const int*, cplx*, const int*, cplx*, const int*)> zswap{"zswap_"};
inline Fn<double(const int*, const cplx*, const int*)> dznrm2{"dznrm2_"};
inline Fn<double(const int*, const cplx*, const int*)> dzasum{"dzasum_"};
inline Fn<int(const int*, const cplx*, const int*)> izamax{"izamax_"};
inline Fn<void(const int*, cplx*, const int*, cplx*, const int*, const double*, const double*)> zdrot{"zdrot_"};
inline Fn<void(const int*, const float*, float*, const int*)> sscal{"sscal_"};
inline Fn<void(const int*, const float*, cplxf*, const int*)> csscal{"csscal_"};

// Level 1, single precision
inline Fn<int(const int*, const float*, const int*)> isamax{"isamax_"};
inline Fn<int(const int*, const cplxf*, const int*)> icamax{"icamax_"};

// Level 3
inline Fn<void(const char*, const char*, const int*, const int*, const int*, const double*, const double*,
               const int*, const double*, const int*, const double*, double*, const int*, len_t, len_t)>
    dgemm{"dgemm_"};
inline Fn<void(const char*, const char*, const int*, const int*, const int*, const cplx*, const cplx*,
               const int*, const cplx*, const int*, const cplx*, cplx*, const int*, len_t, len_t)>
    zgemm{"zgemm_"};
inline Fn<void(const char*, const char*, const char*, const char*, const int*, const int*, const double*,
               const double*, const int*, double*, const int*, len_t, len_t, len_t, len_t)>
    dtrsm{"dtrsm_"};
inline Fn<void(const char*, const char*, const char*, const char*, const int*, const int*, const cplx*,
               const cplx*, const int*, cplx*, const int*, len_t, len_t, len_t, len_t)>
    ztrsm{"ztrsm_"};

}  // namespace qv::vendor
