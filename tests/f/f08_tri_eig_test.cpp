// Tridiagonal eigensolvers: the root-free QL/QR (DSTERF), the own implicit
// QL/QR engines (DSTEQR, ZSTEQR) against the vendor's, the own bisection
// against Sturm counts and across thread counts, the own inverse iteration
// (DSTEIN, ZSTEIN), the tail-call engines bit for bit, the traces and the
// argument checks.
#include <gtest/gtest.h>
#include <omp.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cmath>
#include <complex>
#include <limits>
#include <string>
#include <vector>

#include "common/matgen.hpp"
#include "common/qv_test.hpp"
#include "qorvex/f07_lu.h"
#include "qorvex/f08_tri.h"
#include "qv/vendor_trid.hpp"

namespace {

using qv::testing::Mat;
using cplx = std::complex<double>;
constexpr double kEps = 0x1p-53;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct Tri {
    std::string name;
    std::vector<double> d, e;
    int n() const { return static_cast<int>(d.size()); }
    double norm1() const {
        double t = 0.0;
        for (int i = 0; i < n(); ++i) {
            double s = std::fabs(d[i]);
            if (i > 0) s += std::fabs(e[i - 1]);
            if (i + 1 < n()) s += std::fabs(e[i]);
            t = std::max(t, s);
        }
        return t;
    }
};

Tri random_tri(int n, std::uint64_t seed, double scale = 1.0) {
    qv::testing::Rng rng(seed);
    Tri t{"random " + std::to_string(n), std::vector<double>(n), std::vector<double>(n > 0 ? n - 1 : 0)};
    for (double& x : t.d) x = scale * rng.symmetric();
    for (double& x : t.e) x = scale * rng.symmetric();
    return t;
}
// Wilkinson's matrix: pairs of eigenvalues agreeing to many digits.
Tri clustered(int n) {
    Tri t{"clustered " + std::to_string(n), std::vector<double>(n), std::vector<double>(n - 1, 1.0)};
    for (int i = 0; i < n; ++i) t.d[i] = std::fabs(i - (n - 1) / 2.0);
    return t;
}
// Entries falling by a factor 10 per row, eigenvalues over many decades.
Tri graded(int n, std::uint64_t seed) {
    Tri t = random_tri(n, seed);
    t.name = "graded " + std::to_string(n);
    for (int i = 0; i < n; ++i) t.d[i] = std::fabs(t.d[i]) * std::pow(10.0, -i);
    for (int i = 0; i + 1 < n; ++i) t.e[i] *= std::pow(10.0, -i - 0.5);
    return t;
}
Tri with_splits(int n, std::uint64_t seed) {
    Tri t = random_tri(n, seed);
    t.name = "splits " + std::to_string(n);
    for (int i = 2; i + 1 < n; i += 5) t.e[i] = 0.0;
    return t;
}

std::vector<Tri> matrices() {
    std::vector<Tri> v = {random_tri(0, 1), random_tri(1, 2), random_tri(2, 3), random_tri(3, 4), random_tri(50, 5),
                          random_tri(200, 6), clustered(21), clustered(101), graded(30, 7), with_splits(60, 8)};
    Tri big = random_tri(40, 9, 1e200), small = random_tri(40, 10, 1e-150);
    big.name = "beyond the upper bound";
    small.name = "below the lower bound";
    v.push_back(big);
    v.push_back(small);
    return v;
}

std::vector<double> vendor_eigenvalues(const Tri& t) {
    std::vector<double> d = t.d, e = t.e;
    e.resize(std::max(1, t.n()));
    int n = t.n(), info = 0;
    qv::vendor::dsterf(&n, d.data(), e.data(), &info);
    EXPECT_EQ(info, 0);
    return d;
}

void expect_eigenvalues(const Tri& t, const std::vector<double>& got, const std::vector<double>& want, double c = 4) {
    const double tol = c * std::max(1, t.n()) * kEps * t.norm1();
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], want[i], tol) << i;
    EXPECT_TRUE(std::is_sorted(got.begin(), got.end()));
}

// max_j ‖T z_j − λ_j z_j‖₁ / (‖T‖₁ n ε) for the columns of Z (real parts of
// a complex Z taken with their imaginary parts).
template <class T>
double eig_ratio(const Tri& t, const T* z, int ldz, const std::vector<double>& lam, int cols) {
    const int n = t.n();
    double worst = 0.0;
    for (int j = 0; j < cols; ++j) {
        const T* x = z + static_cast<std::size_t>(j) * ldz;
        double r = 0.0;
        for (int i = 0; i < n; ++i) {
            T y = t.d[i] * x[i] - lam[j] * x[i];
            if (i > 0) y += t.e[i - 1] * x[i - 1];
            if (i + 1 < n) y += t.e[i] * x[i + 1];
            r += std::abs(y);
        }
        worst = std::max(worst, r / (t.norm1() * n * kEps));
    }
    return worst;
}

template <class T>
Mat<T> as_mat(const std::vector<T>& z, int n, int ld, int cols) {
    Mat<T> q(n, cols);
    for (int j = 0; j < cols; ++j)
        for (int i = 0; i < n; ++i) q(i, j) = z[i + static_cast<std::size_t>(j) * ld];
    return q;
}

// ---- DSTERF ------------------------------------------------------------------

