// Reduction of a symmetric matrix to tridiagonal form, forming its orthogonal
// factor and multiplying by it: entries and trace layers. With CALL_VENDOR
// the trace layer calls the vendor's routine of the same operation.
#include <climits>

#include "qorvex/f08_symtrd.h"
#include "qv/routine.hpp"
#include "qv/vendor_qlrq.hpp"

namespace {
using namespace qv::desc;
namespace ext = qv::ext;

inline int at_least_1(long long v) { return v < 1 ? 1 : (v > INT_MAX ? INT_MAX : static_cast<int>(v)); }
inline int len_n1(const qv::ArgView& v) { return at_least_1(v.i("N") - 1LL); }
// The order of Q: M for SIDE 'L', N otherwise (a SIDE that is neither L nor
// R is logged with the 'R' extent; the engine rejects it as argument 1).
inline long long nq(const qv::ArgView& v) {
    const char s = v.c("SIDE");
    return s == 'L' || s == 'l' ? v.i("M") : v.i("N");
}
inline int cols_nq(const qv::ArgView& v) { return at_least_1(nq(v)); }
inline int len_nq1(const qv::ArgView& v) { return at_least_1(nq(v) - 1); }

constexpr qv::Routine kF08fef{
    .name = "F08FEF",
    .args = args(call_vendor(), sorder(), letter("UPLO"), in<int>("N"),
                 inout<double>("A", ext::max0("LDA"), ext::max1("N")), in<int>("LDA"),
                 out<double>("D", ext::max1("N")), out<double>("E", ext::fn(len_n1)),
                 out<double>("TAU", ext::fn(len_n1)), out<double>("WORK", ext::max1("LWORK")), in<int>("LWORK"),
                 out<int>("INFO"))};
constexpr qv::Routine kF08fff{
    .name = "F08FFF",
    .args = args(call_vendor(), sorder(), letter("UPLO"), in<int>("N"),
                 inout<double>("A", ext::max0("LDA"), ext::max1("N")), in<int>("LDA"),
                 in<double>("TAU", ext::fn(len_n1)), out<double>("WORK", ext::max1("LWORK")), in<int>("LWORK"),
                 out<int>("INFO"))};
constexpr qv::Routine kF08fgf{
    .name = "F08FGF",
    .args = args(call_vendor(), sorder(), letter("SIDE"), letter("UPLO"), letter("TRANS"), in<int>("M"),
                 in<int>("N"), in<double>("A", ext::max0("LDA"), ext::fn(cols_nq)), in<int>("LDA"),
                 in<double>("TAU", ext::fn(len_nq1)), inout<double>("C", ext::max0("LDC"), ext::max1("N")),
                 in<int>("LDC"), out<double>("WORK", ext::max1("LWORK")), in<int>("LWORK"), out<int>("INFO"))};
}  // namespace

extern "C" {
void f08feft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, double* a,
              const int* lda, double* d, double* e, double* tau, double* work, const int* lwork, int* info,
              int uplo_len) {
    qv::trace_vendor<kF08fef>(f08fefn_, qv::vendor::dsytrd, call_vendor, sorder, uplo, n, a, lda, d, e, tau, work,
                              lwork, info, uplo_len);
}
void f08fef_(const char* uplo, const int* n, double* a, const int* lda, double* d, double* e, double* tau,
             double* work, const int* lwork, int* info, int) {
    f08feft_(&qv::kFalse, &qv::kSorderColumnMajor, uplo, n, a, lda, d, e, tau, work, lwork, info, 1);
}
void f08ffft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, double* a,
              const int* lda, const double* tau, double* work, const int* lwork, int* info, int uplo_len) {
    qv::trace_vendor<kF08fff>(f08fffn_, qv::vendor::dorgtr, call_vendor, sorder, uplo, n, a, lda, tau, work, lwork,
                              info, uplo_len);
}
void f08fff_(const char* uplo, const int* n, double* a, const int* lda, const double* tau, double* work,
             const int* lwork, int* info, int) {
    f08ffft_(&qv::kFalse, &qv::kSorderColumnMajor, uplo, n, a, lda, tau, work, lwork, info, 1);
}
void f08fgft_(const qv_logical* call_vendor, const int* sorder, const char* side, const char* uplo, const char* trans,
              const int* m, const int* n, double* a, const int* lda, const double* tau, double* c, const int* ldc,
              double* work, const int* lwork, int* info, int side_len, int uplo_len, int trans_len) {
    qv::trace_vendor<kF08fgf>(f08fgfn_, qv::vendor::dormtr, call_vendor, sorder, side, uplo, trans, m, n, a, lda, tau,
                              c, ldc, work, lwork, info, side_len, uplo_len, trans_len);
}
void f08fgf_(const char* side, const char* uplo, const char* trans, const int* m, const int* n, double* a,
             const int* lda, const double* tau, double* c, const int* ldc, double* work, const int* lwork, int* info,
             int, int, int) {
    f08fgft_(&qv::kFalse, &qv::kSorderColumnMajor, side, uplo, trans, m, n, a, lda, tau, c, ldc, work, lwork, info, 1,
             1, 1);
}
}  // extern "C"
