// Failures of the single-equation zero finders and of the Lambert W function.
#pragma once
#include "qv/failure.hpp"

namespace qv::c05 {

// ---- Brent's method in a bracket, by reverse communication ----
namespace az {
inline constexpr Failure<double, double> kSign{
    1, 1001,
    "** On entry, f(X) and f(Y) have the same sign with neither equalling 0.0:\n"
    "** f(X) = {E13.5} and f(Y) = {E13.5}."};
inline constexpr Failure<int> kInd{2, 1002, "** On entry, IND = {I16}.\n** Constraint: IND = -1, 1, 2, 3 or 4."};
inline constexpr Failure<double> kTol{3, 1003, "** On entry, TOLX = {E13.5}.\n** Constraint: TOLX > 0.0."};
inline constexpr Failure<int> kIr{3, 1004, "** On entry, IR = {I16}.\n** Constraint: IR = 0, 1 or 2."};
inline constexpr Failure<> kPole{4, 1005,
                                 "** The final interval may contain a pole rather than a zero.\n"
                                 "** Note that this error exit is not completely reliable: it may be taken\n"
                                 "** in extreme cases when [X,Y] contains a zero, or it may not be taken\n"
                                 "** when [X,Y] contains a pole.\n"
                                 "** Both these cases occur most frequently when TOLX is large."};
inline constexpr Failure<double> kTiny{5, 1006,
                                       "** The tolerance TOLX has been set too small for the problem\n"
                                       "** being solved. However, the values X and Y returned may well\n"
                                       "** be good approximations to the zero.\n"
                                       "** TOLX = {E13.5}."};
using Set = Failures<kSign, kInd, kTol, kIr, kPole, kTiny>;
}  // namespace az

// ---- zero in a given interval (c05ayf, c05adf) ----
namespace ay {
inline constexpr Failure<double> kEps{1, 1001, "** On entry, EPS = {E13.5}.\n** Constraint: EPS > 0.0."};
inline constexpr Failure<double, double> kEnds{1, 1002,
                                               "** On entry, A = {E13.5} and B = {E13.5}.\n** Constraint: A /= B."};
inline constexpr Failure<double, double> kSign{
    1, 1003,
    "** On entry, F(A) and F(B) have the same sign with neither equalling 0.0:\n"
    "** F(A) = {E13.5} and F(B) = {E13.5}."};
inline constexpr Failure<double> kTiny{2, 1004,
                                       "** No further improvement in the solution is possible.\n"
                                       "** EPS is too small: EPS = {E13.5}."};
inline constexpr Failure<> kPole{
    3, 1005,
    "** The function values in the interval [A,B] might contain\n"
    "** a pole rather than a zero. Reducing EPS may help in distinguishing between\n"
    "** a pole and a zero."};
using Set = Failures<kEps, kEnds, kSign, kTiny, kPole>;
}  // namespace ay

// ---- interval search by reverse communication (c05avf) ----
namespace av {
inline constexpr Failure<double, double> kBounds{
    1, 1001, "** On entry, BOUNDL = {E13.5} and BOUNDU = {E13.5}.\n** Constraint: BOUNDL < BOUNDU."};
inline constexpr Failure<double, double, double> kOutside{1, 1002,
                                                          "** On entry, X = {E13.5}, BOUNDL = {E13.5}\n"
                                                          "** and BOUNDU = {E13.5}.\n"
                                                          "** Constraint: BOUNDL <= X <= BOUNDU."};
inline constexpr Failure<double, double, double, double> kSteps{
    1, 1003,
    "** On entry, X+H and X-H both lie outside the interval [BOUNDL,BOUNDU]:\n"
    "** X = {E13.5}, H = {E13.5},\n"
    "** BOUNDL = {E13.5} and BOUNDU = {E13.5}."};
inline constexpr Failure<double, double> kSmallH{2, 1004,
                                                 "** On entry, H is too small for use as a perturbation of X:\n"
                                                 "** X = {E13.5} and H = {E13.5}."};
inline constexpr Failure<int> kInd{3, 1005, "** On entry, IND = {I16}.\n** Constraint: IND = -1, 1, 2 or 3."};
inline constexpr Failure<> kNotFound{4, 1006, "** An interval containing the zero could not be found."};
using Set = Failures<kBounds, kOutside, kSteps, kSmallH, kInd, kNotFound>;
}  // namespace av

// ---- search and zero (c05auf; c05agf differs in one message) ----
namespace au {
inline constexpr Failure<double> kEps{1, 1001, "** On entry, EPS = {E13.5}.\n** Constraint: EPS > 0.0."};
inline constexpr Failure<double, double> kSmallH{
    1, 1002, "** On entry, X = {E13.5} and H = {E13.5}.\n** Constraint: X+H /= X (to machine accuracy)."};
inline constexpr Failure<> kNotFound{
    2, 1003,
    "** An interval containing the zero could not be found.\n"
    "** Increasing H and calling C05AUF again will increase the range searched for\n"
    "** the zero. Decreasing H and calling C05AUF again will refine the mesh used\n"
    "** in the search for the zero."};
inline constexpr Failure<> kNotFoundOld{2, 1003, "** An interval containing the zero could not be found."};
inline constexpr Failure<> kPole{3, 1004, "** Solution may be a pole rather than a zero."};
inline constexpr Failure<double> kTiny{4, 1005,
                                       "** The tolerance EPS has been set too small for the problem\n"
                                       "** being solved. However, the value X returned is\n"
                                       "** a good approximation to the zero.\n"
                                       "** EPS = {E13.5}."};
using Set = Failures<kEps, kSmallH, kNotFound, kPole, kTiny>;
using OldSet = Failures<kEps, kSmallH, kNotFoundOld, kPole, kTiny>;
}  // namespace au

// ---- continuation method by reverse communication (c05axf) ----
namespace ax {
inline constexpr Failure<double> kTol{1, 1011, "** On entry, TOL = {E12.4}.\n** Constraint: TOL > 0.0."};
inline constexpr Failure<int> kIr{1, 1012, "** On entry, IR = {I16}.\n** Constraint: IR = 0, 1 or 2."};
inline constexpr Failure<int> kFirst{2, 1021, "** On initial entry, IND = {I16}.\n** Constraint: IND = -1 or 1."};
inline constexpr Failure<int> kLater{2, 1022,
                                     "** On intermediate entry, IND = {I16}.\n** Constraint: IND = 2, 3 or 4."};
inline constexpr Failure<double> kScal{
    3, 1031, "** On entry, SCAL = {E16.6}.\n** Constraint: X+SCAL /= X (to machine accuracy)."};
inline constexpr Failure<> kFlat{3, 1032,
                                 "** Significant derivatives of f cannot be computed.\n"
                                 "** This can happen when f is almost constant and nonzero,\n"
                                 "** for any value of SCAL."};
inline constexpr Failure<> kStage1{
    4, 1041,
    "** Current problem in the continuation sequence cannot be solved.\n"
    "** Perhaps the original problem had no solution or the\n"
    "** continuation path passes through a set of insoluble problems:\n"
    "** consider refining the initial approximation to the zero.\n"
    "** Alternatively, TOL is too small, and the accuracy requirement is\n"
    "** too stringent, or too large and the initial approximation too poor."};
inline constexpr Failure<> kStage0{5, 1051,
                                   "** Continuation away from the initial point is not possible.\n"
                                   "** This error exit will usually occur if the problem has not been properly\n"
                                   "** posed or the error requirement is extremely stringent."};
inline constexpr Failure<> kStage2{6, 1061,
                                   "** Final problem (with theta_m = 0) cannot be solved.\n"
                                   "** It is likely that too much accuracy has been requested,\n"
                                   "** or that the zero is at alpha = 0 and IR = 2."};
using Set = Failures<kTol, kIr, kFirst, kLater, kScal, kFlat, kStage1, kStage0, kStage2>;
}  // namespace ax

// ---- continuation method with a user function (c05awf; c05ajf) ----
namespace aw {
inline constexpr Failure<double> kEps{1, 99999, "** On entry, EPS = {E12.4}.\n** Constraint: EPS > 0.0."};
inline constexpr Failure<int> kNfmax{1, 99998, "** On entry, NFMAX = {I16}.\n** Constraint: NFMAX > 0."};
inline constexpr Failure<> kScale{2, 99996,
                                  "** Internal scale factor invalid for this problem.\n"
                                  "** Consider using C05AXF instead and setting SCAL."};
inline constexpr Failure<> kNoZero{3, 99995,
                                   "** Either F has no zero near X or too much accuracy has been requested."};
inline constexpr Failure<> kNoZeroOld{3, 99995, "** Too much accuracy has been requested."};
inline constexpr Failure<> kCalls{4, 99997, "** More than NFMAX calls have been made to F."};
inline constexpr Failure<> kInternal{5, 99994,
                                     "** A serious error occurred in an internal call to an auxiliary routine."};
using Set = Failures<kEps, kNfmax, kScale, kNoZero, kCalls, kInternal>;
using OldSet = Failures<kEps, kNfmax, kScale, kNoZeroOld, kCalls, kInternal>;
}  // namespace aw

// ---- Lambert W ----
namespace ba {
inline constexpr Failure<int> kBranch{1, 1010, "** On entry, BRANCH = {I16}.\n** Constraint: BRANCH = 0 or -1."};
inline constexpr Failure<double> kOffNeg{
    1, 1011, "** On entry, OFFSET = .TRUE. and X = {E13.5}.\n** Constraint: if OFFSET = .TRUE. then X >= 0.0."};
inline constexpr Failure<double> kBelow{
    1, 1012,
    "** On entry, OFFSET = .FALSE. and X = {E13.5}.\n"
    "** Constraint: if OFFSET = .FALSE. then X >= -exp(-1.0)."};
inline constexpr Failure<double> kLowOff{
    1, 1013,
    "** On entry, BRANCH = -1, OFFSET = .TRUE. and X = {E13.5}.\n"
    "** Constraint: if BRANCH = -1 and OFFSET = .TRUE. then X < exp(-1.0)."};
inline constexpr Failure<double> kLowPlain{
    1, 1014,
    "** On entry, BRANCH = -1, OFFSET = .FALSE. and X = {E13.5}.\n"
    "** Constraint: if BRANCH = -1 and OFFSET = .FALSE. then X < 0.0."};
inline constexpr Failure<double> kNearOff{
    2, 1110, "** For the given offset X, W is negligibly different from -1:\n** X = {E13.5}."};
inline constexpr Failure<double> kNearPlain{2, 1111,
                                            "** X is close to -exp(-1).\n"
                                            "** Enter X as an offset to -exp(-1) for greater accuracy:\n"
                                            "** X = {E13.5}."};
using Set = Failures<kBranch, kOffNeg, kBelow, kLowOff, kLowPlain, kNearOff, kNearPlain>;
}  // namespace ba

namespace bb {
inline constexpr Failure<double, double> kNearOff{
    1, 1010,
    "** For the given offset Z, W is negligibly different from -1:\n"
    "** Re(Z) = {E13.5} and Im(Z) = {E13.5}."};
inline constexpr Failure<double, double> kNearPlain{
    1, 1011,
    "** Z is close to -exp(-1). Enter Z as an offset to -exp(-1) for greater\n"
    "** accuracy: Re(Z) = {E13.5} and Im(Z) = {E13.5}."};
inline constexpr Failure<int> kNoConv{2, 1110,
                                      "** The iterative procedure used internally did not converge in {I5}\n"
                                      "** iterations. Check the value of RESID for the accuracy of W."};
using Set = Failures<kNearOff, kNearPlain, kNoConv>;
}  // namespace bb

}  // namespace qv::c05
