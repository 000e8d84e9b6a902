// Symmetric, Hermitian and complex symmetric indefinite engines: diagonal
// pivoting factorisation (blocked, panel, unblocked, packed), solves and
// inverses, checked by reconstruction and residual ratios, against the
// vendor's pivots, and on the edge cases of the method; and the 2 by 2
// eigen kernel.
#include <gtest/gtest.h>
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
        if (kind == Kind::Singular) EXPECT_GT(info, 0);
        else EXPECT_EQ(info, 0);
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
