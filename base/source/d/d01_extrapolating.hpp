// The driver d01ajf and d01atf share: the workspace checks, W split into the
// four lists of LIMIT = min(LW/4, LIW) entries, the extrapolating loop run on
// |EPSABS| and |EPSREL|, the subdivision laid out for the caller and the
// loop's failure reported.
#pragma once
#include <algorithm>
#include <cmath>

#include "d/d01_adaptive.hpp"
#include "d/d01_failures.hpp"
#include "qv/record.hpp"

namespace qv::d01 {

// engine(epsabs, epsrel, alist, blist, elist, rlist, limit, ier, bad_a, bad_b)
// runs the loop with the order list in IW.
template <class Engine>
void extrapolating_driver(const double* epsabs, const double* epsrel, double* w, const int* lw, int* iw,
                          const int* liw, char* errbuf, int* ierr, int errbuf_len, Engine engine) {
    qv::Record<aj::Set> rec(errbuf, errbuf_len, ierr);
    if (*lw < 4) return rec.fail<aj::kLw>(*lw);
    if (*liw < 1) return rec.fail<aj::kLiw>(*liw);
    const int limit = std::min(*lw / 4, *liw);
    const double ta = std::fabs(*epsabs), tr = std::fabs(*epsrel);
    int ier = 0;
    double bad_a = 0.0, bad_b = 0.0;
    engine(&ta, &tr, w, w + limit, w + 2 * limit, w + 3 * limit, &limit, &ier, &bad_a, &bad_b);
    sorted_subdivision(w, *lw, iw, limit, iw[0]);
    switch (ier) {
    case 1: return rec.fail<aj::kCapacity>(limit, *lw, *liw);
    case 2: return rec.fail<aj::kRoundoff>(tol_rec(*epsabs), tol_rec(*epsrel));
    case 3: return rec.fail<aj::kBad>(end_rec(bad_a), end_rec(bad_b));
    case 4: return rec.fail<aj::kExtrap>();
    case 5: return rec.fail<aj::kDiverge>();
    default: return;
    }
}

}  // namespace qv::d01
