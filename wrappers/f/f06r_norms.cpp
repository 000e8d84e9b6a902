// Norms of general, band, Hessenberg, tridiagonal, symmetric, Hermitian,
// triangular and trapezoidal matrices: entries and trace layers.
#include <algorithm>

#include "qorvex/f06_matrix.h"
#include "qv/routine.hpp"

namespace {
using namespace qv::desc;
using cplx = std::complex<double>;
namespace ext = qv::ext;

// WORK is logged with one entry per row after the infinity-norm ("I", and
// "1" in the symmetric forms), else with its first entry only.
int work_rows(const qv::ArgView& v, const char* rows, bool with_one) {
    const char c = v.c("NORM");
    const bool full = c == 'I' || c == 'i' || (with_one && c == '1');
    return full ? std::max(v.i(rows), 1) : 1;
}
constexpr auto kWorkM = ext::fn(+[](const qv::ArgView& v) { return work_rows(v, "M", false); });
constexpr auto kWorkN = ext::fn(+[](const qv::ArgView& v) { return work_rows(v, "N", false); });
constexpr auto kWorkSym = ext::fn(+[](const qv::ArgView& v) { return work_rows(v, "N", true); });
constexpr auto kN1 = ext::fn(+[](const qv::ArgView& v) { return std::max(v.i("N"), 1); });
constexpr auto kNm1 = ext::fn(+[](const qv::ArgView& v) { return std::max(v.i("N") - 1, 1); });
// A packed triangle holds N(N+1)/2 elements (none for N < 1).
constexpr auto kPacked = ext::fn(+[](const qv::ArgView& v) {
    const long long n = std::max(v.i("N"), 0);
    return static_cast<int>(std::min(n * (n + 1) / 2, 2147483647LL));
});

template <class T>
constexpr auto general_args() {
    return args(sorder(), letter("NORM"), in<int>("M"), in<int>("N"), in<T>("A", ext::max0("LDA"), ext::arg("N")),
                in<int>("LDA"), out<double>("WORK", kWorkM));
}
template <class T>
constexpr auto band_args() {
    return args(sorder(), letter("NORM"), in<int>("N"), in<int>("KL"), in<int>("KU"),
                in<T>("AB", ext::max0("LDAB"), ext::arg("N")), in<int>("LDAB"), out<double>("WORK", kWorkN));
}
template <class T>
constexpr auto hessenberg_args() {
    return args(sorder(), letter("NORM"), in<int>("N"), in<T>("A", ext::max0("LDA"), ext::arg("N")), in<int>("LDA"),
                out<double>("WORK", kWorkN));
}
template <class T>
constexpr auto tridiag_args() {
    return args(letter("NORM"), in<int>("N"), in<T>("DL", kNm1), in<T>("D", kN1), in<T>("DU", kNm1));
}
template <class T>
constexpr auto sym_full_args() {
    return args(sorder(), letter("NORM"), letter("UPLO"), in<int>("N"), in<T>("A", ext::max0("LDA"), kN1),
                in<int>("LDA"), out<double>("WORK", kWorkSym));
}
template <class T>
constexpr auto sym_packed_args() {
    return args(sorder(), letter("NORM"), letter("UPLO"), in<int>("N"), in<T>("AP", kPacked),
                out<double>("WORK", kWorkSym));
}
template <class T>
constexpr auto sym_band_args() {
    return args(sorder(), letter("NORM"), letter("UPLO"), in<int>("N"), in<int>("K"),
                in<T>("AB", ext::max0("LDAB"), ext::arg("N")), in<int>("LDAB"), out<double>("WORK", kWorkSym));
}
template <class T>
constexpr auto sym_tridiag_args() {
    return args(letter("NORM"), in<int>("N"), in<double>("D", kN1), in<T>("E", kNm1));
}
template <class T>
constexpr auto trapezoid_args() {
    return args(sorder(), letter("NORM"), letter("UPLO"), letter("DIAG"), in<int>("M"), in<int>("N"),
                in<T>("A", ext::max0("LDA"), ext::arg("N")), in<int>("LDA"), out<double>("WORK", kWorkM));
}
template <class T>
constexpr auto tri_packed_args() {
    return args(sorder(), letter("NORM"), letter("UPLO"), letter("DIAG"), in<int>("N"), in<T>("AP", kPacked),
                out<double>("WORK", kWorkN));
}
template <class T>
constexpr auto tri_band_args() {
    return args(sorder(), letter("NORM"), letter("UPLO"), letter("DIAG"), in<int>("N"), in<int>("K"),
                in<T>("AB", ext::max0("LDAB"), ext::arg("N")), in<int>("LDAB"), out<double>("WORK", kWorkN));
}

constexpr qv::Routine kF06raf{.name = "F06RAF", .args = general_args<double>()};
constexpr qv::Routine kF06uaf{.name = "F06UAF", .args = general_args<cplx>()};
constexpr qv::Routine kF06rbf{.name = "F06RBF", .args = band_args<double>()};
constexpr qv::Routine kF06ubf{.name = "F06UBF", .args = band_args<cplx>()};
constexpr qv::Routine kF06rmf{.name = "F06RMF", .args = hessenberg_args<double>()};
constexpr qv::Routine kF06umf{.name = "F06UMF", .args = hessenberg_args<cplx>()};
constexpr qv::Routine kF06rnf{.name = "F06RNF", .args = tridiag_args<double>()};
constexpr qv::Routine kF06unf{.name = "F06UNF", .args = tridiag_args<cplx>()};
constexpr qv::Routine kF06rcf{.name = "F06RCF", .args = sym_full_args<double>()};
constexpr qv::Routine kF06ucf{.name = "F06UCF", .args = sym_full_args<cplx>()};
constexpr qv::Routine kF06uff{.name = "F06UFF", .args = sym_full_args<cplx>()};
constexpr qv::Routine kF06rdf{.name = "F06RDF", .args = sym_packed_args<double>()};
constexpr qv::Routine kF06udf{.name = "F06UDF", .args = sym_packed_args<cplx>()};
constexpr qv::Routine kF06ugf{.name = "F06UGF", .args = sym_packed_args<cplx>()};
constexpr qv::Routine kF06ref{.name = "F06REF", .args = sym_band_args<double>()};
constexpr qv::Routine kF06uef{.name = "F06UEF", .args = sym_band_args<cplx>()};
constexpr qv::Routine kF06uhf{.name = "F06UHF", .args = sym_band_args<cplx>()};
constexpr qv::Routine kF06rpf{.name = "F06RPF", .args = sym_tridiag_args<double>()};
constexpr qv::Routine kF06upf{.name = "F06UPF", .args = sym_tridiag_args<cplx>()};
constexpr qv::Routine kF06rjf{.name = "F06RJF", .args = trapezoid_args<double>()};
constexpr qv::Routine kF06ujf{.name = "F06UJF", .args = trapezoid_args<cplx>()};
constexpr qv::Routine kF06rkf{.name = "F06RKF", .args = tri_packed_args<double>()};
constexpr qv::Routine kF06ukf{.name = "F06UKF", .args = tri_packed_args<cplx>()};
constexpr qv::Routine kF06rlf{.name = "F06RLF", .args = tri_band_args<double>()};
constexpr qv::Routine kF06ulf{.name = "F06ULF", .args = tri_band_args<cplx>()};
}  // namespace

