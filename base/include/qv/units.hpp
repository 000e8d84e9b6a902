// The two process-wide message units and the record writer.
#pragma once
#include <atomic>
#include <string_view>

namespace qv {

// Error unit NERR and advisory unit NADV, 6 (standard output) at load. Plain
// process-wide settings: relaxed atomics only keep concurrent use defined.
inline std::atomic<int> g_error_unit{6};
inline std::atomic<int> g_advisory_unit{6};

inline int error_unit() { return g_error_unit.load(std::memory_order_relaxed); }
inline int advisory_unit() { return g_advisory_unit.load(std::memory_order_relaxed); }

// The record writer: nothing for a negative unit; trailing blanks cut but at
// least one character kept (a length of 0 gives an empty record); flushed.
void write_record(int unit, std::string_view rec);

}  // namespace qv
