// A date-time vector as the 30-character string "Www ddss Mmm yyyy
// hh:mm:ss.mmm", or "** Illegal date **" for an invalid vector.
#include <algorithm>
#include <cstring>

#include "qorvex/services.h"
#include "x05_calendar.hpp"

extern "C" {

// The ndig rightmost decimal digits of value into s(1..ndig), by repeated
// division by 10; leading positions take zeros.
void x05abzn_(const int* value, char* s, const int* ndig, int /*s_len*/) {
    long long v = *value < 0 ? -static_cast<long long>(*value) : *value;
    for (int i = *ndig - 1; i >= 0; --i) {
        s[i] = static_cast<char>('0' + v % 10);
        v /= 10;
    }
}

void x05abfn_(char* result, int result_len, const int* itime) {
    char out[30];
    std::memset(out, ' ', sizeof out);
    if (!qv::calendar::valid(itime)) {
        std::memcpy(out, "** Illegal date **", 18);
    } else {
        const int year = itime[0], month = itime[1], day = itime[2];
        // Weekday by the Gregorian rule: w = 1 is Sunday ... 6 Friday, 0 Saturday.
        static constexpr int kShift[] = {0, 3, 3, 6, 1, 4, 6, 2, 5, 0, 3, 5};
        int g = year + year / 4 + year / 400 - year / 100;
        if (qv::calendar::leap(year) && month < 3) g -= 1;
        const int gm = g % 7 == 0 ? 7 : g % 7;
        const int w = (day + kShift[month - 1] + gm) % 7;
        static constexpr char kDays[] = "SunMonTueWedThuFriSat";
        std::memcpy(out, kDays + 3 * (w == 0 ? 6 : w - 1), 3);

        const int two = 2, three = 3, four = 4;
        x05abzn_(&day, out + 4, &two, 2);
        if (day < 10) out[4] = ' ';
        const char* suffix = (day == 1 || day == 21 || day == 31) ? "st"
                             : (day == 2 || day == 22)             ? "nd"
                             : (day == 3 || day == 23)             ? "rd"
                                                                   : "th";
        std::memcpy(out + 6, suffix, 2);
        static constexpr char kMonths[] = "JanFebMarAprMayJunJulAugSepOctNovDec";
        std::memcpy(out + 9, kMonths + 3 * (month - 1), 3);
        x05abzn_(&year, out + 13, &four, 4);
        x05abzn_(&itime[3], out + 18, &two, 2);
        out[20] = ':';
        x05abzn_(&itime[4], out + 21, &two, 2);
        out[23] = ':';
        x05abzn_(&itime[5], out + 24, &two, 2);
        out[26] = '.';
        x05abzn_(&itime[6], out + 27, &three, 3);
    }
    if (result_len <= 0) return;
    const int n = std::min(result_len, 30);
    std::memcpy(result, out, static_cast<std::size_t>(n));
    if (result_len > n) std::memset(result + n, ' ', static_cast<std::size_t>(result_len - n));
}

}  // extern "C"
