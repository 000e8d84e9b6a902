// arccos x for |x| <= 1.
#include "qorvex/s.h"
#include "qorvex/frame.h"
#include "qv/record.hpp"
#include "s/s07_s11_failures.hpp"
#include "s/s09_arcsin.hpp"

extern "C" double s09abfn_(const double* px, char* errbuf, int* ierr, int errbuf_len) {
    qv::Record<qv::s09::S09Failures> rec(errbuf, errbuf_len, ierr);
    const double x = *px;
    if (std::fabs(x) > 1.0) return rec.fail<qv::s09::kArcDomain>(qv::special::e12(x)), 0.0;
    const auto a = qv::s09::arc_parts(x);
    if (!a.far) return 0.5 * x01aafn_() - a.f * x;
    const double v = a.f * a.root;
    return x < 0.0 ? x01aafn_() - v : v;
}
