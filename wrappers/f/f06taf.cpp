// Entries and trace layers of f06taf, f06tbf, f06tcf, f06tdf.
#include <algorithm>
#include <complex>

#include "qorvex.h"
#include "qv/routine.hpp"

namespace {
using namespace qv::desc;
namespace ext = qv::ext;

constexpr qv::Extent kMax1N = ext::fn(+[](const qv::ArgView& v) { return std::max(1, v.i("N")); });

// N(N+1)/2 elements (N(N+1) must fit 32 bits); nothing is shown for a negative N.
constexpr qv::Extent kPacked = ext::fn(+[](const qv::ArgView& v) {
    const long long n = v.i("N");
    return n < 0 ? 0 : static_cast<int>(n * (n + 1) / 2);
});

constexpr qv::Routine kF06taf{
    .name = "F06TAF",
    .args = args(sorder(), in<char>("UPLO"), in<int>("N"), in<std::complex<double>>("ALPHA"),
                 in<std::complex<double>>("A", ext::max0("LDA"), kMax1N), in<int>("LDA"),
                 in<std::complex<double>>("X", ext::veclen("N", "INCX")), in<int>("INCX"),
                 in<std::complex<double>>("BETA"), inout<std::complex<double>>("Y", ext::veclen("N", "INCY")),
                 in<int>("INCY"), routine_name()),
};
constexpr qv::Routine kF06tbf{
    .name = "F06TBF",
    .args = args(sorder(), in<char>("UPLO"), in<int>("N"), in<std::complex<double>>("ALPHA"),
                 in<std::complex<double>>("X", ext::veclen("N", "INCX")), in<int>("INCX"),
                 inout<std::complex<double>>("A", ext::max0("LDA"), kMax1N), in<int>("LDA"), routine_name()),
};
constexpr qv::Routine kF06tcf{
    .name = "F06TCF",
    .args = args(sorder(), in<char>("UPLO"), in<int>("N"), in<std::complex<double>>("ALPHA"),
                 in<std::complex<double>>("AP", kPacked), in<std::complex<double>>("X", ext::veclen("N", "INCX")),
                 in<int>("INCX"), in<std::complex<double>>("BETA"),
                 inout<std::complex<double>>("Y", ext::veclen("N", "INCY")), in<int>("INCY"), routine_name()),
};
constexpr qv::Routine kF06tdf{
    .name = "F06TDF",
    .args = args(sorder(), in<char>("UPLO"), in<int>("N"), in<std::complex<double>>("ALPHA"),
                 in<std::complex<double>>("X", ext::veclen("N", "INCX")), in<int>("INCX"),
                 inout<std::complex<double>>("AP", kPacked), routine_name()),
};

}  // namespace

extern "C" {

void f06taft_(const int* sorder, const char* uplo, const int* n, const std::complex<double>* alpha,
              const std::complex<double>* a, const int* lda, const std::complex<double>* x, const int* incx,
              const std::complex<double>* beta, std::complex<double>* y, const int* incy, const char* routine_name,
              int uplo_len, int routine_name_len) {
    qv::trace<kF06taf>(f06tafn_, sorder, uplo, n, alpha, a, lda, x, incx, beta, y, incy, routine_name, uplo_len,
                       routine_name_len);
}
void f06taf_(const char* uplo, const int* n, const std::complex<double>* alpha, const std::complex<double>* a,
             const int* lda, const std::complex<double>* x, const int* incx, const std::complex<double>* beta,
             std::complex<double>* y, const int* incy, int) {
    f06taft_(&qv::kSorderColumnMajor, uplo, n, alpha, a, lda, x, incx, beta, y, incy, "F06TAF", 1, 6);
}

void f06tbft_(const int* sorder, const char* uplo, const int* n, const std::complex<double>* alpha,
              const std::complex<double>* x, const int* incx, std::complex<double>* a, const int* lda,
              const char* routine_name, int uplo_len, int routine_name_len) {
    qv::trace<kF06tbf>(f06tbfn_, sorder, uplo, n, alpha, x, incx, a, lda, routine_name, uplo_len, routine_name_len);
}
void f06tbf_(const char* uplo, const int* n, const std::complex<double>* alpha, const std::complex<double>* x,
             const int* incx, std::complex<double>* a, const int* lda, int) {
    f06tbft_(&qv::kSorderColumnMajor, uplo, n, alpha, x, incx, a, lda, "F06TBF", 1, 6);
}

void f06tcft_(const int* sorder, const char* uplo, const int* n, const std::complex<double>* alpha,
              const std::complex<double>* ap, const std::complex<double>* x, const int* incx,
              const std::complex<double>* beta, std::complex<double>* y, const int* incy, const char* routine_name,
              int uplo_len, int routine_name_len) {
    qv::trace<kF06tcf>(f06tcfn_, sorder, uplo, n, alpha, ap, x, incx, beta, y, incy, routine_name, uplo_len,
                       routine_name_len);
}
void f06tcf_(const char* uplo, const int* n, const std::complex<double>* alpha, const std::complex<double>* ap,
             const std::complex<double>* x, const int* incx, const std::complex<double>* beta,
             std::complex<double>* y, const int* incy, int) {
    f06tcft_(&qv::kSorderColumnMajor, uplo, n, alpha, ap, x, incx, beta, y, incy, "F06TCF", 1, 6);
}

void f06tdft_(const int* sorder, const char* uplo, const int* n, const std::complex<double>* alpha,
              const std::complex<double>* x, const int* incx, std::complex<double>* ap, const char* routine_name,
              int uplo_len, int routine_name_len) {
    qv::trace<kF06tdf>(f06tdfn_, sorder, uplo, n, alpha, x, incx, ap, routine_name, uplo_len, routine_name_len);
}
void f06tdf_(const char* uplo, const int* n, const std::complex<double>* alpha, const std::complex<double>* x,
             const int* incx, std::complex<double>* ap, int) {
    f06tdft_(&qv::kSorderColumnMajor, uplo, n, alpha, x, incx, ap, "F06TDF", 1, 6);
}

}  // extern "C"
