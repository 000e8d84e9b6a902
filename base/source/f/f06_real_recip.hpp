// x := x/alpha by a sequence of factors none of which overflows or
// underflows: powers of the safe range (or its reciprocal) first, then the
// remaining quotient.
#pragma once
#include "qv/f06_real.hpp"

namespace qv::f06 {

template <class T, class Scal> void recip_scale(int n, T alpha, T* x, int incx, Scal scal) {
    if (n <= 0 || incx <= 0) return;
    const T small = Consts<T>::safmin, big = Consts<T>::big;
    T cden = alpha, cnum = T(1);
    for (;;) {
        const T cden1 = cden * small, cnum1 = cnum / big;
        T factor;
        bool last = false;
        // An infinite alpha would keep taking the factor `small` for ever:
        // its quotient (a signed zero) is taken at once instead.
        if (std::fabs(cden1) > std::fabs(cnum) && cnum != T(0) && std::isfinite(cden)) {
            factor = small;
            cden = cden1;
        } else if (std::fabs(cnum1) > std::fabs(cden)) {
            factor = big;
            cnum = cnum1;
        } else {
            factor = cnum / cden;
            last = true;
        }
        scal(n, factor, x, incx);
        if (last) return;
    }
}

}  // namespace qv::f06
