// The sparse SQP option-line parser e04nsxn with its hook, its word tables
// and lookups (e04nstn, e04nsrn), the number test e04nsqn and the four value
// movers. Which slot of CW, IW or RW each phrase sets is one table, kPhrases.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string_view>

#include "qorvex/e04_options.h"
#include "qorvex/frame.h"

namespace {

constexpr int kWord = 16;   // words of a line and table entries
constexpr int kName = 8;    // names in CW, CVALUE
constexpr int kLine = 132;  // listing and message lines
constexpr int kMaxTokens = 10;

// The first words of option phrases and their second words, sorted.
constexpr char kKeys[][kWord + 1] = {
    "AIJ",           "BACKUP",        "BOUNDS",        "CENTRAL",       "CG",            "CHECK",
    "COEFFICIENTS",  "COLD",          "COLUMNS",       "CRASH",         "CYCLE",         "DEBUG",
    "DEFAULTS",      "DERIVATIVE",    "DIFFERENCE",    "DUMP",          "ELASTIC",       "ELEMENTS",
    "ERROR",         "EXPAND",        "FACTORIZATION", "FEASIBILITY",   "FEASIBLE",      "FUNCTION",
    "HESSIAN",       "HOT",           "INFEASIBLE",    "INFINITE",      "INSERT",        "ITERATIONS",
    "IW",            "JACOBIAN",      "LINESEARCH",    "LIST",          "LOAD",          "LOG",
    "LOWER",         "LP",            "LU",            "MAJOR",         "MAXIMIZE",      "MINIMIZE",
    "MINOR",         "MPS",           "NEW",           "NO",            "NON",           "NONDERIVATIVE",
    "NONLINEAR",     "OBJECTIVE",     "OLD",           "OPTIMALITY",    "PARTIAL",       "PENALTY",
    "PIVOT",         "PRINT",         "PROBLEM",       "PROXIMAL",      "PUNCH",         "QP",
    "QPSOLVER",      "RANGES",        "REDUCED",       "REPORT",        "RHS",           "ROWS",
    "RW",            "SAVE",          "SCALE",         "SOLUTION",      "START",         "STOP",
    "SUBSPACE",      "SUMMARY",       "SUPERBASICS",   "SUPPRESS",      "SYSTEM",        "TIMING",
    "TOTAL",         "UNBOUNDED",     "UPPER",         "USER",          "VERIFY",        "VIOLATION",
    "WARM",          "WORKING",       "WORKSPACE",
};
constexpr char kTies[][kWord + 1] = {
    "(TOTAL)",     "(USER)",      "ALL",         "BASIC",       "BASIS",           "BOUND",       "CG",
    "CHARACTER",   "CHOLESKY",    "COLUMNS",     "COMPLETE",    "CONSTRAINTS",     "DAMPING",     "DEBUG",
    "DENSE",       "DENSITY",     "DERIVATIVE",  "DIAGONAL",    "DIFFERENCES",     "DIMENSION",   "ELEMENTS",
    "EXIT",        "FACTORIZATION", "FEASIBILITY", "FILE",      "FLUSH",           "FREQUENCY",   "FULL",
    "GRADIENTS",   "INFORMATION", "INTEGER",     "ITERATIONS",  "JACOBIAN",        "LEVEL",       "LIMITED",
    "LINEAR",      "LINESEARCH",  "LOG",         "MODE",        "NEWTON",          "NO",          "NONLINEAR",
    "OBJECTIVE",   "OPTIMALITY",  "OPTION",      "PARTIAL",     "PHASE1",          "PHASE2",      "POINT",
    "PRECONDITIONING", "PRINT",   "QN",          "REAL",        "ROOK",            "ROW",         "SINGULARITY",
    "SOLVER",      "SPARSE",      "START",       "STEP",        "STOP",            "SUPERBASICS", "SWAP",
    "TOLERANCE",   "UPDATES",     "VARIABLES",   "WEIGHT",      "WEIGHTMAX",       "YES",
};
static_assert(std::size(kKeys) == 87 && std::size(kTies) == 69);

// The tables as the lookup reads them: 16-character blank-padded entries.
template <std::size_t N>
struct Padded {
    char c[N][kWord];
    constexpr explicit Padded(const char (&words)[N][kWord + 1]) : c{} {
        for (std::size_t i = 0; i < N; ++i) {
            bool end = false;
            for (int k = 0; k < kWord; ++k) {
                end = end || words[i][k] == '\0';
                c[i][k] = end ? ' ' : words[i][k];
            }
        }
    }
};
constexpr Padded kKeyTable(kKeys);
constexpr Padded kTieTable(kTies);

// What a phrase does with its slot.
enum class Act : unsigned char {
    Int,        // IW(slot) := IVALUE; get: IVALUE := IW(slot)
    Real,       // RW(slot) := RVALUE
    Name,       // CW(slot) := CVALUE
    Code,       // IW(slot) := c; get: IVALUE := 1 when IW(slot) = c, else 0
    Fixed,      // IW(slot) := c; get: nothing
    Defaults,   // the not-set markers into slots 51 to 180
    DirectInt,  // IW(IVALUE) := the third word read as an integer
    DirectReal, // RW(IVALUE) := the third word read as a real
    System,     // IW(slot) := 1 or 0 by a third word YES or NO
    Verify,     // IW(slot) := a level worked out from the second word
    Obsolete,   // rejected as an obsolete option
};

// A phrase: its first word and, for phrases of two words, its second word.
// A second word of "" makes a phrase of one word (any second word ignored);
// "*" stands for every second word no other row of the first word names, and
// for none, without a rejection.
struct Phrase {
    std::string_view first, second;
    Act act;
    short slot, slot2 = 0;   // slot2: a second slot set alike
    int c = 0;
};

constexpr Phrase kPhrases[] = {
    // Phrases of one word.
    {"AIJ", "", Act::Real, 95},
    {"BACKUP", "", Act::Int, 120},
    {"BOUNDS", "", Act::Name, 55},
    {"CENTRAL", "", Act::Real, 77},
    {"CHECK", "", Act::Int, 58},
    {"COEFFICIENTS", "", Act::Int, 135},
    {"COLD", "", Act::Fixed, 69, 0, 0},
    {"COLUMNS", "", Act::Int, 134},
    {"DEBUG", "", Act::Int, 85},
    {"DEFAULTS", "", Act::Defaults, 0},
    {"DIFFERENCE", "", Act::Real, 76},
    {"DUMP", "", Act::Int, 121},
    {"ELEMENTS", "", Act::Int, 135},
    {"ERROR", "", Act::Int, 106},
    {"EXPAND", "", Act::Int, 63},
    {"FACTORIZATION", "", Act::Int, 59},
    {"FUNCTION", "", Act::Real, 73},
    {"HOT", "", Act::Fixed, 69, 0, 3},
    {"INFINITE", "", Act::Real, 70},
    {"INSERT", "", Act::Int, 125},
    {"ITERATIONS", "", Act::Int, 89},
    {"IW", "", Act::DirectInt, 0},
    {"LIST", "", Act::Int, 107},
    {"LOAD", "", Act::Int, 122},
    {"LOG", "", Act::Int, 61},
    {"LOWER", "", Act::Real, 96},
    {"MAXIMIZE", "", Act::Fixed, 87, 0, -1},
    {"MINIMIZE", "", Act::Fixed, 87, 0, 1},
    {"MPS", "", Act::Int, 123},
    {"NO", "", Act::Fixed, 76, 0, 0},
    {"NON", "", Act::Fixed, 76, 0, 0},
    {"NONDERIVATIVE", "", Act::Fixed, 76, 0, 0},
    {"OLD", "", Act::Int, 126},
    {"OPTIMALITY", "", Act::Real, 53},
    {"PARTIAL", "", Act::Int, 94},
    {"PENALTY", "", Act::Real, 89},
    {"PIVOT", "", Act::Real, 60},
    {"PROBLEM", "", Act::Int, 108},
    {"PROXIMAL", "", Act::Int, 79},
    {"PUNCH", "", Act::Int, 127},
    {"RANGES", "", Act::Name, 54},
    {"REDUCED", "", Act::Int, 52},
    {"REPORT", "", Act::Int, 130},
    {"RHS", "", Act::Name, 53},
    {"RW", "", Act::DirectReal, 0},
    {"SAVE", "", Act::Int, 60},
    {"SUBSPACE", "", Act::Real, 83},
    {"SUPERBASICS", "", Act::Int, 53},
    {"SUPPRESS", "", Act::Int, 81},
    {"SYSTEM", "", Act::System, 71},
    {"TIMING", "", Act::Int, 182},
    {"UPPER", "", Act::Real, 97},
    {"VERIFY", "", Act::Verify, 78},
    {"VIOLATION", "", Act::Real, 81},
    {"WARM", "", Act::Fixed, 69, 0, 2},
    // Phrases of two words.
    {"CG", "TOLERANCE", Act::Real, 54},
    {"CG", "PRECONDITIONING", Act::Int, 77},
    {"CG", "ITERATIONS", Act::Int, 111},
    {"CRASH", "OPTION", Act::Int, 88},
    {"CRASH", "TOLERANCE", Act::Real, 62},
    {"DERIVATIVE", "LEVEL", Act::Int, 70},
    {"DERIVATIVE", "LINESEARCH", Act::Code, 76, 0, 1},
    {"DERIVATIVE", "OPTION", Act::Int, 104},
    {"ELASTIC", "OBJECTIVE", Act::Int, 73},
    {"ELASTIC", "MODE", Act::Int, 56},
    {"ELASTIC", "WEIGHT", Act::Real, 88},
    {"ELASTIC", "WEIGHTMAX", Act::Real, 90},
    {"FEASIBILITY", "TOLERANCE", Act::Real, 56},
    {"FEASIBLE", "POINT", Act::Code, 87, 0, 0},
    {"FEASIBLE", "EXIT", Act::Obsolete, 0},
    {"HESSIAN", "COLUMNS", Act::Int, 24},
    {"HESSIAN", "DIMENSION", Act::Int, 52},
    {"HESSIAN", "FREQUENCY", Act::Int, 64},
    {"HESSIAN", "FLUSH", Act::Int, 66},
    {"HESSIAN", "UPDATES", Act::Int, 54},
    {"HESSIAN", "LIMITED", Act::Code, 72, 0, 0},
    {"HESSIAN", "FULL", Act::Code, 72, 0, 1},
    {"HESSIAN", "PRECONDITIONING", Act::Int, 77},
    {"JACOBIAN", "DENSE", Act::Code, 105, 0, 1},
    {"JACOBIAN", "SPARSE", Act::Code, 105, 0, 2},
    {"LINESEARCH", "TOLERANCE", Act::Real, 84},
    {"LINESEARCH", "DEBUG", Act::Int, 82},
    {"LP", "FEASIBILITY", Act::Real, 56},
    {"LP", "OPTIMALITY", Act::Real, 52},
    {"LU", "PARTIAL", Act::Code, 80, 0, 0},
    {"LU", "ROOK", Act::Code, 80, 0, 1},
    {"LU", "COMPLETE", Act::Code, 80, 0, 2},
    {"LU", "DIAGONAL", Act::Code, 80, 0, 3},
    {"LU", "FACTORIZATION", Act::Real, 66},
    {"LU", "UPDATES", Act::Real, 67},
    {"LU", "DENSITY", Act::Real, 158},
    {"LU", "SINGULARITY", Act::Real, 154, 155},
    {"LU", "SWAP", Act::Real, 65},
    {"MAJOR", "FEASIBILITY", Act::Real, 57},
    {"MAJOR", "ITERATIONS", Act::Int, 90},
    {"MAJOR", "OPTIMALITY", Act::Real, 53},
    {"MAJOR", "PRINT", Act::Int, 92},
    {"MAJOR", "STEP", Act::Real, 80},
    {"MINOR", "ITERATIONS", Act::Int, 91},
    {"MINOR", "FEASIBILITY", Act::Real, 56},
    {"MINOR", "OPTIMALITY", Act::Real, 52},
    {"MINOR", "PHASE1", Act::Real, 51},
    {"MINOR", "PHASE2", Act::Real, 52},
    {"MINOR", "PRINT", Act::Int, 93},
    {"MINOR", "SUPERBASICS", Act::Int, 95},
    {"NEW", "BASIS", Act::Int, 124},
    {"NEW", "SUPERBASICS", Act::Int, 95},
    {"NONLINEAR", "CONSTRAINTS", Act::Int, 23},
    {"NONLINEAR", "OBJECTIVE", Act::Int, 22},
    {"NONLINEAR", "JACOBIAN", Act::Int, 21},
    {"NONLINEAR", "VARIABLES", Act::Int, 22, 21},
    {"OBJECTIVE", "ROW", Act::Int, 103},
    {"OBJECTIVE", "*", Act::Name, 52},
    {"PRINT", "FILE", Act::Int, 12},
    {"PRINT", "FREQUENCY", Act::Int, 61},
    {"PRINT", "LEVEL", Act::Int, 93},
    {"QP", "COLUMNS", Act::Int, 24},
    {"QP", "FEASIBILITY", Act::Real, 56},
    {"QP", "OPTIMALITY", Act::Real, 52},
    {"QPSOLVER", "CHOLESKY", Act::Code, 55, 0, 0},
    {"QPSOLVER", "CG", Act::Code, 55, 0, 1},
    {"QPSOLVER", "QN", Act::Code, 55, 0, 2},
    {"ROWS", "TOLERANCE", Act::Real, 57},
    {"ROWS", "*", Act::Int, 133},
    {"SCALE", "OPTION", Act::Int, 75},
    {"SCALE", "TOLERANCE", Act::Real, 92},
    {"SCALE", "PRINT", Act::Code, 83, 0, 1},
    {"SOLUTION", "FILE", Act::Int, 131},
    {"SOLUTION", "YES", Act::Code, 84, 0, 2},
    {"SOLUTION", "NO", Act::Code, 84, 0, 0},
    {"START", "OBJECTIVE", Act::Int, 98},
    {"START", "CONSTRAINTS", Act::Int, 100},
    {"STOP", "OBJECTIVE", Act::Int, 99},
    {"STOP", "CONSTRAINTS", Act::Int, 101},
    {"SUMMARY", "FILE", Act::Int, 13},
    {"SUMMARY", "FREQUENCY", Act::Int, 62},
    {"TOTAL", "INTEGER", Act::Int, 5},
    {"TOTAL", "REAL", Act::Int, 3},
    {"TOTAL", "CHARACTER", Act::Int, 7},
    {"UNBOUNDED", "OBJECTIVE", Act::Real, 71},
    {"UNBOUNDED", "STEP", Act::Real, 72},
    {"USER", "INTEGER", Act::Int, 4},
    {"USER", "REAL", Act::Int, 2},
    {"USER", "CHARACTER", Act::Int, 6},
    {"WORKSPACE", "(USER)", Act::Int, 2},
    {"WORKSPACE", "(TOTAL)", Act::Int, 3},
};

// A 16-character word as a string without its padding.
std::string_view trimmed(const char* w, int n = kWord) {
    std::string_view s(w, static_cast<std::size_t>(n));
    const auto last = s.find_last_not_of(' ');
    return last == std::string_view::npos ? std::string_view{} : s.substr(0, last + 1);
}

// A word read as a real the way a number field is read: blanks ignored, an
// optional sign, digits with at most one point, and an optional exponent
// (a letter E or D with an optional sign, or a sign alone). A blank word
// reads as 0. False for anything else and for a value out of range.
bool read_real(const char* w, int n, double* out) {
    char text[2 * kWord + 4];
    int t = 0, i = 0, digits = 0;
    auto next = [&]() -> char {
        while (i < n && w[i] == ' ') ++i;
        return i < n ? w[i] : '\0';
    };
    char c = next();
    if (c == '\0') return *out = 0.0, true;
    if (c == '+' || c == '-') text[t++] = c, ++i, c = next();
    bool point = false;
    while (c != '\0' && ((c >= '0' && c <= '9') || (c == '.' && !point))) {
        point = point || c == '.';
        digits += c != '.';
        text[t++] = c, ++i, c = next();
    }
    if (digits == 0) return false;
    if (c != '\0') {
        if (c == 'E' || c == 'D') ++i, c = next();
        else if (c != '+' && c != '-') return false;
        text[t++] = 'e';
        if (c == '+' || c == '-') text[t++] = c, ++i, c = next();
        int exp_digits = 0;
        while (c >= '0' && c <= '9') text[t++] = c, ++i, ++exp_digits, c = next();
        if (exp_digits == 0 || c != '\0') return false;
    }
    const char* begin = text + (text[0] == '+' ? 1 : 0);
    double v = 0.0;
    const auto r = std::from_chars(begin, text + t, v);
    if (r.ec == std::errc::result_out_of_range) {
        // Underflow reads as zero; overflow is no number.
        const std::string_view s(text, static_cast<std::size_t>(t));
        const auto e = s.find('e');
        if (e == std::string_view::npos || s.size() <= e + 1 || s[e + 1] != '-') return false;
        v = text[0] == '-' ? -0.0 : 0.0;
    } else if (r.ec != std::errc{} || r.ptr != text + t) {
        return false;
    }
    *out = v;
    return true;
}

// A word read as an integer: blanks ignored, an optional sign and digits; a
// blank word reads as 0. False for anything else and beyond 32 bits.
bool read_int(const char* w, int n, int* out) {
    char text[kWord + 1];
    int t = 0;
    for (int i = 0; i < n; ++i)
        if (w[i] != ' ') text[t++] = w[i];
    if (t == 0) return *out = 0, true;
    const char* begin = text + (text[0] == '+' ? 1 : 0);
    if (begin == text + t || *begin == '+') return false;
    int v = 0;
    const auto r = std::from_chars(begin, text + t, v);
    if (r.ec != std::errc{} || r.ptr != text + t) return false;
    *out = v;
    return true;
}

void put_word(char* dst, int dst_len, const char* src, int src_len) {
    for (int k = 0; k < dst_len; ++k) dst[k] = k < src_len ? src[k] : ' ';
}

// The value movers of one request on one store.
struct Parse {
    int mode;
    char* cvalue;
    int cvalue_len;
    int* ivalue;
    double* rvalue;
    char* cw;
    int cw_len;
    int* iw;
    double* rw;

