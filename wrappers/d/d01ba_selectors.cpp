// The rule selectors of d01bbf and d01baf: each returns its rule code in
// IFLAG; the trace layer logs its heading on entry and IFLAG on exit.
#include "qorvex/d01_rules.h"
#include "qv/routine.hpp"

namespace {
using namespace qv::desc;
constexpr qv::Routine kD01baz{.name = "D01BAZ", .args = args(out<int>("IFLAG"))};
constexpr qv::Routine kD01bay{.name = "D01BAY", .args = args(out<int>("IFLAG"))};
constexpr qv::Routine kD01bax{.name = "D01BAX", .args = args(out<int>("IFLAG"))};
constexpr qv::Routine kD01baw{.name = "D01BAW", .args = args(out<int>("IFLAG"))};
}  // namespace

extern "C" {
void d01bazt_(int* iflag) { qv::trace<kD01baz>(d01bazn_, iflag); }
void d01bayt_(int* iflag) { qv::trace<kD01bay>(d01bayn_, iflag); }
void d01baxt_(int* iflag) { qv::trace<kD01bax>(d01baxn_, iflag); }
void d01bawt_(int* iflag) { qv::trace<kD01baw>(d01bawn_, iflag); }
void d01baz_(int* iflag) { d01bazt_(iflag); }
void d01bay_(int* iflag) { d01bayt_(iflag); }
void d01bax_(int* iflag) { d01baxt_(iflag); }
void d01baw_(int* iflag) { d01bawt_(iflag); }
}  // extern "C"