extern "C" {
double f06raft_(const int* sorder, const char* norm, const int* m, const int* n, const double* a, const int* lda,
                double* work, int norm_len) {
    return qv::trace<kF06raf>(f06rafn_, sorder, norm, m, n, a, lda, work, norm_len);
}
double f06raf_(const char* norm, const int* m, const int* n, const double* a, const int* lda, double* work,
               int norm_len) {
    return f06raft_(&qv::kSorderColumnMajor, norm, m, n, a, lda, work, 1);
}
double f06uaft_(const int* sorder, const char* norm, const int* m, const int* n, const qv_complex* a, const int* lda,
                double* work, int norm_len) {
    return qv::trace<kF06uaf>(f06uafn_, sorder, norm, m, n, a, lda, work, norm_len);
}
double f06uaf_(const char* norm, const int* m, const int* n, const qv_complex* a, const int* lda, double* work,
               int norm_len) {
    return f06uaft_(&qv::kSorderColumnMajor, norm, m, n, a, lda, work, 1);
}
double f06rbft_(const int* sorder, const char* norm, const int* n, const int* kl, const int* ku, const double* ab,
                const int* ldab, double* work, int norm_len) {
    return qv::trace<kF06rbf>(f06rbfn_, sorder, norm, n, kl, ku, ab, ldab, work, norm_len);
}
double f06rbf_(const char* norm, const int* n, const int* kl, const int* ku, const double* ab, const int* ldab,
               double* work, int norm_len) {
    return f06rbft_(&qv::kSorderColumnMajor, norm, n, kl, ku, ab, ldab, work, 1);
}
double f06ubft_(const int* sorder, const char* norm, const int* n, const int* kl, const int* ku, const qv_complex* ab,
                const int* ldab, double* work, int norm_len) {
    return qv::trace<kF06ubf>(f06ubfn_, sorder, norm, n, kl, ku, ab, ldab, work, norm_len);
}
double f06ubf_(const char* norm, const int* n, const int* kl, const int* ku, const qv_complex* ab, const int* ldab,
               double* work, int norm_len) {
    return f06ubft_(&qv::kSorderColumnMajor, norm, n, kl, ku, ab, ldab, work, 1);
}
double f06rmft_(const int* sorder, const char* norm, const int* n, const double* a, const int* lda, double* work,
                int norm_len) {
    return qv::trace<kF06rmf>(f06rmfn_, sorder, norm, n, a, lda, work, norm_len);
}
double f06rmf_(const char* norm, const int* n, const double* a, const int* lda, double* work, int norm_len) {
    return f06rmft_(&qv::kSorderColumnMajor, norm, n, a, lda, work, 1);
}
double f06umft_(const int* sorder, const char* norm, const int* n, const qv_complex* a, const int* lda, double* work,
                int norm_len) {
    return qv::trace<kF06umf>(f06umfn_, sorder, norm, n, a, lda, work, norm_len);
}
double f06umf_(const char* norm, const int* n, const qv_complex* a, const int* lda, double* work, int norm_len) {
    return f06umft_(&qv::kSorderColumnMajor, norm, n, a, lda, work, 1);
}
double f06rnft_(const char* norm, const int* n, const double* dl, const double* d, const double* du, int norm_len) {
    return qv::trace<kF06rnf>(f06rnfn_, norm, n, dl, d, du, norm_len);
}
double f06rnf_(const char* norm, const int* n, const double* dl, const double* d, const double* du, int norm_len) {
    return f06rnft_(norm, n, dl, d, du, 1);
}
double f06unft_(const char* norm, const int* n, const qv_complex* dl, const qv_complex* d, const qv_complex* du,
                int norm_len) {
    return qv::trace<kF06unf>(f06unfn_, norm, n, dl, d, du, norm_len);
}
double f06unf_(const char* norm, const int* n, const qv_complex* dl, const qv_complex* d, const qv_complex* du,
               int norm_len) {
    return f06unft_(norm, n, dl, d, du, 1);
}
double f06rcft_(const int* sorder, const char* norm, const char* uplo, const int* n, const double* a, const int* lda,
                double* work, int norm_len, int uplo_len) {
    return qv::trace<kF06rcf>(f06rcfn_, sorder, norm, uplo, n, a, lda, work, norm_len, uplo_len);
}
double f06rcf_(const char* norm, const char* uplo, const int* n, const double* a, const int* lda, double* work,
               int norm_len, int uplo_len) {
    return f06rcft_(&qv::kSorderColumnMajor, norm, uplo, n, a, lda, work, 1, 1);
}
double f06ucft_(const int* sorder, const char* norm, const char* uplo, const int* n, const qv_complex* a,
                const int* lda, double* work, int norm_len, int uplo_len) {
    return qv::trace<kF06ucf>(f06ucfn_, sorder, norm, uplo, n, a, lda, work, norm_len, uplo_len);
}
double f06ucf_(const char* norm, const char* uplo, const int* n, const qv_complex* a, const int* lda, double* work,
               int norm_len, int uplo_len) {
    return f06ucft_(&qv::kSorderColumnMajor, norm, uplo, n, a, lda, work, 1, 1);
}
double f06ufft_(const int* sorder, const char* norm, const char* uplo, const int* n, const qv_complex* a,
                const int* lda, double* work, int norm_len, int uplo_len) {
    return qv::trace<kF06uff>(f06uffn_, sorder, norm, uplo, n, a, lda, work, norm_len, uplo_len);
}
double f06uff_(const char* norm, const char* uplo, const int* n, const qv_complex* a, const int* lda, double* work,
               int norm_len, int uplo_len) {
    return f06ufft_(&qv::kSorderColumnMajor, norm, uplo, n, a, lda, work, 1, 1);
}
double f06rdft_(const int* sorder, const char* norm, const char* uplo, const int* n, const double* ap, double* work,
                int norm_len, int uplo_len) {
    return qv::trace<kF06rdf>(f06rdfn_, sorder, norm, uplo, n, ap, work, norm_len, uplo_len);
}
double f06rdf_(const char* norm, const char* uplo, const int* n, const double* ap, double* work, int norm_len,
               int uplo_len) {
    return f06rdft_(&qv::kSorderColumnMajor, norm, uplo, n, ap, work, 1, 1);
}
double f06udft_(const int* sorder, const char* norm, const char* uplo, const int* n, const qv_complex* ap, double* work,
                int norm_len, int uplo_len) {
    return qv::trace<kF06udf>(f06udfn_, sorder, norm, uplo, n, ap, work, norm_len, uplo_len);
}
double f06udf_(const char* norm, const char* uplo, const int* n, const qv_complex* ap, double* work, int norm_len,
               int uplo_len) {
    return f06udft_(&qv::kSorderColumnMajor, norm, uplo, n, ap, work, 1, 1);
}
double f06ugft_(const int* sorder, const char* norm, const char* uplo, const int* n, const qv_complex* ap, double* work,
                int norm_len, int uplo_len) {
    return qv::trace<kF06ugf>(f06ugfn_, sorder, norm, uplo, n, ap, work, norm_len, uplo_len);
}
double f06ugf_(const char* norm, const char* uplo, const int* n, const qv_complex* ap, double* work, int norm_len,
               int uplo_len) {
    return f06ugft_(&qv::kSorderColumnMajor, norm, uplo, n, ap, work, 1, 1);
}
double f06reft_(const int* sorder, const char* norm, const char* uplo, const int* n, const int* k, const double* ab,
                const int* ldab, double* work, int norm_len, int uplo_len) {
    return qv::trace<kF06ref>(f06refn_, sorder, norm, uplo, n, k, ab, ldab, work, norm_len, uplo_len);
}
double f06ref_(const char* norm, const char* uplo, const int* n, const int* k, const double* ab, const int* ldab,
               double* work, int norm_len, int uplo_len) {
    return f06reft_(&qv::kSorderColumnMajor, norm, uplo, n, k, ab, ldab, work, 1, 1);
}
double f06ueft_(const int* sorder, const char* norm, const char* uplo, const int* n, const int* k, const qv_complex* ab,
                const int* ldab, double* work, int norm_len, int uplo_len) {
    return qv::trace<kF06uef>(f06uefn_, sorder, norm, uplo, n, k, ab, ldab, work, norm_len, uplo_len);
}
double f06uef_(const char* norm, const char* uplo, const int* n, const int* k, const qv_complex* ab, const int* ldab,
               double* work, int norm_len, int uplo_len) {
    return f06ueft_(&qv::kSorderColumnMajor, norm, uplo, n, k, ab, ldab, work, 1, 1);
}
double f06uhft_(const int* sorder, const char* norm, const char* uplo, const int* n, const int* k, const qv_complex* ab,
                const int* ldab, double* work, int norm_len, int uplo_len) {
    return qv::trace<kF06uhf>(f06uhfn_, sorder, norm, uplo, n, k, ab, ldab, work, norm_len, uplo_len);
}
double f06uhf_(const char* norm, const char* uplo, const int* n, const int* k, const qv_complex* ab, const int* ldab,
               double* work, int norm_len, int uplo_len) {
    return f06uhft_(&qv::kSorderColumnMajor, norm, uplo, n, k, ab, ldab, work, 1, 1);
}
double f06rpft_(const char* norm, const int* n, const double* d, const double* e, int norm_len) {
    return qv::trace<kF06rpf>(f06rpfn_, norm, n, d, e, norm_len);
}
double f06rpf_(const char* norm, const int* n, const double* d, const double* e, int norm_len) {
    return f06rpft_(norm, n, d, e, 1);
}
double f06upft_(const char* norm, const int* n, const double* d, const qv_complex* e, int norm_len) {
    return qv::trace<kF06upf>(f06upfn_, norm, n, d, e, norm_len);
}
double f06upf_(const char* norm, const int* n, const double* d, const qv_complex* e, int norm_len) {
    return f06upft_(norm, n, d, e, 1);
}
double f06rjft_(const int* sorder, const char* norm, const char* uplo, const char* diag, const int* m, const int* n,
                const double* a, const int* lda, double* work, int norm_len, int uplo_len, int diag_len) {
    return qv::trace<kF06rjf>(f06rjfn_, sorder, norm, uplo, diag, m, n, a, lda, work, norm_len, uplo_len, diag_len);
}
double f06rjf_(const char* norm, const char* uplo, const char* diag, const int* m, const int* n, const double* a,
               const int* lda, double* work, int norm_len, int uplo_len, int diag_len) {
    return f06rjft_(&qv::kSorderColumnMajor, norm, uplo, diag, m, n, a, lda, work, 1, 1, 1);
}
double f06ujft_(const int* sorder, const char* norm, const char* uplo, const char* diag, const int* m, const int* n,
                const qv_complex* a, const int* lda, double* work, int norm_len, int uplo_len, int diag_len) {
    return qv::trace<kF06ujf>(f06ujfn_, sorder, norm, uplo, diag, m, n, a, lda, work, norm_len, uplo_len, diag_len);
}
double f06ujf_(const char* norm, const char* uplo, const char* diag, const int* m, const int* n, const qv_complex* a,
               const int* lda, double* work, int norm_len, int uplo_len, int diag_len) {
    return f06ujft_(&qv::kSorderColumnMajor, norm, uplo, diag, m, n, a, lda, work, 1, 1, 1);
}
double f06rkft_(const int* sorder, const char* norm, const char* uplo, const char* diag, const int* n, const double* ap,
                double* work, int norm_len, int uplo_len, int diag_len) {
    return qv::trace<kF06rkf>(f06rkfn_, sorder, norm, uplo, diag, n, ap, work, norm_len, uplo_len, diag_len);
}
double f06rkf_(const char* norm, const char* uplo, const char* diag, const int* n, const double* ap, double* work,
               int norm_len, int uplo_len, int diag_len) {
    return f06rkft_(&qv::kSorderColumnMajor, norm, uplo, diag, n, ap, work, 1, 1, 1);
}
double f06ukft_(const int* sorder, const char* norm, const char* uplo, const char* diag, const int* n,
                const qv_complex* ap, double* work, int norm_len, int uplo_len, int diag_len) {
    return qv::trace<kF06ukf>(f06ukfn_, sorder, norm, uplo, diag, n, ap, work, norm_len, uplo_len, diag_len);
}
double f06ukf_(const char* norm, const char* uplo, const char* diag, const int* n, const qv_complex* ap, double* work,
               int norm_len, int uplo_len, int diag_len) {
    return f06ukft_(&qv::kSorderColumnMajor, norm, uplo, diag, n, ap, work, 1, 1, 1);
}
double f06rlft_(const int* sorder, const char* norm, const char* uplo, const char* diag, const int* n, const int* k,
                const double* ab, const int* ldab, double* work, int norm_len, int uplo_len, int diag_len) {
    return qv::trace<kF06rlf>(f06rlfn_, sorder, norm, uplo, diag, n, k, ab, ldab, work, norm_len, uplo_len, diag_len);
}
double f06rlf_(const char* norm, const char* uplo, const char* diag, const int* n, const int* k, const double* ab,
               const int* ldab, double* work, int norm_len, int uplo_len, int diag_len) {
    return f06rlft_(&qv::kSorderColumnMajor, norm, uplo, diag, n, k, ab, ldab, work, 1, 1, 1);
}
double f06ulft_(const int* sorder, const char* norm, const char* uplo, const char* diag, const int* n, const int* k,
                const qv_complex* ab, const int* ldab, double* work, int norm_len, int uplo_len, int diag_len) {
    return qv::trace<kF06ulf>(f06ulfn_, sorder, norm, uplo, diag, n, k, ab, ldab, work, norm_len, uplo_len, diag_len);
}
double f06ulf_(const char* norm, const char* uplo, const char* diag, const int* n, const int* k, const qv_complex* ab,
               const int* ldab, double* work, int norm_len, int uplo_len, int diag_len) {
    return f06ulft_(&qv::kSorderColumnMajor, norm, uplo, diag, n, k, ab, ldab, work, 1, 1, 1);
}
}  // extern "C"
