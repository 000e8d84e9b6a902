// The option-setting service: keyword lookup, the save arrays of the dense
// option sets, the sparse SQP message writer, option-line parser and phrase
// table, and the empty user routines.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "common/qv_test.hpp"
#include "qorvex/e04_options.h"
#include "qorvex/frame.h"

using qv::testing::capture_stdout;
using qv::testing::fstr;
using qv::testing::lines;

namespace {

// ---- keyword lookup

std::vector<char> table_of(const std::vector<std::string>& entries, int len = 16) {
    std::vector<char> t;
    for (const std::string& e : entries) {
        const std::string f = fstr(e, static_cast<std::size_t>(len));
        t.insert(t.end(), f.begin(), f.end());
    }
    return t;
}

struct Found {
    int match;
    std::string key;
};

Found udyn(const std::vector<std::string>& entries, bool sorted, const std::string& key_in, int nentry = -1) {
    const std::vector<char> t = table_of(entries);
    const int n = nentry < 0 ? static_cast<int>(entries.size()) : nentry;
    const qv_logical s = sorted;
    std::string key = key_in;
    int match = 99;
    e04udyn_(&n, t.data(), &s, key.data(), &match, 16, static_cast<int>(key.size()));
    return {match, key};
}

TEST(E04udyn, AbbreviationsAliasesAndAmbiguity) {
    const std::vector<std::string> cold = {"COLD", "CONDITION", "CONSTRAINTS"};
    const std::vector<std::string> verify = {"VARIABLES", "VERIFY", "WARM"};
    const std::vector<std::string> its = {"ITERATIONS", "ITERS:ITERATIONS", "ITNS :ITERATIONS"};
    const std::vector<std::string> list = {"LIST", "LISTING", "NO", "NONE"};
    const std::vector<std::string> max = {"MAX     :MAXIMUM", "MAXIMUM", "MINIMUM"};
    struct Case {
        const std::vector<std::string>* table;
        std::string key;
        int match;
        std::string out;   // KEY on return
    } const cases[] = {
        {&cold, fstr("", 16), 0, fstr("", 16)},
        {&cold, fstr(" ,:= ", 16), 0, fstr(" ,:= ", 16)},
        {&cold, fstr("COLD", 16), 1, fstr("COLD", 16)},
        {&verify, fstr("VER", 16), 2, fstr("VERIFY", 16)},
        {&cold, fstr("CO", 16), -2, fstr("CO", 16)},            // first conflict decides
        {&cold, fstr("CONS", 16), 3, fstr("CONSTRAINTS", 16)},
        {&its, fstr("ITNS", 16), 1, fstr("ITERATIONS", 16)},     // the alias followed to its keyword
        {&its, fstr("IT", 16), 1, fstr("ITERATIONS", 16)},       // three entries, one keyword
        {&list, fstr("  LIST = YES", 16), 1, fstr("LIST", 16)},  // the first token only
        {&list, fstr("NO", 16), 3, fstr("NO", 16)},              // exact match beats NONE
        {&list, fstr("LIS", 16), -2, fstr("LIS", 16)},
        {&max, fstr("MAX", 16), 2, fstr("MAXIMUM", 16)},
        {&cold, fstr("COLDER", 16), 0, fstr("COLDER", 16)},
        {&cold, "COLD", 1, "COLD"},                               // KEY shorter than the entry
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("[" + c.key + "]");
        const Found f = udyn(*c.table, true, c.key);
        EXPECT_EQ(f.match, c.match);
        EXPECT_EQ(f.key, c.out);
    }
}

TEST(E04udyn, TablesThatAreUnsortedOrEndEarly) {
    // An unsorted table is searched through; the alias target is missing here.
    const std::vector<std::string> eig = {"BEGIN", "MO:   MONITORING", "ADV:    ADVISORY", "MONITORING"};
    EXPECT_EQ(udyn(eig, false, fstr("MO", 16)).match, 4);
    EXPECT_EQ(udyn(eig, false, fstr("MO", 16)).key, fstr("MONITORING", 16));
    const Found adv = udyn(eig, false, fstr("ADV", 16));
    EXPECT_EQ(adv.match, 0);
    EXPECT_EQ(adv.key, fstr("ADV", 16));
    // A sorted search stops at the first entry past the key: the misplaced
    // CRX after DEFAULTS is never seen (it would make CR ambiguous).
    const std::vector<std::string> early = {"A", "B", "C", "CA", "CB", "CRASH", "DEFAULTS", "CRX"};
    EXPECT_EQ(udyn(early, true, fstr("CR", 16)).match, 6);
    EXPECT_EQ(udyn(early, false, fstr("CR", 16)).match, -8);
    // NENTRY limits the search; entry 1 is always examined.
    EXPECT_EQ(udyn(early, false, fstr("CR", 16), 7).match, 6);
    EXPECT_EQ(udyn(early, false, fstr("A", 16), 0).match, 1);
    // NUL-filled trailing entries never match.
    std::vector<std::string> nul = {"ALPHA", std::string(16, '\0'), std::string(16, '\0')};
    EXPECT_EQ(udyn(nul, false, fstr("AL", 16)).match, 1);
    EXPECT_EQ(udyn(nul, false, fstr("B", 16)).match, 0);
    // A key is matched on its first 16 characters.
    EXPECT_EQ(udyn({"ABCDEFGHIJKLMNOP"}, true, "ABCDEFGHIJKLMNOPQRS").match, 1);
}

TEST(E04udyn, AliasCycleEndsAsNotFound) {
    const Found f = udyn({"AA:BB", "BB:AA"}, true, fstr("AA", 16));
    EXPECT_EQ(f.match, 0);
    EXPECT_EQ(f.key, fstr("AA", 16));
}

TEST(E04udnn, OrdinalSuffixes) {
    const std::pair<int, const char*> cases[] = {{1, "-st"},  {2, "-nd"},   {3, "-rd"},   {4, "-th"},   {11, "-th"},
                                                 {12, "-th"}, {13, "-th"},  {21, "-st"},  {22, "-nd"},  {23, "-rd"},
                                                 {111, "-th"}, {112, "-th"}, {121, "-st"}, {1002, "-nd"}};
    for (const auto& [n, want] : cases) {
        char s[3] = {'x', 'x', 'x'};
        e04udnn_(&n, s, 3);
        EXPECT_EQ(std::string(s, 3), want) << n;
    }
    for (const int n : {0, -1, -21}) {
        char s[3] = {'x', 'y', 'z'};
        e04udnn_(&n, s, 3);
        EXPECT_EQ(std::string(s, 3), "xyz");
    }
}

TEST(E04udpn, LengthWithoutTrailingBlanks) {
    EXPECT_EQ(e04udpn_("ABC   ", 6), 3);
    EXPECT_EQ(e04udpn_("      ", 6), 1);
    EXPECT_EQ(e04udpn_("A", 1), 1);
    EXPECT_EQ(e04udpn_(" ", 1), 1);
    EXPECT_EQ(e04udpn_(" A", 2), 2);
    EXPECT_EQ(e04udpn_("", 0), 0);
}

// ---- the sparse parser's lookups and number test

std::string lookup_key(const std::string& w, int* loc) {
    std::string k = fstr(w, 16);
    e04nstn_(k.data(), loc, 16);
    return k.substr(0, k.find_last_not_of(' ') + 1);
}

TEST(E04nssn, SortedTablesResolveToTheFirstEntry) {
    struct Case {
        const char* word;
        const char* key;   // KEY on return; found or not
        bool found;
    } const cases[] = {{"MIN", "MINIMIZE", true},     {"C", "CENTRAL", true},      {"DE", "DEBUG", true},
                       {"DER", "DERIVATIVE", true},   {"NO", "NO", true},          {"ITER", "ITERATIONS", true},
                       {"RA", "RANGES", true},        {"majo", "majo", false},     {"ENDRUN", "ENDRUN", false},
                       {"EN", "EN", false},           {"WORKSPACES", "WORKSPACES", false}};
    for (const Case& c : cases) {
        int loc = -7;
        EXPECT_EQ(lookup_key(c.word, &loc), c.key) << c.word;
        EXPECT_EQ(loc > 0, c.found) << c.word;
        if (!c.found) EXPECT_EQ(loc, 0) << c.word;
    }
    // Both tables are sorted: each word finds itself, in order.
    int last = 0;
    for (const char* w : {"AIJ", "CG", "CHECK", "NON", "NONDERIVATIVE", "QP", "QPSOLVER", "WORKSPACE"}) {
        int loc = 0;
        EXPECT_EQ(lookup_key(w, &loc), w);
        EXPECT_GT(loc, last) << w;
        last = loc;
    }
    std::string t = fstr("WEIGHT", 16);
    int loc = 0;
    e04nsrn_(t.data(), &loc, 16);
    EXPECT_EQ(loc, 67);
    t = fstr("(US", 16);
    e04nsrn_(t.data(), &loc, 16);
    EXPECT_EQ(t, fstr("(USER)", 16));
    // An unsorted search reports a second match as ambiguous.
    const std::vector<char> tab = table_of({"MINOR", "MINIMIZE"});
    const int n = 2;
    const qv_logical no = 0;
    std::string k = fstr("MIN", 16);
    e04nssn_(&n, tab.data(), &no, k.data(), &loc, 16, 16);
    EXPECT_EQ(loc, -2);
    EXPECT_EQ(k, fstr("MIN", 16));
}

TEST(E04nsqn, NumberTest) {
    const std::pair<const char*, bool> cases[] = {
        {"250", true},   {"1.0E-6", true}, {"-1D+20", true}, {"+.5", true},  {"1-2", true},   {"E1", true},
        {"--1", true},   {"1.2.3", false}, {"1e6", false},   {"ABC", false}, {"", false},     {"---1", false},
        {" 1", false},   {"1 X", true},    {"1EE2", false},  {"+++1", false}, {"1,5", false}};
    for (const auto& [s, want] : cases) {
        const std::string w = fstr(s, 16);
        const int n = 16;
        EXPECT_EQ(e04nsqn_(w.data(), &n, 16) != 0, want) << "[" << s << "]";
    }
}

// ---- the message writer

struct Written {
    int unit;
    std::string text;
};
std::vector<Written> g_written;

void capture_writer(const int* nout, const char* rec, const int* len, int) {
    std::string t(rec, static_cast<std::size_t>(*len));
    t.erase(t.find_last_not_of(' ') + 1);
    g_written.push_back({*nout, t.empty() ? " " : t});
}

std::vector<Written> print(int code, const std::string& text, int out, int prt, int sum, int sysinfo) {
    std::vector<int> iw(600, 0);
    iw[9] = out, iw[11] = prt, iw[12] = sum, iw[70] = sysinfo;
    const int leniw = 600;
    g_written.clear();
    e04npvn_(capture_writer, x04bafnh_, &code, text.data(), iw.data(), &leniw, static_cast<int>(text.size()));
    return g_written;
}

bool operator==(const Written& a, const Written& b) { return a.unit == b.unit && a.text == b.text; }

TEST(E04npvn, CodesChooseUnitsBlankLinesAndSystemInformation) {
    using W = std::vector<Written>;
    EXPECT_EQ(print(13, "hello   ", 0, 9, 0, 0), (W{{9, " "}, {9, "hello"}}));
    EXPECT_EQ(print(1, "a", 6, 9, 8, 0), (W{{9, "a"}}));
    EXPECT_EQ(print(2, "a", 6, 9, 8, 0), (W{{8, "a"}}));
    EXPECT_EQ(print(3, "a", 6, 9, 8, 0), (W{{9, "a"}, {8, "a"}}));
    EXPECT_EQ(print(7, "a", 6, 0, 8, 0), (W{{8, "a"}}));
    EXPECT_EQ(print(4, "a", 6, 9, 8, 0), (W{{9, "a"}, {8, "a"}}));
    EXPECT_EQ(print(4, "a", 6, 0, -1, 0), (W{{6, "a"}}));
    EXPECT_EQ(print(4, "a", 0, 0, 0, 0), W{});
    EXPECT_EQ(print(5, "a", 6, 9, 8, 1), W{});   // the screen unit is off
    for (const int code : {0, -3, 10, 20, 30, 21, 33})
        EXPECT_EQ(print(code, "a", 6, 9, 8, 0), W{}) << code;
    EXPECT_EQ(print(21, "a", 6, 9, 8, 1), (W{{9, "a"}}));
    EXPECT_EQ(print(32, "a", 6, 9, 8, 1), (W{{8, " "}, {8, "a"}}));
    EXPECT_EQ(print(1, "    ", 6, 9, 8, 0), (W{{9, " "}}));
}

// ---- the option-line parser

// A sparse SQP store with every option slot not set, files off.
struct Store {
    std::vector<char> cw = std::vector<char>(600 * 8, ' ');
    std::vector<int> iw = std::vector<int>(600, 0);
    std::vector<double> rw = std::vector<double>(600, 0.0);
    int lencw = 600, leniw = 600, lenrw = 600;
    int inform = 0;
    std::string key = std::string(16, ' '), cvalue = std::string(8, ' ');
    int ivalue = 0;
    double rvalue = 0.0;

