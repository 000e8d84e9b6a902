#include "qv/fmt.hpp"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace qv::fmt {
namespace {

void stars(char* out, int w) { std::memset(out, '*', static_cast<std::size_t>(w)); }

// Right-justifies text of length n in a field of w; asterisks when it does not fit.
void place(char* out, int w, const char* text, int n) {
    if (n > w) return stars(out, w);
    std::memset(out, ' ', static_cast<std::size_t>(w - n));
    std::memcpy(out + (w - n), text, static_cast<std::size_t>(n));
}

// Infinity and NaN as the Fortran run time writes them.
bool special(char* out, int w, double v) {
    if (std::isnan(v)) {
        if (w < 3) stars(out, w); else place(out, w, "NaN", 3);
        return true;
    }
    if (std::isinf(v)) {
        const bool neg = v < 0;
        if (w >= 8 + (neg ? 1 : 0)) place(out, w, neg ? "-Infinity" : "Infinity", neg ? 9 : 8);
        else if (w >= 3 + (neg ? 1 : 0)) place(out, w, neg ? "-Inf" : "Inf", neg ? 4 : 3);
        else stars(out, w);
        return true;
    }
    return false;
}

}  // namespace

void int_field(char* out, int w, long long v) {
    if (w <= 0) return;
    char t[32];
    const int n = std::snprintf(t, sizeof t, "%lld", v);
    place(out, w, t, n);
}

void exp_field(char* out, int w, int d, double v, int scale) {
    if (w <= 0) return;
    if (special(out, w, v)) return;
    const bool neg = std::signbit(v);
    // Significant digits: d for 0.ddd form, d + 1 for the 1P form d.ddd.
    const int sig = scale > 0 ? d + 1 : d;
    int e10 = 0;
    char digits[400];
    if (v == 0 || sig <= 0) {
        std::memset(digits, '0', static_cast<std::size_t>(sig > 0 ? sig : 0));
        e10 = scale > 0 ? 0 : 0;
        if (v != 0) {                                 // d = 0 with k = 0: only the exponent
            char t[64];
            std::snprintf(t, sizeof t, "%.0e", std::fabs(v));
            e10 = std::atoi(std::strchr(t, 'e') + 1) + 1;
        }
    } else {
        char t[400];
        std::snprintf(t, sizeof t, "%.*e", sig - 1, std::fabs(v));
        int k = 0;
        for (const char* p = t; *p != 'e'; ++p)
            if (*p != '.') digits[k++] = *p;
        const int x = std::atoi(std::strchr(t, 'e') + 1);  // v = d1.d2... * 10^x
        e10 = scale > 0 ? x : x + 1;                        // 0.d1d2... * 10^(x+1)
    }
    char body[512];
    int n = 0;
    if (neg) body[n++] = '-';
    const int lead = n;
    if (scale > 0) {
        body[n++] = digits[0];
        body[n++] = '.';
        std::memcpy(body + n, digits + 1, static_cast<std::size_t>(d));
        n += d;
    } else {
        body[n++] = '0';
        body[n++] = '.';
        std::memcpy(body + n, digits, static_cast<std::size_t>(d));
        n += d;
    }
    const int ae = e10 < 0 ? -e10 : e10;
    if (ae > 999) return stars(out, w);
    n += ae > 99 ? std::snprintf(body + n, 8, "%c%03d", e10 < 0 ? '-' : '+', ae)
                 : std::snprintf(body + n, 8, "E%c%02d", e10 < 0 ? '-' : '+', ae);
    // The optional zero before the point goes first when the field is one short.
    if (scale == 0 && n == w + 1) {
        std::memmove(body + lead, body + lead + 1, static_cast<std::size_t>(n - lead - 1));
        --n;
    }
    place(out, w, body, n);
}

void fixed_field(char* out, int w, int d, double v) {
    if (w <= 0) return;
    if (special(out, w, v)) return;
    char t[400];
    int n = std::snprintf(t, sizeof t, "%.*f", d, std::fabs(v));
    char body[420];
    int m = 0;
    if (std::signbit(v)) body[m++] = '-';
    std::memcpy(body + m, t, static_cast<std::size_t>(n));
    m += n;
    // "0.25" may lose its leading zero when the field is one short.
    const int lead = std::signbit(v) ? 1 : 0;
    if (m == w + 1 && body[lead] == '0' && d > 0) {
        std::memmove(body + lead, body + lead + 1, static_cast<std::size_t>(m - lead - 1));
        --m;
    }
    place(out, w, body, m);
}

}  // namespace qv::fmt
