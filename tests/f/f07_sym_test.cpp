// Symmetric, Hermitian and complex symmetric indefinite engines: diagonal
// pivoting factorisation (blocked, panel, unblocked, packed), solves and
// inverses, checked by reconstruction and residual ratios, against the
// vendor's pivots, and on the edge cases of the method; and the 2 by 2
// eigen kernel.
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cmath>
#include <complex>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "common/matgen.hpp"
#include "common/qv_test.hpp"
#include "qorvex/f07_lu.h"
#include "qorvex/f07_sym.h"
#include "qv/vendor_sym.hpp"

namespace {

using qv::testing::Mat;
using cplx = std::complex<double>;
constexpr double kEps = 0x1p-53;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// One family: element type, Hermitian or not, its engines and the vendor's.
template <class T, bool H> struct Fam;
template <> struct Fam<double, false> {
    static constexpr const char* name = "real symmetric";
    static constexpr auto trf = f07mdfn_;
    static constexpr auto panel = f07mdyn_;
    static constexpr auto tf2 = f07mdzn_;
    static constexpr auto trs = f07mefn_;
    static constexpr auto tri = f07mjfn_;
    static constexpr auto sptrf = f07pdfn_;
    static constexpr auto sptrs = f07pefn_;
    static constexpr auto sptri = f07pjfn_;
    static constexpr auto vtrf = [](auto... a) { qv::vendor::dsytrf(a...); };
    static constexpr auto vsptrf = [](auto... a) { qv::vendor::dsptrf(a...); };
};
template <> struct Fam<cplx, true> {
    static constexpr const char* name = "Hermitian";
    static constexpr auto trf = f07mrfn_;
    static constexpr auto panel = f07mryn_;
    static constexpr auto tf2 = f07mrzn_;
    static constexpr auto trs = f07msfn_;
    static constexpr auto tri = f07mwfn_;
    static constexpr auto sptrf = f07prfn_;
    static constexpr auto sptrs = f07psfn_;
    static constexpr auto sptri = f07pwfn_;
    static constexpr auto vtrf = [](auto... a) { qv::vendor::zhetrf(a...); };
    static constexpr auto vsptrf = [](auto... a) { qv::vendor::zhptrf(a...); };
};
template <> struct Fam<cplx, false> {
    static constexpr const char* name = "complex symmetric";
    static constexpr auto trf = f07nrfn_;
    static constexpr auto panel = f07nryn_;
    static constexpr auto tf2 = f07nrzn_;
    static constexpr auto trs = f07nsfn_;
    static constexpr auto tri = f07nwfn_;
    static constexpr auto sptrf = f07qrfn_;
    static constexpr auto sptrs = f07qsfn_;
    static constexpr auto sptri = f07qwfn_;
    static constexpr auto vtrf = [](auto... a) { qv::vendor::zsytrf(a...); };
    static constexpr auto vsptrf = [](auto... a) { qv::vendor::zsptrf(a...); };
};

template <class T, bool H> T cj(const T& x) {
    if constexpr (H) return std::conj(x);
    else return x;
}

// The kinds of test matrix.
enum class Kind { Indefinite, SmallDiagonal, Singular };

// A symmetric (H: Hermitian) matrix of order n, full, both triangles.
// SmallDiagonal scales the diagonal down so that most pivots are 2 by 2;
// Singular zeroes row and column n/3 (a zero pivot in any elimination order).
template <class T, bool H>
Mat<T> make(int n, Kind kind, std::uint64_t seed) {
    Mat<T> a;
    if constexpr (H || !qv::testing::is_complex<T>) {
        a = qv::testing::hermitian_indefinite<T>(n, 1e3, qv::testing::Spread::Geometric, seed);
    } else {
        const Mat<T> r = qv::testing::random_matrix<T>(n, n, seed);
        a = Mat<T>(n, n);
        for (int j = 0; j < n; ++j)
            for (int i = 0; i < n; ++i) a(i, j) = (r(i, j) + r(j, i)) * 0.5;
    }
    if (kind == Kind::SmallDiagonal)
        for (int i = 0; i < n; ++i) a(i, i) *= 1e-3;
    if (kind == Kind::Singular && n > 0) {
        const int z = n / 3;
        for (int i = 0; i < n; ++i) a(i, z) = a(z, i) = T(0);
    }
    return a;
}

// The full matrix of a factored triangle's meaning: mirror the triangle.
template <class T, bool H>
Mat<T> mirror(const Mat<T>& a, bool upper) {
    const int n = a.n;
    Mat<T> f(n, n);
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            const bool stored = upper ? i <= j : i >= j;
            f(i, j) = stored ? a(i, j) : cj<T, H>(a(j, i));
        }
    return f;
}

