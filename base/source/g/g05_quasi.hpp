// Shared pieces of the quasi-random routines.
#pragma once

namespace qv::g05q {

// Position of the lowest zero bit of n (the Gray-code step of point n).
inline int low_zero(unsigned n) { return __builtin_ctz(~n); }

// Sequence counters may not pass 2^31 - 2: n points more from count k are
// refused when k >= 2^31 - 1 - n (every negative n too).
inline bool too_many(long long k, long long n) { return n < 0 || k >= 2147483647LL - n; }

}  // namespace qv::g05q
