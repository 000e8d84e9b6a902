// The number lexer: is the first word of a string an integer, a fixed-point
// real or a real with an exponent?
#include <cstring>

#include "qorvex/frame.h"

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_letter(char c) { return c == 'e' || c == 'E' || c == 'd' || c == 'D'; }
bool is_sign(char c) { return c == '+' || c == '-'; }

}  // namespace

extern "C" void e05jhsn_(const char* string, int* isint, int* isreal, int* isexp, int* ierr, int string_len) {
    *isint = *isreal = *isexp = 0;
    const int len = string_len > 0 ? string_len : 0;
    int b = 0;
    while (b < len && string[b] == ' ') ++b;
    if (b == len || !(is_digit(string[b]) || string[b] == '.' || is_sign(string[b]))) return;
    int e = b;
    while (e < len && string[e] != ' ') ++e;
    for (int i = b; i < e; ++i) {
        const char c = string[i];
        if (!(is_digit(c) || c == '.' || is_letter(c) || is_sign(c))) {
            *ierr = -4;
            return;
        }
    }
    // A digit, or a point followed by a digit, after an optional sign.
    const int s = b + (is_sign(string[b]) ? 1 : 0);
    if (!(s < e && (is_digit(string[s]) || (string[s] == '.' && s + 1 < e && is_digit(string[s + 1]))))) {
        *ierr = -4;
        return;
    }
    // Cut before the second point or the third sign.
    int points = 0, signs = 0;
    for (int i = b; i < e; ++i) {
        if (string[i] == '.' && ++points == 2) { e = i; break; }
        if (is_sign(string[i]) && ++signs == 3) { e = i; break; }
    }
    if (is_sign(string[e - 1]) && e - 1 > b) --e;     // a trailing sign is dropped

    bool exponent = false, by_sign = false, letter_seen = false, point = false;
    int signs_after_first = 0;
    for (int i = s; i < e; ++i) {
        const char c = string[i];
        if (is_letter(c)) {
            if (i == s || i == e - 1 || exponent) { *ierr = -4; return; }
            exponent = letter_seen = true;
        } else if (is_sign(c)) {
            if (++signs_after_first > 1 || by_sign) { *ierr = -4; return; }
            if (!letter_seen) {
                if (i == e - 1) { *ierr = -4; return; }
                exponent = by_sign = true;
            }
        } else if (c == '.') {
            if (exponent || point) { *ierr = -4; return; }
            point = true;
        }
    }
    if (exponent) *isexp = 1;
    else if (point) *isreal = 1;
    else *isint = 1;
}