// U·D·Uᵀ (Uᴴ) or L·D·Lᵀ rebuilt from the factored triangle and IPIV by
// applying the product form's factors to D, innermost first.
template <class T, bool H>
Mat<T> rebuild(const Mat<T>& f, const int* ipiv, bool upper) {
    const int n = f.n;
    Mat<T> m(n, n);
    std::vector<int> first(n), size(n);  // block of each step: first row, order
    for (int k = 0; k < n;) {
        const int s = ipiv[k] > 0 ? 1 : 2;
        for (int q = 0; q < s; ++q) first[k + q] = k, size[k + q] = s;
        k += s;
    }
    for (int k = 0; k < n; ++k) {
        m(k, k) = f(k, k);
        if (size[k] == 2 && first[k] == k) {
            const T e = upper ? f(k, k + 1) : f(k + 1, k);
            if (upper) m(k, k + 1) = e, m(k + 1, k) = cj<T, H>(e);
            else m(k + 1, k) = e, m(k, k + 1) = cj<T, H>(e);
        }
    }
    // One step: M := P·X·M·Xᴴ·Pᵀ with X the unit block transform of columns
    // c0..c0+s-1 whose multipliers sit in rows rows (outside the block).
    auto step = [&](int c0, int s, int r0, int r1, int swap_row, int p) {
        for (int c = c0; c < c0 + s; ++c) {
            // Left: rows r of M += v(r)·(row c of M).
            for (int j = 0; j < n; ++j)
                for (int r = r0; r < r1; ++r) m(r, j) += f(r, c) * m(c, j);
            // Right: columns r of M += (column c of M)·conj(v(r)).
            for (int r = r0; r < r1; ++r)
                for (int i = 0; i < n; ++i) m(i, r) += m(i, c) * cj<T, H>(f(r, c));
        }
        if (p != swap_row) {
            for (int j = 0; j < n; ++j) std::swap(m(swap_row, j), m(p, j));
            for (int i = 0; i < n; ++i) std::swap(m(i, swap_row), m(i, p));
        }
    };
    if (upper) {
        for (int k = 0; k < n;) {  // innermost factor first: the lowest block
            const int s = size[k];
            const int p = (ipiv[k] > 0 ? ipiv[k] : -ipiv[k]) - 1;
            step(k, s, 0, k, k, p);
            k += s;
        }
    } else {
        for (int k = n - 1; k >= 0;) {
            const int s = size[k], c0 = first[k];
            const int p = (ipiv[c0] > 0 ? ipiv[c0] : -ipiv[c0]) - 1;
            step(c0, s, c0 + s, n, c0 + s - 1, p);
            k = c0 - 1;
        }
    }
    return m;
}

template <class T>
double diff_norm1(const Mat<T>& a, const Mat<T>& b) {
    double worst = 0;
    for (int j = 0; j < a.n; ++j) {
        double s = 0;
        for (int i = 0; i < a.m; ++i) s += std::abs(a(i, j) - b(i, j));
        worst = std::max(worst, s);
    }
    return worst;
}

template <class T>
double rebuild_ratio(const Mat<T>& a, const Mat<T>& back) {
    const double na = qv::testing::norm1(a);
    return na == 0 ? diff_norm1(a, back) : diff_norm1(a, back) / (a.n * na * kEps);
}

