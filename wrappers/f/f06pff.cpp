// Entries and trace layers of f06pff, f06pgf, f06phf, f06sff, f06sgf, f06shf.
#include <complex>

#include "f06_level2_routines.hpp"
#include "qorvex/f06_level2.h"
#include "qv/name.hpp"
#include "qv/vendor_level2.hpp"

namespace {
using namespace qv::l2;

constexpr auto kF06pff = tri_routine<double, Form::Full>("F06PFF");
constexpr auto kF06pgf = tri_routine<double, Form::Band>("F06PGF");
constexpr auto kF06phf = tri_routine<double, Form::Packed>("F06PHF");
constexpr auto kF06sff = tri_routine<std::complex<double>, Form::Full>("F06SFF");
constexpr auto kF06sgf = tri_routine<std::complex<double>, Form::Band>("F06SGF");
constexpr auto kF06shf = tri_routine<std::complex<double>, Form::Packed>("F06SHF");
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
    constexpr qv::Name name{"F06PFF/DTRMV"};
    f06pfft_(&qv::kFalse, &qv::kSorderColumnMajor, uplo, trans, diag, n, a, lda, x, incx, name.str, 1, 1, 1, name.len);
}

void f06pgft_(const int* call_vendor, const int* sorder, const char* uplo, const char* trans, const char* diag,
              const int* n, const int* k, const double* a, const int* lda, double* x, const int* incx,
              const char* routine_name, int uplo_len, int trans_len, int diag_len, int routine_name_len) {
    qv::trace_vendor<kF06pgf>(f06pgfn_, qv::vendor::dtbmv, call_vendor, sorder, uplo, trans, diag, n, k, a, lda, x,
                              incx, routine_name, uplo_len, trans_len, diag_len, routine_name_len);
}
void f06pgf_(const char* uplo, const char* trans, const char* diag, const int* n, const int* k, const double* a,
             const int* lda, double* x, const int* incx, int, int, int) {
    constexpr qv::Name name{"F06PGF/DTBMV"};
    f06pgft_(&qv::kFalse, &qv::kSorderColumnMajor, uplo, trans, diag, n, k, a, lda, x, incx, name.str, 1, 1,
             1, name.len);
}

void f06phft_(const int* call_vendor, const int* sorder, const char* uplo, const char* trans, const char* diag,
              const int* n, const double* ap, double* x, const int* incx, const char* routine_name, int uplo_len,
              int trans_len, int diag_len, int routine_name_len) {
    qv::trace_vendor<kF06phf>(f06phfn_, qv::vendor::dtpmv, call_vendor, sorder, uplo, trans, diag, n, ap, x, incx,
                              routine_name, uplo_len, trans_len, diag_len, routine_name_len);
}
void f06phf_(const char* uplo, const char* trans, const char* diag, const int* n, const double* ap, double* x,
             const int* incx, int, int, int) {
    constexpr qv::Name name{"F06PHF/DTPMV"};
    f06phft_(&qv::kFalse, &qv::kSorderColumnMajor, uplo, trans, diag, n, ap, x, incx, name.str, 1, 1, 1, name.len);
}

void f06sfft_(const int* call_vendor, const int* sorder, const char* uplo, const char* trans, const char* diag,
              const int* n, const std::complex<double>* a, const int* lda, std::complex<double>* x, const int* incx,
              const char* routine_name, int uplo_len, int trans_len, int diag_len, int routine_name_len) {
    qv::trace_vendor<kF06sff>(f06sffn_, qv::vendor::ztrmv, call_vendor, sorder, uplo, trans, diag, n, a, lda, x,
                              incx, routine_name, uplo_len, trans_len, diag_len, routine_name_len);
}
void f06sff_(const char* uplo, const char* trans, const char* diag, const int* n, const std::complex<double>* a,
             const int* lda, std::complex<double>* x, const int* incx, int, int, int) {
    constexpr qv::Name name{"F06SFF/ZTRMV"};
    f06sfft_(&qv::kFalse, &qv::kSorderColumnMajor, uplo, trans, diag, n, a, lda, x, incx, name.str, 1, 1, 1, name.len);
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
    constexpr qv::Name name{"F06SGF/ZTBMV"};
    f06sgft_(&qv::kFalse, &qv::kSorderColumnMajor, uplo, trans, diag, n, k, a, lda, x, incx, name.str, 1, 1,
             1, name.len);
}

void f06shft_(const int* call_vendor, const int* sorder, const char* uplo, const char* trans, const char* diag,
              const int* n, const std::complex<double>* ap, std::complex<double>* x, const int* incx,
              const char* routine_name, int uplo_len, int trans_len, int diag_len, int routine_name_len) {
    qv::trace_vendor<kF06shf>(f06shfn_, qv::vendor::ztpmv, call_vendor, sorder, uplo, trans, diag, n, ap, x, incx,
                              routine_name, uplo_len, trans_len, diag_len, routine_name_len);
}
void f06shf_(const char* uplo, const char* trans, const char* diag, const int* n, const std::complex<double>* ap,
             std::complex<double>* x, const int* incx, int, int, int) {
    constexpr qv::Name name{"F06SHF/ZTPMV"};
    f06shft_(&qv::kFalse, &qv::kSorderColumnMajor, uplo, trans, diag, n, ap, x, incx, name.str, 1, 1, 1, name.len);
}

}  // extern "C"
