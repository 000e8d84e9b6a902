// String normaliser, tokenizer and number lexer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/qv_test.hpp"
#include "qorvex/frame.h"

using qv::testing::fstr;

namespace {

std::string normalise(std::string s, int mode, int maxrun, char sep, char repl, bool upper, int maxlen,
                      bool punct) {
    const qv_logical up = upper, pu = punct;
    e04nsan_(s.data(), &mode, &maxrun, &sep, &repl, &up, &maxlen, &pu, static_cast<int>(s.size()), 1, 1);
    return s;
}

std::string common_form(std::string s) {
    e04nsun_(s.data(), static_cast<int>(s.size()));
    return s;
}

std::vector<std::string> tokenize(const std::string& s, int maxtok, bool upper = false, int toklen = 10) {
    std::vector<char> buf(static_cast<std::size_t>(maxtok * toklen), '#');
    int ntok = -1;
    const qv_logical up = upper;
    e04nswn_(&up, s.data(), &maxtok, &ntok, buf.data(), static_cast<int>(s.size()), toklen);
    std::vector<std::string> out;
    for (int k = 0; k < maxtok; ++k) {
        std::string t(buf.data() + k * toklen, static_cast<std::size_t>(toklen));
        if (k >= ntok) EXPECT_EQ(t, std::string(static_cast<std::size_t>(toklen), ' ')) << "unused token " << k;
        else out.push_back(t.substr(0, t.find_last_not_of(' ') + 1));
    }
    return out;
}

}  // namespace

TEST(E04nsun, CollapsesStripsAndCapitalises) {
    EXPECT_EQ(common_form(std::string("  a\t") + '\0' + " b" + std::string(7, ' ')), fstr("A B", 14));
    EXPECT_EQ(common_form(std::string(9, ' ')), std::string(9, ' '));
    EXPECT_EQ(common_form("x1-y2 "), "X1-Y2 ");
}

TEST(E04nsan, Modes) {
    // Mode 0 replaces each separator one for one, trailing blanks included.
    EXPECT_EQ(normalise(std::string("a b\t") + '\0' + "c  ", 0, 0, ' ', '*', false, 0, false), "a*b**c**");
    // Mode 2 drops separators, mode 1 collapses runs (also a leading run).
    EXPECT_EQ(normalise("A B   ", 2, 0, ' ', ' ', false, 0, false), fstr("AB", 6));
    EXPECT_EQ(normalise("\tA,,B", 1, 0, ' ', '_', false, 0, true), fstr("_A_B", 5));
    // Runs longer than MAXRUN are cut.
    EXPECT_EQ(normalise("ABCDE FG  ", 1, 3, ' ', ' ', false, 0, false), fstr("ABC FG", 10));
    // Any other mode counts as 1.
    EXPECT_EQ(normalise("a  b", -3, 0, ' ', ' ', false, 0, false), fstr("a b", 4));
    // A negative mode works on the whole string like mode 0: a leading run of
    // blanks becomes one replacement, and a string longer than 200 is cut.
    EXPECT_EQ(normalise("  a  b  ", -1, 0, ' ', '*', false, 0, false), fstr("*a*b", 8));
    EXPECT_EQ(normalise("  a  b  ", 5, 0, ' ', '*', false, 0, false), fstr("a*b", 8));
    const std::string long_tail = normalise(std::string(150, 'y') + std::string(60, ' '), -1, 0, ' ', ' ', false,
                                            0, false);
    EXPECT_EQ(long_tail.substr(0, 150), std::string(150, 'y'));
    EXPECT_EQ(long_tail.substr(196, 4), "... ");
    // An empty input leaves REPL in position 1.
    EXPECT_EQ(normalise("    ", 1, 0, ' ', '*', false, 0, false), "*   ");
}

TEST(E04nsan, CutMarks) {
    EXPECT_EQ(normalise("ABCDEFGHIJKLMNOPQRST", 1, 0, ' ', ' ', false, 8, false), fstr("ABCD... ", 20));
    // Significant text filling 200 characters of a longer string is too long.
    std::string s(210, ' ');
    s.replace(0, 200, std::string(200, 'x'));
    const std::string r = common_form(s);
    EXPECT_EQ(r.substr(0, 196), std::string(196, 'X'));
    EXPECT_EQ(r.substr(196, 4), "... ");
    EXPECT_EQ(r.substr(200), std::string(10, ' '));
    // The same text followed by blanks only within 200 characters is not cut.
    EXPECT_EQ(common_form(std::string(150, 'y') + std::string(60, ' ')).substr(146, 4), "YYYY");
}

TEST(E04nswn, Tokens) {
    EXPECT_EQ(tokenize("KEY = 5, X:Y", 6), (std::vector<std::string>{"KEY", "5", "X", "Y"}));
    EXPECT_EQ(tokenize("KEY = 5, X:Y", 2), (std::vector<std::string>{"KEY", "5"}));
    EXPECT_EQ(tokenize("        ", 3), std::vector<std::string>{});
    EXPECT_EQ(tokenize("abc  defghijklmnop", 3, true, 6), (std::vector<std::string>{"ABC", "DEFGHI"}));
}

TEST(E04nsvn, NextToken) {
    const std::string s = "  ab,cd  ";
    int f = 0, l = 100, e = -1;
    e04nsvn_(s.data(), &f, &l, &e, static_cast<int>(s.size()));
    EXPECT_EQ((std::vector<int>{f, e, l}), (std::vector<int>{3, 4, 7}));
    f = 8, l = 9;
    e04nsvn_(s.data(), &f, &l, &e, static_cast<int>(s.size()));
    EXPECT_EQ((std::vector<int>{f, e, l}), (std::vector<int>{0, 0, 0}));
}

TEST(E05jhsn, Classifies) {
    struct Case {
        const char* word;
        int isint, isreal, isexp, ierr;
    };
    const Case cases[] = {
        {"123", 1, 0, 0, 0},   {"-0.5", 0, 1, 0, 0},  {"1.0E+05", 0, 0, 1, 0}, {"1D3", 0, 0, 1, 0},
        {"1.5-3", 0, 0, 1, 0}, {"+", 0, 0, 0, -4},    {".", 0, 0, 0, -4},      {"1E", 0, 0, 0, -4},
        {"E5", 0, 0, 0, 0},    {"12X", 0, 0, 0, -4},  {"1.2.3", 0, 1, 0, 0},   {"5.", 0, 1, 0, 0},
        {"7-", 1, 0, 0, 0},    {"    ", 0, 0, 0, 0},  {"  42 junk", 1, 0, 0, 0}, {".5", 0, 1, 0, 0},
        {"1e-5-3", 0, 0, 0, -4}, {"-1+2+3", 0, 0, 1, 0}, {"1e5e", 0, 0, 0, -4}, {"1+2.5", 0, 0, 0, -4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        int i = 9, r = 9, x = 9, err = 0;
        e05jhsn_(c.word, &i, &r, &x, &err, static_cast<int>(std::string(c.word).size()));
        EXPECT_EQ((std::vector<int>{i, r, x, err}), (std::vector<int>{c.isint, c.isreal, c.isexp, c.ierr}));
    }
}
