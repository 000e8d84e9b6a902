// Trace writers: scalar lines, character values, arrays and their notes.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <string>
#include <vector>

#include "common/qv_test.hpp"
#include "qorvex/frame.h"

using qv::testing::capture_stdout;
using qv::testing::kTraceAddress;
using qv::testing::lines;
using qv::testing::trace_int;
using qv::testing::trace_line;

namespace {

const int kYes = 1, kNo = 0;

std::vector<std::string> traced(const std::function<void()>& f) { return lines(capture_stdout(f)); }

std::string elided(int d) { return trace_line("   Elements were elided in dimension", trace_int(d)); }

}  // namespace

TEST(TraceScalars, ValueForms) {
    const int n = -5, two = 2;
    const double nan = std::nan(""), tiny = 1e-100, big = -2.5e300;
    EXPECT_EQ(traced([&] { y90adft_("N", &n, &kYes, 1); }),
              (std::vector<std::string>{trace_line("N", trace_int(-5)), kTraceAddress}));
    EXPECT_EQ(traced([&] { y90aeft_("L", &two, &kNo, 1); }), std::vector<std::string>{trace_line("L", ".TRUE.")});
    EXPECT_EQ(traced([&] { y90aeft_("L", &kNo, &kNo, 1); }), std::vector<std::string>{trace_line("L", ".FALSE.")});
    EXPECT_EQ(traced([&] { y90agft_("X", &nan, &kNo, 1); }), std::vector<std::string>{trace_line("X", "NaN")});
    EXPECT_EQ(traced([&] { y90agft_("X", &tiny, &kNo, 1); }),
              std::vector<std::string>{trace_line("X", " 1.000000000000000-100")});
    EXPECT_EQ(traced([&] { y90agft_("X", &big, &kNo, 1); }),
              std::vector<std::string>{trace_line("X", "-2.500000000000000+300")});
    const float f = 0.1f;
    EXPECT_EQ(traced([&] { y90afet_("S", &f, &kNo, 1); }), std::vector<std::string>{trace_line("S", " 1.000000E-01")});
}

TEST(TraceScalars, ComplexTakesFourLines) {
    const qv_complex z(1.5, -2.0);
    const std::string real_note = std::string(59, ' ') + "( = real part)";
    const std::string imag_note = std::string(59, ' ') + "( = imag part)";
    EXPECT_EQ(traced([&] { y90acft_("Z", &z, &kYes, 1); }),
              (std::vector<std::string>{trace_line("Z", " 1.500000000000000E+00"), kTraceAddress, real_note,
                                        trace_line("", "-2.000000000000000E+00"), imag_note}));
}

TEST(TraceScalars, CharacterValues) {
    const std::string s50(50, 'x'), s43(43, 'y'), tab = "a\tb   ", empty = "   ";
    auto one = [](const std::string& v, int stop) {
        return traced([&] { y90aaft_("C", v.data(), &kNo, &stop, 1, static_cast<int>(v.size())); }).at(0);
    };
    const std::string l50 = one(s50, 0);
    EXPECT_EQ(l50.size(), 100u);
    EXPECT_EQ(l50.substr(54), "\"" + std::string(41, 'x') + "...\"");
    EXPECT_EQ(one(s43, 0), trace_line("C", "\"" + s43 + "\""));
    EXPECT_EQ(one(tab, 0), trace_line("C", "\"a*b\""));
    EXPECT_EQ(one(empty, 0), trace_line("C", "\"\""));
    // ERRBUF: up to the first NUL, which shows as "*"; a record shows 41 characters.
    std::string eb(200, ' ');
    eb[0] = '\0';
    EXPECT_EQ(one(eb, 1), trace_line("C", "\"*\""));
    eb = "     1 99999     0" + std::string(182, ' ');
    EXPECT_EQ(one(eb, 1), trace_line("C", "\"" + eb.substr(0, 41) + "...\""));
}

TEST(TraceScalars, LongNamesAreCutByTheColon) {
    const std::string name(60, 'N');
    const int v = 1;
    EXPECT_EQ(traced([&] { y90adft_(name.data(), &v, &kNo, 60); }).at(0), trace_line(std::string(45, 'N'), trace_int(1)));
}