// Runs the three routines of a family on one matrix and both triangles.
template <class T, bool H>
void check_family(int n, Kind kind, int lwork_cap, std::uint64_t seed) {
    using F = Fam<T, H>;
    const Mat<T> a = make<T, H>(n, kind, seed);
    for (const bool upper : {true, false}) {
        SCOPED_TRACE(::testing::Message() << F::name << " n=" << n << " kind=" << static_cast<int>(kind)
                                          << " lwork=" << lwork_cap << (upper ? " U" : " L"));
        const char* ul = upper ? "U" : "L";
        Mat<T> f = a;
        std::vector<int> ipiv(n, 0);
        const int lwork = lwork_cap > 0 ? lwork_cap : std::max(1, n * 64);
        std::vector<T> work(lwork);
        int info = -9;
        F::trf(ul, &n, f.data(), &f.ld, ipiv.data(), work.data(), &lwork, &info, 1);
        EXPECT_EQ(work[0], T(static_cast<double>(std::max(1, n * 64))));
        if (kind == Kind::Singular) {
            // The first zero column in elimination order: a 1 by 1 block
            // without interchange whose stored D(k,k) is zero.
            ASSERT_GT(info, 0);
            EXPECT_EQ(ipiv[info - 1], info);
            EXPECT_EQ(f(info - 1, info - 1), T(0));
        } else {
            EXPECT_EQ(info, 0);
        }
        for (int k = 0; k < n; ++k) {
            ASSERT_NE(ipiv[k], 0);
            if constexpr (H) EXPECT_EQ(f(k, k).imag(), 0.0);
        }
        const Mat<T> back = rebuild<T, H>(f, ipiv.data(), upper);
        EXPECT_LT(rebuild_ratio(a, back), 30.0);

        // The vendor's pivots on the same matrix, and its factor's bits.
        Mat<T> g = a;
        std::vector<int> vpiv(n, 0);
        int vinfo = -9;
        F::vtrf(ul, &n, g.data(), &g.ld, vpiv.data(), work.data(), &lwork, &vinfo, std::size_t{1});
        EXPECT_EQ(ipiv, vpiv);
        EXPECT_EQ(info, vinfo);
        // The factor itself: bit for bit where the vendor's tuning picks the
        // same block size (its minimum is 8 for the symmetric codes and 2
        // for the Hermitian one, against 3 here); zeros met in a singular
        // matrix may differ in sign, so values are compared there.
        if (lwork_cap == 0) {
            int differ = 0;
            for (int j = 0; j < n; ++j)
                for (int i = upper ? 0 : j; i < (upper ? j + 1 : n); ++i)
                    differ += kind == Kind::Singular ? !(f(i, j) == g(i, j))
                                                     : std::memcmp(&f(i, j), &g(i, j), sizeof(T)) != 0;
            EXPECT_EQ(differ, 0) << "elements that differ from the vendor's factor";
        }

        // The packed factorisation agrees with the unblocked one.
        std::vector<T> ap = qv::testing::to_packed(a, upper);
        std::vector<int> ppiv(n, 0);
        int pinfo = -9;
        F::sptrf(ul, &n, ap.data(), ppiv.data(), &pinfo, 1);
        Mat<T> u = a;
        std::vector<int> upiv(n, 0);
        int uinfo = -9;
        F::tf2(ul, &n, u.data(), &u.ld, upiv.data(), &uinfo, 1);
        EXPECT_EQ(ppiv, upiv);
        EXPECT_EQ(pinfo, uinfo);
        if (kind != Kind::Singular) EXPECT_EQ(ipiv, upiv) << "blocked and unblocked pivots";
        const Mat<T> pf = qv::testing::from_packed(ap, n, upper);
        double worst = 0;
        for (int j = 0; j < n; ++j)
            for (int i = upper ? 0 : j; i < (upper ? j + 1 : n); ++i)
                worst = std::max(worst, std::abs(pf(i, j) - u(i, j)) / std::max(1.0, std::abs(u(i, j))));
        EXPECT_LT(worst, 1e3 * n * kEps);
        std::vector<T> vap = qv::testing::to_packed(a, upper);
        std::vector<int> vppiv(n, 0);
        F::vsptrf(ul, &n, vap.data(), vppiv.data(), &vinfo, std::size_t{1});
        EXPECT_EQ(ppiv, vppiv);

        if (kind == Kind::Singular) continue;
        // Solves, full and packed, against A·X = B.
        const int nrhs = 3;
        const Mat<T> bb = qv::testing::random_matrix<T>(n, nrhs, seed + 7);
        Mat<T> x = bb, xp = bb;
        F::trs(ul, &n, &nrhs, f.data(), &f.ld, ipiv.data(), x.data(), &x.ld, &info, 1);
        EXPECT_EQ(info, 0);
        EXPECT_LT(qv::testing::solve_ratio('N', a, x, bb), 30.0);
        F::sptrs(ul, &n, &nrhs, ap.data(), ppiv.data(), xp.data(), &xp.ld, &info, 1);
        EXPECT_EQ(info, 0);
        EXPECT_LT(qv::testing::solve_ratio('N', a, xp, bb), 30.0);

        // Inverses, full and packed.
        F::tri(ul, &n, f.data(), &f.ld, ipiv.data(), work.data(), &info, 1);
        EXPECT_EQ(info, 0);
        EXPECT_LT(qv::testing::inverse_ratio(a, mirror<T, H>(f, upper)), 30.0);
        F::sptri(ul, &n, ap.data(), ppiv.data(), work.data(), &info, 1);
        EXPECT_EQ(info, 0);
        const Mat<T> pinv = mirror<T, H>(qv::testing::from_packed(ap, n, upper), upper);
        EXPECT_LT(qv::testing::inverse_ratio(a, pinv), 30.0);
        if constexpr (H)
            for (int k = 0; k < n; ++k) EXPECT_EQ(f(k, k).imag(), 0.0);
    }
}

struct Shape {
    int n, lwork;
    Kind kind;
};
// Unblocked alone (n <= 64), one panel and an unblocked finish (65), many
// panels (200), a short workspace that switches blocking off (400) or
// leaves NB = 3 (600).
constexpr Shape kShapes[] = {
    {1, 0, Kind::Indefinite},      {5, 0, Kind::Indefinite},      {64, 0, Kind::SmallDiagonal},
    {65, 0, Kind::Indefinite},     {65, 0, Kind::SmallDiagonal},  {200, 0, Kind::SmallDiagonal},
    {200, 400, Kind::Indefinite},  {200, 600, Kind::SmallDiagonal}, {150, 0, Kind::Singular},
    {40, 0, Kind::Singular},
};

TEST(SymFactor, RealRebuildsSolvesInvertsAndMatchesVendor) {
    for (const Shape& s : kShapes) check_family<double, false>(s.n, s.kind, s.lwork, 11 + s.n);
}
TEST(SymFactor, HermitianRebuildsSolvesInvertsAndMatchesVendor) {
    for (const Shape& s : kShapes) check_family<cplx, true>(s.n, s.kind, s.lwork, 23 + s.n);
}
TEST(SymFactor, ComplexSymmetricRebuildsSolvesInvertsAndMatchesVendor) {
    for (const Shape& s : kShapes) check_family<cplx, false>(s.n, s.kind, s.lwork, 37 + s.n);
}

}  // namespace