    Store() { e04nppn_(cw.data(), &lencw, iw.data(), &leniw, rw.data(), &lenrw, 8); }
    std::string name(int slot) const { return std::string(&cw[static_cast<std::size_t>(slot - 1) * 8], 8); }
    // Parses a line; returns what the writer received.
    std::vector<Written> parse(const std::string& line, bool set = true, int iprint = 0, int isumm = 0) {
        const int mode = set ? 1 : 0;
        g_written.clear();
        e04nsxn_(capture_writer, x04bafnh_, &mode, line.data(), key.data(), cvalue.data(), &ivalue, &rvalue, &iprint,
                 &isumm, &inform, cw.data(), &lencw, iw.data(), &leniw, rw.data(), &lenrw,
                 static_cast<int>(line.size()), 16, 8, 8);
        return g_written;
    }
    int& i(int slot) { return iw[static_cast<std::size_t>(slot - 1)]; }
    double& r(int slot) { return rw[static_cast<std::size_t>(slot - 1)]; }
};

TEST(E04nsxn, PhrasesSetTheirSlots) {
    struct IntCase {
        const char* line;
        int slot, value;
    } const ints[] = {
        {"Major iterations limit = 250", 90, 250}, {"MAJOR ITERATIONS LIMIT 250", 90, 250},
        {"major,iterations:limit=250", 90, 250},  {"Minor iterations 10", 91, 10},
        {"MAJOR ITERATIONS 250 * WAS 1000", 90, 250}, {"Crash option", 88, 0},
        {"Major iterations 1E10", 90, 2147483647}, {"Major iterations -1E10", 90, 2147483647},
        {"Major iterations -7.9", 90, -7},       {"Iterations limit 1-2", 89, 0},
        {"Print file 9", 12, 9},                  {"Workspace (user) 700", 2, 700},
        {"Timing level 3", 182, 3},               {"Cold start", 69, 0},
        {"Warm start", 69, 2},                    {"Hot start", 69, 3},
        {"Maximize", 87, -1},                     {"Minimize", 87, 1},
        {"MIN ITERATIONS 10", 87, 1},             {"Feasible point", 87, 0},
        {"Nonderivative linesearch", 76, 0},      {"Derivative linesearch", 76, 1},
        {"LU rook pivoting", 80, 1},              {"Hessian full memory", 72, 1},
        {"QPSolver QN", 55, 2},                   {"Jacobian sparse", 105, 2},
        {"Solution yes", 84, 2},                  {"Scale print", 83, 1},
        {"Objective row 3", 103, 3},              {"Rows 40", 133, 40},
        {"Rows limit 40", 133, 40},               {"Verify", 78, 3},
        {"Verify level 1", 78, 1},                {"Verify no", 78, 0},
        {"Verify objective gradients", 78, 1},    {"System information yes", 71, 1},
        {"IW 500 7", 500, 7},                     {"Elements 17", 135, 17},
    };
    for (const IntCase& c : ints) {
        if (c.slot == 0) continue;
        SCOPED_TRACE(c.line);
        Store s;
        EXPECT_EQ(s.parse(c.line).size(), 0u);
        EXPECT_EQ(s.i(c.slot), c.value);
        EXPECT_EQ(s.inform, 0);
    }
    struct RealCase {
        const char* line;
        int slot;
        double value;
    } const reals[] = {
        {"Optimality tolerance 1.0E-6", 53, 1.0e-6}, {"Major optimality 1D-7", 53, 1.0e-7},
        {"LP optimality 2", 52, 2.0},                {"Minor phase2 tolerance 3", 52, 3.0},
        {"Feasibility tolerance 1e-6 2.5", 56, 1e-6},  // words are upper-cased before the test
        {"Rows tolerance 0.5", 57, 0.5},             {"Infinite bound size 1.0D+20", 70, 1.0e20},
        {"RW 400 1.5D-3", 400, 1.5e-3},              {"Elastic weightmax 4", 90, 4.0},
        {"Unbounded step size +.5", 72, 0.5},        {"Function precision 1-2", 73, 0.01},
        {"Pivot tolerance 1E-400", 60, 0.0},
    };
    for (const RealCase& c : reals) {
        SCOPED_TRACE(c.line);
        Store s;
        EXPECT_EQ(s.parse(c.line).size(), 0u);
        EXPECT_EQ(s.r(c.slot), c.value);
        EXPECT_EQ(s.inform, 0);
    }
    // Two slots at once.
    Store s;
    s.parse("LU singularity tolerance 3.0");
    EXPECT_EQ(s.r(154), 3.0);
    EXPECT_EQ(s.r(155), 3.0);
    s.parse("Nonlinear variables 12");
    EXPECT_EQ(s.i(22), 12);
    EXPECT_EQ(s.i(21), 12);
}

TEST(E04nsxn, NamesTakeTheSecondWordAfterItsLookup) {
    Store s;
    s.parse("Ranges = RNG");
    s.parse("RHS = B");   // B begins like BASIC, a second word, and is replaced by it
    s.parse("Objective = COST");
    EXPECT_EQ(s.name(54), "RNG     ");
    EXPECT_EQ(s.name(53), "BASIC   ");
    s.parse("RHS = RHS1");
    EXPECT_EQ(s.name(53), "RHS1    ");
    EXPECT_EQ(s.name(52), "COST    ");
    s.parse("Objective = OBJ");
    EXPECT_EQ(s.name(52), "OBJECTIV");
    s.parse("Objective = PROFIT");
    EXPECT_EQ(s.name(52), "PROFIT  ");
    s.cvalue = "xxxxxxxx";
    s.parse("Bounds", false);
    EXPECT_EQ(s.cvalue, "-1111111");
    s.parse("Objective", false);
    EXPECT_EQ(s.cvalue, "PROFIT  ");
}

TEST(E04nsxn, GetRequests) {
    Store s;
    s.parse("Major iterations 250");
    s.parse("LU rook");
    s.parse("Feasible point");
    s.parse("Verify objective");
    s.parse("Optimality tolerance 1.5");
    struct Case {
        const char* line;
        int ivalue;
    } const cases[] = {
        {"Major iterations", 250}, {"LU rook", 1},        {"LU complete", 0},     {"Feasible point", 1},
        {"Verify", 1},             {"Cold start 17", 17}, {"Maximize", 0},        {"Hessian full", 0},
        {"Hessian limited", 0},    {"Minor print level", -11111},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        s.ivalue = -5;
        s.parse(c.line, false);
        EXPECT_EQ(s.ivalue, c.ivalue);
    }
    s.parse("Optimality tolerance", false);
    EXPECT_EQ(s.rvalue, 1.5);
    EXPECT_EQ(s.i(90), 250) << "a get changes no slot";
    EXPECT_EQ(s.i(69), -11111);
    EXPECT_EQ(s.inform, 0);
}

TEST(E04nsxn, RejectionsAreCountedAndPrinted) {
    struct Case {
        const char* line;
        const char* text;
    } const cases[] = {
        {"CYCLE LIMIT 5", " XXX  Keyword not recognized:         CYCLE"},
        {"Endrun", " XXX  Keyword not recognized:         ENDRUN"},
        {"EN", " XXX  Keyword not recognized:         EN"},
        {"  *comment", " XXX  Keyword not recognized:         *COMMENT"},
        {"Major XYZ 3", " XXX  Second keyword not recognized:  XYZ"},
        {"Crash", " XXX  Second keyword not recognized:"},
        {"Verify xyz", " XXX  Second keyword not recognized:  XYZ"},
        {"System maybe yes", " XXX  Second keyword not recognized:  MAYBE"},
        {"IW 501 7", " XXX  parm subscript out of range:         501"},
        {"RW 0 7", " XXX  parm subscript out of range:           0"},
        {"IW 1E10 7", " XXX  parm subscript out of range:    ********"},
        {"Feasible exit", " XXX  Obsolete option"},
        {"Major iterations E1", " XXX  Number not recognized:          E1"},
        {"Major iterations --1", " XXX  Number not recognized:          --1"},
        {"IW 7 1.5", " XXX  Number not recognized:          1.5"},
        {"Major iterations 1E999", " XXX  Number not recognized:          1E999"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        Store s;
        s.i(12) = 9;   // print file
        s.i(13) = 8;   // summary file
        const std::vector<int> before = s.iw;
        const std::vector<Written> out = s.parse(c.line, true, 0, 1);
        EXPECT_EQ(s.inform, 1);
        ASSERT_EQ(out.size(), 3u);
        EXPECT_EQ(out[0].unit, 8);
        EXPECT_EQ(out[0].text, std::string(" ") + c.line);
        EXPECT_EQ(out[1].unit, 9);
        EXPECT_EQ(out[1].text, c.text);
        EXPECT_EQ(out[2].unit, 8);
        EXPECT_EQ(out[2].text, c.text);
        EXPECT_EQ(s.iw, before) << "a rejected line changes no slot";
    }
    // With neither file open the text goes to the standard-output slot IW(10).
    Store s;
    s.i(10) = 6;
    const std::vector<Written> out = s.parse("Bogus", true, 0, 1);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].unit, 6);
    EXPECT_EQ(s.inform, 1);
    s.parse("Bogus");
    EXPECT_EQ(s.inform, 2) << "the count is never reset";
}

