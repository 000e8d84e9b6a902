// Shared pieces of the coordinate-storage engines: the checker's verdict as a
// failure of the calling routine, and the one-letter arguments.
#pragma once
#include <algorithm>

#include "f/f11_failures.hpp"
#include "qorvex/f11_coo.h"
#include "qv/record.hpp"

namespace qv::f11 {

// The first character of a one-letter argument, upper case; a blank when the
// caller passed none.
inline char upper_letter(const char* s, int len) {
    const char c = len > 0 ? s[0] : ' ';
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}
inline Token letter_token(const char* s, int len) { return Token{s, std::min(len, 1)}; }

// Runs the storage checker and turns a nonzero code into the member's
// failure: codes 1 to 3 are argument errors (2), codes 4 to 7 structure
// errors (3). kCount is the member's NNZ bound, kColumn its column rule and
// kDup its duplicate message. Returns false after a failure.
template <auto& kCount, auto& kColumn, auto& kDup, class Set>
bool storage_ok(Record<Set>& rec, const int* n, const int* nnz, const int* irow, const int* icol, bool lower) {
    const qv_logical flag = lower ? 1 : 0;
    int pos = 0, code = 0;
    f11jazn_(n, nnz, irow, icol, &flag, &pos, &code);
    const int k = pos - 1;
    switch (code) {
    case 0: return true;
    case 1: return rec.template fail<kN>(*n), false;
    case 2: return rec.template fail<kNnz>(*nnz), false;
    case 3: return rec.template fail<kCount>(*nnz, *n), false;
    case 4: return rec.template fail<kIrow>(pos, irow[k], *n), false;
    case 5: return rec.template fail<kColumn>(pos, icol[k], lower ? irow[k] : *n), false;
    case 6: return rec.template fail<kOutOfOrder>(pos), false;
    default: return rec.template fail<kDup>(pos), false;
    }
}

}  // namespace qv::f11