namespace {

// ---- edge cases of the factorisations --------------------------------------

// Runs the blocked, unblocked and packed factorisations of one family on a
// small matrix given by its full (symmetric) contents and returns, per
// engine, the factored triangle (as a full array) and IPIV.
template <class T, bool H>
struct Small {
    std::vector<T> full[3];  // blocked, unblocked, packed (unpacked)
    std::vector<int> ipiv[3];
    int info[3];
};
template <class T, bool H>
Small<T, H> factor_small(const char* ul, int n, const std::vector<T>& a) {
    using F = Fam<T, H>;
    Small<T, H> r;
    const bool upper = ul[0] == 'U';
    Mat<T> m(n, n);
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) m(i, j) = a[i + j * n];
    const int lwork = 64 * std::max(n, 1);
    std::vector<T> work(lwork);
    r.full[0] = m.v, r.ipiv[0].assign(n, 0);
    F::trf(ul, &n, r.full[0].data(), &m.ld, r.ipiv[0].data(), work.data(), &lwork, &r.info[0], 1);
    r.full[1] = m.v, r.ipiv[1].assign(n, 0);
    F::tf2(ul, &n, r.full[1].data(), &m.ld, r.ipiv[1].data(), &r.info[1], 1);
    std::vector<T> ap = qv::testing::to_packed(m, upper);
    r.ipiv[2].assign(n, 0);
    F::sptrf(ul, &n, ap.data(), r.ipiv[2].data(), &r.info[2], 1);
    r.full[2] = qv::testing::from_packed(ap, n, upper).v;
    return r;
}

template <class T, bool H>
void factor_edges() {
    SCOPED_TRACE((Fam<T, H>::name));
    const T z(0), one(1);
    {  // zero diagonal, off-diagonal 1: one 2 by 2 block, nothing changes
        const std::vector<T> a = {z, one, one, z};
        for (const char* ul : {"U", "L"}) {
            const auto r = factor_small<T, H>(ul, 2, a);
            const int p = ul[0] == 'U' ? -1 : -2;
            for (int e = 0; e < 3; ++e) {
                SCOPED_TRACE(::testing::Message() << ul << " engine " << e);
                EXPECT_EQ(r.info[e], 0);
                EXPECT_EQ(r.ipiv[e], (std::vector<int>{p, p}));
                EXPECT_EQ(r.full[e][0], z);
                EXPECT_EQ(r.full[e][3], z);
                EXPECT_EQ(r.full[e][ul[0] == 'U' ? 2 : 1], one);
            }
        }
    }
    {  // zero matrix of order 3: every column zero, INFO by elimination order
        const std::vector<T> a(9, z);
        for (const char* ul : {"U", "L"}) {
            const auto r = factor_small<T, H>(ul, 3, a);
            for (int e = 0; e < 3; ++e) {
                SCOPED_TRACE(::testing::Message() << ul << " engine " << e);
                EXPECT_EQ(r.info[e], ul[0] == 'U' ? 3 : 1);
                EXPECT_EQ(r.ipiv[e], (std::vector<int>{1, 2, 3}));
            }
        }
    }
    {  // order 1: D = A; zero gives INFO 1; a NaN is a zero column too
        for (const double v : {-2.5, 0.0, kNaN}) {
            const auto r = factor_small<T, H>("L", 1, {T(v)});
            for (int e = 0; e < 3; ++e) {
                SCOPED_TRACE(::testing::Message() << v << " engine " << e);
                EXPECT_EQ(r.info[e], v == -2.5 ? 0 : 1);
                EXPECT_EQ(r.ipiv[e], std::vector<int>{1});
                EXPECT_TRUE(std::isnan(std::real(r.full[e][0])) ? std::isnan(v) : r.full[e][0] == T(v));
            }
        }
    }
    {  // a tie ABSAKK = ALPHA·COLMAX takes the 1 by 1 pivot, no interchange
        const T al(0.6403882032022076);
        const std::vector<T> a = {al, one, one, T(5)};
        for (const char* ul : {"U", "L"}) {
            std::vector<T> b = a;
            if (ul[0] == 'U') std::swap(b[0], b[3]), b[0] = T(5), b[3] = al;
            const auto r = factor_small<T, H>(ul, 2, b);
            for (int e = 0; e < 3; ++e) EXPECT_EQ(r.ipiv[e], (std::vector<int>{1, 2})) << ul << " engine " << e;
        }
    }
}

TEST(SymEdges, FactorisationsOfTheSmallCases) {
    factor_edges<double, false>();
    factor_edges<cplx, true>();
    factor_edges<cplx, false>();
}

TEST(SymEdges, PackedExampleInterchangesAndScales) {
    const int n = 2;
    double ap[3] = {4.0, 1.0, 0.0};
    int ipiv[2] = {0, 0}, info = -1;
    f07pdfn_("U", &n, ap, ipiv, &info, 1);
    EXPECT_EQ(info, 0);
    EXPECT_EQ(ipiv[0], 1);
    EXPECT_EQ(ipiv[1], 1);
    EXPECT_EQ(ap[0], -0.25);
    EXPECT_EQ(ap[1], 0.25);
    EXPECT_EQ(ap[2], 4.0);
}

