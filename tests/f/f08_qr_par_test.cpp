// The threaded QR family: multiplication by Q on all threads against an
// explicit Q and the vendor's multiplication, the generation of Q against
// the vendor's and across thread counts, the parallel QR factorisation
// against the vendor's, the plans' thresholds, the workspace protocol and
// the argument checks; and the shared kernels against the published ones.
#include <gtest/gtest.h>
#include <omp.h>
#include <unistd.h>

#include <complex>
#include <string>
#include <vector>

#include "common/matgen.hpp"
#include "common/qv_test.hpp"
#include "qorvex/f08_qr.h"
#include "qorvex/f08_qr_par.h"
#include "qv/vendor_qr.hpp"

namespace {

using qv::testing::Mat;
using cplx = std::complex<double>;
constexpr double kEps = 0x1p-53;

template <class T> constexpr bool is_cplx = !std::is_same_v<T, double>;
template <class T> constexpr char kAdj = is_cplx<T> ? 'C' : 'T';

struct Threads {
    explicit Threads(int k) : saved(omp_get_max_threads()) { omp_set_num_threads(k); }
    ~Threads() { omp_set_num_threads(saved); }
    int saved;
};

// ---- the routines by element type --------------------------------------------
template <class T>
void mq(char side, char trans, int m, int n, int k, Mat<T>& a, const std::vector<T>& tau, Mat<T>& c, T* work,
        int lwork, int* info) {
    if constexpr (is_cplx<T>)
        f08augn_(&side, &trans, &m, &n, &k, a.data(), &a.ld, tau.data(), c.data(), &c.ld, work, &lwork, info, 1, 1);
    else
        f08aggn_(&side, &trans, &m, &n, &k, a.data(), &a.ld, tau.data(), c.data(), &c.ld, work, &lwork, info, 1, 1);
}
template <class T>
void gq(int m, int n, int k, T* a, int lda, const T* tau, T* work, int lwork, int* info) {
    if constexpr (is_cplx<T>) f08atgn_(&m, &n, &k, a, &lda, tau, work, &lwork, info);
    else f08afgn_(&m, &n, &k, a, &lda, tau, work, &lwork, info);
}
template <class T> void vgeqrf(int m, int n, T* a, int lda, T* tau) {
    std::vector<T> w(static_cast<std::size_t>(std::max(1, n)) * 64);
    const int lw = static_cast<int>(w.size());
    int info = 0;
    if constexpr (is_cplx<T>) qv::vendor::zgeqrf(&m, &n, a, &lda, tau, w.data(), &lw, &info);
    else qv::vendor::dgeqrf(&m, &n, a, &lda, tau, w.data(), &lw, &info);
    ASSERT_EQ(info, 0);
}
template <class T> void vorgqr(int m, int n, int k, T* a, int lda, const T* tau) {
    std::vector<T> w(static_cast<std::size_t>(std::max(1, n)) * 64);
    const int lw = static_cast<int>(w.size());
    int info = 0;
    if constexpr (is_cplx<T>) qv::vendor::zungqr(&m, &n, &k, a, &lda, tau, w.data(), &lw, &info);
    else qv::vendor::dorgqr(&m, &n, &k, a, &lda, tau, w.data(), &lw, &info);
    ASSERT_EQ(info, 0);
}
template <class T>
void vormqr(char side, char trans, int m, int n, int k, const Mat<T>& a, const std::vector<T>& tau, Mat<T>& c) {
    std::vector<T> w(static_cast<std::size_t>(std::max(m, n)) * 64 + 64);
    const int lw = static_cast<int>(w.size());
    int info = 0;
    if constexpr (is_cplx<T>)
        qv::vendor::zunmqr(&side, &trans, &m, &n, &k, a.data(), &a.ld, tau.data(), c.data(), &c.ld, w.data(), &lw,
                           &info, 1, 1);
    else
        qv::vendor::dormqr(&side, &trans, &m, &n, &k, a.data(), &a.ld, tau.data(), c.data(), &c.ld, w.data(), &lw,
                           &info, 1, 1);
    ASSERT_EQ(info, 0);
}

// ‖A − B‖₁ / (scale·max(‖A‖₁, 1)·ε).
template <class T> double diff_ratio(const Mat<T>& a, const Mat<T>& b, int scale) {
    Mat<T> d(a.m, a.n);
    for (int j = 0; j < a.n; ++j)
        for (int i = 0; i < a.m; ++i) d(i, j) = a(i, j) - b(i, j);
    return qv::testing::norm1(d) / (std::max(1, scale) * std::max(1.0, qv::testing::norm1(a)) * kEps);
}

// The nq by k reflectors of a QR factorisation of a random nq by k matrix.
template <class T> void factored(int nq, int k, std::uint64_t seed, Mat<T>& a, std::vector<T>& tau) {
    a = qv::testing::random_matrix<T>(nq, std::max(k, 1), seed);
    tau.assign(std::max(k, 1), T(0));
    if (k > 0) vgeqrf<T>(nq, k, a.data(), a.ld, tau.data());
}

template <class T> class QrPar : public ::testing::Test {};
using Types = ::testing::Types<double, cplx>;
TYPED_TEST_SUITE(QrPar, Types);

// Every SIDE/TRANS combination on 1, 3 and 4 threads: the product equals
// op(Q) C (C op(Q)) with Q formed explicitly and the vendor's product, to a
// small multiple of ε; applying and then un-applying gives C back. Shapes
// where K is not a multiple of the block, K is below it, and the other
// dimension of C is smaller than the team.
TYPED_TEST(QrPar, MultiplyMatchesExplicitQ) {
    using T = TypeParam;
    struct Shape {
        int m, n, k;
    };
    const Shape shapes[] = {{150, 40, 131}, {40, 150, 131}, {270, 33, 259}, {60, 20, 10}, {20, 60, 10},
                            {90, 2, 70},    {2, 90, 70},    {17, 17, 17}};
    for (const int threads : {1, 3, 4}) {
        Threads guard(threads);
        for (const Shape s : shapes)
            for (const char side : {'L', 'R'})
                for (const char trans : {'N', kAdj<T>}) {
                    const int nq = side == 'L' ? s.m : s.n;
                    if (s.k > nq) continue;
                    SCOPED_TRACE(::testing::Message() << threads << " threads " << side << trans << " " << s.m << "x"
                                                      << s.n << " k " << s.k);
                    Mat<T> a;
                    std::vector<T> tau;
                    factored<T>(nq, s.k, 7 + s.k, a, tau);
                    Mat<T> q(nq, nq);
                    for (int j = 0; j < s.k; ++j)
                        for (int i = 0; i < nq; ++i) q(i, j) = a(i, j);
                    vorgqr<T>(nq, nq, s.k, q.data(), q.ld, tau.data());
                    const Mat<T> c0 = qv::testing::random_matrix<T>(s.m, s.n, 99);
                    const Mat<T> want = side == 'L' ? qv::testing::multiply(trans, q, 'N', c0)
                                                    : qv::testing::multiply('N', c0, trans, q);
                    Mat<T> c = c0, cv = c0;
                    const Mat<T> a0 = a;
                    std::vector<T> work(4096, T(-3));
                    int info = -1;
                    mq<T>(side, trans, s.m, s.n, s.k, a, tau, c, work.data(), static_cast<int>(work.size()), &info);
                    EXPECT_EQ(info, 0);
                    EXPECT_EQ(work[1], T(1.0));
                    EXPECT_EQ(work[0], T(32.0 * (side == 'L' ? s.n : s.m)));
                    EXPECT_TRUE(qv::testing::same_bits(a.v, a0.v));
                    EXPECT_LT(diff_ratio(want, c, nq), 10.0);
                    vormqr<T>(side, trans, s.m, s.n, s.k, a, tau, cv);
                    EXPECT_LT(diff_ratio(cv, c, nq), 10.0);
                    const char back = trans == 'N' ? kAdj<T> : 'N';
                    mq<T>(side, back, s.m, s.n, s.k, a, tau, c, work.data(), static_cast<int>(work.size()), &info);
                    EXPECT_LT(diff_ratio(c0, c, nq), 10.0);
                }
    }
}

// A block whose scalar factors are all zero is the identity and is skipped;
// a block with some zero factors is applied normally.
TYPED_TEST(QrPar, ZeroFactorBlocks) {
    using T = TypeParam;
    Threads guard(3);
    const int m = 200, n = 30, k = 180;
    Mat<T> a;
    std::vector<T> tau;
    factored<T>(m, k, 5, a, tau);
    for (int i = 0; i < 128; ++i) tau[i] = T(0);  // the first blocks of either plan
    tau[150] = T(0);
    for (const char trans : {'N', kAdj<T>}) {
        Mat<T> c = qv::testing::random_matrix<T>(m, n, 3), cv = c;
        std::vector<T> work(2048);
        int info = -1;
        mq<T>('L', trans, m, n, k, a, tau, c, work.data(), static_cast<int>(work.size()), &info);
        vormqr<T>('L', trans, m, n, k, a, tau, cv);
        EXPECT_LT(diff_ratio(cv, c, m), 10.0);
    }
}

// The workspace protocol: a query gives max(1, 32 NW) and changes nothing
// else; M, N or K = 0 gives 1.0 and leaves WORK(2) and C alone; LWORK = 1
// never writes WORK(2).
TYPED_TEST(QrPar, MultiplyWorkspaceProtocol) {
    using T = TypeParam;
    Mat<T> a;
    std::vector<T> tau;
    factored<T>(12, 5, 1, a, tau);
    Mat<T> c = qv::testing::random_matrix<T>(12, 7, 2);
    const Mat<T> c0 = c;
    std::vector<T> work(4, T(-3));
    int info = -1;
    mq<T>('L', 'N', 12, 7, 5, a, tau, c, work.data(), -1, &info);
    EXPECT_EQ(info, 0);
    EXPECT_EQ(work[0], T(32.0 * 7));
    EXPECT_EQ(work[1], T(-3));
    EXPECT_TRUE(qv::testing::same_bits(c.v, c0.v));
    struct Empty {
        int m, n, k;
    };
    for (const Empty e : {Empty{0, 7, 0}, Empty{12, 0, 5}, Empty{12, 7, 0}}) {
        work.assign(8, T(-3));
        mq<T>('L', 'N', e.m, e.n, e.k, a, tau, c, work.data(), 8, &info);
        EXPECT_EQ(info, 0);
        EXPECT_EQ(work[0], T(1.0));
        EXPECT_EQ(work[1], T(-3));
    }
    EXPECT_TRUE(qv::testing::same_bits(c.v, c0.v));
    Mat<T> c1 = qv::testing::random_matrix<T>(12, 1, 4);
    work.assign(4, T(-3));
    mq<T>('L', 'N', 12, 1, 5, a, tau, c1, work.data(), 1, &info);
    EXPECT_EQ(work[0], T(32.0));
    EXPECT_EQ(work[1], T(-3));
}

// Q from the generation: orthonormal columns, equal to the vendor's to a
// small multiple of ε, on 1 and 4 threads; the real engine gives the same
// bits on every thread count.
TYPED_TEST(QrPar, GenerateMatchesVendorOnEveryThreadCount) {
    using T = TypeParam;
    struct Shape {
        int m, n, k;
    };
    for (const Shape s : {Shape{200, 150, 131}, Shape{60, 60, 60}, Shape{90, 40, 1}, Shape{50, 30, 0},
                          Shape{1, 1, 1}, Shape{300, 290, 285}}) {
        SCOPED_TRACE(::testing::Message() << s.m << "x" << s.n << " k " << s.k);
        Mat<T> f;
        std::vector<T> tau;
        factored<T>(s.m, s.n, 11 + s.n, f, tau);
        Mat<T> want = f;
        vorgqr<T>(s.m, s.n, s.k, want.data(), want.ld, tau.data());
        std::vector<Mat<T>> got;
        for (const int threads : {1, 4, 3}) {
            Threads guard(threads);
            Mat<T> q = f;
            std::vector<T> work(std::max(1, s.n) * 64 + 2, T(-3));
            int info = -1;
            gq<T>(s.m, s.n, s.k, q.data(), q.ld, tau.data(), work.data(), static_cast<int>(work.size()), &info);
            EXPECT_EQ(info, 0);
            EXPECT_EQ(work[0], T(std::max(1.0, (is_cplx<T> ? 64.0 : 32.0) * s.n)));
            EXPECT_EQ(work[1], T(is_cplx<T> ? 0.5 : 1.0));
            EXPECT_LT(qv::testing::orth_ratio(q), 10.0);
            EXPECT_LT(diff_ratio(want, q, s.m), 10.0);
            got.push_back(q);
        }
        if (!is_cplx<T>) {
            EXPECT_TRUE(qv::testing::same_bits(got[0].v, got[1].v));
            EXPECT_TRUE(qv::testing::same_bits(got[0].v, got[2].v));
        }
    }
}

// A block of reflectors whose scalar factors are all zero gives the
// identity's columns, whatever vectors are stored below its diagonal (as
// the published generation does), on the parallel path as on the serial.
TEST(QrParGenerate, ZeroFactorBlockGivesIdentityColumns) {
    Threads guard(2);
    const int m = 90, n = 80, k = 80;
    Mat<double> f;
    std::vector<double> tau;
    factored<double>(m, n, 21, f, tau);
    for (int i = 28; i < 56; ++i) tau[i] = 0.0;  // one whole block, vectors kept
    Mat<double> want = f, q = f;
    vorgqr<double>(m, n, k, want.data(), want.ld, tau.data());
    std::vector<double> work(n * 64);
    int info = -1;
    f08afgn_(&m, &n, &k, q.data(), &q.ld, tau.data(), work.data(), &n, &info);
    EXPECT_EQ(work[1], 1.0);
    EXPECT_LT(qv::testing::orth_ratio(q), 10.0);
    EXPECT_LT(diff_ratio(want, q, m), 10.0);
}

TYPED_TEST(QrPar, GenerateWorkspaceProtocol) {
    using T = TypeParam;
    const double nbs = is_cplx<T> ? 64.0 : 32.0;
    std::vector<T> a(30, T(5)), tau(3, T(0)), work(4, T(-3));
    int info = -1;
    gq<T>(10, 3, 3, a.data(), 10, tau.data(), work.data(), -1, &info);
    EXPECT_EQ(info, 0);
    EXPECT_EQ(work[0], T(3 * nbs));
    EXPECT_EQ(work[1], T(-3));
    EXPECT_EQ(a[0], T(5));
    gq<T>(10, 0, 0, a.data(), 10, tau.data(), work.data(), 4, &info);
    EXPECT_EQ(work[0], T(1.0));
    EXPECT_EQ(work[1], T(-3));
    // K = 0 forms the first N columns of the identity.
    gq<T>(10, 3, 0, a.data(), 10, tau.data(), work.data(), 3, &info);
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 10; ++i) EXPECT_EQ(a[i + 10 * j], T(i == j ? 1.0 : 0.0));
    EXPECT_EQ(work[1], T(is_cplx<T> ? 0.5 : 1.0));
}

