// Failures of the discrete variate routines, one namespace per routine.
// State-array routines: error number = argument position = message code,
// with numbers of their own for a wrong LSTATE and a corrupted reference
// vector, which the entry reports under the STATE and R errors. Older
// routines: the error number is the IFAIL value, the code 100000 less it.
#pragma once
#include "g/g05_cont_failures.hpp"
#include "g/g05_failures.hpp"
#include "qv/failure.hpp"
#include "qv/record.hpp"

namespace qv::g05 {

inline constexpr char kN1Text[] = "** On entry, N = {I16}.\n** Constraint: N >= 1.";
inline constexpr char kABInt[] = "** On entry, A = {I16} and B = {I16}.\n** Constraint: B >= A.";
inline constexpr char kModeText[] = "** On entry, MODE = {I16}.\n** Constraint: MODE = 0, 1, 2 or 3.";
inline constexpr char kMText[] = "** On entry, M = {I16}.\n** Constraint: M >= 0.";
inline constexpr char kPUnit[] = "** On entry, P = {E15.7}.\n** Constraint: 0.0 <= P <= 1.0.";
inline constexpr char kROld[] =
    "** On entry, some of the elements of the array R have been corrupted or\n** have not been initialized.";
inline constexpr char kLrShort[] =
    "** On entry, LR is too small when MODE = 0 or 2: LR = {I16},\n** minimum length required = {I16}.";
inline constexpr char kNrShort[] = "** On entry, NR not large enough,\n** NR = {I16}. Minimum length required = {I16}.";
inline constexpr char kPMChanged[] =
    "** P or M is not the same as when R was set up in a previous call.\n"
    "** Previous value of P = {E15.7} and P = {E15.7}.\n"
    "** Previous value of M = {I12} and M = {I12}.";

// ---- uniform integers and logical values
namespace tl {
inline constexpr Failure<> kCorrupt4{4, 4, kCorrupt};
inline constexpr Failure<Unshown<int>> kLength{6, 6, kCorrupt, 4};
inline constexpr Failure<int> kN{1, 1, kNText};
inline constexpr Failure<int, int> kAB3{3, 3, kABInt};
using Set = Failures<kCorrupt4, kLength, kN, kAB3>;
}  // namespace tl
namespace tb {
inline constexpr Failure<> kCorrupt3{3, 3, kCorrupt};
inline constexpr Failure<Unshown<int>> kLength{5, 5, kCorrupt, 3};
inline constexpr Failure<int> kN{1, 1, kNText};
inline constexpr Failure<Num> kP2{2, 2, kPUnit};
using Set = Failures<kCorrupt3, kLength, kN, kP2>;
}  // namespace tb
namespace ma {
inline constexpr Failure<int> kN{1, 99999, kNText};
inline constexpr Failure<int, int> kAB2{2, 99998, kABInt};
using Set = Failures<kN, kAB2>;
}  // namespace ma

// ---- binomial
namespace ta {
inline constexpr Failure<int> kMode1{1, 1, kModeText};
inline constexpr Failure<int> kN2{2, 2, kNText};
inline constexpr Failure<int> kM3{3, 3, kMText};
inline constexpr Failure<Num> kP4{4, 4, kPUnit};
inline constexpr Failure<Num, Num, int, int> kChanged5{5, 5, kPMChanged};
inline constexpr Failure<int, int> kLr6{6, 6, kLrShort};
inline constexpr Failure<> kCorrupt7{7, 7, kCorrupt};
inline constexpr Failure<Unshown<int>> kLength{9, 9, kCorrupt, 7};
inline constexpr Failure<> kR25{25, 25, kROld, 5};
using Set = Failures<kMode1, kN2, kM3, kP4, kChanged5, kLr6, kCorrupt7, kLength, kR25>;
}  // namespace ta
namespace mj {
inline constexpr Failure<int> kN1{1, 99999, kN1Text};
inline constexpr Failure<int, int> kNr2{2, 99998, kNrShort};
inline constexpr Failure<double> kP3{3, 99997, "** On entry, P < 0.0 or P > 1.0: P = {E15.7}."};
inline constexpr Failure<int> kM4{4, 99996, kMText};
inline constexpr Failure<int> kMode5{5, 99995, kModeText};
inline constexpr Failure<double, double, int, int> kChanged6{6, 99994, kPMChanged};
using Set = Failures<kN1, kNr2, kP3, kM4, kMode5, kChanged6>;
}  // namespace mj

}  // namespace qv::g05

