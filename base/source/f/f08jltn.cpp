// The library's own bisection for selected eigenvalues: approximations with
// error bounds, block numbers and in-block indices of all eigenvalues, those
// in (VL, VU], or the IL-th to IU-th, found block by block with the
// multi-interval bisection. Bad arguments are returned without a message.
#include <algorithm>
#include <cmath>

#include "f/f08_tri_common.hpp"
#include "qorvex/f07_lu.h"

namespace {

constexpr double kLn2 = 0.6931471805599453;

}  // namespace

extern "C" void f08jltn_(const char* range, const char* order, const int* pn, const double* pvl, const double* pvu,
                         const int* pil, const int* piu, const double* gers1, const double* reltol, const double* d1,
                         const double* e1, const double* e21, const double* ppivmin, const int* nsplit,
                         const int* isplit1, int* m, double* w1, double* werr1, double* wl_out, double* wu_out,
                         int* iblock1, int* indexw1, double* work1, int* iwork1, int* info, int, int) {
    *info = 0;
    const int n = *pn, il = *pil, iu = *piu;
    const double vl = *pvl, vu = *pvu, pivmin = *ppivmin;
    const char rc = qv::trid::up(range), oc = qv::trid::up(order);
    int irange = 0;
    if (rc == 'A') irange = 1;
    else if (rc == 'V') irange = 2;
    else if (rc == 'I') irange = 3;
    if (irange == 0) *info = -1;
    else if (oc != 'B' && oc != 'E') *info = -2;
    else if (n < 0) *info = -3;
    else if (irange == 2 && vl >= vu) *info = -5;
    else if (irange == 3 && (il < 1 || il > std::max(1, n))) *info = -6;
    else if (irange == 3 && (iu < std::min(n, il) || iu > n)) *info = -7;
    if (*info != 0) return;
    *m = 0;
    if (n == 0) return;
    if (irange == 3 && il == 1 && iu == n) irange = 1;

    const double* d = d1 - 1;
    const double* e = e1 - 1;
    const double* e2 = e21 - 1;
    const double* gers = gers1 - 1;
    const int* isplit = isplit1 - 1;
    double* w = w1 - 1;
    double* werr = werr1 - 1;
    int* iblock = iblock1 - 1;
    int* indexw = indexw1 - 1;
    double* work = work1 - 1;
    int* iwork = iwork1 - 1;

    if (n == 1) {
        if (irange == 1 || (irange == 2 && d[1] > vl && d[1] <= vu) || (irange == 3 && il == 1 && iu == 1)) {
            *m = 1, w[1] = d[1], werr[1] = 0.0, iblock[1] = 1, indexw[1] = 1;
        }
        return;
    }
    const int ispec = 1, mone = -1;
    int nb = f07zaxn_(&ispec, "F08JJFN", " ", pn, &mone, &mone, &mone, 7, 1);
    if (nb <= 1) nb = 0;

    const double eps = x02ajfn_() * x02bhfn_(), uflow = x02akfn_();
    double gl = gers[1], gu = gers[2];
    for (int i = 1; i <= n; ++i) gl = std::min(gl, gers[2 * i - 1]), gu = std::max(gu, gers[2 * i]);
    const double tnorm = std::max(std::fabs(gl), std::fabs(gu));
    gl = gl - 2.0 * tnorm * eps * n - 4.0 * pivmin;
    gu = gu + 2.0 * tnorm * eps * n + 4.0 * pivmin;
    const double rtoli = *reltol, atoli = 4.0 * uflow + 4.0 * pivmin;

    double wl = 0.0, wu = 0.0, wlu = 0.0, wul = 0.0;
    int nwl = 0, nwu = 0, iinfo = 0;
    if (irange == 3) {
        const int itmax = static_cast<int>((std::log(tnorm + pivmin) - std::log(pivmin)) / kLn2) + 2;
        work[n + 1] = gl, work[n + 2] = gl, work[n + 3] = gu, work[n + 4] = gu, work[n + 5] = gl, work[n + 6] = gu;
        iwork[1] = -1, iwork[2] = -1, iwork[3] = n + 1, iwork[4] = n + 1, iwork[5] = il - 1, iwork[6] = iu;
        const int job = 3, two = 2;
        int iout = 0;
        f08jjzn_(&job, &itmax, pn, &two, &two, &nb, &atoli, &rtoli, &pivmin, d1, e1, e21, &iwork[5], &work[n + 1],
                 &work[n + 5], &iout, iwork1, w1, iblock1, &iinfo);
        if (iinfo != 0) {
            *info = iinfo;
            return;
        }
        if (iwork[6] == iu) {
            wl = work[n + 1], wlu = work[n + 3], nwl = iwork[1];
            wu = work[n + 4], wul = work[n + 2], nwu = iwork[4];
        } else {
            wl = work[n + 2], wlu = work[n + 4], nwl = iwork[2];
            wu = work[n + 3], wul = work[n + 1], nwu = iwork[3];
        }
        if (nwl < 0 || nwl >= n || nwu < 1 || nwu > n) {
            *info = 4;
            return;
        }
    } else if (irange == 2) {
        wl = vl, wu = vu;
    } else {
        wl = gl, wu = gu;
    }
    *wl_out = wl, *wu_out = wu;

    int mm = 0, iend = 0;
    nwl = 0, nwu = 0;
    for (int jblk = 1; jblk <= *nsplit; ++jblk) {
        const int ioff = iend, ibegin = ioff + 1;
        iend = isplit[jblk];
        const int in = iend - ioff;
        if (in == 1) {
            if (wl >= d[ibegin] - pivmin) ++nwl;
            if (wu >= d[ibegin] - pivmin) ++nwu;
            if (irange == 1 || (wl < d[ibegin] - pivmin && wu >= d[ibegin] - pivmin)) {
                ++mm;
                w[mm] = d[ibegin], werr[mm] = 0.0, iblock[mm] = jblk, indexw[mm] = 1;
            }
            continue;
        }
        double bgl = d[ibegin], bgu = d[ibegin];
        for (int j = ibegin; j <= iend; ++j) bgl = std::min(bgl, gers[2 * j - 1]), bgu = std::max(bgu, gers[2 * j]);
        bgl = bgl - 2.0 * tnorm * eps * in - 2.0 * pivmin;
        bgu = bgu + 2.0 * tnorm * eps * in + 2.0 * pivmin;
        if (irange > 1) {
            if (bgu < wl) {
                nwl += in, nwu += in;
                continue;
            }
            bgl = std::max(bgl, wl);
            bgu = std::min(bgu, wu);
            if (bgl >= bgu) continue;
        }
        work[n + 1] = bgl, work[n + in + 1] = bgu;
        const int job1 = 1, job2 = 2, zero = 0, one = 1;
        int idum = 0, im = 0, iout = 0;
        f08jjzn_(&job1, &zero, &in, &in, &one, &nb, &atoli, &rtoli, &pivmin, &d[ibegin], &e[ibegin], &e2[ibegin],
                 &idum, &work[n + 1], &work[n + 2 * in + 1], &im, iwork1, &w[mm + 1], &iblock[mm + 1], &iinfo);
        if (iinfo != 0) {
            *info = iinfo, *m = mm;
            return;
        }
        nwl += iwork[1], nwu += iwork[in + 1];
        const int iwoff = mm - iwork[1];
        const int itmax = static_cast<int>((std::log(bgu - bgl + pivmin) - std::log(pivmin)) / kLn2) + 2;
        f08jjzn_(&job2, &itmax, &in, &in, &one, &nb, &atoli, &rtoli, &pivmin, &d[ibegin], &e[ibegin], &e2[ibegin],
                 &idum, &work[n + 1], &work[n + 2 * in + 1], &iout, iwork1, &w[mm + 1], &iblock[mm + 1], &iinfo);
        if (iinfo != 0) {
            *info = iinfo, *m = mm;
            return;
        }
        for (int j = 1; j <= iout; ++j) {
            const double t1 = (work[j + n] + work[j + in + n]) / 2.0;
            const double t2 = std::fabs(work[j + n] - work[j + in + n]) / 2.0;
            for (int je = iwork[j] + 1 + iwoff; je <= iwork[j + in] + iwoff; ++je)
                w[je] = t1, werr[je] = t2, indexw[je] = je - iwoff, iblock[je] = jblk;
        }
        mm += im;
    }

    bool toofew = false;
    auto move = [&](int to, int from) {
        w[to] = w[from], werr[to] = werr[from], indexw[to] = indexw[from], iblock[to] = iblock[from];
    };
    if (irange == 3) {
        int idiscl = il - 1 - nwl, idiscu = nwu - iu;
        if (idiscl > 0) {
            int im = 0;
            for (int je = 1; je <= mm; ++je) {
                if (w[je] <= wlu && idiscl > 0) --idiscl;
                else move(++im, je);
            }
            mm = im;
        }
        if (idiscu > 0) {
            int im = mm + 1;
            for (int je = mm; je >= 1; --je) {
                if (w[je] >= wul && idiscu > 0) --idiscu;
                else move(--im, je);
            }
            int jee = 0;
            for (int je = im; je <= mm; ++je) move(++jee, je);
            mm = jee;
        }
        if (idiscl > 0 || idiscu > 0) {
            if (idiscl > 0) {
                double wkill = wu;
                for (int k = 1; k <= idiscl; ++k) {
                    int iw = 0;
                    for (int je = 1; je <= mm; ++je)
                        if (iblock[je] != 0 && (w[je] < wkill || iw == 0)) iw = je, wkill = w[je];
                    if (iw != 0) iblock[iw] = 0;
                }
            }
            if (idiscu > 0) {
                double wkill = wl;
                for (int k = 1; k <= idiscu; ++k) {
                    int iw = 0;
                    for (int je = 1; je <= mm; ++je)
                        if (iblock[je] != 0 && (w[je] >= wkill || iw == 0)) iw = je, wkill = w[je];
                    if (iw != 0) iblock[iw] = 0;
                }
            }
            int im = 0;
            for (int je = 1; je <= mm; ++je)
                if (iblock[je] != 0) move(++im, je);
            mm = im;
        }
        if (idiscl < 0 || idiscu < 0) toofew = true;
    }
    if ((irange == 1 && mm != n) || (irange == 3 && mm != iu - il + 1)) toofew = true;
    if (oc == 'E' && *nsplit > 1) {
        for (int je = 1; je <= mm - 1; ++je) {
            int ie = 0;
            double t = w[je];
            for (int j = je + 1; j <= mm; ++j)
                if (w[j] < t) ie = j, t = w[j];
            if (ie != 0) {
                std::swap(w[ie], w[je]), std::swap(werr[ie], werr[je]);
                std::swap(iblock[ie], iblock[je]), std::swap(indexw[ie], indexw[je]);
            }
        }
    }
    *m = mm;
    *info = toofew ? 2 : 0;
}