// ---- the parallel factorisation ----------------------------------------------

template <class T>
void qr_par(int m, int n, Mat<T>& a, std::vector<T>& tau, int nthr, int ldw, int nbc) {
    const int ldts = 128 * 128, wsel = 0, unused = 0;
    std::vector<T> work(static_cast<std::size_t>(nthr) * nbc * ldw + 256), t(2 * ldts), rsave(ldts), w2(128 * 128);
    int info = -1;
    tau.assign(std::max(1, std::min(m, n)), T(-9));
    if constexpr (is_cplx<T>)
        f08asgn_(&m, &n, a.data(), &a.ld, tau.data(), work.data(), &unused, &info, &nthr, &ldw, &nbc, t.data(), &ldts,
                 rsave.data(), &unused, w2.data(), &unused, &wsel);
    else
        f08aegn_(&m, &n, a.data(), &a.ld, tau.data(), work.data(), &unused, &info, &nthr, &ldw, &nbc, t.data(), &ldts,
                 rsave.data(), &unused, w2.data(), &unused, &wsel);
    EXPECT_EQ(info, 0);
}

// ‖A − QR‖₁/(m‖A‖₁ε) and the factors against the vendor's, for M >= N,
// M < N and N = 1, with NTHR = 1, 3 and 4 (and a team of 4 threads).
TYPED_TEST(QrPar, ParallelFactorisationMatchesVendor) {
    using T = TypeParam;
    Threads guard(4);
    struct Shape {
        int m, n;
    };
    for (const Shape s : {Shape{300, 300}, Shape{500, 260}, Shape{120, 400}, Shape{37, 1}, Shape{1, 5},
                          Shape{0, 4}, Shape{45, 45}}) {
        for (const int nthr : {1, 4, 3}) {
            // Chunks narrower than every share, and wider than any.
            const int nbc = nthr == 3 ? 1000 : 16;
            SCOPED_TRACE(::testing::Message() << s.m << "x" << s.n << " nthr " << nthr << " nbc " << nbc);
            const Mat<T> a0 = qv::testing::random_matrix<T>(s.m, s.n, 31 + s.n);
            Mat<T> f = a0, v = a0;
            std::vector<T> tau, vtau(std::max(1, std::min(s.m, s.n)));
            qr_par<T>(s.m, s.n, f, tau, nthr, 128, nbc);
            if (s.m == 0) {
                EXPECT_EQ(tau[0], T(-9));
                continue;
            }
            vgeqrf<T>(s.m, s.n, v.data(), v.ld, vtau.data());
            EXPECT_LT(diff_ratio(v, f, s.m), 30.0);
            Mat<T> dt(1, static_cast<int>(vtau.size())), ft(1, static_cast<int>(vtau.size()));
            for (std::size_t i = 0; i < vtau.size(); ++i) {
                dt(0, static_cast<int>(i)) = vtau[i];
                ft(0, static_cast<int>(i)) = tau[i];
            }
            EXPECT_LT(diff_ratio(dt, ft, s.m), 30.0);
            // A = Q R, Q applied to R by the vendor from our reflectors.
            const int k = std::min(s.m, s.n);
            Mat<T> r(s.m, s.n);
            for (int j = 0; j < s.n; ++j)
                for (int i = 0; i <= std::min(j, s.m - 1); ++i) r(i, j) = f(i, j);
            vormqr<T>('L', 'N', s.m, s.n, k, f, tau, r);
            EXPECT_LT(diff_ratio(a0, r, s.m), 30.0);
        }
    }
}