TEST(RootFreeQl, AgreesWithTheVendor) {
    for (const Tri& t : matrices()) {
        SCOPED_TRACE(t.name);
        std::vector<double> d = t.d, e = t.e;
        e.resize(std::max(1, t.n()));
        int n = t.n(), info = 9;
        f08jffn_(&n, d.data(), e.data(), &info);
        EXPECT_EQ(info, 0);
        expect_eigenvalues(t, d, vendor_eigenvalues(t));
    }
}

TEST(RootFreeQl, OrdersZeroAndOneLeaveDUntouched) {
    double d[1] = {-3.5}, e[1] = {kNaN};
    int info = 9;
    for (int n : {0, 1}) {
        f08jffn_(&n, d, e, &info);
        EXPECT_EQ(info, 0);
        EXPECT_EQ(d[0], -3.5);
    }
}

TEST(RootFreeQl, IterationLimitLeavesDUnsorted) {
    // Three 1 by 1 blocks, then a block that cannot converge: the budget of
    // 30N sweeps runs out, INFO counts the non-zero E and nothing is sorted.
    std::vector<double> d = {5, 4, 3, 1, kNaN, 2}, e = {0, 0, 0, 1, 1};
    int n = 6, info = 0;
    f08jffn_(&n, d.data(), e.data(), &info);
    EXPECT_EQ(info, 2);
    EXPECT_EQ(d[0], 5.0);
    EXPECT_EQ(d[1], 4.0);
    EXPECT_EQ(d[2], 3.0);
}

TEST(RootFreeQlDeathTest, NegativeOrderStops) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    double d[1], e[1];
    int n = -1, info;
    EXPECT_EXIT(
        {
            dup2(2, 1);
            f08jff_(&n, d, e, &info);
        },
        ::testing::ExitedWithCode(0), "\\*\\* On entry to F08JFF/DSTERF parameter number  1 had an illegal value");
}

// ---- own DSTEQR / ZSTEQR -------------------------------------------------------

template <class T> void own_steqr(const char* c, int* n, double* d, double* e, T* z, int* ldz, double* w, int* info);
template <> void own_steqr<double>(const char* c, int* n, double* d, double* e, double* z, int* ldz, double* w, int* info) {
    f08jeyn_(c, n, d, e, z, ldz, w, info, 1);
}
template <> void own_steqr<cplx>(const char* c, int* n, double* d, double* e, cplx* z, int* ldz, double* w, int* info) {
    f08jsyn_(c, n, d, e, z, ldz, w, info, 1);
}

template <class T>
class OwnSteqr : public ::testing::Test {};
using Fields = ::testing::Types<double, cplx>;
TYPED_TEST_SUITE(OwnSteqr, Fields);

TYPED_TEST(OwnSteqr, EigenpairsAgreeWithTheVendorAndAreNormalised) {
    using T = TypeParam;
    for (const Tri& t : matrices()) {
        if (t.n() < 2) continue;
        for (const char* compz : {"I", "v"}) {
            SCOPED_TRACE(t.name + " COMPZ " + compz);
            int n = t.n(), ldz = n + 2, info = 9;
            std::vector<double> d = t.d, e = t.e, work(2 * n);
            // 'V' from a unitary Q: the eigenvectors of Q T Q^H come back.
            Mat<T> q = *compz == 'I' ? Mat<T>(n, n) : qv::testing::random_unitary<T>(n, 21);
            std::vector<T> z(static_cast<std::size_t>(ldz) * n, T(7));
            if (*compz != 'I')
                for (int j = 0; j < n; ++j)
                    for (int i = 0; i < n; ++i) z[i + j * ldz] = q(i, j);
            own_steqr<T>(compz, &n, d.data(), e.data(), z.data(), &ldz, work.data(), &info);
            ASSERT_EQ(info, 0);
            expect_eigenvalues(t, d, vendor_eigenvalues(t), 8);
            const Mat<T> zm = as_mat(z, n, ldz, n);
            EXPECT_LT(qv::testing::orth_ratio(zm), 30.0);
            if (*compz == 'I') EXPECT_LT(eig_ratio(t, z.data(), ldz, d, n), 30.0);
            else {
                // Q^H Z are the eigenvectors of T.
                const Mat<T> y = qv::testing::multiply('C', q, 'N', zm);
                EXPECT_LT(eig_ratio(t, y.v.data(), y.ld, d, n), 30.0);
            }
            for (int j = 0; j < n; ++j) {
                const T* c = z.data() + j * ldz;
                int k = 0;
                for (int i = 1; i < n; ++i)
                    if (std::abs(c[i]) > std::abs(c[k])) k = i;
                if constexpr (std::is_same_v<T, double>) {
                    EXPECT_GT(c[k], 0.0) << j;
                } else {
                    // The first element of largest modulus: its index from the
                    // moduli as the engine forms them.
                    std::vector<double> mod(n);
                    for (int i = 0; i < n; ++i) mod[i] = std::abs(c[i]);
                    const int kk = static_cast<int>(std::max_element(mod.begin(), mod.end()) - mod.begin());
                    EXPECT_GT(c[kk].real(), 0.0) << j;
                    EXPECT_EQ(c[kk].imag(), 0.0) << j;
                }
            }
        }
    }
}

