// Multi-interval bisection on Sturm counts. Job 1 counts the eigenvalues at
// both ends of each interval; jobs 2 and 3 bisect the active intervals
// KF..KL, job 2 splitting an interval whenever its midpoint separates
// eigenvalues, job 3 closing in on the points whose counts equal NVAL.
//
// The counts of an iteration may be spread over the threads of one parallel
// region (at least NBMIN active intervals, NBMIN > 0), in groups of WIDTH
// intervals per sweep down the matrix; every other write is the master's,
// between barriers. A count is the same whichever thread forms it, so the
// results do not depend on the number of threads. With NBMIN <= 0 no thread
// but the master would ever work, and the iteration runs without a region.
#include <algorithm>
#include <cmath>

#include "qorvex/f08_tri.h"
#include "qorvex/services.h"

namespace {

// The call's shared record: arrays 1-based, scalars written by the master.
struct Bisect {
    int ijob, nitmax, n, mmax, minp, nbmin;
    double abstol, reltol, pivmin;
    const double *d, *e2;  // 1-based
    int* nval;             // 1-based
    double* ab;            // AB(i, k) = ab[i + (k - 1) mmax], i from 1
    double* c;             // 1-based
    int* nab;
    double* work;  // 1-based
    int* iwork;    // 1-based
    int* info;
    int kf, kl;

    double& a(int i, int k) const { return ab[i + (k - 1) * mmax]; }
    int& na(int i, int k) const { return nab[i + (k - 1) * mmax]; }

    // The iteration's count at x: pivots at or below PIVMIN are counted and
    // replaced by min(q, -PIVMIN).
    int count(double x) const {
        double q = d[1] - x;
        int k = 0;
        if (q <= pivmin) k = 1, q = std::min(q, -pivmin);
        for (int j = 2; j <= n; ++j) {
            q = d[j] - e2[j - 1] / q - x;
            if (q <= pivmin) ++k, q = std::min(q, -pivmin);
        }
        return k;
    }

    // Counts of intervals lo..hi into IWORK, WIDTH of them per sweep.
    void count_range(int lo, int hi, int width) const {
        for (int i = lo; i <= hi; ++i) {
            work[i] = d[1] - c[i];
            iwork[i] = 0;
            if (work[i] <= pivmin) iwork[i] = 1, work[i] = std::min(work[i], -pivmin);
        }
        int i = lo;
        if (width == 4)
            for (; i + 3 <= hi; i += 4)
                for (int j = 2; j <= n; ++j)
                    for (int k = i; k < i + 4; ++k) {
                        work[k] = d[j] - e2[j - 1] / work[k] - c[k];
                        if (work[k] <= pivmin) ++iwork[k], work[k] = std::min(work[k], -pivmin);
                    }
        for (; i <= hi; ++i)
            for (int j = 2; j <= n; ++j) {
                work[i] = d[j] - e2[j - 1] / work[i] - c[i];
                if (work[i] <= pivmin) ++iwork[i], work[i] = std::min(work[i], -pivmin);
            }
    }

    // Moves the ends of interval i by the count cnt at its midpoint; a split
    // beyond MMAX intervals sets INFO and returns false.
    bool update(int i, int cnt, int& klnew) const {
        const double t = c[i];
        if (ijob <= 2) {
            cnt = std::min(na(i, 2), std::max(na(i, 1), cnt));
            if (cnt == na(i, 2)) {
                a(i, 2) = t;
            } else if (cnt == na(i, 1)) {
                a(i, 1) = t;
            } else if (klnew < mmax) {
                ++klnew;
                a(klnew, 2) = a(i, 2), na(klnew, 2) = na(i, 2);
                a(klnew, 1) = t, na(klnew, 1) = cnt;
                a(i, 2) = t, na(i, 2) = cnt;
            } else {
                *info = mmax + 1;
                return false;
            }
        } else {
            if (cnt <= nval[i]) a(i, 1) = t, na(i, 1) = cnt;
            if (cnt >= nval[i]) a(i, 2) = t, na(i, 2) = cnt;
        }
        return true;
    }

