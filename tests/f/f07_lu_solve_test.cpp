// Solution with LU factors: backward errors on generated matrices for every
// TRANS, independence of the thread count, the published names, the plans,
// the blocked kernels and the interchange kernels, and bad arguments.
#include <gtest/gtest.h>
#include <dlfcn.h>
#include <omp.h>

#include <cmath>
#include <complex>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

#include "common/matgen.hpp"
#include "common/qv_test.hpp"
#include "qorvex.h"
#include "qv/vendor_lu.hpp"

namespace {

using qv::testing::Mat;
using qv::testing::Spread;
using cplx = std::complex<double>;
using cplxf = std::complex<float>;

template <class T>
void factor(Mat<T>& a, std::vector<int>& ipiv) {
    ipiv.assign(a.n, 0);
    int info = -1;
    if constexpr (std::is_same_v<T, double>) f07adf_(&a.m, &a.n, a.data(), &a.ld, ipiv.data(), &info);
    else if constexpr (std::is_same_v<T, cplx>) f07arf_(&a.m, &a.n, a.data(), &a.ld, ipiv.data(), &info);
    else if constexpr (std::is_same_v<T, float>) f07aden_(&a.m, &a.n, a.data(), &a.ld, ipiv.data(), &info);
    else f07aren_(&a.m, &a.n, a.data(), &a.ld, ipiv.data(), &info);
    ASSERT_EQ(info, 0);
}

template <class T>
int solve(const char* trans, const Mat<T>& lu, const std::vector<int>& ipiv, Mat<T>& b) {
    int info = -99;
    const int n = lu.n;
    if constexpr (std::is_same_v<T, double>)
        f07aef_(trans, &n, &b.n, lu.data(), &lu.ld, ipiv.data(), b.data(), &b.ld, &info, 1);
    else if constexpr (std::is_same_v<T, cplx>)
        f07asf_(trans, &n, &b.n, lu.data(), &lu.ld, ipiv.data(), b.data(), &b.ld, &info, 1);
    else if constexpr (std::is_same_v<T, float>)
        f07aeen_(trans, &n, &b.n, lu.data(), &lu.ld, ipiv.data(), b.data(), &b.ld, &info, 1);
    else
        f07asen_(trans, &n, &b.n, lu.data(), &lu.ld, ipiv.data(), b.data(), &b.ld, &info, 1);
    return info;
}

struct Threads {
    explicit Threads(int k) : saved(omp_get_max_threads()) { omp_set_num_threads(k); }
    ~Threads() { omp_set_num_threads(saved); }
    int saved;
};

enum class Kind { Random, Graded, NearlySingular };
template <class T>
Mat<T> generate(Kind k, int n, std::uint64_t seed) {
    switch (k) {
        case Kind::Random: return qv::testing::conditioned<T>(n, n, 1e3, Spread::LogRandom, seed);
        case Kind::Graded: return qv::testing::graded<T>(n, n, 1e-6, 1e-3, seed);
        default: return qv::testing::nearly_singular<T>(n, 1e-9, seed);
    }
}

template <class T>
class LuSolve : public ::testing::Test {};
using SolveTypes = ::testing::Types<double, cplx, float, cplxf>;
TYPED_TEST_SUITE(LuSolve, SolveTypes);

TYPED_TEST(LuSolve, BackwardErrorForEveryTransAndMatrixKind) {
    using T = TypeParam;
    for (Kind kind : {Kind::Random, Kind::Graded, Kind::NearlySingular}) {
        for (int n : {1, 5, 130}) {
            Mat<T> a = generate<T>(kind, n, 100 + n), lu = a;
            std::vector<int> ipiv;
            factor(lu, ipiv);
            for (const char* trans : {"N", "T", "C", "n", "t", "c"}) {
                for (int nrhs : {1, 2, 9}) {
                    SCOPED_TRACE(::testing::Message() << "kind " << int(kind) << " n " << n << " trans " << trans
                                                      << " nrhs " << nrhs);
                    const Mat<T> b = qv::testing::random_matrix<T>(n, nrhs, 7 * nrhs + n);
                    Mat<T> x(n, nrhs, n + 3);
                    for (int j = 0; j < nrhs; ++j)
                        for (int i = 0; i < n; ++i) x(i, j) = b(i, j);
                    EXPECT_EQ(solve(trans, lu, ipiv, x), 0);
                    // Real data: 'C' is 'T'.
                    const char op = qv::testing::is_complex<T> ? static_cast<char>(std::toupper(trans[0]))
                                                               : (std::toupper(trans[0]) == 'N' ? 'N' : 'T');
                    EXPECT_LT(qv::testing::solve_ratio(op, a, x, b), 30.0);
                }
            }
        }
    }
}

// The same bits on 1, 2 and 7 threads (and more threads than columns); one
// right-hand side agrees with the first column of several.
TYPED_TEST(LuSolve, ThreadCountDoesNotChangeTheSolution) {
    using T = TypeParam;
    const int n = 300;
    Mat<T> lu = qv::testing::conditioned<T>(n, n, 1e4, Spread::Geometric, 5);
    std::vector<int> ipiv;
    factor(lu, ipiv);
    for (const char* trans : {"N", "T", "C"}) {
        for (int nrhs : {3, 70}) {
            const Mat<T> b = qv::testing::random_matrix<T>(n, nrhs, 3);
            std::vector<Mat<T>> got;
            for (int threads : {1, 2, 7, 8}) {
                Threads scope(threads);
                Mat<T> x = b;
                EXPECT_EQ(solve(trans, lu, ipiv, x), 0);
                got.push_back(x);
            }
            for (std::size_t k = 1; k < got.size(); ++k)
                EXPECT_EQ(std::memcmp(got[0].data(), got[k].data(), got[0].v.size() * sizeof(T)), 0)
                    << trans << " nrhs " << nrhs << " case " << k;
            Mat<T> one(n, 1);
            for (int i = 0; i < n; ++i) one(i, 0) = b(i, 0);
            EXPECT_EQ(solve(trans, lu, ipiv, one), 0);
            double diff = 0, size = 0;
            for (int i = 0; i < n; ++i) {
                diff = std::max(diff, static_cast<double>(std::abs(one(i, 0) - got[0](i, 0))));
                size = std::max(size, static_cast<double>(std::abs(got[0](i, 0))));
            }
            EXPECT_LE(diff, size * 1e4 * n * qv::testing::unit_roundoff<T>());
        }
    }
}

TYPED_TEST(LuSolve, ComplexConjugateTransposeDiffersFromTranspose) {
    using T = TypeParam;
    const int n = 6;
    Mat<T> lu = qv::testing::random_matrix<T>(n, n, 8);
    std::vector<int> ipiv;
    factor(lu, ipiv);
    Mat<T> xt = qv::testing::random_matrix<T>(n, 2, 9), xc = xt;
    solve("T", lu, ipiv, xt);
    solve("C", lu, ipiv, xc);
    const bool same = std::memcmp(xt.data(), xc.data(), xt.v.size() * sizeof(T)) == 0;
    EXPECT_EQ(same, !qv::testing::is_complex<T>);
}

TYPED_TEST(LuSolve, ZeroDiagonalOfUIsNotDetected) {
    using T = TypeParam;
    Mat<T> lu(2, 2);
    lu(0, 0) = T(1);
    lu(0, 1) = T(2);
    const std::vector<int> ipiv{1, 2};
    Mat<T> b(2, 2);
    b(0, 0) = b(1, 0) = b(0, 1) = b(1, 1) = T(1);
    EXPECT_EQ(solve("N", lu, ipiv, b), 0);
    EXPECT_FALSE(std::isfinite(std::abs(b(1, 0))));
}

TEST(Dgetrs, PublishedNamesAreTheEngines) {
    const int n = 50, nrhs = 4;
    Mat<double> lu = qv::testing::random_matrix<double>(n, n, 1);
    std::vector<int> ipiv;
    factor(lu, ipiv);
    Mat<double> b = qv::testing::random_matrix<double>(n, nrhs, 2), x = b;
    int info = -1;
    dgetrs_("T", &n, &nrhs, lu.data(), &lu.ld, ipiv.data(), b.data(), &b.ld, &info, 1);
    solve("T", lu, ipiv, x);
    EXPECT_EQ(std::memcmp(b.data(), x.data(), b.v.size() * sizeof(double)), 0);

    Mat<cplx> zl = qv::testing::random_matrix<cplx>(n, n, 1);
    factor(zl, ipiv);
    Mat<cplx> zb = qv::testing::random_matrix<cplx>(n, nrhs, 2), zx = zb;
    zgetrs_("C", &n, &nrhs, zl.data(), &zl.ld, ipiv.data(), zb.data(), &zb.ld, &info, 1);
    solve("C", zl, ipiv, zx);
    EXPECT_EQ(std::memcmp(zb.data(), zx.data(), zb.v.size() * sizeof(cplx)), 0);

}

TEST(Dgetrs, TraceLayerVendorBranchIsThePublishedName) {
    const int n = 30, nrhs = 3, yes = 1, sorder = 1;
    Mat<double> lu = qv::testing::random_matrix<double>(n, n, 1);
    std::vector<int> ipiv;
    factor(lu, ipiv);
    Mat<double> y = qv::testing::random_matrix<double>(n, nrhs, 2), yy = y;
    int info = -1;
    f07aeft_(&yes, &sorder, "N", &n, &nrhs, lu.data(), &lu.ld, ipiv.data(), y.data(), &y.ld, &info, 1);
    EXPECT_EQ(info, 0);
    solve("N", lu, ipiv, yy);
    EXPECT_EQ(std::memcmp(y.data(), yy.data(), y.v.size() * sizeof(double)), 0);
}

// A vendor routine that calls dgetrs by name reaches this library's export
// and gets a correct solve: the vendor's refinement of a transposed system.
TEST(Dgetrs, VendorCallersLandHere) {
    Dl_info where{};
    void* sym = dlsym(RTLD_DEFAULT, "dgetrs_");
    ASSERT_NE(sym, nullptr);
    ASSERT_NE(dladdr(sym, &where), 0);
    EXPECT_NE(std::string(where.dli_fname).find("qorvex"), std::string::npos) << where.dli_fname;

    using Gerfs = void(const char*, const int*, const int*, const double*, const int*, const double*, const int*,
                       const int*, const double*, const int*, double*, const int*, double*, double*, double*, int*,
                       int*, std::size_t);
    auto* gerfs = reinterpret_cast<Gerfs*>(qv::vendor::lookup("dgerfs_"));
    const int n = 40, nrhs = 3;
    const Mat<double> a = qv::testing::conditioned<double>(n, n, 1e5, Spread::Geometric, 4);
    Mat<double> lu = a;
    std::vector<int> ipiv;
    factor(lu, ipiv);
    const Mat<double> b = qv::testing::random_matrix<double>(n, nrhs, 6);
    Mat<double> x(n, nrhs);  // a poor start: refinement must solve
    std::vector<double> ferr(nrhs), berr(nrhs), work(3 * n);
    std::vector<int> iwork(n);
    int info = -1;
    gerfs("T", &n, &nrhs, a.data(), &a.ld, lu.data(), &lu.ld, ipiv.data(), b.data(), &b.ld, x.data(), &x.ld,
          ferr.data(), berr.data(), work.data(), iwork.data(), &info, 1);
    EXPECT_EQ(info, 0);
    EXPECT_LT(qv::testing::solve_ratio('T', a, x, b), 30.0);
}

struct BadSolve {
    const char* trans;
    int n, nrhs, lda, ldb, info;
};
constexpr BadSolve kBadSolve[] = {
    {"X", -1, -1, 0, 0, -1}, {"N", -1, 1, 1, 1, -2}, {"T", 2, -1, 2, 2, -3}, {"C", 3, 1, 2, 2, -5},
    {"c", 0, 3, 0, 1, -5},   {"t", 3, 1, 3, 2, -8},
};

TEST(LuSolveArgs, BadArgumentsInCheckOrderLeaveBUntouched) {
    qv::testing::reporter_silent();
    for (const BadSolve& c : kBadSolve) {
        SCOPED_TRACE(c.info);
        double a[9] = {}, b[9];
        cplx za[9] = {}, zb[9];
        float sa[9] = {}, sb[9];
        cplxf ca[9] = {}, cb[9];
        double p[3] = {1, 2, 3};
        const int ipiv[3] = {1, 2, 3};
        for (int k = 0; k < 9; ++k) {
            b[k] = 5;
            zb[k] = 5;
            sb[k] = 5;
            cb[k] = 5;
        }
        int info = 0;
        f07aef_(c.trans, &c.n, &c.nrhs, a, &c.lda, ipiv, b, &c.ldb, &info, 1);
        EXPECT_EQ(info, c.info);
        info = 0;
        dgetrs_(c.trans, &c.n, &c.nrhs, a, &c.lda, ipiv, b, &c.ldb, &info, 1);
        EXPECT_EQ(info, c.info);
        info = 0;
        f07asf_(c.trans, &c.n, &c.nrhs, za, &c.lda, ipiv, zb, &c.ldb, &info, 1);
        EXPECT_EQ(info, c.info);
        info = 0;
        f07aeen_(c.trans, &c.n, &c.nrhs, sa, &c.lda, ipiv, sb, &c.ldb, &info, 1);
        EXPECT_EQ(info, c.info);
        info = 0;
        f07asen_(c.trans, &c.n, &c.nrhs, ca, &c.lda, ipiv, cb, &c.ldb, &info, 1);
        EXPECT_EQ(info, c.info);
        info = 0;
        f07aegn_(c.trans, &c.n, &c.nrhs, a, &c.lda, p, b, &c.ldb, &info, 1);
        EXPECT_EQ(info, c.info);
        for (int k = 0; k < 9; ++k) {
            EXPECT_EQ(b[k], 5.0);
            EXPECT_EQ(zb[k], cplx(5.0));
            EXPECT_EQ(sb[k], 5.0f);
        }
    }
    // Empty systems: nothing read or written, INFO 0.
    const int zero = 0, three = 3, one = 1;
    double b = 5, a = 0;
    int info = -1;
    f07aef_("N", &zero, &three, &a, &one, nullptr, &b, &one, &info, 1);
    EXPECT_EQ(info, 0);
    f07aef_("N", &three, &zero, &a, &three, nullptr, &b, &three, &info, 1);
    EXPECT_EQ(info, 0);
    EXPECT_EQ(b, 5.0);
}

TEST(LuSolveArgsDeathTest, ReporterNamesTheRoutine) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const int n = 3, nrhs = 1, lda = 2;
    double a[9] = {}, b[9] = {}, p[3] = {};
    const int ipiv[3] = {1, 2, 3};
    int info;
    EXPECT_EXIT(
        {
            dup2(2, 1);
            f07aef_("N", &n, &nrhs, a, &lda, ipiv, b, &n, &info, 1);
        },
        ::testing::ExitedWithCode(0), "\\*\\* On entry to F07AEF/DGETRS parameter number  5 had an illegal value");
    EXPECT_EXIT(
        {
            dup2(2, 1);
            f07aegn_("X", &n, &nrhs, a, &n, p, b, &n, &info, 1);
        },
        ::testing::ExitedWithCode(0), "\\*\\* On entry to F07AEG        parameter number  1 had an illegal value");
}