// The serial blocked and unblocked factorisations against the vendor's; the
// blocked one also with a short LWORK (smaller blocks, then unblocked).
TYPED_TEST(QrPar, SerialFactorisations) {
    using T = TypeParam;
    const int m = 300, n = 260;
    const Mat<T> a0 = qv::testing::random_matrix<T>(m, n, 8);
    Mat<T> v = a0;
    std::vector<T> vtau(n);
    vgeqrf<T>(m, n, v.data(), v.ld, vtau.data());
    for (const int lwork : {n * 32, n * 5, n}) {
        SCOPED_TRACE(lwork);
        Mat<T> f = a0;
        std::vector<T> tau(n), work(lwork);
        int info = -1;
        const int nb = 32;
        if constexpr (is_cplx<T>) f08ashn_(&m, &n, f.data(), &f.ld, tau.data(), work.data(), &lwork, &info, &nb);
        else f08aehn_(&m, &n, f.data(), &f.ld, tau.data(), work.data(), &lwork, &info, &nb);
        EXPECT_EQ(info, 0);
        EXPECT_EQ(work[0], T(n * 32.0));
        EXPECT_LT(diff_ratio(v, f, m), 30.0);
    }
    // The unblocked QR of a wide matrix writes only min(M, N) factors.
    const int mw = 7, nw = 12;
    Mat<T> w = qv::testing::random_matrix<T>(mw, nw, 9), wv = w;
    std::vector<T> tau(mw + 3, T(-9)), vt(mw), work(nw);
    if constexpr (is_cplx<T>) f08asnn_(&mw, &nw, w.data(), &w.ld, tau.data(), work.data());
    else f08aenn_(&mw, &nw, w.data(), &w.ld, tau.data(), work.data());
    vgeqrf<T>(mw, nw, wv.data(), wv.ld, vt.data());
    EXPECT_LT(diff_ratio(wv, w, mw), 30.0);
    for (int i = mw; i < mw + 3; ++i) EXPECT_EQ(tau[i], T(-9));
}

