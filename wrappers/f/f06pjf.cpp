// Entries and trace layers of f06pjf, f06pkf, f06plf, f06sjf, f06skf, f06slf.
#include <complex>

#include "f06_level2_routines.hpp"
#include "qorvex/f06_level2.h"
#include "qv/name.hpp"
#include "qv/vendor_level2.hpp"

namespace {
using namespace qv::l2;

constexpr auto kF06pjf = tri_routine<double, Form::Full>("F06PJF");
constexpr auto kF06pkf = tri_routine<double, Form::Band>("F06PKF");
constexpr auto kF06plf = tri_routine<double, Form::Packed>("F06PLF");
constexpr auto kF06sjf = tri_routine<std::complex<double>, Form::Full>("F06SJF");
constexpr auto kF06skf = tri_routine<std::complex<double>, Form::Band>("F06SKF");
constexpr auto kF06slf = tri_routine<std::complex<double>, Form::Packed>("F06SLF");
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
    constexpr qv::Name name{"F06PJF/DTRSV"};
    f06pjft_(&qv::kFalse, &qv::kSorderColumnMajor, uplo, trans, diag, n, a, lda, x, incx, name.str, 1, 1, 1, name.len);
}

void f06pkft_(const int* call_vendor, const int* sorder, const char* uplo, const char* trans, const char* diag,
              const int* n, const int* k, const double* a, const int* lda, double* x, const int* incx,
              const char* routine_name, int uplo_len, int trans_len, int diag_len, int routine_name_len) {
    qv::trace_vendor<kF06pkf>(f06pkfn_, qv::vendor::dtbsv, call_vendor, sorder, uplo, trans, diag, n, k, a, lda, x,
                              incx, routine_name, uplo_len, trans_len, diag_len, routine_name_len);
}
void f06pkf_(const char* uplo, const char* trans, const char* diag, const int* n, const int* k, const double* a,
             const int* lda, double* x, const int* incx, int, int, int) {
    constexpr qv::Name name{"F06PKF/DTBSV"};
    f06pkft_(&qv::kFalse, &qv::kSorderColumnMajor, uplo, trans, diag, n, k, a, lda, x, incx, name.str, 1, 1,
             1, name.len);
}

void f06plft_(const int* call_vendor, const int* sorder, const char* uplo, const char* trans, const char* diag,
              const int* n, const double* ap, double* x, const int* incx, const char* routine_name, int uplo_len,
              int trans_len, int diag_len, int routine_name_len) {
    qv::trace_vendor<kF06plf>(f06plfn_, qv::vendor::dtpsv, call_vendor, sorder, uplo, trans, diag, n, ap, x, incx,
                              routine_name, uplo_len, trans_len, diag_len, routine_name_len);
}
void f06plf_(const char* uplo, const char* trans, const char* diag, const int* n, const double* ap, double* x,
             const int* incx, int, int, int) {
    constexpr qv::Name name{"F06PLF/DTPSV"};
    f06plft_(&qv::kFalse, &qv::kSorderColumnMajor, uplo, trans, diag, n, ap, x, incx, name.str, 1, 1, 1, name.len);
}

void f06sjft_(const int* call_vendor, const int* sorder, const char* uplo, const char* trans, const char* diag,
              const int* n, const std::complex<double>* a, const int* lda, std::complex<double>* x, const int* incx,
              const char* routine_name, int uplo_len, int trans_len, int diag_len, int routine_name_len) {
    qv::trace_vendor<kF06sjf>(f06sjfn_, qv::vendor::ztrsv, call_vendor, sorder, uplo, trans, diag, n, a, lda, x,
                              incx, routine_name, uplo_len, trans_len, diag_len, routine_name_len);
}
void f06sjf_(const char* uplo, const char* trans, const char* diag, const int* n, const std::complex<double>* a,
             const int* lda, std::complex<double>* x, const int* incx, int, int, int) {
    constexpr qv::Name name{"F06SJF/ZTRSV"};
    f06sjft_(&qv::kFalse, &qv::kSorderColumnMajor, uplo, trans, diag, n, a, lda, x, incx, name.str, 1, 1, 1, name.len);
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
    constexpr qv::Name name{"F06SKF/ZTBSV"};
    f06skft_(&qv::kFalse, &qv::kSorderColumnMajor, uplo, trans, diag, n, k, a, lda, x, incx, name.str, 1, 1,
             1, name.len);
}

void f06slft_(const int* call_vendor, const int* sorder, const char* uplo, const char* trans, const char* diag,
              const int* n, const std::complex<double>* ap, std::complex<double>* x, const int* incx,
              const char* routine_name, int uplo_len, int trans_len, int diag_len, int routine_name_len) {
    qv::trace_vendor<kF06slf>(f06slfn_, qv::vendor::ztpsv, call_vendor, sorder, uplo, trans, diag, n, ap, x, incx,
                              routine_name, uplo_len, trans_len, diag_len, routine_name_len);
}
void f06slf_(const char* uplo, const char* trans, const char* diag, const int* n, const std::complex<double>* ap,
             std::complex<double>* x, const int* incx, int, int, int) {
    constexpr qv::Name name{"F06SLF/ZTPSV"};
    f06slft_(&qv::kFalse, &qv::kSorderColumnMajor, uplo, trans, diag, n, ap, x, incx, name.str, 1, 1, 1, name.len);
}

}  // extern "C"
