// Keyword lookup for the option parsers: e04udyn (abbreviations and alias
// entries, ambiguity by fundamental keyword) and e04nssn (the sparse SQP
// parser's lookup, where a sorted table resolves an abbreviation to its first
// entry), with the two small string routines of the family.
#include <algorithm>
#include <cstring>

#include "qorvex/e04_options.h"
#include "qorvex/frame.h"

namespace {

constexpr int kWord = 16;   // keys and table entries are matched on 16 characters

// A word of at most 16 characters, blank-padded.
struct Word {
    char c[kWord];
    int len = 0;   // characters before the padding

    bool operator==(const Word& o) const { return std::memcmp(c, o.c, kWord) == 0; }
};

// The first token of text[0, min(16, n)) and where it ends (1-based, 0 when
// there is none), by the frame's token scanner.
Word first_token(const char* text, int n, int from, int* end) {
    Word w;
    std::memset(w.c, ' ', kWord);
    int first = from, last = std::min(kWord, std::max(n, 0)), itend = 0;
    e04nsvn_(text, &first, &last, &itend, std::max(n, 0));
    *end = itend;
    if (itend == 0) return w;
    w.len = itend - first + 1;
    std::memcpy(w.c, text + first - 1, static_cast<std::size_t>(w.len));
    return w;
}

class Table {
public:
    Table(const char* p, int nentry, int len) : p_(p), n_(nentry), len_(std::max(len, 0)) {}

    int size() const { return n_; }
    const char* entry(int i) const { return p_ + static_cast<std::ptrdiff_t>(i - 1) * len_; }
    // Character k (0-based) of entry i, blank beyond its length.
    char at(int i, int k) const { return k < len_ ? entry(i)[k] : ' '; }

    // Whether the first l characters of entry i equal those of w.
    bool starts_with(int i, const Word& w) const {
        for (int k = 0; k < w.len; ++k)
            if (at(i, k) != w.c[k]) return false;
        return true;
    }
    // The first l characters of entry i, blank-padded to 16, against stop:
    // negative, zero or positive.
    int compare_prefix(int i, int l, const char* stop) const {
        for (int k = 0; k < kWord; ++k) {
            const auto a = static_cast<unsigned char>(k < l ? at(i, k) : ' ');
            const auto b = static_cast<unsigned char>(stop[k]);
            if (a != b) return a < b ? -1 : 1;
        }
        return 0;
    }
    // The first word of entry i and, when it has one, its second word.
    Word first_word(int i, int* end) const { return first_token(entry(i), std::min(len_, kWord), 1, end); }
    Word second_word(int i) const {
        int end = 0;
        first_word(i, &end);
        if (end == 0) return Word{};
        int end2 = 0;
        return first_token(entry(i), std::min(len_, kWord), end + 1, &end2);
    }
    // An entry's keyword: its second word when it is an alias, else its first.
    Word fundamental(int i) const {
        Word w = second_word(i);
        int end = 0;
        return w.len > 0 ? w : first_word(i, &end);
    }

private:
    const char* p_;
    int n_, len_;
};

void copy_entry(const Table& t, int i, char* key, int key_len) {
    for (int k = 0; k < key_len; ++k) key[k] = t.at(i, k);
}

// The stop value of a search: the word itself in a sorted table, else a
// value above every letter and digit, so the whole table is searched.
void stop_value(const Word& w, bool sorted, char* stop) {
    std::memset(stop, ' ', kWord);
    if (sorted) std::memcpy(stop, w.c, kWord);
    else stop[0] = '|';
}

}  // namespace

extern "C" {

void e04udyn_(const int* nentry, const char* table, const qv_logical* sorted, char* key, int* match, int table_len,
              int key_len) {
    *match = 0;
    int end = 0;
    Word w = first_token(key, key_len, 1, &end);
    if (end == 0) return;
    const Table t(table, std::max(*nentry, 1), table_len);
    // A valid table ends every alias chain within its own length; a cycle of
    // aliases ends here as "not found" instead of searching for ever.
    for (int follows = 0; follows <= t.size(); ++follows) {
        char stop[kWord];
        stop_value(w, *sorted != 0, stop);
        int m = 0;
        for (int i = 1;; ++i) {
            if (t.starts_with(i, w)) {
                if (m == 0) {
                    m = i;
                    int e = 0;
                    if (t.first_word(i, &e).len == w.len) break;   // exact match
                } else if (!(t.fundamental(m) == t.fundamental(i))) {
                    *match = -i;
                    return;
                }
            }
            if (!(i < t.size() && t.compare_prefix(i, w.len, stop) <= 0)) break;
        }
        if (m < 1) return;
        const Word target = t.second_word(m);
        if (target.len == 0) {
            *match = m;
            copy_entry(t, m, key, key_len);
            return;
        }
        w = target;
    }
}

void e04nssn_(const int* nentry, const char* table, const qv_logical* sorted, char* key, int* loc, int table_len,
              int key_len) {
    *loc = 0;
    int end = 0;
    const Word w = first_token(key, key_len, 1, &end);
    if (end == 0) return;
    const Table t(table, std::max(*nentry, 1), table_len);
    char stop[kWord];
    stop_value(w, *sorted != 0, stop);
    for (int i = 1;; ++i) {
        if (t.starts_with(i, w)) {
            if (*loc != 0) {
                *loc = -i;
                return;
            }
            *loc = i;
            int e = 0;
            if (t.first_word(i, &e).len == w.len) break;
        }
        if (!(i < t.size() && t.compare_prefix(i, w.len, stop) < 0)) break;
    }
    if (*loc > 0) copy_entry(t, *loc, key, key_len);
}

void e04udnn_(const int* ordnum, char* suffix, int suffix_len) {
    const int n = *ordnum;
    if (n <= 0) return;
    const char* s = "-th";
    if ((n / 10) % 10 != 1) {
        switch (n % 10) {
            case 1: s = "-st"; break;
            case 2: s = "-nd"; break;
            case 3: s = "-rd"; break;
            default: break;
        }
    }
    for (int k = 0; k < suffix_len; ++k) suffix[k] = k < 3 ? s[k] : ' ';
}

int e04udpn_(const char* string, int string_len) {
    if (string_len <= 0) return 0;
    int l = string_len;
    while (l > 1 && string[l - 1] == ' ') --l;
    return l;
}

}  // extern "C"
