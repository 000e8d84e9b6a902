// String tools shared by the library's parsers: the normaliser e04nsan and its
// common form e04nsun, the next-token finder e04nsvn and the tokenizer e04nswn.
#include <algorithm>
#include <cstring>

#include "qorvex/frame.h"
#include "qv/selector.hpp"

namespace {

constexpr int kWork = 200;          // the normaliser works on at most 200 characters

bool is_token_separator(char c) { return c == ' ' || c == '\t' || c == ',' || c == ':' || c == '='; }

using qv::sel::upper;

}  // namespace

extern "C" {

void e04nsan_(char* string, const int* mode, const int* maxrun, const char* sep, const char* repl,
              const qv_logical* upper_case, const int* maxlen, const qv_logical* punct, int string_len, int sep_len,
              int repl_len) {
    const int len = std::max(string_len, 0);
    const int m = (*mode == 0 || *mode == 1 || *mode == 2) ? *mode : 1;
    const char sepc = sep_len > 0 ? sep[0] : ' ';
    const char replc = repl_len > 0 ? repl[0] : ' ';

    // The work text string[first, last) and whether the input was too long.
    // The work text follows MODE itself: a negative MODE takes the whole
    // string like mode 0, although its separators are handled as in mode 1.
    int first = 0, last = 0;
    bool too_long = false;
    if (*mode <= 0) {
        last = std::min(len, kWork);
        too_long = len > kWork;
    } else {
        while (first < len && string[first] == ' ') ++first;
        const int window = std::min(len - first, kWork);
        last = first + window;
        while (last > first && string[last - 1] == ' ') --last;
        too_long = len > kWork && window == kWork && last - first == kWork;
    }

    char result[kWork];
    std::memset(result, ' ', kWork);
    result[0] = replc;
    const int cap = *maxlen > 0 ? std::min(*maxlen, kWork) : std::min(len, kWork);
    auto mark_cut = [&] {
        for (int k = std::max(cap - 4, 0); k < cap - 1; ++k) result[k] = '.';
        if (cap > 0) result[cap - 1] = ' ';
    };

    int out = 0, run = 0;
    bool pending = false, cut = false;
    auto emit = [&](char c) {
        if (out >= cap) {
            cut = *maxlen > 0;
            return false;
        }
        result[out++] = c;
        return true;
    };
    for (int i = first; i < last && !cut; ++i) {
        const char c = string[i];
        const bool is_sep = c == sepc || (sepc == ' ' && (c == '\0' || c == '\t')) ||
                            (*punct != 0 && (c == ',' || c == ':' || c == '='));
        if (is_sep) {
            run = 0;
            if (m == 0) {
                if (!emit(replc)) break;
            } else {
                pending = true;
            }
            continue;
        }
        ++run;
        if (*maxrun > 0 && run > *maxrun) continue;
        if (pending && m == 1 && !emit(replc)) break;
        pending = false;
        if (!emit(*upper_case != 0 ? upper(c) : c)) break;
    }
    if (cut || too_long) mark_cut();

    const int keep = std::min(len, kWork);
    std::memcpy(string, result, static_cast<std::size_t>(keep));
    if (len > kWork) std::memset(string + kWork, ' ', static_cast<std::size_t>(len - kWork));
}

void e04nsun_(char* string, int string_len) {
    static const int mode = 1, maxrun = 0, maxlen = 0;
    static const qv_logical yes = 1, no = 0;
    e04nsan_(string, &mode, &maxrun, " ", " ", &yes, &maxlen, &no, string_len, 1, 1);
}

void e04nsvn_(const char* string, int* ifirst, int* ilast, int* itend, int string_len) {
    *itend = 0;
    const int limit = std::min(*ilast, std::max(string_len, 0));
    int f = std::max(*ifirst, 1);
    while (f <= limit && is_token_separator(string[f - 1])) ++f;
    if (f > limit) {
        *ifirst = 0;
        *ilast = 0;
        return;
    }
    int end = f;
    while (end < limit && !is_token_separator(string[end])) ++end;
    int l = limit;
    while (l > f && is_token_separator(string[l - 1])) --l;
    *ifirst = f;
    *itend = end;
    *ilast = l;
}

void e04nswn_(const qv_logical* upper_case, const char* string, const int* maxtok, int* ntok, char* tokens,
              int string_len, int tokens_len) {
    const int tl = std::max(tokens_len, 0);
    int pos = 1, limit = std::max(string_len, 0), n = 0;
    while (n < *maxtok) {
        int f = pos, l = limit, e = 0;
        e04nsvn_(string, &f, &l, &e, string_len);
        if (e == 0) break;
        char* tok = tokens + static_cast<std::ptrdiff_t>(n) * tl;
        const int w = std::min(e - f + 1, tl);
        std::memset(tok, ' ', static_cast<std::size_t>(tl));
        std::memcpy(tok, string + f - 1, static_cast<std::size_t>(std::max(w, 0)));
        if (*upper_case != 0) e04nsun_(tok, tl);
        ++n;
        pos = e + 2;
        limit = l;
    }
    for (int k = n; k < *maxtok; ++k) std::memset(tokens + static_cast<std::ptrdiff_t>(k) * tl, ' ', static_cast<std::size_t>(tl));
    *ntok = n;
}

}  // extern "C"
