// The guard in front of the Fortran run time's formatting: caller-supplied
// formats are data, and some formats the run time does not survive.
#include <string_view>
#include <vector>

#include "qv/fortran_io.hpp"

namespace qv::io {

namespace {
// Limits well inside what the run time handles quickly; no sensible element
// format comes near them.
constexpr long long kMaxNumber = 99999;  // any width, digit count, scale factor, position or count
constexpr int kMaxDepth = 6;             // parentheses, the outer ones included
constexpr long long kMaxRepeat = 1000000;  // product of the repeat counts of nested groups
constexpr long long kMaxScale = 20;      // scale factor kP, either sign

bool is_digit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

bool format_is_safe(std::string_view f) {
    const int len = static_cast<int>(f.size());
    std::vector<long long> repeats;
    long long product = 1;
    // The number just read (blanks inside it are insignificant to the run
    // time) and whether it stood on its own after a separator.
    long long number = -1;
    bool standalone = false, after_separator = true;
    char previous = ' ';  // the last character outside texts other than a blank
    for (int i = 0; i < len; ++i) {
        const char c = f[i];
        if (is_digit(c)) {
            if (number < 0) {
                number = 0;
                standalone = after_separator;
            }
            number = number * 10 + (c - '0');
            if (number > kMaxNumber) return false;
            continue;
        }
        if (c == ' ') continue;
        const long long n = number;
        const bool n_standalone = standalone;
        const char before = previous;
        previous = c;
        number = -1;
        after_separator = c == ',' || c == '(' || c == ')' || c == '/' || c == ':';
        if (c == '\'' || c == '"') {
            int j = i + 1;
            for (;; ++j) {
                if (j >= len) return false;          // the text never closes
                if (f[j] == c) {
                    if (j + 1 < len && f[j + 1] == c) { ++j; continue; }
                    break;
                }
            }
            i = j;
            continue;
        }
        if (c == 'H' || c == 'h') {
            if (n < 0) continue;
            // A count glued to a descriptor is read one way here and perhaps
            // another by the run time; only a count after a separator is
            // taken, and its text must lie inside the format.
            if (!n_standalone || n > len - i - 1) return false;
            i += static_cast<int>(n);
            continue;
        }
        // Character and logical editing of a number: the run time accepts
        // them and writes the value's bytes or a truth value.
        if (c == 'A' || c == 'a') return false;
        if ((c == 'L' || c == 'l') && before != 'T' && before != 't') return false;
        // A scale factor multiplies the value in F editing; the run time
        // fails badly once the product has some 400 digits.
        if ((c == 'P' || c == 'p') && n > kMaxScale) return false;
        if (c == '(') {
            // Any number in front counts as a repeat (blanks may hide the
            // separator the run time sees).
            const long long r = n > 0 ? n : 1;
            if (static_cast<int>(repeats.size()) >= kMaxDepth) return false;
            if (product * r > kMaxRepeat) return false;
            repeats.push_back(r);
            product *= r;
            after_separator = true;
            continue;
        }
        if (c == ')') {
            if (repeats.empty()) return false;
            product /= repeats.back();
            repeats.pop_back();
            continue;
        }
    }
    return repeats.empty();
}

}  // namespace qv::io
