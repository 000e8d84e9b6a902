// Entries and trace layers of f06pcf, f06scf, f06pdf, f06sdf, f06pef, f06sef.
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

constexpr qv::Routine kF06pcf{
    .name = "F06PCF",
    .args = args(call_vendor(), sorder(), in<char>("UPLO"), in<int>("N"), in<double>("ALPHA"),
                 in<double>("A", ext::max0("LDA"), kMax1N), in<int>("LDA"),
                 in<double>("X", ext::veclen("N", "INCX")), in<int>("INCX"), in<double>("BETA"),
                 inout<double>("Y", ext::veclen("N", "INCY")), in<int>("INCY"), routine_name()),
};
constexpr qv::Routine kF06scf{
    .name = "F06SCF",
    .args = args(call_vendor(), sorder(), in<char>("UPLO"), in<int>("N"), in<std::complex<double>>("ALPHA"),
                 in<std::complex<double>>("A", ext::max0("LDA"), kMax1N), in<int>("LDA"),
                 in<std::complex<double>>("X", ext::veclen("N", "INCX")), in<int>("INCX"),
                 in<std::complex<double>>("BETA"), inout<std::complex<double>>("Y", ext::veclen("N", "INCY")),
                 in<int>("INCY"), routine_name()),
};
constexpr qv::Routine kF06pdf{
    .name = "F06PDF",
    .args = args(call_vendor(), sorder(), in<char>("UPLO"), in<int>("N"), in<int>("K"), in<double>("ALPHA"),
                 in<double>("A", ext::max0("LDA"), ext::arg("N")), in<int>("LDA"),
                 in<double>("X", ext::veclen("N", "INCX")), in<int>("INCX"), in<double>("BETA"),
                 inout<double>("Y", ext::veclen("N", "INCY")), in<int>("INCY"), routine_name()),
};
constexpr qv::Routine kF06sdf{
    .name = "F06SDF",
    .args = args(call_vendor(), sorder(), in<char>("UPLO"), in<int>("N"), in<int>("K"),
                 in<std::complex<double>>("ALPHA"), in<std::complex<double>>("A", ext::max0("LDA"), ext::arg("N")),
                 in<int>("LDA"), in<std::complex<double>>("X", ext::veclen("N", "INCX")), in<int>("INCX"),
                 in<std::complex<double>>("BETA"), inout<std::complex<double>>("Y", ext::veclen("N", "INCY")),
                 in<int>("INCY"), routine_name()),
};
constexpr qv::Routine kF06pef{
    .name = "F06PEF",
    .args = args(call_vendor(), sorder(), in<char>("UPLO"), in<int>("N"), in<double>("ALPHA"),
                 in<double>("AP", kPacked), in<double>("X", ext::veclen("N", "INCX")), in<int>("INCX"),
                 in<double>("BETA"), inout<double>("Y", ext::veclen("N", "INCY")), in<int>("INCY"), routine_name()),
};
constexpr qv::Routine kF06sef{
    .name = "F06SEF",
    .args = args(call_vendor(), sorder(), in<char>("UPLO"), in<int>("N"), in<std::complex<double>>("ALPHA"),
                 in<std::complex<double>>("AP", kPacked), in<std::complex<double>>("X", ext::veclen("N", "INCX")),
                 in<int>("INCX"), in<std::complex<double>>("BETA"),
                 inout<std::complex<double>>("Y", ext::veclen("N", "INCY")), in<int>("INCY"), routine_name()),
};

}  // namespace

