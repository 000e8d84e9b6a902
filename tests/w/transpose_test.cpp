// Transposition and band-copy services: in place (parallel and by worker
// share), out of place (rows, diagonals, tiles, thread shares, parallel
// driver) and the band copies. Elements are distinct values, so a result is
// right only if every element went to its own place.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <limits>
#include <vector>

#include "qorvex/services.h"

namespace {

using cplx = std::complex<double>;
constexpr double kSentinel = -12345.5;

template <class T>
T value(int i, int j) {
    if constexpr (std::is_same_v<T, double>)
        return 1000.0 * i + j + 0.25;
    else
        return T(1000.0 * i + j + 0.25, -(1000.0 * j + i + 0.5));
}

// A column-major n by n matrix with leading dimension ld; rows n..ld-1 hold
// a sentinel that no routine may touch.
template <class T>
std::vector<T> square(int n, int ld) {
    std::vector<T> a(static_cast<std::size_t>(std::max(ld, 1)) * std::max(n, 1), T(kSentinel));
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) a[i + static_cast<std::size_t>(j) * ld] = value<T>(i, j);
    return a;
}

template <class T>
::testing::AssertionResult is_transposed(const std::vector<T>& a, int n, int ld) {
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < ld; ++i) {
            const T got = a[i + static_cast<std::size_t>(j) * ld];
            const T want = i < n ? value<T>(j, i) : T(kSentinel);
            if (got != want) return ::testing::AssertionFailure() << "element (" << i << ", " << j << ")";
        }
    return ::testing::AssertionSuccess();
}

// Pins the default team size through w01aatn (the run time's
// omp_set_num_threads) and restores it after the test.
class Threads : public ::testing::Test {
protected:
    void SetUp() override { saved_ = w01aazn_(); }
    void TearDown() override { w01aatn_(&saved_); }
    static void pin(int t) {
        w01aatn_(&t);
        ASSERT_EQ(w01aazn_(), t);
    }
    int saved_ = 1;
};

void inplace(int n, double* a, const int* lda) { w06aayn_(&n, a, lda); }
void inplace(int n, cplx* a, const int* lda) { w06bbyn_(&n, a, lda); }

template <class T>
void check_inplace(void (*pin)(int), std::initializer_list<int> sizes) {
    for (int threads : {1, 2, 3, 8}) {
        pin(threads);
        for (int n : sizes) {
            SCOPED_TRACE(testing::Message() << "threads " << threads << ", N " << n);
            const int ld = n + 3;
            std::vector<T> a = square<T>(n, ld);
            inplace(n, a.data(), &ld);
            EXPECT_TRUE(is_transposed(a, n, ld));
            inplace(n, a.data(), &ld);
            EXPECT_EQ(a, square<T>(n, ld)) << "transposing twice gives the matrix back";
        }
    }
}

TEST_F(Threads, InPlaceRealAroundTheBlockSize) {
    int nb = 0;
    const int n0 = 1, t0 = 1;
    w06aarn_(&n0, &t0, &nb);
    EXPECT_EQ(nb, 400);
    check_inplace<double>(pin, {0, 1, 2, 5, 399, 400, 401, 801, 1203});
}

TEST_F(Threads, InPlaceComplexAroundTheBlockSize) {
    int nb = 0;
    const int n0 = 1, t0 = 1;
    w06bbrn_(&n0, &t0, &nb);
    EXPECT_EQ(nb, 288);
    check_inplace<cplx>(pin, {0, 1, 2, 287, 288, 289, 577, 865});
}

void worker(int t, int tid, int nb, int n, double* a, int lda) { w06aazn_(&t, &tid, &nb, &n, a, &lda); }
void worker(int t, int tid, int nb, int n, cplx* a, int lda) { w06bbzn_(&t, &tid, &nb, &n, a, &lda); }

