// Helpers shared by the test executables.
#pragma once
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace qv::testing {

// Runs f and returns what it wrote on standard output (unit 6 included: the
// library flushes every record).
std::string capture_stdout(const std::function<void()>& f);

// Splits text into lines (without their newlines).
std::vector<std::string> lines(const std::string& text);

// Reads a file of the test executable's golden directory (tests/<dir>/golden);
// inline so that each executable sees its own directory.
std::string read_file(const std::string& path);
inline std::string golden(const std::string& name) {
#ifdef QV_TEST_DATA
    return read_file(std::string(QV_TEST_DATA) + "/" + name);
#else
    return read_file(name);
#endif
}

// Distance in units in the last place between two finite doubles.
std::uint64_t ulps(double a, double b);

// Two arrays hold the same bits (signed zeros and NaN payloads included);
// empty arrays compare equal without touching their (possibly null) data.
template <class T>
bool same_bits(const std::vector<T>& a, const std::vector<T>& b) {
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

// Sets the trace switch for the lifetime of the object.
class TraceOn {
public:
    explicit TraceOn(int level = 1);
    ~TraceOn();
};

// Puts the kernels' parameter-error reporter in silent mode for the lifetime
// of the process (the pseudo-environment cannot be emptied again).
void reporter_silent();

// A trace line: four blanks, the name from column 5, ":" in column 50, the
// value from column 55; and the value column of an integer and of the
// address line.
std::string trace_line(const std::string& name, const std::string& value);
std::string trace_int(int v);
extern const std::string kTraceAddress;

// Fortran-style fixed-length character argument.
std::string fstr(const std::string& s, std::size_t len);

// An integer right-justified in 16 columns, as messages write I16.
std::string i16(long long v);

// A message followed by the two lines the error exit writes for a soft
// failure of routine `name` (IFAIL = -1 on entry).
std::vector<std::string> soft_exit(std::vector<std::string> message, const std::string& name, int ifail);

}  // namespace qv::testing