TEST(SymEdges, DriverWorkspaceQueryShortWorkspaceAndOrderZero) {
    const int n100 = 100, n200 = 200, zero = 0, query = -1;
    std::vector<double> a(200 * 200, 7.0), work(600, 0.0);
    std::vector<int> ipiv(200, -5);
    int info = -9;
    f07mdfn_("U", &n100, a.data(), &n100, ipiv.data(), work.data(), &query, &info, 1);
    EXPECT_EQ(info, 0);
    EXPECT_EQ(work[0], 6400.0);
    EXPECT_EQ(a[0], 7.0);
    EXPECT_EQ(ipiv[0], -5);
    // The table is read on every call: a block size set there is reported.
    const int ispec = 1, set = 1, get = 0;
    int old = 0, nb = 16;
    f07zazn_(&ispec, "F07MDFN", &old, &get, 7);
    f07zazn_(&ispec, "F07MDFN", &nb, &set, 7);
    f07mdfn_("U", &n100, a.data(), &n100, ipiv.data(), work.data(), &query, &info, 1);
    EXPECT_EQ(work[0], 1600.0);
    f07zazn_(&ispec, "F07MDFN", &old, &set, 7);
    // N·NB beyond the 32-bit range is formed in 64 bits and stored exactly.
    const int huge = 40000000;
    f07mdfn_("U", &huge, a.data(), &huge, ipiv.data(), work.data(), &query, &info, 1);
    EXPECT_EQ(info, 0);
    EXPECT_EQ(work[0], 2560000000.0);
    cplx cw[1] = {};
    std::vector<cplx> ca(1);
    f07mrfn_("L", &n100, ca.data(), &n100, ipiv.data(), cw, &query, &info, 1);
    EXPECT_EQ(cw[0], cplx(6400.0, 0.0));
    f07mdfn_("L", &zero, a.data(), &n100, ipiv.data(), work.data(), &query + 0, &info, 1);
    const int one = 1;
    work[0] = -3;
    f07mdfn_("L", &zero, a.data(), &one, ipiv.data(), work.data(), &one, &info, 1);
    EXPECT_EQ(info, 0);
    EXPECT_EQ(work[0], 1.0);
    EXPECT_EQ(ipiv[0], -5);
    // LWORK 400 with N 200: the block size 2 is below the minimum, the
    // unblocked routine runs; WORK(1) reports the full optimum all the same.
    const Mat<double> m = make<double, false>(200, Kind::Indefinite, 3);
    Mat<double> f = m, u = m;
    const int lw = 400;
    f07mdfn_("U", &n200, f.data(), &f.ld, ipiv.data(), work.data(), &lw, &info, 1);
    EXPECT_EQ(work[0], 12800.0);
    std::vector<int> upiv(200);
    f07mdzn_("U", &n200, u.data(), &u.ld, upiv.data(), &info, 1);
    EXPECT_EQ(ipiv, upiv);
    EXPECT_EQ(f.v, u.v);
}

TEST(SymEdges, PanelFactorisesNbOrOneFewerColumns) {
    for (const char* ul : {"U", "L"})
        for (const Kind kind : {Kind::Indefinite, Kind::SmallDiagonal}) {
            const int n = 40, nb = 8;
            Mat<double> a = make<double, false>(n, kind, 91);
            std::vector<int> ipiv(n, 0);
            std::vector<double> w(n * nb);
            int kb = -1, info = -1;
            f07mdyn_(ul, &n, &nb, &kb, a.data(), &a.ld, ipiv.data(), w.data(), &n, &info, 1);
            EXPECT_EQ(info, 0);
            EXPECT_TRUE(kb == nb || kb == nb - 1) << ul << " kb=" << kb;
            const int lo = ul[0] == 'U' ? n - kb : 0;
            for (int k = lo; k < lo + kb; ++k) EXPECT_NE(ipiv[k], 0);
        }
}

TEST(SymEdges, HermitianDiagonalImaginaryPartsAreIgnoredAndCleared) {
    const int n = 90;
    const Mat<cplx> a = make<cplx, true>(n, Kind::SmallDiagonal, 5);
    Mat<cplx> g = a;
    for (int k = 0; k < n; ++k) g(k, k) = cplx(g(k, k).real(), 3.0 + k);
    for (const char* ul : {"U", "L"}) {
        const bool upper = ul[0] == 'U';
        const auto clean = factor_small<cplx, true>(ul, n, a.v);
        const auto dirty = factor_small<cplx, true>(ul, n, g.v);
        for (int e = 0; e < 3; ++e) {
            SCOPED_TRACE(::testing::Message() << ul << " engine " << e);
            EXPECT_EQ(clean.ipiv[e], dirty.ipiv[e]);
            for (int j = 0; j < n; ++j) {
                EXPECT_EQ(std::memcmp(&dirty.full[e][j + j * n], &clean.full[e][j + j * n], sizeof(cplx)), 0);
                for (int i = upper ? 0 : j; i < (upper ? j + 1 : n); ++i)
                    ASSERT_EQ(dirty.full[e][i + j * n], clean.full[e][i + j * n]) << i << "," << j;
            }
        }
        // A column whose diagonal is (0, 5) and which is otherwise zero is zero.
        std::vector<cplx> z(9, cplx(0));
        z[4] = cplx(0, 5);
        z[0] = cplx(2), z[8] = cplx(3);
        const auto r = factor_small<cplx, true>(ul, 3, z);
        for (int e = 0; e < 3; ++e) {
            EXPECT_EQ(r.info[e], 2);
            EXPECT_EQ(r.full[e][4], cplx(0, 0));
        }
    }
}

