// Band expert driver, real and complex: entries and trace layers.
#include "f07b_band_routines.hpp"
#include "qorvex/f07_band.h"
#include "qv/vendor_band.hpp"

namespace {
constexpr auto kF07bbf = qv::band_desc::gb_expert<double>("F07BBF");
constexpr auto kF07bpf = qv::band_desc::gb_expert<std::complex<double>>("F07BPF");
}  // namespace

extern "C" {
void f07bbft_(const qv_logical* call_vendor, const int* sorder, const char* fact, const char* trans, const int* n, const int* kl, const int* ku, const int* nrhs, double* ab, const int* ldab, double* afb, const int* ldafb, int* ipiv, char* equed, double* r, double* c, double* b, const int* ldb, double* x, const int* ldx, double* rcond, double* ferr, double* berr, double* work, int* iwork, int* info, int fact_len, int trans_len, int equed_len) {
    qv::trace_vendor<kF07bbf>(f07bbfn_, qv::vendor::dgbsvx, call_vendor, sorder, fact, trans, n, kl, ku, nrhs, ab, ldab, afb, ldafb, ipiv, equed, r, c, b, ldb, x, ldx, rcond, ferr, berr, work, iwork, info, fact_len, trans_len, equed_len);
}
void f07bbf_(const char* fact, const char* trans, const int* n, const int* kl, const int* ku, const int* nrhs, double* ab, const int* ldab, double* afb, const int* ldafb, int* ipiv, char* equed, double* r, double* c, double* b, const int* ldb, double* x, const int* ldx, double* rcond, double* ferr, double* berr, double* work, int* iwork, int* info, int, int, int) {
    f07bbft_(&qv::kFalse, &qv::kSorderColumnMajor, fact, trans, n, kl, ku, nrhs, ab, ldab, afb, ldafb, ipiv, equed, r, c, b, ldb, x, ldx, rcond, ferr, berr, work, iwork, info, 1, 1, 1);
}
void f07bpft_(const qv_logical* call_vendor, const int* sorder, const char* fact, const char* trans, const int* n, const int* kl, const int* ku, const int* nrhs, qv_complex* ab, const int* ldab, qv_complex* afb, const int* ldafb, int* ipiv, char* equed, double* r, double* c, qv_complex* b, const int* ldb, qv_complex* x, const int* ldx, double* rcond, double* ferr, double* berr, qv_complex* work, double* rwork, int* info, int fact_len, int trans_len, int equed_len) {
    qv::trace_vendor<kF07bpf>(f07bpfn_, qv::vendor::zgbsvx, call_vendor, sorder, fact, trans, n, kl, ku, nrhs, ab, ldab, afb, ldafb, ipiv, equed, r, c, b, ldb, x, ldx, rcond, ferr, berr, work, rwork, info, fact_len, trans_len, equed_len);
}
void f07bpf_(const char* fact, const char* trans, const int* n, const int* kl, const int* ku, const int* nrhs, qv_complex* ab, const int* ldab, qv_complex* afb, const int* ldafb, int* ipiv, char* equed, double* r, double* c, qv_complex* b, const int* ldb, qv_complex* x, const int* ldx, double* rcond, double* ferr, double* berr, qv_complex* work, double* rwork, int* info, int, int, int) {
    f07bpft_(&qv::kFalse, &qv::kSorderColumnMajor, fact, trans, n, kl, ku, nrhs, ab, ldab, afb, ldafb, ipiv, equed, r, c, b, ldb, x, ldx, rcond, ferr, berr, work, rwork, info, 1, 1, 1);
}
}  // extern "C"
