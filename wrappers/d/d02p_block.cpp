// The one-step suite's saved state: internal static storage, touched only by
// the suite's entries. Nothing runs at load time.
#include "d02p_routines.hpp"

namespace qv::d02p {
namespace {
constinit Block g_block = [] {
    Block b{};
    for (auto& line : b.cwsav)
        for (char& ch : line) ch = ' ';
    for (int k = 100; k < 107; ++k) b.iwsav[k] = -1;
    return b;
}();
}  // namespace
Block& block() { return g_block; }
}  // namespace qv::d02p
