// sn, cn and dn of complex z = x + iy for 0 <= m <= 1: the real functions of
// x with parameter m and of y with parameter 1 - m, joined by the addition
// formulas.
#include <cmath>

#include "qorvex/frame.h"
#include "qorvex/s.h"
#include "qv/record.hpp"
#include "qv/sfun.hpp"
#include "s/s21_failures.hpp"

namespace {
const double kBound = std::sqrt(1.0 / x02amfn_());
}

extern "C" void s21cbfn_(const qv_complex* pz, const double* pm, qv_complex* sn, qv_complex* cn, qv_complex* dn,
                         char* errbuf, int* ierr, int errbuf_len) {
    using namespace qv::s21;
    using qv::special::e13;
    qv::Record<S21cbfFailures> rec(errbuf, errbuf_len, ierr);
    *sn = qv_complex(0.0, 0.0), *cn = qv_complex(0.0, 0.0), *dn = qv_complex(0.0, 0.0);
    const double x = pz->real(), y = pz->imag(), m = *pm;
    if (m < 0.0) return rec.fail<kAk2Neg>(e13(m));
    if (m > 1.0) return rec.fail<kAk2Big>(e13(m));
    if (std::fabs(x) > kBound) return rec.fail<kJacobiRe>(e13(std::fabs(x)), e13(kBound));
    if (std::fabs(y) > kBound) return rec.fail<kJacobiIm>(e13(std::fabs(y)), e13(kBound));
    char inner[200];
    int ie = 0;
    double s, c, d;
    s21cafn_(&x, &m, &s, &c, &d, inner, &ie, 200);
    if (y == 0.0) {
        *sn = qv_complex(s, 0.0), *cn = qv_complex(c, 0.0), *dn = qv_complex(d, 0.0);
        return;
    }
    const double m1 = 1.0 - m;
    double s1, c1, d1;
    s21cafn_(&y, &m1, &s1, &c1, &d1, inner, &ie, 200);
    const double delta = 1.0 - d * d * (s1 * s1);
    *sn = qv_complex(s * d1 / delta, c * d * s1 * c1 / delta);
    *cn = qv_complex(c * c1 / delta, -(s * d * s1 * d1) / delta);
    *dn = qv_complex(d * c1 * d1 / delta, -(m * s * c * s1) / delta);
}