TYPED_TEST(OwnSteqr, SweepCountAndQuickCases) {
    using T = TypeParam;
    // Diagonal: no sweep, D sorted with the columns of Z exchanged.
    {
        int n = 4, ldz = 4, info = 9;
        std::vector<double> d = {3, -1, 2, -1}, e = {0, 0, 0}, work(6, -5.0);
        std::vector<T> z(16);
        own_steqr<T>("I", &n, d.data(), e.data(), z.data(), &ldz, work.data(), &info);
        EXPECT_EQ(info, 0);
        EXPECT_EQ(d, (std::vector<double>{-1, -1, 2, 3}));
        // The first smallest wins ties: column 1 is e2, column 2 e4.
        EXPECT_EQ(z[1 + 0 * 4], T(1.0));
        EXPECT_EQ(z[3 + 1 * 4], T(1.0));
        EXPECT_EQ(z[2 + 2 * 4], T(1.0));
        EXPECT_EQ(z[0 + 3 * 4], T(1.0));
        if constexpr (std::is_same_v<T, double>) EXPECT_EQ(work[0], 0.0);
    }
    // 2 by 2: solved directly, no sweep.
    {
        int n = 2, ldz = 2, info = 9;
        std::vector<double> d = {2, 1}, e = {3}, work(2, -5.0);
        own_steqr<T>("N", &n, d.data(), e.data(), static_cast<T*>(nullptr), &ldz, work.data(), &info);
        EXPECT_EQ(info, 0);
        EXPECT_LE(d[0], d[1]);
        EXPECT_EQ(work[0], 0.0);
    }
    // N = 1: Z(1,1) = 1 for 'I', WORK not written.
    {
        int n = 1, ldz = 1, info = 9;
        double d = 4.0, e = 0.0, work = -5.0;
        T z(9.0);
        own_steqr<T>("I", &n, &d, &e, &z, &ldz, &work, &info);
        EXPECT_EQ(z, T(1.0));
        EXPECT_EQ(work, -5.0);
        EXPECT_EQ(d, 4.0);
    }
    // A general matrix: the sweep count, the same in the real and complex
    // engines with COMPZ 'N'.
    {
        const Tri t = random_tri(100, 31);
        int n = 100, ldz = 1, info = 9;
        std::vector<double> d = t.d, e = t.e, work(1, -5.0), d2 = t.d, e2 = t.e, work2(1, -5.0);
        own_steqr<T>("N", &n, d.data(), e.data(), static_cast<T*>(nullptr), &ldz, work.data(), &info);
        EXPECT_EQ(info, 0);
        f08jeyn_("N", &n, d2.data(), e2.data(), nullptr, &ldz, work2.data(), &info, 1);
        EXPECT_GT(work[0], 0.0);
        EXPECT_LE(work[0], 3000.0);
        EXPECT_EQ(work[0], std::floor(work[0]));
        EXPECT_EQ(work[0], work2[0]);
        EXPECT_TRUE(qv::testing::same_bits(d, d2));
    }
}

TEST(OwnSteqrComplex, AZeroColumnKeepsItsZeros) {
    // COMPZ 'V' with a singular (zero) Z: the phase step leaves the zero
    // columns as they are instead of dividing by their zero modulus.
    const Tri t = random_tri(5, 33);
    int n = 5, ldz = 5, info = 9;
    std::vector<double> d = t.d, e = t.e, work(10);
    std::vector<cplx> z(25, cplx(0.0, 0.0));
    f08jsyn_("V", &n, d.data(), e.data(), z.data(), &ldz, work.data(), &info, 1);
    EXPECT_EQ(info, 0);
    for (const cplx& v : z) EXPECT_EQ(v, cplx(0.0, 0.0));
}

TYPED_TEST(OwnSteqr, FailureLeavesEverythingUnsorted) {
    using T = TypeParam;
    int n = 6, ldz = 6, info = 0;
    std::vector<double> d = {5, 4, 3, 1, kNaN, 2}, e = {0, 0, 0, 1, 1}, work(10, -5.0);
    std::vector<T> z(36);
    own_steqr<T>("I", &n, d.data(), e.data(), z.data(), &ldz, work.data(), &info);
    EXPECT_EQ(info, 2);
    EXPECT_EQ(d[0], 5.0);
    EXPECT_EQ(d[2], 3.0);
    EXPECT_EQ(z[0], T(1.0));  // no exchange, no normalisation
}

TYPED_TEST(OwnSteqr, BadArguments) {
    using T = TypeParam;
    qv::testing::reporter_silent();
    struct Case {
        const char* compz;
        int n, ldz, info;
    };
    const Case cases[] = {{"X", -1, 0, -1}, {"I", -1, 0, -2}, {"N", 3, 0, -6}, {"I", 3, 2, -6}, {"V", 3, 2, -6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.info);
        int n = c.n, ldz = c.ldz, info = 0;
        double d[3] = {1, 2, 3}, e[2] = {1, 1}, w[4];
        T z[9] = {};
        own_steqr<T>(c.compz, &n, d, e, z, &ldz, w, &info);
        EXPECT_EQ(info, c.info);
        EXPECT_EQ(d[0], 1.0);
    }
}

// ---- tail-call engines ---------------------------------------------------------

