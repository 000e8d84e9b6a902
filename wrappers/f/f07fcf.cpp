// Mixed-precision positive-definite drivers, real and complex: entries,
// trace layers and the published names.
#include <climits>

#include "f06_l3_routines.hpp"
#include "f07f_chol_routines.hpp"
#include "qorvex/f07_chol_special.h"

namespace {
using namespace qv::desc;
namespace ext = qv::ext;

// N·(N + NRHS) single-precision elements, formed in 64 bits.
int swork_len(const qv::ArgView& v) {
    const long long n = v.i("N") > 0 ? v.i("N") : 0, r = v.i("NRHS") > 0 ? v.i("NRHS") : 0;
    const long long len = n * (n + r);
    return len > INT_MAX ? INT_MAX : static_cast<int>(len);
}

// UPLO, N, NRHS, A, LDA, B, LDB, X, LDX, WORK, SWORK, [RWORK,] ITER, INFO.
template <class T, class S>
constexpr auto mixed_routine(const char* name) {
    constexpr auto head = args(call_vendor(), sorder(), letter("UPLO"), in<int>("N"), in<int>("NRHS"),
                               inout<T>("A", ext::max0("LDA"), ext::max0("N")), in<int>("LDA"),
                               in<T>("B", ext::max0("LDB"), ext::max0("NRHS")), in<int>("LDB"),
                               out<T>("X", ext::max0("LDX"), ext::max0("NRHS")), in<int>("LDX"),
                               out<T>("WORK", ext::max0("N"), ext::max0("NRHS")), out<S>("SWORK", ext::fn(swork_len)));
    constexpr auto tail = args(out<int>("ITER"), out<int>("INFO"));
    if constexpr (std::is_same_v<T, double>)
        return qv::chol_desc::routine(name, cat(head, tail));
    else
        return qv::chol_desc::routine(name, cat(head, args(out<double>("RWORK", ext::max0("N"))), tail));
}
constexpr auto kF07fcf = mixed_routine<double, float>("F07FCF");
constexpr auto kF07fqf = mixed_routine<std::complex<double>, std::complex<float>>("F07FQF");
}  // namespace

// With CALL_VENDOR the trace layers call the published names, this library's
// own exports below.
extern "C" {
void f07fcft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, const int* nrhs,
              double* a, const int* lda, const double* b, const int* ldb, double* x, const int* ldx, double* work,
              float* swork, int* iter, int* info, int uplo_len) {
    qv::trace_vendor<kF07fcf>(f07fcfn_, qv::l3::own_export<dsposv_>, call_vendor, sorder, uplo, n, nrhs, a, lda, b,
                              ldb, x, ldx, work, swork, iter, info, uplo_len);
}
void f07fcf_(const char* uplo, const int* n, const int* nrhs, double* a, const int* lda, const double* b,
             const int* ldb, double* x, const int* ldx, double* work, float* swork, int* iter, int* info, int) {
    f07fcft_(&qv::kFalse, &qv::kSorderColumnMajor, uplo, n, nrhs, a, lda, b, ldb, x, ldx, work, swork, iter, info, 1);
}
void f07fqft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, const int* nrhs,
              qv_complex* a, const int* lda, const qv_complex* b, const int* ldb, qv_complex* x, const int* ldx,
              qv_complex* work, qv_complex_float* swork, double* rwork, int* iter, int* info, int uplo_len) {
    qv::trace_vendor<kF07fqf>(f07fqfn_, qv::l3::own_export<zcposv_>, call_vendor, sorder, uplo, n, nrhs, a, lda, b,
                              ldb, x, ldx, work, swork, rwork, iter, info, uplo_len);
}
void f07fqf_(const char* uplo, const int* n, const int* nrhs, qv_complex* a, const int* lda, const qv_complex* b,
             const int* ldb, qv_complex* x, const int* ldx, qv_complex* work, qv_complex_float* swork, double* rwork,
             int* iter, int* info, int) {
    f07fqft_(&qv::kFalse, &qv::kSorderColumnMajor, uplo, n, nrhs, a, lda, b, ldb, x, ldx, work, swork, rwork, iter,
             info, 1);
}

// The published names: the engines, untraced.
void dsposv_(const char* uplo, const int* n, const int* nrhs, double* a, const int* lda, const double* b,
             const int* ldb, double* x, const int* ldx, double* work, float* swork, int* iter, int* info, int) {
    f07fcfn_(uplo, n, nrhs, a, lda, b, ldb, x, ldx, work, swork, iter, info, 1);
}
void zcposv_(const char* uplo, const int* n, const int* nrhs, qv_complex* a, const int* lda, const qv_complex* b,
             const int* ldb, qv_complex* x, const int* ldx, qv_complex* work, qv_complex_float* swork, double* rwork,
             int* iter, int* info, int) {
    f07fqfn_(uplo, n, nrhs, a, lda, b, ldb, x, ldx, work, swork, rwork, iter, info, 1);
}
}  // extern "C"
