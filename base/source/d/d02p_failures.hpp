// Failures of the one-step Runge-Kutta suite. Reals are shown in E13.5,
// integers in 16 columns. The step core writes its records in the step
// integrator's set; the range integrator maps them to its own codes.
#pragma once
#include "qv/failure.hpp"
#include "qv/record.hpp"

namespace qv::d02p {

#define QV_D02P_CATASTROPHIC "** A catastrophic error has already been detected elsewhere."
#define QV_D02P_NO_SETUP "** You cannot call this routine before you have called the setup routine."
#define QV_D02P_AFTER_ERROR                                               \
    "** You cannot call this routine after it has returned an error.\n" \
    "** You must call the setup routine to start another problem."
#define QV_D02P_AT_TEND                                                    \
    "** TEND in D02PVF had already been reached in a previous call.\n" \
    "** To start a new problem, you will need to call the setup routine."
#define QV_D02P_SMALL_STEP                                                                \
    "** In order to satisfy your error requirements the solver has to\n"                \
    "** use a step size of {E13.5} at the current time, {E13.5}.\n"                     \
    "** This step size is too small for the machine precision, and is smaller than\n" \
    "** {E13.5}."
#define QV_D02P_EVALS                                                                     \
    "** Approximately {I16} function evaluations have been used to\n"                    \
    "** compute the solution since the integration started or since this message\n"   \
    "** was last printed. However, you can continue integrating the problem."
#define QV_D02P_STIFF                                                                     \
    "** Your problem has been diagnosed as stiff. If the situation persists,\n"          \
    "** it will cost roughly {E13.5} times as much to reach TEND in D02PVF\n"            \
    "** as it has cost to reach the current time. You should probably call routines\n" \
    "** intended for stiff problems. However, you can continue integrating the\n"       \
    "** problem."
#define QV_D02P_EVALS_STIFF                                                              \
    "** Approximately {I16} function evaluations have been used to\n"                   \
    "** compute the solution since the integration started or since this message\n"  \
    "** was last printed. Your problem has been diagnosed as stiff. If the\n"          \
    "** situation persists, it will cost roughly {E13.5} times as much to\n"           \
    "** reach TEND in D02PVF as it has cost to reach the current time.\n"             \
    "** You should probably call routines intended for stiff problems.\n"             \
    "** However, you can continue integrating the problem."
#define QV_D02P_GLOBAL_LATER                                                 \
    "** The global error assessment may not be reliable for times beyond\n" \
    "** {E13.5}.\n"                                                          \
    "** The integration is being terminated."
#define QV_D02P_GLOBAL_FIRST                                                      \
    "** The global error assessment algorithm failed at start of integration.\n" \
    "** The integration is being terminated."

// d02pvf.
namespace pv {
inline constexpr Failure<Token> kTask{1, 99999, "** On entry, TASK = '{A1}'.\n** Constraint: TASK = 'U' or 'C'."};
inline constexpr Failure<int> kNeq{1, 99998, "** On entry, NEQ = {I16}.\n** Constraint: NEQ >= 1."};
inline constexpr Failure<int> kMethod{1, 99997, "** On entry, METHOD = {I16}.\n** Constraint: METHOD = 1, 2 or 3."};
inline constexpr Failure<double> kRange{1, 99996, "** On entry, TSTART = {E13.5}.\n** Constraint: TSTART /= TEND."};
inline constexpr Failure<double, double> kTol{
    1, 99995, "** On entry, TOL = {E13.5}.\n** Constraint: {E13.5} <= TOL <= 0.01."};
inline constexpr Failure<int, double, double> kThres{
    1, 99994, "** On entry, THRES({I16}) = {E13.5}.\n** Constraint: THRES(i) >= {E13.5} for all i."};
inline constexpr Failure<int, int> kLenwrk{1, 99993,
                                           "** On entry, LENWRK = {I16}.\n** Constraint: LENWRK >= {I16}."};
inline constexpr Failure<double, double> kClose{1, 99992,
                                                "** On entry, TSTART is too close to TEND.\n"
                                                "** abs(TSTART-TEND) = {E13.5}, but this quantity should be at least\n"
                                                "** {E13.5}."};
using Set = Failures<kTask, kNeq, kMethod, kRange, kTol, kThres, kLenwrk, kClose>;
}  // namespace pv

// d02pdf, and the records of the step core.
namespace pd {
inline constexpr Failure<> kBlocked{1, 99999, QV_D02P_CATASTROPHIC};
inline constexpr Failure<> kNoSetup{1, 99998, QV_D02P_NO_SETUP};
inline constexpr Failure<> kWrongTask{1, 99997,
                                      "** You cannot call this routine when you have specified, in the setup\n"
                                      "** routine, that the full integrator will be used."};
inline constexpr Failure<> kAfterError{1, 99996, QV_D02P_AFTER_ERROR};
inline constexpr Failure<> kAtEnd{1, 99995, QV_D02P_AT_TEND};
inline constexpr Failure<double, double, double> kSmallStep{5, 99994, QV_D02P_SMALL_STEP};
inline constexpr Failure<> kClustered{2, 99993,
                                      "** More than 100 output points have been obtained by integrating to\n"
                                      "** TEND in D02PVF.\n"
                                      "** They have been so clustered that it would probably be (much) more efficient\n"
                                      "** to use the interpolation routine (after switching to METHOD = 2 in D02PVF\n"
                                      "** if METHOD = 3 in D02PVF was used). However, you can continue integrating\n"
                                      "** the problem."};
inline constexpr Failure<int> kEvals{3, 99992, QV_D02P_EVALS};
inline constexpr Failure<double> kStiff{4, 99991, QV_D02P_STIFF};
inline constexpr Failure<int, double> kEvalsStiff{4, 99990, QV_D02P_EVALS_STIFF};
inline constexpr Failure<double> kGlobalLater{6, 99989, QV_D02P_GLOBAL_LATER};
inline constexpr Failure<> kGlobalFirst{6, 99988, QV_D02P_GLOBAL_FIRST};
using Set = Failures<kBlocked, kNoSetup, kWrongTask, kAfterError, kAtEnd, kSmallStep, kClustered, kEvals, kStiff,
                     kEvalsStiff, kGlobalLater, kGlobalFirst>;
}  // namespace pd


#define QV_D02P_FULL_INTEGRATOR                                                \
    "** You cannot call this routine when you have specified, in the setup\n" \
    "** routine, that the full integrator will be used."
#define QV_D02P_NO_STEP "** You cannot call this routine before you have called the integrator."
#define QV_D02P_INTEGRATOR_ERROR "** You cannot call this routine after the integrator has returned an error."
#define QV_D02P_ONCE                                                          \
    "** You have already made one call to this routine after the\n"          \
    "** the integrator could not achieve specified accuracy.\n"               \
    "** You cannot call this routine again."

// d02pxf.
namespace px {
inline constexpr Failure<> kBlocked{1, 99999, QV_D02P_CATASTROPHIC};
inline constexpr Failure<> kRangeTask{1, 99998, QV_D02P_FULL_INTEGRATOR};
inline constexpr Failure<> kNoStep{1, 99997, QV_D02P_NO_STEP};
inline constexpr Failure<> kAfterError{1, 99996, QV_D02P_INTEGRATOR_ERROR};
inline constexpr Failure<Token> kReqest{1, 99995,
                                        "** On entry, REQEST = '{A1}'.\n** Constraint: REQEST = 'S', 'D' or 'B'."};
inline constexpr Failure<int, int> kNwantNeq{
    1, 99994, "** On entry, NWANT = {I16} and NEQ = {I16} in D02PVF.\n** Constraint: NWANT <= NEQ in D02PVF."};
inline constexpr Failure<int> kNwant{1, 99993, "** On entry, NWANT = {I16}.\n** Constraint: NWANT >= 1."};
inline constexpr Failure<int> kLenint1{1, 99992, "** On entry, LENINT = {I16}.\n** Constraint: LENINT >= 1."};
inline constexpr Failure<int, int, int> kLenint2{1, 99991,
                                                 "** On entry, LENINT = {I16} and NEQ = {I16}\n"
                                                 "** and NWANT = {I16}.\n"
                                                 "** Constraint: LENINT >= NEQ+5*NWANT."};
inline constexpr Failure<> kMethod3{1, 99990,
                                    "** METHOD = 3 in D02PVF, but interpolation is not available\n"
                                    "** for this method. Either use METHOD = 2 in D02PVF or use D02PWF\n"
                                    "** to force the integrator to step to particular points."};
using Set = Failures<kBlocked, kRangeTask, kNoStep, kAfterError, kReqest, kNwantNeq, kNwant, kLenint1, kLenint2,
                     kMethod3>;
}  // namespace px

// d02pwf.
namespace pw {
#define QV_D02P_NOT_BEYOND(sign)                                                     \
    "** On entry, TENDNU is not beyond TNOW in D02PDF in the direction of\n"        \
    "** integration.\n"                                                              \
    "** The direction is " sign ", TENDNU = {E13.5} and\n"                          \
    "** TNOW = {E13.5} in D02PDF."
inline constexpr Failure<> kBlocked{1, 99999, QV_D02P_CATASTROPHIC};
inline constexpr Failure<> kRangeTask{1, 99998, QV_D02P_FULL_INTEGRATOR};
inline constexpr Failure<> kNoStep{1, 99997, QV_D02P_NO_STEP};
inline constexpr Failure<> kAfterError{1, 99996, QV_D02P_INTEGRATOR_ERROR};
inline constexpr Failure<double, double> kForward{1, 99995, QV_D02P_NOT_BEYOND("positive")};
inline constexpr Failure<double, double> kBackward{1, 99994, QV_D02P_NOT_BEYOND("negative")};
inline constexpr Failure<double, double> kClose{1, 99993,
                                                "** On entry, TENDNU is too close to TNOW in D02PDF.\n"
                                                "** Their difference is {E13.5}, but this quantity must be at least\n"
                                                "** {E13.5}."};
inline constexpr Failure<> kNoSetup{1, 99992, QV_D02P_NO_SETUP};
using Set = Failures<kBlocked, kRangeTask, kNoStep, kAfterError, kForward, kBackward, kClose, kNoSetup>;
}  // namespace pw

// d02pyf.
namespace py {
inline constexpr Failure<> kBlocked{1, 99999, QV_D02P_CATASTROPHIC};
inline constexpr Failure<> kOnce{1, 99998, QV_D02P_ONCE};
inline constexpr Failure<> kNoStep{1, 99997, QV_D02P_NO_STEP};
using Set = Failures<kBlocked, kOnce, kNoStep>;
}  // namespace py

// d02pzf.
namespace pz {
inline constexpr Failure<> kBlocked{1, 99999, QV_D02P_CATASTROPHIC};
inline constexpr Failure<> kOnce{1, 99998, QV_D02P_ONCE};
inline constexpr Failure<> kNoStep{1, 99997, QV_D02P_NO_STEP};
inline constexpr Failure<> kNotAsked{1, 99996,
                                     "** No error assessment is available since you did not\n"
                                     "** ask for it in your call to the setup routine."};
inline constexpr Failure<> kNoSteps{1, 99995,
                                    "** No error assessment is available since the integrator\n"
                                    "** has not actually taken any successful steps."};
using Set = Failures<kBlocked, kOnce, kNoStep, kNotAsked, kNoSteps>;
}  // namespace pz

// d02pcf. An internal failure of the interpolant or the end-point reset is
// the pair (1, 99989), which has no message: the caller sees the
// unexpected-error line.
namespace pc {
inline constexpr Failure<> kBlocked{1, 99999, QV_D02P_CATASTROPHIC};
inline constexpr Failure<> kNoSetup{1, 99998, QV_D02P_NO_SETUP};
inline constexpr Failure<> kWrongTask{1, 99997,
                                      "** You cannot call this routine when you have specified, in the setup\n"
                                      "** routine, that the step integrator will be used."};
inline constexpr Failure<> kAfterError{1, 99996, QV_D02P_AFTER_ERROR};
inline constexpr Failure<> kAtEnd{1, 99995, QV_D02P_AT_TEND};
inline constexpr Failure<double> kDirection{
    1, 99994, "** TWANT does not lie in the direction of integration. TWANT = {E13.5}."};
inline constexpr Failure<double> kNearEnd{1, 99993,
                                          "** TWANT lies beyond TEND in D02PVF in the direction of integration, but is\n"
                                          "** very close to TEND in D02PVF. You may have intended TWANT = TEND in D02PVF.\n"
                                          "** abs(TWANT-TEND) = {E13.5} (see TEND in D02PVF)."};
inline constexpr Failure<double, double> kBeyondEnd{1, 99992,
                                                    "** TWANT lies beyond TEND in D02PVF in the direction of integration.\n"
                                                    "** TWANT = {E13.5} and TEND = {E13.5} in D02PVF."};
inline constexpr Failure<double, double> kTooClose{
    1, 99991,
    "** TWANT is too close to the last value of TGOT (TSTART in D02PVF on a first\n"
    "** call).\n"
    "** When using METHOD = 3 in D02PVF, these must differ by at least\n"
    "** {E13.5}. Their absolute difference is {E13.5}."};
inline constexpr Failure<> kInefficient{2, 99990,
                                        "** This routine is being used inefficiently because the step size has been\n"
                                        "** reduced drastically many times to obtain answers at many points\n"
                                        "** TEND in D02PVF. Using METHOD = 2 in D02PVF is more appropriate here.\n"
                                        "** You can continue integrating this problem."};
inline constexpr Failure<double, double, double> kSmallStep{5, 99987, QV_D02P_SMALL_STEP};
inline constexpr Failure<int> kEvals{3, 99986, QV_D02P_EVALS};
inline constexpr Failure<double> kStiff{4, 99985, QV_D02P_STIFF};
inline constexpr Failure<double> kGlobalLater{6, 99983, QV_D02P_GLOBAL_LATER};
inline constexpr Failure<> kGlobalFirst{6, 99982, QV_D02P_GLOBAL_FIRST};
using Set = Failures<kBlocked, kNoSetup, kWrongTask, kAfterError, kAtEnd, kDirection, kNearEnd, kBeyondEnd, kTooClose,
                     kInefficient, kSmallStep, kEvals, kStiff, kGlobalLater, kGlobalFirst>;
}  // namespace pc

// d02bjf. The setup's records for N, X = XEND and the tolerance reach the
// entry with the setup's codes and values.
namespace bj {
inline constexpr Failure<Token> kRelabs{
    1, 99999, "** On entry, RELABS = '{A1}'.\n** Constraint: RELABS = 'M', 'A', 'R' or 'D'."};
inline constexpr Failure<int> kN{1, 99998, "** On entry, N = {I16}.\n** Constraint: N >= 1."};
inline constexpr Failure<double> kX{1, 99996, "** On entry, X = XEND = {E13.5}.\n** Constraint: X /= XEND."};
inline constexpr Failure<double, double> kTol{
    1, 99995, "** On entry, TOL = {E13.5}.\n** Constraint: {E13.5} <= TOL <= 0.01."};
inline constexpr Failure<double> kNoProgress{
    2, 99995,
    "** With the given value of TOL, no further progress can be made across\n"
    "** the integration range from the current point x = X.\n"
    "** The solution is returned at this point, X = {E13.5}."};
inline constexpr Failure<> kNoStart{3, 99994,
                                    "** With the given value of TOL, no initial progress can be made from\n"
                                    "** the starting point of integration provided."};
inline constexpr Failure<> kFirstSame{4, 99998, "** On the first call to OUTPUT, XSOL remained unchanged."};
inline constexpr Failure<double, double, double> kFirstSide{
    4, 99997,
    "** On the first call to OUTPUT, XSOL was returned as {E13.5},\n"
    "** which is inconsistent with (X,XEND) --- ({E13.5},{E13.5})."};
inline constexpr Failure<> kSame{5, 99989, "** On a call to OUTPUT, XSOL remained unchanged."};
inline constexpr Failure<double, double, double> kSide{
    5, 99988,
    "** On a call to OUTPUT, XSOL was returned as {E13.5}, which is\n"
    "** inconsistent with previous XSOL and XEND --- ({E13.5},{E13.5})."};
inline constexpr Failure<> kNoSign{6, 99993,
                                   "** No change in sign of the function g(x,y) was detected\n"
                                   "** in the integration range."};
inline constexpr Failure<int> kZero{7, 99990,
                                    "** Unexpected internal error in call to zero-finding routine.\n"
                                    "** The zero-finding routine returned error flag {I4}."};
inline constexpr Failure<int> kInterp{7, 99991,
                                      "** Unexpected internal error in call to interpolation routine.\n"
                                      "** The interpolation routine returned error flag {I4}."};
inline constexpr Failure<int> kStep{8, 99996,
                                    "** Unexpected internal error in call to step integrator.\n"
                                    "** The step integrator returned error flag {I4}."};
using Set = Failures<kRelabs, kN, kX, kTol, kNoProgress, kNoStart, kFirstSame, kFirstSide, kSame, kSide, kNoSign,
                     kZero, kInterp, kStep>;
}  // namespace bj

}  // namespace qv::d02p
