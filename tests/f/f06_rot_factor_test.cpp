// Triangular factors kept triangular by rotations (f06qrf ... f06qwf, the
// auxiliaries f06qnzn and f06qzzn, the complex twins f06trf ... f06twf) and
// the rank-one and added-row updates (f06qpf, f06tpf, f06qqf, f06tqf).
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <limits>
#include <vector>

#include "f06_level2_util.hpp"
#include "qorvex/f06_level2.h"

using namespace l2test;

namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const cplx I(0, 1);
const double r2 = std::sqrt(2.0);

// Upper triangle of a 3 by 3 matrix listed as A(1,1), A(1,2), A(2,2), A(1,3), A(2,3), A(3,3);
// below the diagonal a NaN that must survive untouched.
std::vector<double> tri3(const std::vector<double>& u) {
    return {u[0], kNaN, kNaN, u[1], u[2], kNaN, u[3], u[4], u[5]};
}
std::vector<double> upper3(const std::vector<double>& a) {
    return {a[0], a[3], a[4], a[6], a[7], a[8]};
}
bool below_untouched(const std::vector<double>& a) {
    return std::isnan(a[1]) && std::isnan(a[2]) && std::isnan(a[5]);
}

using Fn = void (*)(const char*, const int*, const int*, const int*, double*, double*, double*, const int*, int);

struct Outcome {
    std::vector<double> a, c, s;
};
Outcome run(Fn f, const char* side, std::vector<double> a, std::vector<double> c, std::vector<double> s) {
    const int n = 3, k1 = 1, k2 = 3;
    f(side, &n, &k1, &k2, c.data(), s.data(), a.data(), &n, 1);
    return {a, c, s};
}
// f06qvfn/f06qwfn take C as input only.
void qv(const char* sd, const int* n, const int* k1, const int* k2, double* c, double* s, double* a, const int* l,
        int h) {
    f06qvfn_(sd, n, k1, k2, c, s, a, l, h);
}
void qw(const char* sd, const int* n, const int* k1, const int* k2, double* c, double* s, double* a, const int* l,
        int h) {
    f06qwfn_(sd, n, k1, k2, c, s, a, l, h);
}

}  // namespace

TEST(RotFactor, RealShapesWorkedCases) {
    const std::vector<double> a0 = tri3({1, 2, 3, 4, 5, 6});
    struct Case {
        Fn make, undo;
        const char* side;
        std::vector<double> s, a;
    };
    const Case cases[] = {
        {qv, f06qrfn_, "L", {-1, -3}, {0, 0, -2, 6, -4, -5}},
        {qv, f06qrfn_, "R", {3, 6}, {2, 4, 5, 1, 0, 0}},
        {qw, f06qsfn_, "L", {-1, -2}, {0, -3, 0, -5, 6, -4}},
        {qw, f06qsfn_, "R", {5, 6}, {4, -1, 0, -2, -3, 0}},
    };
    for (const Case& k : cases) {
        const Outcome made = run(k.make, k.side, a0, {0, 0}, {1, 1});
        EXPECT_EQ(made.s, k.s) << k.side;
        EXPECT_EQ(upper3(made.a), k.a) << k.side;
        EXPECT_TRUE(below_untouched(made.a));
        const Outcome back = run(k.undo, k.side, made.a, {7, 7}, made.s);
        EXPECT_EQ(upper3(back.a), (std::vector<double>{1, 2, 3, 4, 5, 6})) << k.side;
        EXPECT_EQ(back.c, (std::vector<double>{0, 0}));
        EXPECT_EQ(back.s, (std::vector<double>{-1, -1}));
        EXPECT_TRUE(below_untouched(back.a));
    }
    // Two-sided: the identity stays the identity with the same rotation.
    for (const char* side : {"L", "R"}) {
        const int n = 2, k1 = 1, k2 = 2;
        std::vector<double> a = {1, kNaN, 0, 1}, c = {0}, s = {1};
        f06qtfn_(side, &n, &k1, &k2, c.data(), s.data(), a.data(), &n, 1);
        EXPECT_EQ(a[0], 1);
        EXPECT_EQ(a[2], 0);
        EXPECT_EQ(a[3], 1);
        EXPECT_EQ(c[0], 0);
        EXPECT_EQ(s[0], 1);
    }
    // Quick returns leave the outputs unset.
    for (int k2 : {1, 4}) {
        const int n = 3, k1 = 1;
        std::vector<double> a = a0, c = {9, 9, 9}, s = {8, 8, 8};
        f06qrfn_("L", &n, &k1, &k2, c.data(), s.data(), a.data(), &n, 1);
        f06qsfn_("X", &n, &k1, &k2, c.data(), s.data(), a.data(), &n, 1);
        EXPECT_TRUE(same_bits(a, a0));
        EXPECT_EQ(c, (std::vector<double>{9, 9, 9}));
    }
}

