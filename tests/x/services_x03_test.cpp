// Inner products in plain and doubled precision: argument checks and their
// records, the doubled-precision operation sequence bit for bit, residuals
// that plain double arithmetic gets wrong, and the x87 control word.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstring>
#include <string>
#include <vector>

#include "common/qv_test.hpp"
#include "qorvex/services.h"

namespace {

using cplx = std::complex<double>;

bool same_bits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// ---- the operation sequence, written out independently ------------------

struct DD {
    double hi, lo;
};
DD split(double x) {
    const double t = x * 134217729.0;
    const double h = (x - t) + t;
    return {h, x - h};
}
DD prod(double a, double b) {
    const double p = a * b;
    const DD x = split(a), y = split(b);
    return {p, (((x.hi * y.hi - p) + x.hi * y.lo) + x.lo * y.hi) + x.lo * y.lo};
}
DD sum(DD a, DD b) {
    const double s = a.hi, e = a.lo, p = b.hi, q = b.lo, h = p + s;
    double t;
    if (std::fabs(s) >= std::fabs(p))
        t = (((s - h) + p) + q) + e;
    else
        t = (((p - h) + s) + e) + q;
    const double r = h + t;
    return {r, (h - r) + t};
}

DD real_by_steps(const std::vector<double>& a, const std::vector<double>& b, int n, int sa, int sb, double c1,
                 double c2) {
    const double s = c1 + c2;
    DD acc{s, (c1 - s) + c2};
    for (int i = 0; i < n; ++i) acc = sum(acc, prod(a[i * sa], b[i * sb]));
    const double d1 = acc.hi + acc.lo;
    return {d1, (acc.hi - d1) + acc.lo};
}

cplx complex_by_steps(const std::vector<cplx>& a, const std::vector<cplx>& b, int n, cplx c) {
    DD re{c.real(), 0}, im{c.imag(), 0};
    for (int i = 0; i < n; ++i) {
        const double ar = a[i].real(), ai = a[i].imag(), br = b[i].real(), bi = b[i].imag();
        re = sum(re, prod(ar, br));
        const DD p = prod(ai, bi);
        re = sum(re, DD{-p.hi, -p.lo});
        im = sum(im, prod(ai, br));
        im = sum(im, prod(ar, bi));
    }
    return {re.hi + re.lo, im.hi + im.lo};
}

// ---- calling the engines -------------------------------------------------

struct RealCall {
    std::vector<double> a, b;
    int isizea, isizeb, n, istepa, istepb;
    double c1 = 0, c2 = 0;
    bool sw = true;
    double d1 = -77, d2 = -77;
    int ierr = -5;
    char errbuf[200];

