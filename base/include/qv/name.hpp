// A fixed name with its length, for a character argument passed on with its
// hidden length: both come from the one literal, never counted by hand.
//
//   constexpr qv::Name name{"F06YJF/DTRSM"};
//   f06yjft_(..., b, ldb, name.str, 1, 1, 1, 1, name.len);
#pragma once
#include <cstddef>

namespace qv {

struct Name {
    const char* str;
    int len;
    template <std::size_t N>
    consteval Name(const char (&s)[N]) : str(s), len(static_cast<int>(N - 1)) {}
};

}  // namespace qv