TEST(RotFactor, AuxiliaryPermutationsAndReverseTriangles) {
    const int n = 3, k1 = 1, k2 = 3;
    auto a0 = tri3({11, 12, 22, 13, 23, 33});
    std::vector<double> a = a0, s(2);
    f06qnzn_("L", &n, &k1, &k2, s.data(), a.data(), &n, 1);
    EXPECT_EQ(s, (std::vector<double>{11, 22}));
    EXPECT_EQ(upper3(a), (std::vector<double>{0, 0, 12, 33, 13, 23}));
    a = a0;
    f06qnzn_("R", &n, &k1, &k2, s.data(), a.data(), &n, 1);
    EXPECT_EQ(s, (std::vector<double>{22, 33}));
    EXPECT_EQ(upper3(a), (std::vector<double>{12, 13, 23, 11, 0, 0}));
    // Reverse lower triangle of order 2: A(1,2) = 1, A(2,1) = 2, A(2,2) = 3.
    const int two = 2, kk2 = 2;
    std::vector<double> r = {kNaN, 2, 1, 3}, c = {0}, sv = {1};
    f06qzzn_("C", &two, &k1, &kk2, c.data(), sv.data(), r.data(), &two, 1);
    EXPECT_EQ(r[2], 0);
    EXPECT_EQ(r[1], 3);
    EXPECT_EQ(r[3], -2);
    EXPECT_EQ(sv[0], 1);
    f06qzzn_("r", &two, &k1, &kk2, c.data(), sv.data(), r.data(), &two, 1);
    EXPECT_EQ(r[2], 1);
    EXPECT_EQ(r[1], 2);
    EXPECT_EQ(r[3], 3);
    EXPECT_EQ(c[0], 0);
    EXPECT_EQ(sv[0], -1);
    EXPECT_TRUE(std::isnan(r[0]));
}

namespace {

void expect_near(cplx got, cplx want, const char* what) {
    EXPECT_NEAR(std::abs(got - want), 0, 1e-15) << what << ": got " << got << " want " << want;
}

}  // namespace

TEST(RotFactor, ComplexTwinsWorkedCases) {
    const int n = 2, k1 = 1, k2 = 2;
    {  // f06trf 'L'
        std::vector<cplx> a = {I, kNaN, 1, cplx(1, 1)}, c(2);
        std::vector<double> s = {0};
        f06trfn_("L", &n, &k1, &k2, c.data(), s.data(), a.data(), &n, 1);
        expect_near(a[0], 1, "A11");
        expect_near(a[2], -I, "A12");
        expect_near(a[3], r2, "A22");
        expect_near(c[0], I, "C1");
        expect_near(c[1], -cplx(1, 1) / r2, "C2");
        EXPECT_EQ(s[0], 0);
    }
    {  // f06trf 'R'
        std::vector<cplx> a = {cplx(1, 1), kNaN, 1, I}, c(2);
        std::vector<double> s = {0};
        f06trfn_("R", &n, &k1, &k2, c.data(), s.data(), a.data(), &n, 1);
        expect_near(a[0], r2, "A11");
        expect_near(a[2], -I, "A12");
        expect_near(a[3], 1, "A22");
        expect_near(c[0], I, "C1");
        expect_near(c[1], cplx(-1, 1) / r2, "C2");
        EXPECT_TRUE(s[0] == 0 && std::signbit(s[0]));
    }
    {  // f06tsf 'L'
        std::vector<cplx> a = {1, kNaN, 0, I}, s = {1, 0};
        std::vector<double> c(1);
        f06tsfn_("L", &n, &k1, &k2, c.data(), s.data(), a.data(), &n, 1);
        expect_near(a[0], r2, "A11");
        expect_near(a[2], I / r2, "A12");
        expect_near(a[3], 1 / r2, "A22");
        EXPECT_NEAR(c[0], 1 / r2, 1e-15);
        expect_near(s[0], 1 / r2, "S1");
        expect_near(s[1], -I, "S2");
    }
    {  // f06tsf 'R'
        std::vector<cplx> a = {I, kNaN, 0, 1}, s = {1, 0};
        std::vector<double> c(1);
        f06tsfn_("R", &n, &k1, &k2, c.data(), s.data(), a.data(), &n, 1);
        expect_near(a[0], 1 / r2, "A11");
        expect_near(a[2], I / r2, "A12");
        expect_near(a[3], r2, "A22");
        EXPECT_NEAR(c[0], 1 / r2, 1e-15);
        expect_near(s[0], -1 / r2, "S1");
        expect_near(s[1], I, "S2");
    }
    {  // f06tvf 'L': the imaginary part of A(1,1) plays no part.
        std::vector<cplx> a = {cplx(1, 5), kNaN, 2, 3}, c = {0};
        std::vector<double> s = {1};
        f06tvfn_("L", &n, &k1, &k2, c.data(), s.data(), a.data(), &n, 1);
        EXPECT_EQ(a[0], cplx(0, 0));
        EXPECT_EQ(a[2], cplx(3, 0));
        EXPECT_EQ(a[3], cplx(-2, 0));
        EXPECT_EQ(s[0], -1);
    }
    {  // f06twf 'L'
        std::vector<cplx> a = {cplx(1, 5), kNaN, 2, 3}, s = {I};
        std::vector<double> c = {0};
        f06twfn_("L", &n, &k1, &k2, c.data(), s.data(), a.data(), &n, 1);
        EXPECT_EQ(a[0], cplx(0, 0));
        EXPECT_FALSE(std::signbit(a[0].imag()));
        EXPECT_EQ(a[2], -3.0 * I);
        EXPECT_EQ(a[3], -2.0 * I);
        EXPECT_EQ(s[0], -I);
    }
    {  // A real diagonal element gives the unit factor 1 and nothing is scaled.
        std::vector<cplx> a = {cplx(-2, 0), kNaN, 1, cplx(-3, 0)}, c(2);
        std::vector<double> s = {0};
        f06trfn_("L", &n, &k1, &k2, c.data(), s.data(), a.data(), &n, 1);
        EXPECT_EQ(c[1], cplx(1, 0));
        EXPECT_EQ(a[3], cplx(-3, 0));
    }
}

