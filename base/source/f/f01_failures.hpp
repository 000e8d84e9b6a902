// Failures of the storage conversions with IFAIL and of the matrix
// arithmetic of chapter f01.
#pragma once
#include "qv/failure.hpp"

namespace qv::f01 {

// Triangular matrices between full and packed storage (f01zaf, f01zbf).
namespace za {
inline constexpr Failure<Token> kJob{1, 99999, "** On entry, JOB /= 'P' or 'U': JOB = '{A1}'."};
inline constexpr Failure<Token> kUplo{2, 99998, "** On entry, UPLO /= 'U' or 'L': UPLO = '{A1}'."};
inline constexpr Failure<Token> kDiag{3, 99997, "** On entry, DIAG /= 'N', 'U' or 'B': DIAG = '{A1}'."};
inline constexpr Failure<int> kN{4, 99996, "** On entry, N = {I16}.\n** Constraint: N >= 1."};
inline constexpr Failure<int, int> kLda{5, 99995, "** On entry, LDA = {I16} and N = {I16}.\n** Constraint: LDA >= N."};
using Set = Failures<kJob, kUplo, kDiag, kN, kLda>;
}  // namespace za

// Band matrices between full and band storage (f01zcf, f01zdf).
namespace zc {
inline constexpr Failure<Token> kJob{1, 99999, "** On entry, JOB = '{A1}'.\n** Constraint: JOB = 'P' or 'U'."};
inline constexpr Failure<int> kKl{2, 99998, "** On entry, KL = {I16}.\n** Constraint: KL >= 0."};
inline constexpr Failure<int> kKu{3, 99997, "** On entry, KU = {I16}.\n** Constraint: KU >= 0."};
inline constexpr Failure<int, int> kLda{4, 99996, "** On entry, LDA = {I16} and M = {I16}.\n** Constraint: LDA >= M."};
inline constexpr Failure<int, int, int> kLdb{
    5, 99995, "** On entry, LDB = {I10}, KL = {I10} and KU = {I10}.\n** Constraint: LDB >= KL+KU+1."};
using Set = Failures<kJob, kKl, kKu, kLda, kLdb>;
}  // namespace zc

// Matrix sums (f01ctf, f01cwf).
namespace ct {
inline constexpr Failure<Token> kTransa{1, 99999,
                                        "** On entry, TRANSA = '{A1}'.\n** Constraint: TRANSA = 'N', 'T' or 'C'."};
inline constexpr Failure<Token> kTransb{1, 99998,
                                        "** On entry, TRANSB = '{A1}'.\n** Constraint: TRANSB = 'N', 'T' or 'C'."};
inline constexpr Failure<int, int> kShape{2, 99997,
                                          "** On entry, M = {I12} and N = {I12}.\n** Constraint: M >= 0 and N >= 0."};
inline constexpr Failure<Token, int, int> kLdaM{
    3, 99996, "** On entry, LDA = {I10} and M = {I10}.\n** Constraint: if TRANSA = '{A1}', LDA >= max(1,M)."};
inline constexpr Failure<Token, int, int> kLdaN{
    3, 99995, "** On entry, LDA = {I10} and N = {I10}.\n** Constraint: if TRANSA = '{A1}', LDA >= max(1,N)."};
inline constexpr Failure<Token, int, int> kLdbM{
    4, 99994, "** On entry, LDB = {I10} and M = {I10}.\n** Constraint: if TRANSB = '{A1}', LDB >= max(1,M)."};
inline constexpr Failure<Token, int, int> kLdbN{
    4, 99993, "** On entry, LDB = {I10} and N = {I10}.\n** Constraint: if TRANSB = '{A1}', LDB >= max(1,N)."};
inline constexpr Failure<int, int> kLdc{5, 99992,
                                        "** On entry, LDC = {I10} and M = {I10}.\n** Constraint: LDC >= max(1,M)."};
using Set = Failures<kTransa, kTransb, kShape, kLdaM, kLdaN, kLdbM, kLdbN, kLdc>;
}  // namespace ct

// Matrix product with overwriting (f01ckf).
namespace ck {
inline constexpr Failure<int> kM{1, 99999, "** On entry, M = {I16}.\n** Constraint: M >= 1."};
inline constexpr Failure<int> kN{1, 99998, "** On entry, N = {I16}.\n** Constraint: N >= 1."};
inline constexpr Failure<int> kP{1, 99997, "** On entry, P = {I16}.\n** Constraint: P >= 1."};
inline constexpr Failure<int, int, int> kIz{
    4, 99996, "** On entry, OPT = {I10}, IZ = {I10} and M = {I10}.\n** Constraint: if OPT /= 1, IZ >= M."};
inline constexpr Failure<int, int> kSquareC{2, 99995,
                                            "** On entry, M = {I16} and P = {I16}.\n** Constraint: if OPT = 2, M = P."};
inline constexpr Failure<int, int> kSquareB{3, 99994,
                                            "** On entry, N = {I16} and M = {I16}.\n** Constraint: if OPT = 3, N = M."};
using Set = Failures<kM, kN, kP, kIz, kSquareC, kSquareB>;
}  // namespace ck

// In-place transposition (f01crf).
namespace cr {
inline constexpr Failure<int, int, int> kMn{
    1, 99999, "** On entry, M = {I10}, N = {I10} and MN = {I10}.\n** Constraint: MN = M*N."};
inline constexpr Failure<int> kLmove{2, 99998, "** On entry, LMOVE = {I16}.\n** Constraint: LMOVE > 0."};
// Cannot happen once MN = M*N has been checked: error -i, i the position
// where the search ran out.
inline constexpr Failure<> kSearch{AnyNumber{}, 99997, "** A serious internal error has occurred in F01CRF."};
using Set = Failures<kMn, kLmove, kSearch>;
}  // namespace cr

// Functions of symmetric and Hermitian matrices (f01edf, f01eff, f01fdf,
// f01fff). A positive error number is the eigen driver's INFO.
namespace fn {
inline constexpr Failure<Token> kUplo{-1, 1011, "** On entry, UPLO = '{A1}'.\n** Constraint: UPLO = 'L' or 'U'."};
inline constexpr Failure<int> kN{-2, 1012, "** On entry, N = {I16}.\n** Constraint: N >= 0."};
inline constexpr Failure<int, int> kLda{-4, 1014, "** On entry, LDA = {I16} and N = {I16}.\n** Constraint: LDA >= N."};
inline constexpr Failure<> kInternal{-3, 1210,
                                     "** An internal error occurred when computing the spectral factorization.\n"
                                     "** Please contact QEV."};
inline constexpr Failure<> kConverge{AnyNumber{}, 1000,
                                     "** The computation of the spectral factorization failed to converge."};
inline constexpr Failure<> kIflag{-6, 1210, "** IFLAG was set to a nonzero value in F."};
// f01fdf's argument failures carry no values.
inline constexpr Failure<> kUploBare{-1, 1011, "** On entry, UPLO was invalid."};
inline constexpr Failure<> kNBare{-2, 1012, "** On entry, N was invalid."};
inline constexpr Failure<> kLdaBare{-4, 1014, "** On entry, LDA was invalid."};
using ExpSet = Failures<kUplo, kN, kLda, kInternal, kConverge>;
using UserSet = Failures<kUplo, kN, kLda, kInternal, kConverge, kIflag>;
using HermExpSet = Failures<kUploBare, kNBare, kLdaBare, kInternal, kConverge>;
}  // namespace fn

// The matrix exponential (f01ecf real, f01fcf complex: no values, its own lines).
namespace ex {
inline constexpr Failure<int> kN{-1, 1011, "** On entry, N = {I16}.\n** Constraint: N >= 0."};
inline constexpr Failure<int, int> kLda{-3, 1013, "** On entry, LDA = {I16} and N = {I16}.\n** Constraint: LDA >= N."};
inline constexpr Failure<> kSingular{1, 1000,
                                     "** The linear equations to be solved for the Pade approximant are singular;\n"
                                     "** it is likely that this routine has been called incorrectly."};
inline constexpr Failure<> kNearlySingular{2, 1100,
                                           "** The linear equations to be solved are nearly singular and the\n"
                                           "** Pade approximant probably has no correct figures;\n"
                                           "** it is likely that this routine has been called incorrectly."};
inline constexpr Failure<> kInternal{-2, 1210,
                                     "** An internal error occurred when processing the Pade approximant.\n"
                                     "** Please contact QEV."};
using RealSet = Failures<kN, kLda, kSingular, kNearlySingular, kInternal>;
inline constexpr Failure<> kNBare{-1, 1011, "** On entry, N was invalid."};
inline constexpr Failure<> kLdaBare{-3, 1013, "** On entry, LDA was invalid."};
inline constexpr Failure<> kSingularC{1, 1000,
                                      "** Linear equations are singular, approximant cannot be computed.\n"
                                      "** This error should not occur, check input arguments."};
inline constexpr Failure<> kNearlySingularC{2, 1100,
                                            "** Linear equations are nearly singular, Pade approximant has no accuracy.\n"
                                            "** This error should not occur, check input arguments."};
inline constexpr Failure<> kInternalC{-2, 1210,
                                      "** An internal error occurred when computing the Pade approximant.\n"
                                      "** Please contact QEV."};
using ComplexSet = Failures<kNBare, kLdaBare, kSingularC, kNearlySingularC, kInternalC>;
}  // namespace ex

}  // namespace qv::f01
