// The library's own serial inverse iteration (real and complex eigenvector
// arrays): per block, each eigenvalue's shifted matrix is factorised once and
// a random start vector is solved with at most five times, orthogonalised
// against the earlier vectors of its cluster of close eigenvalues; one random
// seed, (1, 1, 1, 1), runs on through the call. A vector that does not meet
// the stopping test is still returned, and listed in IFAILV.
#include <cmath>
#include <complex>
#include <type_traits>

#include "f/f08_tri_common.hpp"
#include "qv/vendor.hpp"
#include "qv/vendor_level2.hpp"

namespace {

using qv::trid::idx;

template <class T>
void stein(const char* name, const int* pn, const double* d1, const double* e1, const int* pm, const double* w1,
           const int* iblock1, const int* isplit1, T* z1, const int* pldz, double* work1, int* iwork, int* ifail1,
           int* info, bool blocked) {
    *info = 0;
    const int n = *pn, m = *pm, ldz = *pldz;
    int* ifail = ifail1 - 1;
    for (int j = 1; j <= m; ++j) ifail[j] = 0;
    if (n < 0) return qv::trid::report(info, name, 1);
    if (m < 0 || m > n) return qv::trid::report(info, name, 4);
    if (ldz < qv::trid::max1(n)) return qv::trid::report(info, name, 9);
    const double* w = w1 - 1;
    const int* iblock = iblock1 - 1;
    for (int j = 2; j <= m; ++j) {
        if (iblock[j] < iblock[j - 1]) return qv::trid::report(info, name, 6);
        if (iblock[j] == iblock[j - 1] && w[j] < w[j - 1]) return qv::trid::report(info, name, 5);
    }
    if (n == 0 || m == 0) return;
    auto zat = [&](int i, int j) -> T& { return z1[(i - 1) + static_cast<idx>(j - 1) * ldz]; };
    if (n == 1) {
        zat(1, 1) = T(1.0);
        return;
    }
    const double* d = d1 - 1;
    const double* e = e1 - 1;
    const int* isplit = isplit1 - 1;
    double* work = work1 - 1;
    const double eps = x02ajfn_() * x02bhfn_();
    int iseed[4] = {1, 1, 1, 1};
    const int indrv1 = 0, indrv2 = n, indrv3 = 2 * n, indrv4 = 3 * n, indrv5 = 4 * n;
    constexpr int kMaxSolves = 5;
    const int one = 1, two = 2, mjob = -1;
    double* x = &work[indrv1 + 1];
    int j1 = 1;
    double xjm = 0.0;
    for (int nblk = 1; nblk <= iblock[m]; ++nblk) {
        const int b1 = nblk == 1 ? 1 : isplit[nblk - 1] + 1;
        const int bn = isplit[nblk];
        const int blksiz = bn - b1 + 1;
        int gpind = j1;
        double onenrm = 0.0, ortol = 0.0, dtpcrt = 0.0;
        if (blksiz > 1) {
            onenrm = std::fabs(d[b1]) + std::fabs(e[b1]);
            onenrm = std::fmax(onenrm, std::fabs(d[bn]) + std::fabs(e[bn - 1]));
            for (int i = b1 + 1; i <= bn - 1; ++i)
                onenrm = std::fmax(onenrm, std::fabs(d[i]) + std::fabs(e[i - 1]) + std::fabs(e[i]));
            ortol = 1e-3 * onenrm;
            dtpcrt = std::sqrt(0.1 / blksiz);
        }
        int jblk = 0;
        int j = j1;
        for (; j <= m && iblock[j] == nblk; ++j) {
            ++jblk;
            double xj = w[j];
            if (blksiz == 1) {
                x[0] = 1.0;
            } else {
                if (jblk > 1) {
                    const double pertol = 10.0 * std::fabs(eps * xj);
                    if (xj - xjm < pertol) xj = xjm + pertol;
                }
                f08jkxn_(&two, iseed, &blksiz, x);
                const int bm1 = blksiz - 1;
                qv::vendor::dcopy(&blksiz, &d[b1], &one, &work[indrv4 + 1], &one);
                qv::vendor::dcopy(&bm1, &e[b1], &one, &work[indrv2 + 2], &one);
                qv::vendor::dcopy(&bm1, &e[b1], &one, &work[indrv3 + 1], &one);
                double tol = 0.0;
                int iinfo = 0;
                f08jkzn_(&blksiz, &work[indrv4 + 1], &xj, &work[indrv2 + 2], &work[indrv3 + 1], &tol,
                         &work[indrv5 + 1], iwork, &iinfo);
                int nrmchk = 0;
                bool accepted = false;
                for (int its = 1; its <= kMaxSolves && !accepted; ++its) {
                    double scl = blksiz * onenrm * std::fmax(eps, std::fabs(work[indrv4 + blksiz])) /
                                 qv::vendor::dasum(&blksiz, x, &one);
                    qv::vendor::dscal(&blksiz, &scl, x, &one);
                    f08jkyn_(&mjob, &blksiz, &work[indrv4 + 1], &work[indrv2 + 2], &work[indrv3 + 1],
                             &work[indrv5 + 1], iwork, x, &tol, &iinfo);
                    if (jblk > 1) {
                        if (std::fabs(xj - xjm) > ortol) gpind = j;
                        if (gpind != j) {
                            if constexpr (std::is_same_v<T, double>) {
                                if (blocked) {
                                    const int nc = j - gpind;
                                    const double done = 1.0, dzero = 0.0, dmone = -1.0;
                                    qv::vendor::dgemv("T", &blksiz, &nc, &done, &zat(b1, gpind), pldz, x, &one,
                                                      &dzero, &zat(b1, j), &one, 1);
                                    qv::vendor::dgemv("N", &blksiz, &nc, &dmone, &zat(b1, gpind), pldz, &zat(b1, j),
                                                      &one, &done, x, &one, 1);
                                } else {
                                    for (int i = gpind; i <= j - 1; ++i) {
                                        const double ztr = -qv::vendor::ddot(&blksiz, x, &one, &zat(b1, i), &one);
                                        qv::vendor::daxpy(&blksiz, &ztr, &zat(b1, i), &one, x, &one);
                                    }
                                }
                            } else {
                                for (int i = gpind; i <= j - 1; ++i) {
                                    double ztr = 0.0;
                                    for (int k = 1; k <= blksiz; ++k) ztr += x[k - 1] * zat(b1 - 1 + k, i).real();
                                    for (int k = 1; k <= blksiz; ++k) x[k - 1] -= ztr * zat(b1 - 1 + k, i).real();
                                }
                            }
                        }
                    }
                    const int jmax = qv::vendor::idamax(&blksiz, x, &one);
                    if (std::fabs(x[jmax - 1]) < dtpcrt) continue;
                    // Two more iterations after the first time the threshold
                    // is reached (accepting at the second left the vectors of
                    // tight clusters far less orthogonal than they can be).
                    if (++nrmchk >= 3) accepted = true;
                }
                if (!accepted) ++*info, ifail[*info] = j;
                double scl = 1.0 / qv::vendor::dnrm2(&blksiz, x, &one);
                const int jmax = qv::vendor::idamax(&blksiz, x, &one);
                if (x[jmax - 1] < 0.0) scl = -scl;
                qv::vendor::dscal(&blksiz, &scl, x, &one);
            }
            for (int i = 1; i <= n; ++i) zat(i, j) = T(0.0);
            for (int i = 1; i <= blksiz; ++i) zat(b1 + i - 1, j) = T(x[i - 1]);
            xjm = xj;
        }
        j1 = j;
    }
}

}  // namespace

extern "C" void f08jkun_(const int* n, const double* d, const double* e, const int* m, const double* w,
                         const int* iblock, const int* isplit, double* z, const int* ldz, double* work, int* iwork,
                         int* ifailv, int* info, const int* lblkgs) {
    stein<double>("F08JKF/DSTEIN", n, d, e, m, w, iblock, isplit, z, ldz, work, iwork, ifailv, info, *lblkgs != 0);
}

extern "C" void f08jxun_(const int* n, const double* d, const double* e, const int* m, const double* w,
                         const int* iblock, const int* isplit, qv_complex* z, const int* ldz, double* work, int* iwork,
                         int* ifailv, int* info) {
    stein<qv_complex>("F08JXF/ZSTEIN", n, d, e, m, w, iblock, isplit, z, ldz, work, iwork, ifailv, info, false);
}