// ---- plans and kernels -------------------------------------------------------

struct Plan {
    int imode, varn, vart, nb[4], rl[4];
};
template <auto F>
Plan plan(int n, int nthr) {
    Plan p{};
    const int nrhs = 5;
    F("N", &n, &nrhs, &nthr, &n, &n, &p.imode, &p.varn, &p.vart, &p.nb[0], &p.nb[1], &p.nb[2], &p.nb[3], &p.rl[0],
      &p.rl[1], &p.rl[2], &p.rl[3], 1);
    return p;
}

TEST(F07aern, BlockGrowsWithRowsPerThread) {
    EXPECT_EQ(plan<f07aern_>(400, 2).nb[0], 112);
    EXPECT_EQ(plan<f07aern_>(402, 2).nb[1], 224);
    EXPECT_EQ(plan<f07aern_>(800, 2).nb[2], 224);
    EXPECT_EQ(plan<f07aern_>(802, 2).nb[3], 448);
    const Plan r = plan<f07aern_>(10, 1);
    EXPECT_EQ(r.imode, 1);
    EXPECT_EQ(r.varn, 2);
    EXPECT_EQ(r.vart, 2);
    EXPECT_EQ(r.rl[0], 1);
    const Plan c = plan<f07asrn_>(10, 1);
    EXPECT_EQ(c.varn, 4);
    EXPECT_EQ(c.vart, 4);
    EXPECT_EQ(c.nb[2], 384);
    EXPECT_EQ(c.rl[3], 0);
}

