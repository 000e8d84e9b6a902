// The guard in front of the Fortran run time's formatting: caller-supplied
// formats are data, and some formats the run time does not survive.
//
// The run time's own format parser is not safe on hostile input: it copies
// a format only up to its first NUL but parses it to the length given, and
// on some formats it refuses it leaks or crashes while cleaning up. So the
// guard does not merely look for known dangers: it parses the format by a
// grammar of its own and passes on only formats that the run time parses
// without error. Whatever fails at the transfer of a value (an integer
// descriptor for a real value, a field too small) still comes back from the
// run time as its IOSTAT.
//
// Grammar (letters in either case, blanks insignificant outside texts):
//   format := '(' list ')'
//   list   := item { [','] item } [',']
//   item   := [r] '(' list ')'
//           | [r] ('F' | 'D') w '.' d
//           | [r] ('E' | 'EN' | 'ES') w '.' d ['E' e]
//           | [r] 'G' w '.' d ['E' e] | [r] 'G0'
//           | [r] ('I' | 'B' | 'O' | 'Z') w ['.' m]
//           (d at most 40, e at most 9)
//           | [n] 'X' | ('T' | 'TL' | 'TR') n | [sign] k 'P'
//           | 'S' | 'SP' | 'SS' | 'BN' | 'BZ' | 'DC' | 'DP'
//           | 'RU' | 'RD' | 'RZ' | 'RN' | 'RC' | 'RP'
//           | [r] '/' | ':' | quoted text | c 'H' text
// with r, n, c and e at least 1. Character (A) and logical (L) editing are
// left out on purpose: the run time applies them to numbers without
// complaint. Only printable ASCII may stand outside texts (the run time
// skips tabs inside numbers, which would hide a count from these limits);
// inside texts any byte but NUL.
#include <string_view>
#include <vector>

#include "qv/fortran_io.hpp"

namespace qv::io {

namespace {
// Limits well inside what the run time handles quickly; no sensible element
// format comes near them.
constexpr long long kMaxNumber = 99999;    // any width, digit count, count or position
constexpr int kMaxDepth = 6;               // parentheses, the outer ones included
constexpr long long kMaxRepeat = 1000000;  // product of the repeat counts of nested groups
constexpr long long kMaxScale = 20;        // scale factor kP, either sign: the run time fails
                                           // badly on F editing under a large one
// Digits after the point (d of Fw.d, Ew.d, ...) and exponent digits (e of
// Ew.dEe). The run time sizes its digit buffers from them and reads past the
// end with many digits (F editing of a large value under a scale factor from
// d = 62, E editing in a narrow field from d = 390, exponents of some hundreds
// of digits); a double shows all it holds in 17 digits and 3 exponent digits.
constexpr long long kMaxDigits = 40;
constexpr long long kMaxExponent = 9;
// Edit descriptors and texts in the whole format. The run time keeps the
// first 64 in a block of its own and handles the overflow blocks badly when
// it gives up on a format; no element format needs as many.
constexpr int kMaxItems = 60;

class Parser {
public:
    explicit Parser(std::string_view f) : f_(f) {}

    bool format() {
        for (char c : f_)
            if (c == '\0') return false;  // the run time stops reading at a NUL
        if (!skip_blanks() || peek() != '(') return false;
        ++i_;
        if (!list(1, 1)) return false;
        return !skip_blanks() && !bad_;  // nothing after the closing parenthesis
    }

private:
    static bool is_digit(char c) { return c >= '0' && c <= '9'; }
    static char upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

    // Skips blanks; false at the end of the format or on a byte that may not
    // stand outside a text (the caller then refuses).
    bool skip_blanks() {
        while (i_ < f_.size() && f_[i_] == ' ') ++i_;
        if (i_ >= f_.size()) return false;
        const unsigned char c = static_cast<unsigned char>(f_[i_]);
        if (c < 0x20 || c > 0x7e) {
            bad_ = true;
            return false;
        }
        return true;
    }
    char peek() { return skip_blanks() ? upper(f_[i_]) : '\0'; }
    bool take(char c) {
        if (peek() != c) return false;
        ++i_;
        return true;
    }

