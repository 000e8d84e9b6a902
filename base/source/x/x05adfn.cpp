// Days and seconds from one date-time vector to a later one.
#include "qorvex/services.h"
#include "qv/record.hpp"
#include "x/x05_calendar.hpp"
#include "x/x05_failures.hpp"

extern "C" {

// Julian day number and millisecond of the day of a vector; *ok := false
// (and nothing else set) when the vector is invalid.
void x05adzn_(const int* itime, long long* jday, int* msday, qv_logical* ok) {
    *ok = qv::calendar::valid(itime);
    if (!*ok) return;
    const long long year = itime[0], month = itime[1], day = itime[2];
    const long long a = year + 4800 - (14 - month) / 12;
    const long long mm = month + 12 * ((14 - month) / 12) - 3;
    *jday = day + (153 * mm + 2) / 5 + 365 * a + a / 4 - a / 100 + a / 400 - 32045;
    *msday = itime[6] + 1000 * (itime[5] + 60 * itime[4] + 3600 * itime[3]);
}

void x05adfn_(const int* itimes, const int* itimef, int* days, double* secs, char* errbuf, int* ierr,
              int errbuf_len) {
    using namespace qv::calendar;
    qv::Record<X05adfFailures> rec(errbuf, errbuf_len, ierr);
    long long js = 0, jf = 0;
    int ms = 0, mf = 0;
    qv_logical ok = 0;
    x05adzn_(itimef, &jf, &mf, &ok);
    if (!ok) return rec.fail<kEndInvalid>();
    x05adzn_(itimes, &js, &ms, &ok);
    if (!ok) return rec.fail<kStartInvalid>();
    if (jf < js || (jf == js && mf < ms)) return rec.fail<kEndFirst>();
    long long d = jf - js;
    int e = mf - ms;
    if (e < 0) {
        d -= 1;
        e += 86400000;
    }
    *days = static_cast<int>(d);
    *secs = e / 1000.0;
}

}  // extern "C"
