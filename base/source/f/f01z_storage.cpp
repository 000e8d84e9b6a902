// Triangular matrices between full and packed storage (f01zafn, f01zbfn)
// and band matrices between full and band storage (f01zcfn, f01zdfn).
#include <algorithm>
#include <complex>
#include <cstddef>

#include "f/f01_failures.hpp"
#include "qorvex/f01.h"
#include "qv/record.hpp"
#include "qv/selector.hpp"

namespace {

using idx = std::ptrdiff_t;
using namespace qv::f01;

template <class T>
void triangle(const char* job, const char* uplo, const char* diag, const int* n, T* a, const int* lda, T* b,
              char* errbuf, int* ierr, int job_len, int uplo_len, int diag_len, int errbuf_len) {
    qv::Record<za::Set> rec(errbuf, errbuf_len, ierr);
    const char j = qv::sel::letter(job), u = qv::sel::letter(uplo), d = qv::sel::letter(diag);
    if (j != 'P' && j != 'U') return rec.fail<za::kJob>(qv::Token{job, job_len});
    if (!qv::sel::valid_uplo(u)) return rec.fail<za::kUplo>(qv::Token{uplo, uplo_len});
    if (d != 'N' && d != 'U' && d != 'B') return rec.fail<za::kDiag>(qv::Token{diag, diag_len});
    if (*n < 1) return rec.fail<za::kN>(*n);
    if (*lda < *n) return rec.fail<za::kLda>(*lda, *n);
    const bool pack = j == 'P', lower = u == 'L';
    const idx ld = *lda;
    idx k = 0;   // packed position, running through B
    for (int c = 1; c <= *n; ++c) {
        const int r0 = lower ? c : 1, r1 = lower ? *n : c;
        for (int r = r0; r <= r1; ++r, ++k) {
            T& full = a[(r - 1) + (c - 1) * ld];
            if (r != c || d == 'N') {
                if (pack) b[k] = full;
                else full = b[k];
            } else if (d == 'U') {
                if (pack) b[k] = T(1);
                else full = T(1);
            }
        }
    }
}

template <class T>
void band(const char* job, const int* m, const int* n, const int* kl, const int* ku, T* a, const int* lda, T* b,
          const int* ldb, char* errbuf, int* ierr, int job_len, int errbuf_len) {
    qv::Record<zc::Set> rec(errbuf, errbuf_len, ierr);
    const char j = qv::sel::letter(job);
    if (j != 'P' && j != 'U') return rec.fail<zc::kJob>(qv::Token{job, job_len});
    if (*kl < 0) return rec.fail<zc::kKl>(*kl);
    if (*ku < 0) return rec.fail<zc::kKu>(*ku);
    if (*lda < *m) return rec.fail<zc::kLda>(*lda, *m);
    if (static_cast<long long>(*ldb) < static_cast<long long>(*kl) + *ku + 1)
        return rec.fail<zc::kLdb>(*ldb, *kl, *ku);
    const idx la = *lda, lb = *ldb;
    for (int c = 1; c <= *n; ++c) {
        const int r0 = static_cast<int>(std::max<long long>(1, static_cast<long long>(c) - *ku));
        const int r1 = static_cast<int>(std::min<long long>(*m, static_cast<long long>(c) + *kl));
        T* acol = a + (c - 1) * la;
        T* bcol = b + (c - 1) * lb;
        const idx shift = static_cast<idx>(*ku) - c;   // row r of the matrix is B(KU+1+r-c, c)
        if (j == 'P') {
            for (int r = r0; r <= r1; ++r) bcol[r + shift] = acol[r - 1];
            continue;
        }
        for (int r = 1; r < std::min(r0, *m + 1); ++r) acol[r - 1] = T(0);
        for (int r = r0; r <= r1; ++r) acol[r - 1] = bcol[r + shift];
        for (int r = std::max(r1 + 1, 1); r <= *m; ++r) acol[r - 1] = T(0);
    }
}

}  // namespace

extern "C" {

void f01zafn_(const char* job, const char* uplo, const char* diag, const int* n, double* a, const int* lda,
              double* b, char* errbuf, int* ierr, int job_len, int uplo_len, int diag_len, int errbuf_len) {
    triangle(job, uplo, diag, n, a, lda, b, errbuf, ierr, job_len, uplo_len, diag_len, errbuf_len);
}
void f01zbfn_(const char* job, const char* uplo, const char* diag, const int* n, qv_complex* a, const int* lda,
              qv_complex* b, char* errbuf, int* ierr, int job_len, int uplo_len, int diag_len, int errbuf_len) {
    triangle(job, uplo, diag, n, a, lda, b, errbuf, ierr, job_len, uplo_len, diag_len, errbuf_len);
}
void f01zcfn_(const char* job, const int* m, const int* n, const int* kl, const int* ku, double* a, const int* lda,
              double* b, const int* ldb, char* errbuf, int* ierr, int job_len, int errbuf_len) {
    band(job, m, n, kl, ku, a, lda, b, ldb, errbuf, ierr, job_len, errbuf_len);
}
void f01zdfn_(const char* job, const int* m, const int* n, const int* kl, const int* ku, qv_complex* a,
              const int* lda, qv_complex* b, const int* ldb, char* errbuf, int* ierr, int job_len, int errbuf_len) {
    band(job, m, n, kl, ku, a, lda, b, ldb, errbuf, ierr, job_len, errbuf_len);
}

}  // extern "C"
