// The vendor door and the engine side of error records.
#include <gtest/gtest.h>
#include <dlfcn.h>

#include <cstring>
#include <string>

#include "qv/record.hpp"
#include "qv/vendor.hpp"

TEST(Vendor, BindsTheVendorsOwnDefinition) {
    const double x[3] = {1, 2, 3}, y[3] = {4, 5, 6};
    const int n = 3, one = 1;
    EXPECT_EQ(qv::vendor::ddot(&n, x, &one, y, &one), 32.0);
    Dl_info info{};
    ASSERT_NE(dladdr(qv::vendor::lookup("dtrsm_"), &info), 0);
    EXPECT_NE(std::string(info.dli_fname).find("openblas"), std::string::npos) << info.dli_fname;
}

// A failure whose record holds more than the buffer takes.
constexpr qv::Failure<int, double, qv::Token, int, int, int, int, int, int, int, int, int, int, int> kMany{
    3, 99996, "{I5} {E13.5} {A} {I5} {I5} {I5} {I5} {I5} {I5} {I5} {I5} {I5} {I5} {I5}"};
using ManySet = qv::Failures<kMany>;

TEST(Record, NeverWritesPastTheBuffer) {
    char buf[220];
    std::memset(buf, '#', sizeof buf);
    int ierr = -1;
    {
        qv::Record<ManySet> rec(buf, 200, &ierr);
        EXPECT_EQ(buf[0], '\0');
        EXPECT_EQ(ierr, 0);
        const std::string name(100, 'n');
        rec.fail<kMany>(1, 2.5, qv::Token{name.data(), static_cast<int>(name.size())}, 4, 5, 6, 7, 8, 9, 10, 11, 12,
                        13, 14);
    }
    EXPECT_EQ(ierr, 3);
    EXPECT_EQ(std::string(buf, 18), "     3 99996    14");
    EXPECT_EQ(buf[199], '\0');
    for (std::size_t k = 200; k < sizeof buf; ++k) EXPECT_EQ(buf[k], '#');
}

TEST(Record, SuccessLeavesAnEmptyRecord) {
    char buf[200];
    std::memset(buf, 'x', sizeof buf);
    int ierr = 9;
    { qv::Record<ManySet> rec(buf, 200, &ierr); }
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(buf[0], '\0');
    EXPECT_EQ(buf[199], '\0');
}
