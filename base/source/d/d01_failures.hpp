// Failures of the adaptive one-dimensional quadrature routines. Reals travel
// in the records in 1PE form (one digit before the point) and are shown in
// the messages in D form.
#pragma once
#include "qv/failure.hpp"
#include "qv/record.hpp"

namespace qv::d01 {

// The record forms of the reals: tolerances (1PE8.1), subinterval ends
// (1PE15.7) and the limits of d01alf (1PE13.5).
inline RecValue tol_rec(double v) { return RecValue::scaled(v, 8, 1); }
inline RecValue end_rec(double v) { return RecValue::scaled(v, 15, 7); }
inline RecValue limit_rec(double v) { return RecValue::scaled(v, 13, 5); }

#define QV_D01_CAPACITY "** The maximum number of subdivisions (LIMIT) has been reached:\n"
#define QV_D01_ROUNDOFF                                                          \
    "** Round-off error prevents the requested tolerance from being achieved:\n" \
    "** EPSABS = {D8.1} and EPSREL = {D8.1}."
#define QV_D01_BAD "** Extremely bad integrand behaviour occurs around the sub-interval\n"
#define QV_D01_EXTRAP "** Round-off error is detected in the extrapolation table."
#define QV_D01_DIVERGE "** The integral is probably divergent or slowly convergent."
#define QV_D01_LW "** On entry, LW = {I16}.\n** Constraint: LW >= 4."
#define QV_D01_LIW "** On entry, LIW = {I16}.\n** Constraint: LIW >= 1."

// d01ajf and d01atf (the same table).
namespace aj {
inline constexpr Failure<int, int, int> kCapacity{1, 99997,
                                                  QV_D01_CAPACITY "** LIMIT = {I16}, LW = {I16} and LIW = {I16}."};
inline constexpr Failure<Num, Num> kRoundoff{2, 99996, QV_D01_ROUNDOFF};
inline constexpr Failure<Num, Num> kBad{3, 99995, QV_D01_BAD "** ({D15.7} , {D15.7} )."};
inline constexpr Failure<> kExtrap{4, 99994, QV_D01_EXTRAP};
inline constexpr Failure<> kDiverge{5, 99993, QV_D01_DIVERGE};
inline constexpr Failure<int> kLw{6, 99999, QV_D01_LW};
inline constexpr Failure<int> kLiw{6, 99998, QV_D01_LIW};
using Set = Failures<kCapacity, kRoundoff, kBad, kExtrap, kDiverge, kLw, kLiw>;
}  // namespace aj

// d01akf.
namespace ak {
inline constexpr Failure<int, int, int> kCapacity{1, 99997,
                                                  QV_D01_CAPACITY "** LIMIT = {I16}, LW = {I16} and LIW = {I16}."};
inline constexpr Failure<Num, Num> kRoundoff{2, 99996, QV_D01_ROUNDOFF};
inline constexpr Failure<Num, Num> kBad{3, 99995, QV_D01_BAD "** ({D15.7}, {D15.7})."};
inline constexpr Failure<int> kLw{4, 99999, QV_D01_LW};
inline constexpr Failure<int> kLiw{4, 99998, QV_D01_LIW};
using Set = Failures<kCapacity, kRoundoff, kBad, kLw, kLiw>;
}  // namespace ak

// d01alf.
namespace al {
inline constexpr Failure<int, int, int, int> kCapacity{
    1, 99996, QV_D01_CAPACITY "** LIMIT = {I16} LW = {I16}\n** LIW = {I16} NPTS = {I16}."};
inline constexpr Failure<Num, Num> kRoundoff{2, 99995, QV_D01_ROUNDOFF};
inline constexpr Failure<Num, Num> kBad{3, 99994, QV_D01_BAD "** ({D15.7} , {D15.7} )."};
inline constexpr Failure<> kExtrap{4, 99993, QV_D01_EXTRAP};
inline constexpr Failure<> kDiverge{5, 99992, QV_D01_DIVERGE};
inline constexpr Failure<int> kNpts{6, 99999, "** On entry, NPTS = {I16}.\n** Constraint: NPTS >= 0."};
inline constexpr Failure<int, int> kLimit{6, 99990,
                                          "** On entry, LIMIT = {I16} and NPTS = {I16}.\n"
                                          "** Constraint: LIMIT > NPTS."};
inline constexpr Failure<Num, Num> kOutside{6, 99991,
                                            "** On entry, break points are specified outside (A,B):\n"
                                            "** A = {D13.5} and B = {D13.5}."};
inline constexpr Failure<int, int> kLw{7, 99998,
                                       "** On entry, LW is too small.\n** LW = {I16}.\n"
                                       "** Minimum possible dimension:{I16}."};
inline constexpr Failure<int, int> kLiw{7, 99997,
                                        "** On entry, LIW is too small.\n** LIW = {I16}.\n"
                                        "** Minimum possible dimension:{I16}."};
using Set = Failures<kCapacity, kRoundoff, kBad, kExtrap, kDiverge, kNpts, kLimit, kOutside, kLw, kLiw>;
}  // namespace al

// d01amf.
namespace am {
inline constexpr Failure<int, int, int> kCapacity{1, 99996,
                                                  QV_D01_CAPACITY "** LIMIT = {I16}, LW = {I16} and LIW = {I16}."};
inline constexpr Failure<Num, Num> kRoundoff{2, 99995, QV_D01_ROUNDOFF};
inline constexpr Failure<Num, Num> kBad{3, 99994, QV_D01_BAD "** ({D15.7},{D15.7})."};
inline constexpr Failure<Num, Num, Num, Num> kBad2{
    3, 99993,
    "** Extremely bad integrand behaviour occurs around one of the sub-intervals\n"
    "** ({D15.7},{D15.7}) or ({D15.7},{D15.7})."};
inline constexpr Failure<> kExtrap{4, 99992, QV_D01_EXTRAP};
inline constexpr Failure<> kDiverge{5, 99991, QV_D01_DIVERGE};
inline constexpr Failure<int> kLw{6, 99999, QV_D01_LW};
inline constexpr Failure<int> kLiw{6, 99998, QV_D01_LIW};
inline constexpr Failure<int> kInf{6, 99997, "** On entry, INF = {I16}.\n** Constraint: INF = -1, 1 or 2."};
using Set = Failures<kCapacity, kRoundoff, kBad, kBad2, kExtrap, kDiverge, kLw, kLiw, kInf>;
}  // namespace am

// d01auf.
namespace au {
inline constexpr Failure<int, int, int> kCapacity{1, 99997,
                                                  QV_D01_CAPACITY "** LIMIT = {I16}, LW = {I16} and LIW = {I16}."};
inline constexpr Failure<Num, Num> kRoundoff{2, 99996, QV_D01_ROUNDOFF};
inline constexpr Failure<Num, Num> kBad{3, 99995, QV_D01_BAD "** ({D15.7} , {D15.7} )."};
inline constexpr Failure<int> kKey{4, 99994, "** On entry, KEY = {I16}.\n** Constraint: KEY >= 1 and KEY <= 6."};
inline constexpr Failure<int> kLw{5, 99999, QV_D01_LW};
inline constexpr Failure<int> kLiw{5, 99998, QV_D01_LIW};
using Set = Failures<kCapacity, kRoundoff, kBad, kKey, kLw, kLiw>;
}  // namespace au

#define QV_D01_LIW2 "** On entry, LIW = {I16}.\n** Constraint: LIW >= 2."
#define QV_D01_KEY_LO "** On entry, KEY = {I16}.\n** Constraint: KEY >= 1."
#define QV_D01_LIMIT_LW_LIW "** LIMIT = {I16}, LW = {I16} and LIW = {I16}."

// d01anf (sine and cosine weights).
namespace an {
inline constexpr Failure<int, int, int> kCapacity{1, 99997, QV_D01_CAPACITY QV_D01_LIMIT_LW_LIW};
inline constexpr Failure<Num, Num> kRoundoff{2, 99996, QV_D01_ROUNDOFF};
inline constexpr Failure<Num, Num> kBad{3, 99995, QV_D01_BAD "** ({D15.7} , {D15.7} )."};
inline constexpr Failure<> kExtrap{4, 99994, QV_D01_EXTRAP};
inline constexpr Failure<> kDiverge{5, 99993, QV_D01_DIVERGE};
inline constexpr Failure<int> kKey{6, 99992, "** On entry, KEY = {I16}.\n** Constraint: KEY >= 1 and KEY <= 2."};
inline constexpr Failure<int> kLw{7, 99999, QV_D01_LW};
inline constexpr Failure<int> kLiw{7, 99998, QV_D01_LIW2};
using Set = Failures<kCapacity, kRoundoff, kBad, kExtrap, kDiverge, kKey, kLw, kLiw>;
}  // namespace an

// The reals of d01apf's argument failures and d01asf's subinterval and
// cycle ends travel in 1PE12.4.
inline RecValue arg_rec(double v) { return RecValue::scaled(v, 12, 4); }

// d01apf (algebraic-logarithmic end-point weights).
namespace ap {
inline constexpr Failure<int, int, int> kCapacity{1, 99992, QV_D01_CAPACITY QV_D01_LIMIT_LW_LIW};
inline constexpr Failure<Num, Num> kRoundoff{2, 99991, QV_D01_ROUNDOFF};
inline constexpr Failure<Num, Num> kBad{3, 99990, QV_D01_BAD "** ({D15.7} , {D15.7} )."};
inline constexpr Failure<Num, Num> kRange{4, 99999, "** On entry, B = {E12.4} and A = {E12.4}.\n** Constraint: B > A."};
inline constexpr Failure<Num> kAlfa{4, 99998, "** On entry, ALFA = {E12.4}.\n** Constraint: ALFA > -1.0."};
inline constexpr Failure<Num> kBeta{4, 99997, "** On entry, BETA = {E12.4}.\n** Constraint: BETA > -1.0."};
inline constexpr Failure<int> kKeyLo{4, 99996, QV_D01_KEY_LO};
inline constexpr Failure<int> kKeyHi{4, 99995, "** On entry, KEY = {I16}.\n** Constraint: KEY <= 4."};
inline constexpr Failure<int> kLw{5, 99994, "** On entry, LW = {I16}.\n** Constraint: LW >= 8."};
inline constexpr Failure<int> kLiw{5, 99993, QV_D01_LIW2};
using Set = Failures<kCapacity, kRoundoff, kBad, kRange, kAlfa, kBeta, kKeyLo, kKeyHi, kLw, kLiw>;
}  // namespace ap

// d01aqf (Cauchy principal value).
namespace aq {
inline constexpr Failure<int, int, int> kCapacity{1, 99997, QV_D01_CAPACITY QV_D01_LIMIT_LW_LIW};
inline constexpr Failure<Num, Num> kRoundoff{2, 99996, QV_D01_ROUNDOFF};
inline constexpr Failure<Num, Num> kBad{3, 99995, QV_D01_BAD "** ({D15.7} , {D15.7} )."};
inline constexpr Failure<Num, Num, Num> kPole{4, 99994,
                                              "** On entry, A = {D13.5}, B = {D13.5} and C = {D13.5}.\n"
                                              "** Constraint: C /= A and C /= B."};
inline constexpr Failure<int> kLw{5, 99999, QV_D01_LW};
inline constexpr Failure<int> kLiw{5, 99998, QV_D01_LIW};
using Set = Failures<kCapacity, kRoundoff, kBad, kPole, kLw, kLiw>;
}  // namespace aq

// d01asf (Fourier integrals over [A, infinity)). The ends of a cycle or a
// subinterval travel in 1PE12.4.
namespace as {
inline constexpr Failure<int, int, int> kCapacity{1, 99994, QV_D01_CAPACITY QV_D01_LIMIT_LW_LIW};
inline constexpr Failure<Num> kRoundoff{
    2, 99993, "** Round-off error prevents the requested tolerance from being achieved:\n** EPSABS = {D8.1}."};
inline constexpr Failure<Num, Num> kBad{3, 99987, QV_D01_BAD "** ({E12.4}, {E12.4})."};
inline constexpr Failure<> kExtrap{4, 99992, QV_D01_EXTRAP};
inline constexpr Failure<> kDiverge{5, 99991, QV_D01_DIVERGE};
inline constexpr Failure<int> kKeyLo{6, 99999, QV_D01_KEY_LO};
inline constexpr Failure<int> kKeyHi{6, 99998, "** On entry, KEY = {I16}.\n** Constraint: KEY <= 2."};
inline constexpr Failure<int> kLimlst{6, 99997, "** On entry, LIMLST = {I16}.\n** Constraint: LIMLST >= 3."};
inline constexpr Failure<int, Num, Num> kCycle{7, 99990,
                                               "** Bad integration behaviour occurs within interval K:\n"
                                               "** K = {I10}: ({E12.4}, {E12.4}).\n"
                                               "** Inspect IERLST for more details."};
inline constexpr Failure<int> kCycles{8, 99989,
                                      "** The maximum number of intervals (LIMLST) has been reached:\n"
                                      "** LIMLST = {I16}.\n** Inspect IERLST for more details."};
inline constexpr Failure<> kNoConv{9, 99988,
                                   "** Extrapolation does not converge to the requested accuracy.\n"
                                   "** Inspect IERLST for more details."};
inline constexpr Failure<int> kLw{10, 99996, QV_D01_LW};
inline constexpr Failure<int> kLiw{10, 99995, QV_D01_LIW2};
using Set = Failures<kCapacity, kRoundoff, kBad, kExtrap, kDiverge, kKeyLo, kKeyHi, kLimlst, kCycle, kCycles, kNoConv,
                     kLw, kLiw>;
}  // namespace as

#undef QV_D01_LIW2
#undef QV_D01_KEY_LO
#undef QV_D01_LIMIT_LW_LIW
#undef QV_D01_CAPACITY
#undef QV_D01_ROUNDOFF
#undef QV_D01_BAD
#undef QV_D01_EXTRAP
#undef QV_D01_DIVERGE
#undef QV_D01_LW
#undef QV_D01_LIW

}  // namespace qv::d01