// ---- solves ----------------------------------------------------------------

TEST(SymSolve, SmallCasesOfTheFullAndPackedSolves) {
    const int one = 1, two = 2, nrhs = 2;
    int info = -1;
    {  // order 1: multiplied by the reciprocal, not divided
        const double a = 3.0;
        const int ipiv = 1;
        double b[2] = {5.0, 0.1}, bp[2] = {5.0, 0.1};
        f07mefn_("U", &one, &nrhs, &a, &one, &ipiv, b, &one, &info, 1);
        f07pefn_("L", &one, &nrhs, &a, &ipiv, bp, &one, &info, 1);
        for (int j = 0; j < 2; ++j) {
            const double want = (j == 0 ? 5.0 : 0.1) * (1.0 / 3.0);
            EXPECT_EQ(b[j], want);
            EXPECT_EQ(bp[j], want);
        }
        EXPECT_NE(5.0 * (1.0 / 3.0), 5.0 / 3.0);
    }
    {  // the zero-diagonal 2 by 2 block exchanges the two rows
        const double a[4] = {0, 1, 1, 0}, ap[3] = {0, 1, 0};
        const int ipu[2] = {-1, -1}, ipl[2] = {-2, -2};
        for (const char* ul : {"U", "L"}) {
            const int* ip = ul[0] == 'U' ? ipu : ipl;
            double b[4] = {2, 3, -4, 7}, bp[4] = {2, 3, -4, 7};
            f07mefn_(ul, &two, &nrhs, a, &two, ip, b, &two, &info, 1);
            f07pefn_(ul, &two, &nrhs, ap, ip, bp, &two, &info, 1);
            EXPECT_EQ(std::vector<double>(b, b + 4), (std::vector<double>{3, 2, 7, -4}));
            EXPECT_EQ(std::vector<double>(bp, bp + 4), (std::vector<double>{3, 2, 7, -4}));
        }
    }
    {  // a zero pivot: infinities, INFO 0
        const double a = 0.0;
        const int ipiv = 1;
        double b[2] = {1.0, -1.0};
        f07mefn_("L", &one, &nrhs, &a, &one, &ipiv, b, &one, &info, 1);
        EXPECT_EQ(info, 0);
        EXPECT_TRUE(std::isinf(b[0]) && std::isinf(b[1]));
    }
    {  // Hermitian: a 1 by 1 pivot's imaginary part has no effect
        const cplx a(4.0, 9.0), c(4.0, 0.0);
        const int ipiv = 1;
        cplx b[1] = {cplx(1, 2)}, d[1] = {cplx(1, 2)};
        f07msfn_("U", &one, &one, &a, &one, &ipiv, b, &one, &info, 1);
        f07psfn_("U", &one, &one, &c, &ipiv, d, &one, &info, 1);
        EXPECT_EQ(b[0], cplx(0.25, 0.5));
        EXPECT_EQ(d[0], b[0]);
    }
}

// ---- inverses --------------------------------------------------------------

