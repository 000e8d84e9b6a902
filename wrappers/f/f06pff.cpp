// Entries and trace layers of f06pff, f06pgf, f06phf, f06sff, f06sgf, f06shf.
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

constexpr qv::Routine kF06pff{
    .name = "F06PFF",
    .args = args(call_vendor(), sorder(), in<char>("UPLO"), in<char>("TRANS"), in<char>("DIAG"), in<int>("N"),
                 in<double>("A", ext::max0("LDA"), ext::arg("N")), in<int>("LDA"),
                 inout<double>("X", ext::veclen("N", "INCX")), in<int>("INCX"), routine_name()),
};
constexpr qv::Routine kF06pgf{
    .name = "F06PGF",
    .args = args(call_vendor(), sorder(), in<char>("UPLO"), in<char>("TRANS"), in<char>("DIAG"), in<int>("N"),
                 in<int>("K"), in<double>("A", ext::max0("LDA"), ext::arg("N")), in<int>("LDA"),
                 inout<double>("X", ext::veclen("N", "INCX")), in<int>("INCX"), routine_name()),
};
constexpr qv::Routine kF06phf{
    .name = "F06PHF",
    .args = args(call_vendor(), sorder(), in<char>("UPLO"), in<char>("TRANS"), in<char>("DIAG"), in<int>("N"),
                 in<double>("AP", kPacked), inout<double>("X", ext::veclen("N", "INCX")), in<int>("INCX"),
                 routine_name()),
};
constexpr qv::Routine kF06sff{
    .name = "F06SFF",
    .args = args(call_vendor(), sorder(), in<char>("UPLO"), in<char>("TRANS"), in<char>("DIAG"), in<int>("N"),
                 in<std::complex<double>>("A", ext::max0("LDA"), ext::arg("N")), in<int>("LDA"),
                 inout<std::complex<double>>("X", ext::veclen("N", "INCX")), in<int>("INCX"), routine_name()),
};
constexpr qv::Routine kF06sgf{
    .name = "F06SGF",
    .args = args(call_vendor(), sorder(), in<char>("UPLO"), in<char>("TRANS"), in<char>("DIAG"), in<int>("N"),
                 in<int>("K"), in<std::complex<double>>("A", ext::max0("LDA"), ext::arg("N")), in<int>("LDA"),
                 inout<std::complex<double>>("X", ext::veclen("N", "INCX")), in<int>("INCX"), routine_name()),
};
constexpr qv::Routine kF06shf{
    .name = "F06SHF",
    .args = args(call_vendor(), sorder(), in<char>("UPLO"), in<char>("TRANS"), in<char>("DIAG"), in<int>("N"),
                 in<std::complex<double>>("AP", kPacked),
                 inout<std::complex<double>>("X", ext::veclen("N", "INCX")), in<int>("INCX"), routine_name()),
};

}  // namespace

