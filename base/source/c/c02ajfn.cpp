// Both roots of a real quadratic a z^2 + b z + c without overflow: the
// degenerate cases here, the regular one in c02ajzn. Other chapters call this
// engine with records of their own; the error number is also its value.
#include <algorithm>

#include "c/c02_failures.hpp"
#include "qorvex/c02.h"
#include "qorvex/f06_real.h"
#include "qorvex/frame.h"
#include "qv/record.hpp"

extern "C" int c02ajfn_(const double* a, const double* b, const double* c, double* zsm, double* zlg, char* errbuf,
                        int* ierr, int errbuf_len) {
    using namespace qv::c02::aj;
    qv::Record<Set> rec(errbuf, errbuf_len, ierr);
    const double g = x02alfn_();
    const int t1 = x02bjfn_() + 1, emin1 = x02bkfn_() - 1, emax1 = x02blfn_() - 1;
    if (*a != 0.0 && *c != 0.0) {
        int flag = 0;
        c02ajzn_(&t1, &emin1, &emax1, &g, a, b, c, zsm, zlg, &flag);
        if (flag == 5) rec.fail<kBig>(*b, *a, *c);
        return *ierr;
    }
    qv_logical over = 0;
    const double mc = -*c, mb = -*b;
    if (*a != 0.0) {
        zsm[0] = zsm[1] = 0.0;
        zlg[0] = f06blfn_(&mb, a, &over);
        zlg[1] = 0.0;
        if (over) {
            zlg[0] = g;
            rec.fail<kBA>(*c, *b, *a);
        }
        return *ierr;
    }
    rec.fail<kA0>();
    zlg[0] = g;
    zlg[1] = 0.0;
    if (*b == 0.0) {
        zsm[0] = g;
        zsm[1] = 0.0;
        rec.fail<kAB0>();
        return *ierr;
    }
    zsm[0] = f06blfn_(&mc, b, &over);
    zsm[1] = 0.0;
    if (over) {
        zsm[0] = g;
        rec.fail<kCB>(*a, *c, *b);
    }
    return *ierr;
}
