// QL and RQ factorisations, forming Q and multiplying by it, real and
// complex: entries and trace layers. With CALL_VENDOR the trace layer calls
// the vendor's routine of the same operation.
#include "qorvex/f08_qlrq.h"

#include <climits>
#include <complex>

#include "qv/routine.hpp"
#include "qv/vendor_qlrq.hpp"

namespace {
using namespace qv::desc;
namespace ext = qv::ext;

inline int at_least_1(long long v) { return v < 1 ? 1 : (v > INT_MAX ? INT_MAX : static_cast<int>(v)); }
inline int cols_k(const qv::ArgView& v) { return at_least_1(v.i("K")); }
inline int len_tau(const qv::ArgView& v) { return at_least_1(v.i("M") < v.i("N") ? v.i("M") : v.i("N")); }
// The RQ reflectors span NQ columns: M for SIDE 'L', N otherwise (a SIDE
// that is neither L nor R is logged with the 'R' extent; the engine rejects
// it as argument 1).
inline int cols_nq(const qv::ArgView& v) {
    const char s = v.c("SIDE");
    return at_least_1(s == 'L' || s == 'l' ? v.i("M") : v.i("N"));
}

template <class T>
constexpr auto factor_args() {
    return args(call_vendor(), sorder(), in<int>("M"), in<int>("N"), inout<T>("A", ext::max0("LDA"), ext::max1("N")),
                in<int>("LDA"), out<T>("TAU", ext::fn(len_tau)), out<T>("WORK", ext::max1("LWORK")), in<int>("LWORK"),
                out<int>("INFO"));
}
template <class T>
constexpr auto form_args() {
    return args(call_vendor(), sorder(), in<int>("M"), in<int>("N"), in<int>("K"),
                inout<T>("A", ext::max0("LDA"), ext::max1("N")), in<int>("LDA"), in<T>("TAU", ext::max1("K")),
                out<T>("WORK", ext::max1("LWORK")), in<int>("LWORK"), out<int>("INFO"));
}
template <class T, bool Rq>
constexpr auto apply_args() {
    return args(call_vendor(), sorder(), letter("SIDE"), letter("TRANS"), in<int>("M"), in<int>("N"), in<int>("K"),
                in<T>("A", ext::max0("LDA"), ext::fn(Rq ? cols_nq : cols_k)), in<int>("LDA"),
                in<T>("TAU", ext::max1("K")), inout<T>("C", ext::max0("LDC"), ext::max1("N")), in<int>("LDC"),
                out<T>("WORK", ext::max1("LWORK")), in<int>("LWORK"), out<int>("INFO"));
}

constexpr qv::Routine kF08cef{.name = "F08CEF", .args = factor_args<double>()};
constexpr qv::Routine kF08chf{.name = "F08CHF", .args = factor_args<double>()};
constexpr qv::Routine kF08cff{.name = "F08CFF", .args = form_args<double>()};
constexpr qv::Routine kF08cjf{.name = "F08CJF", .args = form_args<double>()};
constexpr qv::Routine kF08cgf{.name = "F08CGF", .args = apply_args<double, false>()};
constexpr qv::Routine kF08ckf{.name = "F08CKF", .args = apply_args<double, true>()};
constexpr qv::Routine kF08csf{.name = "F08CSF", .args = factor_args<std::complex<double>>()};
constexpr qv::Routine kF08cvf{.name = "F08CVF", .args = factor_args<std::complex<double>>()};
constexpr qv::Routine kF08ctf{.name = "F08CTF", .args = form_args<std::complex<double>>()};
constexpr qv::Routine kF08cwf{.name = "F08CWF", .args = form_args<std::complex<double>>()};
constexpr qv::Routine kF08cuf{.name = "F08CUF", .args = apply_args<std::complex<double>, false>()};
constexpr qv::Routine kF08cxf{.name = "F08CXF", .args = apply_args<std::complex<double>, true>()};
}  // namespace

