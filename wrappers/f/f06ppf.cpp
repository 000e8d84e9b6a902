// Entries and trace layers of f06ppf, f06pqf, f06prf, f06psf, f06spf, f06sqf, f06srf, f06ssf.
#include <algorithm>
#include <complex>

#include "qorvex.h"
#include "qv/routine.hpp"
#include "qv/vendor_level2.hpp"

namespace {
using namespace qv::desc;
namespace ext = qv::ext;

constexpr qv::Extent kMax1N = ext::fn(+[](const qv::ArgView& v) { return std::max(1, v.i("N")); });

// N(N+1)/2 elements (N(N+1) must fit 32 bits); nothing is shown for a negative N.
constexpr qv::Extent kPacked = ext::fn(+[](const qv::ArgView& v) {
    const long long n = v.i("N");
    return n < 0 ? 0 : static_cast<int>(n * (n + 1) / 2);
});

constexpr qv::Routine kF06ppf{
    .name = "F06PPF",
    .args = args(call_vendor(), sorder(), in<char>("UPLO"), in<int>("N"), in<double>("ALPHA"),
                 in<double>("X", ext::veclen("N", "INCX")), in<int>("INCX"),
                 inout<double>("A", ext::max0("LDA"), kMax1N), in<int>("LDA"), routine_name()),
};
constexpr qv::Routine kF06pqf{
    .name = "F06PQF",
    .args = args(call_vendor(), sorder(), in<char>("UPLO"), in<int>("N"), in<double>("ALPHA"),
                 in<double>("X", ext::veclen("N", "INCX")), in<int>("INCX"), inout<double>("AP", kPacked),
                 routine_name()),
};
constexpr qv::Routine kF06prf{
    .name = "F06PRF",
    .args =
        args(call_vendor(), sorder(), in<char>("UPLO"), in<int>("N"), in<double>("ALPHA"),
             in<double>("X", ext::veclen("N", "INCX")), in<int>("INCX"), in<double>("Y", ext::veclen("N", "INCY")),
             in<int>("INCY"), inout<double>("A", ext::max0("LDA"), kMax1N), in<int>("LDA"), routine_name()),
};
constexpr qv::Routine kF06psf{
    .name = "F06PSF",
    .args =
        args(call_vendor(), sorder(), in<char>("UPLO"), in<int>("N"), in<double>("ALPHA"),
             in<double>("X", ext::veclen("N", "INCX")), in<int>("INCX"), in<double>("Y", ext::veclen("N", "INCY")),
             in<int>("INCY"), inout<double>("AP", kPacked), routine_name()),
};
constexpr qv::Routine kF06spf{
    .name = "F06SPF",
    .args = args(call_vendor(), sorder(), in<char>("UPLO"), in<int>("N"), in<double>("ALPHA"),
                 in<std::complex<double>>("X", ext::veclen("N", "INCX")), in<int>("INCX"),
                 inout<std::complex<double>>("A", ext::max0("LDA"), kMax1N), in<int>("LDA"), routine_name()),
};
constexpr qv::Routine kF06sqf{
    .name = "F06SQF",
    .args = args(call_vendor(), sorder(), in<char>("UPLO"), in<int>("N"), in<double>("ALPHA"),
                 in<std::complex<double>>("X", ext::veclen("N", "INCX")), in<int>("INCX"),
                 inout<std::complex<double>>("AP", kPacked), routine_name()),
};
constexpr qv::Routine kF06srf{
    .name = "F06SRF",
    .args = args(call_vendor(), sorder(), in<char>("UPLO"), in<int>("N"), in<std::complex<double>>("ALPHA"),
                 in<std::complex<double>>("X", ext::veclen("N", "INCX")), in<int>("INCX"),
                 in<std::complex<double>>("Y", ext::veclen("N", "INCY")), in<int>("INCY"),
                 inout<std::complex<double>>("A", ext::max0("LDA"), kMax1N), in<int>("LDA"), routine_name()),
};
constexpr qv::Routine kF06ssf{
    .name = "F06SSF",
    .args = args(call_vendor(), sorder(), in<char>("UPLO"), in<int>("N"), in<std::complex<double>>("ALPHA"),
                 in<std::complex<double>>("X", ext::veclen("N", "INCX")), in<int>("INCX"),
                 in<std::complex<double>>("Y", ext::veclen("N", "INCY")), in<int>("INCY"),
                 inout<std::complex<double>>("AP", kPacked), routine_name()),
};

}  // namespace