TEST(TailCallEngines, GiveTheVendorsBits) {
    const Tri t = with_splits(40, 41);
    int n = t.n(), ldz = n, info = 0, info2 = 0;
    {
        std::vector<double> d = t.d, e = t.e, z(n * n), w(2 * n), d2 = t.d, e2 = t.e, z2(n * n), w2(2 * n);
        f08jef_("I", &n, d.data(), e.data(), z.data(), &ldz, w.data(), &info, 1);
        qv::vendor::dsteqr("I", &n, d2.data(), e2.data(), z2.data(), &ldz, w2.data(), &info2, 1);
        EXPECT_EQ(info, info2);
        EXPECT_TRUE(qv::testing::same_bits(d, d2) && qv::testing::same_bits(z, z2));
    }
    {
        std::vector<double> d = t.d, e = t.e, w(2 * n), d2 = t.d, e2 = t.e, w2(2 * n);
        std::vector<cplx> z(n * n), z2(n * n);
        f08jsf_("I", &n, d.data(), e.data(), z.data(), &ldz, w.data(), &info, 1);
        qv::vendor::zsteqr("I", &n, d2.data(), e2.data(), z2.data(), &ldz, w2.data(), &info2, 1);
        EXPECT_TRUE(qv::testing::same_bits(d, d2) && qv::testing::same_bits(z, z2));
    }
    // Bisection, then inverse iteration, by block.
    const double vl = 0, vu = 0, abstol = 0;
    const int il = 0, iu = 0;
    int m = 0, ns = 0, m2 = 0, ns2 = 0;
    std::vector<double> w(n), work(4 * n), w2(n), work2(4 * n);
    std::vector<int> ib(n), is(n), iw(3 * n), ib2(n), is2(n), iw2(3 * n);
    f08jjf_("A", "B", &n, &vl, &vu, &il, &iu, &abstol, t.d.data(), t.e.data(), &m, &ns, w.data(), ib.data(), is.data(),
            work.data(), iw.data(), &info, 1, 1);
    qv::vendor::dstebz("A", "B", &n, &vl, &vu, &il, &iu, &abstol, t.d.data(), t.e.data(), &m2, &ns2, w2.data(),
                       ib2.data(), is2.data(), work2.data(), iw2.data(), &info2, 1, 1);
    EXPECT_EQ(m, m2);
    EXPECT_EQ(ns, ns2);
    EXPECT_TRUE(qv::testing::same_bits(w, w2) && ib == ib2 && is == is2);
    std::vector<double> z(n * m), z2(n * m), wk(5 * n), wk2(5 * n);
    std::vector<int> iwk(n), iwk2(n), fail(m), fail2(m);
    f08jkf_(&n, t.d.data(), t.e.data(), &m, w.data(), ib.data(), is.data(), z.data(), &ldz, wk.data(), iwk.data(),
            fail.data(), &info);
    qv::vendor::dstein(&n, t.d.data(), t.e.data(), &m, w.data(), ib.data(), is.data(), z2.data(), &ldz, wk2.data(),
                       iwk2.data(), fail2.data(), &info2);
    EXPECT_TRUE(qv::testing::same_bits(z, z2) && fail == fail2 && info == info2);
    std::vector<cplx> c(n * m), c2(n * m);
    f08jxf_(&n, t.d.data(), t.e.data(), &m, w.data(), ib.data(), is.data(), c.data(), &ldz, wk.data(), iwk.data(),
            fail.data(), &info);
    qv::vendor::zstein(&n, t.d.data(), t.e.data(), &m, w.data(), ib.data(), is.data(), c2.data(), &ldz, wk2.data(),
                       iwk2.data(), fail2.data(), &info2);
    EXPECT_TRUE(qv::testing::same_bits(c, c2));
}

// ---- own bisection -------------------------------------------------------------

// The Sturm count at x as bisection defines it: the number of pivots of
// T - xI at or below PIVMIN, each such pivot replaced by min(q, -PIVMIN).
int sturm(const Tri& t, double x, double pivmin) {
    double q = t.d[0] - x;
    int k = 0;
    if (q <= pivmin) ++k, q = std::min(q, -pivmin);
    for (int i = 1; i < t.n(); ++i) {
        q = t.d[i] - (t.e[i - 1] * t.e[i - 1]) / q - x;
        if (q <= pivmin) ++k, q = std::min(q, -pivmin);
    }
    return k;
}

double pivmin_of(const Tri& t) {
    double emax = 0.0;
    for (double x : t.e) emax = std::max(emax, x * x);
    return 2.2250738585072014e-308 * std::max(1.0, emax);
}

struct Bisection {
    int m = 0, info = 0;
    double wl = 0, wu = 0;
    std::vector<double> w, werr;
    std::vector<int> iblock, indexw;
    bool operator==(const Bisection& o) const {
        return m == o.m && info == o.info && qv::testing::same_bits(w, o.w) && qv::testing::same_bits(werr, o.werr) &&
               iblock == o.iblock && indexw == o.indexw && wl == o.wl && wu == o.wu;
    }
};

