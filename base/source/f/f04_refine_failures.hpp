// Failures of the refinement drivers: the substitutions with a Crout LU or
// reciprocal-diagonal Cholesky factor (f04ajf, f04agf), the refinements
// (f04ahf, f04aff) and the one-call drivers (f04aef, f04atf, f04abf, f04asf).
#pragma once
#include "qv/failure.hpp"

namespace qv::refine {

using qv::Failure;
using qv::Failures;

// ---- f04ajf: substitution with the Crout LU factor
inline constexpr Failure<int> kAjN{1, 99999, "** On entry, N = {I16}.\n** Constraint: N >= 1."};
inline constexpr Failure<int> kAjIr{1, 99998, "** On entry, IR = {I16}.\n** Constraint: IR >= 1."};
inline constexpr Failure<int, int> kAjLda{1, 99997,
                                          "** On entry, LDA = {I16} and N = {I16}.\n** Constraint: LDA >= N."};
inline constexpr Failure<int, int> kAjLdb{1, 99996,
                                          "** On entry, LDB = {I16} and N = {I16}.\n** Constraint: LDB >= N."};
using F04ajfFailures = Failures<kAjN, kAjIr, kAjLda, kAjLdb>;

// ---- f04agf: substitution with the reciprocal-diagonal Cholesky factor
inline constexpr Failure<int> kAgN{1, 99999, "** On entry, N = {I16}.\n** Constraint: N >= 1."};
inline constexpr Failure<int> kAgIr{1, 99998, "** On entry, IR = {I16}.\n** Constraint: IR >= 1."};
inline constexpr Failure<int, int> kAgLda{1, 99997,
                                          "** On entry, LDA = {I16} and N = {I16}.\n** Constraint: LDA >= N."};
inline constexpr Failure<int, int> kAgLdx{1, 99996,
                                          "** On entry, LDX = {I16} and N = {I16}.\n** Constraint: LDX >= N."};
inline constexpr Failure<int, int> kAgLdb{1, 99995,
                                          "** On entry, LDB = {I16} and N = {I16}.\n** Constraint: LDB >= N."};
using F04agfFailures = Failures<kAgN, kAgIr, kAgLda, kAgLdx, kAgLdb>;

// ---- f04ahf and f04aff: refinement. A call whose sizes do not fit ends
// with error number 123, code 123 and no values, for which the entries know
// no message (the frame's unexpected-error line): the engines' record sets
// hold it, the entries' message tables do not.
inline constexpr Failure<> kIllConditioned{1, 99999, "** The matrix A is too ill-conditioned."};
inline constexpr Failure<> kBadSizes{123, 123, "** Unexpected error."};
using RefineEngineFailures = Failures<kIllConditioned, kBadSizes>;
using RefineEntryFailures = Failures<kIllConditioned>;

// ---- f04aef
inline constexpr char kTxtN0[] = "** On entry, N = {I16}.\n** Constraint: N >= 0.";
inline constexpr char kTxtM0[] = "** On entry, M = {I16}.\n** Constraint: M >= 0.";
inline constexpr char kTxtLda[] = "** On entry, LDA = {I16} and N = {I16}.\n** Constraint: LDA >= max(1,N).";
inline constexpr char kTxtLdb[] = "** On entry, LDB = {I16} and N = {I16}.\n** Constraint: LDB >= max(1,N).";
inline constexpr char kTxtLdc[] = "** On entry, LDC = {I16} and N = {I16}.\n** Constraint: LDC >= max(1,N).";
inline constexpr char kTxtLdaa[] = "** On entry, LDAA = {I16} and N = {I16}.\n** Constraint: LDAA >= max(1,N).";
inline constexpr char kTxtLdbb[] = "** On entry, LDBB = {I16} and N = {I16}.\n** Constraint: LDBB >= max(1,N).";
inline constexpr char kTxtSingular[] = "** Matrix A is approximately singular.";
inline constexpr char kTxtIll[] = "** Matrix A is too ill-conditioned.";
inline constexpr char kTxtNotPd[] = "** Matrix A is not positive definite.";
inline constexpr char kTxtIllRefine[] =
    "** Matrix A is too ill-conditioned;\n** iterative refinement fails to improve the solution.";

inline constexpr Failure<int> kAeN{3, 99999, kTxtN0};
inline constexpr Failure<int> kAeM{3, 99998, kTxtM0};
inline constexpr Failure<int, int> kAeLda{3, 99997, kTxtLda};
inline constexpr Failure<int, int> kAeLdb{3, 99996, kTxtLdb};
inline constexpr Failure<int, int> kAeLdc{3, 99995, kTxtLdc};
inline constexpr Failure<int, int> kAeLdaa{3, 99994, kTxtLdaa};
inline constexpr Failure<int, int> kAeLdbb{3, 99993, kTxtLdbb};
inline constexpr Failure<> kAeSingular{1, 99992, kTxtSingular};
inline constexpr Failure<> kAeIll{2, 99991, kTxtIll};
using F04aefFailures = Failures<kAeN, kAeM, kAeLda, kAeLdb, kAeLdc, kAeLdaa, kAeLdbb, kAeSingular, kAeIll>;

// ---- f04atf
inline constexpr Failure<int> kAtN{3, 99999, kTxtN0};
inline constexpr Failure<int, int> kAtLda{3, 99998, kTxtLda};
inline constexpr Failure<int, int> kAtLdaa{3, 99997, kTxtLdaa};
inline constexpr Failure<> kAtSingular{1, 99996, kTxtSingular};
inline constexpr Failure<> kAtIll{2, 99995, kTxtIll};
using F04atfFailures = Failures<kAtN, kAtLda, kAtLdaa, kAtSingular, kAtIll>;

// ---- f04abf
inline constexpr Failure<int> kAbN{3, 99999, kTxtN0};
inline constexpr Failure<int> kAbM{3, 99998, kTxtM0};
inline constexpr Failure<int, int> kAbLda{3, 99997, kTxtLda};
inline constexpr Failure<int, int> kAbLdb{3, 99996, kTxtLdb};
inline constexpr Failure<int, int> kAbLdc{3, 99995, kTxtLdc};
inline constexpr Failure<int, int> kAbLdbb{3, 99994, kTxtLdbb};
inline constexpr Failure<> kAbNotPd{1, 99992, kTxtNotPd};
inline constexpr Failure<> kAbIll{2, 99993, kTxtIllRefine};
using F04abfFailures = Failures<kAbN, kAbM, kAbLda, kAbLdb, kAbLdc, kAbLdbb, kAbNotPd, kAbIll>;

// ---- f04asf
inline constexpr Failure<int> kAsN{3, 99999, kTxtN0};
inline constexpr Failure<int, int> kAsLda{3, 99998, kTxtLda};
inline constexpr Failure<> kAsNotPd{1, 99996, kTxtNotPd};
inline constexpr Failure<> kAsIll{2, 99997, kTxtIllRefine};
using F04asfFailures = Failures<kAsN, kAsLda, kAsNotPd, kAsIll>;

}  // namespace qv::refine
