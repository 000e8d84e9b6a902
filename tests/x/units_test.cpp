// Message units, the record writer and the constants.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "common/qv_test.hpp"
#include "qorvex/frame.h"

using qv::testing::capture_stdout;
using qv::testing::fstr;

namespace {

std::uint64_t bits(double x) {
    std::uint64_t b;
    std::memcpy(&b, &x, 8);
    return b;
}
std::uint32_t bits(float x) {
    std::uint32_t b;
    std::memcpy(&b, &x, 4);
    return b;
}

}  // namespace

TEST(X04aaf, GetSetAndIgnore) {
    int get = 0, set = 1, other = 2, unit = 0;
    x04aaf_(&get, &unit);
    EXPECT_EQ(unit, 6);
    unit = 9;
    x04aaf_(&set, &unit);
    unit = 0;
    x04aaf_(&get, &unit);
    EXPECT_EQ(unit, 9);
    unit = 42;
    x04aaf_(&other, &unit);
    EXPECT_EQ(unit, 42);
    x04aaf_(&get, &unit);
    EXPECT_EQ(unit, 9);
    unit = 6;
    x04aaf_(&set, &unit);
    // The advisory unit is a separate setting.
    int adv = 0;
    x04abf_(&get, &adv);
    EXPECT_EQ(adv, 6);
}

TEST(X04baf, RecordWriter) {
    const int six = 6, silent = -1;
    const std::string blanks(80, ' '), abc = fstr("ABC", 80);
    EXPECT_EQ(capture_stdout([&] { x04baf_(&six, blanks.data(), 80); }), " \n");
    EXPECT_EQ(capture_stdout([&] { x04baf_(&six, abc.data(), 80); }), "ABC\n");
    EXPECT_EQ(capture_stdout([&] { x04baf_(&six, "", 0); }), "\n");
    EXPECT_EQ(capture_stdout([&] { x04baf_(&silent, abc.data(), 80); }), "");
}

TEST(X04bayn, WritesEachRecordThroughTheHook) {
    const int six = 6, two = 2, zero = 0, len = 5;
    const std::string recs = "one  two  ";
    EXPECT_EQ(capture_stdout([&] { x04bayn_(x04bafn_, x04bafnh_, &six, &two, recs.data(), &len, 5); }), "one\ntwo\n");
    EXPECT_EQ(capture_stdout([&] { x04bayn_(x04bafn_, x04bafnh_, &six, &zero, recs.data(), &len, 5); }), "");
}

TEST(X04bbf, NegativeUnitReadsNothing) {
    std::string rec = "unchanged";
    int nin = -1, ifail = 1;
    x04bbf_(&nin, rec.data(), &ifail, static_cast<int>(rec.size()));
    EXPECT_EQ(ifail, 0);
    EXPECT_EQ(rec, "unchanged");
}

TEST(Constants, BitPatterns) {
    EXPECT_EQ(bits(x01aaf_()), 0x400921FB54442D18u);
    EXPECT_EQ(bits(x01abf_()), 0x3FE2788CFC6FB619u);
    EXPECT_EQ(bits(x02ahf_()), 0x4950000000000000u);
    EXPECT_EQ(bits(x02ajf_()), 0x3CA0000000000000u);
    EXPECT_EQ(bits(x02akf_()), 0x0010000000000000u);
    EXPECT_EQ(bits(x02alf_()), 0x7FEFFFFFFFFFFFFFu);
    EXPECT_EQ(bits(x02amf_()), 0x0010000000000001u);
    EXPECT_EQ(bits(x02anf_()), 0x0010000000000001u);
    EXPECT_EQ(bits(x02aezn_()), 0xC086232BDD7ABCD2u);
    EXPECT_EQ(bits(x02ajen_()), 0x33800000u);
    EXPECT_EQ(bits(x02aken_()), 0x00800000u);
    EXPECT_EQ(bits(x02alen_()), 0x7F7FFFFFu);
    EXPECT_EQ(bits(x02amen_()), 0x00800001u);
    EXPECT_EQ(bits(x02anen_()), 0x00800001u);
    EXPECT_EQ((std::vector<int>{x02bbf_(), x02bef_(), x02bhf_(), x02bjf_(), x02bkf_(), x02blf_()}),
              (std::vector<int>{2147483647, 15, 2, 53, -1021, 1024}));
    EXPECT_EQ((std::vector<int>{x02bjen_(), x02bken_(), x02blen_(), x02bezn_()}),
              (std::vector<int>{24, -125, 128, 16}));
    EXPECT_NE(x02daf_(), 0);
    EXPECT_NE(x02djf_(), 0);
    EXPECT_TRUE(std::isfinite(1.0 / x02amf_()));
    EXPECT_EQ(1.0 / x02akf_(), std::ldexp(1.0, 1022));
}

TEST(Constants, NanTestsAndRoundedSum) {
    const double nan = std::nan(""), inf = INFINITY, one = 1, zero = 0, mzero = -0.0;
    EXPECT_TRUE(x02eazn_(&nan));
    EXPECT_FALSE(x02eazn_(&inf));
    EXPECT_TRUE(x02eayn_(&one, &nan));
    EXPECT_TRUE(x02eayn_(&nan, &nan));
    EXPECT_FALSE(x02eayn_(&zero, &mzero));
    const float fnan = std::nanf("");
    EXPECT_TRUE(x02eazm_(&fnan));
    // (x + x) - x computed through the run-time sum.
    const double big = 0x1p1023, third = 1.0 / 3;
    const double sum = x02zawn_(&big, &big);
    EXPECT_TRUE(std::isinf(sum));
    EXPECT_EQ(x02zawn_(&third, &third), 2.0 / 3);
}

TEST(Constants, MachineParameterRecord) {
    std::vector<int> iw(499, -7);
    std::vector<double> rw(12, -7.0);
    const int li = 499, lr = 12;
    int set = 1, adv = 11;
    x04abf_(&set, &adv);
    x02zaxn_(iw.data(), &li, rw.data(), &lr);
    adv = 6;
    x04abf_(&set, &adv);
    const double eps = std::ldexp(1.0, -53), mu = x02amf_();
    EXPECT_EQ(rw[0], eps);
    EXPECT_EQ(rw[1], std::pow(eps, 0.8));
    EXPECT_EQ(rw[2], std::pow(eps, 0.67));
    EXPECT_EQ(rw[3], std::pow(eps, 0.5));
    EXPECT_EQ(rw[4], std::pow(eps, 0.33));
    EXPECT_EQ(rw[5], std::pow(eps, 0.25));
    EXPECT_EQ(rw[6], std::pow(eps, 0.2));
    EXPECT_EQ(rw[7], 1 / mu);
    EXPECT_EQ(rw[8], mu);
    EXPECT_EQ(rw[9], std::sqrt(mu));
    EXPECT_EQ(rw[10], -7.0);
    EXPECT_EQ(iw[11], 11);
    EXPECT_EQ(iw[498], 6);
    for (int k = 0; k < 498; ++k) {
        if (k == 11) continue;
        EXPECT_EQ(iw[static_cast<std::size_t>(k)], -7) << k;
    }
}
