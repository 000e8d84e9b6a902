// The parameter-error reporter of the f16 routines. Messages go to unit 6.
// In normal mode a bad argument ends the process after two records; under
// the test pseudo-environment (shared with f06aazn) it returns silently, or
// checks the report against the expected one and records the verdict.
#include <cstdlib>
#include <string>
#include <string_view>
#include <complex>

#include "qorvex/f06_complex.h"
#include "qorvex/frame.h"
#include "qv/fmt.hpp"
#include "qv/name.hpp"
#include "qv/units.hpp"

namespace {

constexpr int kOut = 6;

std::string env_get(std::string_view name, int len) {
    std::string v(static_cast<std::size_t>(len), ' ');
    f06aaun_(name.data(), v.data(), static_cast<int>(name.size()), len);
    return v;
}

std::string_view rtrim(std::string_view s) {
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// A right-justified 6-column integer field; blanks or anything unreadable as 0.
int field6(const std::string& v, int k) {
    const std::string f = v.substr(static_cast<std::size_t>(6 * k), 6);
    char* end = nullptr;
    const long r = std::strtol(f.c_str(), &end, 10);
    return std::string_view(end).find_first_not_of(' ') == std::string_view::npos ? static_cast<int>(r) : 0;
}

std::string padded(std::string_view s, std::size_t n) {
    std::string r(s.substr(0, std::min(n, s.size())));
    r.resize(n, ' ');
    return r;
}

}  // namespace

extern "C" void f16aazn_(const char* rname, const int* iflag, const int* ival, int rname_len) {
    using qv::fmt::int_str;
    const std::string_view name(rname, static_cast<std::size_t>(rname_len > 0 ? rname_len : 0));
    const int flag = *iflag, val = *ival;
    if (flag == 999) {
        qv::write_record(kOut, std::string(" ** Internal memory allocation failed in routine ").append(name));
        return;
    }
    if (flag >= 0) {
        qv::write_record(kOut, " ** Unknown error code" + int_str(flag, 5) + " raised by routine " +
                                   std::string(name));
        return;
    }
    std::string mode = env_get("QEVTESTING", 100);
    if (mode[0] == ' ') {
        const std::string_view t = rtrim(name);
        if (t != "CHECKED" && t != "checked") {
            qv::write_record(kOut, " ** On entry to " + std::string(name) + ", parameter number" +
                                       int_str(-static_cast<long long>(flag), 3));
            qv::write_record(kOut, " ** had the illegal value of" + int_str(val, 5));
        }
        p01abzn_();
    }
    if (mode.compare(0, 4, "BLAS") != 0) return;

    const std::string rec = env_get("QEVTESTBLASENV", 100);
    const int unit = field6(rec, 0), want_flag = field6(rec, 1), want_val = field6(rec, 2);
    int ok_so_far = field6(rec, 3);
    const std::string want_name = env_get("QEVTESTBLASENVSRNAMT", 31);

    bool ok;
    if (flag == want_flag) {
        ok = val == want_val ? ok_so_far == 1 : false;
        if (val != want_val)
            qv::write_record(unit, " ** F16AAZN was called with IVAL =" + int_str(val, 5) + " instead of" +
                                       int_str(want_val, 5));
    } else {
        ok = false;
        std::string line = " ** F16AAZN was called with IFLAG =" + int_str(flag, 5);
        if (want_flag != 0) line += " instead of" + int_str(want_flag, 5);
        qv::write_record(unit, line);
    }

    // The name matches through the part before or after its last slash.
    std::string_view before = name, after = name;
    const std::size_t slash = name.rfind('/');
    if (slash != std::string_view::npos && slash > 0 && slash + 1 < name.size()) {
        before = name.substr(0, slash);
        after = name.substr(slash + 1);
    }
    if (padded(padded(before, 25), 31) != want_name && padded(padded(after, 25), 31) != want_name) {
        qv::write_record(unit, " ** F16AAZN was called with RNAME = " + std::string(name));
        qv::write_record(unit, " ** instead of " + want_name);
        ok = false;
    }
    ok_so_far = ok ? 1 : 0;
    std::string out;
    for (int v : {unit, want_flag, want_val, ok_so_far, 1}) out += int_str(v, 6);
    out.resize(100, ' ');
    constexpr qv::Name env{"QEVTESTBLASENV"};
    f06aatn_(env.str, out.data(), env.len, 100);
}
