// Entries and trace layers of f06taf, f06tbf, f06tcf, f06tdf.
#include <complex>

#include "f06_level2_routines.hpp"
#include "qorvex/f06_level2.h"
#include "qv/name.hpp"

namespace {
using namespace qv::l2;

constexpr auto kF06taf = symv_routine<std::complex<double>, Form::Full, false>("F06TAF");
constexpr auto kF06tbf = syr_routine<std::complex<double>, Form::Full, 1, false>("F06TBF");
constexpr auto kF06tcf = symv_routine<std::complex<double>, Form::Packed, false>("F06TCF");
constexpr auto kF06tdf = syr_routine<std::complex<double>, Form::Packed, 1, false>("F06TDF");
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
    constexpr qv::Name name{"F06TAF"};
    f06taft_(&qv::kSorderColumnMajor, uplo, n, alpha, a, lda, x, incx, beta, y, incy, name.str, 1, name.len);
}

void f06tbft_(const int* sorder, const char* uplo, const int* n, const std::complex<double>* alpha,
              const std::complex<double>* x, const int* incx, std::complex<double>* a, const int* lda,
              const char* routine_name, int uplo_len, int routine_name_len) {
    qv::trace<kF06tbf>(f06tbfn_, sorder, uplo, n, alpha, x, incx, a, lda, routine_name, uplo_len, routine_name_len);
}
void f06tbf_(const char* uplo, const int* n, const std::complex<double>* alpha, const std::complex<double>* x,
             const int* incx, std::complex<double>* a, const int* lda, int) {
    constexpr qv::Name name{"F06TBF"};
    f06tbft_(&qv::kSorderColumnMajor, uplo, n, alpha, x, incx, a, lda, name.str, 1, name.len);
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
    constexpr qv::Name name{"F06TCF"};
    f06tcft_(&qv::kSorderColumnMajor, uplo, n, alpha, ap, x, incx, beta, y, incy, name.str, 1, name.len);
}

void f06tdft_(const int* sorder, const char* uplo, const int* n, const std::complex<double>* alpha,
              const std::complex<double>* x, const int* incx, std::complex<double>* ap, const char* routine_name,
              int uplo_len, int routine_name_len) {
    qv::trace<kF06tdf>(f06tdfn_, sorder, uplo, n, alpha, x, incx, ap, routine_name, uplo_len, routine_name_len);
}
void f06tdf_(const char* uplo, const int* n, const std::complex<double>* alpha, const std::complex<double>* x,
             const int* incx, std::complex<double>* ap, int) {
    constexpr qv::Name name{"F06TDF"};
    f06tdft_(&qv::kSorderColumnMajor, uplo, n, alpha, x, incx, ap, name.str, 1, name.len);
}

}  // extern "C"
