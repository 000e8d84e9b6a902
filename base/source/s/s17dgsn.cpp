// The pair test of a continuation sum K + I: the K term S1 is rescaled by
// exp(-2 ZR) or zeroed, and both terms are zeroed when neither is on scale.
#include <algorithm>
#include <cmath>

#include "qorvex/s_cbessel.h"
#include "s/s17d_cbessel.hpp"

extern "C" void s17dgsn_(const qv_complex* zr, qv_complex* s1, qv_complex* s2, int* nz, const double* ascle,
                         const double* expscl, int* iuf) {
    using namespace qv::cbessel;
    *nz = 0;
    double as1 = cabs(*s1);
    const double as2 = cabs(*s2);
    if ((s1->real() != 0.0 || s1->imag() != 0.0) && as1 != 0.0) {
        const double aln = -zr->real() - zr->real() + std::log(as1);
        const C s1d = *s1;
        *s1 = C(0.0, 0.0);
        as1 = 0.0;
        if (aln >= -*expscl) {
            const C c1 = clog(s1d) - *zr - *zr;
            *s1 = cexp_any(c1);
            as1 = cabs(*s1);
            ++*iuf;
        }
    }
    if (std::max(as1, as2) > *ascle) return;
    *s1 = C(0.0, 0.0);
    *s2 = C(0.0, 0.0);
    *nz = 1;
    *iuf = 0;
}