TEST(E04nsxn, LinesThatDoNothing) {
    struct Case {
        const char* line;
        int ivalue;   // IVALUE on return
        const char* key;
    } const cases[] = {
        {"", 0, "*"},
        {"      ", 0, "*"},
        {"* a comment", 1, "*"},
        {"END", 0, "END"},
        {"end 5", 0, "END"},
        {"Major phase1 3", 3, "MAJOR"},                      // a known second word MAJOR does not take
        {"System information maybe", 0, "SYSTEM"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        Store s;
        const std::vector<int> before = s.iw;
        const std::vector<Written> out = s.parse(c.line);
        EXPECT_TRUE(out.empty());
        EXPECT_EQ(s.inform, 0);
        EXPECT_EQ(s.ivalue, c.ivalue);
        EXPECT_EQ(s.key, fstr(c.key, 16));
        EXPECT_EQ(s.iw, before);
    }
    // Only ten words are seen: the number as the eleventh word is ignored.
    Store s;
    s.parse("Major iterations a b c d e f g 7");
    EXPECT_EQ(s.i(90), 7);
    s.parse("Major iterations a b c d e f g h 7");
    EXPECT_EQ(s.i(90), 0);
    // A word longer than 16 characters is cut to 16.
    s.parse("Major iterations 12345678901234567");
    EXPECT_EQ(s.i(90), 2147483647);
}

TEST(E04nsxn, DefaultsRestoreOnlyTheOptionSlots) {
    Store s;
    s.parse("Timing level 3");
    s.parse("User real workspace 700");
    s.parse("Print file 9");
    s.parse("Nonlinear variables 5");
    s.parse("Major iterations 20");
    s.parse("Crash tolerance 0.5");
    s.parse("Bounds BND");
    s.parse("Defaults", false);   // a get request resets too
    EXPECT_EQ(s.i(90), -11111);
    EXPECT_EQ(s.r(62), -11111.0);
    EXPECT_EQ(s.name(55), "-1111111");
    EXPECT_EQ(s.i(182), 3);
    EXPECT_EQ(s.i(2), 700);
    EXPECT_EQ(s.i(12), 9);
    EXPECT_EQ(s.i(22), 5);
}

TEST(E04nsxn, ListingEchoesTheLineToThePrintFile) {
    Store s;
    s.i(12) = 9;
    const std::string longline = "Major iterations 5" + std::string(100, ' ') + "* and a long tail of text here";
    const std::vector<Written> out = s.parse(longline, true, 1);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].unit, 9);
    std::string want = "      " + longline.substr(0, 120);
    want.erase(want.find_last_not_of(' ') + 1);
    EXPECT_EQ(out[0].text, want);
    EXPECT_EQ(s.i(90), 5);
}

