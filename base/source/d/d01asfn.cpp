// Fourier integrals of G over [A, infinity): the range is cut into cycles of
// an odd number of half-periods, each integrated by the oscillatory driver
// with a tolerance shrinking from cycle to cycle, and the partial sums are
// accelerated by the epsilon algorithm. OMEGA = 0 leaves the plain
// semi-infinite integral (cosine) or zero (sine).
#include <algorithm>
#include <cmath>

#include "d/d01_adaptive.hpp"
#include "d/d01_failures.hpp"
#include "qorvex/d01.h"

extern "C" {

void d01asvn_(qv_proc g, qv_d01_hook hook, const double* a, const double* epsabs, double* alist, double* blist,
              double* elist, double* rlist, double* chebmo, const int* maxrow, double* erlst, double* rslst,
              int* ierlst, const int* limlst, const int* limit, int* iord, const int* limit2, int* nnlog,
              double* result, double* abserr, const double* omega, const int* key, int* lst, int* neval, int* ier,
              double* bad_a, double* bad_b, int* iuser, double* ruser) {
    using namespace qv::d01;
    const Consts k = Consts::get();
    *result = 0.0;
    *abserr = 0.0;
    *neval = 0;
    *lst = 0;
    *ier = 0;
    if ((*key != 1 && *key != 2) || *limlst < 3) {
        *ier = 6;
        nnlog[0] = 0;
        return;
    }
    const double tol = *epsabs;
    // The cycle: 2 floor(|omega|) + 1 half-periods. The floor is taken in
    // floating point, so that it exists for every frequency.
    const double dl = std::fabs(*omega);
    const double cycle = (2.0 * std::floor(dl) + 1.0) * x01aafn_() / dl;
    const double p = 0.9;
    const double p1 = 1.0 - p;
    const double t0 = tol > k.sigma / p1 ? p1 * tol : tol;
    double t = t0;
    double fact = 1.0;
    double c1 = *a;
    double c2 = c1 + cycle;
    int mx = 0;
    Extrapolation ex;  // the partial sums
    int ll = 0;        // the previous partial sum
    double errsum = 0.0, correc = 0.0, drl = 0.0;
    int momcom = 0;
    int code = 0;
    auto newest = [&]() { return ex.n > 0 ? ex.table[ex.n - 1] : 0.0; };
    auto leave = [&]() {
        *ier = code;
        nnlog[0] = mx;
    };
    // The final choice between the extrapolated result and the partial sum.
    auto final_step = [&]() {
        const double psum = newest();
        bool ratio = true;
        if (!(*result != 0.0 && psum != 0.0)) {
            if (*abserr > errsum) {
                *result = psum;
                *abserr = errsum + drl;
                ratio = false;
            } else if (psum == 0.0) {
                ratio = false;
            }
        }
        if (ratio) {
            if (*abserr / std::fabs(*result) > (errsum + drl) / std::fabs(psum)) {
                *result = psum;
                *abserr = errsum + drl;
            } else if (code == 8 || code == 9) {
                *abserr = *abserr + drl;
            }
        }
        leave();
    };

    *lst = 1;
    for (;;) {
        const int l = *lst;
        const double epsa = t * fact;
        const double zero = 0.0;
        int nev = 0, cyc_ier = 0;
        double ba = 0.0, bb = 0.0;
        d01anvn_(g, hook, &c1, &c2, &epsa, &zero, alist, blist, elist, rlist, chebmo, maxrow, limit, iord, limit2,
                 nnlog, &rslst[l - 1], &erlst[l - 1], omega, key, lst, &momcom, &nev, &cyc_ier, &ba, &bb, iuser,
                 ruser);
        ierlst[l - 1] = cyc_ier;
        *neval = *neval + nev;
        mx = std::max(mx, nnlog[0]);
        errsum = errsum + erlst[l - 1];
        fact = fact * p;
        drl = 50.0 * std::fabs(rslst[l - 1]);
        if (tol >= errsum + drl && l > 5) {
            *result = newest();
            *abserr = errsum + drl;
            return leave();
        }
        correc = std::max(correc, erlst[l - 1]);
        if (cyc_ier != 0) {
            t = std::max(t0, 0.1 * correc);
            code = 7;
            *bad_a = c1;
            *bad_b = c2;
        }
        if (code == 7 && 10.0 * correc >= errsum + drl && l > 5) {
            *result = newest();
            *abserr = errsum + drl;
            return leave();
        }
        if (l == 1) {
            ex.append(rslst[0]);
        } else {
            ex.append(ex.table[ll - 1] + rslst[l - 1]);
        }
        if (l > 2) {
            if (l == *limlst) code = 8;
            double reseps = 0.0, abseps = 0.0;
            eps_step(ex.n, ex.table, reseps, abseps, ex.res3la, ex.nres, k);
            ++ex.ktmin;
            if (ex.ktmin >= 15 && *abserr <= 1e-3 * (errsum + drl)) code = 9;
            if (abseps <= *abserr || l == 3) {
                *abserr = abseps;
                *result = reseps;
                ex.ktmin = 0;
                if (abseps + 10.0 * correc <= tol || (abseps <= tol && 10.0 * correc >= tol)) {
                    *abserr = abseps + 10.0 * correc;
                    if (code == 0) return leave();
                    return final_step();
                }
            }
            if (code != 0 && code != 7) {
                *abserr = *abserr + 10.0 * correc;
                return final_step();
            }
        }
        ll = ex.n;
        c1 = c2;
        c2 = c2 + cycle;
        *lst = l + 1;
    }
}

void d01asfn_(qv_proc g, qv_d01_hook hook, const double* a, const double* omega, const int* key, const double* epsabs,
              double* result, double* abserr, const int* limlst, int* lst, double* erlst, double* rslst, int* ierlst,
              double* w, const int* lw, int* iw, const int* liw, int* iuser, double* ruser, char* errbuf, int* ierr,
              int errbuf_len) {
    using namespace qv::d01;
    qv::Record<as::Set> rec(errbuf, errbuf_len, ierr);
    if (*key < 1) return rec.fail<as::kKeyLo>(*key);
    if (*key > 2) return rec.fail<as::kKeyHi>(*key);
    if (*limlst < 3) return rec.fail<as::kLimlst>(*limlst);
    if (*lw < 4) return rec.fail<as::kLw>(*lw);
    if (*liw < 2) return rec.fail<as::kLiw>(*liw);
    const double ta = std::fabs(*epsabs);
    int ier = 0;
    double bad[4] = {0.0, 0.0, 0.0, 0.0};
    if (*omega == 0.0) {
        *lst = 1;
        if (*key == 2) {
            *result = 0.0;
            *abserr = 0.0;
            iw[0] = 0;
            return;
        }
        const int limit = std::min(*lw / 4, *liw);
        const int inf = 1;
        const double tr = 0.0;
        d01amvn_(g, hook, a, &inf, &ta, &tr, w, w + limit, w + 2 * limit, w + 3 * limit, &limit, iw, result, abserr,
                 &ier, &bad[0], &bad[1], &bad[2], &bad[3], iuser, ruser);
    } else {
        const int limit = std::min(*lw / 4, *liw / 2);
        constexpr int maxrow = 21;
        double chebmo[maxrow * 25];
        int neval = 0;
        d01asvn_(g, hook, a, &ta, w, w + limit, w + 2 * limit, w + 3 * limit, chebmo, &maxrow, erlst, rslst, ierlst,
                 limlst, &limit, iw + limit, &limit, iw, result, abserr, omega, key, lst, &neval, &ier, &bad[0],
                 &bad[1], iuser, ruser);
    }
    std::fill(w, w + *lw, 0.0);
    const auto ea = arg_rec(bad[0]), eb = arg_rec(bad[1]);
    switch (ier) {
    case 1: {
        const int limit = std::min(*lw / 4, *liw);
        return rec.fail<as::kCapacity>(limit, *lw, *liw);
    }
    case 2: return rec.fail<as::kRoundoff>(tol_rec(*epsabs));
    case 3: return rec.fail<as::kBad>(ea, eb);
    case 4: return rec.fail<as::kExtrap>();
    case 5: return rec.fail<as::kDiverge>();
    case 7: return rec.fail<as::kCycle>(*lst, ea, eb);
    case 8: return rec.fail<as::kCycles>(*limlst);
    case 9: return rec.fail<as::kNoConv>();
    default: return;
    }
}

}  // extern "C"
