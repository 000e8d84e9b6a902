// Symmetric indefinite systems for the user: the simple and expert drivers
// on generated systems (residuals, RCOND against the exact condition, error
// bounds, reused factors, singular and nearly singular matrices), the
// condition engines' edge cases and re-entrancy, the library's own
// refinement against the vendor's, and the entries and trace layers.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include "common/matgen.hpp"
#include "common/qv_test.hpp"
#include "qorvex/f07_sym.h"
#include "qv/vendor_sym.hpp"

namespace {

using qv::testing::Mat;
using qv::testing::Spread;
using cplx = std::complex<double>;
constexpr double kEps = 0x1p-53;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
const int kYes = 1, kNo = 0, kOne = 1;

// One family: its element type, whether it is Hermitian, its entries.
template <class T, bool H> struct Fam;
template <> struct Fam<double, false> {
    static constexpr const char* name = "real symmetric";
    static constexpr int wmin = 3;
    static constexpr auto sv = f07maf_;
    static constexpr auto svx = f07mbf_;
    static constexpr auto trf = f07mdf_;
    static constexpr auto con = f07mgf_;
    static constexpr auto rfs = f07mhf_;
    static constexpr auto own = f07mhzn_;
    static constexpr auto spsv = f07paf_;
    static constexpr auto spsvx = f07pbf_;
    static constexpr auto sptrf = f07pdf_;
    static constexpr auto spcon = f07pgf_;
    static constexpr auto sprfs = f07phf_;
    static constexpr auto spown = f07phzn_;
};
template <> struct Fam<cplx, true> {
    static constexpr const char* name = "Hermitian";
    static constexpr int wmin = 2;
    static constexpr auto sv = f07mnf_;
    static constexpr auto svx = f07mpf_;
    static constexpr auto trf = f07mrf_;
    static constexpr auto con = f07muf_;
    static constexpr auto rfs = f07mvf_;
    static constexpr auto own = f07mvzn_;
    static constexpr auto spsv = f07pnf_;
    static constexpr auto spsvx = f07ppf_;
    static constexpr auto sptrf = f07prf_;
    static constexpr auto spcon = f07puf_;
    static constexpr auto sprfs = f07pvf_;
    static constexpr auto spown = f07pvzn_;
};
template <> struct Fam<cplx, false> {
    static constexpr const char* name = "complex symmetric";
    static constexpr int wmin = 2;
    static constexpr auto sv = f07nnf_;
    static constexpr auto svx = f07npf_;
    static constexpr auto trf = f07nrf_;
    static constexpr auto con = f07nuf_;
    static constexpr auto rfs = f07nvf_;
    static constexpr auto own = f07nvzn_;
    static constexpr auto spsv = f07qnf_;
    static constexpr auto spsvx = f07qpf_;
    static constexpr auto sptrf = f07qrf_;
    static constexpr auto spcon = f07quf_;
    static constexpr auto sprfs = f07qvf_;
    static constexpr auto spown = f07qvzn_;
};

template <class T> constexpr bool is_cplx = !std::is_same_v<T, double>;
// The auxiliary array: IWORK (real members) or RWORK (complex members).
template <class T> using Aux = std::conditional_t<is_cplx<T>, double, int>;

// Condition, refinement and expert driver calls in one shape for both
// storages and every family (complex members pass no IWORK to the
// condition routine).
template <class T, bool H>
struct Call {
    using F = Fam<T, H>;
    bool packed;
    int con(const char* u, int n, const T* a, int lda, const int* ipiv, double anorm, double* rcond, T* w, int* iw) {
        int info = -99;
        if constexpr (is_cplx<T>) {
            (void)iw;
            if (packed) F::spcon(u, &n, a, ipiv, &anorm, rcond, w, &info, 1);
            else F::con(u, &n, a, &lda, ipiv, &anorm, rcond, w, &info, 1);
        } else {
            if (packed) F::spcon(u, &n, a, ipiv, &anorm, rcond, w, iw, &info, 1);
            else F::con(u, &n, a, &lda, ipiv, &anorm, rcond, w, iw, &info, 1);
        }
        return info;
    }
    int refine(bool own, const char* u, int n, int nrhs, const T* a, int lda, const T* af, int ldaf, const int* ipiv,
               const T* b, int ldb, T* x, int ldx, double* ferr, double* berr, T* w, Aux<T>* aux) {
        int info = -99;
        if (packed) (own ? F::spown : F::sprfs)(u, &n, &nrhs, a, af, ipiv, b, &ldb, x, &ldx, ferr, berr, w, aux, &info, 1);
        else (own ? F::own : F::rfs)(u, &n, &nrhs, a, &lda, af, &ldaf, ipiv, b, &ldb, x, &ldx, ferr, berr, w, aux, &info, 1);
        return info;
    }
    int svx(const char* fact, const char* u, int n, int nrhs, const T* a, int lda, T* af, int ldaf, int* ipiv,
            const T* b, int ldb, T* x, int ldx, double* rcond, double* ferr, double* berr, T* w, int lwork,
            Aux<T>* aux) {
        int info = -99;
        if (packed) F::spsvx(fact, u, &n, &nrhs, a, af, ipiv, b, &ldb, x, &ldx, rcond, ferr, berr, w, aux, &info, 1, 1);
        else F::svx(fact, u, &n, &nrhs, a, &lda, af, &ldaf, ipiv, b, &ldb, x, &ldx, rcond, ferr, berr, w, &lwork, aux,
                    &info, 1, 1);
        return info;
    }
    int sv(const char* u, int n, int nrhs, T* a, int lda, int* ipiv, T* b, int ldb, T* w, int lwork) {
        int info = -99;
        if (packed) F::spsv(u, &n, &nrhs, a, ipiv, b, &ldb, &info, 1);
        else F::sv(u, &n, &nrhs, a, &lda, ipiv, b, &ldb, w, &lwork, &info, 1);
        return info;
    }
    int trf(const char* u, int n, T* a, int lda, int* ipiv) {
        int info = -99;
        std::vector<T> w(std::max(1, 64 * n));
        const int lwork = static_cast<int>(w.size());
        if (packed) F::sptrf(u, &n, a, ipiv, &info, 1);
        else F::trf(u, &n, a, &lda, ipiv, w.data(), &lwork, &info, 1);
        return info;
    }
};

// A matrix of the family with 2-norm condition `cond`: Q·diag(λ)·Qᴴ with
// eigenvalues of both signs; complex symmetric Q·diag(λ)·Qᵀ with Q real
// orthogonal and complex λ of the spread moduli.
template <class T, bool H>
Mat<T> system(int n, double cond, std::uint64_t seed) {
    if constexpr (H || !is_cplx<T>) {
        return qv::testing::hermitian_indefinite<T>(n, cond, Spread::Geometric, seed);
    } else {
        const std::vector<double> s = qv::testing::spread_values(n, cond, Spread::Geometric, seed);
        const Mat<double> q = qv::testing::random_unitary<double>(n, seed + 1);
        qv::testing::Rng rng(seed + 2);
        std::vector<cplx> lam(n);
        for (int i = 0; i < n; ++i) lam[i] = s[i] * rng.phase<cplx>();
        Mat<T> a(n, n);
        for (int j = 0; j < n; ++j)
            for (int i = 0; i <= j; ++i) {
                cplx v = 0;
                for (int k = 0; k < n; ++k) v += q(i, k) * lam[k] * q(j, k);
                a(i, j) = a(j, i) = v;
            }
        return a;
    }
}

// The storage a routine takes: the full array (the other triangle spoiled,
// so reading it shows) or the packed triangle.
template <class T>
std::vector<T> stored(const Mat<T>& a, bool upper, bool packed) {
    if (packed) return qv::testing::to_packed(a, upper);
    Mat<T> s = a;
    for (int j = 0; j < a.n; ++j)
        for (int i = 0; i < a.n; ++i)
            if (upper ? i > j : i < j) s(i, j) = T(1e30);
    return s.v;
}

// Exact 1-norm condition from the inverse computed column by column.
template <class T, bool H>
double kappa1(const Mat<T>& a) {
    const int n = a.n;
    Mat<T> f = a, inv(n, n);
    for (int i = 0; i < n; ++i) inv(i, i) = T(1);
    std::vector<int> ipiv(n);
    std::vector<T> w(64 * n);
    Call<T, H>{false}.sv("U", n, n, f.data(), n, ipiv.data(), inv.data(), n, w.data(), 64 * n);
    return qv::testing::norm1(a) * qv::testing::norm1(inv);
}

template <class T>
double max_abs(const T* x, int n) {
    double m = 0;
    for (int i = 0; i < n; ++i) m = std::max(m, std::abs(x[i]));
    return m;
}

template <class P>
struct SymDrv : ::testing::Test {};
template <class T, bool H> struct P {
    using Type = T;
    static constexpr bool herm = H;
};
using Families = ::testing::Types<P<double, false>, P<cplx, true>, P<cplx, false>>;
TYPED_TEST_SUITE(SymDrv, Families);

// ---- drivers on generated systems ------------------------------------------

TYPED_TEST(SymDrv, DriversSolveBoundAndReuseTheFactor) {
    using T = typename TypeParam::Type;
    constexpr bool H = TypeParam::herm;
    const int n = 37, nrhs = 3;
    const Mat<T> a = system<T, H>(n, 1e4, 11);
    const Mat<T> xt = qv::testing::random_matrix<T>(n, nrhs, 12);
    const Mat<T> b = qv::testing::multiply('N', a, 'N', xt);
    const double kap = kappa1<T, H>(a);
    for (const bool packed : {false, true})
        for (const bool upper : {true, false}) {
            SCOPED_TRACE(::testing::Message() << (Fam<T, H>::name) << (packed ? " packed " : " full ") << (upper ? "U" : "L"));
            Call<T, H> c{packed};
            const char* u = upper ? "U" : "L";
            const std::vector<T> as = stored(a, upper, packed);
            const int lda = packed ? 1 : n;
            // Simple driver.
            std::vector<T> f = as, w(64 * n);
            Mat<T> x = b;
            std::vector<int> ipiv(n);
            ASSERT_EQ(c.sv(u, n, nrhs, f.data(), lda, ipiv.data(), x.data(), n, w.data(), 64 * n), 0);
            EXPECT_LT(qv::testing::solve_ratio('N', a, x, b), 30.0);
            if (!packed) EXPECT_EQ(std::real(w[0]), 64.0 * n);
            // Expert driver, FACT = 'N'.
            std::vector<T> af(as.size()), we(64 * n);
            std::vector<Aux<T>> aux(n);
            Mat<T> xe(n, nrhs);
            double rcond = -1, ferr[nrhs], berr[nrhs];
            ASSERT_EQ(c.svx("N", u, n, nrhs, as.data(), lda, af.data(), lda, ipiv.data(), b.data(), n, xe.data(), n,
                            &rcond, ferr, berr, we.data(), 64 * n, aux.data()),
                      0);
            EXPECT_LT(qv::testing::solve_ratio('N', a, xe, b), 30.0);
            EXPECT_GT(rcond * kap, 0.1);
            EXPECT_LT(rcond * kap, 10.0);
            for (int j = 0; j < nrhs; ++j) {
                double err = 0;
                for (int i = 0; i < n; ++i) err = std::max(err, std::abs(xe(i, j) - xt(i, j)));
                EXPECT_LE(err / max_abs(xe.col(j), n), ferr[j]) << j;
                EXPECT_LT(ferr[j], 1e-6) << j;
                EXPECT_LE(berr[j], 8 * kEps) << j;
            }
            // FACT = 'F' with that factor: the same bits, AF and IPIV untouched.
            const std::vector<T> af0 = af;
            const std::vector<int> ipiv0 = ipiv;
            Mat<T> xf(n, nrhs);
            double rcondf = -1, ferrf[nrhs], berrf[nrhs];
            ASSERT_EQ(c.svx("f", u, n, nrhs, as.data(), lda, af.data(), lda, ipiv.data(), b.data(), n, xf.data(), n,
                            &rcondf, ferrf, berrf, we.data(), Fam<T, H>::wmin * n, aux.data()),
                      0);
            EXPECT_TRUE(qv::testing::same_bits(xf.v, xe.v));
            EXPECT_EQ(rcondf, rcond);
            EXPECT_TRUE(qv::testing::same_bits(af, af0));
            EXPECT_EQ(ipiv, ipiv0);
        }
}

// A zero row and column: INFO = i from the factorisation, RCOND = 0 and X
// untouched in the expert drivers, B untouched in the simple ones. A matrix
// of condition 1e18: INFO = N+1 with the solution still returned.
TYPED_TEST(SymDrv, SingularAndNearlySingular) {
    using T = typename TypeParam::Type;
    constexpr bool H = TypeParam::herm;
    const int n = 9;
    Mat<T> a = system<T, H>(n, 10, 21);
    for (int i = 0; i < n; ++i) a(i, 4) = a(4, i) = T(0);
    const Mat<T> b = qv::testing::random_matrix<T>(n, 1, 22);
    for (const bool packed : {false, true})
        for (const bool upper : {true, false}) {
            SCOPED_TRACE(::testing::Message() << (packed ? "packed " : "full ") << (upper ? "U" : "L"));
            Call<T, H> c{packed};
            const char* u = upper ? "U" : "L";
            const std::vector<T> as = stored(a, upper, packed);
            const int lda = packed ? 1 : n;
            std::vector<T> af(as.size()), w(64 * n), f = as;
            std::vector<Aux<T>> aux(n);
            std::vector<int> ipiv(n);
            Mat<T> x(n, 1), bb = b;
            for (auto& v : x.v) v = T(7);
            double rcond = -1, ferr = -1, berr = -1;
            const int info = c.svx("N", u, n, 1, as.data(), lda, af.data(), lda, ipiv.data(), b.data(), n, x.data(),
                                   n, &rcond, &ferr, &berr, w.data(), 64 * n, aux.data());
            EXPECT_GT(info, 0);
            EXPECT_LE(info, n);
            EXPECT_EQ(rcond, 0.0);
            EXPECT_EQ(ferr, -1.0);
            for (auto& v : x.v) EXPECT_EQ(v, T(7));
            EXPECT_EQ(c.sv(u, n, 1, f.data(), lda, ipiv.data(), bb.data(), n, w.data(), 64 * n), info);
            EXPECT_TRUE(qv::testing::same_bits(bb.v, b.v));
        }
    // The generated system with one eigenvalue pulled to -2⁻⁷⁰ along a
    // coordinate: no zero pivot, but RCOND far below ε.
    Mat<T> s = system<T, H>(n, 10, 23);
    for (int i = 0; i < n; ++i) s(i, 3) = s(3, i) = T(0);
    s(3, 3) = T(-0x1p-70);
    for (const bool packed : {false, true}) {
        Call<T, H> c{packed};
        const std::vector<T> as = stored(s, true, packed);
        const int lda = packed ? 1 : n;
        std::vector<T> af(as.size()), w(64 * n);
        std::vector<Aux<T>> aux(n);
        std::vector<int> ipiv(n);
        Mat<T> x(n, 1);
        double rcond = -1, ferr = -1, berr = -1;
        EXPECT_EQ(c.svx("N", "U", n, 1, as.data(), lda, af.data(), lda, ipiv.data(), b.data(), n, x.data(), n, &rcond,
                        &ferr, &berr, w.data(), 64 * n, aux.data()),
                  n + 1);
        EXPECT_GT(rcond, 0.0);
        EXPECT_LT(rcond, kEps);
        EXPECT_GE(ferr, 0.0);
        EXPECT_GE(berr, 0.0);
    }
}

// Workspace: the simple driver's N·NB (1 for N = 0) on a query and again
// after a short WORK; the expert driver's minimum for FACT = 'F', the
// larger of it and N·NB for 'N'; the packed drivers take no WORK length.
TYPED_TEST(SymDrv, WorkspaceQueries) {
    using T = typename TypeParam::Type;
    constexpr bool H = TypeParam::herm;
    using F = Fam<T, H>;
    const int n = 80, m1 = -1, zero = 0, one = 1;
    T w[2] = {T(-5), T(-5)};
    int info = -9, ipiv[1];
    T a[1], b[1];
    F::sv("U", &n, &one, a, &n, ipiv, b, &n, w, &m1, &info, 1);
    EXPECT_EQ(info, 0);
    EXPECT_EQ(w[0], T(64.0 * n));
    F::sv("L", &zero, &one, a, &one, ipiv, b, &one, w, &m1, &info, 1);
    EXPECT_EQ(w[0], T(1));
    Call<T, H> c{false};
    double rcond = -7, fe[1], be[1];
    Aux<T> aux[1];
    EXPECT_EQ(c.svx("F", "U", n, 1, a, n, a, n, ipiv, b, n, b, n, &rcond, fe, be, w, -1, aux), 0);
    EXPECT_EQ(w[0], T(F::wmin * n));
    EXPECT_EQ(rcond, -7.0);
    EXPECT_EQ(c.svx("N", "U", n, 1, a, n, a, n, ipiv, b, n, b, n, &rcond, fe, be, w, -1, aux), 0);
    EXPECT_EQ(w[0], T(64.0 * n));
    EXPECT_EQ(c.svx("F", "U", 0, 1, a, 1, a, 1, ipiv, b, 1, b, 1, &rcond, fe, be, w, -1, aux), 0);
    EXPECT_EQ(w[0], T(1));
    // A short WORK still factorises (unblocked) and reports N·NB on return.
    const int m = 70;
    Mat<T> s = system<T, H>(m, 100, 31), bb = qv::testing::random_matrix<T>(m, 1, 32), x = bb;
    std::vector<int> piv(m);
    std::vector<T> ws(5);
    EXPECT_EQ(c.sv("L", m, 1, s.data(), m, piv.data(), x.data(), m, ws.data(), 5), 0);
    EXPECT_EQ(ws[0], T(64.0 * m));
    EXPECT_LT(qv::testing::solve_ratio('N', system<T, H>(m, 100, 31), x, bb), 30.0);
}

// ---- condition engines -----------------------------------------------------

TYPED_TEST(SymDrv, ConditionEdgeCases) {
    using T = typename TypeParam::Type;
    constexpr bool H = TypeParam::herm;
    for (const bool packed : {false, true}) {
        SCOPED_TRACE(packed ? "packed" : "full");
        Call<T, H> c{packed};
        std::vector<T> w(8, T(3));
        int iw[4];
        double rcond = -1;
        const int ip1[4] = {1, 2, 3, 4};
        T one[1] = {T(1)};
        // N = 0 gives 1 even with ANORM = 0.
        EXPECT_EQ(c.con("U", 0, one, 1, ip1, 0.0, &rcond, w.data(), iw), 0);
        EXPECT_EQ(rcond, 1.0);
        // ANORM = 0: 0 without the estimator (WORK untouched).
        EXPECT_EQ(c.con("L", 1, one, 1, ip1, 0.0, &rcond, w.data(), iw), 0);
        EXPECT_EQ(rcond, 0.0);
        EXPECT_EQ(w[0], T(3));
        // NaN ANORM: no error, RCOND NaN.
        EXPECT_EQ(c.con("L", 1, one, 1, ip1, kNaN, &rcond, w.data(), iw), 0);
        EXPECT_TRUE(std::isnan(rcond));
        // N = 1, d = -4: RCOND = 1.
        T d[1] = {T(-4)};
        EXPECT_EQ(c.con("U", 1, d, 1, ip1, 4.0, &rcond, w.data(), iw), 0);
        EXPECT_NEAR(rcond, 1.0, 4 * kEps);
        // An exactly zero 1 by 1 block at each position of a diagonal D of
        // order 4: RCOND = 0 and no solve; a complex diagonal element with
        // only an imaginary part is no zero block (complex symmetric).
        for (const bool upper : {true, false})
            for (int z = 0; z < 4; ++z) {
                Mat<T> dm(4, 4);
                for (int i = 0; i < 4; ++i) dm(i, i) = T(i == z ? 0.0 : 2.0);
                const std::vector<T> ds = stored(dm, upper, packed);
                std::fill(w.begin(), w.end(), T(3));
                EXPECT_EQ(c.con(upper ? "U" : "L", 4, ds.data(), 4, ip1, 2.0, &rcond, w.data(), iw), 0);
                EXPECT_EQ(rcond, 0.0) << z;
                EXPECT_EQ(w[0], T(3));
                if constexpr (is_cplx<T> && !H) {
                    dm(z, z) = T(0.0, 2.0);
                    const std::vector<T> di = stored(dm, upper, packed);
                    EXPECT_EQ(c.con(upper ? "U" : "L", 4, di.data(), 4, ip1, 2.0, &rcond, w.data(), iw), 0);
                    EXPECT_NEAR(rcond, 1.0, 8 * kEps) << z;
                }
            }
        // A zero diagonal inside a 2 by 2 block does not stop the estimate:
        // D = [0 1; 1 0] (IPIV -2, -2 for 'U'; -1, -1 for 'L'... both codes
        // use the row of the block's other end).
        Mat<T> blk(2, 2);
        blk(0, 1) = blk(1, 0) = T(1);
        for (const bool upper : {true, false}) {
            const std::vector<T> bs = stored(blk, upper, packed);
            const int ip[2] = {upper ? -1 : -2, upper ? -1 : -2};
            EXPECT_EQ(c.con(upper ? "U" : "L", 2, bs.data(), 2, ip, 1.0, &rcond, w.data(), iw), 0);
            EXPECT_NEAR(rcond, 1.0, 8 * kEps);
        }
    }
}

// Against the vendor's condition routines on factored matrices, and two
// estimates at once on two threads giving what each gives alone.
TYPED_TEST(SymDrv, ConditionMatchesVendorAndIsReentrant) {
    using T = typename TypeParam::Type;
    constexpr bool H = TypeParam::herm;
    const int n = 60;
    for (const bool packed : {false, true}) {
        Call<T, H> c{packed};
        const Mat<T> a1 = system<T, H>(n, 1e3, 41), a2 = system<T, H>(n, 1e7, 42);
        std::vector<T> f1 = stored(a1, true, packed), f2 = stored(a2, false, packed);
        std::vector<int> p1(n), p2(n);
        const int lda = packed ? 1 : n;
        ASSERT_EQ(c.trf("U", n, f1.data(), lda, p1.data()), 0);
        ASSERT_EQ(c.trf("L", n, f2.data(), lda, p2.data()), 0);
        const double n1 = qv::testing::norm1(a1), n2 = qv::testing::norm1(a2);
        auto est = [&](bool first) {
            std::vector<T> w(2 * n);
            std::vector<int> iw(n);
            double r = -1;
            if (first) c.con("U", n, f1.data(), lda, p1.data(), n1, &r, w.data(), iw.data());
            else c.con("L", n, f2.data(), lda, p2.data(), n2, &r, w.data(), iw.data());
            return r;
        };
        const double r1 = est(true), r2 = est(false);
        const double ratio = r1 * kappa1<T, H>(a1);
        EXPECT_GT(ratio, 0.1);
        EXPECT_LT(ratio, 10.0);
        // The vendor's estimate through the trace layer's CALL_VENDOR branch.
        std::vector<T> w(2 * n);
        std::vector<int> iw(n);
        double rv = -1;
        int info = -9;
        const int ld = n;
        if constexpr (!is_cplx<T>) {
            if (packed) f07pgft_(&kYes, &kOne, "U", &n, f1.data(), p1.data(), &n1, &rv, w.data(), iw.data(), &info, 1);
            else f07mgft_(&kYes, &kOne, "U", &n, f1.data(), &ld, p1.data(), &n1, &rv, w.data(), iw.data(), &info, 1);
        } else if constexpr (H) {
            if (packed) f07puft_(&kYes, &kOne, "U", &n, f1.data(), p1.data(), &n1, &rv, w.data(), &info, 1);
            else f07muft_(&kYes, &kOne, "U", &n, f1.data(), &ld, p1.data(), &n1, &rv, w.data(), &info, 1);
        } else {
            if (packed) f07quft_(&kYes, &kOne, "U", &n, f1.data(), p1.data(), &n1, &rv, w.data(), &info, 1);
            else f07nuft_(&kYes, &kOne, "U", &n, f1.data(), &ld, p1.data(), &n1, &rv, w.data(), &info, 1);
        }
        EXPECT_EQ(info, 0);
        EXPECT_NEAR(r1, rv, 1e-10 * rv);
        for (int round = 0; round < 20; ++round) {
            double t1 = 0, t2 = 0;
            std::thread th([&] { t1 = est(true); });
            t2 = est(false);
            th.join();
            ASSERT_EQ(t1, r1);
            ASSERT_EQ(t2, r2);
        }
    }
}

// ---- the library's own refinement --------------------------------------------

// The same inputs to the own routine and the vendor engine: BERR within a
// few ulps, FERR close, X improved alike.
TYPED_TEST(SymDrv, OwnRefinementAgreesWithVendor) {
    using T = typename TypeParam::Type;
    constexpr bool H = TypeParam::herm;
    const int n = 45, nrhs = 2;
    const Mat<T> a = system<T, H>(n, 1e6, 51);
    const Mat<T> b = qv::testing::random_matrix<T>(n, nrhs, 52);
    for (const bool packed : {false, true})
        for (const bool upper : {true, false}) {
            SCOPED_TRACE(::testing::Message() << (packed ? "packed " : "full ") << (upper ? "U" : "L"));
            Call<T, H> c{packed};
            const char* u = upper ? "U" : "L";
            const std::vector<T> as = stored(a, upper, packed);
            std::vector<T> af = as;
            std::vector<int> ipiv(n);
            const int lda = packed ? 1 : n;
            ASSERT_EQ(c.trf(u, n, af.data(), lda, ipiv.data()), 0);
            // A rough X: the solve perturbed in its last digits.
            Mat<T> x0 = b;
            {
                std::vector<T> f = as, w(64 * n);
                std::vector<int> p(n);
                c.sv(u, n, nrhs, f.data(), lda, p.data(), x0.data(), n, w.data(), 64 * n);
                for (auto& v : x0.v) v *= (1 + 1e-9);
            }
            Mat<T> xo = x0, xv = x0;
            double fo[nrhs], bo[nrhs], fv[nrhs], bv[nrhs];
            std::vector<T> w(3 * n);
            std::vector<Aux<T>> aux(n);
            EXPECT_EQ(c.refine(true, u, n, nrhs, as.data(), lda, af.data(), lda, ipiv.data(), b.data(), n, xo.data(),
                               n, fo, bo, w.data(), aux.data()),
                      0);
            EXPECT_EQ(c.refine(false, u, n, nrhs, as.data(), lda, af.data(), lda, ipiv.data(), b.data(), n,
                               xv.data(), n, fv, bv, w.data(), aux.data()),
                      0);
            for (int j = 0; j < nrhs; ++j) {
                EXPECT_LE(std::abs(bo[j] - bv[j]), 8 * kEps * bv[j] + 1e-300) << bo[j] << " " << bv[j];
                EXPECT_NEAR(fo[j], fv[j], 0.5 * fv[j]) << j;
            }
            EXPECT_LT(qv::testing::solve_ratio('N', a, xo, b), 30.0);
            double dx = 0;
            for (int k = 0; k < n * nrhs; ++k) dx = std::max(dx, std::abs(xo.v[k] - xv.v[k]) / std::abs(xv.v[k]));
            EXPECT_LT(dx, 1e-9);
        }
}

// N = 0 clears the bounds; NRHS = 0 writes nothing; an exact X keeps its
// bits, BERR = 0 and FERR = 2(N+1)ε exactly for a diagonal A of powers of
// two (weights (N+1)ε(|A||x| + |b|)); a zero row of A with a zero b entry
// leaves that component out of BERR.
TYPED_TEST(SymDrv, OwnRefinementEdgeCases) {
    using T = typename TypeParam::Type;
    constexpr bool H = TypeParam::herm;
    for (const bool packed : {false, true}) {
        SCOPED_TRACE(packed ? "packed" : "full");
        Call<T, H> c{packed};
        double ferr[3] = {5, 5, 5}, berr[3] = {5, 5, 5};
        T dummy[4] = {};
        int ip[4] = {1, 2, 3, 4};
        Aux<T> aux[4];
        EXPECT_EQ(c.refine(true, "U", 0, 3, dummy, 1, dummy, 1, ip, dummy, 1, dummy, 1, ferr, berr, dummy, aux), 0);
        for (int j = 0; j < 3; ++j) EXPECT_TRUE(ferr[j] == 0.0 && berr[j] == 0.0);
        ferr[0] = berr[0] = 5;
        EXPECT_EQ(c.refine(true, "U", 2, 0, dummy, 2, dummy, 2, ip, dummy, 2, dummy, 2, ferr, berr, dummy, aux), 0);
        EXPECT_TRUE(ferr[0] == 5.0 && berr[0] == 5.0);

        const int n = 4;
        Mat<T> d(n, n), x(n, 1), b(n, 1);
        const double dv[4] = {2, -4, 0.5, 8}, xv[4] = {1, -3, 0.25, 2};
        for (int i = 0; i < n; ++i) {
            d(i, i) = T(dv[i]);
            x(i, 0) = T(xv[i]);
            b(i, 0) = T(dv[i] * xv[i]);
        }
        for (const bool upper : {true, false}) {
            const std::vector<T> ds = stored(d, upper, packed);
            Mat<T> xx = x;
            std::vector<T> w(3 * n);
            double fe = -1, be = -1;
            EXPECT_EQ(c.refine(true, upper ? "U" : "L", n, 1, ds.data(), n, ds.data(), n, ip, b.data(), n, xx.data(),
                               n, &fe, &be, w.data(), aux),
                      0);
            EXPECT_TRUE(qv::testing::same_bits(xx.v, x.v));
            EXPECT_EQ(be, 0.0);
            EXPECT_EQ(fe, 2 * (n + 1) * kEps);
        }
        // Row and column 2 of A zero, b(2) = 0; the factor of A + e2e2ᵀ.
        Mat<T> z = d, zf = d;
        z(1, 1) = T(0);
        zf(1, 1) = T(1);
        b(1, 0) = T(0);
        x(1, 0) = T(0);
        const std::vector<T> zs = stored(z, true, packed), zfs = stored(zf, true, packed);
        std::vector<T> w(3 * n);
        double fe = -1, be = -1;
        EXPECT_EQ(c.refine(true, "U", n, 1, zs.data(), n, zfs.data(), n, ip, b.data(), n, x.data(), n, &fe, &be,
                           w.data(), aux),
                  0);
        EXPECT_EQ(be, 0.0);
        EXPECT_TRUE(std::isfinite(fe));
    }
}

// ---- layers ----------------------------------------------------------------

// Bad arguments through the entries, reporter silent: INFO = -i in check
// order, nothing written.
TEST(SymDrvArgs, BadArgumentsPerFamily) {
    qv::testing::reporter_silent();
    double a[16] = {}, w[16] = {}, b[16] = {}, x[16] = {}, rc = 7, fe[2] = {7, 7}, be[2] = {7, 7};
    int ipiv[4] = {1, 2, 3, 4}, iw[4], info = 0;
    cplx za[16] = {}, zw[16] = {}, zb[16] = {}, zx[16] = {};
    double rw[8];
    struct Row { const char *fact, *uplo; int n, nrhs, lda, ldaf, ldb, ldx, lwork; double anorm; int sv, svx, spsv, spsvx, con, spcon, rfs, sprfs, trf, trs, tri; };
    const Row rows[] = {
        {"N", "x", 2, 1, 2, 2, 2, 2, 8, 1, -1, -2, -1, -2, -1, -1, -1, -1, -1, -1, -1},
        {"X", "U", 2, 1, 2, 2, 2, 2, 8, 1, 0, -1, 0, -1, 0, 0, 0, 0, 0, 0, 0},
        {"N", "U", -1, 1, 2, 2, 2, 2, 8, 1, -2, -3, -2, -3, -2, -2, -2, -2, -2, -2, -2},
        {"N", "L", 2, -1, 2, 2, 2, 2, 8, 1, -3, -4, -3, -4, 0, 0, -3, -3, 0, -3, 0},
        {"F", "L", 2, 1, 1, 2, 2, 2, 8, 1, -5, -6, 0, 0, -4, 0, -5, 0, -4, -5, -4},
        {"F", "L", 2, 1, 2, 1, 2, 2, 8, 1, 0, -8, 0, 0, 0, 0, -7, 0, 0, 0, 0},
        {"N", "u", 2, 1, 2, 2, 1, 2, 8, 1, -8, -11, -7, -9, 0, 0, -10, -8, 0, -8, 0},
        {"n", "u", 2, 1, 2, 2, 2, 1, 8, 1, 0, -13, 0, -11, 0, 0, -12, -10, 0, 0, 0},
        {"N", "U", 2, 1, 2, 2, 2, 2, 0, -1, -10, -18, 0, 0, -6, -5, 0, 0, -7, 0, 0},
        {"F", "U", 2, 1, 2, 2, 2, 2, 3, 0, 0, -18, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {"F", "U", -1, 1, 2, 2, 2, 2, -1, 0, -2, -3, -2, -3, -2, -2, -2, -2, -2, -2, -2},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(::testing::Message() << r.fact << r.uplo << " n=" << r.n << " nrhs=" << r.nrhs << " lda="
                                          << r.lda << " ldaf=" << r.ldaf << " ldb=" << r.ldb << " ldx=" << r.ldx
                                          << " lwork=" << r.lwork);
        auto check = [&](int expect, auto&& call) {
            if (expect == 0) return;
            info = 99;
            call();
            EXPECT_EQ(info, expect);
        };
        check(r.sv, [&] { f07maf_(r.uplo, &r.n, &r.nrhs, a, &r.lda, ipiv, b, &r.ldb, w, &r.lwork, &info, 1); });
        check(r.sv, [&] { f07mnf_(r.uplo, &r.n, &r.nrhs, za, &r.lda, ipiv, zb, &r.ldb, zw, &r.lwork, &info, 1); });
        check(r.svx, [&] {
            f07mbf_(r.fact, r.uplo, &r.n, &r.nrhs, a, &r.lda, a, &r.ldaf, ipiv, b, &r.ldb, x, &r.ldx, &rc, fe, be, w,
                    &r.lwork, iw, &info, 1, 1);
        });
        check(r.svx, [&] {
            f07npf_(r.fact, r.uplo, &r.n, &r.nrhs, za, &r.lda, za, &r.ldaf, ipiv, zb, &r.ldb, zx, &r.ldx, &rc, fe, be,
                    zw, &r.lwork, rw, &info, 1, 1);
        });
        check(r.spsv, [&] { f07qnf_(r.uplo, &r.n, &r.nrhs, za, ipiv, zb, &r.ldb, &info, 1); });
        check(r.spsvx, [&] {
            f07pbf_(r.fact, r.uplo, &r.n, &r.nrhs, a, a, ipiv, b, &r.ldb, x, &r.ldx, &rc, fe, be, w, iw, &info, 1, 1);
        });
        check(r.con, [&] { f07mgf_(r.uplo, &r.n, a, &r.lda, ipiv, &r.anorm, &rc, w, iw, &info, 1); });
        check(r.con, [&] { f07muf_(r.uplo, &r.n, za, &r.lda, ipiv, &r.anorm, &rc, zw, &info, 1); });
        check(r.spcon, [&] { f07quf_(r.uplo, &r.n, za, ipiv, &r.anorm, &rc, zw, &info, 1); });
        check(r.rfs, [&] {
            f07mhzn_(r.uplo, &r.n, &r.nrhs, a, &r.lda, a, &r.ldaf, ipiv, b, &r.ldb, x, &r.ldx, fe, be, w, iw, &info, 1);
        });
        check(r.rfs, [&] {
            f07nvzn_(r.uplo, &r.n, &r.nrhs, za, &r.lda, za, &r.ldaf, ipiv, zb, &r.ldb, zx, &r.ldx, fe, be, zw, rw,
                     &info, 1);
        });
        check(r.sprfs, [&] {
            f07pvzn_(r.uplo, &r.n, &r.nrhs, za, za, ipiv, zb, &r.ldb, zx, &r.ldx, fe, be, zw, rw, &info, 1);
        });
        check(r.trf, [&] { f07mdf_(r.uplo, &r.n, a, &r.lda, ipiv, w, &r.lwork, &info, 1); });
        check(r.trs, [&] { f07nsf_(r.uplo, &r.n, &r.nrhs, za, &r.lda, ipiv, zb, &r.ldb, &info, 1); });
        check(r.tri, [&] { f07mwf_(r.uplo, &r.n, za, &r.lda, ipiv, zw, &info, 1); });
        EXPECT_EQ(rc, 7.0);
        EXPECT_TRUE(fe[0] == 7.0 && be[0] == 7.0 && ipiv[0] == 1 && a[0] == 0.0 && x[0] == 0.0);
    }
}

// One message line per driver family; the simple drivers' names end in a
// blank.
TEST(SymDrvArgsDeathTest, DriverMessageLines) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const int n = 2, nrhs = 1, lda = 2, ldb = 1, lwork = -1;
    double a[4] = {}, b[2] = {}, w[8] = {}, rc, fe[1], be[1];
    cplx za[4] = {}, zb[2] = {}, zw[8] = {};
    double rw[2];
    int ipiv[2] = {1, 2}, iw[2], info = 0;
    EXPECT_EXIT(
        {
            dup2(2, 1);
            f07maf_("U", &n, &nrhs, a, &lda, ipiv, b, &ldb, w, &lwork, &info, 1);
        },
        ::testing::ExitedWithCode(0), " \\*\\* On entry to F07MAF/DSYSV  parameter number  8 had an illegal value");
    EXPECT_EXIT(
        {
            dup2(2, 1);
            f07mpf_("N", "U", &n, &nrhs, za, &lda, za, &lda, ipiv, zb, &lda, zb, &ldb, &rc, fe, be, zw, &lwork, rw,
                    &info, 1, 1);
        },
        ::testing::ExitedWithCode(0), " \\*\\* On entry to F07MPF/ZHESVX parameter number 13 had an illegal value");
    EXPECT_EXIT(
        {
            dup2(2, 1);
            f07pnf_("U", &n, &nrhs, za, ipiv, zb, &ldb, &info, 1);
        },
        ::testing::ExitedWithCode(0), " \\*\\* On entry to F07PNF/ZHPSV  parameter number  7 had an illegal value");
    EXPECT_EXIT(
        {
            dup2(2, 1);
            f07pbf_("T", "U", &n, &nrhs, a, a, ipiv, b, &lda, b, &lda, &rc, fe, be, w, iw, &info, 1, 1);
        },
        ::testing::ExitedWithCode(0), " \\*\\* On entry to F07PBF/DSPSVX parameter number  1 had an illegal value");
}

// The trace of one member of each family, N = 0 (the extents of empty
// arrays), through the entries with long character arguments.
TEST(SymDrvTrace, GoldenTextOfEachFamily) {
    const int zero = 0, one = 1, lda = 1, lwork = 1;
    double a[1] = {2}, b[1] = {3}, x[1] = {4}, w[3] = {5, 5, 5}, anorm = 0, rc = 9, fe[1] = {6}, be[1] = {6};
    cplx za[1] = {cplx(1, 2)}, zw[2] = {};
    int ipiv[1] = {1}, iw[1] = {0}, info = -1;
    std::string out;
    {
        qv::testing::TraceOn on;
        out = qv::testing::capture_stdout([&] {
            f07maf_("Upper", &zero, &one, a, &lda, ipiv, b, &lda, w, &lwork, &info, 5);
            f07mbf_("Fact", "Lower", &zero, &one, a, &lda, a, &lda, ipiv, b, &lda, x, &lda, &rc, fe, be, w, &lwork,
                    iw, &info, 4, 5);
            f07mrf_("U", &zero, za, &lda, ipiv, zw, &lwork, &info, 1);
            f07mef_("L", &zero, &one, a, &lda, ipiv, b, &lda, &info, 1);
            f07mgf_("U", &zero, a, &lda, ipiv, &anorm, &rc, w, iw, &info, 1);
            f07phf_("U", &zero, &one, a, a, ipiv, b, &lda, x, &lda, fe, be, w, iw, &info, 1);
            f07qwf_("L", &zero, za, ipiv, zw, &info, 1);
            f07pdf_("U", &zero, a, ipiv, &info, 1);
        });
    }
    EXPECT_EQ(info, 0);
    EXPECT_EQ(out, qv::testing::golden("f07_symdrv_trace.txt"));
}

// Extents of bad dimensions, reporter silent: a negative LDA shows A with
// no rows, a negative LWORK one WORK element, a negative N no IPIV of the
// packed factorisation and no WORK of the condition routine, and AP one
// element.
TEST(SymDrvTrace, ExtentsOfBadDimensions) {
    qv::testing::reporter_silent();
    const int n = 2, neg = -1, mlda = -1, lwork = -3;
    double a[4] = {1, 2, 3, 4}, w[4] = {9, 9, 9, 9}, anorm = 1, rc = 0;
    int ipiv[2] = {1, 2}, iw[2], info = 0;
    std::string out;
    {
        qv::testing::TraceOn on;
        out = qv::testing::capture_stdout([&] {
            f07mdf_("U", &n, a, &mlda, ipiv, w, &lwork, &info, 1);
            EXPECT_EQ(info, -4);
            f07pdf_("L", &neg, a, ipiv, &info, 1);
            EXPECT_EQ(info, -2);
            f07pgf_("L", &neg, a, ipiv, &anorm, &rc, w, iw, &info, 1);
            EXPECT_EQ(info, -2);
        });
    }
    const std::vector<std::string> l = qv::testing::lines(out);
    auto after = [&](const std::string& first, const std::string& next, std::size_t from) {
        for (std::size_t k = from; k + 1 < l.size(); ++k)
            if (l[k] == first) return l[k + 1].rfind(next, 0) == 0 ? k + 1 : std::string::npos;
        return std::string::npos;
    };
    const std::size_t e1 = after("    A", "       Extent is zero in dimension", 0);
    EXPECT_NE(e1, std::string::npos);
    EXPECT_NE(out.find(qv::testing::trace_line("WORK(1)", " 9.000000000000000E+00")), std::string::npos);
    EXPECT_EQ(out.find("WORK(2)"), std::string::npos);
    const std::size_t pd = out.find("F07PDFT");
    ASSERT_NE(pd, std::string::npos);
    EXPECT_NE(out.find("    AP(1) ", pd), std::string::npos);
    EXPECT_NE(out.find("    IPIV\n       Extent is zero in dimension", pd), std::string::npos);
    const std::size_t pg = out.find("F07PGFT");
    ASSERT_NE(pg, std::string::npos);
    EXPECT_NE(out.find("    WORK\n       Extent is zero in dimension", pg), std::string::npos);
    EXPECT_NE(out.find("    IWORK\n       Extent is zero in dimension", pg), std::string::npos);
}

// CALL_VENDOR through one trace layer per family gives the vendor's result,
// which agrees with the engine's.
TEST(SymDrvTrace, VendorBranchPerFamily) {
    const int n = 7, nrhs = 2;
    const Mat<double> a = system<double, false>(n, 50, 61);
    const Mat<cplx> z = system<cplx, true>(n, 50, 62), s = system<cplx, false>(n, 50, 63);
    const Mat<double> b = qv::testing::random_matrix<double>(n, nrhs, 64);
    const Mat<cplx> zb = qv::testing::random_matrix<cplx>(n, nrhs, 65);
    const int lwork = 64 * n;
    // SV (real, full).
    {
        Mat<double> a1 = a, a2 = a, b1 = b, b2 = b;
        std::vector<int> p1(n), p2(n);
        std::vector<double> w(lwork);
        int i1 = -1, i2 = -1;
        f07maft_(&kNo, &kOne, "U", &n, &nrhs, a1.data(), &n, p1.data(), b1.data(), &n, w.data(), &lwork, &i1, 1);
        f07maft_(&kYes, &kOne, "U", &n, &nrhs, a2.data(), &n, p2.data(), b2.data(), &n, w.data(), &lwork, &i2, 1);
        EXPECT_EQ(i1, 0);
        EXPECT_EQ(i2, 0);
        EXPECT_EQ(p1, p2);
        for (int k = 0; k < n * nrhs; ++k) EXPECT_NEAR(b1.v[k], b2.v[k], 1e-12 * std::abs(b2.v[k]));
    }
    // SVX (Hermitian, packed) and RFS both ways.
    {
        const std::vector<cplx> ap = qv::testing::to_packed(z, false);
        std::vector<cplx> f1(ap.size()), f2(ap.size()), w(2 * n);
        Mat<cplx> x1(n, nrhs), x2(n, nrhs);
        std::vector<int> p1(n), p2(n);
        std::vector<double> rw(n);
        double r1, r2, fe1[2], fe2[2], be1[2], be2[2];
        int i1 = -1, i2 = -1;
        f07ppft_(&kNo, &kOne, "N", "L", &n, &nrhs, ap.data(), f1.data(), p1.data(), zb.data(), &n, x1.data(), &n, &r1,
                 fe1, be1, w.data(), rw.data(), &i1, 1, 1);
        f07ppft_(&kYes, &kOne, "N", "L", &n, &nrhs, ap.data(), f2.data(), p2.data(), zb.data(), &n, x2.data(), &n,
                 &r2, fe2, be2, w.data(), rw.data(), &i2, 1, 1);
        EXPECT_EQ(i1, 0);
        EXPECT_EQ(i2, 0);
        EXPECT_NEAR(r1, r2, 1e-10 * r2);
        for (int k = 0; k < n * nrhs; ++k) EXPECT_NEAR(std::abs(x1.v[k] - x2.v[k]), 0.0, 1e-12 * std::abs(x2.v[k]));
        Mat<cplx> y1 = x1, y2 = x1;
        f07pvft_(&kNo, &kOne, "L", &n, &nrhs, ap.data(), f1.data(), p1.data(), zb.data(), &n, y1.data(), &n, fe1, be1,
                 w.data(), rw.data(), &i1, 1);
        f07pvft_(&kYes, &kOne, "L", &n, &nrhs, ap.data(), f1.data(), p1.data(), zb.data(), &n, y2.data(), &n, fe2,
                 be2, w.data(), rw.data(), &i2, 1);
        EXPECT_TRUE(qv::testing::same_bits(y1.v, y2.v));
        EXPECT_EQ(be1[0], be2[0]);
    }
    // TRF, TRS, CON, TRI (complex symmetric, full).
    {
        Mat<cplx> f1 = s, f2 = s;
        std::vector<int> p1(n), p2(n);
        std::vector<cplx> w(lwork);
        int i1 = -1, i2 = -1;
        f07nrft_(&kNo, &kOne, "U", &n, f1.data(), &n, p1.data(), w.data(), &lwork, &i1, 1);
        f07nrft_(&kYes, &kOne, "U", &n, f2.data(), &n, p2.data(), w.data(), &lwork, &i2, 1);
        EXPECT_EQ(p1, p2);
        Mat<cplx> b1 = zb, b2 = zb;
        f07nsft_(&kNo, &kOne, "U", &n, &nrhs, f1.data(), &n, p1.data(), b1.data(), &n, &i1, 1);
        f07nsft_(&kYes, &kOne, "U", &n, &nrhs, f1.data(), &n, p1.data(), b2.data(), &n, &i2, 1);
        for (int k = 0; k < n * nrhs; ++k) EXPECT_NEAR(std::abs(b1.v[k] - b2.v[k]), 0.0, 1e-12 * std::abs(b2.v[k]));
        const double an = qv::testing::norm1(s);
        double r1, r2;
        f07nuft_(&kNo, &kOne, "U", &n, f1.data(), &n, p1.data(), &an, &r1, w.data(), &i1, 1);
        f07nuft_(&kYes, &kOne, "U", &n, f1.data(), &n, p1.data(), &an, &r2, w.data(), &i2, 1);
        EXPECT_NEAR(r1, r2, 1e-10 * r2);
        Mat<cplx> v1 = f1, v2 = f1;
        f07nwft_(&kNo, &kOne, "U", &n, v1.data(), &n, p1.data(), w.data(), &i1, 1);
        f07nwft_(&kYes, &kOne, "U", &n, v2.data(), &n, p1.data(), w.data(), &i2, 1);
        EXPECT_EQ(i1, 0);
        EXPECT_EQ(i2, 0);
        for (int j = 0; j < n; ++j)
            for (int i = 0; i <= j; ++i) EXPECT_NEAR(std::abs(v1(i, j) - v2(i, j)), 0.0, 1e-11 * std::abs(v2(i, j)));
    }
}

}  // namespace