TEST(E04nsxn, HookForwardsEverything) {
    Store s;
    const int mode = 1, iprint = 0, isumm = 0;
    const std::string line = "Major iterations 33";
    e04nsxnh_(e04nsxn_, capture_writer, x04bafnh_, &mode, line.data(), s.key.data(), s.cvalue.data(), &s.ivalue,
              &s.rvalue, &iprint, &isumm, &s.inform, s.cw.data(), &s.lencw, s.iw.data(), &s.leniw, s.rw.data(),
              &s.lenrw, static_cast<int>(line.size()), 16, 8, 8);
    EXPECT_EQ(s.i(90), 33);
    EXPECT_EQ(s.key, fstr("MAJOR", 16));
    EXPECT_EQ(s.cvalue, "ITERATIO");
}

TEST(E04nsxn, RandomLinesStayInsideTheStore) {
    // Words of both tables, numbers of every form and junk, in random lines:
    // nothing is written outside slots 1 to 500, and every line is either
    // taken or counted.
    const std::vector<std::string> words = {
        "MAJOR", "MINOR", "LU", "IW", "RW", "ITERATIONS", "TOLERANCE", "VERIFY", "SYSTEM", "YES", "NO", "DEFAULTS",
        "OBJECTIVE", "ROWS", "=", ",", "*", "250", "-1E10", "1.5D-3", "E1", "--1", "1-2", "+.5", "(USER)", "X",
        "ABCDEFGHIJKLMNOPQRSTUVWXYZ", "501", "0", "-3", "\t", "END", "FEASIBLE", "EXIT", "WORKSPACE", "PRINT"};
    std::mt19937 gen(7);
    Store s;
    s.cw.resize(700 * 8, '#');
    s.iw.resize(700, 12345);
    s.rw.resize(700, 6.5);
    for (int trial = 0; trial < 20000; ++trial) {
        std::string line;
        const int n = static_cast<int>(gen() % 13);
        for (int k = 0; k < n; ++k) line += words[gen() % words.size()] + (gen() % 4 == 0 ? "" : " ");
        if (gen() % 5 == 0) line += std::string(200, ' ') + "7";
        const int before = s.inform;
        s.parse(line, gen() % 2 == 0);
        ASSERT_GE(s.inform, before);
        ASSERT_LE(s.inform, before + 1);
    }
    for (int i = 600; i < 700; ++i) {
        ASSERT_EQ(s.iw[static_cast<std::size_t>(i)], 12345) << i;
        ASSERT_EQ(s.rw[static_cast<std::size_t>(i)], 6.5) << i;
    }
    for (std::size_t b = 600 * 8; b < 700 * 8; ++b) ASSERT_EQ(s.cw[b], '#');
}