namespace {

// M^H M of an upper triangular n by n matrix (first n rows of a) plus an
// optional extra row.
template <class T>
std::vector<cplx> gram(int n, const std::vector<T>& a, int lda, const std::vector<T>& extra = {}) {
    std::vector<cplx> g(static_cast<std::size_t>(n * n));
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            cplx s = 0;
            for (int k = 0; k <= std::min(i, j); ++k) s += std::conj(cplx(a[k + i * lda])) * cplx(a[k + j * lda]);
            if (!extra.empty()) s += std::conj(cplx(extra[i])) * cplx(extra[j]);
            g[i + j * n] = s;
        }
    return g;
}

template <class T>
std::vector<T> random_upper(int n, int lda) {
    auto a = rvec<T>(static_cast<std::size_t>(lda * n));
    for (int j = 0; j < n; ++j) {
        a[j + j * lda] += T(3.0);
        for (int i = j + 1; i < lda; ++i) a[i + j * lda] = T(kNaN);
    }
    return a;
}

double gram_error(const std::vector<cplx>& g, const std::vector<cplx>& h) {
    double d = 0, s = 0;
    for (std::size_t i = 0; i < g.size(); ++i)
        d = std::max(d, std::abs(g[i] - h[i])), s = std::max(s, std::abs(h[i]));
    return d / s;
}

}  // namespace

