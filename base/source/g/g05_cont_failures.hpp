// Failures of the continuous variate routines, one namespace per routine.
// State-array routines: error number = argument position = message code;
// a wrong LSTATE travels under its own number and is reported as the STATE
// error. Older routines: codes 99999, 99998, ... in the order of the checks.
#pragma once
#include "g/g05_failures.hpp"
#include "qv/failure.hpp"
#include "qv/record.hpp"

namespace qv::g05 {

inline constexpr char kNText[] = "** On entry, N = {I16}.\n** Constraint: N >= 0.";
inline constexpr char kAPos[] = "** On entry, A = {D13.5}.\n** Constraint: A > 0.0.";
inline constexpr char kBPos[] = "** On entry, B = {D13.5}.\n** Constraint: B > 0.0.";
inline constexpr char kBNonNeg[] = "** On entry, B = {D13.5}.\n** Constraint: B >= 0.0.";
inline constexpr char kAB[] = "** On entry, A = {D13.5} and B = {D13.5}.\n** Constraint: B >= A.";
inline constexpr char kVar[] = "** On entry, VAR = {D13.5}.\n** Constraint: VAR >= 0.0.";
inline constexpr char kDf[] = "** On entry, DF = {I16}.\n** Constraint: DF >= 1.";
inline constexpr char kSemiqr[] = "** On entry, SEMIQR = {D13.5}.\n** Constraint: SEMIQR >= 0.0.";

// A real as the state-array checkers record it: fixed point, 20 columns,
// ten decimals; a magnitude that field cannot hold goes in exponent form of
// the same width, so the message still shows the value.
inline RecValue fixed_rec(double v) {
    return v > -1e8 && v < 1e9 ? RecValue::fixed(v) : RecValue::real(v, 20, 10);
}

// ---- uniform
namespace sq {
inline constexpr Failure<> kCorrupt4{4, 4, kCorrupt};
inline constexpr Failure<Unshown<int>> kLength{6, 6, kCorrupt, 4};
inline constexpr Failure<int> kN{1, 1, kNText};
inline constexpr Failure<Num, Num> kAB3{3, 3, kAB};
using Set = Failures<kCorrupt4, kLength, kN, kAB3>;
}  // namespace sq
namespace lg {
inline constexpr Failure<int> kN{1, 99999, kNText};
inline constexpr Failure<double, double> kAB2{2, 99998, kAB};
using Set = Failures<kN, kAB2>;
}  // namespace lg

// ---- normal and lognormal
namespace sk {
inline constexpr Failure<> kCorrupt4{4, 4, kCorrupt};
inline constexpr Failure<Unshown<int>> kLength{6, 6, kCorrupt, 4};
inline constexpr Failure<int> kN{1, 1, kNText};
inline constexpr Failure<Num> kVar3{3, 3, kVar};
inline constexpr Failure<Num> kXmu2{2, 2, "** On entry, XMU is too large to take the exponential of XMU = {D13.5}."};
using Set = Failures<kCorrupt4, kLength, kN, kVar3>;
using SmSet = Failures<kCorrupt4, kLength, kN, kVar3, kXmu2>;
}  // namespace sk
namespace la {
inline constexpr Failure<int> kN{1, 99999, kNText};
inline constexpr Failure<double> kVar2{2, 99998, kVar};
using Set = Failures<kN, kVar2>;
}  // namespace la

// ---- gamma and chi-square
namespace sj {
inline constexpr Failure<> kCorrupt4{4, 4, kCorrupt};
inline constexpr Failure<Unshown<int>> kLength{6, 6, kCorrupt, 4};
inline constexpr Failure<int> kN{1, 1, kNText};
inline constexpr Failure<Num> kA2{2, 2, kAPos};
inline constexpr Failure<Num> kB3{3, 3, kBPos};
using Set = Failures<kCorrupt4, kLength, kN, kA2, kB3>;
}  // namespace sj
namespace sd {
inline constexpr Failure<> kCorrupt3{3, 3, kCorrupt};
inline constexpr Failure<Unshown<int>> kLength{5, 5, kCorrupt, 3};
inline constexpr Failure<int> kN{1, 1, kNText};
inline constexpr Failure<int> kDf2{2, 2, kDf};
using Set = Failures<kCorrupt3, kLength, kN, kDf2>;
}  // namespace sd
namespace lf {
inline constexpr Failure<double> kA1{1, 99999, kAPos};
inline constexpr Failure<double> kB2{2, 99998, kBPos};
inline constexpr Failure<int> kN3{3, 99997, kNText};
using Set = Failures<kA1, kB2, kN3>;
}  // namespace lf
namespace lc {
inline constexpr Failure<int> kDf1{1, 99999, kDf};
inline constexpr Failure<int> kN2{2, 99998, kNText};
using Set = Failures<kDf1, kN2>;
}  // namespace lc

// ---- beta: the checks of the gamma routines
namespace sb = sj;
namespace le = lf;

// ---- Student's t and F
namespace sn {
inline constexpr Failure<> kCorrupt3{3, 3, kCorrupt};
inline constexpr Failure<Unshown<int>> kLength{5, 5, kCorrupt, 3};
inline constexpr Failure<int> kN{1, 1, kNText};
inline constexpr Failure<int> kDf2{2, 2, kDf};
using Set = Failures<kCorrupt3, kLength, kN, kDf2>;
}  // namespace sn
namespace sh {
inline constexpr Failure<> kCorrupt4{4, 4, kCorrupt};
inline constexpr Failure<Unshown<int>> kLength{6, 6, kCorrupt, 4};
inline constexpr Failure<int> kN{1, 1, kNText};
inline constexpr Failure<Num> kDf1{2, 2, "** On entry, DF1 = {D13.5}.\n** Constraint: DF1 >= 1."};
inline constexpr Failure<Num> kDf2{3, 3, "** On entry, DF2 = {D13.5}.\n** Constraint: DF2 >= 1."};
using Set = Failures<kCorrupt4, kLength, kN, kDf1, kDf2>;
}  // namespace sh
namespace lb = lc;
namespace ld {
inline constexpr Failure<int> kDf1{1, 99999, "** On entry, DF1 = {I16}.\n** Constraint: DF1 >= 1."};
inline constexpr Failure<int> kDf2{2, 99998, "** On entry, DF2 = {I16}.\n** Constraint: DF2 >= 1."};
inline constexpr Failure<int> kN3{3, 99997, kNText};
using Set = Failures<kDf1, kDf2, kN3>;
}  // namespace ld

// ---- Dirichlet
namespace se {
inline constexpr Failure<> kCorrupt4{4, 4, kCorrupt};
inline constexpr Failure<Unshown<int>> kLength{8, 8, kCorrupt, 4};
inline constexpr Failure<int> kN{1, 1, kNText};
inline constexpr Failure<int> kM2{2, 2, "** On entry, M = {I16}.\n** Constraint: M > 0."};
inline constexpr Failure<> kA3{3, 3, "** On entry, at least one A(i) <= 0."};
inline constexpr Failure<int, int> kLdx6{6, 6, "** On entry, LDX = {I16} and N = {I16}.\n** Constraint: LDX >= N."};
inline constexpr Failure<int, int> kTdx7{7, 7, "** On entry, TDX = {I16} and M = {I16}.\n** Constraint: TDX >= M."};
inline constexpr Failure<int> kSorder9{9, 9, "** On entry, SORDER = {I16}.\n** Constraint: SORDER = 1."};
using Set = Failures<kCorrupt4, kLength, kN, kM2, kA3, kLdx6, kTdx7, kSorder9>;
}  // namespace se

// ---- von Mises
namespace sr {
inline constexpr Failure<> kCorrupt3{3, 3, kCorrupt};
inline constexpr Failure<Unshown<int>> kLength{5, 5, kCorrupt, 3};
inline constexpr Failure<int> kN{1, 1, kNText};
inline constexpr Failure<Num> kVk2{2, 2, "** On entry, VK <= 0.0 or VK too large: VK = {D13.5}."};
using Set = Failures<kCorrupt3, kLength, kN, kVk2>;
}  // namespace sr
namespace lp {
inline constexpr Failure<double> kVk1{1, 99999, "** On entry, VK = {D13.5}.\n** Constraint: VK > 0.0."};
inline constexpr Failure<int> kN2{2, 99998, kNText};
// A concentration at which no trial can be accepted (reported as IFAIL 1).
inline constexpr Failure<double> kVkLarge{3, 99997, "** On entry, VK is too large: VK = {D13.5}.", 1};
using Set = Failures<kVk1, kN2, kVkLarge>;
}  // namespace lp

// ---- exponential and exponential mixture
namespace sf {
inline constexpr Failure<> kCorrupt3{3, 3, kCorrupt};
inline constexpr Failure<Unshown<int>> kLength{5, 5, kCorrupt, 3};
inline constexpr Failure<int> kN{1, 1, kNText};
inline constexpr Failure<Num> kA2{2, 2, kAPos};
using Set = Failures<kCorrupt3, kLength, kN, kA2>;
}  // namespace sf
namespace lj {
inline constexpr Failure<double> kA1{1, 99999, kAPos};
inline constexpr Failure<int> kN2{2, 99998, kNText};
using Set = Failures<kA1, kN2>;
}  // namespace lj
namespace sg {
inline constexpr Failure<> kCorrupt5{5, 5, kCorrupt};
inline constexpr Failure<Unshown<int>> kLength{7, 7, kCorrupt, 5};
inline constexpr Failure<int> kN{1, 1, kNText};
inline constexpr Failure<int> kNmix2{2, 2, "** On entry, NMIX = {I16}.\n** Constraint: NMIX >= 1."};
inline constexpr Failure<int, Num> kA3{3, 3, "** On entry, A({I15}) = {D15.8}.\n** Constraint: A(i) > 0.0."};
inline constexpr Failure<int, Num> kWgt4{4, 4, "** On entry, WGT({I15}) = {D15.8}.\n** Constraint: WGT(i) >= 0.0."};
inline constexpr Failure<Num> kSum41{41, 41, "** On entry, sum of WGT = {E25.16}.\n** Constraint: sum of WGT = 1.0.", 4};
using Set = Failures<kCorrupt5, kLength, kN, kNmix2, kA3, kWgt4, kSum41>;
}  // namespace sg
namespace lq {
inline constexpr Failure<int> kNmix1{1, 99999, "** On entry, NMIX = {I6}.\n** Constraint: NMIX >= 1."};
inline constexpr Failure<int> kN5{5, 99995, kNText};
inline constexpr Failure<int, Num> kA2{2, 99998, "** On entry, I = {I12} and A(I) = {D15.8}.\n** Constraint: A(I) > 0.0."};
inline constexpr Failure<int, Num> kWgt3{3, 99997,
                                         "** On entry, I = {I12} and WGT(I) = {D15.8}.\n** Constraint: WGT(I) >= 0.0."};
inline constexpr Failure<Num> kSum4{4, 99996, "** On entry, sum of weights WGT is not equal to 1.0: sum = {D15.8}."};
using Set = Failures<kNmix1, kN5, kA2, kWgt3, kSum4>;
}  // namespace lq

// ---- Cauchy and logistic
namespace sc {
inline constexpr Failure<> kCorrupt4{4, 4, kCorrupt};
inline constexpr Failure<Unshown<int>> kLength{6, 6, kCorrupt, 4};
inline constexpr Failure<int> kN{1, 1, kNText};
inline constexpr Failure<Num> kSemiqr3{3, 3, kSemiqr};
using Set = Failures<kCorrupt4, kLength, kN, kSemiqr3>;
}  // namespace sc
namespace ll {
inline constexpr Failure<int> kN1{1, 99999, kNText};
inline constexpr Failure<double> kSemiqr2{2, 99998, kSemiqr};
using Set = Failures<kN1, kSemiqr2>;
}  // namespace ll
namespace sl {
inline constexpr Failure<> kCorrupt4{4, 4, kCorrupt};
inline constexpr Failure<Unshown<int>> kLength{6, 6, kCorrupt, 4};
inline constexpr Failure<int> kN{1, 1, kNText};
inline constexpr Failure<Num> kB3{3, 3, kBNonNeg};
using Set = Failures<kCorrupt4, kLength, kN, kB3>;
}  // namespace sl
namespace ln {
inline constexpr Failure<double> kB2{2, 99999, kBPos};
inline constexpr Failure<int> kN3{3, 99998, kNText};
using Set = Failures<kB2, kN3>;
}  // namespace ln

// ---- Weibull and triangular
namespace ss = sj;
namespace lm = lf;
namespace sp {
inline constexpr Failure<> kCorrupt5{5, 5, kCorrupt};
inline constexpr Failure<Unshown<int>> kLength{7, 7, kCorrupt, 5};
inline constexpr Failure<int> kN{1, 1, kNText};
inline constexpr Failure<Num, Num> kMax4{4, 4,
                                        "** On entry, XMAX = {D13.5} and XMED = {D13.5}.\n** Constraint: XMAX >= XMED."};
inline constexpr Failure<Num, Num> kMin3{3, 3,
                                        "** On entry, XMED = {D13.5} and XMIN = {D13.5}.\n** Constraint: XMED >= XMIN."};
using Set = Failures<kCorrupt5, kLength, kN, kMax4, kMin3>;
}  // namespace sp
namespace lh {
inline constexpr Failure<double, double> kMinMax1{
    1, 99999, "** On entry, XMIN = {D13.5} and XMAX = {D13.5}.\n** Constraint: XMIN <= XMAX."};
inline constexpr Failure<double, double> kMedMax2{
    2, 99998, "** On entry, XMED = {D13.5} and XMAX = {D13.5}.\n** Constraint: XMED <= XMAX."};
inline constexpr Failure<double, double> kMedMin2{
    2, 99997, "** On entry, XMED = {D13.5} and XMIN = {D13.5}.\n** Constraint: XMED >= XMIN."};
inline constexpr Failure<int> kN3{3, 99996, kNText};
using Set = Failures<kMinMax1, kMedMax2, kMedMin2, kN3>;
}  // namespace lh

}  // namespace qv::g05
