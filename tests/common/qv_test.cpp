#include <cstdio>
#include "common/qv_test.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>

#include "qorvex/frame.h"

namespace qv::testing {

std::string capture_stdout(const std::function<void()>& f) {
    std::fflush(stdout);
    ::testing::internal::CaptureStdout();
    f();
    std::fflush(stdout);
    return ::testing::internal::GetCapturedStdout();
}

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
}

std::string read_file(const std::string& path) {
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::uint64_t ulps(double a, double b) {
    if (a == b) return 0;
    std::int64_t ia, ib;
    std::memcpy(&ia, &a, 8);
    std::memcpy(&ib, &b, 8);
    if (ia < 0) ia = INT64_MIN - ia;
    if (ib < 0) ib = INT64_MIN - ib;
    return ia > ib ? static_cast<std::uint64_t>(ia - ib) : static_cast<std::uint64_t>(ib - ia);
}

TraceOn::TraceOn(int level) { y90gcft_(&level); }
TraceOn::~TraceOn() {
    const int off = 0;
    y90gcft_(&off);
}

void reporter_silent() { f06aatn_("QEVTESTING", "SILENT", 10, 6); }

std::string trace_line(const std::string& name, const std::string& value) {
    std::string l = "    " + name.substr(0, 45);
    l.resize(49, ' ');
    return l + ":    " + value;
}

std::string trace_int(int v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%20d", v);
    return buf;
}

const std::string kTraceAddress = trace_line("   Address", "\"Argument addresses not available\"");

std::string fstr(const std::string& s, std::size_t len) {
    std::string r = s.substr(0, std::min(s.size(), len));
    r.resize(len, ' ');
    return r;
}

std::string i16(long long v) {
    char b[32];
    std::snprintf(b, sizeof b, "%16lld", v);
    return b;
}

std::vector<std::string> soft_exit(std::vector<std::string> message, const std::string& name, int ifail) {
    char b[16];
    std::snprintf(b, sizeof b, "%5d", ifail);
    message.push_back(" ** ABNORMAL EXIT from QEV Library routine " + name + ": IFAIL = " + b);
    message.push_back(" ** QEV soft failure - control returned");
    return message;
}

}  // namespace qv::testing
