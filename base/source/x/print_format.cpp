#include "print_format.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "qorvex.h"
#include "qv/fmt.hpp"

namespace qv::print {

Extent extent(const char* s, int len) {
    Extent e;
    for (int i = 0; i < len; ++i)
        if (s[i] != ' ') {
            if (e.first == 0) e.first = i + 1;
            e.last = i + 1;
        }
    return e;
}

std::string integer_default(long long hi, long long lo) {
    const int wh = extent(fmt::int_str(hi, 40)).size();
    const int wl = extent(fmt::int_str(lo, 40)).size();
    return "I" + fmt::int_str(1 + std::max(wh, wl), 2);
}

namespace {
// Truncation plus one when v exceeds its truncation (v is positive here).
int ceiling(double v) {
    const double t = std::trunc(v);
    return static_cast<int>(t) + (v > t ? 1 : 0);
}
}  // namespace

std::string machine_default() {
    const double lb = std::log10(static_cast<double>(x02bhfn_()));
    const int d = ceiling(x02bjfn_() * lb);
    const int x = ceiling(std::log10(std::max(-x02bkfn_(), x02blfn_()) * lb) + 2.0);
    return "1P,E" + fmt::int_str(d + x + 3, 3) + "." + fmt::int_str(d - 1, 3);
}

namespace {
// Limits well inside what the run time handles quickly; no sensible element
// format comes near them.
constexpr long long kMaxNumber = 99999;  // any width, digit count, scale factor, position or count
constexpr int kMaxDepth = 4;             // parentheses inside the element format
constexpr long long kMaxRepeat = 1000;   // product of the repeat counts of nested groups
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

}  // namespace qv::print