Bisection bisect(const Tri& t, const char* range, const char* order, double vl, double vu, int il, int iu) {
    const int n = t.n();
    std::vector<double> gers(2 * n), e2(std::max(1, n - 1));
    double emax = 0.0;
    std::vector<int> isplit;
    for (int i = 0; i < n; ++i) {
        const double off = (i > 0 ? std::fabs(t.e[i - 1]) : 0.0) + (i + 1 < n ? std::fabs(t.e[i]) : 0.0);
        gers[2 * i] = t.d[i] - off, gers[2 * i + 1] = t.d[i] + off;
        if (i + 1 < n) {
            e2[i] = t.e[i] * t.e[i], emax = std::max(emax, e2[i]);
            if (t.e[i] == 0.0) isplit.push_back(i + 1);
        }
    }
    isplit.push_back(n);
    const double pivmin = pivmin_of(t), reltol = 4 * kEps;
    int nsplit = static_cast<int>(isplit.size());
    Bisection b;
    b.w.assign(n, 0), b.werr.assign(n, 0), b.iblock.assign(n, 0), b.indexw.assign(n, 0);
    std::vector<double> work(4 * n);
    std::vector<int> iwork(3 * n);
    int nn = n;
    f08jltn_(range, order, &nn, &vl, &vu, &il, &iu, gers.data(), &reltol, t.d.data(), t.e.data(), e2.data(), &pivmin,
             &nsplit, isplit.data(), &b.m, b.w.data(), b.werr.data(), &b.wl, &b.wu, b.iblock.data(), b.indexw.data(),
             work.data(), iwork.data(), &b.info, 1, 1);
    return b;
}

TEST(OwnBisection, ResultsBracketTheirEigenvaluesForEveryRange) {
    for (const Tri& t : {random_tri(120, 51), clustered(41), with_splits(90, 52)}) {
        const std::vector<double> lam = vendor_eigenvalues(t);
        const int n = t.n();
        struct Range {
            const char* range;
            double vl, vu;
            int il, iu, first, count;  // the wanted eigenvalues, 0-based
        };
        const double vl = lam[n / 4] + (lam[n / 4 + 1] - lam[n / 4]) / 2, vu = lam[n / 2] + (lam[n / 2 + 1] - lam[n / 2]) / 2;
        const Range ranges[] = {{"A", 0, 0, 0, 0, 0, n},
                                {"V", vl, vu, 0, 0, n / 4 + 1, n / 2 - n / 4},
                                {"I", 0, 0, 3, n / 3, 2, n / 3 - 2},
                                {"I", 0, 0, 1, n, 0, n}};
        for (const Range& r : ranges) {
            SCOPED_TRACE(t.name + " " + r.range + std::to_string(r.il));
            const Bisection b = bisect(t, r.range, "E", r.vl, r.vu, r.il, r.iu);
            ASSERT_EQ(b.info, 0);
            ASSERT_EQ(b.m, r.count);
            for (int k = 0; k < b.m; ++k) {
                // The final interval holds eigenvalue `first + k` (ascending order).
                const double lo = b.w[k] - b.werr[k], hi = b.w[k] + b.werr[k], h = 4 * kEps * std::fabs(b.w[k]);
                EXPECT_LE(sturm(t, lo - h, pivmin_of(t)), r.first + k) << k;
                EXPECT_GE(sturm(t, hi + h, pivmin_of(t)), r.first + k + 1) << k;
                EXPECT_NEAR(b.w[k], lam[r.first + k], 8 * n * kEps * t.norm1());
            }
        }
        // The full index range is the 'A' range.
        EXPECT_TRUE(bisect(t, "I", "B", 0, 0, 1, n) == bisect(t, "A", "B", 0, 0, 0, 0));
    }
}

TEST(OwnBisection, SameResultsOnAnyNumberOfThreads) {
    const Tri t = random_tri(300, 61);
    const int max_threads = omp_get_max_threads();
    std::vector<Bisection> runs;
    int ispec = 1, set = 1, get = 0, old = 0;
    f07zazn_(&ispec, "F08JJ", &old, &get, 5);
    for (int nb : {0, 8}) {
        f07zazn_(&ispec, "F08JJ", &nb, &set, 5);
        for (int threads : {1, 4}) {
            omp_set_num_threads(threads);
            runs.push_back(bisect(t, "I", "B", 0, 0, 10, 250));
            runs.push_back(bisect(t, "A", "B", 0, 0, 0, 0));
        }
    }
    f07zazn_(&ispec, "F08JJ", &old, &set, 5);
    omp_set_num_threads(max_threads);
    for (std::size_t i = 2; i < runs.size(); ++i) EXPECT_TRUE(runs[i] == runs[i % 2]) << i;
    EXPECT_EQ(runs[0].m, 241);
}

TEST(OwnBisection, BadArgumentsAreReturnedSilently) {
    const Tri t = random_tri(5, 71);
    struct Case {
        const char* range;
        const char* order;
        int n;
        double vl, vu;
        int il, iu, info;
    };
    const Case cases[] = {{"X", "B", 5, 0, 1, 1, 1, -1}, {"A", "X", 5, 0, 1, 1, 1, -2}, {"A", "B", -1, 0, 1, 1, 1, -3},
                          {"V", "B", 5, 1, 1, 1, 1, -5}, {"I", "B", 5, 0, 1, 0, 1, -6}, {"I", "B", 5, 0, 1, 6, 6, -6},
                          {"I", "B", 5, 0, 1, 3, 2, -7}, {"I", "B", 5, 0, 1, 1, 6, -7}};
    for (const Case& c : cases) {
        double gers[10] = {}, e2[4] = {}, pivmin = 1e-300, reltol = 1e-15, wl = 0, wu = 0, w[5], werr[5], work[20];
        int nsplit = 1, isplit[1] = {5}, m = 0, ib[5], iw[5], iwork[15], info = 0, n = c.n;
        const std::string out = qv::testing::capture_stdout([&] {
            f08jltn_(c.range, c.order, &n, &c.vl, &c.vu, &c.il, &c.iu, gers, &reltol, t.d.data(), t.e.data(), e2,
                     &pivmin, &nsplit, isplit, &m, w, werr, &wl, &wu, ib, iw, work, iwork, &info, 1, 1);
        });
        EXPECT_EQ(info, c.info);
        EXPECT_EQ(out, "");
    }
}

