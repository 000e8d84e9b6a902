// Entries and trace layers of f06pjf, f06pkf, f06plf, f06sjf, f06skf, f06slf.
#include <algorithm>
#include <complex>

#include "qorvex.h"
#include "qv/routine.hpp"
#include "qv/vendor_level2.hpp"

namespace {
using namespace qv::desc;
namespace ext = qv::ext;

// N(N+1)/2 elements (N(N+1) must fit 32 bits); nothing is shown for a negative N.
constexpr qv::Extent kPacked = ext::fn(+[](const qv::ArgView& v) {
    const long long n = v.i("N");
    return n < 0 ? 0 : static_cast<int>(n * (n + 1) / 2);
});

constexpr qv::Routine kF06pjf{
    .name = "F06PJF",
    .args = args(call_vendor(), sorder(), in<char>("UPLO"), in<char>("TRANS"), in<char>("DIAG"), in<int>("N"),
                 in<double>("A", ext::max0("LDA"), ext::arg("N")), in<int>("LDA"),
                 inout<double>("X", ext::veclen("N", "INCX")), in<int>("INCX"), routine_name()),
};
constexpr qv::Routine kF06pkf{
    .name = "F06PKF",
    .args = args(call_vendor(), sorder(), in<char>("UPLO"), in<char>("TRANS"), in<char>("DIAG"), in<int>("N"),
                 in<int>("K"), in<double>("A", ext::max0("LDA"), ext::arg("N")), in<int>("LDA"),
                 inout<double>("X", ext::veclen("N", "INCX")), in<int>("INCX"), routine_name()),
};
constexpr qv::Routine kF06plf{
    .name = "F06PLF",
    .args = args(call_vendor(), sorder(), in<char>("UPLO"), in<char>("TRANS"), in<char>("DIAG"), in<int>("N"),
                 in<double>("AP", kPacked), inout<double>("X", ext::veclen("N", "INCX")), in<int>("INCX"),
                 routine_name()),
};
constexpr qv::Routine kF06sjf{
    .name = "F06SJF",
    .args = args(call_vendor(), sorder(), in<char>("UPLO"), in<char>("TRANS"), in<char>("DIAG"), in<int>("N"),
                 in<std::complex<double>>("A", ext::max0("LDA"), ext::arg("N")), in<int>("LDA"),
                 inout<std::complex<double>>("X", ext::veclen("N", "INCX")), in<int>("INCX"), routine_name()),
};
constexpr qv::Routine kF06skf{
    .name = "F06SKF",
    .args = args(call_vendor(), sorder(), in<char>("UPLO"), in<char>("TRANS"), in<char>("DIAG"), in<int>("N"),
                 in<int>("K"), in<std::complex<double>>("A", ext::max0("LDA"), ext::arg("N")), in<int>("LDA"),
                 inout<std::complex<double>>("X", ext::veclen("N", "INCX")), in<int>("INCX"), routine_name()),
};
constexpr qv::Routine kF06slf{
    .name = "F06SLF",
    .args = args(call_vendor(), sorder(), in<char>("UPLO"), in<char>("TRANS"), in<char>("DIAG"), in<int>("N"),
                 in<std::complex<double>>("AP", kPacked),
                 inout<std::complex<double>>("X", ext::veclen("N", "INCX")), in<int>("INCX"), routine_name()),
};

}  // namespace