TEST(SymInverse, SingularityScanAndSmallCases) {
    const int n = 6, one = 1;
    int info = -1;
    // Zero 1 by 1 pivots at 2 and 5: 'U' finds 5 first, 'L' 2; A untouched.
    for (const char* ul : {"U", "L"}) {
        std::vector<double> a(36, 0.0), ap(21, 0.0);
        std::vector<int> ipiv = {1, 2, 3, 4, 5, 6};
        for (int k = 0; k < n; ++k) a[k + 6 * k] = (k == 1 || k == 4) ? (k == 1 ? -0.0 : 0.0) : 2.0;
        const bool upper = ul[0] == 'U';
        for (int k = 1; k <= n; ++k) {
            const std::size_t pos = upper ? k + k * (k - 1) / 2 - 1 : k + (k - 1) * (2 * n - k) / 2 - 1;
            ap[pos] = a[(k - 1) * 7];
        }
        const auto a0 = a, ap0 = ap;
        std::vector<double> work(n);
        f07mjfn_(ul, &n, a.data(), &n, ipiv.data(), work.data(), &info, 1);
        EXPECT_EQ(info, upper ? 5 : 2);
        EXPECT_TRUE(qv::testing::same_bits(a, a0));
        f07pjfn_(ul, &n, ap.data(), ipiv.data(), work.data(), &info, 1);
        EXPECT_EQ(info, upper ? 5 : 2);
        EXPECT_TRUE(qv::testing::same_bits(ap, ap0));
    }
    {  // a NaN pivot is not zero; -0 is
        double a = kNaN, w[1];
        const int ipiv = 1;
        f07mjfn_("U", &one, &a, &one, &ipiv, w, &info, 1);
        EXPECT_EQ(info, 0);
        a = -0.0;
        f07pjfn_("L", &one, &a, &ipiv, w, &info, 1);
        EXPECT_EQ(info, 1);
        a = 4.0;
        f07mjfn_("L", &one, &a, &one, &ipiv, w, &info, 1);
        EXPECT_EQ(a, 0.25);
    }
    {  // (0, 5) is a zero Hermitian pivot, not a zero complex symmetric one
        cplx a(0, 5), w[1];
        const int ipiv = 1;
        f07mwfn_("U", &one, &a, &one, &ipiv, w, &info, 1);
        EXPECT_EQ(info, 1);
        f07pwfn_("U", &one, &a, &ipiv, w, &info, 1);
        EXPECT_EQ(info, 1);
        f07nwfn_("U", &one, &a, &one, &ipiv, w, &info, 1);
        EXPECT_EQ(info, 0);
        EXPECT_EQ(a, cplx(0, -0.2));
    }
    {  // the zero-diagonal 2 by 2 block is its own inverse, zeros negative
        const int two = 2;
        double ap[3] = {0, 1, 0}, a[4] = {0, 1, 1, 0}, w[2];
        const int ipiv[2] = {-1, -1};
        f07pjfn_("U", &two, ap, ipiv, w, &info, 1);
        f07mjfn_("U", &two, a, &two, ipiv, w, &info, 1);
        const double want[3] = {-0.0, 1.0, -0.0};
        for (int k = 0; k < 3; ++k) EXPECT_EQ(std::memcmp(&ap[k], &want[k], 8), 0) << k;
        EXPECT_TRUE(std::signbit(a[0]) && std::signbit(a[3]) && a[2] == 1.0);
    }
}

// Packed positions beyond the 32-bit range: the order-65536 triangle has
// 2147516416 elements, more than the largest 32-bit integer. The inverse's
// singularity scan reads only the diagonal element the IPIV entries point it
// to, so a reserved (never touched) mapping of the whole array serves.
TEST(SymInverse, PackedPositionsAreFormedIn64Bits) {
    const int n = 65536;
    const std::size_t count = static_cast<std::size_t>(n) * (n + 1) / 2;
    void* mem = mmap(nullptr, count * sizeof(double), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE,
                     -1, 0);
    if (mem == MAP_FAILED) GTEST_SKIP() << "no address space for the mapping";
    double* ap = static_cast<double*>(mem);
    std::vector<int> ipiv(n, -1);  // 2 by 2 blocks are not tested...
    ipiv[n - 1] = n;               // ...the last, 1 by 1 and zero, is
    int info = -1;
    f07pjfn_("U", &n, ap, ipiv.data(), nullptr, &info, 1);
    EXPECT_EQ(info, n);
    ipiv[n - 1] = -1, ipiv[0] = 1;
    ap[0] = 1.0;  // 'L' scans upwards: the first is nonzero
    ipiv[n - 1] = n;
    f07pjfn_("L", &n, ap, ipiv.data(), nullptr, &info, 1);
    EXPECT_EQ(info, n);
    munmap(mem, count * sizeof(double));
}

// ---- bad arguments -----------------------------------------------------------

TEST(SymErrors, BadArgumentsInCheckOrderWriteNothing) {
    qv::testing::reporter_silent();
    struct Bad { const char* uplo; int n, nrhs, lda, ldb, lwork, trf, tf2, trs, tri, sptrf, sptrs; };
    const Bad rows[] = {
        {"x", -1, 1, 2, 2, 4, -1, -1, -1, -1, -1, -1}, {"U", -1, 1, 2, 2, 4, -2, -2, -2, -2, -2, -2},
        {"L", 2, -1, 2, 2, 4, 0, 0, -3, 0, 0, -3},     {"u", 3, 1, 2, 3, 9, -4, -4, -5, -4, 0, 0},
        {"l", 3, 1, 3, 2, 9, 0, 0, -8, 0, 0, -7},      {"U", 0, 0, 0, 1, 1, -4, -4, -5, -4, 0, 0},
        {"U", 0, 0, 1, 0, 1, 0, 0, -8, 0, 0, -7},      {"L", 2, 1, 2, 2, 0, -7, 0, 0, 0, 0, 0},
        {"L", 2, 1, 2, 2, -2, -7, 0, 0, 0, 0, 0},
    };
    for (const Bad& r : rows) {
        SCOPED_TRACE(::testing::Message() << r.uplo << " n=" << r.n << " nrhs=" << r.nrhs << " lda=" << r.lda
                                          << " ldb=" << r.ldb << " lwork=" << r.lwork);
        auto run = [&](auto t, auto fam) {
            using T = decltype(t);
            using F = decltype(fam);
            std::vector<T> a(9, T(5)), b(9, T(5)), w(9, T(5));
            std::vector<int> ipiv(9, 1);
            int info = 9;
            auto untouched = [&] {
                for (int k = 0; k < 9; ++k) EXPECT_TRUE(a[k] == T(5) && b[k] == T(5) && w[k] == T(5) && ipiv[k] == 1);
            };
            if (r.trf < 0) {
                F::trf(r.uplo, &r.n, a.data(), &r.lda, ipiv.data(), w.data(), &r.lwork, &info, 1);
                EXPECT_EQ(info, r.trf);
                untouched();
            }
            if (r.tf2 < 0) {
                F::tf2(r.uplo, &r.n, a.data(), &r.lda, ipiv.data(), &info, 1);
                EXPECT_EQ(info, r.tf2);
                F::tri(r.uplo, &r.n, a.data(), &r.lda, ipiv.data(), w.data(), &info, 1);
                EXPECT_EQ(info, r.tri);
                untouched();
            }
            if (r.trs < 0) {
                F::trs(r.uplo, &r.n, &r.nrhs, a.data(), &r.lda, ipiv.data(), b.data(), &r.ldb, &info, 1);
                EXPECT_EQ(info, r.trs);
            }
            if (r.sptrf < 0) {
                F::sptrf(r.uplo, &r.n, a.data(), ipiv.data(), &info, 1);
                EXPECT_EQ(info, r.sptrf);
                F::sptri(r.uplo, &r.n, a.data(), ipiv.data(), w.data(), &info, 1);
                EXPECT_EQ(info, r.sptrf);
            }
            if (r.sptrs < 0) {
                F::sptrs(r.uplo, &r.n, &r.nrhs, a.data(), ipiv.data(), b.data(), &r.ldb, &info, 1);
                EXPECT_EQ(info, r.sptrs);
            }
            untouched();
        };
        run(0.0, Fam<double, false>{});
        run(cplx(), Fam<cplx, true>{});
        run(cplx(), Fam<cplx, false>{});
    }
}