extern "C" {

void f06ppft_(const int* call_vendor, const int* sorder, const char* uplo, const int* n, const double* alpha,
              const double* x, const int* incx, double* a, const int* lda, const char* routine_name, int uplo_len,
              int routine_name_len) {
    qv::trace_vendor<kF06ppf>(f06ppfn_, qv::vendor::dsyr, call_vendor, sorder, uplo, n, alpha, x, incx, a, lda,
                              routine_name, uplo_len, routine_name_len);
}
void f06ppf_(const char* uplo, const int* n, const double* alpha, const double* x, const int* incx, double* a,
             const int* lda, int) {
    f06ppft_(&qv::kFalse, &qv::kSorderColumnMajor, uplo, n, alpha, x, incx, a, lda, "F06PPF/DSYR", 1, 11);
}

void f06pqft_(const int* call_vendor, const int* sorder, const char* uplo, const int* n, const double* alpha,
              const double* x, const int* incx, double* ap, const char* routine_name, int uplo_len,
              int routine_name_len) {
    qv::trace_vendor<kF06pqf>(f06pqfn_, qv::vendor::dspr, call_vendor, sorder, uplo, n, alpha, x, incx, ap,
                              routine_name, uplo_len, routine_name_len);
}
void f06pqf_(const char* uplo, const int* n, const double* alpha, const double* x, const int* incx, double* ap,
             int) {
    f06pqft_(&qv::kFalse, &qv::kSorderColumnMajor, uplo, n, alpha, x, incx, ap, "F06PQF/DSPR", 1, 11);
}

void f06prft_(const int* call_vendor, const int* sorder, const char* uplo, const int* n, const double* alpha,
              const double* x, const int* incx, const double* y, const int* incy, double* a, const int* lda,
              const char* routine_name, int uplo_len, int routine_name_len) {
    qv::trace_vendor<kF06prf>(f06prfn_, qv::vendor::dsyr2, call_vendor, sorder, uplo, n, alpha, x, incx, y, incy, a,
                              lda, routine_name, uplo_len, routine_name_len);
}
void f06prf_(const char* uplo, const int* n, const double* alpha, const double* x, const int* incx, const double* y,
             const int* incy, double* a, const int* lda, int) {
    f06prft_(&qv::kFalse, &qv::kSorderColumnMajor, uplo, n, alpha, x, incx, y, incy, a, lda, "F06PRF/DSYR2", 1, 12);
}

void f06psft_(const int* call_vendor, const int* sorder, const char* uplo, const int* n, const double* alpha,
              const double* x, const int* incx, const double* y, const int* incy, double* ap,
              const char* routine_name, int uplo_len, int routine_name_len) {
    qv::trace_vendor<kF06psf>(f06psfn_, qv::vendor::dspr2, call_vendor, sorder, uplo, n, alpha, x, incx, y, incy,
                              ap, routine_name, uplo_len, routine_name_len);
}
void f06psf_(const char* uplo, const int* n, const double* alpha, const double* x, const int* incx, const double* y,
             const int* incy, double* ap, int) {
    f06psft_(&qv::kFalse, &qv::kSorderColumnMajor, uplo, n, alpha, x, incx, y, incy, ap, "F06PSF/DSPR2", 1, 12);
}

void f06spft_(const int* call_vendor, const int* sorder, const char* uplo, const int* n, const double* alpha,
              const std::complex<double>* x, const int* incx, std::complex<double>* a, const int* lda,
              const char* routine_name, int uplo_len, int routine_name_len) {
    qv::trace_vendor<kF06spf>(f06spfn_, qv::vendor::zher, call_vendor, sorder, uplo, n, alpha, x, incx, a, lda,
                              routine_name, uplo_len, routine_name_len);
}
void f06spf_(const char* uplo, const int* n, const double* alpha, const std::complex<double>* x, const int* incx,
             std::complex<double>* a, const int* lda, int) {
    f06spft_(&qv::kFalse, &qv::kSorderColumnMajor, uplo, n, alpha, x, incx, a, lda, "F06SPF/ZHER", 1, 11);
}

void f06sqft_(const int* call_vendor, const int* sorder, const char* uplo, const int* n, const double* alpha,
              const std::complex<double>* x, const int* incx, std::complex<double>* ap, const char* routine_name,
              int uplo_len, int routine_name_len) {
    qv::trace_vendor<kF06sqf>(f06sqfn_, qv::vendor::zhpr, call_vendor, sorder, uplo, n, alpha, x, incx, ap,
                              routine_name, uplo_len, routine_name_len);
}
void f06sqf_(const char* uplo, const int* n, const double* alpha, const std::complex<double>* x, const int* incx,
             std::complex<double>* ap, int) {
    f06sqft_(&qv::kFalse, &qv::kSorderColumnMajor, uplo, n, alpha, x, incx, ap, "F06SQF/ZHPR", 1, 11);
}

void f06srft_(const int* call_vendor, const int* sorder, const char* uplo, const int* n,
              const std::complex<double>* alpha, const std::complex<double>* x, const int* incx,
              const std::complex<double>* y, const int* incy, std::complex<double>* a, const int* lda,
              const char* routine_name, int uplo_len, int routine_name_len) {
    qv::trace_vendor<kF06srf>(f06srfn_, qv::vendor::zher2, call_vendor, sorder, uplo, n, alpha, x, incx, y, incy, a,
                              lda, routine_name, uplo_len, routine_name_len);
}
void f06srf_(const char* uplo, const int* n, const std::complex<double>* alpha, const std::complex<double>* x,
             const int* incx, const std::complex<double>* y, const int* incy, std::complex<double>* a,
             const int* lda, int) {
    f06srft_(&qv::kFalse, &qv::kSorderColumnMajor, uplo, n, alpha, x, incx, y, incy, a, lda, "F06SRF/ZHER2", 1, 12);
}

void f06ssft_(const int* call_vendor, const int* sorder, const char* uplo, const int* n,
              const std::complex<double>* alpha, const std::complex<double>* x, const int* incx,
              const std::complex<double>* y, const int* incy, std::complex<double>* ap, const char* routine_name,
              int uplo_len, int routine_name_len) {
    qv::trace_vendor<kF06ssf>(f06ssfn_, qv::vendor::zhpr2, call_vendor, sorder, uplo, n, alpha, x, incx, y, incy,
                              ap, routine_name, uplo_len, routine_name_len);
}
void f06ssf_(const char* uplo, const int* n, const std::complex<double>* alpha, const std::complex<double>* x,
             const int* incx, const std::complex<double>* y, const int* incy, std::complex<double>* ap, int) {
    f06ssft_(&qv::kFalse, &qv::kSorderColumnMajor, uplo, n, alpha, x, incx, y, incy, ap, "F06SSF/ZHPR2", 1, 12);
}

}  // extern "C"
