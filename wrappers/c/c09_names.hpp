// The wavelet entries' option parsing: wavelet names to codes and the
// first letters of WTRANS and MODE, upper-cased by the string normaliser.
#pragma once
#include <cstring>
#include <string_view>

#include "qorvex/frame.h"

namespace qv::c09 {

// The code of a wavelet name (its first seven characters, normalised), or 0.
inline int wavelet_code(const char* s, int len) {
    static constexpr struct {
        std::string_view name;
        int code;
    } kNames[] = {{"HAAR", 101},    {"DB2", 102},     {"DB3", 103},     {"DB4", 104},     {"DB5", 105},
                  {"DB6", 106},     {"DB7", 107},     {"DB8", 108},     {"DB9", 109},     {"DB10", 110},
                  {"BIOR1.1", 311}, {"BIOR1.3", 313}, {"BIOR1.5", 315}, {"BIOR2.2", 322}, {"BIOR2.4", 324},
                  {"BIOR2.6", 326}, {"BIOR2.8", 328}, {"BIOR3.1", 331}, {"BIOR3.3", 333}, {"BIOR3.5", 335},
                  {"BIOR3.7", 337}, {"MORLET", 11},   {"DGAUSS", 12},   {"MEXHAT", 13}};
    char b[7];
    std::memset(b, ' ', sizeof b);
    std::memcpy(b, s, static_cast<std::size_t>(len < 7 ? (len < 0 ? 0 : len) : 7));
    e04nsun_(b, 7);
    std::string_view v(b, 7);
    v = v.substr(0, v.find_last_not_of(' ') + 1);
    for (const auto& e : kNames)
        if (e.name == v) return e.code;
    return 0;
}

// The code of an option's first letter among `letters` (1, 2, ...), or 0.
inline int letter_code(const char* s, int len, std::string_view letters) {
    char c = len > 0 ? s[0] : ' ';
    e04nsun_(&c, 1);
    const std::size_t at = letters.find(c);
    return c == ' ' || at == std::string_view::npos ? 0 : static_cast<int>(at) + 1;
}

}  // namespace qv::c09
