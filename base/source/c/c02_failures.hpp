// Failures of the polynomial zero finders.
#pragma once
#include "qv/failure.hpp"

namespace qv::c02 {

// ---- Laguerre's method, complex (c02aff) and real (c02agf) coefficients ----
namespace af {
inline constexpr Failure<int> kN{1, 99999, "** On entry, N = {I16}.\n** Constraint: N >= 1."};
inline constexpr Failure<> kLead{1, 99998,
                                 "** On entry, A(1,0) = 0.0 and A(2,0) = 0.0.\n"
                                 "** Constraint: A(1,0) /= 0.0 or A(2,0) /= 0.0."};
inline constexpr Failure<> kStall{2, 99997,
                                  "** The iterative procedure has failed to converge.\n"
                                  "** This error is very unlikely to occur. If it does, please contact QEV\n"
                                  "** immediately, as some basic assumption for the arithmetic has been violated."};
inline constexpr Failure<> kOverflow{3, 99996,
                                     "** C02AFF cannot evaluate P(z) near some of its zeros without overflow.\n"
                                     "** If this message occurs please contact QEV."};
using Set = Failures<kN, kLead, kStall, kOverflow>;
}  // namespace af

namespace ag {
inline constexpr Failure<int> kN{1, 99999, "** On entry, N = {I16}.\n** Constraint: N >= 1."};
inline constexpr Failure<> kLead{1, 99998, "** On entry, A(0) = 0.0.\n** Constraint: A(0) /= 0.0."};
inline constexpr Failure<> kOverflow{2, 99996,
                                     "** C02AGF cannot evaluate P(z) near some of its zeros without overflow.\n"
                                     "** If this message occurs please contact QEV."};
inline constexpr Failure<> kStall{3, 99997,
                                  "** The iterative procedure has failed to converge.\n"
                                  "** This error is very unlikely to occur. If it does, please contact QEV\n"
                                  "** immediately, as some basic assumption for the arithmetic has been violated."};
using Set = Failures<kN, kLead, kOverflow, kStall>;
}  // namespace ag

// ---- quadratic equations ----
namespace aj {
inline constexpr Failure<> kA0{1, 99999, "** On entry, A = 0.0."};
inline constexpr Failure<> kAB0{2, 99998, "** On entry, A = 0.0 and B = 0.0."};
inline constexpr Failure<double, double, double> kCB{3, 99997,
                                                     "** On entry, A = 0.0 and the root -C/B overflows:\n"
                                                     "** A = {D13.5}, C = {D13.5} and B = {D13.5}."};
inline constexpr Failure<double, double, double> kBA{4, 99996,
                                                     "** On entry, C = 0.0 and the root -B/A overflows:\n"
                                                     "** C = {D13.5}, B = {D13.5} and A = {D13.5}."};
inline constexpr Failure<double, double, double> kBig{5, 99995,
                                                      "** On entry, B is so large that B**2 is indistinguishable\n"
                                                      "** from (B**2-4*A*C) and the root -B/A overflows:\n"
                                                      "** B = {D13.5}, A = {D13.5} and C = {D13.5}."};
using Set = Failures<kA0, kAB0, kCB, kBA, kBig>;
}  // namespace aj

namespace ah {
inline constexpr Failure<> kA0{1, 99999, "** On entry, (AR,AI) = (0,0)."};
inline constexpr Failure<> kAB0{2, 99998, "** On entry, (AR,AI) = (0,0) and (BR,BI) = (0,0)."};
inline constexpr Failure<double, double, double, double, double, double> kCB{
    3, 99997,
    "** On entry, (AR,AI) = (0,0) and the root -(CR,CI)/(BR,BI) overflows:\n"
    "** AR = {D13.5}, CR = {D13.5}, BR = {D13.5}\n"
    "** AI = {D13.5}, CI = {D13.5} and BI = {D13.5}."};
inline constexpr Failure<double, double, double, double, double, double> kBA{
    4, 99996,
    "** On entry, (CR,CI) = (0,0) and the root -(BR,BI)/(AR,AI) overflows:\n"
    "** CR = {D13.5}, BR = {D13.5}, AR = {D13.5}\n"
    "** CI = {D13.5}, BI = {D13.5} and AI = {D13.5}."};
inline constexpr Failure<double, double, double, double, double, double, double> kBig{
    5, 99995,
    "** On entry, B is so large that B**2 is indistinguishable\n"
    "** from (B**2-4*A*C) and the root -(BR,BI)/(AR,AI) overflows:\n"
    "** B = max(abs(BR),abs(BI)) = {D13.5}\n"
    "** A = max(abs(AR),abs(AI)) = {D13.5}\n"
    "** C = max(abs(CR),abs(CI)) = {D13.5}\n"
    "** BR = {D13.5} BI = {D13.5} AR = {D13.5} AI = {D13.5}."};
using Set = Failures<kA0, kAB0, kCB, kBA, kBig>;
}  // namespace ah

// ---- cubics and quartics ----
namespace ak {
inline constexpr Failure<> kForm{2, 99998, "** The companion matrix H cannot be formed without overflow."};
inline constexpr Failure<> kU{1, 99999, "** On entry, U = 0.0."};
inline constexpr Failure<> kE{1, 99999, "** On entry, E = 0.0."};
inline constexpr Failure<> kUc{1, 99999, "** On entry, U = (0.0,0.0)."};
inline constexpr Failure<> kEc{1, 99999, "** On entry, E = (0.0,0.0)."};
inline constexpr Failure<> kQrReal{3, 99997, "** Failure to converge in F08PEF."};
inline constexpr Failure<> kQrCplx{3, 99997, "** Failure to converge in F08PSF."};
using AkSet = Failures<kU, kForm, kQrReal>;
using AlSet = Failures<kE, kForm, kQrReal>;
using AmSet = Failures<kUc, kForm, kQrCplx>;
using AnSet = Failures<kEc, kForm, kQrCplx>;
}  // namespace ak

}  // namespace qv::c02
