// The Maclaurin series of Ai and Bi in powers of z^3 (|z| <= 1), shared by
// the two Airy engines: s1 and s2 of the function (fid = 0) or of the
// derivative (fid = 1), at most 25 terms.
#pragma once
#include <algorithm>
#include <cmath>

#include "s/s17d_cbessel.hpp"

namespace qv::cbessel {

struct AirySums {
    C s1, s2;
};

inline AirySums airy_sums(C z, double az, double fid, double tol) {
    AirySums r{C(1.0, 0.0), C(1.0, 0.0)};
    const double aa = az * az;
    if (!(aa >= tol / az)) return r;
    C t1(1.0, 0.0), t2(1.0, 0.0);
    double atrm = 1.0;
    const C z3 = mul(mul(z, z), z);
    const double az3 = az * aa;
    double d1 = (2.0 + fid) * (3.0 + fid + fid);
    double d2 = (3.0 - fid - fid) * (4.0 - fid);
    double ad = std::min(d1, d2);
    double ak = 24.0 + 9.0 * fid;
    double bk = 30.0 - 9.0 * fid;
    for (int k = 1; k <= 25; ++k) {
        t1 = rs(1.0 / d1, mul(t1, z3));
        r.s1 += t1;
        t2 = rs(1.0 / d2, mul(t2, z3));
        r.s2 += t2;
        atrm = atrm * az3 / ad;
        d1 += ak;
        d2 += bk;
        ad = std::min(d1, d2);
        if (atrm < tol * ad) break;
        ak += 18.0;
        bk += 18.0;
    }
    return r;
}

// id from DERIV: 0 for 'F'/'f', 1 for 'D'/'d', -1 otherwise.
inline int deriv_of(const char* deriv, int len) {
    if (len < 1) return -1;
    switch (deriv[0]) {
        case 'F': case 'f': return 0;
        case 'D': case 'd': return 1;
        default: return -1;
    }
}

}  // namespace qv::cbessel
