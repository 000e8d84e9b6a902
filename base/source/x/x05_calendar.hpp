// Gregorian calendar helpers of the date and time routines, for every year
// from 1 on.
#pragma once

namespace qv::calendar {

inline bool leap(int year) { return year % 4 == 0 && (year % 100 != 0 || (year / 100) % 4 == 0); }

// A date-time vector: year, month, day, hour, minute, second, millisecond.
inline bool valid(const int* t) {
    static constexpr int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const int year = t[0], month = t[1], day = t[2];
    if (year <= 0 || month < 1 || month > 12) return false;
    if (day <= 0 || day > kDays[month - 1]) return false;
    if (month == 2 && day == 29 && !leap(year)) return false;
    if (t[4] < 0 || t[4] > 59) return false;
    if (t[3] < 0 || t[3] > 23) return false;
    if (t[6] < 0 || t[6] > 999) return false;
    return t[5] >= 0 && t[5] <= 59;
}

}  // namespace qv::calendar
