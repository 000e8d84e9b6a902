// The error-record parser: error number, message code and the values of a
// record, the numbers as reals and everything else as texts.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "qorvex/frame.h"

namespace {

constexpr int kTokens = 15;
constexpr int kTokenLen = 80;

// A header field: the token's first 16 characters with blanks ignored, as an
// integer, fixed-point or exponent number (exponent letter optional); blank
// reads as 0. False when it is not a number.
bool read_header(const char* tok, double* v) {
    std::string s;
    for (int k = 0; k < 16; ++k)
        if (tok[k] != ' ') s += tok[k];
    if (s.empty()) {
        *v = 0;
        return true;
    }
    std::size_t i = 0;
    auto digits = [&] {
        const std::size_t b = i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
        return i - b;
    };
    std::string norm;
    if (s[i] == '+' || s[i] == '-') norm += s[i++];
    const std::size_t b = i;
    std::size_t nd = digits();
    if (i < s.size() && s[i] == '.') {
        ++i;
        nd += digits();
    }
    if (nd == 0) return false;
    norm += s.substr(b, i - b);
    if (i < s.size()) {
        if (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D') ++i;
        else if (s[i] != '+' && s[i] != '-') return false;
        norm += 'e';
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) norm += s[i++];
        const std::size_t eb = i;
        if (digits() == 0) return false;
        norm += s.substr(eb, i - eb);
    }
    if (i != s.size()) return false;
    *v = std::strtod(norm.c_str(), nullptr);
    return true;
}

// A non-finite real as the formatter writes it ("Infinity", "-Infinity",
// "NaN", blank-padded): a number of the record, not a text, so that a
// message shows it in the place of the value it stands for.
bool read_nonfinite(const char* tok, double* v) {
    std::string s;
    for (int k = 0; k < kTokenLen && tok[k] != ' '; ++k) s += tok[k];
    if (s == "Infinity" || s == "+Infinity") return *v = HUGE_VAL, true;
    if (s == "-Infinity") return *v = -HUGE_VAL, true;
    if (s == "NaN") return *v = std::nan(""), true;
    return false;
}

int truncate(double v) {
    if (!(v == v)) return 0;
    return static_cast<int>(std::clamp(std::trunc(v), -2147483648.0, 2147483647.0));
}

}  // namespace

extern "C" void p01abhu_(const char* errbuf, int* ierror, int* code, const int* maxval, int* ntext, int* nreal,
                         char* texts, double* reals, int errbuf_len, int text_len) {
    const int len = std::max(std::min(errbuf_len, 200), 0);
    const int n = (len == 200 && errbuf[199] == '\0') ? 199 : len;
    static const qv_logical no = 0;
    static const int maxtok = kTokens;
    char tokens[kTokens * kTokenLen];
    int ntok = 0;
    e04nswn_(&no, errbuf, &maxtok, &ntok, tokens, n, kTokenLen);

    double v = 0;
    for (int k = 0; k < 3; ++k) {
        if (!read_header(tokens + k * kTokenLen, &v)) return;
        if (k == 0) *ierror = truncate(v);
        if (k == 1) *code = truncate(v);
    }
    *ntext = 0;
    *nreal = 0;
    const int tl = std::max(text_len, 0);
    const int count = std::min(ntok - 3, *maxval);
    for (int k = 0; k < count; ++k) {
        const char* tok = tokens + (3 + k) * kTokenLen;
        int isint = 0, isreal = 0, isexp = 0, ierr = 0;
        e05jhsn_(tok, &isint, &isreal, &isexp, &ierr, kTokenLen);
        if (ierr == 0 && (isint || isreal || isexp)) {
            int flag = 0;
            p01abgu_(tok, &reals[*nreal], &flag, kTokenLen);
            ++*nreal;
        } else if (read_nonfinite(tok, &reals[*nreal])) {
            ++*nreal;
        } else {
            char* t = texts + static_cast<std::ptrdiff_t>(*ntext) * tl;
            std::memset(t, ' ', static_cast<std::size_t>(tl));
            std::memcpy(t, tok, static_cast<std::size_t>(std::min(tl, kTokenLen)));
            ++*ntext;
        }
    }
}
