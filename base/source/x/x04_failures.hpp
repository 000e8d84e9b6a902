// Failures of the unit routines: connecting (x04acf) and disconnecting
// (x04adf) a file, direct access on a free unit (x04acxn), reading a record
// (x04bbf).
#pragma once
#include "qv/failure.hpp"

namespace qv::units {

inline constexpr Failure<int> kMode{1, 99999, "** On entry, MODE = {I16}.\n** Constraint: 0 <= MODE <= 2."};
inline constexpr Failure<Token, int> kOpenRead{2, 99997, "** Cannot open file '{A}' for reading on channel {I16}."};
inline constexpr Failure<Token, int> kOpenWrite{3, 99998, "** Cannot open file '{A}' for writing on channel {I16}."};
inline constexpr Failure<Token, int> kOpenAppend{4, 99996,
                                                 "** Cannot open file '{A}' for appending on channel {I14}."};
using X04acfFailures = Failures<kMode, kOpenRead, kOpenWrite, kOpenAppend>;

inline constexpr Failure<int> kClose{1, 99999, "** Cannot close file associated with channel {I16}."};
using X04adfFailures = Failures<kClose>;

// x04acxn's callers read its error number only; the record carries no value.
inline constexpr Failure<> kDirectMode{2, 0, "** On entry, MODE is not 0 or 1."};
inline constexpr Failure<> kDirectOpen{3, 0, "** Cannot open the file for direct access."};
using X04acxnFailures = Failures<kDirectMode, kDirectOpen>;

inline constexpr Failure<> kEndOfFile{1, 99998, "** End-of-file detected in a READ statement."};
using X04bbfFailures = Failures<kEndOfFile>;

}  // namespace qv::units
