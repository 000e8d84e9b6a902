// The QR, LQ, pivoted QR, RZ and least-squares routines: entries and trace
// layers. Each entry calls its trace layer with CALL_VENDOR false, SORDER 1
// and hidden lengths 1; the trace layer logs the arguments and calls the
// engine, or the vendor's routine of the LAPACK name when CALL_VENDOR is true.
#include <complex>

#include "qorvex/f08_ls.h"
#include "qorvex/f08_qr.h"
#include "qorvex/f08_qr_user.h"
#include "qorvex/f08_qrcp.h"
#include "qorvex/f08_rz.h"
#include "qv/routine.hpp"
#include "qv/vendor_qr.hpp"

namespace {
using namespace qv::desc;
namespace ext = qv::ext;

inline int at_least_1(int v) { return v > 1 ? v : 1; }
inline int at_least_0(int v) { return v > 0 ? v : 0; }
inline int min_mn(const qv::ArgView& v) { return v.i("M") < v.i("N") ? v.i("M") : v.i("N"); }
// DORMLQ, DORMRZ and twins: M columns for SIDE 'L', N for 'R' and, the
// engine rejecting it, for any other letter.
inline int cols_side(const qv::ArgView& v) {
    const char s = v.c("SIDE");
    return at_least_1(s == 'L' || s == 'l' ? v.i("M") : v.i("N"));
}
inline int len_mn(const qv::ArgView& v) { return at_least_1(min_mn(v)); }
inline int len_2n(const qv::ArgView& v) { return at_least_1(2 * v.i("N")); }
// The unblocked pivoted QR's fixed lengths, lower bound 0.
inline int len0_mn(const qv::ArgView& v) { return at_least_0(min_mn(v)); }
inline int len0_n(const qv::ArgView& v) { return at_least_0(v.i("N")); }
inline int len0_2n(const qv::ArgView& v) { return at_least_0(2 * v.i("N")); }
inline int len0_3n(const qv::ArgView& v) { return at_least_0(3 * v.i("N")); }

constexpr qv::Routine kF08aaf{
    .name = "F08AAF",
    .args = args(call_vendor(), sorder(), letter("TRANS"), in<int>("M"), in<int>("N"), in<int>("NRHS"),
                 inout<double>("A", ext::max0("LDA"), ext::max1("N")), in<int>("LDA"),
                 inout<double>("B", ext::max0("LDB"), ext::max1("NRHS")), in<int>("LDB"),
                 out<double>("WORK", ext::max1("LWORK")), in<int>("LWORK"), out<int>("INFO"))};
constexpr qv::Routine kF08aef{.name = "F08AEF",
                              .args = args(call_vendor(), sorder(), in<int>("M"), in<int>("N"),
                                           inout<double>("A", ext::max0("LDA"), ext::max1("N")), in<int>("LDA"),
                                           out<double>("TAU", ext::fn(len_mn)), out<double>("WORK", ext::max1("LWORK")),
                                           in<int>("LWORK"), out<int>("INFO"))};
constexpr qv::Routine kF08aff{.name = "F08AFF",
                              .args = args(call_vendor(), sorder(), in<int>("M"), in<int>("N"), in<int>("K"),
                                           inout<double>("A", ext::max0("LDA"), ext::max1("N")), in<int>("LDA"),
                                           in<double>("TAU", ext::max1("K")), out<double>("WORK", ext::max1("LWORK")),
                                           in<int>("LWORK"), out<int>("INFO"))};
constexpr qv::Routine kF08agf{
    .name = "F08AGF",
    .args = args(call_vendor(), sorder(), letter("SIDE"), letter("TRANS"), in<int>("M"), in<int>("N"), in<int>("K"),
                 inout<double>("A", ext::max0("LDA"), ext::max1("K")), in<int>("LDA"),
                 in<double>("TAU", ext::max1("K")), inout<double>("C", ext::max0("LDC"), ext::max1("N")),
                 in<int>("LDC"), out<double>("WORK", ext::max1("LWORK")), in<int>("LWORK"), out<int>("INFO"))};
constexpr qv::Routine kF08ahf{.name = "F08AHF",
                              .args = args(call_vendor(), sorder(), in<int>("M"), in<int>("N"),
                                           inout<double>("A", ext::max0("LDA"), ext::max1("N")), in<int>("LDA"),
                                           out<double>("TAU", ext::fn(len_mn)), out<double>("WORK", ext::max1("LWORK")),
                                           in<int>("LWORK"), out<int>("INFO"))};
constexpr qv::Routine kF08ajf{.name = "F08AJF",
                              .args = args(call_vendor(), sorder(), in<int>("M"), in<int>("N"), in<int>("K"),
                                           inout<double>("A", ext::max0("LDA"), ext::max1("N")), in<int>("LDA"),
                                           in<double>("TAU", ext::max1("K")), out<double>("WORK", ext::max1("LWORK")),
                                           in<int>("LWORK"), out<int>("INFO"))};
constexpr qv::Routine kF08akf{
    .name = "F08AKF",
    .args = args(call_vendor(), sorder(), letter("SIDE"), letter("TRANS"), in<int>("M"), in<int>("N"), in<int>("K"),
                 inout<double>("A", ext::max0("LDA"), ext::fn(cols_side)), in<int>("LDA"),
                 in<double>("TAU", ext::max1("K")), inout<double>("C", ext::max0("LDC"), ext::max1("N")),
                 in<int>("LDC"), out<double>("WORK", ext::max1("LWORK")), in<int>("LWORK"), out<int>("INFO"))};
constexpr qv::Routine kF08baf{
    .name = "F08BAF",
    .args = args(call_vendor(), sorder(), in<int>("M"), in<int>("N"), in<int>("NRHS"),
                 inout<double>("A", ext::max0("LDA"), ext::max1("N")), in<int>("LDA"),
                 inout<double>("B", ext::max0("LDB"), ext::max1("NRHS")), in<int>("LDB"),
                 inout<int>("JPVT", ext::max1("N")), in<double>("RCOND"), out<int>("RANK"),
                 out<double>("WORK", ext::max1("LWORK")), in<int>("LWORK"), out<int>("INFO"))};
constexpr qv::Routine kF08bef{.name = "F08BEF",
                              .args = args(call_vendor(), sorder(), in<int>("M"), in<int>("N"),
                                           inout<double>("A", ext::max0("LDA"), ext::max1("N")), in<int>("LDA"),
                                           inout<int>("JPVT", ext::max1("N")), out<double>("TAU", ext::fn(len0_mn)),
                                           out<double>("WORK", ext::fn(len0_3n)), out<int>("INFO"))};
constexpr qv::Routine kF08bff{
    .name = "F08BFF",
    .args =
        args(call_vendor(), sorder(), in<int>("M"), in<int>("N"), inout<double>("A", ext::max0("LDA"), ext::max1("N")),
             in<int>("LDA"), inout<int>("JPVT", ext::max1("N")), out<double>("TAU", ext::fn(len_mn)),
             out<double>("WORK", ext::max1("LWORK")), in<int>("LWORK"), out<int>("INFO"))};
constexpr qv::Routine kF08bhf{.name = "F08BHF",
                              .args = args(call_vendor(), sorder(), in<int>("M"), in<int>("N"),
                                           inout<double>("A", ext::max0("LDA"), ext::max1("N")), in<int>("LDA"),
                                           out<double>("TAU", ext::max1("M")), out<double>("WORK", ext::max1("LWORK")),
                                           in<int>("LWORK"), out<int>("INFO"))};
constexpr qv::Routine kF08bkf{
    .name = "F08BKF",
    .args = args(call_vendor(), sorder(), letter("SIDE"), letter("TRANS"), in<int>("M"), in<int>("N"), in<int>("K"),
                 in<int>("L"), inout<double>("A", ext::max0("LDA"), ext::fn(cols_side)), in<int>("LDA"),
                 in<double>("TAU", ext::max1("K")), inout<double>("C", ext::max0("LDC"), ext::max1("N")),
                 in<int>("LDC"), out<double>("WORK", ext::max1("LWORK")), in<int>("LWORK"), out<int>("INFO"))};
constexpr qv::Routine kF08anf{
    .name = "F08ANF",
    .args = args(call_vendor(), sorder(), letter("TRANS"), in<int>("M"), in<int>("N"), in<int>("NRHS"),
                 inout<std::complex<double>>("A", ext::max0("LDA"), ext::max1("N")), in<int>("LDA"),
                 inout<std::complex<double>>("B", ext::max0("LDB"), ext::max1("NRHS")), in<int>("LDB"),
                 out<std::complex<double>>("WORK", ext::max1("LWORK")), in<int>("LWORK"), out<int>("INFO"))};
constexpr qv::Routine kF08asf{
    .name = "F08ASF",
    .args = args(call_vendor(), sorder(), in<int>("M"), in<int>("N"),
                 inout<std::complex<double>>("A", ext::max0("LDA"), ext::max1("N")), in<int>("LDA"),
                 out<std::complex<double>>("TAU", ext::fn(len_mn)),
                 out<std::complex<double>>("WORK", ext::max1("LWORK")), in<int>("LWORK"), out<int>("INFO"))};
constexpr qv::Routine kF08atf{
    .name = "F08ATF",
    .args = args(call_vendor(), sorder(), in<int>("M"), in<int>("N"), in<int>("K"),
                 inout<std::complex<double>>("A", ext::max0("LDA"), ext::max1("N")), in<int>("LDA"),
                 in<std::complex<double>>("TAU", ext::max1("K")), out<std::complex<double>>("WORK", ext::max1("LWORK")),
                 in<int>("LWORK"), out<int>("INFO"))};
constexpr qv::Routine kF08auf{
    .name = "F08AUF",
    .args = args(call_vendor(), sorder(), letter("SIDE"), letter("TRANS"), in<int>("M"), in<int>("N"), in<int>("K"),
                 inout<std::complex<double>>("A", ext::max0("LDA"), ext::max1("K")), in<int>("LDA"),
                 in<std::complex<double>>("TAU", ext::max1("K")),
                 inout<std::complex<double>>("C", ext::max0("LDC"), ext::max1("N")), in<int>("LDC"),
                 out<std::complex<double>>("WORK", ext::max1("LWORK")), in<int>("LWORK"), out<int>("INFO"))};
constexpr qv::Routine kF08avf{
    .name = "F08AVF",
    .args = args(call_vendor(), sorder(), in<int>("M"), in<int>("N"),
                 inout<std::complex<double>>("A", ext::max0("LDA"), ext::max1("N")), in<int>("LDA"),
                 out<std::complex<double>>("TAU", ext::fn(len_mn)),
                 out<std::complex<double>>("WORK", ext::max1("LWORK")), in<int>("LWORK"), out<int>("INFO"))};
constexpr qv::Routine kF08awf{
    .name = "F08AWF",
    .args = args(call_vendor(), sorder(), in<int>("M"), in<int>("N"), in<int>("K"),
                 inout<std::complex<double>>("A", ext::max0("LDA"), ext::max1("N")), in<int>("LDA"),
                 in<std::complex<double>>("TAU", ext::max1("K")), out<std::complex<double>>("WORK", ext::max1("LWORK")),
                 in<int>("LWORK"), out<int>("INFO"))};
constexpr qv::Routine kF08axf{
    .name = "F08AXF",
    .args = args(call_vendor(), sorder(), letter("SIDE"), letter("TRANS"), in<int>("M"), in<int>("N"), in<int>("K"),
                 inout<std::complex<double>>("A", ext::max0("LDA"), ext::fn(cols_side)), in<int>("LDA"),
                 in<std::complex<double>>("TAU", ext::max1("K")),
                 inout<std::complex<double>>("C", ext::max0("LDC"), ext::max1("N")), in<int>("LDC"),
                 out<std::complex<double>>("WORK", ext::max1("LWORK")), in<int>("LWORK"), out<int>("INFO"))};
constexpr qv::Routine kF08bnf{
    .name = "F08BNF",
    .args = args(call_vendor(), sorder(), in<int>("M"), in<int>("N"), in<int>("NRHS"),
                 inout<std::complex<double>>("A", ext::max0("LDA"), ext::max1("N")), in<int>("LDA"),
                 inout<std::complex<double>>("B", ext::max0("LDB"), ext::max1("NRHS")), in<int>("LDB"),
                 inout<int>("JPVT", ext::max1("N")), in<double>("RCOND"), out<int>("RANK"),
                 out<std::complex<double>>("WORK", ext::max1("LWORK")), in<int>("LWORK"),
                 out<double>("RWORK", ext::fn(len_2n)), out<int>("INFO"))};
constexpr qv::Routine kF08bsf{
    .name = "F08BSF",
    .args = args(call_vendor(), sorder(), in<int>("M"), in<int>("N"),
                 inout<std::complex<double>>("A", ext::max0("LDA"), ext::max1("N")), in<int>("LDA"),
                 inout<int>("JPVT", ext::max1("N")), out<std::complex<double>>("TAU", ext::fn(len0_mn)),
                 out<std::complex<double>>("WORK", ext::fn(len0_n)), out<double>("RWORK", ext::fn(len0_2n)),
                 out<int>("INFO"))};
constexpr qv::Routine kF08btf{
    .name = "F08BTF",
    .args = args(call_vendor(), sorder(), in<int>("M"), in<int>("N"),
                 inout<std::complex<double>>("A", ext::max0("LDA"), ext::max1("N")), in<int>("LDA"),
                 inout<int>("JPVT", ext::max1("N")), out<std::complex<double>>("TAU", ext::fn(len_mn)),
                 out<std::complex<double>>("WORK", ext::max1("LWORK")), in<int>("LWORK"),
                 out<double>("RWORK", ext::fn(len_2n)), out<int>("INFO"))};
constexpr qv::Routine kF08bvf{
    .name = "F08BVF",
    .args = args(call_vendor(), sorder(), in<int>("M"), in<int>("N"),
                 inout<std::complex<double>>("A", ext::max0("LDA"), ext::max1("N")), in<int>("LDA"),
                 out<std::complex<double>>("TAU", ext::max1("M")),
                 out<std::complex<double>>("WORK", ext::max1("LWORK")), in<int>("LWORK"), out<int>("INFO"))};
constexpr qv::Routine kF08bxf{
    .name = "F08BXF",
    .args = args(call_vendor(), sorder(), letter("SIDE"), letter("TRANS"), in<int>("M"), in<int>("N"), in<int>("K"),
                 in<int>("L"), inout<std::complex<double>>("A", ext::max0("LDA"), ext::fn(cols_side)), in<int>("LDA"),
                 in<std::complex<double>>("TAU", ext::max1("K")),
                 inout<std::complex<double>>("C", ext::max0("LDC"), ext::max1("N")), in<int>("LDC"),
                 out<std::complex<double>>("WORK", ext::max1("LWORK")), in<int>("LWORK"), out<int>("INFO"))};
}  // namespace