    void run() {
        const qv_logical s = sw;
        std::memset(errbuf, 'x', sizeof errbuf);
        x03aafn_(a.data(), &isizea, b.data(), &isizeb, &n, &istepa, &istepb, &c1, &c2, &d1, &d2, &s, errbuf,
                 &ierr, 200);
    }
};

RealCall real_call(std::vector<double> a, std::vector<double> b, bool sw, double c1 = 0, double c2 = 0) {
    RealCall c;
    c.isizea = static_cast<int>(a.size());
    c.isizeb = static_cast<int>(b.size());
    c.n = c.isizea;
    c.istepa = c.istepb = 1;
    c.a = std::move(a);
    c.b = std::move(b);
    c.c1 = c1;
    c.c2 = c2;
    c.sw = sw;
    return c;
}

// Random vectors whose terms cancel almost completely: pairs +x*y, -x*y'
// with y' one ulp or so away from y, spread over many binades.
struct Lcg {
    unsigned long long s;
    double uniform() {
        s = s * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<double>(s >> 11) * 0x1p-53;
    }
    double spread() { return std::ldexp(uniform() + 0.5, static_cast<int>(uniform() * 60) - 30); }
};

TEST(X03aafn, DoubledPrecisionFollowsTheSequenceBitForBit) {
    Lcg g{12345};
    for (int trial = 0; trial < 300; ++trial) {
        const int n = 1 + trial % 40, sa = 1 + trial % 3, sb = 1 + trial % 2;
        std::vector<double> a(static_cast<std::size_t>(n) * sa), b(static_cast<std::size_t>(n) * sb);
        for (double& x : a) x = (g.uniform() < 0.5 ? -1 : 1) * g.spread();
        for (double& x : b) x = g.spread();
        RealCall c = real_call(a, b, true, g.spread(), 1e-20 * g.uniform());
        c.n = n;
        c.istepa = sa;
        c.istepb = sb;
        c.run();
        ASSERT_EQ(c.ierr, 0);
        const DD want = real_by_steps(a, b, n, sa, sb, c.c1, c.c2);
        ASSERT_TRUE(same_bits(c.d1, want.hi) && same_bits(c.d2, want.lo)) << "trial " << trial;
    }
}

TEST(X03abfn, DoubledPrecisionFollowsTheSequenceBitForBit) {
    Lcg g{777};
    for (int trial = 0; trial < 300; ++trial) {
        const int n = 1 + trial % 25;
        std::vector<cplx> a(n), b(n);
        for (cplx& x : a) x = {(g.uniform() < 0.5 ? -1 : 1) * g.spread(), g.spread()};
        for (cplx& x : b) x = {g.spread(), (g.uniform() < 0.5 ? -1 : 1) * g.spread()};
        const cplx cx{g.spread(), -g.spread()};
        cplx dx{-7, -7};
        const int one = 1;
        const qv_logical sw = 1;
        char errbuf[200];
        int ierr = -1;
        x03abfn_(a.data(), &n, b.data(), &n, &n, &one, &one, &cx, &dx, &sw, errbuf, &ierr, 200);
        ASSERT_EQ(ierr, 0);
        const cplx want = complex_by_steps(a, b, n, cx);
        ASSERT_TRUE(same_bits(dx.real(), want.real()) && same_bits(dx.imag(), want.imag())) << trial;
    }
}

// Residuals of the kind iterative refinement forms: the exact value of the
// sum is known, the plain sum loses it to cancellation.
TEST(X03aafn, ResidualThatPlainDoubleGetsWrong) {
    struct Case {
        std::vector<double> a, b;
        double c1, want;
        const char* note;
    } const cases[] = {
        {{1e16, 1, -1e16}, {1, 1, 1}, 0, 1, "a lost unit"},
        // (1 + 2^-30)^2 - (1 + 2^-29) = 2^-60: the square's low part decides.
        {{1 + 0x1p-30, -1}, {1 + 0x1p-30, 1 + 0x1p-29}, 0, 0x1p-60, "a product's rounding error"},
        {{1 + 0x1p-30}, {1 + 0x1p-30}, -(1 + 0x1p-29), 0x1p-60, "the same against C1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        RealCall plain = real_call(c.a, c.b, false, c.c1);
        plain.run();
        RealCall dbl = real_call(c.a, c.b, true, c.c1);
        dbl.run();
        ASSERT_EQ(plain.ierr, 0);
        ASSERT_EQ(dbl.ierr, 0);
        EXPECT_NE(plain.d1, c.want) << "plain double loses it";
        EXPECT_EQ(plain.d2, 0.0);
        EXPECT_EQ(dbl.d1, c.want);
        EXPECT_EQ(dbl.d2, 0.0);
    }
}

TEST(X03abfn, ComplexResidualThatPlainDoubleGetsWrong) {
    // (1e16 + i)(1 + 1e-16 i) - 1e16: the real part 1e16 - 1e-16 - 1e16 = -1e-16
    // cancels down to the product i * 1e-16 i; the imaginary part is 1 + 1 = 2.
    const std::vector<cplx> a = {{1e16, 1}, {-1e16, 0}};
    const std::vector<cplx> b = {{1, 1e-16}, {1, 0}};
    const int n = 2, one = 1;
    const cplx cx{0, 0};
    char errbuf[200];
    int ierr = -1;
    cplx plain, dbl;
    qv_logical sw = 0;
    x03abfn_(a.data(), &n, b.data(), &n, &n, &one, &one, &cx, &plain, &sw, errbuf, &ierr, 200);
    ASSERT_EQ(ierr, 0);
    sw = 1;
    x03abfn_(a.data(), &n, b.data(), &n, &n, &one, &one, &cx, &dbl, &sw, errbuf, &ierr, 200);
    ASSERT_EQ(ierr, 0);
    EXPECT_EQ(plain.real(), 0.0) << "the -1e-16 is lost";
    EXPECT_EQ(dbl.real(), -1e-16 * 1.0);
    EXPECT_EQ(dbl.imag(), 2.0);
}

TEST(X03aafn, EmptySums) {
    RealCall c = real_call({5}, {7}, false, 1, 1);
    c.n = 0;
    c.run();
    EXPECT_EQ(c.ierr, 0);
    EXPECT_EQ(c.d1, 1.0) << "C2 is not used in plain mode";
    EXPECT_EQ(c.d2, 0.0);
    c.sw = true;
    c.c2 = 1e-20;
    c.run();
    EXPECT_EQ(c.d1, 1.0);
    EXPECT_EQ(c.d2, 1e-20) << "the rounding error of C1 + C2";
    c.n = -3;
    c.run();
    EXPECT_EQ(c.ierr, 0) << "N < 0 gives no terms";
    EXPECT_EQ(c.d1, 1.0);
}

// The record: error number, code and count in 5 columns after a blank each,
// then the integers in 20 columns.
std::string trimmed(const char* s) {
    std::string t(s);
    t.erase(t.find_last_not_of(' ') + 1);
    return t;
}

std::string record(int ierr, int code, std::initializer_list<int> values) {
    char buf[200];
    int pos = std::snprintf(buf, sizeof buf, " %5d %5d %5d", ierr, code, static_cast<int>(values.size()));
    for (int v : values) pos += std::snprintf(buf + pos, sizeof buf - pos, " %20d", v);
    return buf;
}

TEST(X03aafn, ArgumentChecksInOrder) {
    struct Case {
        int isizea, isizeb, n, istepa, istepb, ierr, code;
        std::initializer_list<int> values;
        const char* note;
    } const cases[] = {
        {10, 10, 3, 0, 1, 1, 99999, {0}, "ISTEPA < 1"},
        {10, 10, 3, 0, 0, 1, 99999, {0}, "ISTEPA first when both are 0"},
        {10, 10, 3, 1, -2, 1, 99998, {-2}, "ISTEPB < 1"},
        {4, 10, 3, 2, 1, 2, 99997, {4, 3, 2}, "ISIZEA >= (N-1)*ISTEPA + 1 = 5"},
        {10, 2, 3, 1, 1, 2, 99996, {2, 3, 1}, "ISIZEB too small"},
        {0, 10, 1, 1, 1, 2, 99997, {0, 1, 1}, "N = 1 needs one element"},
        {-5, 10, 0, 1, 1, 2, 99997, {-5, 0, 1}, "N = 0 with a negative size"},
        // (N-1)*ISTEPA = 2^32 wraps to 0 in 32 bits and would pass.
        {10, 2000000000, 1073741825, 4, 1, 2, 99997, {10, 1073741825, 4}, "product beyond 32 bits"},
        {2000000000, 10, 1073741825, 1, 4, 2, 99996, {10, 1073741825, 4}, "the same for B"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        RealCall call = real_call({1, 2}, {3, 4}, true);
        call.isizea = c.isizea;
        call.isizeb = c.isizeb;
        call.n = c.n;
        call.istepa = c.istepa;
        call.istepb = c.istepb;
        call.run();
        EXPECT_EQ(call.ierr, c.ierr);
        EXPECT_EQ(trimmed(call.errbuf), record(c.ierr, c.code, c.values));
        EXPECT_EQ(call.errbuf[199], '\0');
        EXPECT_EQ(call.d1, -77.0) << "results not set on failure";
        EXPECT_EQ(call.d2, -77.0);

        std::vector<cplx> a(2), b(2);
        cplx cx{1, 1}, dx{-77, -77};
        const qv_logical sw = 0;
        char errbuf[200];
        int ierr = 0;
        x03abfn_(a.data(), &c.isizea, b.data(), &c.isizeb, &c.n, &c.istepa, &c.istepb, &cx, &dx, &sw, errbuf,
                 &ierr, 200);
        EXPECT_EQ(ierr, c.ierr);
        EXPECT_EQ(trimmed(errbuf), record(c.ierr, c.code, c.values));
        EXPECT_EQ(dx, cplx(-77, -77));
    }
}

TEST(X03aafn, SuccessLeavesAnEmptyRecord) {
    RealCall c = real_call({1, 2}, {3, 4}, false);
    c.run();
    EXPECT_EQ(c.ierr, 0);
    EXPECT_EQ(c.errbuf[0], '\0');
    EXPECT_EQ(c.errbuf[199], '\0');
    EXPECT_EQ(c.d1, 11.0);
}

unsigned short control_word() {
    unsigned short cw = 0;
    __asm__ volatile("fnstcw %0" : "=m"(cw));
    return cw;
}
void set_control_word(unsigned short cw) { __asm__ volatile("fldcw %0" : : "m"(cw)); }

TEST(X03aaw, SetsDoublePrecisionAndNearestThenRestores) {
    const unsigned short original = control_word();
    // Extended precision (PC = 11), rounding up (RC = 10), one exception unmasked
    // bit left as it was.
    const unsigned short odd = static_cast<unsigned short>((original & ~0x0F00u) | 0x0300u | 0x0800u);
    set_control_word(odd);
    int saved = 0;
    x03aaw_(&saved);
    const unsigned short inside = control_word();
    EXPECT_EQ(saved, odd);
    EXPECT_EQ(inside & 0x0300u, 0x0200u) << "53-bit precision";
    EXPECT_EQ(inside & 0x0C00u, 0x0000u) << "round to nearest";
    EXPECT_EQ(inside & 0x003Fu, odd & 0x003Fu) << "exception masks unchanged";
    x03aax_(&saved);
    EXPECT_EQ(control_word(), odd);

    // The kernel restores the caller's word on return.
    RealCall c = real_call({1e16, 1, -1e16}, {1, 1, 1}, true);
    c.run();
    EXPECT_EQ(control_word(), odd);
    EXPECT_EQ(c.d1, 1.0);
    set_control_word(original);
}

// ---- entries --------------------------------------------------------------

struct EntryCase {
    int isizea, n, istepa, istepb;
    std::vector<std::string> message;
    int ifail;
};

const EntryCase kEntryCases[] = {
    {4, 2, 0, 1, {" ** On entry, ISTEPA =                0.", " ** Constraint: ISTEPA > 0."}, 1},
    {4, 2, 1, -3, {" ** On entry, ISTEPB =               -3.", " ** Constraint: ISTEPB > 0."}, 1},
    {4, 3, 2, 1,
     {" ** On entry, ISIZEA =          4, N =          3 and ISTEPA =          2.",
      " ** Constraint: ISIZEA >= (N-1)*ISTEPA+1."},
     2},
    {9, 5, 2, 3,
     {" ** On entry, ISIZEB =          9, N =          5 and ISTEPB =          3.",
      " ** Constraint: ISIZEB >= (N-1)*ISTEPB+1."},
     2},
};

TEST(X03aaf, MessagesOfTheEntries) {
    const std::vector<double> a(9, 1.0), b(9, 2.0);
    const std::vector<cplx> ca(9, cplx(1, 1)), cb(9, cplx(2, 0));
    for (const EntryCase& c : kEntryCases) {
        SCOPED_TRACE(c.message[0]);
        std::vector<std::string> want = c.message;
        want.push_back(" ** ABNORMAL EXIT from QEV Library routine X03AAF: IFAIL =     " + std::to_string(c.ifail));
        want.push_back(" ** QEV soft failure - control returned");
        const int isizeb = 9;
        double c1 = 0, c2 = 0, d1 = 0, d2 = 0;
        const qv_logical sw = 1;
        int ifail = -1;
        std::string out = qv::testing::capture_stdout([&] {
            x03aaf_(a.data(), &c.isizea, b.data(), &isizeb, &c.n, &c.istepa, &c.istepb, &c1, &c2, &d1, &d2, &sw,
                    &ifail);
        });
        EXPECT_EQ(ifail, c.ifail);
        EXPECT_EQ(qv::testing::lines(out), want);

        want[want.size() - 2].replace(want[want.size() - 2].find("X03AAF"), 6, "X03ABF");
        cplx cx{0, 0}, dx{0, 0};
        ifail = -1;
        out = qv::testing::capture_stdout([&] {
            x03abf_(ca.data(), &c.isizea, cb.data(), &isizeb, &c.n, &c.istepa, &c.istepb, &cx, &dx, &sw, &ifail);
        });
        EXPECT_EQ(ifail, c.ifail);
        EXPECT_EQ(qv::testing::lines(out), want);
    }
}

TEST(X03aaf, SuccessThroughTheEntries) {
    const std::vector<double> a = {1e16, 1, -1e16}, b = {1, 1, 1};
    const int n = 3, one = 1;
    const double c1 = 0, c2 = 0;
    double d1 = -1, d2 = -1;
    const qv_logical sw = 1;
    int ifail = 0;
    EXPECT_EQ(qv::testing::capture_stdout([&] {
                  x03aaf_(a.data(), &n, b.data(), &n, &n, &one, &one, &c1, &c2, &d1, &d2, &sw, &ifail);
              }),
              "");
    EXPECT_EQ(ifail, 0);
    EXPECT_EQ(d1, 1.0);
    EXPECT_EQ(d2, 0.0);

    const std::vector<cplx> ca = {{1, 2}, {3, -1}}, cb = {{2, 0}, {0, 1}};
    const int n2 = 2;
    const cplx cx{0.5, 0};
    cplx dx;
    ifail = 0;
    x03abf_(ca.data(), &n2, cb.data(), &n2, &n2, &one, &one, &cx, &dx, &sw, &ifail);
    EXPECT_EQ(ifail, 0);
    EXPECT_EQ(dx, cplx(3.5, 7)) << "0.5 + (2 + 4i) + (1 + 3i)";
}

TEST(X03aaf, HardFailureStops) {
    const std::vector<double> a(4, 1.0);
    auto call = [&] {
        dup2(2, 1);   // unit 6 into the checked stream
        const int isize = 4, n = 2, zero = 0, one = 1;
        double c = 0, d1, d2;
        const qv_logical sw = 0;
        int ifail = 0;
        x03aaf_(a.data(), &isize, a.data(), &isize, &n, &zero, &one, &c, &c, &d1, &d2, &sw, &ifail);
    };
    EXPECT_EXIT(call(),
        ::testing::ExitedWithCode(0),
        "ISTEPA = {16}0\\.\n \\*\\* Constraint: ISTEPA > 0\\.\n"
        " \\*\\* ABNORMAL EXIT from QEV Library routine X03AAF: IFAIL =     1\n"
        " \\*\\* QEV hard failure - execution terminated");
}

TEST(X03aaf, TraceBlocks) {
    const std::vector<double> a = {1, 2}, b = {3, 4};
    const int n = 2, one = 1;
    const double c1 = 0.5, c2 = 0;
    double d1 = 0, d2 = 0;
    const qv_logical sw = 0;
    int ifail = 0;
    std::string out;
    {
        qv::testing::TraceOn on;
        out = qv::testing::capture_stdout(
            [&] { x03aaf_(a.data(), &n, b.data(), &n, &n, &one, &one, &c1, &c2, &d1, &d2, &sw, &ifail); });
    }
    EXPECT_EQ(d1, 11.5);
    const auto ls = qv::testing::lines(out);
    auto names = [&](bool on_entry) {
        std::vector<std::string> got;
        bool in_block = false;
        for (const std::string& l : ls) {
            if (l.find("Arguments on ") != std::string::npos)
                in_block = (l.find("entry") != std::string::npos) == on_entry;
            else if (in_block && l.size() > 4 && l[4] != ' ' && l[4] != '-' && l.find(':') != std::string::npos)
                got.push_back(l.substr(4, l.find_first_of(" (", 4) - 4));
        }
        got.erase(std::unique(got.begin(), got.end()), got.end());
        return got;
    };
    EXPECT_EQ(names(true), (std::vector<std::string>{"A", "ISIZEA", "B", "ISIZEB", "N", "ISTEPA", "ISTEPB", "C1",
                                                     "C2", "SW"}));
    EXPECT_EQ(names(false), (std::vector<std::string>{"A", "ISIZEA", "B", "ISIZEB", "N", "ISTEPA", "ISTEPB", "C1",
                                                      "C2", "D1", "D2", "SW", "ERRBUF", "IFAIL"}));
}

}  // namespace