namespace qv::g05 {

inline constexpr char kLambdaText[] = "** On entry, LAMBDA = {E15.7}.\n** Constraint: LAMBDA >= 0.0.";
inline constexpr char kLambdaRange[] =
    "** On entry, LAMBDA = {E15.7}.\n** Constraint: LAMBDA + 7.15*sqrt(LAMBDA) + 8.5 <= 2147483647.";

// ---- Poisson
namespace tj {
inline constexpr Failure<int> kMode1{1, 1, kModeText};
inline constexpr Failure<int> kN2{2, 2, kNText};
inline constexpr Failure<Num> kLambda3{3, 3, kLambdaText};
inline constexpr Failure<Num> kRange22{22, 22, kLambdaRange, 3};
inline constexpr Failure<Num> kTooBig23{23, 23,
                                        "** LAMBDA is such that LR would have to be larger than the largest\n"
                                        "** representable integer. Use MODE = 3 instead. LAMBDA = {E15.7}.",
                                        3};
inline constexpr Failure<Num, Num> kChanged4{4, 4,
                                             "** LAMBDA is not the same as when R was set up in a previous call.\n"
                                             "** Previous value of LAMBDA = {E15.7} and LAMBDA = {E15.7}."};
inline constexpr Failure<int, int> kLr5{5, 5, kLrShort};
inline constexpr Failure<> kCorrupt6{6, 6, kCorrupt};
inline constexpr Failure<Unshown<int>> kLength{8, 8, kCorrupt, 6};
inline constexpr Failure<> kR24{24, 24, kROld, 4};
using Set = Failures<kMode1, kN2, kLambda3, kRange22, kTooBig23, kChanged4, kLr5, kCorrupt6, kLength, kR24>;
}  // namespace tj
namespace mk {
inline constexpr Failure<int> kN1{1, 99999, kN1Text};
inline constexpr Failure<int, int> kNr2{2, 99998, kNrShort};
inline constexpr Failure<double> kLambda3{3, 99997, kLambdaText};
inline constexpr Failure<double> kRange23{23, 99977, kLambdaRange, 3};
inline constexpr Failure<int> kMode4{4, 99996, kModeText};
inline constexpr Failure<double> kTooBig5{5, 99995,
                                          "** LAMBDA is so large that the reference vector length would exceed\n"
                                          "** integer range. We recommend setting MODE = 3. LAMBDA = {E15.7}."};
inline constexpr Failure<double, double> kChanged6{6, 99994,
                                                   "** LAMBDA has changed since R was set up in a previous call.\n"
                                                   "** Previous value of LAMBDA = {E15.7} and LAMBDA = {E15.7}."};
using Set = Failures<kN1, kNr2, kLambda3, kRange23, kMode4, kTooBig5, kChanged6>;
}  // namespace mk

}  // namespace qv::g05