TEST(E04nsxn, ValueMovers) {
    const int set = 1, get = 0;
    int slot = 4, value = 9, flag = -1;
    e04nspn_(&get, &slot, &value);
    EXPECT_EQ(value, 4);
    value = 11;
    e04nspn_(&set, &slot, &value);
    EXPECT_EQ(slot, 11);
    double rs = 1.5, rv = 0.0;
    e04nsnn_(&get, &rs, &rv);
    EXPECT_EQ(rv, 1.5);
    const int code = 11;
    e04nsmn_(&get, &slot, &code, &flag);
    EXPECT_EQ(flag, 1);
    const int other = 3;
    e04nsmn_(&get, &slot, &other, &flag);
    EXPECT_EQ(flag, 0);
    e04nsmn_(&set, &slot, &other, &flag);
    EXPECT_EQ(slot, 3);
    char cs[8], cv[8];
    std::memcpy(cv, "NAME    ", 8);
    e04nsln_(&set, cs, cv, 8, 8);
    EXPECT_EQ(std::string(cs, 8), "NAME    ");
}

// ---- save arrays

struct Save {
    std::vector<char> cw = std::vector<char>(5 * 80, 'c');
    std::vector<qv_logical> lw = std::vector<qv_logical>(120, 7);
    std::vector<int> iw = std::vector<int>(610, 7);
    std::vector<double> rw = std::vector<double>(550, 7.0);
    int lcw = 5, llw = 120, liw = 610, lrw = 550;
    int init(const std::string& rname, int ifail = -1) {
        e04wbf_(rname.data(), cw.data(), &lcw, lw.data(), &llw, iw.data(), &liw, rw.data(), &lrw, &ifail,
                static_cast<int>(rname.size()), 80);
        return ifail;
    }
    std::vector<int> flags() const {
        std::vector<int> f;
        for (std::size_t i = 0; i < lw.size(); ++i)
            if (lw[i] != 0) f.push_back(static_cast<int>(i) + 1);
        return f;
    }
};