extern "C" {

void f06pfft_(const int* call_vendor, const int* sorder, const char* uplo, const char* trans, const char* diag,
              const int* n, const double* a, const int* lda, double* x, const int* incx, const char* routine_name,
              int uplo_len, int trans_len, int diag_len, int routine_name_len) {
    qv::trace_vendor<kF06pff>(f06pffn_, qv::vendor::dtrmv, call_vendor, sorder, uplo, trans, diag, n, a, lda, x,
                              incx, routine_name, uplo_len, trans_len, diag_len, routine_name_len);
}
void f06pff_(const char* uplo, const char* trans, const char* diag, const int* n, const double* a, const int* lda,
             double* x, const int* incx, int, int, int) {
    f06pfft_(&qv::kFalse, &qv::kSorderColumnMajor, uplo, trans, diag, n, a, lda, x, incx, "F06PFF/DTRMV", 1, 1, 1,
             12);
}

void f06pgft_(const int* call_vendor, const int* sorder, const char* uplo, const char* trans, const char* diag,
              const int* n, const int* k, const double* a, const int* lda, double* x, const int* incx,
              const char* routine_name, int uplo_len, int trans_len, int diag_len, int routine_name_len) {
    qv::trace_vendor<kF06pgf>(f06pgfn_, qv::vendor::dtbmv, call_vendor, sorder, uplo, trans, diag, n, k, a, lda, x,
                              incx, routine_name, uplo_len, trans_len, diag_len, routine_name_len);
}
void f06pgf_(const char* uplo, const char* trans, const char* diag, const int* n, const int* k, const double* a,
             const int* lda, double* x, const int* incx, int, int, int) {
    f06pgft_(&qv::kFalse, &qv::kSorderColumnMajor, uplo, trans, diag, n, k, a, lda, x, incx, "F06PGF/DTBMV", 1, 1,
             1, 12);
}

void f06phft_(const int* call_vendor, const int* sorder, const char* uplo, const char* trans, const char* diag,
              const int* n, const double* ap, double* x, const int* incx, const char* routine_name, int uplo_len,
              int trans_len, int diag_len, int routine_name_len) {
    qv::trace_vendor<kF06phf>(f06phfn_, qv::vendor::dtpmv, call_vendor, sorder, uplo, trans, diag, n, ap, x, incx,
                              routine_name, uplo_len, trans_len, diag_len, routine_name_len);
}
void f06phf_(const char* uplo, const char* trans, const char* diag, const int* n, const double* ap, double* x,
             const int* incx, int, int, int) {
    f06phft_(&qv::kFalse, &qv::kSorderColumnMajor, uplo, trans, diag, n, ap, x, incx, "F06PHF/DTPMV", 1, 1, 1, 12);
}

void f06sfft_(const int* call_vendor, const int* sorder, const char* uplo, const char* trans, const char* diag,
              const int* n, const std::complex<double>* a, const int* lda, std::complex<double>* x, const int* incx,
              const char* routine_name, int uplo_len, int trans_len, int diag_len, int routine_name_len) {
    qv::trace_vendor<kF06sff>(f06sffn_, qv::vendor::ztrmv, call_vendor, sorder, uplo, trans, diag, n, a, lda, x,
                              incx, routine_name, uplo_len, trans_len, diag_len, routine_name_len);
}
void f06sff_(const char* uplo, const char* trans, const char* diag, const int* n, const std::complex<double>* a,
             const int* lda, std::complex<double>* x, const int* incx, int, int, int) {
    f06sfft_(&qv::kFalse, &qv::kSorderColumnMajor, uplo, trans, diag, n, a, lda, x, incx, "F06SFF/ZTRMV", 1, 1, 1,
             12);
}

void f06sgft_(const int* call_vendor, const int* sorder, const char* uplo, const char* trans, const char* diag,
              const int* n, const int* k, const std::complex<double>* a, const int* lda, std::complex<double>* x,
              const int* incx, const char* routine_name, int uplo_len, int trans_len, int diag_len,
              int routine_name_len) {
    qv::trace_vendor<kF06sgf>(f06sgfn_, qv::vendor::ztbmv, call_vendor, sorder, uplo, trans, diag, n, k, a, lda, x,
                              incx, routine_name, uplo_len, trans_len, diag_len, routine_name_len);
}
void f06sgf_(const char* uplo, const char* trans, const char* diag, const int* n, const int* k,
             const std::complex<double>* a, const int* lda, std::complex<double>* x, const int* incx, int, int,
             int) {
    f06sgft_(&qv::kFalse, &qv::kSorderColumnMajor, uplo, trans, diag, n, k, a, lda, x, incx, "F06SGF/ZTBMV", 1, 1,
             1, 12);
}

void f06shft_(const int* call_vendor, const int* sorder, const char* uplo, const char* trans, const char* diag,
              const int* n, const std::complex<double>* ap, std::complex<double>* x, const int* incx,
              const char* routine_name, int uplo_len, int trans_len, int diag_len, int routine_name_len) {
    qv::trace_vendor<kF06shf>(f06shfn_, qv::vendor::ztpmv, call_vendor, sorder, uplo, trans, diag, n, ap, x, incx,
                              routine_name, uplo_len, trans_len, diag_len, routine_name_len);
}
void f06shf_(const char* uplo, const char* trans, const char* diag, const int* n, const std::complex<double>* ap,
             std::complex<double>* x, const int* incx, int, int, int) {
    f06shft_(&qv::kFalse, &qv::kSorderColumnMajor, uplo, trans, diag, n, ap, x, incx, "F06SHF/ZTPMV", 1, 1, 1, 12);
}

}  // extern "C"
