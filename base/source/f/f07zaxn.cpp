// The query front end of the tuning table, with the calling sequence of the
// published environment enquiry: parameters 1 to 11 from the table, 12 to 16
// (the Hessenberg QR parameters) computed from the active block's order.
#include <cmath>

#include "qorvex.h"

namespace {

// Number of simultaneous shifts for an active block of order nh.
int shift_count(int nh) {
    if (nh < 30) return 2;
    if (nh < 60) return 4;
    if (nh < 150) return 10;
    if (nh < 590) {
        // log2(nh) rounded, all in single precision as the table was tuned.
        const float q = std::log(static_cast<float>(nh)) / 0.6931472f;
        const int l = static_cast<int>(std::lround(q));
        int ns = nh / l;
        if (ns < 10) ns = 10;
        return ns - ns % 2;
    }
    if (nh < 3000) return 64;
    if (nh < 6000) return 128;
    return 256;
}

}  // namespace

extern "C" int f07zawn_(const int* ispec, const char* /*name*/, const char* /*opts*/, const int* /*n1*/,
                        const int* n2, const int* n3, const int* /*n4*/, int /*name_len*/, int /*opts_len*/) {
    const long long nh64 = static_cast<long long>(*n3) - *n2 + 1;
    const int nh = nh64 > 2147483647LL ? 2147483647 : nh64 < -2147483647LL ? -2147483647 : static_cast<int>(nh64);
    switch (*ispec) {
        case 12: return 75;
        case 13: {
            const int ns = shift_count(nh);
            return nh <= 500 ? ns : 3 * ns / 2;
        }
        case 14: return 14;
        case 15: return shift_count(nh);
        case 16: return shift_count(nh) >= 14 ? 2 : 0;
        default: return -1;
    }
}

extern "C" int f07zaxn_(const int* ispec, const char* name, const char* opts, const int* n1, const int* n2,
                        const int* n3, const int* n4, int name_len, int opts_len) {
    if (*ispec >= 12 && *ispec <= 16) return f07zawn_(ispec, name, opts, n1, n2, n3, n4, name_len, opts_len);
    int v = 0;
    const int get = 0;
    f07zazn_(ispec, name, &v, &get, name_len);
    return v;
}