namespace qv::g05 {

inline constexpr char kPRange[] =
    "** On entry, at least one element of the vector P is less than 0.0 or\n** greater than 1.0.";
inline constexpr char kNpText[] = "** On entry, NP = {I16}.\n** Constraint: NP > 0.";

// ---- general discrete distribution
namespace td {
inline constexpr Failure<int> kMode1{1, 1, kModeText};
inline constexpr Failure<int> kN2{2, 2, kNText};
inline constexpr Failure<> kP3{3, 3, kPRange};
inline constexpr Failure<int> kNp4{4, 4, kNpText};
inline constexpr Failure<int> kItype6{6, 6, "** On entry, ITYPE = {I16}.\n** Constraint: ITYPE = 1 or 2."};
inline constexpr Failure<int, int, int, int> kChanged7{7, 7,
                                                       "** The value of NP or IP1 is not the same as when R was set up\n"
                                                       "** in a previous call.\n"
                                                       "** Previous value of NP = {I16} and NP = {I16}.\n"
                                                       "** Previous value of IP1 = {I16} and IP1 = {I16}."};
inline constexpr Failure<int, int> kLr8{8, 8, kLrShort};
inline constexpr Failure<> kCorrupt9{9, 9, kCorrupt};
inline constexpr Failure<Unshown<int>> kLength{11, 11, kCorrupt, 9};
inline constexpr Failure<> kSum23{23, 23, "** On entry, ITYPE = 1 and the sum of the elements of P do not equal one.", 3};
inline constexpr Failure<> kR27{27, 27, kROld, 7};
inline constexpr Failure<> kOrder33{33, 33,
                                    "** On entry, ITYPE = 2 and the values of P are not all in\n"
                                    "** stricly ascending order.",
                                    3};
inline constexpr Failure<Num> kLast43{43, 43, "** On entry, P(NP) = {E15.7}.\n** Constraint: if ITYPE = 2, P(NP) = 1.0.", 3};
using Set = Failures<kMode1, kN2, kP3, kNp4, kItype6, kChanged7, kLr8, kCorrupt9, kLength, kSum23, kR27, kOrder33,
                     kLast43>;
}  // namespace td
namespace mz {
inline constexpr Failure<int> kN1{1, 99999, kN1Text};
inline constexpr Failure<int, int> kNr2{2, 99998, kNrShort};
inline constexpr Failure<int> kNp3{3, 99997, kNpText};
inline constexpr Failure<int> kItype4{4, 99996, "** On entry, ITYPE /= 1 or 2: ITYPE = {I16}."};
inline constexpr Failure<int> kMode5{5, 99995, "** On entry, MODE = {I16}.\n** Constraint: MODE = 0, 1 or 2."};
inline constexpr Failure<int, Num> kNeg6{6, 99994,
                                         "** On entry, at least one element of the vector P is negative.\n"
                                         "** The first found is at position I = {I16}, P(I) = {E15.7}."};
inline constexpr Failure<Num> kSum7{7, 99993,
                                    "** On entry, the sum of the elements of P is not one.\n"
                                    "** The difference from unity in the summation is: {E15.7}."};
inline constexpr Failure<> kOrder8{8, 99992,
                                   "** On entry, ITYPE = 2 and the values in P are not all\n"
                                   "** in non-descending order."};
inline constexpr Failure<int, int, int, int> kChanged9{9, 99991,
                                                       "** NP or IP1 is not the same as when R was set up in a previous call.\n"
                                                       "** Previous value of NP = {I16} and NP = {I16}.\n"
                                                       "** Previous value of IP1 = {I16} and IP1 = {I16}."};
inline constexpr Failure<int, int> kItype9{9, 99990,
                                           "** ITYPE is not the same as when R was set up in a previous call.\n"
                                           "** Previous value of ITYPE = {I16} and ITYPE = {I16}."};
using Set = Failures<kN1, kNr2, kNp3, kItype4, kMode5, kNeg6, kSum7, kOrder8, kChanged9, kItype9>;
}  // namespace mz

}  // namespace qv::g05

