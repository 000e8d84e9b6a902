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
