// The one-step suite's process-wide saved state and the description pieces
// its entries share.
#pragma once
#include <array>

#include "d/d02p_failures.hpp"
#include "qorvex/types.h"
#include "qv/routine.hpp"

namespace qv::d02p {

// The four arrays every entry of the suite hands to its trace layer. Before
// the first setup the call-state words IWSAV(101..107) read -1.
struct Block {
    char cwsav[15][80];
    qv_logical lwsav[15];
    int iwsav[110];
    double rwsav[350];
};
Block& block();

inline constexpr int kCwsavLen = 80;

// CWSAV, LWSAV, IWSAV and RWSAV in a description.
constexpr auto save_arrays() {
    using namespace qv::desc;
    return args(inout<char>("CWSAV", ext::val(15)), inout<qv::logical>("LWSAV", ext::val(15)),
                inout<int>("IWSAV", ext::val(110)), inout<double>("RWSAV", ext::val(350)));
}

}  // namespace qv::d02p