namespace qv::g05 {

// ---- geometric
namespace tc {
inline constexpr Failure<int> kMode1{1, 1, kModeText};
inline constexpr Failure<int> kN2{2, 2, kNText};
inline constexpr Failure<Num> kP3{3, 3, "** On entry, P = {E15.7}.\n** Constraint: machine precision <= P <= 1.0."};
inline constexpr Failure<Num> kSmall23{23, 23,
                                       "** P is so small that LR would have to be larger than the largest representable\n"
                                       "** integer. Use MODE = 3 instead. P = {E15.7}",
                                       3};
inline constexpr Failure<Num, Num> kChanged4{4, 4,
                                             "** P is not the same as when R was set up in a previous call.\n"
                                             "** Previous value of P = {E15.7} and P = {E15.7}."};
inline constexpr Failure<int, int> kLr5{5, 5, kLrShort};
inline constexpr Failure<> kCorrupt6{6, 6, kCorrupt};
inline constexpr Failure<Unshown<int>> kLength{8, 8, kCorrupt, 6};
inline constexpr Failure<> kR24{24, 24, kROld, 4};
using Set = Failures<kMode1, kN2, kP3, kSmall23, kChanged4, kLr5, kCorrupt6, kLength, kR24>;
}  // namespace tc
namespace mb {
inline constexpr Failure<int> kN1{1, 99999, kN1Text};
inline constexpr Failure<int, int> kNr2{2, 99998, "** On entry, NR < INT(30/P)+6\n** NR = {I16} and INT(30/P)+6 = {I16}."};
inline constexpr Failure<double> kP3{3, 99997, "** On entry, P < machine precision or P > 1.0: P = {E15.7}."};
inline constexpr Failure<int> kMode4{4, 99996, kModeText};
inline constexpr Failure<double> kSmall5{5, 99994,
                                         "** P is so small that the reference vector length would exceed integer range\n"
                                         "** We recommend setting MODE = 3. P = {E15.7}."};
inline constexpr Failure<double, double> kChanged6{6, 99995,
                                                   "** P is not the same as when R was set up in a previous call.\n"
                                                   "** Previous value = {E15.7} and P = {E15.7}."};
using Set = Failures<kN1, kNr2, kP3, kMode4, kSmall5, kChanged6>;
}  // namespace mb

}  // namespace qv::g05

namespace qv::g05 {

inline constexpr char kNegBinTooLong[] =
    "** P and M are such that the reference vector length would exceed\n** integer range. We recommend setting MODE = 3.";
inline constexpr char kNegBinRange[] =
    "** On entry, P and M are such that the variates would exceed the integer range:\n"
    "** P = {E15.7} and M = {I16}.";

// ---- negative binomial
namespace th {
inline constexpr Failure<int> kMode1{1, 1, kModeText};
inline constexpr Failure<int> kN2{2, 2, kNText};
inline constexpr Failure<int> kM3{3, 3, kMText};
inline constexpr Failure<Num> kP4{4, 4, "** On entry, P = {E15.7}.\n** Constraint: 0.0 <= P < 1.0."};
inline constexpr Failure<> kTooLong24{24, 24, kNegBinTooLong, 4};
inline constexpr Failure<Num, int> kRange26{26, 26, kNegBinRange, 4};
inline constexpr Failure<Num, Num, int, int> kChanged5{5, 5, kPMChanged};
inline constexpr Failure<int, int> kLr6{6, 6, kLrShort};
inline constexpr Failure<> kCorrupt7{7, 7, kCorrupt};
inline constexpr Failure<Unshown<int>> kLength{9, 9, kCorrupt, 7};
inline constexpr Failure<> kR25{25, 25, kROld, 5};
using Set = Failures<kMode1, kN2, kM3, kP4, kTooLong24, kRange26, kChanged5, kLr6, kCorrupt7, kLength, kR25>;
}  // namespace th
namespace mc {
inline constexpr Failure<int> kN1{1, 99999, kN1Text};
inline constexpr Failure<int, int> kNr2{2, 99998, kNrShort};
inline constexpr Failure<double> kP3{3, 99997, "** On entry, P < 0.0 or P >= 1.0: P = {E15.7}."};
inline constexpr Failure<int> kM4{4, 99996, kMText};
inline constexpr Failure<int> kMode5{5, 99995, kModeText};
inline constexpr Failure<> kTooLong6{6, 99993, kNegBinTooLong};
inline constexpr Failure<double, int> kRange6{6, 99992, kNegBinRange};
inline constexpr Failure<double, double, int, int> kChanged7{7, 99994, kPMChanged};
using Set = Failures<kN1, kNr2, kP3, kM4, kMode5, kTooLong6, kRange6, kChanged7>;
}  // namespace mc

}  // namespace qv::g05

