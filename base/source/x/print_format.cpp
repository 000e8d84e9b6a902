#include "print_format.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "qorvex/frame.h"
#include "qv/fmt.hpp"

namespace qv::print {

Extent extent(const char* s, int len) {
    Extent e;
    for (int i = 0; i < len; ++i)
        if (s[i] != ' ') {
            if (e.first == 0) e.first = i + 1;
            e.last = i + 1;
        }
    return e;
}

std::string integer_default(long long hi, long long lo) {
    const int wh = extent(fmt::int_str(hi, 40)).size();
    const int wl = extent(fmt::int_str(lo, 40)).size();
    return "I" + fmt::int_str(1 + std::max(wh, wl), 2);
}

namespace {
// Truncation plus one when v exceeds its truncation (v is positive here).
int ceiling(double v) {
    const double t = std::trunc(v);
    return static_cast<int>(t) + (v > t ? 1 : 0);
}
}  // namespace

std::string machine_default() {
    const double lb = std::log10(static_cast<double>(x02bhfn_()));
    const int d = ceiling(x02bjfn_() * lb);
    const int x = ceiling(std::log10(std::max(-x02bkfn_(), x02blfn_()) * lb) + 2.0);
    return "1P,E" + fmt::int_str(d + x + 3, 3) + "." + fmt::int_str(d - 1, 3);
}

}  // namespace qv::print
