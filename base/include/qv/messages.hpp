// The message side of the error protocol, for the frame and its tests: the
// table of enrolled routines and the lines a record's message renders to.
#pragma once
#include <string>
#include <vector>

#include "qv/routine.hpp"

namespace qv::detail {

// The routines whose entries were loaded, in load order.
struct RoutineList {
    const RoutineInfo* data;
    int size;
};
RoutineList routines();

// The lines of the message of error number ierr that the record in errbuf
// selects, as the error exit writes them (before they are cut to 80
// columns); `filled` (when given) is set to whether every field of the text
// took a value of the record.
// `reported` (when given) receives the IFAIL the matched message names, if any.
std::vector<std::string> message_lines(const RoutineInfo& r, int ierr, const char* errbuf, bool* filled = nullptr,
                                       int* reported = nullptr);

}  // namespace qv::detail
