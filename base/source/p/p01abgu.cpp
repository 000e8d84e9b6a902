// Converts a numeric token of an error record to a double.
#include <cmath>
#include <cstdlib>
#include <string>

#include "qorvex/frame.h"

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

extern "C" void p01abgu_(const char* token, double* value, int* flag, int token_len) {
    *flag = 0;
    int i = 0;
    const int len = token_len > 0 ? token_len : 0;
    while (i < len && token[i] == ' ') ++i;
    int end = i;
    while (end < len && token[end] != ' ') ++end;

    bool negative = false;
    if (i < end && (token[i] == '+' || token[i] == '-')) negative = token[i++] == '-';
    // Mantissa digits with an optional point.
    std::string mant;
    bool fraction = false, nonzero = false;
    const char first = i < end ? token[i] : ' ';
    for (; i < end && (is_digit(token[i]) || token[i] == '.'); ++i) {
        if (token[i] == '.') fraction = true;
        else nonzero = nonzero || token[i] != '0';
        mant += token[i];
    }
    bool has_exponent = false;
    long long e = 0;
    if (i < end) {
        char c = token[i];
        if (c == 'e' || c == 'E' || c == 'd' || c == 'D') c = ++i < end ? token[i] : ' ';
        has_exponent = true;
        bool eneg = false;
        if (c == '+' || c == '-') {
            eneg = c == '-';
            ++i;
        }
        for (; i < end && is_digit(token[i]) && e < 100000; ++i) e = e * 10 + (token[i] - '0');
        if (eneg) e = -e;
    }
    const bool fraction_digits = fraction && mant.find('.') + 1 < mant.size();
    const double sign = negative ? -1.0 : 1.0;

    const std::string text = (mant.empty() ? std::string("0") : mant) + "e" + std::to_string(e);
    const double m_raw = std::strtod(mant.empty() ? "0" : mant.c_str(), nullptr);
    if (fraction_digits || has_exponent) {
        const double huge = x02alft_();
        // Overflow test on the mantissa brought to a nonzero leading digit once.
        double m = m_raw;
        long long ee = e;
        if (first == '0' && m != 0) {
            m *= 10;
            ee -= 1;
        }
        const long long limit = std::llround(std::log10(huge));
        if (ee > limit || (ee > 0 && m > huge / std::pow(10.0, static_cast<double>(ee)))) {
            *value = sign * huge;
            *flag = -102;
            return;
        }
    }
    double v = std::strtod(text.c_str(), nullptr);
    if (v == 0 && nonzero) v = x02amft_();     // underflow: the safe range value
    *value = sign * v;
}