    bool set() const { return mode != 0; }
    void move_int(int slot) const { e04nspn_(&mode, &iw[slot - 1], ivalue); }
    void move_real(int slot) const { e04nsnn_(&mode, &rw[slot - 1], rvalue); }
    void move_code(int slot, int code) const {
        int flag = *ivalue;
        e04nsmn_(&mode, &iw[slot - 1], &code, &flag);
        if (!set()) *ivalue = flag;
    }
    void move_fixed(int slot, int code) const {
        if (set()) e04nspn_(&mode, &iw[slot - 1], &code);
    }
    void move_name(int slot) const {
        e04nsln_(&mode, cw + static_cast<std::ptrdiff_t>(slot - 1) * cw_len, cvalue, cw_len, cvalue_len);
    }
    void apply(const Phrase& p, int slot) const {
        switch (p.act) {
            case Act::Int: return move_int(slot);
            case Act::Real: return move_real(slot);
            case Act::Name: return move_name(slot);
            case Act::Code: return move_code(slot, p.c);
            case Act::Fixed: return move_fixed(slot, p.c);
            default: return;
        }
    }
};

// A rejection text: 38 characters of its own, then what was not accepted.
void rejection(char* text, std::string_view what, const char* word, int word_len) {
    std::memset(text, ' ', kLine);
    std::memcpy(text, what.data(), what.size());
    if (word != nullptr) std::memcpy(text + 38, word, static_cast<std::size_t>(std::min(word_len, kLine - 38)));
}

}  // namespace

