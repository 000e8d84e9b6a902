// Both roots of a complex quadratic without overflow: the degenerate cases
// here, the regular one in c02ahzn.
#include <algorithm>
#include <cmath>

#include "c/c02_failures.hpp"
#include "qorvex/c02.h"
#include "qorvex/frame.h"
#include "qv/record.hpp"

extern "C" void c02ahfn_(const double* ar, const double* ai, const double* br, const double* bi, const double* cr,
                         const double* ci, double* zsm, double* zlg, char* errbuf, int* ierr, int errbuf_len) {
    using namespace qv::c02::ah;
    qv::Record<Set> rec(errbuf, errbuf_len, ierr);
    const double g = x02alfn_();
    const int t1 = x02bjfn_() + 1, emin1 = x02bkfn_() - 1, emax1 = x02blfn_() - 1;
    const bool a0 = *ar == 0.0 && *ai == 0.0, b0 = *br == 0.0 && *bi == 0.0, c0 = *cr == 0.0 && *ci == 0.0;
    auto pm = [](double r, double i) { return std::max(std::fabs(r), std::fabs(i)); };
    qv_logical over = 0;
    if (!a0 && !c0) {
        int flag = 0;
        c02ahzn_(&t1, &emin1, &emax1, &g, ar, ai, br, bi, cr, ci, zsm, zlg, &flag);
        if (flag == 5) rec.fail<kBig>(pm(*br, *bi), pm(*ar, *ai), pm(*cr, *ci), *br, *bi, *ar, *ai);
        return;
    }
    if (!a0) {
        zsm[0] = zsm[1] = 0.0;
        const double mbr = -*br, mbi = -*bi;
        c02afwn_(&mbr, &mbi, ar, ai, &zlg[0], &zlg[1], &over);
        if (over) {
            zlg[0] = g;
            zlg[1] = 0.0;
            rec.fail<kBA>(*cr, *br, *ar, *ci, *bi, *ai);
        }
        return;
    }
    rec.fail<kA0>();
    zlg[0] = g;
    zlg[1] = 0.0;
    if (b0) {
        zsm[0] = g;
        zsm[1] = 0.0;
        return rec.fail<kAB0>();
    }
    const double mcr = -*cr, mci = -*ci;
    c02afwn_(&mcr, &mci, br, bi, &zsm[0], &zsm[1], &over);
    if (over) {
        zsm[0] = g;
        zsm[1] = 0.0;
        rec.fail<kCB>(*ar, *cr, *br, *ai, *ci, *bi);
    }
}
