// The Runge-Kutta-Nystrom suite's process-wide saved state and the
// description pieces its entries share.
#pragma once
#include "d/d02la_failures.hpp"
#include "qorvex/types.h"
#include "qv/routine.hpp"

namespace qv::d02la {

// LWSAV, IWSAV and RWSAV of the suite: zero until a routine writes them.
struct Block {
    qv_logical lwsav[10];
    int iwsav[60];
    double rwsav[400];
};
Block& block();

constexpr auto lwsav() { return qv::desc::inout<qv::logical>("LWSAV", qv::ext::val(10)); }
constexpr auto iwsav() { return qv::desc::inout<int>("IWSAV", qv::ext::val(60)); }
constexpr auto rwsav() { return qv::desc::inout<double>("RWSAV", qv::ext::val(400)); }

}  // namespace qv::d02la
