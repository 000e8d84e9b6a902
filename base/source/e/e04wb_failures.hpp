// Failures of the save-array initialiser e04wbf.
#pragma once
#include "qv/failure.hpp"

namespace qv::e04wb {

// An option-set name the initialiser does not know. The entry maps RNAME
// first, so only internal callers meet it from the engine; the record carries
// the name as a token.
inline constexpr Failure<Unshown<Token>> kName{1, 99999, "** On entry, RNAME had an illegal value."};
inline constexpr Failure<int, int, int, int> kShort{
    2, 99998,
    "** One or more of the save array lengths is too small. Supplied values are:\n"
    "** LCWSAV = {I16}, LLWSAV = {I16},\n"
    "** LIWSAV = {I16} and LRWSAV = {I16}."};

using Set = Failures<kName, kShort>;

}  // namespace qv::e04wb
