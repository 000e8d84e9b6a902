// sinh z and cosh z from the real functions of Re z and Im z.
#include <cmath>

#include "qorvex/s_cbessel.h"

extern "C" void s17dgun_(const qv_complex* z, qv_complex* csh, qv_complex* cch) {
    const double x = z->real(), y = z->imag();
    const double sh = std::sinh(x), ch = std::cosh(x);
    const double sn = std::sin(y), cn = std::cos(y);
    *csh = qv_complex(sh * cn, ch * sn);
    *cch = qv_complex(ch * cn, sh * sn);
}