template <class T>
class BlockedKernel : public ::testing::Test {};
using KernelTypes = ::testing::Types<double, cplx>;
TYPED_TEST_SUITE(BlockedKernel, KernelTypes);

template <class T>
void kernel(const char* uplo, const char* trans, const char* diag, int n, Mat<T>& b, const Mat<T>& a, int nb, int rl) {
    if constexpr (std::is_same_v<T, double>)
        f07aezn_(uplo, trans, diag, &n, &b.n, a.data(), &a.ld, b.data(), &b.ld, &nb, &nb, &nb, &nb, &rl, &rl, &rl, &rl,
                 1, 1, 1);
    else
        f07aszn_(uplo, trans, diag, &n, &b.n, a.data(), &a.ld, b.data(), &b.ld, &nb, &nb, &nb, &nb, &rl, &rl, &rl, &rl,
                 1, 1, 1);
}

// Both update orders, both sweeps and every block shape against the
// product: op(T) X = B to n eps.
TYPED_TEST(BlockedKernel, SolvesEveryCase) {
    using T = TypeParam;
    struct Shape {
        int n, nb;
    };
    for (const Shape s : {Shape{768, 384}, Shape{100, 384}, Shape{250, 64}, Shape{7, 3}}) {
        for (bool upper : {false, true}) {
            const Mat<T> t = qv::testing::triangular_dominant<T>(s.n, upper, 3 + s.n);
            for (const char* trans : {"N", "T", "C"}) {
                for (const char* diag : {"N", "U"}) {
                    const Mat<T> full = qv::testing::triangle(t, upper, diag[0] == 'U');
                    const Mat<T> b = qv::testing::random_matrix<T>(s.n, 5, 4);
                    Mat<T> left = b, right = b;
                    kernel(upper ? "U" : "L", trans, diag, s.n, left, t, s.nb, 0);
                    kernel(upper ? "U" : "L", trans, diag, s.n, right, t, s.nb, 1);
                    SCOPED_TRACE(::testing::Message() << s.n << "/" << s.nb << (upper ? " U " : " L ") << trans
                                                      << diag);
                    EXPECT_LT(qv::testing::solve_ratio(trans[0], full, left, b), 30.0);
                    EXPECT_LT(qv::testing::solve_ratio(trans[0], full, right, b), 30.0);
                }
            }
        }
    }
}