// Small blocks give grids of up to 120 by 120 blocks, so the constant-time
// decoding of an item into its block pair is exercised on thousands of
// items; each share is run separately, in any order.
template <class T>
void check_worker_shares() {
    for (int nb : {1, 2, 3, 7}) {
        for (int n : {1, 2, 3, 10, 31, 64, 120}) {
            for (int t : {1, 2, 5, 13}) {
                SCOPED_TRACE(testing::Message() << "NB " << nb << ", N " << n << ", T " << t);
                const int ld = n + 1;
                std::vector<T> a = square<T>(n, ld);
                for (int tid = t - 1; tid >= 0; --tid) worker(t, tid, nb, n, a.data(), ld);
                ASSERT_TRUE(is_transposed(a, n, ld));
            }
        }
    }
}

TEST(InPlaceWorker, SharesCoverEveryBlockOnceReal) { check_worker_shares<double>(); }
TEST(InPlaceWorker, SharesCoverEveryBlockOnceComplex) { check_worker_shares<cplx>(); }

TEST(InPlaceWorker, SerialWithTraceBlockSize) {
    const int n = 70, ld = 75;
    std::vector<double> a = square<double>(n, ld);
    worker(1, 0, 32, n, a.data(), ld);
    EXPECT_TRUE(is_transposed(a, n, ld));
}

// ---- out of place ---------------------------------------------------------

template <class T>
std::vector<T> rect(int m, int n, int ld) {
    std::vector<T> a(static_cast<std::size_t>(std::max(ld, 1)) * std::max(n, 1), T(kSentinel));
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < m; ++i) a[i + static_cast<std::size_t>(j) * ld] = value<T>(i, j);
    return a;
}

// B (n by m, leading dimension ldb) must hold A^T and the sentinel elsewhere.
template <class T>
::testing::AssertionResult holds_transpose(const std::vector<T>& b, int m, int n, int ldb) {
    for (int i = 0; i < m; ++i)
        for (int r = 0; r < ldb; ++r) {
            const T got = b[r + static_cast<std::size_t>(i) * ldb];
            const T want = r < n ? value<T>(i, r) : T(kSentinel);
            if (got != want) return ::testing::AssertionFailure() << "B(" << r << ", " << i << ")";
        }
    return ::testing::AssertionSuccess();
}

struct Shape {
    int m, n;
};
constexpr Shape kShapes[] = {{0, 0}, {0, 3}, {3, 0}, {1, 1}, {2, 3}, {3, 2}, {7, 7},
                             {5, 17}, {17, 5}, {64, 64}, {65, 130}, {200, 3}, {3, 200}};

TEST(OutOfPlace, RowsDiagonalsAndTilesReal) {
    for (const Shape& s : kShapes) {
        SCOPED_TRACE(testing::Message() << s.m << " by " << s.n);
        const int lda = s.m + 2, ldb = s.n + 3;
        const std::vector<double> a = rect<double>(s.m, s.n, lda);
        const std::size_t bsize = static_cast<std::size_t>(ldb) * std::max(s.m, 1);
        std::vector<double> b(bsize, kSentinel);
        w06abyn_(&s.m, &s.n, a.data(), &lda, b.data(), &ldb);
        EXPECT_TRUE(holds_transpose(b, s.m, s.n, ldb)) << "by rows";
        b.assign(bsize, kSentinel);
        w06abwn_(&s.m, &s.n, a.data(), &lda, b.data(), &ldb);
        EXPECT_TRUE(holds_transpose(b, s.m, s.n, ldb)) << "by diagonals";
        for (int nb : {1, 3, 64}) {
            b.assign(bsize, kSentinel);
            w06abxn_(&s.m, &s.n, &nb, a.data(), &lda, b.data(), &ldb);
            EXPECT_TRUE(holds_transpose(b, s.m, s.n, ldb)) << "tiles of " << nb;
        }
    }
}