    // The master's part of an iteration: the updates (from the threads'
    // counts when `counted`), then the convergence test.
    void master(bool counted) {
        int klnew = kl;
        if (counted) {
            for (int i = kf; i <= kl; ++i) {
                if (ijob <= 2) {
                    const int cnt = std::min(na(i, 2), std::max(na(i, 1), iwork[i]));
                    if (cnt != na(i, 2) && cnt != na(i, 1)) {
                        ++klnew;
                        if (klnew > mmax) {
                            *info = mmax + 1;
                            continue;
                        }
                    }
                    iwork[i] = cnt;
                    const double t = c[i];
                    if (cnt == na(i, 2)) a(i, 2) = t;
                    else if (cnt == na(i, 1)) a(i, 1) = t;
                    else {
                        a(klnew, 2) = a(i, 2), na(klnew, 2) = na(i, 2);
                        a(klnew, 1) = t, na(klnew, 1) = cnt;
                        a(i, 2) = t, na(i, 2) = cnt;
                    }
                } else {
                    update(i, iwork[i], klnew);
                }
            }
            if (*info != 0) return;
        } else {
            for (int i = kf; i <= kl; ++i)
                if (!update(i, count(c[i]), klnew)) break;
        }
        kl = klnew;
        if (*info != 0) return;
        int kfnew = kf;
        for (int i = kf; i <= kl; ++i) {
            const double w = std::fabs(a(i, 2) - a(i, 1));
            const double big = std::max(std::fabs(a(i, 2)), std::fabs(a(i, 1)));
            if (w < std::max(std::max(abstol, pivmin), reltol * big) || na(i, 1) >= na(i, 2)) {
                if (i > kfnew) {
                    std::swap(a(i, 1), a(kfnew, 1)), std::swap(a(i, 2), a(kfnew, 2));
                    std::swap(na(i, 1), na(kfnew, 1)), std::swap(na(i, 2), na(kfnew, 2));
                    if (ijob == 3) std::swap(nval[i], nval[kfnew]);
                }
                ++kfnew;
            }
        }
        kf = kfnew;
        for (int i = kf; i <= kl; ++i) c[i] = (a(i, 1) + a(i, 2)) / 2.0;
    }
};

}  // namespace

extern "C" void f08jjrn_(const int*, const int*, int* order, int* width) {
    *order = 0;
    *width = 4;
}

extern "C" void f08jjzn_(const int* ijob, const int* nitmax, const int* n, const int* mmax, const int* minp,
                         const int* nbmin, const double* abstol, const double* reltol, const double* pivmin,
                         const double* d, const double*, const double* e2, int* nval, double* ab, double* c, int* mout,
                         int* nab, double* work, int* iwork, int* info) {
    *info = 0;
    if (*ijob < 1 || *ijob > 3) {
        *info = -1;
        return;
    }
    Bisect b{*ijob, *nitmax, *n, *mmax, *minp, *nbmin, *abstol, *reltol, *pivmin, d - 1, e2 - 1, nval - 1, ab - 1,
             c - 1, nab - 1, work - 1, iwork - 1, info, 1, *minp};
    if (*ijob == 1) {
        // Counts at both ends; pivots smaller than PIVMIN in magnitude
        // become -PIVMIN.
        *mout = 0;
        for (int i = 1; i <= *minp; ++i) {
            for (int k = 1; k <= 2; ++k) {
                const double x = b.a(i, k);
                double q = b.d[1] - x;
                if (std::fabs(q) < *pivmin) q = -*pivmin;
                int cnt = q <= 0.0 ? 1 : 0;
                for (int j = 2; j <= *n; ++j) {
                    q = b.d[j] - b.e2[j - 1] / q - x;
                    if (std::fabs(q) < *pivmin) q = -*pivmin;
                    if (q <= 0.0) ++cnt;
                }
                b.na(i, k) = cnt;
            }
            *mout += b.na(i, 2) - b.na(i, 1);
        }
        return;
    }
    if (*ijob == 2)
        for (int i = 1; i <= *minp; ++i) b.c[i] = (b.a(i, 1) + b.a(i, 2)) / 2.0;

    if (*nbmin <= 0) {
        for (int it = 1; it <= *nitmax; ++it) {
            b.master(false);
            if (*info != 0 || b.kf > b.kl) break;
        }
    } else {
#pragma omp parallel default(shared)
        {
            for (int it = 1; it <= b.nitmax; ++it) {
                int nt = 1, t = 0, order = 0, width = 4;
                w01aayn_(&nt);
                w01aaxn_(&nt, &t);
                f08jjrn_(&b.n, &nt, &order, &width);
#pragma omp barrier
                const int active = b.kl - b.kf + 1;
                const bool spread = active >= b.nbmin;
                if (spread) {
                    int first = 1, last = 0;
                    w01aawn_(&nt, &t, &active, &first, &last);
                    b.count_range(b.kf - 1 + first, b.kf - 1 + last, width);
                }
#pragma omp barrier
                if (t == 0) b.master(spread);
#pragma omp barrier
                if (*b.info != 0 || b.kf > b.kl) break;
            }
        }
    }
    if (*info == 0) {
        *info = std::max(b.kl + 1 - b.kf, 0);
        *mout = b.kl;
    }
}