TEST(SymErrorsDeathTest, DriverMessageNamesArgumentSeven) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const int n = 2, lda = 2, lwork = 0;
    double a[4] = {}, w[1] = {};
    int ipiv[2] = {}, info = 0;
    EXPECT_EXIT(
        {
            dup2(2, 1);
            f07mdfn_("U", &n, a, &lda, ipiv, w, &lwork, &info, 1);
        },
        ::testing::ExitedWithCode(0), " \\*\\* On entry to F07MDF/DSYTRF parameter number  7 had an illegal value");
}

// ---- the 2 by 2 eigen kernel -------------------------------------------------

TEST(SymEigen2, EdgeCasesBitForBit) {
    struct Case { double a, b, c, rt1, rt2, cs1, sn1; const char* note; };
    const Case cases[] = {
        {2, 0, 1, 2, 1, -1, -0.0, "diagonal: CT = -0, turned by a quarter"},
        {0, 0, 0, 0, -0.0, -0.0, 1, "zero matrix"},
        {1, 1, 1, 2, 0, 0.70710678118654746, 0.70710678118654746, "[1 1; 1 1], RT2 = 1/2 - 1/2"},
        {3, 0, -3, 3, -3, -1, -0.0, "trace zero: RT1 = |A|"},
        {-3, 0, 3, 3, -3, 0, 1, "|A| = |C|, A = -C: ACMX = C"},
        {1, 2, 1, 3, -1, 0.70710678118654746, 0.70710678118654746, "A = C: A + |B|, A - |B|"},
        {-1, 2, -1, -3, 1, 0.70710678118654746, -0.70710678118654746, "negative trace, ACS = AB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        double rt1, rt2, cs1, sn1;
        f07mdxn_(&c.a, &c.b, &c.c, &rt1, &rt2, &cs1, &sn1);
        const double got[4] = {rt1, rt2, cs1, sn1}, want[4] = {c.rt1, c.rt2, c.cs1, c.sn1};
        for (int k = 0; k < 4; ++k) EXPECT_EQ(std::memcmp(&got[k], &want[k], 8), 0) << k << ": " << got[k] << " vs " << want[k];
    }
    // Generic matrices: the rotation diagonalises, RT1 the larger magnitude.
    qv::testing::Rng rng(77);
    for (int t = 0; t < 200; ++t) {
        const double a = rng.symmetric() * 10, b = rng.symmetric(), c = rng.symmetric() * 3;
        double rt1, rt2, cs, sn;
        f07mdxn_(&a, &b, &c, &rt1, &rt2, &cs, &sn);
        EXPECT_GE(std::fabs(rt1), std::fabs(rt2));
        EXPECT_NEAR(cs * cs + sn * sn, 1.0, 4 * kEps);
        // [cs sn; -sn cs]·[a b; b c]·[cs -sn; sn cs]
        const double off = -sn * (a * cs + b * sn) + cs * (b * cs + c * sn);
        const double d1 = cs * (a * cs + b * sn) + sn * (b * cs + c * sn);
        const double scale = std::fabs(a) + std::fabs(b) + std::fabs(c);
        EXPECT_LT(std::fabs(off), 8 * kEps * scale);
        EXPECT_LT(std::fabs(d1 - rt1), 8 * kEps * scale);
        EXPECT_LT(std::fabs(a + c - rt1 - rt2), 8 * kEps * scale);
    }
}

}  // namespace
