// The tuning-parameter table of the f07 and f08 engines: eleven parameters
// (numbered as the published environment enquiry numbers them) for each
// five-character routine code, read and set by f07zazn. Engines only read;
// a caller of the library may set an entry.
#include <algorithm>
#include <array>
#include <atomic>
#include <cstdlib>
#include <string_view>

#include "qorvex/f07_lu.h"
#include "qorvex/frame.h"

namespace {

constexpr int kParams = 11;
using Row = std::array<int, kParams>;

// ISPEC:                         1   2    3  4  5    6  7   8   9 10 11
constexpr Row kCommon{{32, 3, 128, 2, 2, 128, 1, 50, 25, 0, 0}};
constexpr Row with_block(int nb) {
    Row r = kCommon;
    r[0] = nb;
    return r;
}
constexpr Row kBlock64 = with_block(64);
constexpr Row kBlock16 = with_block(16);
constexpr Row kBlock8 = with_block(8);
constexpr Row kBlock0 = with_block(0);
constexpr Row kZero{};

struct Code {
    char name[6];
    Row row;
};

// The 85 codes in alphabetical order, each with its initial row.
constexpr Code kInitial[] = {
    {"F07AD", kBlock64}, {"F07AJ", kBlock64}, {"F07AR", kCommon},  {"F07AW", kCommon},  {"F07BD", kCommon},
    {"F07BR", kCommon},  {"F07CE", kCommon},  {"F07CS", kCommon},  {"F07FC", kBlock64}, {"F07FD", kCommon},
    {"F07FJ", kCommon},  {"F07FQ", kBlock64}, {"F07FR", kCommon},  {"F07FW", kCommon},  {"F07HD", kCommon},
    {"F07HR", kCommon},  {"F07JE", kCommon},  {"F07JS", kCommon},  {"F07KD", kCommon},  {"F07KR", kCommon},
    {"F07MD", kBlock64}, {"F07MR", kBlock64}, {"F07NR", kBlock64}, {"F07TJ", kBlock64}, {"F07TW", kBlock64},
    {"F08AE", kCommon},  {"F08AF", kCommon},  {"F08AG", kCommon},  {"F08AH", kCommon},  {"F08AJ", kCommon},
    {"F08AK", kCommon},  {"F08AS", kCommon},  {"F08AT", kCommon},  {"F08AU", kCommon},  {"F08AV", kCommon},
    {"F08AW", kCommon},  {"F08AX", kCommon},  {"F08BF", kCommon},  {"F08BT", kCommon},  {"F08CE", kCommon},
    {"F08CF", kCommon},  {"F08CG", kCommon},  {"F08CH", kCommon},  {"F08CJ", kCommon},  {"F08CK", kCommon},
    {"F08CS", kCommon},  {"F08CT", kCommon},  {"F08CU", kCommon},  {"F08CV", kCommon},  {"F08CW", kCommon},
    {"F08CX", kCommon},  {"F08FD", kCommon},  {"F08FE", kBlock8},  {"F08FG", kCommon},  {"F08FR", kCommon},
    {"F08FS", kBlock8},  {"F08FU", kCommon},  {"F08JD", kCommon},  {"F08JH", kCommon},  {"F08JJ", kBlock0},
    {"F08JV", kCommon},  {"F08KA", kCommon},  {"F08KB", kCommon},  {"F08KC", kCommon},  {"F08KE", kCommon},
    {"F08KF", kCommon},  {"F08KG", kCommon},  {"F08KN", kCommon},  {"F08KP", kCommon},  {"F08KQ", kCommon},
    {"F08KS", kBlock16}, {"F08KT", kCommon},  {"F08KU", kCommon},  {"F08MD", kCommon},  {"F08ME", kZero},
    {"F08NE", kCommon},  {"F08NF", kCommon},  {"F08NS", kCommon},  {"F08NT", kCommon},  {"F08PE", kCommon},
    {"F08PS", kCommon},  {"F08SE", kCommon},  {"F08SS", kCommon},  {"F08YH", kCommon},  {"F08YV", kCommon},
};
constexpr int kCodes = static_cast<int>(std::size(kInitial));
static_assert(kCodes == 85);

constexpr bool sorted() {
    for (int k = 1; k < kCodes; ++k)
        if (!(std::string_view(kInitial[k - 1].name) < std::string_view(kInitial[k].name))) return false;
    return true;
}
static_assert(sorted(), "the codes are searched by bisection");

constexpr int kCommonRows = [] {
    int n = 0;
    for (const Code& c : kInitial) n += c.row == kCommon;
    return n;
}();
static_assert(kCommonRows == 71);

// The live table. Threads read entries while a caller may set one: each
// entry is one relaxed 32-bit load or store, nothing is locked.
struct Table {
    int v[kCodes][kParams];
};
Table g_table = [] {
    Table t{};
    for (int k = 0; k < kCodes; ++k)
        for (int p = 0; p < kParams; ++p) t.v[k][p] = kInitial[k].row[p];
    return t;
}();

char upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// The row of NAME, or -1. Only the first five characters (upper-cased)
// select; F08ME also needs a sixth character V or v.
int find_row(const char* name, int name_len) {
    if (name_len < 5) return -1;
    char key[6] = {};
    for (int i = 0; i < 5; ++i) key[i] = upper(name[i]);
    const std::string_view k(key, 5);
    const Code* end = kInitial + kCodes;
    const Code* it = std::lower_bound(kInitial, end, k,
                                      [](const Code& c, std::string_view s) { return std::string_view(c.name) < s; });
    if (it == end || std::string_view(it->name) != k) return -1;
    if (k == "F08ME" && (name_len < 6 || (name[5] != 'V' && name[5] != 'v'))) return -1;
    return static_cast<int>(it - kInitial);
}

}  // namespace

extern "C" void f07zazn_(const int* ispec, const char* name, int* ival, const int* set, int name_len) {
    const int p = *ispec;
    const int row = find_row(name, name_len);
    int bad = 0;
    if (p < 1 || p > kParams) bad = 1;
    else if (row < 0) bad = 2;
    if (bad == 0) {
        std::atomic_ref<int> entry(g_table.v[row][p - 1]);
        if (*set != 0) entry.store(*ival, std::memory_order_relaxed);
        else *ival = entry.load(std::memory_order_relaxed);
        return;
    }
    if (*set == 0) *ival = -bad;
    f06aazn_("F07ZAZN/ILAENV", &bad, 14);
    // Back from the reporter (its test settings only): a bad set ends here.
    if (*set == 1) std::exit(0);
}