TEST(TraceArrays, ElisionAndModes) {
    const int a[5] = {10, 20, 30, 40, 50};
    const int five = 5, two = 2, zero = 0, m1 = 1, m2 = 2;
    EXPECT_EQ(traced([&] { y90bdzn_("A", a, &five, &zero, &m1, 1); }),
              (std::vector<std::string>{trace_line("A(1)", trace_int(10)), kTraceAddress,
                                        trace_line("A(5)", trace_int(50)), elided(1)}));
    EXPECT_EQ(traced([&] { y90bdzn_("A", a, &five, &zero, &m2, 1); }).size(), 6u);
    EXPECT_EQ(traced([&] { y90bdzn_("A", a, &two, &zero, &m1, 1); }),
              (std::vector<std::string>{trace_line("A(1)", trace_int(10)), kTraceAddress,
                                        trace_line("A(2)", trace_int(20))}));
}

TEST(TraceArrays, ZeroExtentsAndNotes) {
    const int a[1] = {0};
    const int zero = 0, m1 = 1, user = -5, odd = 7, one = 1;
    EXPECT_EQ(traced([&] { y90bdzn_("A", a, &zero, &zero, &m1, 1); }),
              (std::vector<std::string>{"    A", trace_line("   Extent is zero in dimension", trace_int(1))}));
    EXPECT_EQ(traced([&] { y90bdzn_("IUSER", a, &zero, &user, &m1, 5); }),
              (std::vector<std::string>{"    IUSER", trace_line("   Extent is zero in dimension", trace_int(1)),
                                        "       (<paramhead purpose=\"user-workspace\"/>)"}));
    EXPECT_EQ(traced([&] { y90bdzn_("A", a, &one, &odd, &m1, 1); }),
              (std::vector<std::string>{trace_line("   UNEXPECTED STATUS", trace_int(7)),
                                        trace_line("A(1)", trace_int(0)), kTraceAddress}));
}

TEST(TraceArrays, MatrixInColumnMajorOrder) {
    // A 3 by 4 matrix stored with leading dimension 3: the corners in mode 1.
    std::vector<double> a(12);
    for (int k = 0; k < 12; ++k) a[static_cast<std::size_t>(k)] = k + 1;
    const int three = 3, four = 4, zero = 0, m1 = 1;
    auto v = [](double x) {
        char buf[40];
        std::snprintf(buf, sizeof buf, " %.15E", x);
        return std::string(buf);
    };
    EXPECT_EQ(traced([&] { y90cgzn_("A", a.data(), &three, &zero, &four, &zero, &m1, 1); }),
              (std::vector<std::string>{trace_line("A(1,1)", v(1)), kTraceAddress, trace_line("A(3,1)", v(3)),
                                        trace_line("A(1,4)", v(10)), trace_line("A(3,4)", v(12)), elided(1),
                                        elided(2)}));
    // Three dimensions: strides from the first two extents.
    const int two = 2, m2 = 2;
    const auto l = traced([&] { y90ddzn_("T", reinterpret_cast<const int*>(a.data()), &two, &zero, &two, &zero, &two, &zero, &m2, 1); });
    EXPECT_EQ(l.size(), 9u);
    EXPECT_EQ(l[8].substr(0, 12), "    T(2,2,2)");
}

TEST(TraceArrays, ComplexElementsCarryOneAddressLine) {
    const qv_complex z[3] = {{1, 2}, {3, 4}, {5, 6}};
    const int three = 3, zero = 0, m2 = 2;
    const auto l = traced([&] { y90bczn_("Z", z, &three, &zero, &m2, 1); });
    ASSERT_EQ(l.size(), 13u);
    EXPECT_EQ(l[1], kTraceAddress);
    EXPECT_EQ(l[5].substr(0, 8), "    Z(2)");
}

TEST(TraceBlocks, ConstantsShowTheirValueOnExit) {
    qv::testing::TraceOn on;
    double value = 0;
    const auto l = traced([&] { value = x02ajf_(); });
    const std::string dashes = "    " + std::string(75, '-');
    EXPECT_EQ(value, std::ldexp(1.0, -53));
    EXPECT_EQ(l, (std::vector<std::string>{" ", dashes, "    X02AJFT", "    Arguments on entry:", dashes, dashes, " ",
                                           " ", dashes, "    X02AJFT", "    Arguments on exit:", dashes,
                                           trace_line("X02AJFT", " 1.110223024625157E-16"), dashes, " "}));
}

TEST(TraceBlocks, OffWritesNothing) {
    int get = 0, unit = -1;
    EXPECT_EQ(capture_stdout([&] { x04aaf_(&get, &unit); }), "");
    EXPECT_EQ(unit, 6);
}
