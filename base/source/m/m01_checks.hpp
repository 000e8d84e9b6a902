// Argument checks shared by the engines of the chapter, in the order every
// engine makes them: M2, M1, their order; ORDER by its first character;
// the key columns and the element length of character data.
#pragma once
#include <algorithm>

#include "m/m01_elements.hpp"
#include "m/m01_failures.hpp"
#include "qv/record.hpp"

namespace qv::m01 {

// True when the stretch M1:M2 is valid; otherwise the record is written.
// OrderFailure is the routine's own M1 > M2 failure.
template <const auto& OrderFailure = kM1M2, class Set>
bool stretch_ok(Record<Set>& rec, int m1, int m2) {
    if (m2 < 1) return rec.template fail<kM2>(m2), false;
    if (m1 < 1) return rec.template fail<kM1>(m1), false;
    if (m1 > m2) return rec.template fail<OrderFailure>(m1, m2), false;
    return true;
}

// ORDER's first character is A or a, or the descending letter in either case.
inline bool order_ok(const char* order, int order_len, char descending) {
    const char c = first_char(order, order_len);
    return c == 'A' || c == 'a' || c == descending || c == descending + ('a' - 'A');
}
inline bool is_descending(const char* order, int order_len, char descending) {
    const char c = first_char(order, order_len);
    return c == descending || c == descending + ('a' - 'A');
}
// ORDER in the record: the token of its first character.
inline Token order_token(const char* order, int order_len) { return Token{order, std::min(order_len, 1)}; }

// L1:L2 inside an element of LEN characters.
template <class Set>
bool columns_ok(Record<Set>& rec, int l1, int l2, int len) {
    if (l2 < 1) return rec.template fail<kL2>(l2), false;
    if (l1 < 1) return rec.template fail<kL1>(l1), false;
    if (l1 > l2) return rec.template fail<kL1L2>(l1, l2), false;
    if (len < l2) return rec.template fail<kL2Len>(l2, len), false;
    return true;
}

}  // namespace qv::m01