TEST(OutOfPlace, RowsDiagonalsAndTilesComplex) {
    for (const Shape& s : kShapes) {
        SCOPED_TRACE(testing::Message() << s.m << " by " << s.n);
        const int lda = s.m + 1, ldb = s.n + 2;
        const std::vector<cplx> a = rect<cplx>(s.m, s.n, lda);
        const std::size_t bsize = static_cast<std::size_t>(ldb) * std::max(s.m, 1);
        std::vector<cplx> b(bsize, kSentinel);
        w06bayn_(&s.m, &s.n, a.data(), &lda, b.data(), &ldb);
        EXPECT_TRUE(holds_transpose(b, s.m, s.n, ldb)) << "by rows";
        b.assign(bsize, kSentinel);
        w06bawn_(&s.m, &s.n, a.data(), &lda, b.data(), &ldb);
        EXPECT_TRUE(holds_transpose(b, s.m, s.n, ldb)) << "by diagonals";
        for (int nb : {1, 4, 64}) {
            b.assign(bsize, kSentinel);
            w06baxn_(&s.m, &s.n, &nb, a.data(), &lda, b.data(), &ldb);
            EXPECT_TRUE(holds_transpose(b, s.m, s.n, ldb)) << "tiles of " << nb;
        }
    }
}

void share(int t, int tid, int m, int n, int nb, int s, const double* a, int lda, double* b, int ldb) {
    w06abzn_(&t, &tid, &m, &n, &nb, &s, a, &lda, b, &ldb);
}
void share(int t, int tid, int m, int n, int nb, int s, const cplx* a, int lda, cplx* b, int ldb) {
    w06bazn_(&t, &tid, &m, &n, &nb, &s, a, &lda, b, &ldb);
}

// Each thread's share is written into a fresh B: the shares must be disjoint
// and together give A^T.
template <class T>
void check_shares() {
    struct Case {
        int m, n, nb, s;
    } const cases[] = {{10, 10, 64, 10}, {100, 37, 8, 100}, {37, 100, 8, 37}, {150, 150, 16, 40},
                       {3, 90, 2, 1},    {90, 3, 2, 2},     {129, 65, 64, 129}};
    for (const Case& c : cases) {
        for (int t : {1, 2, 3, 7}) {
            SCOPED_TRACE(testing::Message() << c.m << " by " << c.n << ", NB " << c.nb << ", S " << c.s
                                            << ", T " << t);
            const int lda = c.m, ldb = c.n;
            const std::vector<T> a = rect<T>(c.m, c.n, lda);
            const std::size_t bsize = static_cast<std::size_t>(ldb) * c.m;
            std::vector<T> merged(bsize, T(kSentinel));
            std::vector<int> writes(bsize, 0);
            for (int tid = 0; tid < t; ++tid) {
                std::vector<T> b(bsize, T(kSentinel));
                share(t, tid, c.m, c.n, c.nb, c.s, a.data(), lda, b.data(), ldb);
                for (std::size_t k = 0; k < bsize; ++k)
                    if (b[k] != T(kSentinel)) {
                        ++writes[k];
                        merged[k] = b[k];
                    }
            }
            EXPECT_TRUE(holds_transpose(merged, c.m, c.n, ldb));
            EXPECT_EQ(std::count(writes.begin(), writes.end(), 1), static_cast<long>(bsize))
                << "every element written by exactly one thread";
        }
    }
}

TEST(OutOfPlaceShares, DisjointAndCompleteReal) { check_shares<double>(); }
TEST(OutOfPlaceShares, DisjointAndCompleteComplex) { check_shares<cplx>(); }

TEST(OutOfPlaceShares, SmallMatrixIsThreadZerosAlone) {
    const int m = 10, n = 10;
    const std::vector<double> a = rect<double>(m, n, m);
    std::vector<double> b(100, kSentinel);
    share(4, 1, m, n, 64, m, a.data(), m, b.data(), n);
    share(4, 3, m, n, 64, m, a.data(), m, b.data(), n);
    EXPECT_EQ(b, std::vector<double>(100, kSentinel)) << "threads 1 and 3 do nothing";
    share(4, 0, m, n, 64, m, a.data(), m, b.data(), n);
    EXPECT_TRUE(holds_transpose(b, m, n, n));
}