extern "C" {

void f06pjft_(const int* call_vendor, const int* sorder, const char* uplo, const char* trans, const char* diag,
              const int* n, const double* a, const int* lda, double* x, const int* incx, const char* routine_name,
              int uplo_len, int trans_len, int diag_len, int routine_name_len) {
    qv::trace_vendor<kF06pjf>(f06pjfn_, qv::vendor::dtrsv, call_vendor, sorder, uplo, trans, diag, n, a, lda, x,
                              incx, routine_name, uplo_len, trans_len, diag_len, routine_name_len);
}
void f06pjf_(const char* uplo, const char* trans, const char* diag, const int* n, const double* a, const int* lda,
             double* x, const int* incx, int, int, int) {
    f06pjft_(&qv::kFalse, &qv::kSorderColumnMajor, uplo, trans, diag, n, a, lda, x, incx, "F06PJF/DTRSV", 1, 1, 1,
             12);
}

void f06pkft_(const int* call_vendor, const int* sorder, const char* uplo, const char* trans, const char* diag,
              const int* n, const int* k, const double* a, const int* lda, double* x, const int* incx,
              const char* routine_name, int uplo_len, int trans_len, int diag_len, int routine_name_len) {
    qv::trace_vendor<kF06pkf>(f06pkfn_, qv::vendor::dtbsv, call_vendor, sorder, uplo, trans, diag, n, k, a, lda, x,
                              incx, routine_name, uplo_len, trans_len, diag_len, routine_name_len);
}
void f06pkf_(const char* uplo, const char* trans, const char* diag, const int* n, const int* k, const double* a,
             const int* lda, double* x, const int* incx, int, int, int) {
    f06pkft_(&qv::kFalse, &qv::kSorderColumnMajor, uplo, trans, diag, n, k, a, lda, x, incx, "F06PKF/DTBSV", 1, 1,
             1, 12);
}

void f06plft_(const int* call_vendor, const int* sorder, const char* uplo, const char* trans, const char* diag,
              const int* n, const double* ap, double* x, const int* incx, const char* routine_name, int uplo_len,
              int trans_len, int diag_len, int routine_name_len) {
    qv::trace_vendor<kF06plf>(f06plfn_, qv::vendor::dtpsv, call_vendor, sorder, uplo, trans, diag, n, ap, x, incx,
                              routine_name, uplo_len, trans_len, diag_len, routine_name_len);
}
void f06plf_(const char* uplo, const char* trans, const char* diag, const int* n, const double* ap, double* x,
             const int* incx, int, int, int) {
    f06plft_(&qv::kFalse, &qv::kSorderColumnMajor, uplo, trans, diag, n, ap, x, incx, "F06PLF/DTPSV", 1, 1, 1, 12);
}

void f06sjft_(const int* call_vendor, const int* sorder, const char* uplo, const char* trans, const char* diag,
              const int* n, const std::complex<double>* a, const int* lda, std::complex<double>* x, const int* incx,
              const char* routine_name, int uplo_len, int trans_len, int diag_len, int routine_name_len) {
    qv::trace_vendor<kF06sjf>(f06sjfn_, qv::vendor::ztrsv, call_vendor, sorder, uplo, trans, diag, n, a, lda, x,
                              incx, routine_name, uplo_len, trans_len, diag_len, routine_name_len);
}
void f06sjf_(const char* uplo, const char* trans, const char* diag, const int* n, const std::complex<double>* a,
             const int* lda, std::complex<double>* x, const int* incx, int, int, int) {
    f06sjft_(&qv::kFalse, &qv::kSorderColumnMajor, uplo, trans, diag, n, a, lda, x, incx, "F06SJF/ZTRSV", 1, 1, 1,
             12);
}

void f06skft_(const int* call_vendor, const int* sorder, const char* uplo, const char* trans, const char* diag,
              const int* n, const int* k, const std::complex<double>* a, const int* lda, std::complex<double>* x,
              const int* incx, const char* routine_name, int uplo_len, int trans_len, int diag_len,
              int routine_name_len) {
    qv::trace_vendor<kF06skf>(f06skfn_, qv::vendor::ztbsv, call_vendor, sorder, uplo, trans, diag, n, k, a, lda, x,
                              incx, routine_name, uplo_len, trans_len, diag_len, routine_name_len);
}
void f06skf_(const char* uplo, const char* trans, const char* diag, const int* n, const int* k,
             const std::complex<double>* a, const int* lda, std::complex<double>* x, const int* incx, int, int,
             int) {
    f06skft_(&qv::kFalse, &qv::kSorderColumnMajor, uplo, trans, diag, n, k, a, lda, x, incx, "F06SKF/ZTBSV", 1, 1,
             1, 12);
}

void f06slft_(const int* call_vendor, const int* sorder, const char* uplo, const char* trans, const char* diag,
              const int* n, const std::complex<double>* ap, std::complex<double>* x, const int* incx,
              const char* routine_name, int uplo_len, int trans_len, int diag_len, int routine_name_len) {
    qv::trace_vendor<kF06slf>(f06slfn_, qv::vendor::ztpsv, call_vendor, sorder, uplo, trans, diag, n, ap, x, incx,
                              routine_name, uplo_len, trans_len, diag_len, routine_name_len);
}
void f06slf_(const char* uplo, const char* trans, const char* diag, const int* n, const std::complex<double>* ap,
             std::complex<double>* x, const int* incx, int, int, int) {
    f06slft_(&qv::kFalse, &qv::kSorderColumnMajor, uplo, trans, diag, n, ap, x, incx, "F06SLF/ZTPSV", 1, 1, 1, 12);
}

}  // extern "C"