namespace qv::g05 {

// ---- logarithmic
namespace tf {
inline constexpr Failure<int> kMode1{1, 1, kModeText};
inline constexpr Failure<int> kN2{2, 2, kNText};
inline constexpr Failure<Num> kA3{3, 3, "** On entry, A = {E15.7}.\n** Constraint: 0.0 < A < 1.0."};
inline constexpr Failure<Num> kTooLong23{23, 23,
                                         "** A is such that LR would have to be larger than the largest\n"
                                         "** representable integer. Use MODE = 3 instead. A = {E15.7}.",
                                         3};
inline constexpr Failure<Num, Num> kChanged4{4, 4,
                                             "** The value of A is not the same as when R was set up in a previous call.\n"
                                             "** Previous value of A = {E15.7} and A = {E15.7}."};
inline constexpr Failure<int, int> kLr5{5, 5, kLrShort};
inline constexpr Failure<> kCorrupt6{6, 6, kCorrupt};
inline constexpr Failure<Unshown<int>> kLength{8, 8, kCorrupt, 6};
inline constexpr Failure<> kR24{24, 24, kROld, 4};
using Set = Failures<kMode1, kN2, kA3, kTooLong23, kChanged4, kLr5, kCorrupt6, kLength, kR24>;
}  // namespace tf
namespace md {
inline constexpr Failure<int> kN1{1, 99999, kN1Text};
inline constexpr Failure<int, int> kNr2{2, 99998, kNrShort};
inline constexpr Failure<double> kA3{3, 99997, "** On entry, A <= 0.0 or A >= 1.0: A = {E15.7}."};
inline constexpr Failure<int> kMode4{4, 99996, kModeText};
inline constexpr Failure<double> kTooLong5{5, 99994,
                                           "** A is such that the reference vector length would exceed\n"
                                           "** integer range. We recommend setting MODE = 3. A = {E15.7}."};
inline constexpr Failure<double, double> kChanged6{6, 99995,
                                                   "** A is not the same as when R was set up in a previous call.\n"
                                                   "** Previous value of A = {E15.7} and A = {E15.7}."};
using Set = Failures<kN1, kNr2, kA3, kMode4, kTooLong5, kChanged6>;
}  // namespace md

}  // namespace qv::g05

namespace qv::g05 {

// ---- hypergeometric
namespace te {
inline constexpr Failure<int> kMode1{1, 1, kModeText};
inline constexpr Failure<int> kN2{2, 2, kNText};
inline constexpr Failure<int, int> kNs3{3, 3, "** On entry, NS = {I16} and NP = {I16}.\n** Constraint: 0 <= NS <= NP."};
inline constexpr Failure<int> kNp4{4, 4, "** On entry, NP = {I16}.\n** Constraint: NP >= 0."};
inline constexpr Failure<int, int> kM5{5, 5, "** On entry, M = {I16} and NP = {I16}.\n** Constraint: 0 <= M <= NP."};
inline constexpr Failure<> kChanged6{6, 6,
                                     "** The value of NS, NP or M is not the same as when R was set up\n"
                                     "** in a previous call with MODE = 0 or 2."};
inline constexpr Failure<> kR26{26, 26, kROld, 6};
inline constexpr Failure<int, int> kLr7{7, 7, kLrShort};
inline constexpr Failure<> kCorrupt8{8, 8, kCorrupt};
inline constexpr Failure<Unshown<int>> kLength{10, 10, kCorrupt, 8};
using Set = Failures<kMode1, kN2, kNs3, kNp4, kM5, kChanged6, kR26, kLr7, kCorrupt8, kLength>;
}  // namespace te
namespace ml {
inline constexpr Failure<int> kN1{1, 99999, kN1Text};
inline constexpr Failure<int, int> kNr2{2, 99998, kNrShort};
inline constexpr Failure<int> kNp3{3, 99997, "** On entry, NP = {I16}.\n** Constraint: NP >= 0."};
inline constexpr Failure<int, int> kM4{4, 99996, "** On entry, M = {I16} and NP = {I16}.\n** Constraint: M <= NP and M >= 0."};
inline constexpr Failure<int, int> kNs5{5, 99995, "** On entry, NS = {I16} and NP = {I16}.\n** Constraint: NS <= NP and NS >= 0."};
inline constexpr Failure<int> kMode6{6, 99994, kModeText};
inline constexpr Failure<> kChanged7{7, 99993,
                                     "** NS or NP or M is not the same as when R was set up in a previous call\n"
                                     "** or the data in R has been corrupted."};
using Set = Failures<kN1, kNr2, kNp3, kM4, kNs5, kMode6, kChanged7>;
}  // namespace ml

}  // namespace qv::g05

