// Reading a printed date back into a vector, and comparing two printed
// dates. The reader is lenient: the weekday is optional, the day may carry
// its suffix, the month is a number or a case-blind prefix of its name, and
// the time fields sit at fixed positions; whatever cannot be read counts 0.
#include <algorithm>
#include <cstring>

#include "qorvex/services.h"
#include "qv/selector.hpp"

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

struct Token {
    const char* s;
    int len;   // 0: no token left
};

// Tokens of a blank-separated text, consumed from the left.
class Tokens {
public:
    Tokens(const char* s, int len) : s_(s), len_(len) {}
    Token next() {
        int first = 0, last = 0;
        x05acxn_(s_, &len_, &pos_, &first, &last, len_);
        return first > 0 ? Token{s_ + first - 1, last - first + 1} : Token{s_, 0};
    }

private:
    const char* s_;
    int len_;
    int pos_ = 1;
};

int value(const char* s, int len) { return x05aazn_(s, &len, len); }

}  // namespace

extern "C" {

// Value of the digits S(1..L); a blank counts as the digit 0, any other
// non-digit, or a value beyond 2147483647, gives 0.
int x05aazn_(const char* s, const int* l, int /*s_len*/) {
    long long v = 0;
    for (int i = 0; i < *l; ++i) {
        const char c = s[i];
        if (c != ' ' && !is_digit(c)) return 0;
        v = v * 10 + (c == ' ' ? 0 : c - '0');
        if (v > 2147483647LL) return 0;
    }
    return static_cast<int>(v);
}

// The next blank-delimited token of S(1..L) at or after position POS:
// FIRST..LAST, with POS moved past it; FIRST = LAST = 0 when none is left.
void x05acxn_(const char* s, const int* l, int* pos, int* first, int* last, int /*s_len*/) {
    int i = std::max(*pos, 1);
    while (i <= *l && s[i - 1] == ' ') ++i;
    if (i > *l) {
        *first = *last = 0;
        *pos = i;
        return;
    }
    *first = i;
    while (i <= *l && s[i - 1] != ' ') ++i;
    *last = i - 1;
    *pos = i;
}

// Month number of a name: the first of JANUARY..DECEMBER whose first k
// characters match the token's, k = min(length, 9), letters A-Z compared
// without case; 0 when none matches.
int x05acyn_(const char* tok, const int* l, int /*tok_len*/) {
    static constexpr const char* kNames[] = {"JANUARY  ", "FEBRUARY ", "MARCH    ", "APRIL    ",
                                             "MAY      ", "JUNE     ", "JULY     ", "AUGUST   ",
                                             "SEPTEMBER", "OCTOBER  ", "NOVEMBER ", "DECEMBER "};
    const int k = std::min(*l, 9);
    for (int m = 0; m < 12; ++m) {
        bool same = true;
        for (int i = 0; i < k && same; ++i) {
            char c = tok[i];
            c = qv::sel::upper(c);
            same = c == kNames[m][i];
        }
        if (same) return m + 1;
    }
    return 0;
}

// A printed date into a vector (year, month, day, hour, minute, second, ms);
// the first 80 characters are read.
void x05aczn_(const char* ctime, int* itime, int ctime_len) {
    char text[80];
    std::memset(text, ' ', sizeof text);
    std::memcpy(text, ctime, static_cast<std::size_t>(std::clamp(ctime_len, 0, 80)));
    Tokens tokens(text, 80);

    int day = 0;
    Token t = tokens.next();
    if (t.len > 0 && !is_digit(t.s[0])) t = tokens.next();   // a weekday
    if (t.len > 0) {
        int end = t.len;                                      // up to the last digit
        while (end > 0 && !is_digit(t.s[end - 1])) --end;
        day = end > 0 ? value(t.s, end) : 0;
    }

    int month = 0;
    t = tokens.next();
    if (t.len > 0) month = is_digit(t.s[0]) ? value(t.s, t.len) : x05acyn_(t.s, &t.len, t.len);

    t = tokens.next();
    const int year = t.len > 0 ? value(t.s, t.len) : 0;

    t = tokens.next();
    auto field = [&](int from, int width) { return t.len >= from + width - 1 ? value(t.s + from - 1, width) : 0; };
    itime[0] = year;
    itime[1] = month;
    itime[2] = day;
    itime[3] = field(1, 2);
    itime[4] = field(4, 2);
    itime[5] = field(7, 2);
    itime[6] = field(10, 3);
}

int x05acfn_(const char* ctime1, const char* ctime2, int ctime1_len, int ctime2_len) {
    int a[7], b[7];
    x05aczn_(ctime1, a, ctime1_len);
    x05aczn_(ctime2, b, ctime2_len);
    for (int i = 0; i < 7; ++i)
        if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
    return 0;
}

}  // extern "C"
