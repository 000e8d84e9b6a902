// Failures of the Bessel and Airy functions of complex argument. Message
// codes follow 1000 + 100(e - 1) + 10 + k (qv::cbessel::message_code); a
// record carries one real in E13.5, two reals in 1PE13.5
// (qv::special::e13), a safe token for a character argument or an integer
// in 20 columns.
#pragma once
#include "qv/failure.hpp"

namespace qv::cbessel {

// J of complex argument (s17def).
inline constexpr Failure<double> kJFnu{1, 1010, "** On entry, FNU = {E13.5}.\n** Constraint: FNU >= 0.0."};
inline constexpr Failure<Token> kJScal{1, 1011, "** On entry, SCAL has an illegal value: SCAL = '{A1}'."};
inline constexpr Failure<int> kJN{1, 1012, "** On entry, N = {I16}.\n** Constraint: N >= 1."};
inline constexpr Failure<Num, Num> kJOverflow{2, 1110,
                                              "** No computation because aimag(Z) = {E13.5} > {E12.5}, SCAL = 'U'."};
inline constexpr Failure<Num, Num> kJPrecAbsZ{3, 1210, "** Results lack precision because abs(Z) = {E13.5} > {E13.5}."};
inline constexpr Failure<Num, Num> kJPrecFnu{3, 1211,
                                             "** Results lack precision because FNU+N-1 = {E13.5} > {E13.5}."};
inline constexpr Failure<Num, Num> kJBigAbsZ{4, 1310, "** No computation because abs(Z) = {E13.5} > {E13.5}."};
inline constexpr Failure<Num, Num> kJBigFnu{4, 1311, "** No computation because FNU+N-1 = {E13.5} > {E13.5}."};
inline constexpr Failure<> kJTermination{5, 1410, "** No computation -- algorithm termination condition not met."};
using S17defFailures =
    Failures<kJFnu, kJScal, kJN, kJOverflow, kJPrecAbsZ, kJPrecFnu, kJBigAbsZ, kJBigFnu, kJTermination>;

// Ai and Bi of complex argument (s17dgf, s17dhf).
inline constexpr Failure<Token> kAiryDeriv{1, 1010, "** On entry, DERIV has an illegal value: DERIV = '{A1}'."};
inline constexpr Failure<Token> kAiryScal{1, 1011, "** On entry, SCAL has an illegal value: SCAL = '{A1}'."};
inline constexpr Failure<> kAiOverflow{
    2, 1110, "** No computation because real(omega) too large, where omega = (2/3)*Z**(3/2)."};
inline constexpr Failure<> kAiOverflowK{
    2, 1111, "** No computation because real(omega) too large, where omega = (2/3)*Z**(3/2)."};
inline constexpr Failure<Num, Num> kAiryPrec{3, 1210, "** Results lack precision because abs(Z) = {E13.5} > {E13.5}."};
inline constexpr Failure<Num, Num> kAiryBig{4, 1310, "** No computation because abs(Z) = {E13.5} > {E13.5}."};
inline constexpr Failure<Num, Num> kAiryExp{4, 1311, "** No computation because abs(Z) = {E13.5} > {E13.5}."};
inline constexpr Failure<> kAiryTermination{5, 1410, "** No computation -- algorithm termination condition not met."};
using S17dgfFailures = Failures<kAiryDeriv, kAiryScal, kAiOverflow, kAiOverflowK, kAiryPrec, kAiryBig, kAiryExp,
                                kAiryTermination>;

inline constexpr Failure<Num> kBiOverflow{
    2, 1110, "** No computation because real(Z) = {E13.5} is too large when SCAL = 'U'."};
using S17dhfFailures =
    Failures<kAiryDeriv, kAiryScal, kBiOverflow, kAiryPrec, kAiryBig, kAiryExp, kAiryTermination>;

}  // namespace qv::cbessel