extern "C" {
void f08ceft_(const qv_logical* call_vendor, const int* sorder, const int* m, const int* n, double* a, const int* lda,
              double* tau, double* work, const int* lwork, int* info) {
    qv::trace_vendor<kF08cef>(f08cefn_, qv::vendor::dgeqlf, call_vendor, sorder, m, n, a, lda, tau, work, lwork,
                              info);
}
void f08cef_(const int* m, const int* n, double* a, const int* lda, double* tau, double* work, const int* lwork,
             int* info) {
    f08ceft_(&qv::kFalse, &qv::kSorderColumnMajor, m, n, a, lda, tau, work, lwork, info);
}
void f08chft_(const qv_logical* call_vendor, const int* sorder, const int* m, const int* n, double* a, const int* lda,
              double* tau, double* work, const int* lwork, int* info) {
    qv::trace_vendor<kF08chf>(f08chfn_, qv::vendor::dgerqf, call_vendor, sorder, m, n, a, lda, tau, work, lwork,
                              info);
}
void f08chf_(const int* m, const int* n, double* a, const int* lda, double* tau, double* work, const int* lwork,
             int* info) {
    f08chft_(&qv::kFalse, &qv::kSorderColumnMajor, m, n, a, lda, tau, work, lwork, info);
}
void f08cfft_(const qv_logical* call_vendor, const int* sorder, const int* m, const int* n, const int* k, double* a,
              const int* lda, const double* tau, double* work, const int* lwork, int* info) {
    qv::trace_vendor<kF08cff>(f08cffn_, qv::vendor::dorgql, call_vendor, sorder, m, n, k, a, lda, tau, work, lwork,
                              info);
}
void f08cff_(const int* m, const int* n, const int* k, double* a, const int* lda, const double* tau, double* work,
             const int* lwork, int* info) {
    f08cfft_(&qv::kFalse, &qv::kSorderColumnMajor, m, n, k, a, lda, tau, work, lwork, info);
}
void f08cjft_(const qv_logical* call_vendor, const int* sorder, const int* m, const int* n, const int* k, double* a,
              const int* lda, const double* tau, double* work, const int* lwork, int* info) {
    qv::trace_vendor<kF08cjf>(f08cjfn_, qv::vendor::dorgrq, call_vendor, sorder, m, n, k, a, lda, tau, work, lwork,
                              info);
}
void f08cjf_(const int* m, const int* n, const int* k, double* a, const int* lda, const double* tau, double* work,
             const int* lwork, int* info) {
    f08cjft_(&qv::kFalse, &qv::kSorderColumnMajor, m, n, k, a, lda, tau, work, lwork, info);
}
void f08cgft_(const qv_logical* call_vendor, const int* sorder, const char* side, const char* trans, const int* m,
              const int* n, const int* k, double* a, const int* lda, const double* tau, double* c, const int* ldc,
              double* work, const int* lwork, int* info, int side_len, int trans_len) {
    qv::trace_vendor<kF08cgf>(f08cgfn_, qv::vendor::dormql, call_vendor, sorder, side, trans, m, n, k, a, lda, tau, c,
                              ldc, work, lwork, info, side_len, trans_len);
}
void f08cgf_(const char* side, const char* trans, const int* m, const int* n, const int* k, double* a, const int* lda,
             const double* tau, double* c, const int* ldc, double* work, const int* lwork, int* info, int, int) {
    f08cgft_(&qv::kFalse, &qv::kSorderColumnMajor, side, trans, m, n, k, a, lda, tau, c, ldc, work, lwork, info, 1,
             1);
}
void f08ckft_(const qv_logical* call_vendor, const int* sorder, const char* side, const char* trans, const int* m,
              const int* n, const int* k, double* a, const int* lda, const double* tau, double* c, const int* ldc,
              double* work, const int* lwork, int* info, int side_len, int trans_len) {
    qv::trace_vendor<kF08ckf>(f08ckfn_, qv::vendor::dormrq, call_vendor, sorder, side, trans, m, n, k, a, lda, tau, c,
                              ldc, work, lwork, info, side_len, trans_len);
}
void f08ckf_(const char* side, const char* trans, const int* m, const int* n, const int* k, double* a, const int* lda,
             const double* tau, double* c, const int* ldc, double* work, const int* lwork, int* info, int, int) {
    f08ckft_(&qv::kFalse, &qv::kSorderColumnMajor, side, trans, m, n, k, a, lda, tau, c, ldc, work, lwork, info, 1,
             1);
}
void f08csft_(const qv_logical* call_vendor, const int* sorder, const int* m, const int* n, qv_complex* a,
              const int* lda, qv_complex* tau, qv_complex* work, const int* lwork, int* info) {
    qv::trace_vendor<kF08csf>(f08csfn_, qv::vendor::zgeqlf, call_vendor, sorder, m, n, a, lda, tau, work, lwork,
                              info);
}
void f08csf_(const int* m, const int* n, qv_complex* a, const int* lda, qv_complex* tau, qv_complex* work,
             const int* lwork, int* info) {
    f08csft_(&qv::kFalse, &qv::kSorderColumnMajor, m, n, a, lda, tau, work, lwork, info);
}
void f08cvft_(const qv_logical* call_vendor, const int* sorder, const int* m, const int* n, qv_complex* a,
              const int* lda, qv_complex* tau, qv_complex* work, const int* lwork, int* info) {
    qv::trace_vendor<kF08cvf>(f08cvfn_, qv::vendor::zgerqf, call_vendor, sorder, m, n, a, lda, tau, work, lwork,
                              info);
}
void f08cvf_(const int* m, const int* n, qv_complex* a, const int* lda, qv_complex* tau, qv_complex* work,
             const int* lwork, int* info) {
    f08cvft_(&qv::kFalse, &qv::kSorderColumnMajor, m, n, a, lda, tau, work, lwork, info);
}
void f08ctft_(const qv_logical* call_vendor, const int* sorder, const int* m, const int* n, const int* k,
              qv_complex* a, const int* lda, const qv_complex* tau, qv_complex* work, const int* lwork, int* info) {
    qv::trace_vendor<kF08ctf>(f08ctfn_, qv::vendor::zungql, call_vendor, sorder, m, n, k, a, lda, tau, work, lwork,
                              info);
}
void f08ctf_(const int* m, const int* n, const int* k, qv_complex* a, const int* lda, const qv_complex* tau,
             qv_complex* work, const int* lwork, int* info) {
    f08ctft_(&qv::kFalse, &qv::kSorderColumnMajor, m, n, k, a, lda, tau, work, lwork, info);
}
void f08cwft_(const qv_logical* call_vendor, const int* sorder, const int* m, const int* n, const int* k,
              qv_complex* a, const int* lda, const qv_complex* tau, qv_complex* work, const int* lwork, int* info) {
    qv::trace_vendor<kF08cwf>(f08cwfn_, qv::vendor::zungrq, call_vendor, sorder, m, n, k, a, lda, tau, work, lwork,
                              info);
}
void f08cwf_(const int* m, const int* n, const int* k, qv_complex* a, const int* lda, const qv_complex* tau,
             qv_complex* work, const int* lwork, int* info) {
    f08cwft_(&qv::kFalse, &qv::kSorderColumnMajor, m, n, k, a, lda, tau, work, lwork, info);
}
void f08cuft_(const qv_logical* call_vendor, const int* sorder, const char* side, const char* trans, const int* m,
              const int* n, const int* k, qv_complex* a, const int* lda, const qv_complex* tau, qv_complex* c,
              const int* ldc, qv_complex* work, const int* lwork, int* info, int side_len, int trans_len) {
    qv::trace_vendor<kF08cuf>(f08cufn_, qv::vendor::zunmql, call_vendor, sorder, side, trans, m, n, k, a, lda, tau, c,
                              ldc, work, lwork, info, side_len, trans_len);
}
void f08cuf_(const char* side, const char* trans, const int* m, const int* n, const int* k, qv_complex* a,
             const int* lda, const qv_complex* tau, qv_complex* c, const int* ldc, qv_complex* work, const int* lwork,
             int* info, int, int) {
    f08cuft_(&qv::kFalse, &qv::kSorderColumnMajor, side, trans, m, n, k, a, lda, tau, c, ldc, work, lwork, info, 1,
             1);
}
void f08cxft_(const qv_logical* call_vendor, const int* sorder, const char* side, const char* trans, const int* m,
              const int* n, const int* k, qv_complex* a, const int* lda, const qv_complex* tau, qv_complex* c,
              const int* ldc, qv_complex* work, const int* lwork, int* info, int side_len, int trans_len) {
    qv::trace_vendor<kF08cxf>(f08cxfn_, qv::vendor::zunmrq, call_vendor, sorder, side, trans, m, n, k, a, lda, tau, c,
                              ldc, work, lwork, info, side_len, trans_len);
}
void f08cxf_(const char* side, const char* trans, const int* m, const int* n, const int* k, qv_complex* a,
             const int* lda, const qv_complex* tau, qv_complex* c, const int* ldc, qv_complex* work, const int* lwork,
             int* info, int, int) {
    f08cxft_(&qv::kFalse, &qv::kSorderColumnMajor, side, trans, m, n, k, a, lda, tau, c, ldc, work, lwork, info, 1,
             1);
}
}  // extern "C"