TEST_F(Threads, ParallelDriver) {
    for (int threads : {1, 4}) {
        pin(threads);
        for (const Shape& s : {Shape{1, 1}, Shape{2, 3}, Shape{130, 70}, Shape{70, 130}, Shape{300, 300}}) {
            SCOPED_TRACE(testing::Message() << threads << " threads, " << s.m << " by " << s.n);
            const std::vector<double> a = rect<double>(s.m, s.n, s.m);
            std::vector<double> b(static_cast<std::size_t>(s.m) * s.n, kSentinel);
            w06abvn_(&s.m, &s.n, a.data(), b.data());
            EXPECT_TRUE(holds_transpose(b, s.m, s.n, s.n));
        }
    }
}

// ---- band copies ----------------------------------------------------------

// Reference: element (i, j) of the band, from the row-major layout into
// band storage, by the definition of the two layouts.
template <class T>
std::vector<T> band_reference(int m, int n, int kl, int ku, const std::vector<T>& ab, int ldab) {
    const int ldb = kl + ku + 1;
    std::vector<T> b(static_cast<std::size_t>(std::max(ldb, 1)) * std::max(n, 1), T(kSentinel));
    for (int j = 1; j <= n; ++j)
        for (int i = 1; i <= m; ++i)
            if (j - i <= ku && i - j <= kl) b[(ku + i - j) + static_cast<std::size_t>(j - 1) * ldb] =
                ab[(kl + j - i) + static_cast<std::size_t>(i - 1) * ldab];
    return b;
}

void band(int m, int n, int kl, int ku, const double* ab, int ldab, double* b) {
    w06cazn_(&m, &n, &kl, &ku, ab, &ldab, b);
}
void band(int m, int n, int kl, int ku, const cplx* ab, int ldab, cplx* b) {
    w06cczn_(&m, &n, &kl, &ku, ab, &ldab, b);
}

template <class T>
void check_band() {
    struct Case {
        int m, n, kl, ku;
    } const cases[] = {{3, 3, 1, 0}, {3, 3, 0, 0}, {5, 5, 2, 1}, {4, 7, 1, 3}, {7, 4, 3, 1},
                       {6, 6, 0, 5}, {6, 6, 5, 0}, {1, 5, 0, 2}, {5, 1, 2, 0}, {6, 6, -1, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.m << " by " << c.n << ", KL " << c.kl << ", KU " << c.ku);
        const int ldab = c.kl + c.ku + 2;
        std::vector<T> ab(static_cast<std::size_t>(ldab) * c.m);
        for (std::size_t k = 0; k < ab.size(); ++k) ab[k] = value<T>(static_cast<int>(k), 1);
        std::vector<T> b(static_cast<std::size_t>(c.kl + c.ku + 1) * c.n, T(kSentinel));
        band(c.m, c.n, c.kl, c.ku, ab.data(), ldab, b.data());
        EXPECT_EQ(b, band_reference(c.m, c.n, c.kl, c.ku, ab, ldab));
    }
}

TEST(BandCopy, AgreesWithTheLayoutsReal) { check_band<double>(); }
TEST(BandCopy, AgreesWithTheLayoutsComplex) { check_band<cplx>(); }

TEST(BandCopy, DiagonalAndSubdiagonal) {
    // AB is 2 by 3 (KL = 1, KU = 0): row 1 the subdiagonal shifted, row 2 the diagonal.
    const std::vector<double> ab = {0, 11, 21, 22, 32, 33};
    std::vector<double> b(6, kSentinel);
    band(3, 3, 1, 0, ab.data(), 2, b.data());
    EXPECT_EQ(b, (std::vector<double>{11, 21, 22, 32, 33, kSentinel}));
    std::vector<double> d(3, kSentinel);
    const std::vector<double> diag = {1, 2, 3};
    band(3, 3, 0, 0, diag.data(), 1, d.data());
    EXPECT_EQ(d, diag);
}

TEST(BandCopy, EmptyBandWritesNothing) {
    const std::vector<double> ab(8, 1.0);
    std::vector<double> b(8, kSentinel);
    band(4, 4, -2, 1, ab.data(), 2, b.data());
    EXPECT_EQ(b, std::vector<double>(8, kSentinel));
}

}  // namespace
