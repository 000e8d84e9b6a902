// Simple drivers, packed storage (DSPSV, ZHPSV, ZSPSV): entries and trace layers.
// With CALL_VENDOR the trace layer calls the vendor routine of the LAPACK name.
#include "f07_sym_routines.hpp"
#include "qorvex/f07_sym.h"
#include "qv/vendor_sym.hpp"

namespace {
using namespace qv::sym_desc;
constexpr auto kF07paf = sv_routine<double, Storage::Packed>("F07PAF");
constexpr auto kF07pnf = sv_routine<std::complex<double>, Storage::Packed>("F07PNF");
constexpr auto kF07qnf = sv_routine<std::complex<double>, Storage::Packed>("F07QNF");
}  // namespace

extern "C" {
void f07paft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, const int* nrhs,
              double* ap, int* ipiv, double* b, const int* ldb, int* info, int uplo_len) {
    qv::trace_vendor<kF07paf>(f07pafn_, qv::vendor::dspsv, call_vendor, sorder, uplo, n, nrhs, ap, ipiv, b, ldb, info,
                              uplo_len);
}
void f07paf_(const char* uplo, const int* n, const int* nrhs, double* ap, int* ipiv, double* b, const int* ldb,
             int* info, int) {
    f07paft_(&qv::kFalse, &qv::kSorderColumnMajor, uplo, n, nrhs, ap, ipiv, b, ldb, info, 1);
}
void f07pnft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, const int* nrhs,
              qv_complex* ap, int* ipiv, qv_complex* b, const int* ldb, int* info, int uplo_len) {
    qv::trace_vendor<kF07pnf>(f07pnfn_, qv::vendor::zhpsv, call_vendor, sorder, uplo, n, nrhs, ap, ipiv, b, ldb, info,
                              uplo_len);
}
void f07pnf_(const char* uplo, const int* n, const int* nrhs, qv_complex* ap, int* ipiv, qv_complex* b, const int* ldb,
             int* info, int) {
    f07pnft_(&qv::kFalse, &qv::kSorderColumnMajor, uplo, n, nrhs, ap, ipiv, b, ldb, info, 1);
}
void f07qnft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, const int* nrhs,
              qv_complex* ap, int* ipiv, qv_complex* b, const int* ldb, int* info, int uplo_len) {
    qv::trace_vendor<kF07qnf>(f07qnfn_, qv::vendor::zspsv, call_vendor, sorder, uplo, n, nrhs, ap, ipiv, b, ldb, info,
                              uplo_len);
}
void f07qnf_(const char* uplo, const int* n, const int* nrhs, qv_complex* ap, int* ipiv, qv_complex* b, const int* ldb,
             int* info, int) {
    f07qnft_(&qv::kFalse, &qv::kSorderColumnMajor, uplo, n, nrhs, ap, ipiv, b, ldb, info, 1);
}
}  // extern "C"
