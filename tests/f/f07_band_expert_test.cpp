// The band and tridiagonal expert drivers against the vendor's on the same
// input (equilibration, pivot growth, condition estimate, solution and
// bounds), their edge cases and argument checks, and the golden traces of the
// tridiagonal factorisation and the band expert driver.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstring>
#include <vector>

#include "common/matgen.hpp"
#include "common/qv_test.hpp"
#include "qorvex/f07_band.h"
#include "qv/vendor_band.hpp"

namespace {

using cplx = std::complex<double>;
using qv::testing::Mat;

template <class T> bool same_bits(const T& a, const T& b) {
    if constexpr (std::is_same_v<T, double>) return std::memcmp(&a, &b, sizeof a) == 0;
    else return same_bits(a.real(), b.real()) && same_bits(a.imag(), b.imag());
}

// ---- band expert driver -------------------------------------------------------
template <class T> struct GbCall {
    int n, kl, ku;
    Mat<T> ab, afb, b, x;
    std::vector<int> ipiv, iwork;
    std::vector<double> r, c, ferr, berr, rwork;
    std::vector<T> work;
    char equed = 'Q';
    double rcond = -1;
    int info = -99;

    GbCall(const Mat<T>& a, int kl_, int ku_, const Mat<T>& rhs)
        : n(a.n), kl(kl_), ku(ku_), ab(qv::testing::to_band_storage(a, kl_, ku_)), afb(2 * kl_ + ku_ + 1, a.n),
          b(rhs), x(a.n, rhs.n), ipiv(a.n + 1, 0), iwork(a.n + 1, 0), r(a.n + 1, 1.0), c(a.n + 1, 1.0),
          ferr(rhs.n + 1, -1), berr(rhs.n + 1, -1), rwork(a.n + 1, -1), work(3 * a.n + 1) {}
    // The pivot growth: WORK(1) (real), RWORK(1) (complex).
    double growth() const {
        if constexpr (std::is_same_v<T, double>) return work[0];
        else return rwork[0];
    }
    void run(bool vendor, const char* fact, const char* trans) {
        const int nrhs = b.n;
        if constexpr (std::is_same_v<T, double>)
            (vendor ? +[](const char* f, const char* t, const int* n_, const int* kl_, const int* ku_, const int* nr,
                          double* ab_, const int* ldab, double* afb_, const int* ldafb, int* ip, char* eq, double* r_,
                          double* c_, double* b_, const int* ldb, double* x_, const int* ldx, double* rc, double* fe,
                          double* be, double* w, int* iw, int* inf, int, int, int) {
                qv::vendor::dgbsvx(f, t, n_, kl_, ku_, nr, ab_, ldab, afb_, ldafb, ip, eq, r_, c_, b_, ldb, x_, ldx, rc,
                                   fe, be, w, iw, inf, 1, 1, 1);
            }
                    : f07bbf_)(fact, trans, &n, &kl, &ku, &nrhs, ab.data(), &ab.ld, afb.data(), &afb.ld, ipiv.data(),
                               &equed, r.data(), c.data(), b.data(), &b.ld, x.data(), &x.ld, &rcond, ferr.data(),
                               berr.data(), work.data(), iwork.data(), &info, 1, 1, 1);
        else
            (vendor ? +[](const char* f, const char* t, const int* n_, const int* kl_, const int* ku_, const int* nr,
                          cplx* ab_, const int* ldab, cplx* afb_, const int* ldafb, int* ip, char* eq, double* r_,
                          double* c_, cplx* b_, const int* ldb, cplx* x_, const int* ldx, double* rc, double* fe,
                          double* be, cplx* w, double* rw, int* inf, int, int, int) {
                qv::vendor::zgbsvx(f, t, n_, kl_, ku_, nr, ab_, ldab, afb_, ldafb, ip, eq, r_, c_, b_, ldb, x_, ldx, rc,
                                   fe, be, w, rw, inf, 1, 1, 1);
            }
                    : f07bpf_)(fact, trans, &n, &kl, &ku, &nrhs, ab.data(), &ab.ld, afb.data(), &afb.ld, ipiv.data(),
                               &equed, r.data(), c.data(), b.data(), &b.ld, x.data(), &x.ld, &rcond, ferr.data(),
                               berr.data(), work.data(), rwork.data(), &info, 1, 1, 1);
    }
};

// Rows graded over `spread` so that equilibration pays.
template <class T> Mat<T> graded(int n, int kl, int ku, double spread, std::uint64_t seed) {
    auto a = qv::testing::banded<T>(n, n, kl, ku, seed);
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) a(i, j) = a(i, j) * std::pow(spread, static_cast<double>(i) / (n - 1));
    return a;
}

