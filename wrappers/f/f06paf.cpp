// Entries and trace layers of f06paf, f06saf, f06pbf, f06sbf.
#include <complex>

#include "f06_level2_routines.hpp"
#include "qorvex/f06_level2.h"
#include "qv/name.hpp"
#include "qv/vendor_level2.hpp"

namespace {
using namespace qv::l2;

constexpr auto kF06paf = gemv_routine<double, Form::Full>("F06PAF");
constexpr auto kF06saf = gemv_routine<std::complex<double>, Form::Full>("F06SAF");
constexpr auto kF06pbf = gemv_routine<double, Form::Band>("F06PBF");
constexpr auto kF06sbf = gemv_routine<std::complex<double>, Form::Band>("F06SBF");
}  // namespace

extern "C" {

void f06paft_(const int* call_vendor, const int* sorder, const char* trans, const int* m, const int* n,
              const double* alpha, const double* a, const int* lda, const double* x, const int* incx,
              const double* beta, double* y, const int* incy, const char* routine_name, int trans_len,
              int routine_name_len) {
    qv::trace_vendor<kF06paf>(f06pafn_, qv::vendor::dgemv, call_vendor, sorder, trans, m, n, alpha, a, lda, x, incx,
                              beta, y, incy, routine_name, trans_len, routine_name_len);
}
void f06paf_(const char* trans, const int* m, const int* n, const double* alpha, const double* a, const int* lda,
             const double* x, const int* incx, const double* beta, double* y, const int* incy, int) {
    constexpr qv::Name name{"F06PAF/DGEMV"};
    f06paft_(&qv::kFalse, &qv::kSorderColumnMajor, trans, m, n, alpha, a, lda, x, incx, beta, y, incy,
             name.str, 1, name.len);
}

void f06saft_(const int* call_vendor, const int* sorder, const char* trans, const int* m, const int* n,
              const std::complex<double>* alpha, const std::complex<double>* a, const int* lda,
              const std::complex<double>* x, const int* incx, const std::complex<double>* beta,
              std::complex<double>* y, const int* incy, const char* routine_name, int trans_len,
              int routine_name_len) {
    qv::trace_vendor<kF06saf>(f06safn_, qv::vendor::zgemv, call_vendor, sorder, trans, m, n, alpha, a, lda, x, incx,
                              beta, y, incy, routine_name, trans_len, routine_name_len);
}
void f06saf_(const char* trans, const int* m, const int* n, const std::complex<double>* alpha,
             const std::complex<double>* a, const int* lda, const std::complex<double>* x, const int* incx,
             const std::complex<double>* beta, std::complex<double>* y, const int* incy, int) {
    constexpr qv::Name name{"F06SAF/ZGEMV"};
    f06saft_(&qv::kFalse, &qv::kSorderColumnMajor, trans, m, n, alpha, a, lda, x, incx, beta, y, incy,
             name.str, 1, name.len);
}

void f06pbft_(const int* call_vendor, const int* sorder, const char* trans, const int* m, const int* n,
              const int* kl, const int* ku, const double* alpha, const double* a, const int* lda, const double* x,
              const int* incx, const double* beta, double* y, const int* incy, const char* routine_name,
              int trans_len, int routine_name_len) {
    qv::trace_vendor<kF06pbf>(f06pbfn_, qv::vendor::dgbmv, call_vendor, sorder, trans, m, n, kl, ku, alpha, a, lda,
                              x, incx, beta, y, incy, routine_name, trans_len, routine_name_len);
}
void f06pbf_(const char* trans, const int* m, const int* n, const int* kl, const int* ku, const double* alpha,
             const double* a, const int* lda, const double* x, const int* incx, const double* beta, double* y,
             const int* incy, int) {
    constexpr qv::Name name{"F06PBF/DGBMV"};
    f06pbft_(&qv::kFalse, &qv::kSorderColumnMajor, trans, m, n, kl, ku, alpha, a, lda, x, incx, beta, y, incy,
             name.str, 1, name.len);
}

void f06sbft_(const int* call_vendor, const int* sorder, const char* trans, const int* m, const int* n,
              const int* kl, const int* ku, const std::complex<double>* alpha, const std::complex<double>* a,
              const int* lda, const std::complex<double>* x, const int* incx, const std::complex<double>* beta,
              std::complex<double>* y, const int* incy, const char* routine_name, int trans_len,
              int routine_name_len) {
    qv::trace_vendor<kF06sbf>(f06sbfn_, qv::vendor::zgbmv, call_vendor, sorder, trans, m, n, kl, ku, alpha, a, lda,
                              x, incx, beta, y, incy, routine_name, trans_len, routine_name_len);
}
void f06sbf_(const char* trans, const int* m, const int* n, const int* kl, const int* ku,
             const std::complex<double>* alpha, const std::complex<double>* a, const int* lda,
             const std::complex<double>* x, const int* incx, const std::complex<double>* beta,
             std::complex<double>* y, const int* incy, int) {
    constexpr qv::Name name{"F06SBF/ZGBMV"};
    f06sbft_(&qv::kFalse, &qv::kSorderColumnMajor, trans, m, n, kl, ku, alpha, a, lda, x, incx, beta, y, incy,
             name.str, 1, name.len);
}

}  // extern "C"