extern "C" {

void e04nstn_(char* key, int* loc, int key_len) {
    static const int n = static_cast<int>(std::size(kKeys));
    static const qv_logical sorted = 1;
    e04nssn_(&n, &kKeyTable.c[0][0], &sorted, key, loc, kWord, key_len);
}

void e04nsrn_(char* key, int* loc, int key_len) {
    static const int n = static_cast<int>(std::size(kTies));
    static const qv_logical sorted = 1;
    e04nssn_(&n, &kTieTable.c[0][0], &sorted, key, loc, kWord, key_len);
}

qv_logical e04nsqn_(const char* string, const int* n, int string_len) {
    int digits = 0, exps = 0, plus = 0, minus = 0, points = 0;
    for (int i = 0; i < std::min(*n, string_len); ++i) {
        const char c = string[i];
        if (c == ' ') break;
        if (c >= '0' && c <= '9') ++digits;
        else if (c == 'D' || c == 'E') ++exps;
        else if (c == '+') ++plus;
        else if (c == '-') ++minus;
        else if (c == '.') ++points;
        else return 0;
    }
    return digits >= 1 && exps <= 1 && plus <= 2 && minus <= 2 && points <= 1;
}

void e04nspn_(const int* mode, int* slot, int* value) {
    if (*mode != 0) *slot = *value;
    else *value = *slot;
}

void e04nsnn_(const int* mode, double* slot, double* value) {
    if (*mode != 0) *slot = *value;
    else *value = *slot;
}

void e04nsln_(const int* mode, char* slot, char* value, int slot_len, int value_len) {
    if (*mode != 0) put_word(slot, slot_len, value, value_len);
    else put_word(value, value_len, slot, slot_len);
}

void e04nsmn_(const int* mode, int* slot, const int* code, int* flag) {
    if (*mode != 0) *slot = *code;
    else *flag = *slot == *code ? 1 : 0;
}

void e04nsxnh_(qv_e04_option_parser parser, qv_line_writer writer, qv_line_writer_hook hook, const int* mode,
               const char* line, char* key, char* cvalue, int* ivalue, double* rvalue, const int* iprint,
               const int* isumm, int* inform, char* cw, const int* lencw, int* iw, const int* leniw, double* rw,
               const int* lenrw, int line_len, int key_len, int cvalue_len, int cw_len) {
    parser(writer, hook, mode, line, key, cvalue, ivalue, rvalue, iprint, isumm, inform, cw, lencw, iw, leniw, rw,
           lenrw, line_len, key_len, cvalue_len, cw_len);
}

void e04nsxn_(qv_line_writer writer, qv_line_writer_hook hook, const int* mode, const char* line, char* key,
              char* cvalue, int* ivalue, double* rvalue, const int* iprint, const int* isumm, int* inform, char* cw,
              const int* lencw, int* iw, const int* leniw, double* rw, const int* lenrw, int line_len, int key_len,
              int cvalue_len, int cw_len) {
    const int maxint = x02bbfn_();
    int l = std::max(line_len, 0);
    while (l > 0 && line[l - 1] == ' ') --l;
    const int e = std::min(l, 120);
    char text[kLine];
    auto say = [&](int code, const char* t) { e04npvn_(writer, hook, &code, t, iw, leniw, kLine); };

    // The listing: the line behind six blanks, to the print file.
    if (*iprint > 0) {
        std::memset(text, ' ', kLine);
        std::memcpy(text + 6, line, static_cast<std::size_t>(e));
        say(1, text);
    }

    // Blank lines and comments.
    const void* star = std::memchr(line, '*', static_cast<std::size_t>(l));
    const int p = star == nullptr ? 0 : static_cast<int>(static_cast<const char*>(star) - line) + 1;
    *ivalue = p;
    if (l < 1 || p == 1) return put_word(key, key_len, "*", 1);

    // The words of the line, upper-cased, at most ten of 16 characters.
    char words[kMaxTokens][kWord];
    int ntoken = 0;
    static const qv_logical upper = 1;
    static const int maxtok = kMaxTokens;
    e04nswn_(&upper, line, &maxtok, &ntoken, &words[0][0], l, kWord);
    char* key1 = words[0];
    char* key2 = words[1];
    const char* word3 = words[2];
    put_word(key, key_len, key1, kWord);
    put_word(cvalue, cvalue_len, key2, kName);
    if (const std::string_view w = trimmed(key1); w.empty() || w == "END") return;

    int loc = 0, ntie = 0;
    e04nstn_(key1, &loc, kWord);
    e04nsrn_(key2, &ntie, kWord);
    put_word(key, key_len, key1, kWord);
    put_word(cvalue, cvalue_len, key2, kName);
    const std::string_view first = trimmed(key1), second = trimmed(key2);

    // The value: the first word after the first that is a number.
    const char* bad_number = nullptr;   // a word that passed the test but reads as no number
    *ivalue = 0;
    *rvalue = 0.0;
    for (int k = 1; k < ntoken; ++k) {
        static const int n16 = kWord;
        if (e04nsqn_(words[k], &n16, kWord) == 0) continue;
        double v = 0.0;
        if (!read_real(words[k], kWord, &v)) {
            bad_number = words[k];
            break;
        }
        *rvalue = v;
        *ivalue = std::fabs(v) < maxint ? static_cast<int>(v) : maxint;
        break;
    }

    const Parse in{*mode, cvalue, cvalue_len, ivalue, rvalue, cw, cw_len, iw, rw};
    auto reject = [&](std::string_view what, const char* word, int word_len) {
        ++*inform;
        if (*isumm > 0) {
            std::memset(text, ' ', kLine);
            std::memcpy(text + 1, line, static_cast<std::size_t>(e));
            say(2, text);
        }
        rejection(text, what, word, word_len);
        say(4, text);
    };
    if (bad_number != nullptr) return reject(" XXX  Number not recognized:", bad_number, kWord);

    const Phrase* family = nullptr;   // the first row of the first word
    const Phrase* row = nullptr;      // the row of the second word
    const Phrase* other = nullptr;    // the row of every other second word
    for (const Phrase& ph : kPhrases) {
        if (ph.first != first) continue;
        if (family == nullptr) family = &ph;
        if (ph.second == "*") other = &ph;
        else if (!ph.second.empty() && ph.second == second) row = &ph;
    }
    if (family == nullptr) return reject(" XXX  Keyword not recognized:", key1, kWord);

    if (family->second.empty()) {
        const Phrase& ph = *family;
        switch (ph.act) {
            case Act::Defaults: return e04nppn_(cw, lencw, iw, leniw, rw, lenrw, cw_len);
            case Act::DirectInt:
            case Act::DirectReal: {
                const int i = *ivalue;
                if (i < 1 || i > 500) {
                    // The subscript in 8 columns; stars when it does not fit.
                    char num[16], field[8];
                    const int w = static_cast<int>(std::to_chars(num, num + sizeof num, i).ptr - num);
                    std::memset(field, w > 8 ? '*' : ' ', sizeof field);
                    if (w <= 8) std::memcpy(field + 8 - w, num, static_cast<std::size_t>(w));
                    return reject(" XXX  parm subscript out of range:", field, 8);
                }
                const bool ok = ph.act == Act::DirectInt ? read_int(word3, kWord, &iw[i - 1])
                                                         : read_real(word3, kWord, &rw[i - 1]);
                if (!ok) return reject(" XXX  Number not recognized:", word3, kWord);
                return;
            }
            case Act::System: {
                if (ntie <= 0) return reject(" XXX  Second keyword not recognized:", key2, kWord);
                const std::string_view third = trimmed(word3);
                if (third == "YES") in.move_code(ph.slot, 1);
                else if (third == "NO") in.move_code(ph.slot, 0);
                return;
            }
            case Act::Verify: {
                if (!second.empty() && ntie <= 0)
                    return reject(" XXX  Second keyword not recognized:", key2, kWord);
                // The level by the second word; other known words keep the number.
                int level = *ivalue;
                if (second.empty() || second == "GRADIENTS" || second == "YES") level = 3;
                else if (second == "OBJECTIVE") level = 1;
                else if (second == "CONSTRAINTS") level = 2;
                else if (second == "NO") level = 0;
                if (in.set()) *ivalue = level;
                return in.move_int(ph.slot);
            }
            default:
                in.apply(ph, ph.slot);
                if (ph.slot2 != 0) in.apply(ph, ph.slot2);
                return;
        }
    }

    // A phrase of two words.
    if (row == nullptr && other != nullptr) row = other;
    else if (ntie <= 0) return reject(" XXX  Second keyword not recognized:", key2, kWord);
    if (row == nullptr) return;   // a known second word this first word does not take
    if (row->act == Act::Obsolete) return reject(" XXX  Obsolete option", nullptr, 0);
    in.apply(*row, row->slot);
    if (row->slot2 != 0) in.apply(*row, row->slot2);
}

}  // extern "C"