template <class T> class Expert : public ::testing::Test {};
using Types = ::testing::Types<double, cplx>;
TYPED_TEST_SUITE(Expert, Types);

TYPED_TEST(Expert, BandDriverMatchesTheVendor) {
    using T = TypeParam;
    int seed = 100;
    for (double spread : {1.0, 1e-8})
        for (const char* fact : {"N", "E"})
            for (const char* trans : {"N", "T", "C"}) {
                SCOPED_TRACE(::testing::Message() << spread << " " << fact << trans);
                const int n = 30, kl = 3, ku = 2;
                const auto a = graded<T>(n, kl, ku, spread, ++seed);
                const auto xt = qv::testing::random_matrix<T>(n, 2, seed);
                const char op = std::is_same_v<T, double> && trans[0] == 'C' ? 'T' : trans[0];
                const auto b = qv::testing::multiply(op, a, 'N', xt);
                GbCall<T> ours(a, kl, ku, b), theirs(a, kl, ku, b);
                ours.run(false, fact, trans);
                theirs.run(true, fact, trans);
                EXPECT_EQ(ours.info, theirs.info);
                EXPECT_EQ(ours.equed, theirs.equed);
                if (fact[0] == 'E') {
                    EXPECT_EQ(ours.r, theirs.r);
                    EXPECT_EQ(ours.c, theirs.c);
                    if (spread != 1.0) {
                        EXPECT_NE(ours.equed, 'N');
                    }
                }
                EXPECT_TRUE(same_bits(ours.growth(), theirs.growth()));
                EXPECT_NEAR(ours.rcond, theirs.rcond, 1e-12 * theirs.rcond);
                for (int j = 0; j < 2; ++j) {
                    double err = 0, xm = 0;
                    for (int i = 0; i < n; ++i) {
                        err = std::max(err, std::abs(ours.x(i, j) - xt(i, j)));
                        xm = std::max(xm, std::abs(xt(i, j)));
                        EXPECT_LE(std::abs(ours.x(i, j) - theirs.x(i, j)), 1e-12 * xm);
                    }
                    EXPECT_LE(err / xm, ours.ferr[j]);
                    EXPECT_NEAR(ours.berr[j], theirs.berr[j], 1e-15);
                }
                // The same factors and scalings handed back with FACT = 'F'.
                GbCall<T> again = ours;  // the scaled A, its factors, EQUED, R and C
                again.b = b;
                again.x = Mat<T>(n, 2);
                again.run(false, "F", trans);
                EXPECT_EQ(again.info, ours.info);
                EXPECT_EQ(again.x.v, ours.x.v);
            }
}