// The shared kernels: the sub-blocked factor equals the column-by-column one
// and leaves V as it came; the transposed-workspace application equals the
// published block application.
TYPED_TEST(QrPar, SharedKernels) {
    using T = TypeParam;
    const int n = 70, k = 45, nbt = 8, cols = 9;
    Mat<T> v;
    std::vector<T> tau;
    factored<T>(n, k, 4, v, tau);
    tau[17] = T(0);
    for (int i = 24; i < 32; ++i) tau[i] = T(0);  // one whole sub-block
    const Mat<T> v0 = v;
    Mat<T> t1(k, k), t2(k, k);
    std::vector<T> work(nbt * nbt);
    if constexpr (is_cplx<T>) {
        f08asqn_(&n, &k, v.data(), &v.ld, tau.data(), t1.data(), &t1.ld, work.data(), &nbt);
        f08asxn_("F", "C", &n, &k, v.data(), &v.ld, tau.data(), t2.data(), &t2.ld, 1, 1);
    } else {
        f08aeqn_(&n, &k, v.data(), &v.ld, tau.data(), t1.data(), &t1.ld, work.data(), &nbt);
        f08aexn_("F", "C", &n, &k, v.data(), &v.ld, tau.data(), t2.data(), &t2.ld, 1, 1);
    }
    EXPECT_TRUE(qv::testing::same_bits(v.v, v0.v));
    for (int j = 0; j < k; ++j)
        for (int i = j + 1; i < k; ++i) t2(i, j) = t1(i, j) = T(0);
    EXPECT_LT(diff_ratio(t2, t1, n), 10.0);
    for (const char trans : {'N', kAdj<T>}) {
        Mat<T> c1 = qv::testing::random_matrix<T>(n, cols, 6), c2 = c1;
        Mat<T> w1(k, cols), w2(cols, k);
        const char sd = 'L', dir = 'F', sv = 'C';
        if constexpr (is_cplx<T>) {
            f08astn_(&sd, &trans, &dir, &sv, &n, &cols, &k, v.data(), &v.ld, t1.data(), &t1.ld, c1.data(), &c1.ld,
                     w1.data(), &w1.ld, 1, 1, 1, 1);
            f08asyn_(&sd, &trans, &dir, &sv, &n, &cols, &k, v.data(), &v.ld, t1.data(), &t1.ld, c2.data(), &c2.ld,
                     w2.data(), &w2.ld, 1, 1, 1, 1);
        } else {
            f08aetn_(&sd, &trans, &dir, &sv, &n, &cols, &k, v.data(), &v.ld, t1.data(), &t1.ld, c1.data(), &c1.ld,
                     w1.data(), &w1.ld, 1, 1, 1, 1);
            f08aeyn_(&sd, &trans, &dir, &sv, &n, &cols, &k, v.data(), &v.ld, t1.data(), &t1.ld, c2.data(), &c2.ld,
                     w2.data(), &w2.ld, 1, 1, 1, 1);
        }
        EXPECT_LT(diff_ratio(c2, c1, n), 10.0);
        // Any other side, direction or storage does nothing.
        Mat<T> c3 = c1;
        const char rs = 'R';
        if constexpr (is_cplx<T>)
            f08astn_(&rs, &trans, &dir, &sv, &n, &cols, &k, v.data(), &v.ld, t1.data(), &t1.ld, c3.data(), &c3.ld,
                     w1.data(), &w1.ld, 1, 1, 1, 1);
        else
            f08aetn_(&rs, &trans, &dir, &sv, &n, &cols, &k, v.data(), &v.ld, t1.data(), &t1.ld, c3.data(), &c3.ld,
                     w1.data(), &w1.ld, 1, 1, 1, 1);
        EXPECT_TRUE(qv::testing::same_bits(c3.v, c1.v));
    }
}

