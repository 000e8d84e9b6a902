// Shared pieces of the chapter's descriptions.
#pragma once
#include "m/m01_failures.hpp"
#include "qorvex/types.h"
#include "qv/routine.hpp"

namespace qv::m01 {

// An engine that also returns its error number, called as a subroutine by
// its trace layer (the number is already in the error argument, and a
// trace shows no function value for it).
template <auto Engine>
inline constexpr auto as_subroutine = [](auto... a) { Engine(a...); };

}  // namespace qv::m01