TYPED_TEST(Expert, BandDriverSingularAndIllConditioned) {
    using T = TypeParam;
    const int n = 12, kl = 2, ku = 3;
    auto a = qv::testing::banded<T>(n, n, kl, ku, 120, false);
    for (int i = 0; i < n; ++i) a(i, 7) = T(0);
    const auto b = qv::testing::random_matrix<T>(n, 2, 121);
    for (const char* fact : {"N", "E"}) {
        SCOPED_TRACE(fact);
        GbCall<T> ours(a, kl, ku, b), theirs(a, kl, ku, b);
        ours.run(false, fact, "N");
        theirs.run(true, fact, "N");
        EXPECT_EQ(ours.info, theirs.info);
        EXPECT_GT(ours.info, 0);
        EXPECT_LE(ours.info, 8);
        EXPECT_EQ(ours.rcond, 0.0);
        EXPECT_EQ(ours.equed, 'N');  // a zero column: no scaling with 'E'
        EXPECT_TRUE(same_bits(ours.growth(), theirs.growth()));
        EXPECT_EQ(ours.ferr[0], -1.0);
        for (const T& v : ours.x.v) EXPECT_EQ(v, T(0));
    }
    // A zero row with 'E': the equilibration fails, nothing is scaled, and the
    // factorisation reports the singularity.
    auto z = qv::testing::banded<T>(n, n, kl, ku, 122);
    for (int j = 0; j < n; ++j) z(4, j) = T(0);
    GbCall<T> zr(z, kl, ku, b), zv(z, kl, ku, b);
    zr.run(false, "E", "T");
    zv.run(true, "E", "T");
    EXPECT_EQ(zr.equed, 'N');
    EXPECT_EQ(zr.info, zv.info);
    EXPECT_GT(zr.info, 0);
    EXPECT_EQ(zr.b.v, b.v);
    // Nonsingular but RCOND below ε: INFO = N + 1 with the solution computed.
    auto ill = qv::testing::banded<T>(n, n, kl, ku, 123);
    for (int i = 0; i < n; ++i) ill(i, 5) = ill(i, 5) * 1e-18;
    GbCall<T> il(ill, kl, ku, b);
    il.run(false, "N", "N");
    EXPECT_EQ(il.info, n + 1);
    EXPECT_GE(il.ferr[0], 0.0);
}

TYPED_TEST(Expert, BandDriverArgumentChecks) {
    using T = TypeParam;
    qv::testing::reporter_silent();
    const auto a = qv::testing::banded<T>(4, 4, 1, 1, 130);
    const auto b = qv::testing::random_matrix<T>(4, 1, 131);
    struct Row {
        const char *fact, *trans;
        char equed;
        int n, kl, ku, nrhs, ldab, ldafb, ldb, ldx, r0, c0, info;
        char equed_after;
    };
    const Row rows[] = {
        {"X", "N", 'B', 4, 1, 1, 1, 3, 4, 4, 4, 1, 1, -1, 'B'}, {"N", "X", 'B', 4, 1, 1, 1, 3, 4, 4, 4, 1, 1, -2, 'N'},
        {"E", "N", 'B', -1, 1, 1, 1, 3, 4, 4, 4, 1, 1, -3, 'N'}, {"N", "N", 'B', 4, -1, 1, 1, 3, 4, 4, 4, 1, 1, -4, 'N'},
        {"N", "N", 'B', 4, 1, -1, 1, 3, 4, 4, 4, 1, 1, -5, 'N'}, {"N", "N", 'B', 4, 1, 1, -1, 3, 4, 4, 4, 1, 1, -6, 'N'},
        {"N", "N", 'B', 4, 1, 1, 1, 2, 4, 4, 4, 1, 1, -8, 'N'},  {"N", "N", 'B', 4, 1, 1, 1, 3, 3, 4, 4, 1, 1, -10, 'N'},
        {"F", "N", 'X', 4, 1, 1, 1, 3, 4, 4, 4, 1, 1, -12, 'X'}, {"F", "N", 'R', 4, 1, 1, 1, 3, 4, 4, 4, 0, 1, -13, 'R'},
        {"F", "N", 'B', 4, 1, 1, 1, 3, 4, 4, 4, 1, -1, -14, 'B'}, {"N", "N", 'B', 4, 1, 1, 1, 3, 4, 3, 4, 1, 1, -16, 'N'},
        {"N", "N", 'B', 0, 1, 1, 1, 3, 4, 0, 1, 1, 1, -16, 'N'}, {"N", "N", 'B', 4, 1, 1, 1, 3, 4, 4, 3, 1, 1, -18, 'N'},
        {"F", "N", 'B', 0, 1, 1, 1, 3, 4, 1, 1, 1, 1, 0, 'B'}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.info);
        GbCall<T> g(a, 1, 1, b);
        g.n = r.n;
        g.kl = r.kl;
        g.ku = r.ku;
        g.b.n = r.nrhs;
        g.ab.ld = r.ldab;
        g.afb.ld = r.ldafb;
        g.b.ld = r.ldb;
        g.x.ld = r.ldx;
        g.r[1] = r.r0;
        g.c[2] = r.c0;
        g.equed = r.equed;
        g.run(false, r.fact, r.trans);
        EXPECT_EQ(g.info, r.info);
        EXPECT_EQ(g.equed, r.equed_after);
    }
}

