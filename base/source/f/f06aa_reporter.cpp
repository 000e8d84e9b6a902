// The kernels' parameter-error reporter f06aazn and the test pseudo-
// environment it reads: a process-wide table of at most 20 name/value pairs
// of 80 characters, set and read through f06aatn and f06aaun.
#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "qorvex/frame.h"
#include "qv/fmt.hpp"
#include "qv/name.hpp"
#include "qv/units.hpp"

namespace {

constexpr int kSlots = 20;
constexpr int kSlotLen = 80;

// Empty at load; only set calls change it, without a lock (as documented).
char g_names[kSlots][kSlotLen];
char g_values[kSlots][kSlotLen];
int g_count = 0;

std::string_view trimmed(const char* s, int len) {
    std::size_t n = static_cast<std::size_t>(std::max(len, 0));
    while (n > 0 && s[n - 1] == ' ') --n;
    return {s, n};
}

void store(char* slot, const char* s, int len) {
    std::memset(slot, ' ', kSlotLen);
    std::memcpy(slot, s, static_cast<std::size_t>(std::clamp(len, 0, kSlotLen)));
}

int find(const char* name, int name_len) {
    const std::string_view want = trimmed(name, name_len);
    for (int k = g_count - 1; k >= 0; --k)
        if (trimmed(g_names[k], kSlotLen) == want) return k;
    return -1;
}

std::string get(const char* name, int len) {
    std::string v(static_cast<std::size_t>(len), ' ');
    f06aaun_(name, v.data(), static_cast<int>(std::strlen(name)), len);
    return v;
}

// A 6-column integer field of the test record; blanks read as 0, anything
// that is not an integer as 0 too.
int field6(const std::string& v, int k) {
    const std::string f = v.substr(static_cast<std::size_t>(6 * k), 6);
    const std::size_t b = f.find_first_not_of(' ');
    if (b == std::string::npos) return 0;
    const std::size_t e = f.find_last_not_of(' ');
    std::size_t i = b;
    if (f[i] == '+' || f[i] == '-') ++i;
    if (i > e) return 0;
    for (std::size_t j = i; j <= e; ++j)
        if (f[j] < '0' || f[j] > '9') return 0;
    return std::stoi(f.substr(b, e - b + 1));
}

}  // namespace

extern "C" {

void f06aavn_(const int* mode, const char* name, char* value, int name_len, int value_len) {
    const int k = find(name, name_len);
    const int vl = std::max(value_len, 0);
    if (*mode == 1) {
        if (k >= 0) {
            store(g_values[k], value, vl);
        } else if (g_count < kSlots) {
            store(g_names[g_count], name, name_len);
            store(g_values[g_count], value, vl);
            ++g_count;
        }
        return;
    }
    std::memset(value, ' ', static_cast<std::size_t>(vl));
    if (k >= 0) std::memcpy(value, g_values[k], static_cast<std::size_t>(std::min(vl, kSlotLen)));
}

void f06aatn_(const char* name, const char* value, int name_len, int value_len) {
    const int set = 1;
    f06aavn_(&set, name, const_cast<char*>(value), name_len, value_len);
}

void f06aaun_(const char* name, char* value, int name_len, int value_len) {
    const int get = 0;
    f06aavn_(&get, name, value, name_len, value_len);
}

void f06aazn_(const char* routine_name, const int* info, int routine_name_len) {
    const std::string_view rn(routine_name, static_cast<std::size_t>(std::max(routine_name_len, 0)));
    std::string v = get("QEVTESTING", 100);
    if (v[0] == ' ') {
        const std::string_view t = trimmed(routine_name, routine_name_len);
        if (t != "CHECKED" && t != "checked")
            qv::write_record(6, " ** On entry to " + std::string(rn) + " parameter number " +
                                    qv::fmt::int_str(*info, 2) + " had an illegal value");
        p01abzn_();
        return;
    }
    if (v.compare(0, 4, "BLAS") != 0) return;

    v = get("QEVTESTBLASENV", 100);
    const int unit = field6(v, 0), expected = field6(v, 1);
    int success = field6(v, 2);
    const std::string expected_name = get("QEVTESTBLASENVSRNAMT", 6);

    bool verdict = success == 1;
    if (*info != expected) {
        verdict = false;
        std::string line = " ******* F06AAZN WAS CALLED WITH INFO = " + qv::fmt::int_str(*info, 6);
        if (expected != 0) line += " INSTEAD OF " + qv::fmt::int_str(expected, 2);
        qv::write_record(unit, line + " *******");
    }
    // The name is compared as a whole and, around its last slash, part by part.
    const std::size_t slash = rn.rfind('/');
    std::string_view before = rn, after = rn;
    if (slash != std::string_view::npos && slash > 0 && slash + 1 < rn.size()) {
        before = rn.substr(0, slash);
        after = rn.substr(slash + 1);
    }
    auto part = [](std::string_view p) { return trimmed(p.data(), static_cast<int>(std::min<std::size_t>(p.size(), 13))); };
    const std::string_view want = trimmed(expected_name.data(), 6);
    if (part(before) != want && part(after) != want) {
        qv::write_record(unit, " ******* F06AAZN WAS CALLED WITH ROUTINE_NAME = " + std::string(rn));
        qv::write_record(unit, "  INSTEAD OF " + expected_name + " *******");
        success = 0;
    } else {
        success = verdict ? 1 : 0;
    }
    const std::string record = qv::fmt::int_str(unit, 6) + qv::fmt::int_str(expected, 6) +
                               qv::fmt::int_str(success, 6) + qv::fmt::int_str(1, 6);
    constexpr qv::Name env{"QEVTESTBLASENV"};
    f06aatn_(env.str, record.data(), env.len, static_cast<int>(record.size()));
}

}  // extern "C"
