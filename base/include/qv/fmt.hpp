// Fortran edit descriptors with fixed widths, written in C++ so that records,
// messages and trace lines need no run-time format parsing. Each writer fills
// exactly w characters (no terminating NUL) the way a Fortran WRITE would,
// including the asterisks of a value that does not fit. Caller-supplied
// formats go through qv::io::format instead.
#pragma once
#include <string>

namespace qv::fmt {

// Iw
void int_field(char* out, int w, long long v);
// [kP]Ew.d, k = scale (0 or 1): 0.12345E+01 for k = 0, 1.23450E+00 for k = 1.
// Exponents beyond 99 in magnitude drop the letter: 0.10000+100.
void exp_field(char* out, int w, int d, double v, int scale = 0);
// Fw.d
void fixed_field(char* out, int w, int d, double v);

inline std::string int_str(long long v, int w) {
    std::string s(static_cast<std::size_t>(w), ' ');
    int_field(s.data(), w, v);
    return s;
}
inline std::string exp_str(double v, int w, int d, int scale = 0) {
    std::string s(static_cast<std::size_t>(w), ' ');
    exp_field(s.data(), w, d, v, scale);
    return s;
}
inline std::string fixed_str(double v, int w, int d) {
    std::string s(static_cast<std::size_t>(w), ' ');
    fixed_field(s.data(), w, d, v);
    return s;
}

}  // namespace qv::fmt