TEST(ExpertScaling, TransposedSystemWithRowScalingUnscalesX) {
    // TRANS = 'T' with EQUED = 'R': B is not scaled, X is multiplied by R.
    const int n = 10, kl = 1, ku = 1;
    const auto a = graded<double>(n, kl, ku, 1e-9, 140);
    const auto xt = qv::testing::random_matrix<double>(n, 1, 141);
    const auto b = qv::testing::multiply('T', a, 'N', xt);
    GbCall<double> g(a, kl, ku, b);
    g.run(false, "E", "T");
    ASSERT_EQ(g.equed, 'R');
    EXPECT_EQ(g.b.v, b.v);
    for (int i = 0; i < n; ++i) EXPECT_NEAR(g.x(i, 0), xt(i, 0), 1e-10 * std::abs(xt(i, 0)) + 1e-12);
}

// ---- tridiagonal expert driver --------------------------------------------------
template <class T> struct GtCall {
    int n;
    std::vector<T> dl, d, du, dlf, df, duf, du2, work;
    Mat<T> b, x;
    std::vector<int> ipiv, iwork;
    std::vector<double> ferr, berr, rwork;
    double rcond = -1;
    int info = -99;
    GtCall(const Mat<T>& a, const Mat<T>& rhs)
        : n(a.n), dl(a.n + 1), d(a.n + 1), du(a.n + 1), dlf(a.n + 1, T(9)), df(a.n + 1, T(9)), duf(a.n + 1, T(9)),
          du2(a.n + 1, T(9)), work(3 * a.n + 1), b(rhs), x(a.n, rhs.n), ipiv(a.n + 1, -4), iwork(a.n + 1),
          ferr(rhs.n + 1, -1), berr(rhs.n + 1, -1), rwork(a.n + 1) {
        for (int i = 0; i < n; ++i) d[i] = a(i, i);
        for (int i = 0; i + 1 < n; ++i) {
            dl[i] = a(i + 1, i);
            du[i] = a(i, i + 1);
        }
    }
    void run(bool vendor, const char* fact, const char* trans) {
        const int nrhs = b.n;
        if constexpr (std::is_same_v<T, double>) {
            if (vendor)
                qv::vendor::dgtsvx(fact, trans, &n, &nrhs, dl.data(), d.data(), du.data(), dlf.data(), df.data(),
                                   duf.data(), du2.data(), ipiv.data(), b.data(), &b.ld, x.data(), &x.ld, &rcond,
                                   ferr.data(), berr.data(), work.data(), iwork.data(), &info, 1, 1);
            else
                f07cbf_(fact, trans, &n, &nrhs, dl.data(), d.data(), du.data(), dlf.data(), df.data(), duf.data(),
                        du2.data(), ipiv.data(), b.data(), &b.ld, x.data(), &x.ld, &rcond, ferr.data(), berr.data(),
                        work.data(), iwork.data(), &info, 1, 1);
        } else {
            if (vendor)
                qv::vendor::zgtsvx(fact, trans, &n, &nrhs, dl.data(), d.data(), du.data(), dlf.data(), df.data(),
                                   duf.data(), du2.data(), ipiv.data(), b.data(), &b.ld, x.data(), &x.ld, &rcond,
                                   ferr.data(), berr.data(), work.data(), rwork.data(), &info, 1, 1);
            else
                f07cpf_(fact, trans, &n, &nrhs, dl.data(), d.data(), du.data(), dlf.data(), df.data(), duf.data(),
                        du2.data(), ipiv.data(), b.data(), &b.ld, x.data(), &x.ld, &rcond, ferr.data(), berr.data(),
                        work.data(), rwork.data(), &info, 1, 1);
        }
    }
};

