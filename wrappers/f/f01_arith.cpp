// Entries and trace layers of the triangular and band storage conversions
// (f01zaf, f01zbf, f01zcf, f01zdf) and of the matrix arithmetic of chapter
// f01: sums (f01ctf, f01cwf), the product with overwriting (f01ckf) and the
// in-place transposition (f01crf).
#include <algorithm>
#include <climits>
#include <complex>

#include "f/f01_failures.hpp"
#include "qorvex/f01.h"
#include "qv/routine.hpp"

namespace {
using namespace qv::desc;
namespace ext = qv::ext;
using C = std::complex<double>;

int packed_n(const qv::ArgView& v) {
    const long long n = v.i("N");
    return static_cast<int>(std::clamp<long long>(n * (n + 1) / 2, 0, INT_MAX));
}
// Columns of B in band storage that can hold band elements: min(N, M+KU).
int band_cols(const qv::ArgView& v) {
    return static_cast<int>(std::max<long long>(0, std::min<long long>(v.i("N"), 0LL + v.i("M") + v.i("KU"))));
}

template <class T>
constexpr auto triangle_routine(const char* name) {
    return qv::Routine{
        .name = name,
        .args = args(sorder(), letter("JOB"), letter("UPLO"), letter("DIAG"), in<int>("N"),
                     inout<T>("A", ext::max0("LDA"), ext::max0("N")), in<int>("LDA"), inout<T>("B", ext::fn(packed_n)),
                     errbuf(), ifail()),
        .messages = qv::f01::za::Set::messages,
    };
}
template <class T>
constexpr auto band_routine(const char* name) {
    return qv::Routine{
        .name = name,
        .args = args(sorder(), letter("JOB"), in<int>("M"), in<int>("N"), in<int>("KL"), in<int>("KU"),
                     inout<T>("A", ext::max0("LDA"), ext::max0("N")), in<int>("LDA"),
                     inout<T>("B", ext::max0("LDB"), ext::fn(band_cols)), in<int>("LDB"), errbuf(), ifail()),
        .messages = qv::f01::zc::Set::messages,
    };
}

// Columns of op(X)'s array: max(1, N) untransposed, else max(1, M).
int cols_of(const qv::ArgView& v, const char* trans) {
    return std::max(1, v.c(trans) == 'N' || v.c(trans) == 'n' ? v.i("N") : v.i("M"));
}
int cols_a(const qv::ArgView& v) { return cols_of(v, "TRANSA"); }
int cols_b(const qv::ArgView& v) { return cols_of(v, "TRANSB"); }
int cols_c(const qv::ArgView& v) { return std::max(1, v.i("N")); }
// The complex family shows one column of an operand whose factor is zero
// (ALPHA and BETA are arguments 5 and 8 of the trace layer).
bool zero_at(const qv::ArgView& v, int k) { return *static_cast<const C*>(v.ptr(k)) == C(0.0, 0.0); }
int cols_za(const qv::ArgView& v) { return zero_at(v, 5) ? 1 : cols_a(v); }
int cols_zb(const qv::ArgView& v) { return zero_at(v, 8) ? 1 : cols_b(v); }

template <class T>
constexpr auto sum_routine(const char* name, int (*ca)(const qv::ArgView&), int (*cb)(const qv::ArgView&)) {
    return qv::Routine{
        .name = name,
        .args = args(sorder(), letter("TRANSA"), letter("TRANSB"), in<int>("M"), in<int>("N"), in<T>("ALPHA"),
                     in<T>("A", ext::max0("LDA"), ext::fn(ca)), in<int>("LDA"), in<T>("BETA"),
                     in<T>("B", ext::max0("LDB"), ext::fn(cb)), in<int>("LDB"),
                     out<T>("C", ext::max0("LDC"), ext::fn(cols_c)), in<int>("LDC"), errbuf(), ifail()),
        .messages = qv::f01::ct::Set::messages,
    };
}

constexpr auto kF01zaf = triangle_routine<double>("F01ZAF");
constexpr auto kF01zbf = triangle_routine<C>("F01ZBF");
constexpr auto kF01zcf = band_routine<double>("F01ZCF");
constexpr auto kF01zdf = band_routine<C>("F01ZDF");
constexpr auto kF01ctf = sum_routine<double>("F01CTF", cols_a, cols_b);
constexpr auto kF01cwf = sum_routine<C>("F01CWF", cols_za, cols_zb);

constexpr qv::Routine kF01ckf{
    .name = "F01CKF",
    .args = args(sorder(), out<double>("A", ext::max0("N"), ext::max0("P")),
                 inout<double>("B", ext::max0("N"), ext::max0("M")), inout<double>("C", ext::max0("M"), ext::max0("P")),
                 in<int>("N"), in<int>("P"), in<int>("M"), out<double>("Z", ext::max0("IZ")), in<int>("IZ"),
                 in<int>("OPT"), errbuf(), ifail()),
    .messages = qv::f01::ck::Set::messages,
};

constexpr qv::Routine kF01crf{
    .name = "F01CRF",
    .args = args(inout<double>("A", ext::max0("MN")), in<int>("M"), in<int>("N"), in<int>("MN"),
                 out<int>("MOVE", ext::max0("LMOVE")), in<int>("LMOVE"), errbuf(), ifail()),
    .messages = qv::f01::cr::Set::messages,
};
}  // namespace