TEST(E04wbf, EveryNameInitialisesItsOptionSet) {
    struct Case {
        const char* rname;
        std::vector<int> flags;
    } const cases[] = {
        {"E04DGA", {40, 51, 62}},           {"OPT_UNCON_CONJGRD_COMP", {}},     {"x_opt_uncon_conjgrd_comp", {40, 51, 62}},
        {"E04MFA", {42, 52, 63}},           {"E04NCA", {47, 50, 56}},           {"E04NFA", {49, 57, 59}},
        {"E04NKA", {1, 3, 11, 16}},         {"e04uca", {44, 53, 60}},           {" E04UCA ", {44, 53, 60}},
        {"X_E04UCA", {44, 53, 60}},         {"X_OPT_NLP1_SOLVE", {44, 53, 60}}, {"P_OPT_NLP1_SOLVE_OLD", {44, 53, 60}},
        {"E04UFA", {44, 53, 60}},           {"E04UGA", {1, 2, 11, 16}},         {"E04USA", {45, 55, 61}},
        {"V04ARO", {}},                     {"a_b_E04USA", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rname);
        Save s;
        const bool known = !c.flags.empty() || std::string(c.rname) == "V04ARO";
        EXPECT_EQ(s.init(c.rname, 1), known ? 0 : 1);
        if (!known) {
            EXPECT_EQ(s.iw, std::vector<int>(610, 7)) << "arrays are not touched";
            continue;
        }
        if (std::string(c.rname) == "V04ARO") {
            EXPECT_TRUE(s.flags().empty());
            continue;
        }
        EXPECT_EQ(s.flags(), c.flags);
        EXPECT_EQ(s.iw, std::vector<int>(610, 0));
        EXPECT_EQ(s.rw, std::vector<double>(550, -111110.0));
        EXPECT_EQ(s.cw, std::vector<char>(5 * 80, 'c'));
    }
}