extern "C" {

void f06pcft_(const int* call_vendor, const int* sorder, const char* uplo, const int* n, const double* alpha,
              const double* a, const int* lda, const double* x, const int* incx, const double* beta, double* y,
              const int* incy, const char* routine_name, int uplo_len, int routine_name_len) {
    qv::trace_vendor<kF06pcf>(f06pcfn_, qv::vendor::dsymv, call_vendor, sorder, uplo, n, alpha, a, lda, x, incx,
                              beta, y, incy, routine_name, uplo_len, routine_name_len);
}
void f06pcf_(const char* uplo, const int* n, const double* alpha, const double* a, const int* lda, const double* x,
             const int* incx, const double* beta, double* y, const int* incy, int) {
    f06pcft_(&qv::kFalse, &qv::kSorderColumnMajor, uplo, n, alpha, a, lda, x, incx, beta, y, incy, "F06PCF/DSYMV",
             1, 12);
}

void f06scft_(const int* call_vendor, const int* sorder, const char* uplo, const int* n,
              const std::complex<double>* alpha, const std::complex<double>* a, const int* lda,
              const std::complex<double>* x, const int* incx, const std::complex<double>* beta,
              std::complex<double>* y, const int* incy, const char* routine_name, int uplo_len,
              int routine_name_len) {
    qv::trace_vendor<kF06scf>(f06scfn_, qv::vendor::zhemv, call_vendor, sorder, uplo, n, alpha, a, lda, x, incx,
                              beta, y, incy, routine_name, uplo_len, routine_name_len);
}
void f06scf_(const char* uplo, const int* n, const std::complex<double>* alpha, const std::complex<double>* a,
             const int* lda, const std::complex<double>* x, const int* incx, const std::complex<double>* beta,
             std::complex<double>* y, const int* incy, int) {
    f06scft_(&qv::kFalse, &qv::kSorderColumnMajor, uplo, n, alpha, a, lda, x, incx, beta, y, incy, "F06SCF/ZHEMV",
             1, 12);
}

void f06pdft_(const int* call_vendor, const int* sorder, const char* uplo, const int* n, const int* k,
              const double* alpha, const double* a, const int* lda, const double* x, const int* incx,
              const double* beta, double* y, const int* incy, const char* routine_name, int uplo_len,
              int routine_name_len) {
    qv::trace_vendor<kF06pdf>(f06pdfn_, qv::vendor::dsbmv, call_vendor, sorder, uplo, n, k, alpha, a, lda, x, incx,
                              beta, y, incy, routine_name, uplo_len, routine_name_len);
}
void f06pdf_(const char* uplo, const int* n, const int* k, const double* alpha, const double* a, const int* lda,
             const double* x, const int* incx, const double* beta, double* y, const int* incy, int) {
    f06pdft_(&qv::kFalse, &qv::kSorderColumnMajor, uplo, n, k, alpha, a, lda, x, incx, beta, y, incy,
             "F06PDF/DSBMV", 1, 12);
}

void f06sdft_(const int* call_vendor, const int* sorder, const char* uplo, const int* n, const int* k,
              const std::complex<double>* alpha, const std::complex<double>* a, const int* lda,
              const std::complex<double>* x, const int* incx, const std::complex<double>* beta,
              std::complex<double>* y, const int* incy, const char* routine_name, int uplo_len,
              int routine_name_len) {
    qv::trace_vendor<kF06sdf>(f06sdfn_, qv::vendor::zhbmv, call_vendor, sorder, uplo, n, k, alpha, a, lda, x, incx,
                              beta, y, incy, routine_name, uplo_len, routine_name_len);
}
void f06sdf_(const char* uplo, const int* n, const int* k, const std::complex<double>* alpha,
             const std::complex<double>* a, const int* lda, const std::complex<double>* x, const int* incx,
             const std::complex<double>* beta, std::complex<double>* y, const int* incy, int) {
    f06sdft_(&qv::kFalse, &qv::kSorderColumnMajor, uplo, n, k, alpha, a, lda, x, incx, beta, y, incy,
             "F06SDF/ZHBMV", 1, 12);
}

void f06peft_(const int* call_vendor, const int* sorder, const char* uplo, const int* n, const double* alpha,
              const double* ap, const double* x, const int* incx, const double* beta, double* y, const int* incy,
              const char* routine_name, int uplo_len, int routine_name_len) {
    qv::trace_vendor<kF06pef>(f06pefn_, qv::vendor::dspmv, call_vendor, sorder, uplo, n, alpha, ap, x, incx, beta,
                              y, incy, routine_name, uplo_len, routine_name_len);
}
void f06pef_(const char* uplo, const int* n, const double* alpha, const double* ap, const double* x,
             const int* incx, const double* beta, double* y, const int* incy, int) {
    f06peft_(&qv::kFalse, &qv::kSorderColumnMajor, uplo, n, alpha, ap, x, incx, beta, y, incy, "F06PEF/DSPMV", 1,
             12);
}

void f06seft_(const int* call_vendor, const int* sorder, const char* uplo, const int* n,
              const std::complex<double>* alpha, const std::complex<double>* ap, const std::complex<double>* x,
              const int* incx, const std::complex<double>* beta, std::complex<double>* y, const int* incy,
              const char* routine_name, int uplo_len, int routine_name_len) {
    qv::trace_vendor<kF06sef>(f06sefn_, qv::vendor::zhpmv, call_vendor, sorder, uplo, n, alpha, ap, x, incx, beta,
                              y, incy, routine_name, uplo_len, routine_name_len);
}
void f06sef_(const char* uplo, const int* n, const std::complex<double>* alpha, const std::complex<double>* ap,
             const std::complex<double>* x, const int* incx, const std::complex<double>* beta,
             std::complex<double>* y, const int* incy, int) {
    f06seft_(&qv::kFalse, &qv::kSorderColumnMajor, uplo, n, alpha, ap, x, incx, beta, y, incy, "F06SEF/ZHPMV", 1,
             12);
}

}  // extern "C"
