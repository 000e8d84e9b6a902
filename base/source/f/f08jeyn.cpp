// The library's own serial implicit QL/QR engines (real and complex
// eigenvectors): one sweep budget of 30N for the whole call, the rotations of
// a sweep stored and applied to Z at once, 2 by 2 blocks solved directly,
// eigenpairs sorted by selection and every eigenvector given a fixed sign
// (real) or phase (complex).
#include <cmath>
#include <complex>
#include <type_traits>

#include "f/f08_tri_common.hpp"
#include "qorvex/f06_complex.h"
#include "qorvex/f06_level2.h"
#include "qorvex/f06_matrix.h"
#include "qorvex/f06_real.h"
#include "qorvex/f07_sym.h"
#include "qv/field.hpp"
#include "qv/vendor.hpp"

namespace {

using qv::trid::idx;
using cplx = std::complex<double>;

// Number of off-diagonal elements not zero (a NaN counts).
int nonzero(int n, const double* e) {
    int k = 0;
    for (int i = 1; i <= n - 1; ++i)
        if (!(e[i] == 0.0)) ++k;
    return k;
}

template <class T>
struct Z {
    T* a;
    idx ld;
    int n;
    T* col(int j) const { return a + (j - 1) * ld; }
    // Columns j and j+1: new j = c x + s y, new j+1 = c y - s x.
    void rot(int j, double c, double s) const {
        const int one = 1;
        if constexpr (std::is_same_v<T, double>) qv::vendor::drot(&n, col(j), &one, col(j + 1), &one, &c, &s);
        else f06kpfn_(&n, col(j), &one, col(j + 1), &one, &c, &s);
    }
    // Rotations 1..k of a sweep on columns j..j+k.
    void rotations(const char* direct, int j, int k, const double* c, const double* s) const {
        const int one = 1, kp1 = k + 1;
        const int ldi = static_cast<int>(ld);
        if constexpr (std::is_same_v<T, double>) f06qxfn_("R", "V", direct, &n, &kp1, &one, &kp1, c, s, col(j), &ldi, 1, 1, 1);
        else f06vxfn_("R", "V", direct, &n, &kp1, &one, &kp1, c, s, col(j), &ldi, 1, 1, 1);
    }
    void swap(int i, int k) const {
        const int one = 1;
        if constexpr (std::is_same_v<T, double>) qv::vendor::dswap(&n, col(i), &one, col(k), &one);
        else qv::vendor::zswap(&n, col(i), &one, col(k), &one);
    }
};

// The engine over real (double) or complex (qv_complex) eigenvectors.
template <class T>
void steqr(const char* name, const char* compz, const int* pn, double* d1, double* e1, T* z1, const int* pldz,
           double* work1, int* info) {
    *info = 0;
    const char cz = qv::trid::up(compz);
    int icompz = -1;
    if (cz == 'N') icompz = 0;
    else if (cz == 'V') icompz = 1;
    else if (cz == 'I') icompz = 2;
    const int n = *pn, ldz = *pldz;
    if (icompz < 0) return qv::trid::report(info, name, 1);
    if (n < 0) return qv::trid::report(info, name, 2);
    if (ldz < 1 || (icompz > 0 && ldz < qv::trid::max1(n))) return qv::trid::report(info, name, 6);
    if (n == 0) return;
    if (n == 1) {
        if (icompz == 2) *z1 = T(1.0);
        return;
    }
    double* d = d1 - 1;
    double* e = e1 - 1;
    double* work = work1 - 1;
    const Z<T> z{z1, ldz, n};
    if (icompz == 2) {
        if constexpr (std::is_same_v<T, double>) {
            const double zero = 0.0, one = 1.0;
            f06qhfn_("G", pn, pn, &zero, &one, z1, pldz, 1);
        } else {
            const T zero(0.0), one(1.0);
            f06thfn_("G", pn, pn, &zero, &one, z1, pldz, 1);
        }
    }
    const double eps = x02ajfn_();
    const int nmaxit = n * 30;
    int jtot = 0;
    auto small = [&](int m, int k) { return std::fabs(e[m]) <= (eps * std::sqrt(std::fabs(d[m]))) * std::sqrt(std::fabs(d[k])); };
    int l1 = 1;
    while (l1 <= n) {
        if (l1 > 1) e[l1 - 1] = 0.0;
        int m = l1;
        for (; m <= n - 1; ++m)
            if (small(m, m + 1)) break;
        int l = l1, lend = m;
        const int lsv = l, lendsv = lend;
        l1 = m + 1;
        if (lend == l) continue;
        if (std::fabs(d[lend]) < std::fabs(d[l])) lend = lsv, l = lendsv;
        if (lend > l) {
            for (;;) {
                for (m = l; m <= lend - 1; ++m)
                    if (small(m, m + 1)) break;
                if (m < n) e[m] = 0.0;
                if (m == l) {
                    if (++l > lend) break;
                    continue;
                }
                if (m == l + 1) {
                    double rt1, rt2;
                    if (icompz > 0) {
                        double c, s;
                        f07mdxn_(&d[l], &e[l], &d[l + 1], &rt1, &rt2, &c, &s);
                        z.rot(l, c, s);
                    } else {
                        f08jexn_(&d[l], &e[l], &d[l + 1], &rt1, &rt2);
                    }
                    d[l] = rt1, d[l + 1] = rt2, e[l] = 0.0;
                    l += 2;
                    if (l > lend) break;
                    continue;
                }
                if (jtot == nmaxit) {
                    *info = nonzero(n, e);
                    return;
                }
                ++jtot;
                double g = (d[l + 1] - d[l]) / (2.0 * e[l]);
                const double onev = 1.0;
                double r = f06bnfn_(&g, &onev);
                g = d[m] - d[l] + (e[l] / (g + std::copysign(r, g)));
                double s = 1.0, c = 1.0, p = 0.0;
                for (int i = m - 1; i >= l; --i) {
                    const double f = s * e[i], b = c * e[i];
                    f08hewn_(&g, &f, &c, &s, &r);
                    if (i != m - 1) e[i + 1] = r;
                    g = d[i + 1] - p;
                    r = (d[i] - g) * s + 2.0 * c * b;
                    p = s * r;
                    d[i + 1] = g + p;
                    g = c * r - b;
                    if (icompz > 0) work[i] = c, work[n - 1 + i] = -s;
                }
                if (icompz > 0) z.rotations("B", l, m - l, &work[l], &work[n - 1 + l]);
                d[l] = d[l] - p;
                e[l] = g;
            }
        } else {
            for (;;) {
                for (m = l; m >= lend + 1; --m)
                    if (std::fabs(e[m - 1]) <= (eps * std::sqrt(std::fabs(d[m]))) * std::sqrt(std::fabs(d[m - 1]))) break;
                if (m > 1) e[m - 1] = 0.0;
                if (m == l) {
                    if (--l < lend) break;
                    continue;
                }
                if (m == l - 1) {
                    double rt1, rt2;
                    if (icompz > 0) {
                        double c, s;
                        f07mdxn_(&d[l - 1], &e[l - 1], &d[l], &rt1, &rt2, &c, &s);
                        z.rot(l - 1, c, s);
                    } else {
                        f08jexn_(&d[l - 1], &e[l - 1], &d[l], &rt1, &rt2);
                    }
                    d[l - 1] = rt1, d[l] = rt2, e[l - 1] = 0.0;
                    l -= 2;
                    if (l < lend) break;
                    continue;
                }
                if (jtot == nmaxit) {
                    *info = nonzero(n, e);
                    return;
                }
                ++jtot;
                double g = (d[l - 1] - d[l]) / (2.0 * e[l - 1]);
                const double onev = 1.0;
                double r = f06bnfn_(&g, &onev);
                g = d[m] - d[l] + (e[l - 1] / (g + std::copysign(r, g)));
                double s = 1.0, c = 1.0, p = 0.0;
                for (int i = m; i <= l - 1; ++i) {
                    const double f = s * e[i], b = c * e[i];
                    f08hewn_(&g, &f, &c, &s, &r);
                    if (i != m) e[i - 1] = r;
                    g = d[i] - p;
                    r = (d[i + 1] - g) * s + 2.0 * c * b;
                    p = s * r;
                    d[i] = g + p;
                    g = c * r - b;
                    if (icompz > 0) work[i] = c, work[n - 1 + i] = s;
                }
                if (icompz > 0) z.rotations("F", m, l - m, &work[m], &work[n - 1 + m]);
                d[l] = d[l] - p;
                e[l - 1] = g;
            }
        }
    }
    work[1] = static_cast<double>(jtot);
    // Selection sort, the first smallest winning.
    for (int i = 1; i <= n - 1; ++i) {
        int k = i;
        double p = d[i];
        for (int j = i + 1; j <= n; ++j)
            if (d[j] < p) k = j, p = d[j];
        if (k != i) {
            d[k] = d[i], d[i] = p;
            if (icompz > 0) z.swap(i, k);
        }
    }
    if (icompz == 0) return;
    const int one = 1;
    for (int j = 1; j <= n; ++j) {
        T* col = z.col(j);
        if constexpr (std::is_same_v<T, double>) {
            const int k = qv::vendor::idamax(pn, col, &one);
            if (col[k - 1] < 0.0) {
                const double mone = -1.0;
                qv::vendor::dscal(pn, &mone, col, &one);
            }
        } else {
            for (int i = 0; i < n; ++i) work1[i] = std::abs(col[i]);
            const int k = qv::vendor::idamax(pn, work1, &one);
            const T zk = col[k - 1];
            const double mod = work1[k - 1];
            // A zero column (COMPZ 'V' with a singular Z) has no phase to
            // fix; dividing by its zero modulus would fill it with NaN.
            if (mod == 0.0) continue;
            const T w = qv::divide(zk, T(mod, 0.0));
            const T alpha = qv::conj(w);
            qv::vendor::zscal(pn, &alpha, col, &one);
            col[k - 1] = T(mod, 0.0);
        }
    }
}

}  // namespace

extern "C" void f08jeyn_(const char* compz, const int* n, double* d, double* e, double* z, const int* ldz, double* work,
                         int* info, int) {
    steqr<double>("F08JEF/DSTEQR", compz, n, d, e, z, ldz, work, info);
}

extern "C" void f08jsyn_(const char* compz, const int* n, double* d, double* e, qv_complex* z, const int* ldz,
                         double* work, int* info, int) {
    steqr<qv_complex>("F08JSF/ZSTEQR", compz, n, d, e, z, ldz, work, info);
}