TEST(E04wbf, TraceShowsTheOptionSetName) {
    Save s;
    std::string out;
    {
        qv::testing::TraceOn on;
        out = capture_stdout([&] { s.init("e04uca", 0); });
    }
    int names = 0;
    for (const std::string& l : lines(out)) names += l == qv::testing::trace_line("ERNAME", "\"D04EDA\"");
    EXPECT_EQ(names, 2) << out;
}

TEST(E04wbf, ZeroLengthsForTheDerivativeCheckerWriteNothing) {
    Save s;
    s.lcw = s.llw = s.liw = s.lrw = 0;
    EXPECT_EQ(s.init("V04ARO", 0), 0);
    EXPECT_EQ(s.iw, std::vector<int>(610, 7));
}

TEST(E04wbf, FailuresAndTheirMessages) {
    Save s;
    std::string out = capture_stdout([&] { EXPECT_EQ(s.init("D04EDA"), 1); });
    EXPECT_EQ(lines(out), (std::vector<std::string>{" ** On entry, RNAME had an illegal value.",
                                                     " ** ABNORMAL EXIT from QEV Library routine E04WBF: IFAIL =     1",
                                                     " ** QEV soft failure - control returned"}));
    EXPECT_EQ(capture_stdout([&] { EXPECT_EQ(s.init("OPT_NLP1_SOLVE", 1), 1); }), "");
    s.lcw = 1;
    out = capture_stdout([&] { EXPECT_EQ(s.init("E04UFA"), 2); });
    EXPECT_EQ(lines(out),
              (std::vector<std::string>{
                  " ** One or more of the save array lengths is too small. Supplied values are:",
                  " ** LCWSAV =                1, LLWSAV =              120,",
                  " ** LIWSAV =              610 and LRWSAV =              550.",
                  " ** ABNORMAL EXIT from QEV Library routine E04WBF: IFAIL =     2",
                  " ** QEV soft failure - control returned"}));
    EXPECT_EQ(s.iw, std::vector<int>(610, 7)) << "arrays are not touched";
    s.lcw = 5;
    s.liw = 379;
    EXPECT_EQ(s.init("E04NKA", 1), 2);
    s.liw = 380;
    EXPECT_EQ(s.init("E04NKA", 1), 0);
    EXPECT_EXIT(s.init("nothing", 0), ::testing::ExitedWithCode(0), "");
}

