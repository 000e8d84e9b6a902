// Expansions of tan, arcsin/arccos, tanh, sinh, artanh and arsinh: each
// P(t) = a0 + a1 t + ... + an t^n on [-1, 1], stored highest coefficient
// first. The digit-count switches list the term counts of the ranges
// (up to 8, 9 to 12, 13 and 14, 15 and 16, 17 and more); every range runs the
// set given here.
#pragma once
#include <array>

#include "qv/special.hpp"

namespace qv::s07 {

inline constexpr double kTwoOverPi = 0.6366197723675814;
inline constexpr double kLn2 = 0.6931471805599453;
inline constexpr std::array<int, 4> kRanges{8, 12, 14, 16};

// tan r = r P(t), t = 8 (2r/pi)^2 - 1; terms 8, 11, 13, 15, 16.
inline constexpr std::array<double, 15> kTan{
    1.483024132942717e-12, 1.032793075951471e-11, 6.673417481807284e-11, 4.673255573256614e-10,
    3.279620912052723e-09, 2.295709017746642e-08, 1.606932590004467e-07, 1.124852996745234e-06,
    7.873974227283909e-06, 5.511786526260323e-05, 0.0003858283168410358, 0.00270103254829221,
    0.01892449552125797,   0.1338624736662861,    1.117301410514158};
inline constexpr auto kTanSwitch = special::digit_switch<5>(kRanges, kTan);

// arcsin y = y P(t), t = 4 y^2 - 1, y^2 <= 0.5; terms 9, 14, 16, 18, 21.
inline constexpr std::array<double, 18> kArcsin{
    4.210346761190271e-11, 1.342121568282535e-10, 2.513296398553196e-10, 8.515014302985799e-10,
    3.212744286269388e-09, 1.081021746966715e-08, 3.646577948300129e-08, 1.25781116259411e-07,
    4.402076871418002e-07, 1.566985123962741e-06, 5.701781046148566e-06, 2.134554822576075e-05,
    8.302317819598986e-05, 0.00034086372384306,   0.00151966853958242,   0.007798902238957732,
    0.05375149359132719,   1.047197551196598};
inline constexpr auto kArcsinSwitch = special::digit_switch<5>(kRanges, kArcsin);

// tanh x = x P(t), t = 2 x^2 - 1, |x| <= 1; terms 8, 12, 14, 16, 17.
inline constexpr std::array<double, 16> kTanh{
    -1.9078884344716e-12,   1.124199312776748e-11,  -5.908745181531817e-11, 3.509758916273561e-10,
    -2.09537376883742e-09,  1.243517352745986e-08,  -7.378980192173815e-08, 4.379282308765732e-07,
    -2.599022539340038e-06, 1.542469328074432e-05,  -9.154289983175164e-05, 0.0005433071386922689,
    -0.003225255180728459,  0.0191807238397395,     -0.115883448972847,     0.8610571715805476};
inline constexpr auto kTanhSwitch = special::digit_switch<5>(kRanges, kTanh);

// sinh x = x P(t), t = 2 x^2 - 1, |x| <= 1; terms 5, 6, 7, 7, 8.
inline constexpr std::array<double, 7> kSinh{2.551377137317034e-12, 7.980704288665359e-10, 1.761854853281383e-07,
                                             2.549839945498292e-05, 0.002158779361257021,  0.08757509762437522,
                                             1.085441641272607};
inline constexpr auto kSinhSwitch = special::digit_switch<5>(kRanges, kSinh);

// artanh x = x P(t), t = 4 x^2 - 1, x^2 <= 0.5; terms 10, 15, 17, 20, 22.
inline constexpr std::array<double, 20> kArtanh{
    3.85623531655919e-11,  1.184977617320312e-10, 1.820410351379402e-10, 5.960921368486746e-10,
    2.319454882064018e-09, 7.408486568719348e-09, 2.339295963220429e-08, 7.588067811453947e-08,
    2.479830612463254e-07, 8.155200644023077e-07, 2.706881064641104e-06, 9.088050814470148e-06,
    3.095027782918129e-05, 0.0001073604335435426, 0.0003816948426588058, 0.001404884102286929,
    0.005449091889986991,  0.02309071936165689,   0.1173605223326117,    1.09861228866811};
inline constexpr auto kArtanhSwitch = special::digit_switch<5>(kRanges, kArtanh);

// arsinh x = x P(t), t = 2 x^2 - 1, x^2 <= 1; terms 9, 14, 16, 19, 21.
inline constexpr std::array<double, 19> kArsinh{
    1.810792296549804e-11,  -5.731943029121004e-11, 1.008344962167889e-10,  -3.39472687117049e-10,
    1.299779213740398e-09,  -4.31997811358491e-09,  1.432753532351304e-08,  -4.863477336087045e-08,
    1.670117348345774e-07,  -5.807433412373489e-07, 2.052474396638805e-06,  -7.402952157663977e-06,
    2.740790473603819e-05,  -0.000105071513647063,  0.0004230023450529706,  -0.001833458667045431,
    0.009004288574881896,   -0.05736663926249348,   0.9312298594527122};
inline constexpr auto kArsinhSwitch = special::digit_switch<5>(kRanges, kArsinh);

}  // namespace qv::s07