// The panel factorisations of the parallel QR: the two-level one leaves V
// explicit, R in the save area and the panel's whole factor; the one-level
// one leaves the published form; both agree with the vendor's to rounding.
// Moving R out and back restores the panel bit for bit.
TYPED_TEST(QrPar, PanelFactorisations) {
    using T = TypeParam;
    const int m = 150, n = 100, nbj = 56, nbk = 28, nbi = 28, nbt = 8, unused = 0;
    const Mat<T> a0 = qv::testing::random_matrix<T>(m, n, 12);
    Mat<T> v = a0;
    std::vector<T> vtau(n);
    vgeqrf<T>(m, n, v.data(), v.ld, vtau.data());
    Mat<T> want_t(n, n);
    if constexpr (is_cplx<T>) f08asxn_("F", "C", &m, &n, v.data(), &v.ld, vtau.data(), want_t.data(), &want_t.ld, 1, 1);
    else f08aexn_("F", "C", &m, &n, v.data(), &v.ld, vtau.data(), want_t.data(), &want_t.ld, 1, 1);

    Mat<T> two = a0, t(n, n), s(n, n);
    std::vector<T> tau(n), work(n), w2(nbj * n);
    if constexpr (is_cplx<T>)
        f08asjn_(&m, &n, two.data(), &two.ld, tau.data(), work.data(), &unused, t.data(), &t.ld, s.data(), &s.ld,
                 w2.data(), &nbj, &nbk);
    else
        f08aejn_(&m, &n, two.data(), &two.ld, tau.data(), work.data(), &unused, t.data(), &t.ld, s.data(), &s.ld,
                 w2.data(), &nbj, &nbk);
    for (int j = 0; j < n; ++j) {
        for (int i = 0; i < j; ++i) EXPECT_EQ(two(i, j), T(0));
        EXPECT_EQ(two(j, j), T(1.0));
    }
    const Mat<T> explicit_v = two;
    const int k = n;
    if constexpr (is_cplx<T>) f08asln_("B", &k, two.data(), &two.ld, s.data(), &s.ld, 1);
    else f08aeln_("B", &k, two.data(), &two.ld, s.data(), &s.ld, 1);
    EXPECT_LT(diff_ratio(v, two, m), 30.0);
    for (int j = 0; j < n; ++j)
        for (int i = j + 1; i < n; ++i) want_t(i, j) = t(i, j) = T(0);
    EXPECT_LT(diff_ratio(want_t, t, m), 30.0);
    Mat<T> back = two, save(n, n);
    if constexpr (is_cplx<T>) f08asln_("D", &k, back.data(), &back.ld, save.data(), &save.ld, 1);
    else f08aeln_("D", &k, back.data(), &back.ld, save.data(), &save.ld, 1);
    EXPECT_TRUE(qv::testing::same_bits(back.v, explicit_v.v));
    if constexpr (is_cplx<T>) f08asln_("B", &k, back.data(), &back.ld, save.data(), &save.ld, 1);
    else f08aeln_("B", &k, back.data(), &back.ld, save.data(), &save.ld, 1);
    EXPECT_TRUE(qv::testing::same_bits(back.v, two.v));

    Mat<T> one = a0;
    std::vector<T> w3(nbi * n + nbt * nbt);
    Mat<T> t1(nbi, nbi);
    if constexpr (is_cplx<T>)
        f08assn_(&m, &n, one.data(), &one.ld, tau.data(), work.data(), &unused, t1.data(), w3.data(), &nbi, &nbt);
    else
        f08aesn_(&m, &n, one.data(), &one.ld, tau.data(), work.data(), &unused, t1.data(), w3.data(), &nbi, &nbt);
    EXPECT_LT(diff_ratio(v, one, m), 30.0);
}