TYPED_TEST(Expert, TridiagonalDriverMatchesTheVendor) {
    using T = TypeParam;
    int seed = 200;
    for (int n : {1, 2, 25})
        for (const char* trans : {"N", "T", "C"}) {
            SCOPED_TRACE(::testing::Message() << n << trans);
            const auto a = qv::testing::banded<T>(n, n, 1, 1, ++seed, false);
            const auto xt = qv::testing::random_matrix<T>(n, 3, seed);
            const char op = std::is_same_v<T, double> && trans[0] == 'C' ? 'T' : trans[0];
            const auto b = qv::testing::multiply(op, a, 'N', xt);
            GtCall<T> ours(a, b), theirs(a, b);
            ours.run(false, "N", trans);
            theirs.run(true, "N", trans);
            EXPECT_EQ(ours.info, theirs.info);
            EXPECT_NEAR(ours.rcond, theirs.rcond, 1e-12 * theirs.rcond);
            EXPECT_EQ(ours.ipiv, theirs.ipiv);
            for (int j = 0; j < 3; ++j) {
                double err = 0, xm = 0;
                for (int i = 0; i < n; ++i) {
                    err = std::max(err, std::abs(ours.x(i, j) - xt(i, j)));
                    xm = std::max(xm, std::abs(xt(i, j)));
                    EXPECT_LE(std::abs(ours.x(i, j) - theirs.x(i, j)), 1e-12 * xm);
                }
                EXPECT_LE(err / xm, ours.ferr[j]);
            }
            // FACT = 'F' reads the factors without touching them.
            GtCall<T> again = ours;
            again.x = Mat<T>(n, 3);
            again.run(false, "F", trans);
            EXPECT_EQ(again.dlf, ours.dlf);
            EXPECT_EQ(again.du2, ours.du2);
            EXPECT_EQ(again.x.v, ours.x.v);
        }
}

TYPED_TEST(Expert, TridiagonalDriverEdgeCases) {
    using T = TypeParam;
    // Singular: INFO = i, RCOND = 0, X untouched.
    auto a = qv::testing::banded<T>(6, 6, 1, 1, 220);
    a(3, 3) = T(0);
    a(4, 3) = T(0);
    a(2, 3) = T(0);
    const auto b = qv::testing::random_matrix<T>(6, 1, 221);
    GtCall<T> s(a, b);
    s.run(false, "N", "N");
    EXPECT_GT(s.info, 0);
    EXPECT_LE(s.info, 6);
    EXPECT_EQ(s.rcond, 0.0);
    EXPECT_EQ(s.x.v, Mat<T>(6, 1).v);
    // N = 0.
    Mat<T> none(0, 0), nb(0, 1);
    GtCall<T> z(none, nb);
    z.run(false, "N", "N");
    EXPECT_EQ(z.info, 0);
    EXPECT_EQ(z.rcond, 1.0);
    // NRHS = 0 still factorises and estimates.
    const auto w = qv::testing::banded<T>(5, 5, 1, 1, 222);
    Mat<T> b0(5, 1);
    b0.n = 0;
    GtCall<T> e(w, b0);
    e.run(false, "N", "T");
    EXPECT_EQ(e.info, 0);
    EXPECT_GT(e.rcond, 0.0);
    EXPECT_NE(e.ipiv[0], -4);
    qv::testing::reporter_silent();
    struct Row {
        const char *fact, *trans;
        int n, nrhs, ldb, ldx, info;
    };
    const Row rows[] = {{"E", "N", 5, 1, 5, 5, -1},  {"N", "X", 5, 1, 5, 5, -2}, {"N", "N", -1, 1, 5, 5, -3},
                        {"N", "N", 5, -1, 5, 5, -4}, {"F", "N", 5, 1, 4, 4, -14}, {"N", "T", 5, 1, 5, 4, -16}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.info);
        GtCall<T> g(w, qv::testing::random_matrix<T>(5, 1, 223));
        g.n = r.n;
        g.b.n = r.nrhs;
        g.b.ld = r.ldb;
        g.x.ld = r.ldx;
        g.run(false, r.fact, r.trans);
        EXPECT_EQ(g.info, r.info);
        EXPECT_EQ(g.rcond, -1.0);
    }
}