TEST(E04wbf, EngineRefusesUnknownSetNames) {
    Save s;
    char eb[200];
    int ierr = 0;
    e04wbfn_("D04EDX", s.cw.data(), &s.lcw, s.lw.data(), &s.llw, s.iw.data(), &s.liw, s.rw.data(), &s.lrw, eb, &ierr, 6,
             80, 200);
    EXPECT_EQ(ierr, 1);
    EXPECT_EQ(std::string(eb).substr(0, 18), "     1 99999     1");
    e04wbfn_("r04uvu", s.cw.data(), &s.lcw, s.lw.data(), &s.llw, s.iw.data(), &s.liw, s.rw.data(), &s.lrw, eb, &ierr, 6,
             80, 200);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(s.flags(), (std::vector<int>{45, 55, 61}));
}

TEST(E04wbf, BackupsSaveAndRestoreTheWorkingBlocks) {
    struct Pair {
        void (*save)(int*, double*);
        void (*restore)(int*, double*);
        int iwork, rwork;   // first slot of the working blocks; the backups are 30 before
    } const pairs[] = {{e04mgqn_, e04mgpn_, 37, 33}, {e04ndqn_, e04ndpn_, 397, 290}, {e04uqqn_, e04uqpn_, 226, 157}};
    for (const Pair& p : pairs) {
        std::vector<int> iw(610);
        std::vector<double> rw(475);
        for (std::size_t i = 0; i < iw.size(); ++i) iw[i] = static_cast<int>(i);
        for (std::size_t i = 0; i < rw.size(); ++i) rw[i] = 0.5 * static_cast<double>(i);
        const std::vector<int> iw0 = iw;
        const std::vector<double> rw0 = rw;
        p.save(iw.data(), rw.data());
        for (int k = 0; k < 30; ++k) {
            EXPECT_EQ(iw[static_cast<std::size_t>(p.iwork - 31 + k)], iw0[static_cast<std::size_t>(p.iwork - 1 + k)]);
            EXPECT_EQ(rw[static_cast<std::size_t>(p.rwork - 31 + k)], rw0[static_cast<std::size_t>(p.rwork - 1 + k)]);
        }
        const std::vector<int> saved = iw;
        const std::vector<double> rsaved = rw;
        for (int k = 0; k < 30; ++k) {
            iw[static_cast<std::size_t>(p.iwork - 1 + k)] = -1;
            rw[static_cast<std::size_t>(p.rwork - 1 + k)] = -1.0;
        }
        p.restore(iw.data(), rw.data());
        EXPECT_EQ(iw, saved);
        EXPECT_EQ(rw, rsaved);
    }
}

// ---- empty routines

TEST(E04EmptyRoutines, ChangeNothingAndTraceTheirArguments) {
    int mode = 2, ncnln = 2, n = 3, ldcj = 2, nstate = 1, iuser[1] = {5};
    int needc[2] = {1, 1};
    double x[3] = {1, 2, 3}, c[2] = {7, 8}, cjac[6] = {1, 2, 3, 4, 5, 6}, ruser[1] = {0.5};
    EXPECT_EQ(capture_stdout([&] { e04udm_(&mode, &ncnln, &n, &ldcj, needc, x, c, cjac, &nstate, iuser, ruser); }),
              "");
    EXPECT_EQ(mode, 2);
    EXPECT_EQ(c[0], 7.0);
    EXPECT_EQ(cjac[5], 6.0);
    const int ncolh = 2, bad = -4;
    double hx[2] = {9, 9};
    char cuser[8];
    e04nsh_(&ncolh, x, hx, &nstate, cuser, iuser, ruser, 8);
    EXPECT_EQ(hx[0], 9.0);
    std::string out;
    {
        qv::testing::TraceOn on;
        out = capture_stdout([&] {
            e04udm_(&mode, &ncnln, &n, &ldcj, needc, x, c, cjac, &nstate, iuser, ruser);
            e04nsh_(&bad, x, hx, &nstate, cuser, iuser, ruser, 8);
        });
    }
    const std::vector<std::string> ls = lines(out);
    auto count = [&](const std::string& head) {
        int k = 0;
        for (const std::string& l : ls) k += l.rfind(head, 0) == 0;
        return k;
    };
    EXPECT_EQ(count("    C(2)"), 1) << "C only on exit";
    EXPECT_EQ(count("    CJAC(2,3)"), 2);
    EXPECT_EQ(count("    NEEDC(2)"), 2);
    EXPECT_EQ(count("    X(1)"), 2) << "the negative NCOLH logs no elements";
    EXPECT_EQ(count("    HX(1)"), 0);
    EXPECT_GE(count("    LENCU"), 2);
}

}  // namespace