template <class T, class K>
std::vector<T> rows_after(K kernel_fn, int imode, const std::vector<int>& ipiv, int ncol) {
    const int m = static_cast<int>(ipiv.size()), k1 = 1;
    std::vector<T> b(static_cast<std::size_t>(m) * ncol);
    for (std::size_t k = 0; k < b.size(); ++k) b[k] = T(static_cast<double>(k));
    kernel_fn(&ncol, b.data(), &m, &k1, &m, ipiv.data(), &imode);
    return b;
}

TEST(F07aeyn, EveryMethodGivesTheSequentialResult) {
    // Rows (a, b, c) with IPIV = (3, 3, 3) become (b, c, a).
    for (int imode : {-1, 0, 1, 2, 3}) {
        const std::vector<double> r = rows_after<double>(f07aeyn_, imode, {3, 3, 3}, 1);
        EXPECT_EQ(r, (std::vector<double>{1, 2, 0})) << imode;
        const std::vector<cplx> z = rows_after<cplx>(f07asyn_, imode, {3, 3, 3}, 1);
        EXPECT_EQ(z[0], cplx(1)) << imode;
    }
    // Random valid pivots (i <= IPIV(i) <= m), odd and even m: all methods
    // agree, and backward undoes forward.
    qv::testing::Rng rng(17);
    for (int m : {9, 10}) {
        std::vector<int> ipiv(m);
        for (int i = 0; i < m; ++i) ipiv[i] = i + 1 + static_cast<int>(rng.uniform() * (m - i));
        const auto ref = rows_after<double>(f07aeyn_, 0, ipiv, 3);
        const auto fwd = rows_after<double>(f07advn_, 0, ipiv, 3);
        for (int imode : {1, 2}) {
            EXPECT_EQ(rows_after<double>(f07aeyn_, imode, ipiv, 3), ref);
            EXPECT_EQ(rows_after<double>(f07advn_, imode, ipiv, 3), fwd);
        }
        std::vector<double> b = fwd;
        const int ncol = 3, k1 = 1, imode = 2;
        f07aeyn_(&ncol, b.data(), &m, &k1, &m, ipiv.data(), &imode);
        for (std::size_t k = 0; k < b.size(); ++k) EXPECT_EQ(b[k], static_cast<double>(k));
    }
}

}  // namespace
