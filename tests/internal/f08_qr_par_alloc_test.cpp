// The threaded QR engines when their scratch block cannot be had: the serial
// path runs with the caller's workspace and WORK(2) says so; the switch that
// makes the allocations fail is hidden from the library's users.
#include <gtest/gtest.h>
#include <omp.h>

#include <complex>
#include <vector>

#include "common/matgen.hpp"
#include "common/qv_test.hpp"
#include "qorvex/f08_qr_par.h"
#include "qv/vendor_qr.hpp"

namespace qv::qr::par::testing {
void fail_scratch(int count);
}

namespace {

using qv::testing::Mat;
using cplx = std::complex<double>;

struct Threads {
    explicit Threads(int k) : saved(omp_get_max_threads()) { omp_set_num_threads(k); }
    ~Threads() { omp_set_num_threads(saved); }
    int saved;
};

template <class T> class QrParScratch : public ::testing::Test {};
using Types = ::testing::Types<double, cplx>;
TYPED_TEST_SUITE(QrParScratch, Types);

// A failed allocation gives the serial path's result, bit for bit, and
// WORK(2) = 0.5; the next call allocates again and gives 1.0.
TYPED_TEST(QrParScratch, FailedAllocationTakesTheSerialPath) {
    using T = TypeParam;
    constexpr bool cx = !std::is_same_v<T, double>;
    Threads guard(3);
    const int m = 160, n = 50, k = 140, nbs = 32;
    Mat<T> a = qv::testing::random_matrix<T>(m, k, 3);
    std::vector<T> tau(k), w(64 * m);
    int lw = static_cast<int>(w.size()), info = 0;
    if constexpr (cx) qv::vendor::zgeqrf(&m, &k, a.data(), &a.ld, tau.data(), w.data(), &lw, &info);
    else qv::vendor::dgeqrf(&m, &k, a.data(), &a.ld, tau.data(), w.data(), &lw, &info);
    const Mat<T> c0 = qv::testing::random_matrix<T>(m, n, 4);
    const char side = 'L', trans = cx ? 'C' : 'T';
    auto run = [&](Mat<T>& c, std::vector<T>& work, bool serial) {
        int len = static_cast<int>(work.size()), inf = -1;
        if (serial) {
            if constexpr (cx)
                f08auyn_(&side, &trans, &m, &n, &k, a.data(), &a.ld, tau.data(), c.data(), &c.ld, work.data(), &len,
                         &inf, &nbs, 1, 1);
            else
                f08agyn_(&side, &trans, &m, &n, &k, a.data(), &a.ld, tau.data(), c.data(), &c.ld, work.data(), &len,
                         &inf, &nbs, 1, 1);
        } else {
            if constexpr (cx)
                f08augn_(&side, &trans, &m, &n, &k, a.data(), &a.ld, tau.data(), c.data(), &c.ld, work.data(), &len,
                         &inf, 1, 1);
            else
                f08aggn_(&side, &trans, &m, &n, &k, a.data(), &a.ld, tau.data(), c.data(), &c.ld, work.data(), &len,
                         &inf, 1, 1);
        }
        EXPECT_EQ(inf, 0);
    };
    Mat<T> want = c0, got = c0, par = c0;
    std::vector<T> ws(32 * n, T(-3)), wg(32 * n, T(-3)), wp(32 * n, T(-3));
    run(want, ws, true);
    qv::qr::par::testing::fail_scratch(1);
    run(got, wg, false);
    EXPECT_TRUE(qv::testing::same_bits(want.v, got.v));
    EXPECT_EQ(wg[0], T(32.0 * n));
    EXPECT_EQ(wg[1], T(0.5));
    run(par, wp, false);
    EXPECT_EQ(wp[1], T(1.0));

    // The generation of Q alike (the complex plan is always serial).
    Mat<T> q1 = a, q2 = a;
    const int gn = k, gk = k;
    std::vector<T> g1(64 * gn, T(-3)), g2(64 * gn, T(-3));
    int l1 = static_cast<int>(g1.size());
    const int serial_nbs = cx ? 64 : 32;
    if constexpr (cx) f08atxn_(&m, &gn, &gk, q1.data(), &q1.ld, tau.data(), g1.data(), &l1, &info, &serial_nbs);
    else f08afxn_(&m, &gn, &gk, q1.data(), &q1.ld, tau.data(), g1.data(), &l1, &info, &serial_nbs);
    qv::qr::par::testing::fail_scratch(1);
    if constexpr (cx) f08atgn_(&m, &gn, &gk, q2.data(), &q2.ld, tau.data(), g2.data(), &l1, &info);
    else f08afgn_(&m, &gn, &gk, q2.data(), &q2.ld, tau.data(), g2.data(), &l1, &info);
    qv::qr::par::testing::fail_scratch(0);
    EXPECT_TRUE(qv::testing::same_bits(q1.v, q2.v));
    EXPECT_EQ(g2[1], T(0.5));
}

}  // namespace
