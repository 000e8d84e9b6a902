// The expert drivers by storage form, each over its element type: the
// argument checks of the form, then the frame's steps (f/f04_expert.hpp)
// with the form's workspace, norm, factorise-and-solve and condition calls.
// Each engine file instantiates one of these with its failure set.
#pragma once
#include <algorithm>
#include <climits>
#include <complex>
#include <type_traits>

#include "f/f04_chol_bind.hpp"
#include "f/f04_expert.hpp"
#include "qorvex/f06_matrix.h"
#include "qv/vendor_band.hpp"
#include "qv/vendor_chol.hpp"
#include "qv/vendor_chol_expert.hpp"
#include "qv/vendor_lu.hpp"
#include "qv/vendor_sym.hpp"

namespace qv::expert {

using cplx = std::complex<double>;
template <class T>
inline constexpr bool is_cplx = std::is_same_v<T, cplx>;

inline constexpr Policy kLu{Take::AfterSolve, true};
inline constexpr Policy kIndefinite{Take::BeforeNorm, true};
inline constexpr Policy kDefinite{Take::BeforeNorm, false};
inline constexpr Policy kDefiniteTri{Take::AfterSolve, false};

inline constexpr char kOneNorm[] = "1-norm";
inline constexpr int kOneNormLen = 6;

// ------------------------------------------------------------ general (LU)
template <class T, class Set, const auto& Warn>
void general(const int* n, const int* nrhs, T* a, const int* lda, int* ipiv, T* b, const int* ldb, double* rcond,
             double* errbnd, char* errbuf, int* ierr, int errbuf_len) {
    Record<Set> rec(errbuf, errbuf_len, ierr);
    if (*n < 0) return rec.template fail<kGeN>(*n);
    if (*nrhs < 0) return rec.template fail<kGeNrhs>(*nrhs);
    if (*lda < at_least_one(*n)) return rec.template fail<kGeLda>(*lda, *n);
    if (*ldb < at_least_one(*n)) return rec.template fail<kGeLdb>(*ldb, *n);
    const long long nn = *n;
    run<kGeSingular, Warn, kLu>(
        rec, *n, rcond, errbnd,
        [&](Workspace& ws) {
            if constexpr (is_cplx<T>) return ws.take(2 * nn, sizeof(double)) && ws.take(2 * nn, sizeof(cplx));
            else return ws.take(4 * nn, sizeof(double)) && ws.take(nn, sizeof(int));
        },
        [&](Workspace&) {
            double w[1];
            if constexpr (is_cplx<T>) return f06uafn_(kOneNorm, n, n, a, lda, w, kOneNormLen);
            else return f06rafn_(kOneNorm, n, n, a, lda, w, kOneNormLen);
        },
        [&](Workspace&) {
            // The vendor's solve returns at once when NRHS = 0; the factorisation
            // it would have made is asked for directly then.
            int info = 0;
            if constexpr (is_cplx<T>) {
                if (*nrhs == 0) vendor::zgetrf(n, n, a, lda, ipiv, &info);
                else vendor::zgesv(n, nrhs, a, lda, ipiv, b, ldb, &info);
            } else {
                if (*nrhs == 0) vendor::dgetrf(n, n, a, lda, ipiv, &info);
                else vendor::dgesv(n, nrhs, a, lda, ipiv, b, ldb, &info);
            }
            return info;
        },
        [&](Workspace& ws, double anorm, double* rc) {
            int info = 0;
            if constexpr (is_cplx<T>)
                vendor::zgecon(kOneNorm, n, a, lda, &anorm, rc, ws.at<cplx>(1), ws.at<double>(0), &info, kOneNormLen);
            else vendor::dgecon(kOneNorm, n, a, lda, &anorm, rc, ws.at<double>(0), ws.at<int>(1), &info, kOneNormLen);
        });
}

// ------------------------------------------------------------ band (LU)
template <class T, class Set, const auto& Warn>
void band(const int* n, const int* kl, const int* ku, const int* nrhs, T* ab, const int* ldab, int* ipiv, T* b,
          const int* ldb, double* rcond, double* errbnd, char* errbuf, int* ierr, int errbuf_len) {
    Record<Set> rec(errbuf, errbuf_len, ierr);
    if (*n < 0) return rec.template fail<kGbN>(*n);
    if (*kl < 0) return rec.template fail<kGbKl>(*kl);
    if (*ku < 0) return rec.template fail<kGbKu>(*ku);
    if (*nrhs < 0) return rec.template fail<kGbNrhs>(*nrhs);
    if (static_cast<long long>(*ldab) < 2LL * *kl + *ku + 1) return rec.template fail<kGbLdab>(*ldab, *kl, *ku);
    if (*ldb < at_least_one(*n)) return rec.template fail<kGbLdb>(*ldb, *n);
    const long long nn = *n;
    run<kGbSingular, Warn, kLu>(
        rec, *n, rcond, errbnd,
        [&](Workspace& ws) {
            if constexpr (is_cplx<T>) return ws.take(nn, sizeof(double)) && ws.take(2 * nn, sizeof(cplx));
            else return ws.take(3 * nn, sizeof(double)) && ws.take(nn, sizeof(int));
        },
        [&](Workspace&) {
            double w[1];
            // The matrix part of AB, from row KL+1, is band storage with KU superdiagonals.
            if constexpr (is_cplx<T>) return f06ubfn_(kOneNorm, n, kl, ku, ab + *kl, ldab, w, kOneNormLen);
            else return f06rbfn_(kOneNorm, n, kl, ku, ab + *kl, ldab, w, kOneNormLen);
        },
        [&](Workspace&) {
            int info = 0;
            if constexpr (is_cplx<T>) vendor::zgbsv(n, kl, ku, nrhs, ab, ldab, ipiv, b, ldb, &info);
            else vendor::dgbsv(n, kl, ku, nrhs, ab, ldab, ipiv, b, ldb, &info);
            return info;
        },
        [&](Workspace& ws, double anorm, double* rc) {
            int info = 0;
            if constexpr (is_cplx<T>)
                vendor::zgbcon(kOneNorm, n, kl, ku, ab, ldab, ipiv, &anorm, rc, ws.at<cplx>(1), ws.at<double>(0),
                               &info, kOneNormLen);
            else
                vendor::dgbcon(kOneNorm, n, kl, ku, ab, ldab, ipiv, &anorm, rc, ws.at<double>(0), ws.at<int>(1),
                               &info, kOneNormLen);
        });
}

// ------------------------------------------------------------ tridiagonal (LU)
template <class T, class Set, const auto& Warn>
void tridiagonal(const int* n, const int* nrhs, T* dl, T* d, T* du, T* du2, int* ipiv, T* b, const int* ldb,
                 double* rcond, double* errbnd, char* errbuf, int* ierr, int errbuf_len) {
    Record<Set> rec(errbuf, errbuf_len, ierr);
    if (*n < 0) return rec.template fail<kGtN>(*n);
    if (*nrhs < 0) return rec.template fail<kGtNrhs>(*nrhs);
    if (*ldb < at_least_one(*n)) return rec.template fail<kGtLdb>(*ldb, *n);
    const long long nn = *n;
    run<kGtSingular, Warn, kLu>(
        rec, *n, rcond, errbnd,
        [&](Workspace& ws) {
            if constexpr (is_cplx<T>) return ws.take(2 * nn, sizeof(cplx));
            else return ws.take(2 * nn, sizeof(double)) && ws.take(nn, sizeof(int));
        },
        [&](Workspace&) {
            if constexpr (is_cplx<T>) return f06unfn_(kOneNorm, n, dl, d, du, kOneNormLen);
            else return f06rnfn_(kOneNorm, n, dl, d, du, kOneNormLen);
        },
        [&](Workspace&) {
            int info = 0, sinfo = 0;
            static constexpr char kNoTrans[] = "No transpose";
            if constexpr (is_cplx<T>) {
                vendor::zgttrf(n, dl, d, du, du2, ipiv, &info);
                if (info == 0) vendor::zgttrs(kNoTrans, n, nrhs, dl, d, du, du2, ipiv, b, ldb, &sinfo, 12);
            } else {
                vendor::dgttrf(n, dl, d, du, du2, ipiv, &info);
                if (info == 0) vendor::dgttrs(kNoTrans, n, nrhs, dl, d, du, du2, ipiv, b, ldb, &sinfo, 12);
            }
            return info;
        },
        [&](Workspace& ws, double anorm, double* rc) {
            int info = 0;
            if constexpr (is_cplx<T>)
                vendor::zgtcon(kOneNorm, n, dl, d, du, du2, ipiv, &anorm, rc, ws.at<cplx>(0), &info, kOneNormLen);
            else
                vendor::dgtcon(kOneNorm, n, dl, d, du, du2, ipiv, &anorm, rc, ws.at<double>(0), ws.at<int>(1), &info,
                               kOneNormLen);
        });
}

// ------------------------------------------------------------ indefinite
// Real symmetric, complex Hermitian, complex symmetric.
enum class Sym { Real, Hermitian, Complex };
template <Sym S>
using sym_t = std::conditional_t<S == Sym::Real, double, cplx>;

// Full storage: the solver's workspace query first, then WORK of
// max(2N, its answer) elements serves solve and estimate.
template <Sym S>
void indefinite_full(const char* uplo, const int* n, const int* nrhs, sym_t<S>* a, const int* lda, int* ipiv,
                     sym_t<S>* b, const int* ldb, double* rcond, double* errbnd, char* errbuf, int* ierr,
                     int uplo_len, int errbuf_len) {
    using T = sym_t<S>;
    Record<F04bhfFailures> rec(errbuf, errbuf_len, ierr);
    if (!valid_uplo(uplo)) return rec.template fail<kSyUplo>(Token{uplo, uplo_len});
    if (*n < 0) return rec.template fail<kSyN>(*n);
    if (*nrhs < 0) return rec.template fail<kSyNrhs>(*nrhs);
    if (*lda < at_least_one(*n)) return rec.template fail<kSyLda>(*lda, *n);
    if (*ldb < at_least_one(*n)) return rec.template fail<kSyLdb>(*ldb, *n);
    const long long nn = *n;
    int lwork = 0;
    auto sysv = [&](T* work, const int* lw, int* info) {
        if constexpr (S == Sym::Real) vendor::dsysv(uplo, n, nrhs, a, lda, ipiv, b, ldb, work, lw, info, 1);
        else if constexpr (S == Sym::Hermitian) vendor::zhesv(uplo, n, nrhs, a, lda, ipiv, b, ldb, work, lw, info, 1);
        else vendor::zsysv(uplo, n, nrhs, a, lda, ipiv, b, ldb, work, lw, info, 1);
    };
    // WORK is array 0 (real) or 1 (complex, after RWORK).
    constexpr int kWork = S == Sym::Real ? 0 : 1;
    run<kSyBlock, kSyWarn, kIndefinite>(
        rec, *n, rcond, errbnd,
        [&](Workspace& ws) {
            T query[1] = {T(0)};
            const int ask = -1;
            int info = 0;
            sysv(query, &ask, &info);
            // The optimal length, truncated toward zero; a length beyond the
            // integer range cannot be passed and counts as a failed allocation.
            const double opt = std::real(query[0]);
            const long long want = std::max<long long>(
                2 * nn, opt >= 0 && opt < 9.2e18 ? static_cast<long long>(opt) : (opt < 0 ? 0 : LLONG_MAX));
            if (want > INT_MAX) return false;
            lwork = static_cast<int>(want);
            if constexpr (S == Sym::Real) return ws.take(want, sizeof(double)) && ws.take(nn, sizeof(int));
            else return ws.take(nn, sizeof(double)) && ws.take(want, sizeof(cplx));
        },
        [&](Workspace& ws) {
            if constexpr (S == Sym::Real) return f06rcfn_(kOneNorm, uplo, n, a, lda, ws.at<double>(0), kOneNormLen, 1);
            else if constexpr (S == Sym::Hermitian)
                return f06ucfn_(kOneNorm, uplo, n, a, lda, ws.at<double>(0), kOneNormLen, 1);
            else return f06uffn_(kOneNorm, uplo, n, a, lda, ws.at<double>(0), kOneNormLen, 1);
        },
        [&](Workspace& ws) {
            int info = 0;
            sysv(ws.at<T>(kWork), &lwork, &info);
            return info;
        },
        [&](Workspace& ws, double anorm, double* rc) {
            int info = 0;
            if constexpr (S == Sym::Real)
                vendor::dsycon(uplo, n, a, lda, ipiv, &anorm, rc, ws.at<double>(0), ws.at<int>(1), &info, 1);
            else if constexpr (S == Sym::Hermitian)
                vendor::zhecon(uplo, n, a, lda, ipiv, &anorm, rc, ws.at<cplx>(1), &info, 1);
            else vendor::zsycon(uplo, n, a, lda, ipiv, &anorm, rc, ws.at<cplx>(1), &info, 1);
        });
}

template <Sym S, class Set, const auto& Uplo>
void indefinite_packed(const char* uplo, const int* n, const int* nrhs, sym_t<S>* ap, int* ipiv, sym_t<S>* b,
                       const int* ldb, double* rcond, double* errbnd, char* errbuf, int* ierr, int uplo_len,
                       int errbuf_len) {
    Record<Set> rec(errbuf, errbuf_len, ierr);
    if (!valid_uplo(uplo)) return rec.template fail<Uplo>(Token{uplo, uplo_len});
    if (*n < 0) return rec.template fail<kSpN>(*n);
    if (*nrhs < 0) return rec.template fail<kSpNrhs>(*nrhs);
    if (*ldb < at_least_one(*n)) return rec.template fail<kSpLdb>(*ldb, *n);
    const long long nn = *n;
    run<kSpBlock, kSpWarn, kIndefinite>(
        rec, *n, rcond, errbnd,
        [&](Workspace& ws) {
            if constexpr (S == Sym::Real) return ws.take(2 * nn, sizeof(double)) && ws.take(nn, sizeof(int));
            else return ws.take(nn, sizeof(double)) && ws.take(2 * nn, sizeof(cplx));
        },
        [&](Workspace& ws) {
            if constexpr (S == Sym::Real) return f06rdfn_(kOneNorm, uplo, n, ap, ws.at<double>(0), kOneNormLen, 1);
            else if constexpr (S == Sym::Hermitian)
                return f06udfn_(kOneNorm, uplo, n, ap, ws.at<double>(0), kOneNormLen, 1);
            else return f06ugfn_(kOneNorm, uplo, n, ap, ws.at<double>(0), kOneNormLen, 1);
        },
        [&](Workspace&) {
            int info = 0;
            if constexpr (S == Sym::Real) vendor::dspsv(uplo, n, nrhs, ap, ipiv, b, ldb, &info, 1);
            else if constexpr (S == Sym::Hermitian) vendor::zhpsv(uplo, n, nrhs, ap, ipiv, b, ldb, &info, 1);
            else vendor::zspsv(uplo, n, nrhs, ap, ipiv, b, ldb, &info, 1);
            return info;
        },
        [&](Workspace& ws, double anorm, double* rc) {
            int info = 0;
            if constexpr (S == Sym::Real)
                vendor::dspcon(uplo, n, ap, ipiv, &anorm, rc, ws.at<double>(0), ws.at<int>(1), &info, 1);
            else if constexpr (S == Sym::Hermitian)
                vendor::zhpcon(uplo, n, ap, ipiv, &anorm, rc, ws.at<cplx>(1), &info, 1);
            else vendor::zspcon(uplo, n, ap, ipiv, &anorm, rc, ws.at<cplx>(1), &info, 1);
        });
}

// ------------------------------------------------------------ positive definite
// The workspace of the full, packed and band members: WORK 3N and IWORK N
// (real), RWORK N and WORK 2N complex; the norm's column sums use array 0.
template <class T>
bool definite_reserve(Workspace& ws, long long nn) {
    if constexpr (is_cplx<T>) return ws.take(nn, sizeof(double)) && ws.take(2 * nn, sizeof(cplx));
    else return ws.take(3 * nn, sizeof(double)) && ws.take(nn, sizeof(int));
}

template <class T, class Set, const auto& Uplo, const auto& Warn>
void definite_full(const char* uplo, const int* n, const int* nrhs, T* a, const int* lda, T* b, const int* ldb,
                   double* rcond, double* errbnd, char* errbuf, int* ierr, int uplo_len, int errbuf_len) {
    Record<Set> rec(errbuf, errbuf_len, ierr);
    if (!valid_uplo(uplo)) return rec.template fail<Uplo>(Token{uplo, uplo_len});
    if (*n < 0) return rec.template fail<kPoN>(*n);
    if (*nrhs < 0) return rec.template fail<kPoNrhs>(*nrhs);
    if (*lda < at_least_one(*n)) return rec.template fail<kPoLda>(*lda, *n);
    if (*ldb < at_least_one(*n)) return rec.template fail<kPoLdb>(*ldb, *n);
    const long long nn = *n;
    run<kPoNotPd, Warn, kDefinite>(
        rec, *n, rcond, errbnd, [&](Workspace& ws) { return definite_reserve<T>(ws, nn); },
        [&](Workspace& ws) {
            if constexpr (is_cplx<T>) return f06ucfn_(kOneNorm, uplo, n, a, lda, ws.at<double>(0), kOneNormLen, 1);
            else return f06rcfn_(kOneNorm, uplo, n, a, lda, ws.at<double>(0), kOneNormLen, 1);
        },
        [&](Workspace&) {
            int info = 0;
            if constexpr (is_cplx<T>) f04::zposv(uplo, n, nrhs, a, lda, b, ldb, &info);
            else f04::dposv(uplo, n, nrhs, a, lda, b, ldb, &info);
            return info;
        },
        [&](Workspace& ws, double anorm, double* rc) {
            int info = 0;
            if constexpr (is_cplx<T>)
                vendor::zpocon(uplo, n, a, lda, &anorm, rc, ws.at<cplx>(1), ws.at<double>(0), &info, 1);
            else vendor::dpocon(uplo, n, a, lda, &anorm, rc, ws.at<double>(0), ws.at<int>(1), &info, 1);
        });
}

template <class T, class Set, const auto& Uplo, const auto& Warn>
void definite_packed(const char* uplo, const int* n, const int* nrhs, T* ap, T* b, const int* ldb, double* rcond,
                     double* errbnd, char* errbuf, int* ierr, int uplo_len, int errbuf_len) {
    Record<Set> rec(errbuf, errbuf_len, ierr);
    if (!valid_uplo(uplo)) return rec.template fail<Uplo>(Token{uplo, uplo_len});
    if (*n < 0) return rec.template fail<kPpN>(*n);
    if (*nrhs < 0) return rec.template fail<kPpNrhs>(*nrhs);
    if (*ldb < at_least_one(*n)) return rec.template fail<kPpLdb>(*ldb, *n);
    const long long nn = *n;
    run<kPpNotPd, Warn, kDefinite>(
        rec, *n, rcond, errbnd, [&](Workspace& ws) { return definite_reserve<T>(ws, nn); },
        [&](Workspace& ws) {
            if constexpr (is_cplx<T>) return f06udfn_(kOneNorm, uplo, n, ap, ws.at<double>(0), kOneNormLen, 1);
            else return f06rdfn_(kOneNorm, uplo, n, ap, ws.at<double>(0), kOneNormLen, 1);
        },
        [&](Workspace&) {
            int info = 0;
            if constexpr (is_cplx<T>) vendor::zppsv(uplo, n, nrhs, ap, b, ldb, &info, 1);
            else vendor::dppsv(uplo, n, nrhs, ap, b, ldb, &info, 1);
            return info;
        },
        [&](Workspace& ws, double anorm, double* rc) {
            int info = 0;
            if constexpr (is_cplx<T>)
                vendor::zppcon(uplo, n, ap, &anorm, rc, ws.at<cplx>(1), ws.at<double>(0), &info, 1);
            else vendor::dppcon(uplo, n, ap, &anorm, rc, ws.at<double>(0), ws.at<int>(1), &info, 1);
        });
}

template <class T, class Set, const auto& Warn>
void definite_band(const char* uplo, const int* n, const int* kd, const int* nrhs, T* ab, const int* ldab, T* b,
                   const int* ldb, double* rcond, double* errbnd, char* errbuf, int* ierr, int uplo_len,
                   int errbuf_len) {
    Record<Set> rec(errbuf, errbuf_len, ierr);
    if (!valid_uplo(uplo)) return rec.template fail<kPbUplo>(Token{uplo, uplo_len});
    if (*n < 0) return rec.template fail<kPbN>(*n);
    if (*kd < 0) return rec.template fail<kPbKd>(*kd);
    if (*nrhs < 0) return rec.template fail<kPbNrhs>(*nrhs);
    if (static_cast<long long>(*ldab) < static_cast<long long>(*kd) + 1) return rec.template fail<kPbLdab>(*ldab, *kd);
    if (*ldb < at_least_one(*n)) return rec.template fail<kPbLdb>(*ldb, *n);
    const long long nn = *n;
    run<kPbNotPd, Warn, kDefinite>(
        rec, *n, rcond, errbnd, [&](Workspace& ws) { return definite_reserve<T>(ws, nn); },
        [&](Workspace& ws) {
            if constexpr (is_cplx<T>)
                return f06uefn_(kOneNorm, uplo, n, kd, ab, ldab, ws.at<double>(0), kOneNormLen, 1);
            else return f06refn_(kOneNorm, uplo, n, kd, ab, ldab, ws.at<double>(0), kOneNormLen, 1);
        },
        [&](Workspace&) {
            int info = 0;
            if constexpr (is_cplx<T>) vendor::zpbsv(uplo, n, kd, nrhs, ab, ldab, b, ldb, &info, 1);
            else vendor::dpbsv(uplo, n, kd, nrhs, ab, ldab, b, ldb, &info, 1);
            return info;
        },
        [&](Workspace& ws, double anorm, double* rc) {
            int info = 0;
            if constexpr (is_cplx<T>)
                vendor::zpbcon(uplo, n, kd, ab, ldab, &anorm, rc, ws.at<cplx>(1), ws.at<double>(0), &info, 1);
            else vendor::dpbcon(uplo, n, kd, ab, ldab, &anorm, rc, ws.at<double>(0), ws.at<int>(1), &info, 1);
        });
}

template <class T, class Set, const auto& Warn>
void definite_tridiagonal(const int* n, const int* nrhs, double* d, T* e, T* b, const int* ldb, double* rcond,
                          double* errbnd, char* errbuf, int* ierr, int errbuf_len) {
    Record<Set> rec(errbuf, errbuf_len, ierr);
    if (*n < 0) return rec.template fail<kPtN>(*n);
    if (*nrhs < 0) return rec.template fail<kPtNrhs>(*nrhs);
    if (*ldb < at_least_one(*n)) return rec.template fail<kPtLdb>(*ldb, *n);
    const long long nn = *n;
    run<kPtNotPd, Warn, kDefiniteTri>(
        rec, *n, rcond, errbnd, [&](Workspace& ws) { return ws.take(nn, sizeof(double)); },
        [&](Workspace&) {
            if constexpr (is_cplx<T>) return f06upfn_(kOneNorm, n, d, e, kOneNormLen);
            else return f06rpfn_(kOneNorm, n, d, e, kOneNormLen);
        },
        [&](Workspace&) {
            int info = 0;
            if constexpr (is_cplx<T>) vendor::zptsv(n, nrhs, d, e, b, ldb, &info);
            else vendor::dptsv(n, nrhs, d, e, b, ldb, &info);
            return info;
        },
        [&](Workspace& ws, double anorm, double* rc) {
            int info = 0;
            if constexpr (is_cplx<T>) vendor::zptcon(n, d, e, &anorm, rc, ws.at<double>(0), &info);
            else vendor::dptcon(n, d, e, &anorm, rc, ws.at<double>(0), &info);
        });
}

}  // namespace qv::expert
