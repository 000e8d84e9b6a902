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

}  // namespace qv::d02p