    // An unsigned number (blanks inside it do not count); -1 when none.
    long long number() {
        if (!is_digit(peek())) return -1;
        long long v = 0;
        while (is_digit(peek())) {
            v = v * 10 + (f_[i_++] - '0');
            if (v > kMaxNumber) {
                bad_ = true;
                return -1;
            }
        }
        return v;
    }

    bool counted() { return ++items_ <= kMaxItems; }

    // w '.' d, then an optional exponent field 'E' e.
    bool width_digits(bool exponent, long long min_w) {
        const long long w = number();
        if (w < min_w || !take('.')) return false;
        const long long d = number();
        if (d < 0 || d > kMaxDigits) return false;
        if (exponent && peek() == 'E') {
            ++i_;
            const long long e = number();
            if (e < 1 || e > kMaxExponent) return false;
        }
        return true;
    }

    // w ['.' m]
    bool width_min(long long min_w) {
        const long long w = number();
        if (w < min_w) return false;
        if (take('.') && number() < 0) return false;
        return true;
    }

    // A quoted text; the opening quote is at i_.
    bool quoted() {
        const char q = f_[i_++];
        for (; i_ < f_.size(); ++i_) {
            if (f_[i_] != q) continue;
            if (i_ + 1 < f_.size() && f_[i_ + 1] == q) {
                ++i_;
                continue;
            }
            ++i_;
            return true;
        }
        return false;  // the text never closes
    }

    bool list(int depth, long long product) {
        bool first = true, after_comma = false;
        for (;;) {
            const char c = peek();
            if (bad_ || c == '\0') return false;  // the group never closes
            if (c == ')') {
                ++i_;
                return !first;  // no empty groups
            }
            if (c == ',') {
                if (first || after_comma) return false;
                ++i_;
                after_comma = true;
                continue;
            }
            after_comma = false;
            first = false;
            if (!item(depth, product)) return false;
        }
    }

    bool item(int depth, long long product) {
        if (!counted()) return false;
        char c = peek();
        if (c == '\'' || c == '"') return quoted();
        if (c == '+' || c == '-') {
            ++i_;
            const long long k = number();
            return k >= 0 && k <= kMaxScale && take('P');
        }
        const long long r = number();
        if (bad_ || r == 0) {
            // Only a scale factor may be zero.
            return r == 0 && take('P');
        }
        c = peek();
        if (c == '\0') return false;
        ++i_;
        const bool plain = r < 0;  // no number in front
        switch (c) {
        case '(':
            if (depth + 1 > kMaxDepth) return false;
            if (product * (plain ? 1 : r) > kMaxRepeat) return false;
            return list(depth + 1, product * (plain ? 1 : r));
        case 'H': {
            // The count and then exactly that many characters of text.
            if (plain || static_cast<long long>(f_.size() - i_) < r) return false;
            for (long long k = 0; k < r; ++k)
                if (f_[i_ + static_cast<std::size_t>(k)] == '\0') return false;
            i_ += static_cast<std::size_t>(r);
            return true;
        }
        case 'P': return !plain && r <= kMaxScale;
        case 'F': return width_digits(false, 0);
        case 'D':
            if (plain && (take('C') || take('P'))) return true;
            return width_digits(false, 1);
        case 'E':
            if (!take('N')) take('S');
            return width_digits(true, 0);
        case 'G': {
            const std::size_t at = i_;
            if (number() == 0 && peek() != '.') return true;  // G0
            i_ = at;
            return width_digits(true, 0);
        }
        case 'I': case 'O': case 'Z': return width_min(0);
        case 'B':
            if (plain && (take('N') || take('Z'))) return true;
            return width_min(0);
        case 'X': return true;
        case '/': return true;
        case ':': return plain;
        case 'T':
            if (!plain) return false;
            if (!take('L')) take('R');
            return number() >= 1;
        case 'S':
            if (!plain) return false;
            if (!take('P')) take('S');
            return true;
        case 'R':
            if (!plain) return false;
            c = peek();
            if (c == 'U' || c == 'D' || c == 'Z' || c == 'N' || c == 'C' || c == 'P') {
                ++i_;
                return true;
            }
            return false;
        default: return false;
        }
    }

    std::string_view f_;
    std::size_t i_ = 0;
    int items_ = 0;
    bool bad_ = false;
};
}  // namespace

bool format_is_safe(std::string_view f) { return Parser(f).format(); }

}  // namespace qv::io