// ---- plans ------------------------------------------------------------------

TEST(QrParPlans, Thresholds) {
    struct MqCase {
        int left, n, nthr, nb;
    };
    for (const MqCase c : {MqCase{1, 2000, 2, 56}, MqCase{1, 2000, 3, 28}, MqCase{1, 2001, 3, 112},
                           MqCase{1, 2001, 1, 112}, MqCase{1, 10, 1, 56}, MqCase{0, 1200, 8, 56},
                           MqCase{0, 1201, 8, 112}, MqCase{0, 1201, 1, 112}}) {
        int par, nbc, nb, tblk, nbt, wtrans, nbs;
        const int m = 5;
        f08agrn_(&par, &c.left, &m, &c.n, &c.nthr, &nbc, &nb, &tblk, &nbt, &wtrans, &nbs);
        EXPECT_EQ(nb, c.nb) << c.left << " " << c.n << " " << c.nthr;
        EXPECT_EQ(nbc, nb);
        EXPECT_EQ(par, 1);
        EXPECT_EQ(nbs, 32);
        f08aurn_(&par, &c.left, &m, &c.n, &c.nthr, &nbc, &nb, &tblk, &nbt, &wtrans, &nbs);
        EXPECT_EQ(std::vector<int>({par, nbc, nb, tblk, nbt, wtrans, nbs}),
                  std::vector<int>({1, 512, 128, 0, 8, 1, 32}));
    }
    struct GqCase {
        int n, nthr, nb, znb;
    };
    for (const GqCase c : {GqCase{2000, 4, 28, 256}, GqCase{2001, 4, 112, 256}, GqCase{1200, 3, 28, 128},
                           GqCase{1201, 3, 28, 256}, GqCase{10, 2, 28, 256}}) {
        int par, nb, tblk, nbt, wtrans, nbs;
        const int m = c.n;
        f08afrn_(&par, &m, &c.n, &c.nthr, &nb, &tblk, &nbt, &wtrans, &nbs);
        EXPECT_EQ(std::vector<int>({par, nb, tblk, nbt, wtrans, nbs}), std::vector<int>({1, c.nb, 1, 8, 1, 32}));
        f08atrn_(&par, &m, &c.n, &c.nthr, &nb, &tblk, &nbt, &wtrans, &nbs);
        EXPECT_EQ(std::vector<int>({par, nb, tblk, nbt, wtrans, nbs}), std::vector<int>({0, c.znb, 0, 8, 1, 64}));
    }
    struct StepCase {
        int nthr, istep, ncols, nrem, nthu, nb, znb;
    };
    for (const StepCase c :
         {StepCase{4, 2, 239, 1000, 4, 28, 32}, StepCase{4, 2, 240, 1000, 4, 56, 64}, StepCase{4, 2, 1023, 2000, 4, 56, 64},
          StepCase{4, 2, 1024, 2000, 4, 112, 96}, StepCase{1, 2, 500, 900, 1, 56, 32}, StepCase{1, 2, 501, 900, 1, 112, 64},
          StepCase{1, 5, 1001, 900, 1, 112, 96}, StepCase{4, 1, 5000, 5000, 4, 56, 32}, StepCase{4, 3, 40, 40, 1, 40, 32},
          StepCase{4, 3, 81, 81, 3, 28, 32}, StepCase{8, 2, 3000, 20, 8, 20, 20}, StepCase{4, 9, 0, 0, 1, 0, 0},
          StepCase{4, 9, 50, -10, 2, 0, 0}}) {
        SCOPED_TRACE(::testing::Message() << c.nthr << " " << c.istep << " " << c.ncols << " " << c.nrem);
        int v[11];
        f08aern_(&c.nthr, &c.istep, &c.ncols, &c.nrem, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7], &v[8],
                 &v[9], &v[10]);
        EXPECT_EQ(std::vector<int>(v, v + 11), std::vector<int>({c.nthu, c.nb, 9, 6, 1, 1, 56, 28, 1, 28, 28}));
        f08asrn_(&c.nthr, &c.istep, &c.ncols, &c.nrem, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7], &v[8],
                 &v[9], &v[10]);
        EXPECT_EQ(std::vector<int>(v, v + 11), std::vector<int>({c.nthu, c.znb, 6, 6, 1, 1, 64, 32, 0, 32, 32}));
    }
}