namespace qv::g05 {

// ---- permutations and samples
namespace na {
inline constexpr Failure<int> kN1{1, 99999, kN1Text};
using Set = Failures<kN1>;
}  // namespace na
namespace nb {
inline constexpr Failure<int> kN1{1, 99999, kN1Text};
inline constexpr Failure<int, int> kM2{2, 99998, "** On entry, M = {I16} and N = {I16}.\n** Constraint: M >= 1 and M <= N."};
using Set = Failures<kN1, kM2>;
}  // namespace nb
namespace nc {
inline constexpr Failure<int> kN2{2, 2, kN1Text};
inline constexpr Failure<> kCorrupt3{3, 3, kCorrupt};
inline constexpr Failure<Unshown<int>> kLength{4, 4, kCorrupt, 3};
using Set = Failures<kN2, kCorrupt3, kLength>;
}  // namespace nc
namespace nd {
inline constexpr Failure<int> kN2{2, 2, kN1Text};
inline constexpr Failure<int, int> kM4{4, 4, "** On entry, M = {I16} and N = {I16}.\n** Constraint: 1 <= M <= N."};
inline constexpr Failure<> kCorrupt5{5, 5, kCorrupt};
inline constexpr Failure<Unshown<int>> kLength{6, 6, kCorrupt, 5};
using Set = Failures<kN2, kM4, kCorrupt5, kLength>;
}  // namespace nd

}  // namespace qv::g05

namespace qv::g05 {

// ---- Poisson variates with varying means
inline constexpr char kM1Text[] = "** On entry, M = {I16}.\n** Constraint: M >= 1.";
namespace tk {
inline constexpr Failure<int> kM1{1, 1, kM1Text};
inline constexpr Failure<> kNeg2{2, 2, "** On entry, at least one element of VLAMDA is less than zero."};
inline constexpr Failure<> kBig22{22, 22, "** On entry, at least one element of VLAMDA is too large.", 2};
inline constexpr Failure<> kCorrupt3{3, 3, kCorrupt};
inline constexpr Failure<Unshown<int>> kLength{5, 5, kCorrupt, 3};
using Set = Failures<kM1, kNeg2, kBig22, kCorrupt3, kLength>;
}  // namespace tk
namespace me {
inline constexpr Failure<int> kM1{1, 99999, kM1Text};
inline constexpr Failure<> kNeg2{2, 99998, "** On entry, at least one element of VLAMDA < 0.0."};
inline constexpr Failure<> kBig3{3, 99997,
                                 "** On entry, 2*VLAMDA(I) > MAXINT for at least one\n"
                                 "** value of I = 1,2,...,M."};
using Set = Failures<kM1, kNeg2, kBig3>;
}  // namespace me

}  // namespace qv::g05

namespace qv::g05 {

// ---- weighted sampling without replacement
namespace ne {
inline constexpr Failure<Unshown<int>> kOrder1{1, 1, "** On entry, ORDER had an illegal value."};
inline constexpr Failure<> kNeg2{2, 2, "** On entry, at least one weight was less than zero."};
inline constexpr Failure<Unshown<int>, Unshown<int>> kPop3{3, 3, "** On entry, POP had an illegal value."};
inline constexpr Failure<int> kN5{5, 5, "** On entry, N = {I10}.\n** Constraint: N >= 1."};
inline constexpr Failure<int, int> kM7{7, 7, "** On entry, M = {I10} and N = {I10}.\n** Constraint: 0 <= M <= N."};
inline constexpr Failure<> kCorrupt8{8, 8, kCorrupt};
inline constexpr Failure<Unshown<int>> kLength{9, 9, kCorrupt, 8};
inline constexpr Failure<int, int> kFew21{21, 21,
                                          "** On entry, M = {I10}, number of nonzero weights = {I10}.\n"
                                          "** Constraint: must be at least M nonzero weights."};
using Set = Failures<kOrder1, kNeg2, kPop3, kN5, kM7, kCorrupt8, kLength, kFew21>;
}  // namespace ne

}  // namespace qv::g05

