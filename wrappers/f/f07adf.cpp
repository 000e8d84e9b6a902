// LU factorisation of general matrices, real and complex: entries and trace
// layers. With CALL_VENDOR the trace layer calls the vendor's own routine.
#include <algorithm>

#include "qorvex/f07_lu.h"
#include "qv/routine.hpp"
#include "qv/vendor_lu.hpp"

namespace {
using namespace qv::desc;
namespace ext = qv::ext;

inline int min_mn(const qv::ArgView& v) { return std::max(0, std::min(v.i("M"), v.i("N"))); }

template <class T>
constexpr auto lu_args() {
    return args(call_vendor(), sorder(), in<int>("M"), in<int>("N"), inout<T>("A", ext::max0("LDA"), ext::max1("N")),
                in<int>("LDA"), out<int>("IPIV", ext::fn(min_mn)), out<int>("INFO"));
}
constexpr qv::Routine kF07adf{.name = "F07ADF", .args = lu_args<double>()};
constexpr qv::Routine kF07arf{.name = "F07ARF", .args = lu_args<std::complex<double>>()};
}  // namespace

extern "C" {
void f07adft_(const qv_logical* call_vendor, const int* sorder, const int* m, const int* n, double* a, const int* lda,
              int* ipiv, int* info) {
    qv::trace_vendor<kF07adf>(f07adfn_, qv::vendor::dgetrf, call_vendor, sorder, m, n, a, lda, ipiv, info);
}
void f07adf_(const int* m, const int* n, double* a, const int* lda, int* ipiv, int* info) {
    f07adft_(&qv::kFalse, &qv::kSorderColumnMajor, m, n, a, lda, ipiv, info);
}
void f07arft_(const qv_logical* call_vendor, const int* sorder, const int* m, const int* n, qv_complex* a,
              const int* lda, int* ipiv, int* info) {
    qv::trace_vendor<kF07arf>(f07arfn_, qv::vendor::zgetrf, call_vendor, sorder, m, n, a, lda, ipiv, info);
}
void f07arf_(const int* m, const int* n, qv_complex* a, const int* lda, int* ipiv, int* info) {
    f07arft_(&qv::kFalse, &qv::kSorderColumnMajor, m, n, a, lda, ipiv, info);
}
}  // extern "C"
