// Shared helpers of the tridiagonal eigensolvers (chapter f08j): the
// parameter-error report, 1-based views and the machine constants they read.
#pragma once
#include <cstddef>

#include "qorvex/f08_tri.h"
#include "qorvex/frame.h"

namespace qv::trid {

using idx = std::ptrdiff_t;

inline int max1(int v) { return v > 1 ? v : 1; }

// INFO = -pos and the reporter under the routine's error name.
inline void report(int* info, const char* name, int pos) {
    *info = -pos;
    int p = pos;
    int len = 0;
    while (name[len] != '\0') ++len;
    f06aazn_(name, &p, len);
}

// Upper-cased first letter of a selector argument.
inline char up(const char* c) {
    const char ch = *c;
    return (ch >= 'a' && ch <= 'z') ? static_cast<char>(ch - 'a' + 'A') : ch;
}

}  // namespace qv::trid
