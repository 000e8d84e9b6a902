// Magnitude of a 32-bit integer for the integer magnitude searches. It is
// compared in 64 bits, so −2147483648 is the largest magnitude there is; the
// value reported for it saturates at 2147483647, the largest an integer holds.
#pragma once
#include <cstdint>

namespace qv::f16 {
inline std::int64_t int_magnitude(int v) { return v < 0 ? -static_cast<std::int64_t>(v) : v; }
inline int int_report(std::int64_t m) { return m > 2147483647 ? 2147483647 : static_cast<int>(m); }
}  // namespace qv::f16
