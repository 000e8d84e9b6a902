// Cholesky factorisation with complete pivoting, real and complex: entries,
// trace layers and the published names.
#include "f06_l3_routines.hpp"
#include "f07f_chol_routines.hpp"
#include "qorvex/f07_chol_special.h"

namespace {
using namespace qv::desc;
namespace ext = qv::ext;

int twice_n(const qv::ArgView& v) { return v.i("N") > 0 ? 2 * v.i("N") : 0; }

// UPLO, N, A, LDA, PIV, RANK, TOL, WORK (2N reals), INFO.
template <class T>
constexpr auto pstrf_routine(const char* name) {
    return qv::chol_desc::routine(
        name, args(call_vendor(), sorder(), letter("UPLO"), in<int>("N"),
                   inout<T>("A", ext::max0("LDA"), ext::max0("N")), in<int>("LDA"), out<int>("PIV", ext::max0("N")), out<int>("RANK"), in<double>("TOL"),
                   out<double>("WORK", ext::fn(twice_n)), out<int>("INFO")));
}
constexpr auto kF07kdf = pstrf_routine<double>("F07KDF");
constexpr auto kF07krf = pstrf_routine<std::complex<double>>("F07KRF");
}  // namespace

// With CALL_VENDOR the trace layers call the published names, this library's
// own exports below.
extern "C" {
void f07kdft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, double* a,
              const int* lda, int* piv, int* rank, const double* tol, double* work, int* info, int uplo_len) {
    qv::trace_vendor<kF07kdf>(f07kdfn_, qv::l3::own_export<dpstrf_>, call_vendor, sorder, uplo, n, a, lda, piv, rank,
                              tol, work, info, uplo_len);
}
void f07kdf_(const char* uplo, const int* n, double* a, const int* lda, int* piv, int* rank, const double* tol,
             double* work, int* info, int) {
    f07kdft_(&qv::kFalse, &qv::kSorderColumnMajor, uplo, n, a, lda, piv, rank, tol, work, info, 1);
}
void f07krft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, qv_complex* a,
              const int* lda, int* piv, int* rank, const double* tol, double* work, int* info, int uplo_len) {
    qv::trace_vendor<kF07krf>(f07krfn_, qv::l3::own_export<zpstrf_>, call_vendor, sorder, uplo, n, a, lda, piv, rank,
                              tol, work, info, uplo_len);
}
void f07krf_(const char* uplo, const int* n, qv_complex* a, const int* lda, int* piv, int* rank, const double* tol,
             double* work, int* info, int) {
    f07krft_(&qv::kFalse, &qv::kSorderColumnMajor, uplo, n, a, lda, piv, rank, tol, work, info, 1);
}

// The published names: the engines, untraced.
void dpstrf_(const char* uplo, const int* n, double* a, const int* lda, int* piv, int* rank, const double* tol,
             double* work, int* info, int) {
    f07kdfn_(uplo, n, a, lda, piv, rank, tol, work, info, 1);
}
void zpstrf_(const char* uplo, const int* n, qv_complex* a, const int* lda, int* piv, int* rank, const double* tol,
             double* work, int* info, int) {
    f07krfn_(uplo, n, a, lda, piv, rank, tol, work, info, 1);
}
}  // extern "C"
