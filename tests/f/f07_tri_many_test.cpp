// Triangular solves and products with many right-hand sides, packed and
// band: every UPLO/TRANS/DIAG against a column-by-column loop of the vendor's
// single-vector operation on 1 to 4 threads; the columns a thread leaves over
// are the vendor's bits exactly; the kernels' KK sequences and their
// direction rule; the error positions.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <complex>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "common/matgen.hpp"
#include "common/qv_test.hpp"
#include "f/rfp_convert.hpp"
#include "qorvex/f07_chol_special.h"
#include "qorvex/services.h"
#include "qv/vendor_level2.hpp"

namespace {

using qv::testing::Mat;
using cplx = std::complex<double>;
const double kNaN = std::numeric_limits<double>::quiet_NaN();
template <class T> constexpr bool is_cplx = !std::is_same_v<T, double>;

struct Threads {
    const int saved = w01aazn_();
    explicit Threads(int t) { w01aatn_(&t); }
    ~Threads() { w01aatn_(&saved); }
};

template <class T>
class Many : public ::testing::Test {};
using Types = ::testing::Types<double, cplx>;
TYPED_TEST_SUITE(Many, Types);

enum class Op { PackedSolve, PackedProduct, BandSolve };
const char* op_name(Op op) { return op == Op::PackedSolve ? "packed solve" : op == Op::PackedProduct ? "packed product" : "band solve"; }

// The routine under test and the vendor's single-vector operation on one
// column. Band: KD, AB and LDAB in `band`.
struct Band {
    int kd = 0, ldab = 1;
};
template <class T>
void many(Op op, char u, char t, char d, int n, int nrhs, const std::vector<T>& a, Band bd, Mat<T>& b) {
    if constexpr (is_cplx<T>) {
        if (op == Op::PackedSolve) f07gsyn_(&u, &t, &d, &n, &nrhs, a.data(), b.data(), &b.ld, 1, 1, 1);
        if (op == Op::PackedProduct) f07gwyn_(&u, &t, &d, &n, &nrhs, a.data(), b.data(), &b.ld, 1, 1, 1);
        if (op == Op::BandSolve) f07hsyn_(&u, &t, &d, &n, &bd.kd, &nrhs, a.data(), &bd.ldab, b.data(), &b.ld, 1, 1, 1);
    } else {
        if (op == Op::PackedSolve) f07geyn_(&u, &t, &d, &n, &nrhs, a.data(), b.data(), &b.ld, 1, 1, 1);
        if (op == Op::PackedProduct) f07gjyn_(&u, &t, &d, &n, &nrhs, a.data(), b.data(), &b.ld, 1, 1, 1);
        if (op == Op::BandSolve) f07heyn_(&u, &t, &d, &n, &bd.kd, &nrhs, a.data(), &bd.ldab, b.data(), &b.ld, 1, 1, 1);
    }
}
template <class T> void one(Op op, char u, char t, char d, int n, const std::vector<T>& a, Band bd, T* x) {
    const int inc = 1;
    using namespace qv::vendor;
    if constexpr (is_cplx<T>) {
        if (op == Op::PackedSolve) ztpsv(&u, &t, &d, &n, a.data(), x, &inc, 1, 1, 1);
        if (op == Op::PackedProduct) ztpmv(&u, &t, &d, &n, a.data(), x, &inc, 1, 1, 1);
        if (op == Op::BandSolve) ztbsv(&u, &t, &d, &n, &bd.kd, a.data(), &bd.ldab, x, &inc, 1, 1, 1);
    } else {
        if (op == Op::PackedSolve) dtpsv(&u, &t, &d, &n, a.data(), x, &inc, 1, 1, 1);
        if (op == Op::PackedProduct) dtpmv(&u, &t, &d, &n, a.data(), x, &inc, 1, 1, 1);
        if (op == Op::BandSolve) dtbsv(&u, &t, &d, &n, &bd.kd, a.data(), &bd.ldab, x, &inc, 1, 1, 1);
    }
}

// A well-conditioned triangle in the storage of `op`; a unit diagonal's
// places hold NaN (never read).
template <class T> std::vector<T> triangle(Op op, char u, char d, int n, Band bd, std::uint64_t seed) {
    const Mat<T> t = qv::testing::triangular_dominant<T>(n, u == 'U', seed);
    std::vector<T> a;
    if (op == Op::BandSolve) {
        a.assign(static_cast<std::size_t>(bd.ldab) * n, T(kNaN));
        for (int j = 0; j < n; ++j)
            for (int i = 0; i < n; ++i) {
                const bool in = u == 'U' ? (i <= j && j - i <= bd.kd) : (i >= j && i - j <= bd.kd);
                if (!in) continue;
                const int row = u == 'U' ? bd.kd + i - j : i - j;
                // Scale the off-diagonals down so the band solve stays tame.
                a[row + static_cast<std::size_t>(j) * bd.ldab] = i == j ? t(i, j) : t(i, j) * 0.5;
            }
    } else {
        a = qv::testing::to_packed(t, u == 'U');
    }
    if (d == 'U')
        for (int j = 0; j < n; ++j) {
            std::size_t p;
            if (op == Op::BandSolve) p = (u == 'U' ? bd.kd : 0) + static_cast<std::size_t>(j) * bd.ldab;
            else p = u == 'U' ? static_cast<std::size_t>(j) * (j + 1) / 2 + j
                              : static_cast<std::size_t>(j) * (2 * n - j + 1) / 2;
            a[p] = T(kNaN);
        }
    return a;
}

template <class T> double col_diff(const Mat<T>& x, const Mat<T>& y, int j) {
    double d = 0.0, s = 0.0;
    for (int i = 0; i < x.m; ++i) {
        d = std::max(d, std::abs(x(i, j) - y(i, j)));
        s = std::max(s, std::abs(y(i, j)));
    }
    return s > 0 ? d / s : d;
}

TYPED_TEST(Many, EveryCaseAgainstTheVendorLoop) {
    using T = TypeParam;
    const char ct = is_cplx<T> ? 'C' : 'C';  // real 'C' means 'T'
    for (Op op : {Op::PackedSolve, Op::PackedProduct, Op::BandSolve})
        for (char u : {'U', 'L'})
            for (char t : {'N', 'T', ct})
                for (char d : {'N', 'U'})
                    for (int n : {31, 32, 33, 63, 64, 65})
                        for (int threads : {1, 2, 3, 4}) {
                            const Threads pin(threads);
                            const Band bd{n / 3, n / 3 + 2};
                            const std::vector<T> a = triangle<T>(op, u, d, n, bd, n + threads);
                            for (int nrhs = 0; nrhs <= 9; ++nrhs) {
                                SCOPED_TRACE(std::string(op_name(op)) + " " + u + t + d + " n=" + std::to_string(n) +
                                             " nrhs=" + std::to_string(nrhs) + " threads=" + std::to_string(threads));
                                const Mat<T> b = qv::testing::random_matrix<T>(n, std::max(nrhs, 1), nrhs + 7);
                                Mat<T> x = b, y = b;
                                many(op, u, t, d, n, nrhs, a, bd, x);
                                for (int j = 0; j < nrhs; ++j) one(op, u, t, d, n, a, bd, y.col(j));
                                for (int j = 0; j < nrhs; ++j) EXPECT_LT(col_diff(x, y, j), 1e-13) << "column " << j;
                                if (nrhs == 0) EXPECT_TRUE(qv::testing::same_bits(x.v, b.v));
                            }
                        }
}

// Nine columns on two threads: thread 0 takes 1-5 (a group of four, then 5
// alone), thread 1 takes 6-9 (one group). The lone column is the vendor's,
// bit for bit; a single column on four threads is too.
TYPED_TEST(Many, LeftOverColumnsAreTheVendors) {
    using T = TypeParam;
    for (Op op : {Op::PackedSolve, Op::PackedProduct, Op::BandSolve}) {
        const int n = 40;
        const Band bd{5, 7};
        const std::vector<T> a = triangle<T>(op, 'U', 'N', n, bd, 3);
        const Mat<T> b = qv::testing::random_matrix<T>(n, 9, 4);
        Mat<T> x = b, y = b;
        {
            const Threads pin(2);
            many(op, 'U', 'N', 'N', n, 9, a, bd, x);
        }
        one(op, 'U', 'N', 'N', n, a, bd, y.col(4));
        for (int i = 0; i < n; ++i) EXPECT_TRUE(qv::testing::same_bits(std::vector<T>{x(i, 4)}, std::vector<T>{y(i, 4)}));
        Mat<T> x1 = b, y1 = b;
        {
            const Threads pin(4);
            many(op, 'L', 'T', 'N', n, 1, triangle<T>(op, 'L', 'N', n, bd, 5), bd, x1);
        }
        one(op, 'L', 'T', 'N', n, triangle<T>(op, 'L', 'N', n, bd, 5), bd, y1.col(0));
        EXPECT_TRUE(qv::testing::same_bits(x1.v, y1.v));
    }
}

// ---- the packed kernels' KK ------------------------------------------------
template <class T>
int step(bool solve, char u, char t, int n, int jf, int jl, int kk, const std::vector<T>& ap, std::vector<T>& x) {
    const int nv = 4;
    T* c = x.data();
    if constexpr (is_cplx<T>) (solve ? f07gszn_ : f07gwzn_)(&u, &t, "N", &n, &jf, &jl, &nv, ap.data(), c, c + n, c + 2 * n, c + 3 * n, &kk, 1, 1, 1);
    else (solve ? f07gezn_ : f07gjzn_)(&u, &t, "N", &n, &jf, &jl, &nv, ap.data(), c, c + n, c + 2 * n, c + 3 * n, &kk, 1, 1, 1);
    return kk;
}

TYPED_TEST(Many, KernelPositionsAndDirection) {
    using T = TypeParam;
    const std::vector<T> ap = {T(2), T(1), T(4), T(1), T(1), T(8)};
    std::vector<T> x(12, T(1));
    // Solve, 'U', 'N', n = 3 from KK = 6: steps 3, 2, 1 at 6, 3, 1, then 0.
    struct Row {
        bool solve;
        char u, t;
        int jf, jl, kk, want;
    };
    for (const Row& r : {Row{true, 'U', 'N', 3, 3, 6, 3}, Row{true, 'U', 'N', 2, 2, 3, 1}, Row{true, 'U', 'N', 1, 1, 1, 0},
                         Row{true, 'U', 'N', 3, 1, 6, 0},
                         // Product, 'L', 'T', n = 3 from KK = 1: 1, 4, 6, then 7.
                         Row{false, 'L', 'T', 1, 1, 1, 4}, Row{false, 'L', 'T', 2, 2, 4, 6}, Row{false, 'L', 'T', 3, 3, 6, 7},
                         Row{false, 'L', 'T', 1, 3, 1, 7},
                         // The other cases' full sweeps.
                         Row{true, 'U', 'T', 1, 3, 1, 7}, Row{true, 'L', 'N', 1, 3, 1, 7}, Row{true, 'L', 'T', 3, 1, 6, 0},
                         Row{false, 'U', 'N', 1, 3, 1, 7}, Row{false, 'U', 'T', 3, 1, 6, 0}, Row{false, 'L', 'N', 3, 1, 6, 0}}) {
        SCOPED_TRACE(std::string(r.solve ? "solve " : "product ") + r.u + r.t + " " + std::to_string(r.jf) + ".." + std::to_string(r.jl));
        EXPECT_EQ(step(r.solve, r.u, r.t, 3, r.jf, r.jl, r.kk, ap, x), r.want);
        // Against the direction: nothing, KK included.
        std::vector<T> kept = x;
        if (r.jf != r.jl) {
            EXPECT_EQ(step(r.solve, r.u, r.t, 3, r.jl, r.jf, 99, ap, x), 99);
            EXPECT_EQ(x, kept);
        }
    }
}

// An infinite element meets a zero entry of x and still gives NaN: no entry
// is tested for zero.
TEST(ManyKernels, ZeroEntriesTakePart) {
    const std::vector<double> ap = {1, std::numeric_limits<double>::infinity(), 1};
    std::vector<double> x = {1, 0, 1, 0, 1, 0, 1, 0};
    const int n = 2, jf = 2, jl = 1, nv = 4;
    int kk = 3;
    f07gezn_("U", "N", "N", &n, &jf, &jl, &nv, ap.data(), x.data(), x.data() + 2, x.data() + 4, x.data() + 6, &kk, 1, 1, 1);
    EXPECT_TRUE(std::isnan(x[0]));
}

// ---- error positions -------------------------------------------------------
TEST(ManyErrors, EveryRoutineReportsItsPositions) {
    std::vector<double> a(64, 1.0), b(64, 1.0);
    std::vector<cplx> z(64, 1.0), w(64, 1.0);
    const int nv = 4, four = 4;
    int kk = 1;
    struct Row {
        const char* name;
        int pos;
        std::function<void()> call;
    };
    auto packed = [&](auto f, auto& ap, auto& bb, const char* u, const char* t, const char* d, int n, int nrhs, int ldb) {
        return [=, &ap, &bb] { f(u, t, d, &n, &nrhs, ap.data(), bb.data(), &ldb, 1, 1, 1); };
    };
    auto band = [&](auto f, auto& ab, auto& bb, const char* u, const char* t, const char* d, int n, int kd, int nrhs,
                    int ldab, int ldb) {
        return [=, &ab, &bb] { f(u, t, d, &n, &kd, &nrhs, ab.data(), &ldab, bb.data(), &ldb, 1, 1, 1); };
    };
    std::vector<Row> rows;
    for (auto [f, name] : {std::pair{&f07geyn_, "F07GEY"}, std::pair{&f07gjyn_, "F07GJY"}}) {
        rows.push_back({name, 1, packed(f, a, b, "X", "N", "N", 4, 1, 4)});
        rows.push_back({name, 2, packed(f, a, b, "U", "X", "N", 4, 1, 4)});
        rows.push_back({name, 3, packed(f, a, b, "U", "N", "X", 4, 1, 4)});
        rows.push_back({name, 4, packed(f, a, b, "U", "N", "N", -1, 1, 4)});
        rows.push_back({name, 5, packed(f, a, b, "U", "N", "N", 4, -1, 4)});
        rows.push_back({name, 8, packed(f, a, b, "U", "N", "N", 4, 1, 3)});
        rows.push_back({name, 8, packed(f, a, b, "U", "N", "N", 0, 1, 0)});
    }
    for (auto [f, name] : {std::pair{&f07gsyn_, "F07GSY"}, std::pair{&f07gwyn_, "F07GWY"}})
        rows.push_back({name, 8, packed(f, z, w, "L", "C", "U", 4, 1, 3)});
    for (int pos : {1, 2, 3, 4, 5, 6, 8, 10}) {
        const char* u = pos == 1 ? "X" : "U";
        const char* t = pos == 2 ? "X" : "T";
        const char* d = pos == 3 ? "X" : "N";
        const int n = pos == 4 ? -1 : 4, kd = pos == 5 ? -1 : 1, nrhs = pos == 6 ? -1 : 1, ldab = pos == 8 ? 1 : 2,
                  ldb = pos == 10 ? 3 : 4;
        rows.push_back({"F07HEY", pos, band(f07heyn_, a, b, u, t, d, n, kd, nrhs, ldab, ldb)});
        rows.push_back({"F07HSY", pos, band(f07hsyn_, z, w, u, t, d, n, kd, nrhs, ldab, ldb)});
    }
    // The kernels' own lists.
    for (int pos : {1, 2, 3, 4, 5, 6, 7}) {
        const char* u = pos == 1 ? "X" : "U";
        const char* t = pos == 2 ? "X" : "N";
        const char* d = pos == 3 ? "X" : "N";
        const int n = pos == 4 ? -1 : 4, jf = pos == 5 ? -1 : 4, jl = pos == 6 ? -1 : 1, v = pos == 7 ? -1 : nv;
        rows.push_back({"F07GEZ", pos, [=, &a, &b, &kk] {
                             double* c = b.data();
                             f07gezn_(u, t, d, &n, &jf, &jl, &v, a.data(), c, c + 4, c + 8, c + 12, &kk, 1, 1, 1);
                         }});
    }
    for (int pos : {1, 2, 3, 4, 5, 6, 7, 8, 10}) {
        const char* u = pos == 1 ? "X" : "U";
        const char* t = pos == 2 ? "X" : "N";
        const char* d = pos == 3 ? "X" : "N";
        const int n = pos == 4 ? -1 : 4, jf = pos == 5 ? -1 : 4, jl = pos == 6 ? -1 : 1, kd = pos == 7 ? -1 : 1,
                  v = pos == 8 ? -1 : four, ldab = pos == 10 ? 1 : 2;
        rows.push_back({"F07HSZ", pos, [=, &z, &w] {
                             cplx* c = w.data();
                             f07hszn_(u, t, d, &n, &jf, &jl, &kd, &v, z.data(), &ldab, c, c + 4, c + 8, c + 12, 1, 1, 1);
                         }});
    }
    for (const Row& r : rows) {
        const std::vector<double> kept = b;
        EXPECT_TRUE(rfp::reports(r.call, r.pos, r.name)) << r.name << " " << r.pos;
        EXPECT_EQ(b, kept) << r.name << " " << r.pos;
    }
}

}  // namespace

