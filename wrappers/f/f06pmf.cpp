// Entries and trace layers of f06pmf, f06smf, f06snf.
#include <algorithm>
#include <complex>

#include "qorvex.h"
#include "qv/routine.hpp"
#include "qv/vendor_level2.hpp"

namespace {
using namespace qv::desc;
namespace ext = qv::ext;

constexpr qv::Routine kF06pmf{
    .name = "F06PMF",
    .args =
        args(call_vendor(), sorder(), in<int>("M"), in<int>("N"), in<double>("ALPHA"),
             in<double>("X", ext::veclen("M", "INCX")), in<int>("INCX"), in<double>("Y", ext::veclen("N", "INCY")),
             in<int>("INCY"), inout<double>("A", ext::max0("LDA"), ext::arg("N")), in<int>("LDA"), routine_name()),
};
constexpr qv::Routine kF06smf{
    .name = "F06SMF",
    .args = args(call_vendor(), sorder(), in<int>("M"), in<int>("N"), in<std::complex<double>>("ALPHA"),
                 in<std::complex<double>>("X", ext::veclen("M", "INCX")), in<int>("INCX"),
                 in<std::complex<double>>("Y", ext::veclen("N", "INCY")), in<int>("INCY"),
                 inout<std::complex<double>>("A", ext::max0("LDA"), ext::arg("N")), in<int>("LDA"), routine_name()),
};
constexpr qv::Routine kF06snf{
    .name = "F06SNF",
    .args = args(call_vendor(), sorder(), in<int>("M"), in<int>("N"), in<std::complex<double>>("ALPHA"),
                 in<std::complex<double>>("X", ext::veclen("M", "INCX")), in<int>("INCX"),
                 in<std::complex<double>>("Y", ext::veclen("N", "INCY")), in<int>("INCY"),
                 inout<std::complex<double>>("A", ext::max0("LDA"), ext::arg("N")), in<int>("LDA"), routine_name()),
};

}  // namespace

extern "C" {

void f06pmft_(const int* call_vendor, const int* sorder, const int* m, const int* n, const double* alpha,
              const double* x, const int* incx, const double* y, const int* incy, double* a, const int* lda,
              const char* routine_name, int routine_name_len) {
    qv::trace_vendor<kF06pmf>(f06pmfn_, qv::vendor::dger, call_vendor, sorder, m, n, alpha, x, incx, y, incy, a,
                              lda, routine_name, routine_name_len);
}
void f06pmf_(const int* m, const int* n, const double* alpha, const double* x, const int* incx, const double* y,
             const int* incy, double* a, const int* lda) {
    f06pmft_(&qv::kFalse, &qv::kSorderColumnMajor, m, n, alpha, x, incx, y, incy, a, lda, "F06PMF/DGER", 11);
}

void f06smft_(const int* call_vendor, const int* sorder, const int* m, const int* n,
              const std::complex<double>* alpha, const std::complex<double>* x, const int* incx,
              const std::complex<double>* y, const int* incy, std::complex<double>* a, const int* lda,
              const char* routine_name, int routine_name_len) {
    qv::trace_vendor<kF06smf>(f06smfn_, qv::vendor::zgeru, call_vendor, sorder, m, n, alpha, x, incx, y, incy, a,
                              lda, routine_name, routine_name_len);
}
void f06smf_(const int* m, const int* n, const std::complex<double>* alpha, const std::complex<double>* x,
             const int* incx, const std::complex<double>* y, const int* incy, std::complex<double>* a,
             const int* lda) {
    f06smft_(&qv::kFalse, &qv::kSorderColumnMajor, m, n, alpha, x, incx, y, incy, a, lda, "F06SMF/ZGERU", 12);
}

void f06snft_(const int* call_vendor, const int* sorder, const int* m, const int* n,
              const std::complex<double>* alpha, const std::complex<double>* x, const int* incx,
              const std::complex<double>* y, const int* incy, std::complex<double>* a, const int* lda,
              const char* routine_name, int routine_name_len) {
    qv::trace_vendor<kF06snf>(f06snfn_, qv::vendor::zgerc, call_vendor, sorder, m, n, alpha, x, incx, y, incy, a,
                              lda, routine_name, routine_name_len);
}
void f06snf_(const int* m, const int* n, const std::complex<double>* alpha, const std::complex<double>* x,
             const int* incx, const std::complex<double>* y, const int* incy, std::complex<double>* a,
             const int* lda) {
    f06snft_(&qv::kFalse, &qv::kSorderColumnMajor, m, n, alpha, x, incx, y, incy, a, lda, "F06SNF/ZGERC", 12);
}

}  // extern "C"