extern "C" {
void f08aaft_(const qv_logical* call_vendor, const int* sorder, const char* trans, const int* m, const int* n,
              const int* nrhs, double* a, const int* lda, double* b, const int* ldb, double* work, const int* lwork,
              int* info, int trans_len) {
    qv::trace_vendor<kF08aaf>(f08aafn_, qv::vendor::dgels, call_vendor, sorder, trans, m, n, nrhs, a, lda, b, ldb, work,
                              lwork, info, trans_len);
}
void f08aaf_(const char* trans, const int* m, const int* n, const int* nrhs, double* a, const int* lda, double* b,
             const int* ldb, double* work, const int* lwork, int* info, int) {
    f08aaft_(&qv::kFalse, &qv::kSorderColumnMajor, trans, m, n, nrhs, a, lda, b, ldb, work, lwork, info, 1);
}
void f08aeft_(const qv_logical* call_vendor, const int* sorder, const int* m, const int* n, double* a, const int* lda,
              double* tau, double* work, const int* lwork, int* info) {
    qv::trace_vendor<kF08aef>(f08aefn_, qv::vendor::dgeqrf, call_vendor, sorder, m, n, a, lda, tau, work, lwork, info);
}
void f08aef_(const int* m, const int* n, double* a, const int* lda, double* tau, double* work, const int* lwork,
             int* info) {
    f08aeft_(&qv::kFalse, &qv::kSorderColumnMajor, m, n, a, lda, tau, work, lwork, info);
}
void f08afft_(const qv_logical* call_vendor, const int* sorder, const int* m, const int* n, const int* k, double* a,
              const int* lda, const double* tau, double* work, const int* lwork, int* info) {
    qv::trace_vendor<kF08aff>(f08affn_, qv::vendor::dorgqr, call_vendor, sorder, m, n, k, a, lda, tau, work, lwork,
                              info);
}
void f08aff_(const int* m, const int* n, const int* k, double* a, const int* lda, const double* tau, double* work,
             const int* lwork, int* info) {
    f08afft_(&qv::kFalse, &qv::kSorderColumnMajor, m, n, k, a, lda, tau, work, lwork, info);
}
void f08agft_(const qv_logical* call_vendor, const int* sorder, const char* side, const char* trans, const int* m,
              const int* n, const int* k, double* a, const int* lda, const double* tau, double* c, const int* ldc,
              double* work, const int* lwork, int* info, int side_len, int trans_len) {
    qv::trace_vendor<kF08agf>(f08agfn_, qv::vendor::dormqr, call_vendor, sorder, side, trans, m, n, k, a, lda, tau, c,
                              ldc, work, lwork, info, side_len, trans_len);
}
void f08agf_(const char* side, const char* trans, const int* m, const int* n, const int* k, double* a, const int* lda,
             const double* tau, double* c, const int* ldc, double* work, const int* lwork, int* info, int, int) {
    f08agft_(&qv::kFalse, &qv::kSorderColumnMajor, side, trans, m, n, k, a, lda, tau, c, ldc, work, lwork, info, 1, 1);
}
void f08ahft_(const qv_logical* call_vendor, const int* sorder, const int* m, const int* n, double* a, const int* lda,
              double* tau, double* work, const int* lwork, int* info) {
    qv::trace_vendor<kF08ahf>(f08ahfn_, qv::vendor::dgelqf, call_vendor, sorder, m, n, a, lda, tau, work, lwork, info);
}
void f08ahf_(const int* m, const int* n, double* a, const int* lda, double* tau, double* work, const int* lwork,
             int* info) {
    f08ahft_(&qv::kFalse, &qv::kSorderColumnMajor, m, n, a, lda, tau, work, lwork, info);
}
void f08ajft_(const qv_logical* call_vendor, const int* sorder, const int* m, const int* n, const int* k, double* a,
              const int* lda, const double* tau, double* work, const int* lwork, int* info) {
    qv::trace_vendor<kF08ajf>(f08ajfn_, qv::vendor::dorglq, call_vendor, sorder, m, n, k, a, lda, tau, work, lwork,
                              info);
}
void f08ajf_(const int* m, const int* n, const int* k, double* a, const int* lda, const double* tau, double* work,
             const int* lwork, int* info) {
    f08ajft_(&qv::kFalse, &qv::kSorderColumnMajor, m, n, k, a, lda, tau, work, lwork, info);
}
void f08akft_(const qv_logical* call_vendor, const int* sorder, const char* side, const char* trans, const int* m,
              const int* n, const int* k, double* a, const int* lda, const double* tau, double* c, const int* ldc,
              double* work, const int* lwork, int* info, int side_len, int trans_len) {
    qv::trace_vendor<kF08akf>(f08akfn_, qv::vendor::dormlq, call_vendor, sorder, side, trans, m, n, k, a, lda, tau, c,
                              ldc, work, lwork, info, side_len, trans_len);
}
void f08akf_(const char* side, const char* trans, const int* m, const int* n, const int* k, double* a, const int* lda,
             const double* tau, double* c, const int* ldc, double* work, const int* lwork, int* info, int, int) {
    f08akft_(&qv::kFalse, &qv::kSorderColumnMajor, side, trans, m, n, k, a, lda, tau, c, ldc, work, lwork, info, 1, 1);
}
void f08baft_(const qv_logical* call_vendor, const int* sorder, const int* m, const int* n, const int* nrhs, double* a,
              const int* lda, double* b, const int* ldb, int* jpvt, const double* rcond, int* rank, double* work,
              const int* lwork, int* info) {
    qv::trace_vendor<kF08baf>(f08bafn_, qv::vendor::dgelsy, call_vendor, sorder, m, n, nrhs, a, lda, b, ldb, jpvt,
                              rcond, rank, work, lwork, info);
}
void f08baf_(const int* m, const int* n, const int* nrhs, double* a, const int* lda, double* b, const int* ldb,
             int* jpvt, const double* rcond, int* rank, double* work, const int* lwork, int* info) {
    f08baft_(&qv::kFalse, &qv::kSorderColumnMajor, m, n, nrhs, a, lda, b, ldb, jpvt, rcond, rank, work, lwork, info);
}
void f08beft_(const qv_logical* call_vendor, const int* sorder, const int* m, const int* n, double* a, const int* lda,
              int* jpvt, double* tau, double* work, int* info) {
    qv::trace_vendor<kF08bef>(f08befn_, qv::vendor::dgeqpf, call_vendor, sorder, m, n, a, lda, jpvt, tau, work, info);
}
void f08bef_(const int* m, const int* n, double* a, const int* lda, int* jpvt, double* tau, double* work, int* info) {
    f08beft_(&qv::kFalse, &qv::kSorderColumnMajor, m, n, a, lda, jpvt, tau, work, info);
}
void f08bfft_(const qv_logical* call_vendor, const int* sorder, const int* m, const int* n, double* a, const int* lda,
              int* jpvt, double* tau, double* work, const int* lwork, int* info) {
    qv::trace_vendor<kF08bff>(f08bffn_, qv::vendor::dgeqp3, call_vendor, sorder, m, n, a, lda, jpvt, tau, work, lwork,
                              info);
}
void f08bff_(const int* m, const int* n, double* a, const int* lda, int* jpvt, double* tau, double* work,
             const int* lwork, int* info) {
    f08bfft_(&qv::kFalse, &qv::kSorderColumnMajor, m, n, a, lda, jpvt, tau, work, lwork, info);
}
void f08bhft_(const qv_logical* call_vendor, const int* sorder, const int* m, const int* n, double* a, const int* lda,
              double* tau, double* work, const int* lwork, int* info) {
    qv::trace_vendor<kF08bhf>(f08bhfn_, qv::vendor::dtzrzf, call_vendor, sorder, m, n, a, lda, tau, work, lwork, info);
}
void f08bhf_(const int* m, const int* n, double* a, const int* lda, double* tau, double* work, const int* lwork,
             int* info) {
    f08bhft_(&qv::kFalse, &qv::kSorderColumnMajor, m, n, a, lda, tau, work, lwork, info);
}
void f08bkft_(const qv_logical* call_vendor, const int* sorder, const char* side, const char* trans, const int* m,
              const int* n, const int* k, const int* l, double* a, const int* lda, const double* tau, double* c,
              const int* ldc, double* work, const int* lwork, int* info, int side_len, int trans_len) {
    qv::trace_vendor<kF08bkf>(f08bkfn_, qv::vendor::dormrz, call_vendor, sorder, side, trans, m, n, k, l, a, lda, tau,
                              c, ldc, work, lwork, info, side_len, trans_len);
}
void f08bkf_(const char* side, const char* trans, const int* m, const int* n, const int* k, const int* l, double* a,
             const int* lda, const double* tau, double* c, const int* ldc, double* work, const int* lwork, int* info,
             int, int) {
    f08bkft_(&qv::kFalse, &qv::kSorderColumnMajor, side, trans, m, n, k, l, a, lda, tau, c, ldc, work, lwork, info, 1,
             1);
}
void f08anft_(const qv_logical* call_vendor, const int* sorder, const char* trans, const int* m, const int* n,
              const int* nrhs, qv_complex* a, const int* lda, qv_complex* b, const int* ldb, qv_complex* work,
              const int* lwork, int* info, int trans_len) {
    qv::trace_vendor<kF08anf>(f08anfn_, qv::vendor::zgels, call_vendor, sorder, trans, m, n, nrhs, a, lda, b, ldb, work,
                              lwork, info, trans_len);
}
void f08anf_(const char* trans, const int* m, const int* n, const int* nrhs, qv_complex* a, const int* lda,
             qv_complex* b, const int* ldb, qv_complex* work, const int* lwork, int* info, int) {
    f08anft_(&qv::kFalse, &qv::kSorderColumnMajor, trans, m, n, nrhs, a, lda, b, ldb, work, lwork, info, 1);
}
void f08asft_(const qv_logical* call_vendor, const int* sorder, const int* m, const int* n, qv_complex* a,
              const int* lda, qv_complex* tau, qv_complex* work, const int* lwork, int* info) {
    qv::trace_vendor<kF08asf>(f08asfn_, qv::vendor::zgeqrf, call_vendor, sorder, m, n, a, lda, tau, work, lwork, info);
}
void f08asf_(const int* m, const int* n, qv_complex* a, const int* lda, qv_complex* tau, qv_complex* work,
             const int* lwork, int* info) {
    f08asft_(&qv::kFalse, &qv::kSorderColumnMajor, m, n, a, lda, tau, work, lwork, info);
}
void f08atft_(const qv_logical* call_vendor, const int* sorder, const int* m, const int* n, const int* k, qv_complex* a,
              const int* lda, const qv_complex* tau, qv_complex* work, const int* lwork, int* info) {
    qv::trace_vendor<kF08atf>(f08atfn_, qv::vendor::zungqr, call_vendor, sorder, m, n, k, a, lda, tau, work, lwork,
                              info);
}
void f08atf_(const int* m, const int* n, const int* k, qv_complex* a, const int* lda, const qv_complex* tau,
             qv_complex* work, const int* lwork, int* info) {
    f08atft_(&qv::kFalse, &qv::kSorderColumnMajor, m, n, k, a, lda, tau, work, lwork, info);
}
void f08auft_(const qv_logical* call_vendor, const int* sorder, const char* side, const char* trans, const int* m,
              const int* n, const int* k, qv_complex* a, const int* lda, const qv_complex* tau, qv_complex* c,
              const int* ldc, qv_complex* work, const int* lwork, int* info, int side_len, int trans_len) {
    qv::trace_vendor<kF08auf>(f08aufn_, qv::vendor::zunmqr, call_vendor, sorder, side, trans, m, n, k, a, lda, tau, c,
                              ldc, work, lwork, info, side_len, trans_len);
}
void f08auf_(const char* side, const char* trans, const int* m, const int* n, const int* k, qv_complex* a,
             const int* lda, const qv_complex* tau, qv_complex* c, const int* ldc, qv_complex* work, const int* lwork,
             int* info, int, int) {
    f08auft_(&qv::kFalse, &qv::kSorderColumnMajor, side, trans, m, n, k, a, lda, tau, c, ldc, work, lwork, info, 1, 1);
}
void f08avft_(const qv_logical* call_vendor, const int* sorder, const int* m, const int* n, qv_complex* a,
              const int* lda, qv_complex* tau, qv_complex* work, const int* lwork, int* info) {
    qv::trace_vendor<kF08avf>(f08avfn_, qv::vendor::zgelqf, call_vendor, sorder, m, n, a, lda, tau, work, lwork, info);
}
void f08avf_(const int* m, const int* n, qv_complex* a, const int* lda, qv_complex* tau, qv_complex* work,
             const int* lwork, int* info) {
    f08avft_(&qv::kFalse, &qv::kSorderColumnMajor, m, n, a, lda, tau, work, lwork, info);
}
void f08awft_(const qv_logical* call_vendor, const int* sorder, const int* m, const int* n, const int* k, qv_complex* a,
              const int* lda, const qv_complex* tau, qv_complex* work, const int* lwork, int* info) {
    qv::trace_vendor<kF08awf>(f08awfn_, qv::vendor::zunglq, call_vendor, sorder, m, n, k, a, lda, tau, work, lwork,
                              info);
}
void f08awf_(const int* m, const int* n, const int* k, qv_complex* a, const int* lda, const qv_complex* tau,
             qv_complex* work, const int* lwork, int* info) {
    f08awft_(&qv::kFalse, &qv::kSorderColumnMajor, m, n, k, a, lda, tau, work, lwork, info);
}
void f08axft_(const qv_logical* call_vendor, const int* sorder, const char* side, const char* trans, const int* m,
              const int* n, const int* k, qv_complex* a, const int* lda, const qv_complex* tau, qv_complex* c,
              const int* ldc, qv_complex* work, const int* lwork, int* info, int side_len, int trans_len) {
    qv::trace_vendor<kF08axf>(f08axfn_, qv::vendor::zunmlq, call_vendor, sorder, side, trans, m, n, k, a, lda, tau, c,
                              ldc, work, lwork, info, side_len, trans_len);
}
void f08axf_(const char* side, const char* trans, const int* m, const int* n, const int* k, qv_complex* a,
             const int* lda, const qv_complex* tau, qv_complex* c, const int* ldc, qv_complex* work, const int* lwork,
             int* info, int, int) {
    f08axft_(&qv::kFalse, &qv::kSorderColumnMajor, side, trans, m, n, k, a, lda, tau, c, ldc, work, lwork, info, 1, 1);
}
void f08bnft_(const qv_logical* call_vendor, const int* sorder, const int* m, const int* n, const int* nrhs,
              qv_complex* a, const int* lda, qv_complex* b, const int* ldb, int* jpvt, const double* rcond, int* rank,
              qv_complex* work, const int* lwork, double* rwork, int* info) {
    qv::trace_vendor<kF08bnf>(f08bnfn_, qv::vendor::zgelsy, call_vendor, sorder, m, n, nrhs, a, lda, b, ldb, jpvt,
                              rcond, rank, work, lwork, rwork, info);
}
void f08bnf_(const int* m, const int* n, const int* nrhs, qv_complex* a, const int* lda, qv_complex* b, const int* ldb,
             int* jpvt, const double* rcond, int* rank, qv_complex* work, const int* lwork, double* rwork, int* info) {
    f08bnft_(&qv::kFalse, &qv::kSorderColumnMajor, m, n, nrhs, a, lda, b, ldb, jpvt, rcond, rank, work, lwork, rwork,
             info);
}
void f08bsft_(const qv_logical* call_vendor, const int* sorder, const int* m, const int* n, qv_complex* a,
              const int* lda, int* jpvt, qv_complex* tau, qv_complex* work, double* rwork, int* info) {
    qv::trace_vendor<kF08bsf>(f08bsfn_, qv::vendor::zgeqpf, call_vendor, sorder, m, n, a, lda, jpvt, tau, work, rwork,
                              info);
}
void f08bsf_(const int* m, const int* n, qv_complex* a, const int* lda, int* jpvt, qv_complex* tau, qv_complex* work,
             double* rwork, int* info) {
    f08bsft_(&qv::kFalse, &qv::kSorderColumnMajor, m, n, a, lda, jpvt, tau, work, rwork, info);
}
void f08btft_(const qv_logical* call_vendor, const int* sorder, const int* m, const int* n, qv_complex* a,
              const int* lda, int* jpvt, qv_complex* tau, qv_complex* work, const int* lwork, double* rwork,
              int* info) {
    qv::trace_vendor<kF08btf>(f08btfn_, qv::vendor::zgeqp3, call_vendor, sorder, m, n, a, lda, jpvt, tau, work, lwork,
                              rwork, info);
}
void f08btf_(const int* m, const int* n, qv_complex* a, const int* lda, int* jpvt, qv_complex* tau, qv_complex* work,
             const int* lwork, double* rwork, int* info) {
    f08btft_(&qv::kFalse, &qv::kSorderColumnMajor, m, n, a, lda, jpvt, tau, work, lwork, rwork, info);
}
void f08bvft_(const qv_logical* call_vendor, const int* sorder, const int* m, const int* n, qv_complex* a,
              const int* lda, qv_complex* tau, qv_complex* work, const int* lwork, int* info) {
    qv::trace_vendor<kF08bvf>(f08bvfn_, qv::vendor::ztzrzf, call_vendor, sorder, m, n, a, lda, tau, work, lwork, info);
}
void f08bvf_(const int* m, const int* n, qv_complex* a, const int* lda, qv_complex* tau, qv_complex* work,
             const int* lwork, int* info) {
    f08bvft_(&qv::kFalse, &qv::kSorderColumnMajor, m, n, a, lda, tau, work, lwork, info);
}
void f08bxft_(const qv_logical* call_vendor, const int* sorder, const char* side, const char* trans, const int* m,
              const int* n, const int* k, const int* l, qv_complex* a, const int* lda, const qv_complex* tau,
              qv_complex* c, const int* ldc, qv_complex* work, const int* lwork, int* info, int side_len,
              int trans_len) {
    qv::trace_vendor<kF08bxf>(f08bxfn_, qv::vendor::zunmrz, call_vendor, sorder, side, trans, m, n, k, l, a, lda, tau,
                              c, ldc, work, lwork, info, side_len, trans_len);
}
void f08bxf_(const char* side, const char* trans, const int* m, const int* n, const int* k, const int* l, qv_complex* a,
             const int* lda, const qv_complex* tau, qv_complex* c, const int* ldc, qv_complex* work, const int* lwork,
             int* info, int, int) {
    f08bxft_(&qv::kFalse, &qv::kSorderColumnMajor, side, trans, m, n, k, l, a, lda, tau, c, ldc, work, lwork, info, 1,
             1);
}
}  // extern "C"