TEST(OwnBisection, TooFewIntervalSlotsArePassedOn) {
    // Job 2 needs one slot per eigenvalue: with MMAX 3 of 10 it stops.
    const Tri t = random_tri(10, 81);
    std::vector<double> e2(9), ab(6), c(3), work(3);
    for (int i = 0; i < 9; ++i) e2[i] = t.e[i] * t.e[i];
    std::vector<int> nab(6), iwork(3);
    ab[0] = -4, ab[3] = 4;
    int job = 1, nitmax = 0, n = 10, mmax = 3, minp = 1, nbmin = 0, mout = 0, info = 0, nval = 0;
    const double abstol = 1e-14, reltol = 1e-15, pivmin = 1e-300;
    f08jjzn_(&job, &nitmax, &n, &mmax, &minp, &nbmin, &abstol, &reltol, &pivmin, t.d.data(), t.e.data(), e2.data(),
             &nval, ab.data(), c.data(), &mout, nab.data(), work.data(), iwork.data(), &info);
    EXPECT_EQ(mout, 10);
    job = 2, nitmax = 60;
    f08jjzn_(&job, &nitmax, &n, &mmax, &minp, &nbmin, &abstol, &reltol, &pivmin, t.d.data(), t.e.data(), e2.data(),
             &nval, ab.data(), c.data(), &mout, nab.data(), work.data(), iwork.data(), &info);
    EXPECT_EQ(info, 4);
    job = 4;
    f08jjzn_(&job, &nitmax, &n, &mmax, &minp, &nbmin, &abstol, &reltol, &pivmin, t.d.data(), t.e.data(), e2.data(),
             &nval, ab.data(), c.data(), &mout, nab.data(), work.data(), iwork.data(), &info);
    EXPECT_EQ(info, -1);
    int order = 9, width = 9;
    f08jjrn_(&n, &mmax, &order, &width);
    EXPECT_EQ(order, 0);
    EXPECT_EQ(width, 4);
}

// ---- own inverse iteration -------------------------------------------------------

template <class T>
void own_stein(int n, const Tri& t, int m, const std::vector<double>& w, const std::vector<int>& ib,
               const std::vector<int>& is, T* z, int ldz, std::vector<int>& fail, int& info, int lblkgs) {
    std::vector<double> work(5 * std::max(1, n));
    std::vector<int> iwork(std::max(1, n));
    if constexpr (std::is_same_v<T, double>)
        f08jkun_(&n, t.d.data(), t.e.data(), &m, w.data(), ib.data(), is.data(), z, &ldz, work.data(), iwork.data(),
                 fail.data(), &info, &lblkgs);
    else
        f08jxun_(&n, t.d.data(), t.e.data(), &m, w.data(), ib.data(), is.data(), z, &ldz, work.data(), iwork.data(),
                 fail.data(), &info);
}

TEST(OwnInverseIteration, VectorsAreEigenvectorsAndMatchTheVendorsUpToSign) {
    for (const Tri& t : {random_tri(80, 91), clustered(21), with_splits(60, 92)}) {
        const int n = t.n();
        const double vl = 0, vu = 0, abstol = 0;
        const int il = 0, iu = 0;
        int m = 0, ns = 0, info = 0;
        std::vector<double> w(n), work(4 * n);
        std::vector<int> ib(n), is(n), iw(3 * n);
        qv::vendor::dstebz("A", "B", &n, &vl, &vu, &il, &iu, &abstol, t.d.data(), t.e.data(), &m, &ns, w.data(),
                           ib.data(), is.data(), work.data(), iw.data(), &info, 1, 1);
        std::vector<double> ref(n * m), wk(5 * n);
        std::vector<int> iwk(n), rfail(m);
        qv::vendor::dstein(&n, t.d.data(), t.e.data(), &m, w.data(), ib.data(), is.data(), ref.data(), &n, wk.data(),
                           iwk.data(), rfail.data(), &info);
        for (int lblkgs : {0, 1}) {
            SCOPED_TRACE(t.name + " LBLKGS " + std::to_string(lblkgs));
            std::vector<double> z(n * m);
            std::vector<int> fail(m, 5);
            own_stein<double>(n, t, m, w, ib, is, z.data(), n, fail, info, lblkgs);
            EXPECT_EQ(info, 0);
            EXPECT_EQ(fail, std::vector<int>(m, 0));
            EXPECT_LT(eig_ratio(t, z.data(), n, w, m), 30.0);
            EXPECT_LT(qv::testing::orth_ratio(as_mat(z, n, n, m)), 60.0);
            for (int j = 0; j < m; ++j) {
                double dot = 0;
                for (int i = 0; i < n; ++i) dot += z[i + j * n] * ref[i + j * n];
                // Well separated eigenvalues: the same vector up to sign.
                const bool isolated = (j == 0 || w[j] - w[j - 1] > 1e-6) && (j + 1 == m || w[j + 1] - w[j] > 1e-6);
                if (isolated) EXPECT_NEAR(std::fabs(dot), 1.0, 1e-8) << j;
                int k = 0;
                for (int i = 1; i < n; ++i)
                    if (std::fabs(z[i + j * n]) > std::fabs(z[k + j * n])) k = i;
                EXPECT_GT(z[k + j * n], 0.0);
            }
            std::vector<cplx> c(n * m);
            own_stein<cplx>(n, t, m, w, ib, is, c.data(), n, fail, info, 0);
            EXPECT_EQ(info, 0);
            double diff = 0;
            for (int i = 0; i < n * m; ++i) {
                EXPECT_EQ(c[i].imag(), 0.0);
                diff = std::max(diff, std::fabs(c[i].real() - z[i]));
            }
            EXPECT_LT(diff, 1e-10);
        }
    }
}