// ---- traces ------------------------------------------------------------------------
TEST(BandTrace, TridiagonalFactorisationGoldenText) {
    const int n = 3;
    double dl[2] = {4.0, 1.0}, d[3] = {2.0, 3.0, 5.0}, du[2] = {1.0, 2.0}, du2[1] = {-1.0};
    int ipiv[3] = {0, 0, 0}, info = -1;
    std::string out;
    {
        qv::testing::TraceOn on;
        out = qv::testing::capture_stdout([&] { f07cdf_(&n, dl, d, du, du2, ipiv, &info); });
    }
    EXPECT_EQ(info, 0);
    EXPECT_EQ(ipiv[0], 2);
    EXPECT_EQ(out, qv::testing::golden("f07cdf_trace.txt"));
}

TEST(BandTrace, BandExpertDriverGoldenText) {
    const int n = 2, kl = 1, ku = 0, nrhs = 1, ldab = 2, ldafb = 3, ldb = 2, ldx = 2;
    double ab[4] = {2.0, 1.0, 4.0, 0.0}, afb[6] = {}, r[2] = {}, c[2] = {}, b[2] = {2.0, 5.0}, x[2] = {};
    double rcond = 0, ferr = 0, berr = 0, work[6] = {};
    int ipiv[2] = {}, iwork[2] = {}, info = -1;
    char equed = 'N';
    std::string out;
    {
        qv::testing::TraceOn on;
        out = qv::testing::capture_stdout([&] {
            f07bbf_("N", "N", &n, &kl, &ku, &nrhs, ab, &ldab, afb, &ldafb, ipiv, &equed, r, c, b, &ldb, x, &ldx,
                    &rcond, &ferr, &berr, work, iwork, &info, 1, 1, 1);
        });
    }
    EXPECT_EQ(info, 0);
    EXPECT_EQ(x[0], 1.0);
    EXPECT_EQ(x[1], 1.0);
    EXPECT_EQ(out, qv::testing::golden("f07bbf_trace.txt"));
}

TEST(BandTrace, CallVendorReachesTheVendorRoutines) {
    // With CALL_VENDOR the trace layers call the vendor's routine of the same
    // name: the tridiagonal factorisation (no SORDER) and the band condition
    // estimate give the engines' results.
    const int yes = 1, no = 0, sorder = 1, n = 8, kl = 1, ku = 2, ldafb = 5;
    double dl[7], d[8], du[7], du2[6], dl2[7], d2[8], du3[7], du4[6];
    for (int i = 0; i < 8; ++i) d[i] = d2[i] = 0.5 + i;
    for (int i = 0; i < 7; ++i) dl[i] = dl2[i] = du[i] = du3[i] = 1.0 - 0.25 * i;
    int p1[8], p2[8], i1 = -1, i2 = -1;
    f07cdft_(&yes, &n, dl, d, du, du2, p1, &i1);
    f07cdft_(&no, &n, dl2, d2, du3, du4, p2, &i2);
    EXPECT_EQ(i1, i2);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(d[i], d2[i]);
    const auto a = qv::testing::banded<double>(n, n, kl, ku, 300);
    auto afb = qv::testing::to_band_storage(a, kl, ku, kl);
    int ipiv[8];
    f07bdf_(&n, &n, &kl, &ku, afb.data(), &ldafb, ipiv, &i1);
    double r1 = 0, r2 = 0, work[24];
    int iwork[8];
    const double anorm = qv::testing::norm1(a);
    f07bgft_(&yes, &sorder, "1", &n, &kl, &ku, afb.data(), &ldafb, ipiv, &anorm, &r1, work, iwork, &i1, 1);
    f07bgft_(&no, &sorder, "1", &n, &kl, &ku, afb.data(), &ldafb, ipiv, &anorm, &r2, work, iwork, &i2, 1);
    EXPECT_NEAR(r1, r2, 1e-12 * r2);
}

}  // namespace
