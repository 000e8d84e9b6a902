// Failures of the multiple-sequence transforms with caller-kept tables.
// Error 4 (a table never built) stays in the tables: no check reports it,
// since a table carries nothing but its check words to tell.
#pragma once
#include "qv/failure.hpp"

namespace qv::c06m {

inline constexpr Failure<int> kM{1, 99999, "** On entry, M = {I16}.\n** Constraint: M >= 1."};
inline constexpr Failure<int> kN{2, 99998, "** On entry, N = {I16}.\n** Constraint: N >= 1."};
inline constexpr Failure<Token> kInit{3, 99997, "** '{A1}' is an invalid value of INIT."};
inline constexpr Failure<Token> kNever{4, 99996, "** INIT = '{A1}', but TRIG array never initialized."};
inline constexpr Failure<Token> kTable{5, 99995, "** INIT = '{A1}', but N and TRIG array incompatible."};
inline constexpr Failure<Token> kDirect{6, 99994, "** '{A1}' is an invalid value of DIRECT."};

// c06fpf, c06fqf, c06frf, c06haf, c06hbf.
using TableFailures = Failures<kM, kN, kInit, kNever, kTable>;
// c06hcf, c06hdf.
using QuarterFailures = Failures<kM, kN, kInit, kNever, kTable, kDirect>;
// c06gqf, c06gsf.
using SizeFailures = Failures<kM, kN>;

}  // namespace qv::c06m

namespace qv::c06m {

// c06fuf: the table of the second dimension is checked first.
inline constexpr Failure<Token> kUfNever{4, 99995, "** INIT = '{A1}', but TRIG arrays never initialized."};
inline constexpr Failure<Token> kUfTrigN{5, 99994, "** INIT = '{A1}', but N and TRIGN array incompatible."};
inline constexpr Failure<Token> kUfTrigM{5, 99996, "** INIT = '{A1}', but M and TRIGM array incompatible."};
using TwoDimFailures = Failures<kM, kN, kInit, kUfNever, kUfTrigN, kUfTrigM>;

// c06fxf.
inline constexpr Failure<int> kN1{1, 99999, "** On entry, N1 = {I16}.\n** Constraint: N1 >= 1."};
inline constexpr Failure<int> kN2{2, 99998, "** On entry, N2 = {I16}.\n** Constraint: N2 >= 1."};
inline constexpr Failure<int> kN3{3, 99997, "** On entry, N3 = {I16}.\n** Constraint: N3 >= 1."};
inline constexpr Failure<Token> kXfInit{4, 99996, "** '{A1}' is an invalid value of INIT."};
inline constexpr Failure<Token> kXfNever{5, 99995, "** INIT = '{A1}', but TRIG arrays never initialized."};
inline constexpr Failure<Token> kXfTrig1{6, 99994, "** INIT = '{A1}', but N1 and TRIGN1 array incompatible."};
inline constexpr Failure<Token> kXfTrig2{6, 99993, "** INIT = '{A1}', but N2 and TRIGN2 array incompatible."};
inline constexpr Failure<Token> kXfTrig3{6, 99992, "** INIT = '{A1}', but N3 and TRIGN3 array incompatible."};
using ThreeDimFailures = Failures<kN1, kN2, kN3, kXfInit, kXfNever, kXfTrig1, kXfTrig2, kXfTrig3>;

}  // namespace qv::c06m