// ---- argument checks -------------------------------------------------------------

TYPED_TEST(QrPar, BadArgumentsInCheckOrder) {
    using T = TypeParam;
    qv::testing::reporter_silent();
    struct Mq {
        char side, trans;
        int m, n, k, lda, ldc, lwork, info;
    };
    for (const Mq c : {Mq{'X', 'Z', -1, 1, 1, 1, 1, 0, -1}, Mq{'L', 'Z', -1, 1, 1, 1, 1, 0, -2},
                       Mq{'l', 'n', -1, 2, 1, 2, 2, 0, -3}, Mq{'R', 'N', 2, -1, 1, 2, 2, 0, -4},
                       Mq{'L', 'N', 2, 3, 3, 2, 2, 9, -5}, Mq{'R', 'N', 2, 3, -1, 3, 2, 9, -5},
                       Mq{'R', 'N', 2, 3, 1, 2, 2, 9, -7}, Mq{'L', 'N', 3, 2, 1, 3, 2, 9, -10},
                       Mq{'L', 'N', 3, 2, 1, 3, 3, 1, -12}, Mq{'R', 'N', 3, 2, 1, 2, 3, 2, -12},
                       Mq{'R', 'N', 3, 2, 1, 2, 3, 0, -12}}) {
        SCOPED_TRACE(c.info);
        Mat<T> a(4, 4), cc(4, 4);
        std::vector<T> tau(4, T(7)), w(8, T(7));
        int info = 0;
        const char side = c.side, trans = c.trans;
        int m = c.m, n = c.n, k = c.k, lda = c.lda, ldc = c.ldc, lwork = c.lwork;
        if constexpr (is_cplx<T>)
            f08augn_(&side, &trans, &m, &n, &k, a.data(), &lda, tau.data(), cc.data(), &ldc, w.data(), &lwork, &info,
                     1, 1);
        else
            f08aggn_(&side, &trans, &m, &n, &k, a.data(), &lda, tau.data(), cc.data(), &ldc, w.data(), &lwork, &info,
                     1, 1);
        EXPECT_EQ(info, c.info);
        EXPECT_EQ(w[0], T(7));
    }
    struct Gq {
        int m, n, k, lda, lwork, info;
    };
    for (const Gq c : {Gq{-1, 0, 0, 1, 1, -1}, Gq{2, 3, 0, 2, 3, -2}, Gq{3, 2, 3, 3, 2, -3}, Gq{3, 2, -1, 3, 2, -3},
                       Gq{3, 2, 1, 2, 2, -5}, Gq{3, 2, 1, 3, 1, -8}, Gq{3, 0, 0, 3, 0, -8}}) {
        SCOPED_TRACE(c.info);
        std::vector<T> a(16, T(7)), tau(4, T(7)), w(8, T(7));
        int info = 0;
        gq<T>(c.m, c.n, c.k, a.data(), c.lda, tau.data(), w.data(), c.lwork, &info);
        EXPECT_EQ(info, c.info);
        EXPECT_EQ(a[0], T(7));
        EXPECT_NE(w[0], T(7));  // WORK(1) is written before the checks
    }
    struct Qr {
        int m, n, lda, lwork, info;
    };
    for (const Qr c : {Qr{-1, 2, 1, 9, -1}, Qr{2, -1, 2, 9, -2}, Qr{3, 2, 2, 9, -4}, Qr{3, 2, 3, 1, -7},
                       Qr{3, 1, 3, 0, -7}}) {
        SCOPED_TRACE(c.info);
        std::vector<T> a(16, T(7)), tau(4, T(7)), w(8, T(7));
        int info = 0;
        const int nb = 32;
        if constexpr (is_cplx<T>) f08ashn_(&c.m, &c.n, a.data(), &c.lda, tau.data(), w.data(), &c.lwork, &info, &nb);
        else f08aehn_(&c.m, &c.n, a.data(), &c.lda, tau.data(), w.data(), &c.lwork, &info, &nb);
        EXPECT_EQ(info, c.info);
        EXPECT_EQ(a[0], T(7));
    }
}

TEST(QrParDeathTest, ReporterNamesTheRoutine) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const int m = 3, n = 2, k = 1, lda = 3, ldc = 2, lwork = 4;
    double a[9] = {}, tau[2] = {}, c[6] = {}, w[4];
    int info;
    EXPECT_EXIT(
        {
            dup2(2, 1);
            f08aggn_("L", "N", &m, &n, &k, a, &lda, tau, c, &ldc, w, &lwork, &info, 1, 1);
        },
        ::testing::ExitedWithCode(0), "\\*\\* On entry to F08AGF/DORMQR parameter number 10 had an illegal value");
    const int rows = 4;
    cplx z[12] = {}, zt[2] = {}, zw[4];
    EXPECT_EXIT(
        {
            dup2(2, 1);
            f08atgn_(&rows, &m, &k, z, &m, zt, zw, &lwork, &info);
        },
        ::testing::ExitedWithCode(0), "\\*\\* On entry to F08ATF/ZUNGQR parameter number  5 had an illegal value");
}

}  // namespace
