// Entries and trace layers of f06pmf, f06smf, f06snf.
#include <complex>

#include "f06_level2_routines.hpp"
#include "qorvex/f06_level2.h"
#include "qv/name.hpp"
#include "qv/vendor_level2.hpp"

namespace {
using namespace qv::l2;

constexpr auto kF06pmf = ger_routine<double>("F06PMF");
constexpr auto kF06smf = ger_routine<std::complex<double>>("F06SMF");
constexpr auto kF06snf = ger_routine<std::complex<double>>("F06SNF");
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
    constexpr qv::Name name{"F06PMF/DGER"};
    f06pmft_(&qv::kFalse, &qv::kSorderColumnMajor, m, n, alpha, x, incx, y, incy, a, lda, name.str, name.len);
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
    constexpr qv::Name name{"F06SMF/ZGERU"};
    f06smft_(&qv::kFalse, &qv::kSorderColumnMajor, m, n, alpha, x, incx, y, incy, a, lda, name.str, name.len);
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
    constexpr qv::Name name{"F06SNF/ZGERC"};
    f06snft_(&qv::kFalse, &qv::kSorderColumnMajor, m, n, alpha, x, incx, y, incy, a, lda, name.str, name.len);
}

}  // extern "C"
