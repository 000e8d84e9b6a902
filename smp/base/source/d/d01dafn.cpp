// Double integral over YA <= y <= YB, PHI1(y) <= x <= PHI2(y) by Patterson's
// interlacing rules in both directions. The outer sequence runs on the
// calling thread; the new values of each inner rule are computed by the
// threads of a parallel region, so F is called concurrently.
//
// Sums are formed in a fixed order: a region stores pair sums (or weighted
// old pair sums) at their own positions, and the calling thread adds them in
// index order after the join. The result is the same to the bit for every
// number of threads and every run.
#include <omp.h>

#include <algorithm>
#include <cmath>

#include "d/d01_rules_failures.hpp"
#include "qorvex/d01_rules.h"

namespace {

#include "d/d01_patterson_step.inc"

constexpr int kMaxPairs = 127;

// The block of K items of thread `tid` among `nt`: ceil(K/nt) consecutive
// items in order of thread number.
struct Block {
    int lo, hi;
};
Block block_of(int k, int tid, int nt) {
    const int per = (k + nt - 1) / nt;
    const int lo = std::min(k, tid * per);
    return {lo, std::min(k, lo + per)};
}

struct Inner {
    qv_proc phi1, phi2, f;
    qv_d01_phihook phi1h, phi2h;
    qv_d01_f2hook fh;
    double absacc;
    int* iuser;
    double* ruser;
    int npts = 0;     // calls of F
    int failed = 0;   // inner integrals that did not converge

    // G(y).
    double at(double y) {
        const double lo = phi1h(phi1, &y, iuser, ruser);
        const double hi = phi2h(phi2, &y, iuser, ruser);
        if (lo == hi) return 0.0;
        const double cx = 0.5 * (lo + hi), dx = 0.5 * (hi - lo);
        double centre = cx;
        const double f0 = fh(f, &centre, &y, iuser, ruser);
        double r = 2.0 * f0 * dx;
        double pairs[kMaxPairs];
        double prod[kMaxPairs];
        int p = 0, m = 0;
        double acc = 0.0;
        for (;;) {
            // New values: m+1 new pairs, on all threads.
            const int k = m + 1;
            const double* step = kStep + p;
            double* out = pairs + m;
            const double* yp = &y;
#pragma omp parallel default(none) shared(k, step, out, yp, cx, dx)
            {
                const Block b = block_of(k, omp_get_thread_num(), omp_get_num_threads());
                for (int j = b.lo; j < b.hi; ++j) {
                    const double t = step[2 * j];
                    double xp = cx + dx * t;
                    const double u = fh(f, &xp, yp, iuser, ruser);
                    double xm = cx - dx * t;
                    out[j] = u + fh(f, &xm, yp, iuser, ruser);
                }
            }
            for (int j = 0; j < k; ++j) acc += step[2 * j + 1] * out[j];
            p += 2 * k;
            const double rn = (f0 * kStep[p++] + acc) * dx;
            m = 2 * m + 1;
            const bool done = std::fabs(rn - r) <= absacc;
            if (done || m == kMaxPairs) {
                if (!done) ++failed;
                npts += 2 * m + 1;
                return rn;
            }
            r = rn;
            // The next step's old-value sum: the weights times the kept pair
            // sums, on all threads.
            const double* wold = kStep + p;
            const int nold = m;
#pragma omp parallel default(none) shared(nold, wold, pairs, prod)
            {
                const Block b = block_of(nold, omp_get_thread_num(), omp_get_num_threads());
                for (int i = b.lo; i < b.hi; ++i) prod[i] = wold[i] * pairs[i];
            }
            acc = 0.0;
            for (int i = 0; i < nold; ++i) acc += prod[i];
            p += nold;
        }
    }
};

}  // namespace

extern "C" void d01dafn_(const double* ya, const double* yb, qv_proc phi1, qv_d01_phihook phi1h, qv_proc phi2,
                         qv_d01_phihook phi2h, qv_proc f, qv_d01_f2hook fh, const double* absacc, double* ans,
                         int* npts, int* iuser, double* ruser, char* errbuf, int* ierr, int errbuf_len) {
    using namespace qv::d01::da;
    qv::Record<Set> rec(errbuf, errbuf_len, ierr);
    *npts = 0;
    if (*ya == *yb) {
        *ans = 0.0;
        return;
    }
    Inner in{phi1, phi2, f, phi1h, phi2h, fh, *absacc, iuser, ruser};
    const double cy = 0.5 * (*ya + *yb), dy = 0.5 * (*yb - *ya);
    const double g0 = in.at(cy);
    double r = 2.0 * g0 * dy;
    double pairs[kMaxPairs];
    int p = 0, m = 0, outer = 0;
    double acc = 0.0;
    for (;;) {
        for (int j = 0; j <= m; ++j) {
            const double t = kStep[p], w = kStep[p + 1];
            p += 2;
            const double g1 = in.at(cy + dy * t);
            const double g2 = in.at(cy - dy * t);
            pairs[m + j] = g1 + g2;
            acc += w * pairs[m + j];
        }
        const double rn = (g0 * kStep[p++] + acc) * dy;
        *ans = rn;
        m = 2 * m + 1;
        if (std::fabs(rn - r) <= *absacc) break;
        if (m == kMaxPairs) {
            outer = 1;
            break;
        }
        acc = 0.0;
        for (int i = 0; i < m; ++i) acc += kStep[p + i] * pairs[i];
        p += m;
        r = rn;
    }
    *npts = in.npts;
    const int n = in.failed;
    if (n == 0 && outer == 1) return rec.fail<kOuter>();
    if (n > 0 && outer == 0) return rec.fail_numbered<kInner>(10 * n, n);
    if (n > 0) return rec.fail_numbered<kBoth>(10 * n + 1, n);
}