TEST(OwnInverseIteration, EqualEigenvaluesGiveOrthogonalVectors) {
    const Tri t = clustered(21);  // its two largest eigenvalues agree to ~1e-14
    const std::vector<double> lam = vendor_eigenvalues(t);
    const int n = 21, m = 2;
    std::vector<double> w = {lam[20], lam[20]}, z(n * m);
    std::vector<int> ib = {1, 1}, is(n, n), fail(m);
    int info = 0;
    own_stein<double>(n, t, m, w, ib, is, z.data(), n, fail, info, 0);
    EXPECT_EQ(info, 0);
    EXPECT_LT(qv::testing::orth_ratio(as_mat(z, n, n, m)), 30.0);
}

TEST(OwnInverseIteration, QuickReturnsAndRejections) {
    qv::testing::reporter_silent();
    const Tri t = random_tri(3, 101);
    std::vector<int> fail(3, 9);
    int info = 0;
    // N = 1: Z(1,1) = 1 whatever W says; M = 0 leaves Z alone.
    {
        const Tri one = random_tri(1, 102);
        std::vector<double> z(1, 5.0);
        own_stein<double>(1, one, 1, {kNaN}, {1}, {1}, z.data(), 1, fail, info, 0);
        EXPECT_EQ(z[0], 1.0);
        own_stein<double>(3, t, 0, {1, 2, 3}, {1, 1, 1}, {3, 3, 3}, z.data(), 3, fail, info, 0);
        EXPECT_EQ(z[0], 1.0);
    }
    struct Case {
        int n, m;
        std::vector<double> w;
        std::vector<int> ib;
        int ldz, info;
    };
    const std::vector<Case> cases = {
        {3, 3, {2, 1, 5}, {1, 1, 2}, 3, -5}, {3, 2, {1, 2, 0}, {2, 1, 1}, 3, -6}, {-1, 0, {0, 0, 0}, {1, 1, 1}, 3, -1},
        {3, 4, {0, 0, 0}, {1, 1, 1}, 3, -4}, {3, 1, {0, 0, 0}, {1, 1, 1}, 2, -9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.info);
        std::vector<double> z(12, 5.0);
        fail.assign(4, 9);
        own_stein<double>(c.n, t, c.m, c.w, c.ib, {1, 2, 3}, z.data(), c.ldz, fail, info, 0);
        EXPECT_EQ(info, c.info);
        for (int j = 0; j < std::max(0, std::min(c.m, 3)); ++j) EXPECT_EQ(fail[j], 0);  // zeroed first
        EXPECT_EQ(z[0], 5.0);
    }
}

TEST(OwnInverseIteration, FactorAndSolveBadArguments) {
    qv::testing::reporter_silent();
    double a[2] = {1, 1}, b[1] = {0}, c[1] = {0}, d[1] = {0}, y[2] = {1, 1}, tol = 0, lambda = 0;
    int in[2] = {0, 0}, info = 0;
    struct Case {
        int job, n, info;
    };
    for (const Case& k : {Case{0, 2, -1}, Case{3, 2, -1}, Case{-3, -1, -1}, Case{1, -1, -2}, Case{-2, -1, -2}}) {
        f08jkyn_(&k.job, &k.n, a, b, c, d, in, y, &tol, &info);
        EXPECT_EQ(info, k.info);
    }
    const int n = -1;
    f08jkzn_(&n, a, &lambda, b, c, &tol, d, in, &info);
    EXPECT_EQ(info, -1);
    f08jffn_(&n, a, b, &info);
    EXPECT_EQ(info, -1);
    EXPECT_EQ(y[0], 1.0);
    EXPECT_EQ(a[0], 1.0);
}

