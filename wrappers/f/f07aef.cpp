// Solution with LU factors, real and complex: entries, trace layers and the
// published names. With CALL_VENDOR the trace layer calls the published name,
// which is this library's own export below.
#include "f06_l3_routines.hpp"
#include "qorvex/f07_lu.h"
#include "qv/routine.hpp"

namespace {
using namespace qv::desc;
namespace ext = qv::ext;


template <class T>
constexpr auto solve_args() {
    return args(call_vendor(), sorder(), letter("TRANS"), in<int>("N"), in<int>("NRHS"),
                in<T>("A", ext::max0("LDA"), ext::max1("N")), in<int>("LDA"), in<int>("IPIV", ext::max0("N")),
                inout<T>("B", ext::max0("LDB"), ext::max1("NRHS")), in<int>("LDB"), out<int>("INFO"));
}
constexpr qv::Routine kF07aef{.name = "F07AEF", .args = solve_args<double>()};
constexpr qv::Routine kF07asf{.name = "F07ASF", .args = solve_args<std::complex<double>>()};
}  // namespace

extern "C" {
void f07aeft_(const qv_logical* call_vendor, const int* sorder, const char* trans, const int* n, const int* nrhs,
              const double* a, const int* lda, const int* ipiv, double* b, const int* ldb, int* info, int trans_len) {
    qv::trace_vendor<kF07aef>(f07aefn_, qv::l3::own_export<dgetrs_>, call_vendor, sorder, trans, n, nrhs, a, lda,
                              ipiv, b, ldb, info, trans_len);
}
void f07aef_(const char* trans, const int* n, const int* nrhs, const double* a, const int* lda, const int* ipiv,
             double* b, const int* ldb, int* info, int /*trans_len*/) {
    f07aeft_(&qv::kFalse, &qv::kSorderColumnMajor, trans, n, nrhs, a, lda, ipiv, b, ldb, info, 1);
}
// The published name: the engine, untraced.
void dgetrs_(const char* trans, const int* n, const int* nrhs, const double* a, const int* lda, const int* ipiv,
             double* b, const int* ldb, int* info, int /*trans_len*/) {
    f07aefn_(trans, n, nrhs, a, lda, ipiv, b, ldb, info, 1);
}

void f07asft_(const qv_logical* call_vendor, const int* sorder, const char* trans, const int* n, const int* nrhs,
              const qv_complex* a, const int* lda, const int* ipiv, qv_complex* b, const int* ldb, int* info,
              int trans_len) {
    qv::trace_vendor<kF07asf>(f07asfn_, qv::l3::own_export<zgetrs_>, call_vendor, sorder, trans, n, nrhs, a, lda,
                              ipiv, b, ldb, info, trans_len);
}
void f07asf_(const char* trans, const int* n, const int* nrhs, const qv_complex* a, const int* lda, const int* ipiv,
             qv_complex* b, const int* ldb, int* info, int /*trans_len*/) {
    f07asft_(&qv::kFalse, &qv::kSorderColumnMajor, trans, n, nrhs, a, lda, ipiv, b, ldb, info, 1);
}
void zgetrs_(const char* trans, const int* n, const int* nrhs, const qv_complex* a, const int* lda, const int* ipiv,
             qv_complex* b, const int* ldb, int* info, int /*trans_len*/) {
    f07asfn_(trans, n, nrhs, a, lda, ipiv, b, ldb, info, 1);
}
}  // extern "C"
