// Safe tokens: a name or character argument made one blank-free token of 16
// characters that never reads as a number, for error records.
#include <algorithm>
#include <cstring>

#include "qorvex/frame.h"

extern "C" void p01abvn_(char* result, int result_len, const char* name, int name_len) {
    constexpr int kTok = 16;
    char tok[kTok];
    std::memset(tok, ' ', kTok);
    int n = std::max(name_len, 0);
    while (n > 0 && name[n - 1] == ' ') --n;
    // Separators of the record parser become "_" (tabs too: a tab would split
    // the token as surely as a blank).
    auto safe = [](char c) { return (c == ' ' || c == ',' || c == ':' || c == '=' || c == '\t') ? '_' : c; };
    if (n == 0) {
        tok[0] = '_';
    } else if (n > kTok) {
        std::memcpy(tok, "...", 3);
        for (int k = 0; k < kTok - 3; ++k) tok[3 + k] = safe(name[n - (kTok - 3) + k]);
    } else {
        for (int k = 0; k < n; ++k) tok[k] = safe(name[k]);
        int isint = 0, isreal = 0, isexp = 0, ierr = 0;
        e05jhsn_(tok, &isint, &isreal, &isexp, &ierr, kTok);
        if (ierr == 0 && (isint || isreal || isexp)) {
            if (n < kTok) tok[n] = '_';
            else std::memcpy(tok, "...", 3);
        }
    }
    const int rl = std::max(result_len, 0);
    std::memset(result, ' ', static_cast<std::size_t>(rl));
    std::memcpy(result, tok, static_cast<std::size_t>(std::min(rl, kTok)));
}