TEST(OwnInverseIteration, SolvesWithTheMatrixAndItsTranspose) {
    // A nonsymmetric tridiagonal T - LAMBDA I with interchanges: JOB 1 and 2
    // (and their perturbing forms) solve T x = y and T^T x = y.
    const int n = 9;
    qv::testing::Rng rng(131);
    std::vector<double> a(n), b(n - 1), c(n - 1), y(n);
    for (double& v : a) v = rng.symmetric();
    for (double& v : b) v = rng.symmetric();
    for (double& v : c) v = 2 * rng.symmetric();
    for (double& v : y) v = rng.symmetric();
    const double lambda = 0.25, tol0 = 0.0;
    std::vector<double> fa = a, fb = b, fc = c, fd(n);
    std::vector<int> in(n);
    int info = 0;
    f08jkzn_(&n, fa.data(), &lambda, fb.data(), fc.data(), &tol0, fd.data(), in.data(), &info);
    EXPECT_EQ(info, 0);
    EXPECT_NE(std::count(in.begin(), in.end() - 1, 1), 0);  // some interchange
    for (int job : {1, -1, 2, -2}) {
        SCOPED_TRACE(job);
        std::vector<double> x = y;
        double tol = 0.0;
        f08jkyn_(&job, &n, fa.data(), fb.data(), fc.data(), fd.data(), in.data(), x.data(), &tol, &info);
        EXPECT_EQ(info, 0);
        const bool tr = std::abs(job) == 2;
        for (int i = 0; i < n; ++i) {
            // Row i of T (B above the diagonal, C below), or of T^T.
            double r = (a[i] - lambda) * x[i] - y[i];
            if (i > 0) r += (tr ? b[i - 1] : c[i - 1]) * x[i - 1];
            if (i + 1 < n) r += (tr ? c[i] : b[i]) * x[i + 1];
            EXPECT_NEAR(r, 0.0, 1e-12) << i;
        }
    }
}

TEST(OwnInverseIteration, SmallPivotsArePerturbed) {
    // A shift at an exact eigenvalue makes a zero pivot: the solve perturbs
    // it by TOL instead of failing.
    int n = 3, info = 9;
    std::vector<double> a = {1, 1, 1}, b = {0, 0}, c = {0, 0}, dd(1), y = {1, 1, 1};
    std::vector<int> in(3);
    const double lambda = 1.0, tol0 = 0.0;
    f08jkzn_(&n, a.data(), &lambda, b.data(), c.data(), &tol0, dd.data(), in.data(), &info);
    EXPECT_EQ(info, 0);
    EXPECT_EQ(in[2], 1);  // the first small pivot
    int job = 1;
    double tol = 0.0;
    f08jkyn_(&job, &n, a.data(), b.data(), c.data(), dd.data(), in.data(), y.data(), &tol, &info);
    EXPECT_EQ(info, 3);
    job = -1, y = {1, 1, 1};
    f08jkyn_(&job, &n, a.data(), b.data(), c.data(), dd.data(), in.data(), y.data(), &tol, &info);
    EXPECT_EQ(info, 0);
    EXPECT_EQ(tol, kEps);
    for (double v : y) EXPECT_EQ(v, 1.0 / kEps);
}

// ---- traces ----------------------------------------------------------------------

TEST(TridiagonalTraces, OneBlockPerUserRoutine) {
    const Tri t = random_tri(3, 111);
    qv::testing::TraceOn on(1);
    std::string out = qv::testing::capture_stdout([&] {
        int n = 3, info = 0, ldz = 3, m = 0, ns = 0;
        std::vector<double> d = t.d, e = t.e, z(9), w(4);
        f08jff_(&n, d.data(), e.data(), &info);
        d = t.d, e = t.e;
        f08jef_("I", &n, d.data(), e.data(), z.data(), &ldz, w.data(), &info, 1);
        d = t.d, e = t.e;
        std::vector<cplx> c(9);
        f08jsf_("N", &n, d.data(), e.data(), c.data(), &ldz, w.data(), &info, 1);
        const double vl = 0, vu = 0, abstol = 0;
        const int il = 1, iu = 2;
        std::vector<double> ev(3), wk(15);
        std::vector<int> ib(3), is(3), iw(9), fail(2);
        f08jjf_("I", "B", &n, &vl, &vu, &il, &iu, &abstol, t.d.data(), t.e.data(), &m, &ns, ev.data(), ib.data(),
                is.data(), wk.data(), iw.data(), &info, 1, 1);
        f08jkf_(&n, t.d.data(), t.e.data(), &m, ev.data(), ib.data(), is.data(), z.data(), &ldz, wk.data(), iw.data(),
                fail.data(), &info);
        f08jxf_(&n, t.d.data(), t.e.data(), &m, ev.data(), ib.data(), is.data(), c.data(), &ldz, wk.data(), iw.data(),
                fail.data(), &info);
    });
    if (const char* dump = std::getenv("QV_DUMP_TRACE")) {
        FILE* f = std::fopen(dump, "w");
        std::fputs(out.c_str(), f);
        std::fclose(f);
    }
    EXPECT_EQ(out, qv::testing::golden("f08_tri_trace.txt"));
}

TEST(TridiagonalTraces, CallVendorReachesTheVendor) {
    const Tri t = random_tri(30, 121);
    int n = 30, info = 0;
    std::vector<double> d = t.d, e = t.e, d2 = t.d, e2 = t.e;
    const qv_logical yes = 1;
    f08jfft_(&yes, &n, d.data(), e.data(), &info);
    qv::vendor::dsterf(&n, d2.data(), e2.data(), &info);
    EXPECT_TRUE(qv::testing::same_bits(d, d2));
}

}  // namespace