extern "C" {

void f01zaft_(const int* so, const char* job, const char* uplo, const char* diag, const int* n, double* a,
              const int* lda, double* b, char* eb, int* ie, int jl, int ul, int dl, int ebl) {
    qv::trace<kF01zaf>(f01zafn_, so, job, uplo, diag, n, a, lda, b, eb, ie, jl, ul, dl, ebl);
}
void f01zaf_(const char* job, const char* uplo, const char* diag, const int* n, double* a, const int* lda, double* b,
             int* ifail, int jl, int ul, int dl) {
    qv::entry<kF01zaf>(f01zaft_, ifail, job, uplo, diag, n, a, lda, b, jl, ul, dl);
}
void f01zbft_(const int* so, const char* job, const char* uplo, const char* diag, const int* n, qv_complex* a,
              const int* lda, qv_complex* b, char* eb, int* ie, int jl, int ul, int dl, int ebl) {
    qv::trace<kF01zbf>(f01zbfn_, so, job, uplo, diag, n, a, lda, b, eb, ie, jl, ul, dl, ebl);
}
void f01zbf_(const char* job, const char* uplo, const char* diag, const int* n, qv_complex* a, const int* lda,
             qv_complex* b, int* ifail, int jl, int ul, int dl) {
    qv::entry<kF01zbf>(f01zbft_, ifail, job, uplo, diag, n, a, lda, b, jl, ul, dl);
}

void f01zcft_(const int* so, const char* job, const int* m, const int* n, const int* kl, const int* ku, double* a,
              const int* lda, double* b, const int* ldb, char* eb, int* ie, int jl, int ebl) {
    qv::trace<kF01zcf>(f01zcfn_, so, job, m, n, kl, ku, a, lda, b, ldb, eb, ie, jl, ebl);
}
void f01zcf_(const char* job, const int* m, const int* n, const int* kl, const int* ku, double* a, const int* lda,
             double* b, const int* ldb, int* ifail, int jl) {
    qv::entry<kF01zcf>(f01zcft_, ifail, job, m, n, kl, ku, a, lda, b, ldb, jl);
}
void f01zdft_(const int* so, const char* job, const int* m, const int* n, const int* kl, const int* ku,
              qv_complex* a, const int* lda, qv_complex* b, const int* ldb, char* eb, int* ie, int jl, int ebl) {
    qv::trace<kF01zdf>(f01zdfn_, so, job, m, n, kl, ku, a, lda, b, ldb, eb, ie, jl, ebl);
}
void f01zdf_(const char* job, const int* m, const int* n, const int* kl, const int* ku, qv_complex* a,
             const int* lda, qv_complex* b, const int* ldb, int* ifail, int jl) {
    qv::entry<kF01zdf>(f01zdft_, ifail, job, m, n, kl, ku, a, lda, b, ldb, jl);
}

void f01ctft_(const int* so, const char* transa, const char* transb, const int* m, const int* n, const double* alpha,
              const double* a, const int* lda, const double* beta, const double* b, const int* ldb, double* c,
              const int* ldc, char* eb, int* ie, int tal, int tbl, int ebl) {
    qv::trace<kF01ctf>(f01ctfn_, so, transa, transb, m, n, alpha, a, lda, beta, b, ldb, c, ldc, eb, ie, tal, tbl, ebl);
}
void f01ctf_(const char* transa, const char* transb, const int* m, const int* n, const double* alpha, const double* a,
             const int* lda, const double* beta, const double* b, const int* ldb, double* c, const int* ldc,
             int* ifail, int tal, int tbl) {
    qv::entry<kF01ctf>(f01ctft_, ifail, transa, transb, m, n, alpha, a, lda, beta, b, ldb, c, ldc, tal, tbl);
}
void f01cwft_(const int* so, const char* transa, const char* transb, const int* m, const int* n,
              const qv_complex* alpha, const qv_complex* a, const int* lda, const qv_complex* beta,
              const qv_complex* b, const int* ldb, qv_complex* c, const int* ldc, char* eb, int* ie, int tal, int tbl,
              int ebl) {
    qv::trace<kF01cwf>(f01cwfn_, so, transa, transb, m, n, alpha, a, lda, beta, b, ldb, c, ldc, eb, ie, tal, tbl, ebl);
}
void f01cwf_(const char* transa, const char* transb, const int* m, const int* n, const qv_complex* alpha,
             const qv_complex* a, const int* lda, const qv_complex* beta, const qv_complex* b, const int* ldb,
             qv_complex* c, const int* ldc, int* ifail, int tal, int tbl) {
    qv::entry<kF01cwf>(f01cwft_, ifail, transa, transb, m, n, alpha, a, lda, beta, b, ldb, c, ldc, tal, tbl);
}

void f01ckft_(const int* so, double* a, double* b, double* c, const int* n, const int* p, const int* m, double* z,
              const int* iz, const int* opt, char* eb, int* ie, int ebl) {
    qv::trace<kF01ckf>(f01ckfn_, so, a, b, c, n, p, m, z, iz, opt, eb, ie, ebl);
}
void f01ckf_(double* a, double* b, double* c, const int* n, const int* p, const int* m, double* z, const int* iz,
             const int* opt, int* ifail) {
    qv::entry<kF01ckf>(f01ckft_, ifail, a, b, c, n, p, m, z, iz, opt);
}

void f01crft_(double* a, const int* m, const int* n, const int* mn, int* move, const int* lmove, char* eb, int* ie,
              int ebl) {
    qv::trace<kF01crf>(f01crfn_, a, m, n, mn, move, lmove, eb, ie, ebl);
}
void f01crf_(double* a, const int* m, const int* n, const int* mn, int* move, const int* lmove, int* ifail) {
    qv::entry<kF01crf>(f01crft_, ifail, a, m, n, mn, move, lmove);
}

}  // extern "C"
