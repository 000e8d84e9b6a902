// Element formats of the matrix printers: the nonblank extent that every
// measurement uses and the library's default formats. (Caller formats are
// checked by qv::io::format_is_safe before the run time sees them.)
#pragma once
#include <string>
#include <string_view>

namespace qv::print {

// Positions (from 1) of the first and last characters other than the blank;
// both 0 for a string of blanks or of length 0.
struct Extent {
    int first = 0, last = 0;
    int size() const { return last > 0 ? last - first + 1 : 0; }
};
Extent extent(const char* s, int len);
inline Extent extent(std::string_view s) { return extent(s.data(), static_cast<int>(s.size())); }

// Largest-magnitude bookkeeping of the data default format: big starts at 1,
// small at 1; NaN magnitudes change neither, zeros leave small alone.
struct Magnitudes {
    double big = 1.0, small = 1.0;
    void add(double mag) {
        if (mag > big) big = mag;
        if (mag != 0.0 && mag < small) small = mag;
    }
    // F8.4 or F11.4 while every printed value keeps four decimals readable in
    // a fixed field, 1PE13.4 otherwise.
    const char* format() const {
        if (small >= 0.001 && big < 9999.99991) return big <= 1.0 ? "F8.4" : "F11.4";
        return "1PE13.4";
    }
};

// Integer data default: I followed by w in two columns, w one more than the
// widest of 0, hi and lo written in full.
std::string integer_default(long long hi, long long lo);

// The machine default "*": 1P,Ew.d from the floating-point model, w = d + x + 3
// for d decimal digits of precision and x exponent characters.
std::string machine_default();


}  // namespace qv::print