namespace {
// Outside the tests' silent mode the reporter prints and stops the process.
TEST(ManyDeathTest, BadArgumentsStopWithTheirNames) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    double a[4] = {1, 0, 0, 1}, b[4] = {};
    cplx z[1] = {1}, w[1] = {};
    const int n = 2, zero = 0, one = 1, nrhs = 1, kd = 1, ldab = 2;
    EXPECT_EXIT(
        {
            dup2(2, 1);
            f07heyn_("U", "N", "N", &n, &kd, &nrhs, a, &ldab, b, &one, 1, 1, 1);
        },
        ::testing::ExitedWithCode(0), "F07HEY.*parameter number 10 had an illegal value");
    EXPECT_EXIT(
        {
            dup2(2, 1);
            f07gsyn_("U", "X", "N", &zero, &nrhs, z, w, &one, 1, 1, 1);
        },
        ::testing::ExitedWithCode(0), "F07GSY.*parameter number  2 had an illegal value");
    EXPECT_EXIT(
        {
            dup2(2, 1);
            int info = 0;
            f07wrf_("T", "L", &n, z, &info, 1, 1);
        },
        ::testing::ExitedWithCode(0), "\\*\\* On entry to F07WRF/ZPFTRF parameter number  1 had an illegal value");
    EXPECT_EXIT(
        {
            dup2(2, 1);
            int iter = 0;
            int info = 0;
            std::vector<float> s(8);
            f07fcf_("U", &n, &nrhs, a, &n, b, &n, b, &one, b, s.data(), &iter, &info, 1);
        },
        ::testing::ExitedWithCode(0), "\\*\\* On entry to F07FCF/DSPOSV parameter number  9 had an illegal value");
}
}  // namespace
