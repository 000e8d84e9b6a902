// Failures of the expert linear-equation drivers (f04b?f, f04c?f, f04d?f).
// Argument checks report minus the argument's position; the singular-factor,
// not-positive-definite and warning failures carry the order k or N+1 as
// their error number and are found by their code alone.
#pragma once
#include "qv/failure.hpp"

namespace qv::expert {

using qv::AnyNumber;
using qv::Failure;
using qv::Failures;
using qv::Token;
using qv::Unshown;

// Texts shared by the members.
inline constexpr char kTxtN[] = "** On entry, N = {I16}.\n** Constraint: N >= 0.";
inline constexpr char kTxtNrhs[] = "** On entry, NRHS = {I16}.\n** Constraint: NRHS >= 0.";
inline constexpr char kTxtKl[] = "** On entry, KL = {I16}.\n** Constraint: KL >= 0.";
inline constexpr char kTxtKu[] = "** On entry, KU = {I16}.\n** Constraint: KU >= 0.";
inline constexpr char kTxtKd[] = "** On entry, KD = {I16}.\n** Constraint: KD >= 0.";
inline constexpr char kTxtLda[] = "** On entry, LDA = {I16} and N = {I16}.\n** Constraint: LDA >= max(1,N).";
inline constexpr char kTxtLdb[] = "** On entry, LDB = {I16} and N = {I16}.\n** Constraint: LDB >= max(1,N).";
inline constexpr char kTxtLdabBand[] =
    "** On entry, LDAB = {I16},\n** KL = {I16} and KU = {I16}.\n** Constraint: LDAB >= 2*KL+KU+1.";
inline constexpr char kTxtLdabSym[] = "** On entry, LDAB = {I16} and KD = {I16}.\n** Constraint: LDAB >= KD+1.";
inline constexpr char kTxtUplo1[] = "** On entry, UPLO /= 'U' or 'L': UPLO = '{A1}'.";
inline constexpr char kTxtUplo2[] = "** On entry, UPLO not one of 'U' or 'u' or 'L' or 'l': UPLO = '{A1}'.";
inline constexpr char kTxtSingular[] =
    "** Diagonal element {I16} of the upper triangular factor is zero.\n"
    "** The factorization has been completed, but the solution could not\n** be computed.";
inline constexpr char kTxtBlock[] =
    "** Diagonal block {I16} of the block diagonal matrix is zero.\n"
    "** The factorization has been completed, but the solution could not\n** be computed.";
inline constexpr char kTxtNotPd[] =
    "** The principal minor of order {I16} of the matrix A is not\n"
    "** positive definite. The factorization has not been completed and the solution\n** could not be computed.";
inline constexpr char kTxtRcond[] =
    "** A solution has been computed, but RCOND is less than machine precision\n"
    "** so that the matrix A is numerically singular.";

// A warning record that carries N+1, and one that carries nothing.
using WarnWithN = Failure<Unshown<int>>;
using WarnBare = Failure<>;

// ---- general: f04baf, f04caf
inline constexpr Failure<int> kGeN{-1, 1, kTxtN};
inline constexpr Failure<int> kGeNrhs{-2, 2, kTxtNrhs};
inline constexpr Failure<int, int> kGeLda{-4, 3, kTxtLda};
inline constexpr Failure<int, int> kGeLdb{-7, 4, kTxtLdb};
inline constexpr Failure<int> kGeSingular{AnyNumber{}, 5, kTxtSingular};
inline constexpr WarnWithN kGeWarnR{AnyNumber{}, 6, kTxtRcond};
inline constexpr WarnBare kGeWarnC{AnyNumber{}, 6, kTxtRcond};
using F04bafFailures = Failures<kGeN, kGeNrhs, kGeLda, kGeLdb, kGeSingular, kGeWarnR>;
using F04cafFailures = Failures<kGeN, kGeNrhs, kGeLda, kGeLdb, kGeSingular, kGeWarnC>;

// ---- band: f04bbf, f04cbf
inline constexpr Failure<int> kGbN{-1, 1, kTxtN};
inline constexpr Failure<int> kGbKl{-2, 2, kTxtKl};
inline constexpr Failure<int> kGbKu{-3, 3, kTxtKu};
inline constexpr Failure<int> kGbNrhs{-4, 4, kTxtNrhs};
inline constexpr Failure<int, int, int> kGbLdab{-6, 5, kTxtLdabBand};
inline constexpr Failure<int, int> kGbLdb{-9, 6, kTxtLdb};
inline constexpr Failure<int> kGbSingular{AnyNumber{}, 7, kTxtSingular};
inline constexpr WarnBare kGbWarn{AnyNumber{}, 8, kTxtRcond};
using F04bbfFailures = Failures<kGbN, kGbKl, kGbKu, kGbNrhs, kGbLdab, kGbLdb, kGbSingular, kGbWarn>;
using F04cbfFailures = F04bbfFailures;

// ---- tridiagonal: f04bcf, f04ccf
inline constexpr Failure<int> kGtN{-1, 1, kTxtN};
inline constexpr Failure<int> kGtNrhs{-2, 2, kTxtNrhs};
inline constexpr Failure<int, int> kGtLdb{-9, 3, kTxtLdb};
inline constexpr Failure<int> kGtSingular{AnyNumber{}, 4, kTxtSingular};
inline constexpr WarnWithN kGtWarnR{AnyNumber{}, 5, kTxtRcond};
inline constexpr WarnBare kGtWarnC{AnyNumber{}, 5, kTxtRcond};
using F04bcfFailures = Failures<kGtN, kGtNrhs, kGtLdb, kGtSingular, kGtWarnR>;
using F04ccfFailures = Failures<kGtN, kGtNrhs, kGtLdb, kGtSingular, kGtWarnC>;

// ---- symmetric, Hermitian and complex symmetric indefinite, full storage:
// f04bhf, f04chf, f04dhf
inline constexpr Failure<Token> kSyUplo{-1, 1, kTxtUplo2};
inline constexpr Failure<int> kSyN{-2, 2, kTxtN};
inline constexpr Failure<int> kSyNrhs{-3, 3, kTxtNrhs};
inline constexpr Failure<int, int> kSyLda{-5, 4, kTxtLda};
inline constexpr Failure<int, int> kSyLdb{-8, 5, kTxtLdb};
inline constexpr Failure<int> kSyBlock{AnyNumber{}, 6, kTxtBlock};
inline constexpr WarnBare kSyWarn{AnyNumber{}, 7, kTxtRcond};
using F04bhfFailures = Failures<kSyUplo, kSyN, kSyNrhs, kSyLda, kSyLdb, kSyBlock, kSyWarn>;

// ---- indefinite, packed: f04bjf (wording 2), f04cjf and f04djf (wording 1)
inline constexpr Failure<Token> kSpUplo2{-1, 1, kTxtUplo2};
inline constexpr Failure<Token> kSpUplo1{-1, 1, kTxtUplo1};
inline constexpr Failure<int> kSpN{-2, 2, kTxtN};
inline constexpr Failure<int> kSpNrhs{-3, 3, kTxtNrhs};
inline constexpr Failure<int, int> kSpLdb{-7, 4, kTxtLdb};
inline constexpr Failure<int> kSpBlock{AnyNumber{}, 5, kTxtBlock};
inline constexpr WarnBare kSpWarn{AnyNumber{}, 6, kTxtRcond};
using F04bjfFailures = Failures<kSpUplo2, kSpN, kSpNrhs, kSpLdb, kSpBlock, kSpWarn>;
using F04cjfFailures = Failures<kSpUplo1, kSpN, kSpNrhs, kSpLdb, kSpBlock, kSpWarn>;

// ---- positive definite, full: f04bdf (wording 1), f04cdf (wording 2)
inline constexpr Failure<Token> kPoUplo1{-1, 1, kTxtUplo1};
inline constexpr Failure<Token> kPoUplo2{-1, 1, kTxtUplo2};
inline constexpr Failure<int> kPoN{-2, 2, kTxtN};
inline constexpr Failure<int> kPoNrhs{-3, 3, kTxtNrhs};
inline constexpr Failure<int, int> kPoLda{-5, 4, kTxtLda};
inline constexpr Failure<int, int> kPoLdb{-7, 5, kTxtLdb};
inline constexpr Failure<int> kPoNotPd{AnyNumber{}, 6, kTxtNotPd};
inline constexpr WarnWithN kPoWarnR{AnyNumber{}, 7, kTxtRcond};
inline constexpr WarnBare kPoWarnC{AnyNumber{}, 7, kTxtRcond};
using F04bdfFailures = Failures<kPoUplo1, kPoN, kPoNrhs, kPoLda, kPoLdb, kPoNotPd, kPoWarnR>;
using F04cdfFailures = Failures<kPoUplo2, kPoN, kPoNrhs, kPoLda, kPoLdb, kPoNotPd, kPoWarnC>;

// ---- positive definite, packed: f04bef (wording 2), f04cef (wording 1)
inline constexpr Failure<Token> kPpUplo1{-1, 1, kTxtUplo1};
inline constexpr Failure<Token> kPpUplo2{-1, 1, kTxtUplo2};
inline constexpr Failure<int> kPpN{-2, 2, kTxtN};
inline constexpr Failure<int> kPpNrhs{-3, 3, kTxtNrhs};
inline constexpr Failure<int, int> kPpLdb{-6, 4, kTxtLdb};
inline constexpr Failure<int> kPpNotPd{AnyNumber{}, 5, kTxtNotPd};
inline constexpr WarnWithN kPpWarnR{AnyNumber{}, 6, kTxtRcond};
inline constexpr WarnBare kPpWarnC{AnyNumber{}, 6, kTxtRcond};
using F04befFailures = Failures<kPpUplo2, kPpN, kPpNrhs, kPpLdb, kPpNotPd, kPpWarnR>;
using F04cefFailures = Failures<kPpUplo1, kPpN, kPpNrhs, kPpLdb, kPpNotPd, kPpWarnC>;

// ---- positive definite, band: f04bff, f04cff
inline constexpr Failure<Token> kPbUplo{-1, 1, kTxtUplo2};
inline constexpr Failure<int> kPbN{-2, 2, kTxtN};
inline constexpr Failure<int> kPbKd{-3, 3, kTxtKd};
inline constexpr Failure<int> kPbNrhs{-4, 4, kTxtNrhs};
inline constexpr Failure<int, int> kPbLdab{-6, 5, kTxtLdabSym};
inline constexpr Failure<int, int> kPbLdb{-8, 6, kTxtLdb};
inline constexpr Failure<int> kPbNotPd{AnyNumber{}, 7, kTxtNotPd};
inline constexpr WarnWithN kPbWarnR{AnyNumber{}, 8, kTxtRcond};
inline constexpr WarnBare kPbWarnC{AnyNumber{}, 8, kTxtRcond};
using F04bffFailures = Failures<kPbUplo, kPbN, kPbKd, kPbNrhs, kPbLdab, kPbLdb, kPbNotPd, kPbWarnR>;
using F04cffFailures = Failures<kPbUplo, kPbN, kPbKd, kPbNrhs, kPbLdab, kPbLdb, kPbNotPd, kPbWarnC>;

// ---- positive definite, tridiagonal: f04bgf, f04cgf
inline constexpr Failure<int> kPtN{-1, 1, kTxtN};
inline constexpr Failure<int> kPtNrhs{-2, 2, kTxtNrhs};
inline constexpr Failure<int, int> kPtLdb{-6, 3, kTxtLdb};
inline constexpr Failure<int> kPtNotPd{AnyNumber{}, 4, kTxtNotPd};
inline constexpr WarnBare kPtWarn{AnyNumber{}, 5, kTxtRcond};
using F04bgfFailures = Failures<kPtN, kPtNrhs, kPtLdb, kPtNotPd, kPtWarn>;

}  // namespace qv::expert