TEST(RotFactor, RankOneUpdateGivesTheFactorOfTheUpdatedMatrix) {
    for (int n : {1, 2, 5, 9})
        for (int inc : {1, 2}) {
            const int lda = n + 1;
            {
                auto a = random_upper<double>(n, lda);
                auto x = rvec<double>(static_cast<std::size_t>(vlen(n, inc))),
                     y = rvec<double>(static_cast<std::size_t>(vlen(n, inc)));
                const double alpha = 0.7;
                // The updated matrix R + alpha x y^T, densely.
                std::vector<double> m(static_cast<std::size_t>(n * n));
                for (int j = 0; j < n; ++j)
                    for (int i = 0; i < n; ++i)
                        m[i + j * n] = (i <= j ? a[i + j * lda] : 0) + alpha * x[i * inc] * y[j * inc];
                std::vector<cplx> want(static_cast<std::size_t>(n * n));
                for (int i = 0; i < n; ++i)
                    for (int j = 0; j < n; ++j)
                        for (int k = 0; k < n; ++k) want[i + j * n] += m[k + i * n] * m[k + j * n];
                std::vector<double> c(n + 1, 9), s(n + 1, 9);
                const auto y0 = y;
                f06qpf_(&n, &alpha, x.data(), &inc, y.data(), &inc, a.data(), &lda, c.data(), s.data());
                EXPECT_LE(gram_error(gram(n, a, lda), want), 1e-14) << n << " " << inc;
                EXPECT_TRUE(same_bits(y, y0));
                for (int j = 0; j < n; ++j)
                    for (int i = j + 1; i < lda; ++i) EXPECT_TRUE(std::isnan(a[i + j * lda]));
                if (n == 1) {
                    EXPECT_EQ(c[0], 9);
                }
            }
            {
                // The complex factor has a real diagonal, which the sweeps rely on.
                auto a = random_upper<cplx>(n, lda);
                for (int j = 0; j < n; ++j) a[j + j * lda] = a[j + j * lda].real();
                auto x = rvec<cplx>(static_cast<std::size_t>(vlen(n, inc))),
                     y = rvec<cplx>(static_cast<std::size_t>(vlen(n, inc)));
                const cplx alpha(0.4, -0.6);
                std::vector<cplx> m(static_cast<std::size_t>(n * n));
                for (int j = 0; j < n; ++j)
                    for (int i = 0; i < n; ++i)
                        m[i + j * n] = (i <= j ? a[i + j * lda] : 0.0) + alpha * x[i * inc] * y[j * inc];
                std::vector<cplx> want(static_cast<std::size_t>(n * n));
                for (int i = 0; i < n; ++i)
                    for (int j = 0; j < n; ++j)
                        for (int k = 0; k < n; ++k) want[i + j * n] += std::conj(m[k + i * n]) * m[k + j * n];
                std::vector<double> c(n + 1, 9);
                std::vector<cplx> s(n + 1, 9);
                f06tpf_(&n, &alpha, x.data(), &inc, y.data(), &inc, a.data(), &lda, c.data(), s.data());
                EXPECT_LE(gram_error(gram(n, a, lda), want), 1e-14) << n << " " << inc;
                if (n > 1) {
                    EXPECT_EQ(a[(n - 1) + (n - 1) * lda].imag(), 0);
                }
            }
        }
    // Quick returns.
    const int n = 2, zero = 0, minus = -1, one = 1;
    std::vector<double> a = {1, 2, 3, 4}, x = {1, 1}, y = {1, 1}, c = {5}, s = {6};
    const double alpha = 1;
    f06qpf_(&n, &alpha, x.data(), &zero, y.data(), &one, a.data(), &n, c.data(), s.data());
    f06qpf_(&n, &alpha, x.data(), &one, y.data(), &minus, a.data(), &n, c.data(), s.data());
    EXPECT_EQ(a, (std::vector<double>{1, 2, 3, 4}));
    EXPECT_EQ(c[0], 5);
}

TEST(RotFactor, AddedRowGivesTheFactorOfTheStackedMatrix) {
    {  // N = 1: A = 3 and the row 4 give 5, c = 0.6, s = 0.8, x = 4/3.
        const int n = 1, one = 1;
        double a = 3, alpha = 1, x = 4, c = 0, s = 0;
        f06qqf_(&n, &alpha, &x, &one, &a, &one, &c, &s);
        EXPECT_EQ(a, 5);
        EXPECT_LE(std::abs(c - 0.6), 1.2e-16);
        EXPECT_LE(std::abs(s - 0.8), 1.2e-16);
        EXPECT_DOUBLE_EQ(x, 4.0 / 3.0);
    }
    for (int n : {2, 6})
        for (int inc : {1, 3}) {
            const int lda = n + 2;
            auto a = random_upper<double>(n, lda);
            auto x = rvec<double>(static_cast<std::size_t>(vlen(n, inc)));
            const double alpha = -1.5;
            std::vector<double> row(n);
            for (int i = 0; i < n; ++i) row[i] = alpha * x[i * inc];
            const auto want = gram(n, a, lda, row);
            std::vector<double> c(n), s(n);
            f06qqf_(&n, &alpha, x.data(), &inc, a.data(), &lda, c.data(), s.data());
            EXPECT_LE(gram_error(gram(n, a, lda), want), 1e-14);

            auto za = random_upper<cplx>(n, lda);
            for (int j = 0; j < n; ++j) za[j + j * lda] = za[j + j * lda].real();
            auto zx = rvec<cplx>(static_cast<std::size_t>(vlen(n, inc)));
            const cplx zalpha(0.3, 0.8);
            std::vector<cplx> zrow(n);
            for (int i = 0; i < n; ++i) zrow[i] = zalpha * zx[i * inc];
            const auto zwant = gram(n, za, lda, zrow);
            std::vector<double> zc(n);
            std::vector<cplx> zs(n);
            f06tqf_(&n, &zalpha, zx.data(), &inc, za.data(), &lda, zc.data(), zs.data());
            EXPECT_LE(gram_error(gram(n, za, lda), zwant), 1e-14);
            for (int j = 0; j < n; ++j) EXPECT_EQ(za[j + j * lda].imag(), 0);  // real diagonal stays real
        }
    // ALPHA zero: nothing at all.
    const int n = 2, one = 1;
    std::vector<double> a = {1, 2, 3, 4}, x = {1, 1}, c = {5, 5}, s = {6, 6};
    const double zero = 0;
    f06qqf_(&n, &zero, x.data(), &one, a.data(), &n, c.data(), s.data());
    EXPECT_EQ(c, (std::vector<double>{5, 5}));
    EXPECT_EQ(x, (std::vector<double>{1, 1}));
}
