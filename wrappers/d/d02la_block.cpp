// The Runge-Kutta-Nystrom suite's saved state: internal static storage,
// zero at load time, touched only by the suite's entries.
#include "d02la_routines.hpp"

namespace qv::d02la {
namespace {
constinit Block g_block{};
}  // namespace
Block& block() { return g_block; }
}  // namespace qv::d02la