namespace qv::g05 {

// ---- multinomial
inline constexpr char kKText[] = "** On entry, K = {I16}.\n** Constraint: K >= 2.";
inline constexpr char kLdxN[] = "** On entry, LDX = {I16} and N = {I16}.\n** Constraint: LDX >= N.";
namespace tg {
inline constexpr Failure<int> kMode1{1, 1, kModeText};
inline constexpr Failure<int> kN2{2, 2, kNText};
inline constexpr Failure<int> kM3{3, 3, kMText};
inline constexpr Failure<int> kK4{4, 4, kKText};
inline constexpr Failure<> kP5{5, 5, kPRange};
inline constexpr Failure<> kSum25{25, 25, "** On entry, the sum of the elements of P do not equal one.", 5};
inline constexpr Failure<int, int, int, int> kChanged6{6, 6,
                                                       "** The value of M or K is not the same as when R was set up in a previous call.\n"
                                                       "** Previous value of M = {I16} and M = {I16}.\n"
                                                       "** Previous value of K = {I16} and K = {I16}."};
inline constexpr Failure<> kR26{26, 26, kROld, 6};
inline constexpr Failure<int, int> kLr7{7, 7, kLrShort};
inline constexpr Failure<> kCorrupt8{8, 8, kCorrupt};
inline constexpr Failure<Unshown<int>> kLength11{11, 11, kCorrupt, 8};
inline constexpr Failure<int, int> kLdx10{10, 10, kLdxN};
inline constexpr Failure<int, int> kTdx110{110, 110, "** On entry, TDX = {I16} and K = {I16}.\n** Constraint: TDX >= K."};
inline constexpr Failure<int, int> kLdx210{210, 210, "** On entry, LDX = {I16} and K = {I16}.\n** Constraint: LDX >= K."};
inline constexpr Failure<int, int> kTdx310{310, 310, "** On entry, TDX = {I16} and N = {I16}.\n** Constraint: TDX >= N."};
inline constexpr Failure<int> kSorder410{410, 410, "** On entry, SORDER = {I16}.\n** Constraint: SORDER = 1 or 2."};
using Set = Failures<kMode1, kN2, kM3, kK4, kP5, kSum25, kChanged6, kR26, kLr7, kCorrupt8, kLength11, kLdx10, kTdx110,
                     kLdx210, kTdx310, kSorder410>;
}  // namespace tg
namespace mr {
inline constexpr Failure<int> kN1{1, 99999, kN1Text};
inline constexpr Failure<int, int> kNr2{2, 99998, kNrShort};
inline constexpr Failure<int> kK3{3, 99997, kKText};
inline constexpr Failure<int, Num> kP4{4, 99996, "** On entry, P(I) < 0.0 or P(I) > 1.0\n** where: I = {I16} and P(I) = {E15.7}."};
inline constexpr Failure<Num> kSum5{5, 99995,
                                    "** On entry, the sum of P(I), I = 1,2,...,K is not unity.\n"
                                    "** The difference from unity in the summation is: {E15.7}."};
inline constexpr Failure<int> kM6{6, 99994, kMText};
inline constexpr Failure<int, int> kLdx7{7, 99993, kLdxN};
inline constexpr Failure<int> kMode8{8, 99992, kModeText};
inline constexpr Failure<Num, Num, int, int> kChanged9{9, 99991,
                                                       "** max(P(I)) or M is not the same as when R\n"
                                                       "** was set up in a previous call.\n"
                                                       "** Previous value of max(P(I)) = {E15.7}\n"
                                                       "** and max(P(I)) = {E15.7}.\n"
                                                       "** Previous value of M = {I16} and M = {I16}."};
inline constexpr Failure<> kR10{10, 99990,
                                "** On entry, MODE = 1, but either R has not been set up in prior call\n"
                                "** or R has become corrupted."};
using Set = Failures<kN1, kNr2, kK3, kP4, kSum5, kM6, kLdx7, kMode8, kChanged9, kR10>;
}  // namespace mr

}  // namespace qv::g05
