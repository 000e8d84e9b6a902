// sinh x for |x| <= 708; beyond, the value at +-708 with a warning.
#include <cmath>

#include "qorvex/s.h"
#include "qv/record.hpp"
#include "s/s07_s11_failures.hpp"
#include "s/s07_s11_sets.hpp"

extern "C" double s10abfn_(const double* px, char* errbuf, int* ierr, int errbuf_len) {
    qv::Record<qv::s10::S10abfFailures> rec(errbuf, errbuf_len, ierr);
    const double x = *px, a = std::fabs(x);
    if (a > 708.0) {
        rec.fail<qv::s10::kSinhRange>(qv::special::e12(x));
        const double e = std::exp(std::copysign(708.0, x));
        return (e - 1.0 / e) * 0.5;
    }
    if (a > 1.0) {
        const double e = std::exp(x);
        return (e - 1.0 / e) * 0.5;
    }
    const double t = x * 2.0 * x - 1.0;
    return qv::special::horner(qv::s07::kSinhSwitch(qv::special::digits()), t) * x;
}
