// The expert linear-equation drivers: argument checks and their messages,
// the N = 0 return, and every outcome (success, zero pivot, RCOND below
// machine precision, NaN) against the same OpenBLAS calls made directly.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "common/matgen.hpp"
#include "common/qv_test.hpp"
#include "qorvex/f04.h"
#include "qorvex/f07_chol.h"
#include "qorvex/f06_matrix.h"
#include "qorvex/frame.h"
#include "qv/vendor_band.hpp"
#include "qv/vendor_chol.hpp"
#include "qv/vendor_chol_expert.hpp"
#include "qv/vendor_sym.hpp"
#include "qv/vendor_lu.hpp"

namespace {

using cplx = std::complex<double>;
using qv::testing::same_bits;
using qv::testing::Rng;

const double kEps = x02ajfn_();
const double kNan = std::numeric_limits<double>::quiet_NaN();

template <class T>
std::vector<T> random_vec(std::size_t n, std::uint64_t seed) {
    Rng r(seed);
    std::vector<T> v(n);
    for (T& x : v) x = r.value<T>();
    return v;
}

// A well-conditioned general matrix (diagonally weighted).
template <class T>
std::vector<T> general_matrix(int n, int lda, std::uint64_t seed) {
    std::vector<T> a = random_vec<T>(static_cast<std::size_t>(lda) * n, seed);
    for (int i = 0; i < n; ++i) a[i + static_cast<std::size_t>(i) * lda] += T(n);
    return a;
}

// The outcome of a driver call.
struct Outcome {
    int ifail;
    double rcond, errbnd;
    std::string out;
};

// Calls f with IFAIL = -1 (messages, soft failure) and returns what it printed.
template <class F>
Outcome soft(F f, double rcond0 = -7.0, double errbnd0 = -8.0) {
    Outcome o{-1, rcond0, errbnd0, {}};
    o.out = qv::testing::capture_stdout([&] { f(&o.rcond, &o.errbnd, &o.ifail); });
    return o;
}

std::string soft_tail(const char* name, int ifail) {
    char line[120];
    std::snprintf(line, sizeof line, " ** ABNORMAL EXIT from QEV Library routine %s: IFAIL = %5d\n", name, ifail);
    return std::string(line) + " ** QEV soft failure - control returned\n";
}

// ------------------------------------------------------------------ general

template <class T>
void run_general(int n, int nrhs, std::vector<T>& a, int lda, std::vector<int>& ipiv, std::vector<T>& b, int ldb,
                 double* rcond, double* errbnd, int* ifail) {
    if constexpr (std::is_same_v<T, double>)
        f04baf_(&n, &nrhs, a.data(), &lda, ipiv.data(), b.data(), &ldb, rcond, errbnd, ifail);
    else f04caf_(&n, &nrhs, a.data(), &lda, ipiv.data(), b.data(), &ldb, rcond, errbnd, ifail);
}

// The direct calls: norm before, solve, estimate.
template <class T>
double reference_general(int n, int nrhs, std::vector<T>& a, int lda, std::vector<int>& ipiv, std::vector<T>& b,
                         int ldb, int* info) {
    double w[1];
    double anorm;
    if constexpr (std::is_same_v<T, double>) anorm = f06rafn_("1", &n, &n, a.data(), &lda, w, 1);
    else anorm = f06uafn_("1", &n, &n, a.data(), &lda, w, 1);
    double rcond = -1;
    int cinfo = 0;
    if constexpr (std::is_same_v<T, double>) {
        qv::vendor::dgesv(&n, &nrhs, a.data(), &lda, ipiv.data(), b.data(), &ldb, info);
        if (*info != 0) return 0.0;
        std::vector<double> work(4 * n);
        std::vector<int> iwork(n);
        qv::vendor::dgecon("1", &n, a.data(), &lda, &anorm, &rcond, work.data(), iwork.data(), &cinfo, 1);
    } else {
        qv::vendor::zgesv(&n, &nrhs, a.data(), &lda, ipiv.data(), b.data(), &ldb, info);
        if (*info != 0) return 0.0;
        std::vector<cplx> work(2 * n);
        std::vector<double> rwork(2 * n);
        qv::vendor::zgecon("1", &n, a.data(), &lda, &anorm, &rcond, work.data(), rwork.data(), &cinfo, 1);
    }
    return rcond;
}

enum class Case { Good, Singular, Tiny, NotANumber };

// Runs driver and direct calls on one case and compares them bit for bit.
template <class T, class Make, class Ours, class Ref, class Check>
void compare(Case c, Make make, Ours ours, Ref ref, int n, Check check_state) {
    auto s1 = make(c);
    auto s2 = s1;
    const auto b_in = s1.b;
    int info = 0;
    const double rcond_ref = ref(s2, &info);
    const Outcome o = soft([&](double* rc, double* eb, int* ifail) { ours(s1, rc, eb, ifail); });
    check_state(s1, s2);
    EXPECT_TRUE(same_bits(s1.ipiv, s2.ipiv));
    switch (c) {
    case Case::Good:
        EXPECT_EQ(o.ifail, 0);
        EXPECT_EQ(o.out, "");
        EXPECT_TRUE(same_bits(s1.b, s2.b));
        EXPECT_EQ(o.rcond, rcond_ref);
        EXPECT_EQ(o.errbnd, kEps / rcond_ref);
        break;
    case Case::Singular:
        ASSERT_GT(info, 0);
        EXPECT_EQ(o.ifail, info);
        EXPECT_EQ(o.rcond, 0.0);
        EXPECT_EQ(o.errbnd, 1.0);
        EXPECT_TRUE(same_bits(s1.b, b_in));
        EXPECT_NE(o.out.find("of the upper triangular factor is zero."), std::string::npos) << o.out;
        break;
    case Case::Tiny:
    case Case::NotANumber:
        EXPECT_EQ(info, 0);
        EXPECT_EQ(o.ifail, n + 1);
        EXPECT_TRUE(same_bits(s1.b, s2.b));
        EXPECT_TRUE(same_bits(std::vector<double>{o.rcond}, std::vector<double>{rcond_ref}));
        EXPECT_FALSE(o.rcond >= kEps);
        EXPECT_EQ(o.errbnd, 1.0);
        EXPECT_NE(o.out.find(" ** A solution has been computed, but RCOND is less than machine precision\n"
                             " ** so that the matrix A is numerically singular.\n"),
                  std::string::npos)
            << o.out;
        break;
    }
}

template <class T>
struct GeState {
    int n, nrhs, lda, ldb;
    std::vector<T> a, b;
    std::vector<int> ipiv;
};

template <class T>
GeState<T> make_general(Case c, int n = 5, int nrhs = 3) {
    GeState<T> s{n, nrhs, n + 2, n + 1, general_matrix<T>(n, n + 2, 11), random_vec<T>((n + 1) * nrhs, 12),
                 std::vector<int>(n, 0)};
    if (c == Case::Singular)
        for (int i = 0; i < n; ++i) s.a[i + 2 * s.lda] = T(0);   // column 3 zero
    if (c == Case::Tiny) {
        s.a.assign(s.a.size(), T(0));
        for (int i = 0; i < n; ++i) s.a[i + static_cast<std::size_t>(i) * s.lda] = T(i == n - 1 ? 1e-17 : 1.0);
    }
    if (c == Case::NotANumber) s.a[1] = T(kNan);
    return s;
}

template <class T>
void general_outcomes() {
    for (Case c : {Case::Good, Case::Singular, Case::Tiny, Case::NotANumber}) {
        SCOPED_TRACE(static_cast<int>(c));
        compare<T>(
            c, [](Case k) { return make_general<T>(k); },
            [](GeState<T>& s, double* rc, double* eb, int* ifail) {
                run_general<T>(s.n, s.nrhs, s.a, s.lda, s.ipiv, s.b, s.ldb, rc, eb, ifail);
            },
            [](GeState<T>& s, int* info) { return reference_general<T>(s.n, s.nrhs, s.a, s.lda, s.ipiv, s.b, s.ldb, info); },
            5, [](const GeState<T>& x, const GeState<T>& y) { EXPECT_TRUE(same_bits(x.a, y.a)); });
    }
}

TEST(F04baf, OutcomesMatchTheDirectCalls) { general_outcomes<double>(); }
TEST(F04caf, OutcomesMatchTheDirectCalls) { general_outcomes<cplx>(); }

// ------------------------------------------------------------------ band

template <class T>
struct GbState {
    int n, kl, ku, nrhs, ldab, ldb;
    std::vector<T> a, b;   // a: AB
    std::vector<int> ipiv;
};

template <class T>
GbState<T> make_band(Case c, int n = 6, int kl = 2, int ku = 1, int nrhs = 2) {
    const int ldab = 2 * kl + ku + 1;
    GbState<T> s{n, kl, ku, nrhs, ldab, n, std::vector<T>(static_cast<std::size_t>(ldab) * n, T(-99)),
                 random_vec<T>(static_cast<std::size_t>(n) * nrhs, 22), std::vector<int>(n, 0)};
    Rng r(21);
    for (int j = 0; j < n; ++j)
        for (int i = std::max(0, j - ku); i <= std::min(n - 1, j + kl); ++i) {
            T v = r.value<T>();
            if (i == j) v += T(4);
            if (c == Case::Singular && j == 0) v = T(0);
            if (c == Case::Tiny) v = i == j ? T(j == n - 1 ? 1e-17 : 1.0) : T(0);
            if (c == Case::NotANumber && i == j && j == 2) v = T(kNan);
            s.a[kl + ku + i - j + static_cast<std::size_t>(j) * ldab] = v;
        }
    return s;
}

template <class T>
double reference_band(GbState<T>& s, int* info) {
    double w[1];
    double anorm;
    const T* mat = s.a.data() + s.kl;
    if constexpr (std::is_same_v<T, double>) anorm = f06rbfn_("1", &s.n, &s.kl, &s.ku, mat, &s.ldab, w, 1);
    else anorm = f06ubfn_("1", &s.n, &s.kl, &s.ku, mat, &s.ldab, w, 1);
    double rcond = -1;
    int cinfo = 0;
    const int n = s.n;
    if constexpr (std::is_same_v<T, double>) {
        qv::vendor::dgbsv(&s.n, &s.kl, &s.ku, &s.nrhs, s.a.data(), &s.ldab, s.ipiv.data(), s.b.data(), &s.ldb, info);
        if (*info != 0) return 0.0;
        std::vector<double> work(3 * n);
        std::vector<int> iwork(n);
        qv::vendor::dgbcon("1", &s.n, &s.kl, &s.ku, s.a.data(), &s.ldab, s.ipiv.data(), &anorm, &rcond, work.data(),
                           iwork.data(), &cinfo, 1);
    } else {
        qv::vendor::zgbsv(&s.n, &s.kl, &s.ku, &s.nrhs, s.a.data(), &s.ldab, s.ipiv.data(), s.b.data(), &s.ldb, info);
        if (*info != 0) return 0.0;
        std::vector<cplx> work(2 * n);
        std::vector<double> rwork(n);
        qv::vendor::zgbcon("1", &s.n, &s.kl, &s.ku, s.a.data(), &s.ldab, s.ipiv.data(), &anorm, &rcond, work.data(),
                           rwork.data(), &cinfo, 1);
    }
    return rcond;
}

template <class T>
void band_outcomes() {
    for (Case c : {Case::Good, Case::Singular, Case::Tiny, Case::NotANumber}) {
        SCOPED_TRACE(static_cast<int>(c));
        compare<T>(
            c, [](Case k) { return make_band<T>(k); },
            [](GbState<T>& s, double* rc, double* eb, int* ifail) {
                if constexpr (std::is_same_v<T, double>)
                    f04bbf_(&s.n, &s.kl, &s.ku, &s.nrhs, s.a.data(), &s.ldab, s.ipiv.data(), s.b.data(), &s.ldb, rc,
                            eb, ifail);
                else
                    f04cbf_(&s.n, &s.kl, &s.ku, &s.nrhs, s.a.data(), &s.ldab, s.ipiv.data(), s.b.data(), &s.ldb, rc,
                            eb, ifail);
            },
            [](GbState<T>& s, int* info) { return reference_band<T>(s, info); }, 6,
            [](const GbState<T>& x, const GbState<T>& y) { EXPECT_TRUE(same_bits(x.a, y.a)); });
    }
}

TEST(F04bbf, OutcomesMatchTheDirectCalls) { band_outcomes<double>(); }
TEST(F04cbf, OutcomesMatchTheDirectCalls) { band_outcomes<cplx>(); }

// ------------------------------------------------------------------ tridiagonal

template <class T>
struct GtState {
    int n, nrhs, ldb;
    std::vector<T> dl, d, du, du2, b;
    std::vector<int> ipiv;
};

template <class T>
GtState<T> make_tri(Case c, int n = 7, int nrhs = 2) {
    GtState<T> s{n, nrhs, n + 1, random_vec<T>(n - 1, 31), random_vec<T>(n, 32), random_vec<T>(n - 1, 33),
                 std::vector<T>(n - 2, T(5)), random_vec<T>(static_cast<std::size_t>(n + 1) * nrhs, 34),
                 std::vector<int>(n, 0)};
    for (T& x : s.d) x += T(3);
    if (c == Case::Singular) s.d[0] = s.dl[0] = T(0);
    if (c == Case::Tiny) {
        s.dl.assign(n - 1, T(0));
        s.du.assign(n - 1, T(0));
        s.d.assign(n, T(1));
        s.d[n - 1] = T(1e-17);
    }
    if (c == Case::NotANumber) s.d[3] = T(kNan);
    return s;
}

template <class T>
double reference_tri(GtState<T>& s, int* info) {
    double anorm;
    if constexpr (std::is_same_v<T, double>) anorm = f06rnfn_("1", &s.n, s.dl.data(), s.d.data(), s.du.data(), 1);
    else anorm = f06unfn_("1", &s.n, s.dl.data(), s.d.data(), s.du.data(), 1);
    double rcond = -1;
    int sinfo = 0;
    const int n = s.n;
    if constexpr (std::is_same_v<T, double>) {
        qv::vendor::dgttrf(&s.n, s.dl.data(), s.d.data(), s.du.data(), s.du2.data(), s.ipiv.data(), info);
        if (*info != 0) return 0.0;
        qv::vendor::dgttrs("N", &s.n, &s.nrhs, s.dl.data(), s.d.data(), s.du.data(), s.du2.data(), s.ipiv.data(),
                           s.b.data(), &s.ldb, &sinfo, 1);
        std::vector<double> work(2 * n);
        std::vector<int> iwork(n);
        qv::vendor::dgtcon("1", &s.n, s.dl.data(), s.d.data(), s.du.data(), s.du2.data(), s.ipiv.data(), &anorm,
                           &rcond, work.data(), iwork.data(), &sinfo, 1);
    } else {
        qv::vendor::zgttrf(&s.n, s.dl.data(), s.d.data(), s.du.data(), s.du2.data(), s.ipiv.data(), info);
        if (*info != 0) return 0.0;
        qv::vendor::zgttrs("N", &s.n, &s.nrhs, s.dl.data(), s.d.data(), s.du.data(), s.du2.data(), s.ipiv.data(),
                           s.b.data(), &s.ldb, &sinfo, 1);
        std::vector<cplx> work(2 * n);
        qv::vendor::zgtcon("1", &s.n, s.dl.data(), s.d.data(), s.du.data(), s.du2.data(), s.ipiv.data(), &anorm,
                           &rcond, work.data(), &sinfo, 1);
    }
    return rcond;
}

template <class T>
void tri_outcomes() {
    for (Case c : {Case::Good, Case::Singular, Case::Tiny, Case::NotANumber}) {
        SCOPED_TRACE(static_cast<int>(c));
        compare<T>(
            c, [](Case k) { return make_tri<T>(k); },
            [](GtState<T>& s, double* rc, double* eb, int* ifail) {
                if constexpr (std::is_same_v<T, double>)
                    f04bcf_(&s.n, &s.nrhs, s.dl.data(), s.d.data(), s.du.data(), s.du2.data(), s.ipiv.data(),
                            s.b.data(), &s.ldb, rc, eb, ifail);
                else
                    f04ccf_(&s.n, &s.nrhs, s.dl.data(), s.d.data(), s.du.data(), s.du2.data(), s.ipiv.data(),
                            s.b.data(), &s.ldb, rc, eb, ifail);
            },
            [](GtState<T>& s, int* info) { return reference_tri<T>(s, info); }, 7,
            [](const GtState<T>& x, const GtState<T>& y) {
                EXPECT_TRUE(same_bits(x.dl, y.dl));
                EXPECT_TRUE(same_bits(x.d, y.d));
                EXPECT_TRUE(same_bits(x.du, y.du));
                EXPECT_TRUE(same_bits(x.du2, y.du2));
            });
    }
}

TEST(F04bcf, OutcomesMatchTheDirectCalls) { tri_outcomes<double>(); }
TEST(F04ccf, OutcomesMatchTheDirectCalls) { tri_outcomes<cplx>(); }

// ------------------------------------------------------------------ argument checks

// One call with scalar arguments taken from a table row; arrays are large
// enough for every row and are checked untouched after an argument error.
struct Args {
    const char* uplo = "U";
    int n = 3, nrhs = 2, lda = 3, ldb = 3, kl = 1, ku = 1, ldab = 4, kd = 1;
};

using Driver = std::function<void(const Args&, double*, double*, double*, int*, double*, double*, double*, int*)>;

struct BadCall {
    const char* routine;
    std::function<void(Args&)> set;
    int ifail;
    const char* message;
};

cplx* z(double* p) { return reinterpret_cast<cplx*>(p); }

// Every member by name over four arrays: real drivers use them as they are,
// complex ones read them as complex pairs (each array holds 200 reals).
// The roles: A (or AB, AP, DL), B, D (or DU), IPIV, and DU (or E, DU2).
const std::map<std::string, Driver>& drivers() {
    static const std::map<std::string, Driver> m = {
        {"F04BAF", [](const Args& g, double* a, double* b, double*, int* ip, double*, double* rc, double* eb, int* f) {
             f04baf_(&g.n, &g.nrhs, a, &g.lda, ip, b, &g.ldb, rc, eb, f);
         }},
        {"F04CAF", [](const Args& g, double* a, double* b, double*, int* ip, double*, double* rc, double* eb, int* f) {
             f04caf_(&g.n, &g.nrhs, z(a), &g.lda, ip, z(b), &g.ldb, rc, eb, f);
         }},
        {"F04BBF", [](const Args& g, double* a, double* b, double*, int* ip, double*, double* rc, double* eb, int* f) {
             f04bbf_(&g.n, &g.kl, &g.ku, &g.nrhs, a, &g.ldab, ip, b, &g.ldb, rc, eb, f);
         }},
        {"F04CBF", [](const Args& g, double* a, double* b, double*, int* ip, double*, double* rc, double* eb, int* f) {
             f04cbf_(&g.n, &g.kl, &g.ku, &g.nrhs, z(a), &g.ldab, ip, z(b), &g.ldb, rc, eb, f);
         }},
        {"F04BCF", [](const Args& g, double* a, double* b, double* c, int* ip, double* d, double* rc, double* eb,
                      int* f) { f04bcf_(&g.n, &g.nrhs, a, c, d, a ? a + 100 : a, ip, b, &g.ldb, rc, eb, f); }},
        {"F04CCF", [](const Args& g, double* a, double* b, double* c, int* ip, double* d, double* rc, double* eb,
                      int* f) {
             f04ccf_(&g.n, &g.nrhs, z(a), z(c), z(d), z(a ? a + 100 : a), ip, z(b), &g.ldb, rc, eb, f);
         }},
        {"F04BDF", [](const Args& g, double* a, double* b, double*, int*, double*, double* rc, double* eb, int* f) {
             f04bdf_(g.uplo, &g.n, &g.nrhs, a, &g.lda, b, &g.ldb, rc, eb, f, 1);
         }},
        {"F04CDF", [](const Args& g, double* a, double* b, double*, int*, double*, double* rc, double* eb, int* f) {
             f04cdf_(g.uplo, &g.n, &g.nrhs, z(a), &g.lda, z(b), &g.ldb, rc, eb, f, 1);
         }},
        {"F04BEF", [](const Args& g, double* a, double* b, double*, int*, double*, double* rc, double* eb, int* f) {
             f04bef_(g.uplo, &g.n, &g.nrhs, a, b, &g.ldb, rc, eb, f, 1);
         }},
        {"F04CEF", [](const Args& g, double* a, double* b, double*, int*, double*, double* rc, double* eb, int* f) {
             f04cef_(g.uplo, &g.n, &g.nrhs, z(a), z(b), &g.ldb, rc, eb, f, 1);
         }},
        {"F04BFF", [](const Args& g, double* a, double* b, double*, int*, double*, double* rc, double* eb, int* f) {
             f04bff_(g.uplo, &g.n, &g.kd, &g.nrhs, a, &g.ldab, b, &g.ldb, rc, eb, f, 1);
         }},
        {"F04CFF", [](const Args& g, double* a, double* b, double*, int*, double*, double* rc, double* eb, int* f) {
             f04cff_(g.uplo, &g.n, &g.kd, &g.nrhs, z(a), &g.ldab, z(b), &g.ldb, rc, eb, f, 1);
         }},
        {"F04BGF", [](const Args& g, double* a, double* b, double* c, int*, double*, double* rc, double* eb, int* f) {
             f04bgf_(&g.n, &g.nrhs, c, a, b, &g.ldb, rc, eb, f);
         }},
        {"F04CGF", [](const Args& g, double* a, double* b, double* c, int*, double*, double* rc, double* eb, int* f) {
             f04cgf_(&g.n, &g.nrhs, c, z(a), z(b), &g.ldb, rc, eb, f);
         }},
        {"F04BHF", [](const Args& g, double* a, double* b, double*, int* ip, double*, double* rc, double* eb, int* f) {
             f04bhf_(g.uplo, &g.n, &g.nrhs, a, &g.lda, ip, b, &g.ldb, rc, eb, f, 1);
         }},
        {"F04CHF", [](const Args& g, double* a, double* b, double*, int* ip, double*, double* rc, double* eb, int* f) {
             f04chf_(g.uplo, &g.n, &g.nrhs, z(a), &g.lda, ip, z(b), &g.ldb, rc, eb, f, 1);
         }},
        {"F04DHF", [](const Args& g, double* a, double* b, double*, int* ip, double*, double* rc, double* eb, int* f) {
             f04dhf_(g.uplo, &g.n, &g.nrhs, z(a), &g.lda, ip, z(b), &g.ldb, rc, eb, f, 1);
         }},
        {"F04BJF", [](const Args& g, double* a, double* b, double*, int* ip, double*, double* rc, double* eb, int* f) {
             f04bjf_(g.uplo, &g.n, &g.nrhs, a, ip, b, &g.ldb, rc, eb, f, 1);
         }},
        {"F04CJF", [](const Args& g, double* a, double* b, double*, int* ip, double*, double* rc, double* eb, int* f) {
             f04cjf_(g.uplo, &g.n, &g.nrhs, z(a), ip, z(b), &g.ldb, rc, eb, f, 1);
         }},
        {"F04DJF", [](const Args& g, double* a, double* b, double*, int* ip, double*, double* rc, double* eb, int* f) {
             f04djf_(g.uplo, &g.n, &g.nrhs, z(a), ip, z(b), &g.ldb, rc, eb, f, 1);
         }},
    };
    return m;
}

const BadCall kBadCalls[] = {
    {"F04BAF", [](Args& a) { a.n = -1; a.nrhs = -1; a.lda = 0; }, -1,
     " ** On entry, N =               -1.\n ** Constraint: N >= 0.\n"},
    {"F04BAF", [](Args& a) { a.nrhs = -2; }, -2, " ** On entry, NRHS =               -2.\n ** Constraint: NRHS >= 0.\n"},
    {"F04BAF", [](Args& a) { a.lda = 2; }, -4,
     " ** On entry, LDA =                2 and N =                3.\n ** Constraint: LDA >= max(1,N).\n"},
    {"F04BAF", [](Args& a) { a.n = 0; a.lda = 0; }, -4,
     " ** On entry, LDA =                0 and N =                0.\n ** Constraint: LDA >= max(1,N).\n"},
    {"F04CAF", [](Args& a) { a.ldb = 2; }, -7,
     " ** On entry, LDB =                2 and N =                3.\n ** Constraint: LDB >= max(1,N).\n"},
    {"F04BBF", [](Args& a) { a.kl = -1; }, -2, " ** On entry, KL =               -1.\n ** Constraint: KL >= 0.\n"},
    {"F04CBF", [](Args& a) { a.ku = -3; }, -3, " ** On entry, KU =               -3.\n ** Constraint: KU >= 0.\n"},
    {"F04BBF", [](Args& a) { a.nrhs = -1; }, -4, " ** On entry, NRHS =               -1.\n ** Constraint: NRHS >= 0.\n"},
    {"F04BBF", [](Args& a) { a.ldab = 3; }, -6,
     " ** On entry, LDAB =                3,\n ** KL =                1 and KU =                1.\n"
     " ** Constraint: LDAB >= 2*KL+KU+1.\n"},
    {"F04CBF", [](Args& a) { a.ldb = 1; }, -9,
     " ** On entry, LDB =                1 and N =                3.\n ** Constraint: LDB >= max(1,N).\n"},
    {"F04BCF", [](Args& a) { a.n = -5; }, -1, " ** On entry, N =               -5.\n ** Constraint: N >= 0.\n"},
    {"F04CCF", [](Args& a) { a.nrhs = -1; }, -2, " ** On entry, NRHS =               -1.\n ** Constraint: NRHS >= 0.\n"},
    {"F04BCF", [](Args& a) { a.ldb = 0; a.n = 0; }, -9,
     " ** On entry, LDB =                0 and N =                0.\n ** Constraint: LDB >= max(1,N).\n"},
    {"F04BDF", [](Args& a) { a.uplo = "X"; a.n = -1; }, -1, " ** On entry, UPLO /= 'U' or 'L': UPLO = 'X'.\n"},
    {"F04CDF", [](Args& a) { a.uplo = " "; }, -1,
     " ** On entry, UPLO not one of 'U' or 'u' or 'L' or 'l': UPLO = '_'.\n"},
    {"F04BDF", [](Args& a) { a.n = -1; }, -2, " ** On entry, N =               -1.\n ** Constraint: N >= 0.\n"},
    {"F04CDF", [](Args& a) { a.nrhs = -1; }, -3, " ** On entry, NRHS =               -1.\n ** Constraint: NRHS >= 0.\n"},
    {"F04BDF", [](Args& a) { a.n = 0; a.lda = 0; }, -5,
     " ** On entry, LDA =                0 and N =                0.\n ** Constraint: LDA >= max(1,N).\n"},
    {"F04BDF", [](Args& a) { a.ldb = 2; }, -7,
     " ** On entry, LDB =                2 and N =                3.\n ** Constraint: LDB >= max(1,N).\n"},
    {"F04BEF", [](Args& a) { a.uplo = "x"; }, -1,
     " ** On entry, UPLO not one of 'U' or 'u' or 'L' or 'l': UPLO = 'x'.\n"},
    {"F04CEF", [](Args& a) { a.uplo = "x"; }, -1, " ** On entry, UPLO /= 'U' or 'L': UPLO = 'x'.\n"},
    {"F04BEF", [](Args& a) { a.ldb = 2; }, -6,
     " ** On entry, LDB =                2 and N =                3.\n ** Constraint: LDB >= max(1,N).\n"},
    {"F04BFF", [](Args& a) { a.uplo = "Q"; }, -1,
     " ** On entry, UPLO not one of 'U' or 'u' or 'L' or 'l': UPLO = 'Q'.\n"},
    {"F04CFF", [](Args& a) { a.kd = -1; }, -3, " ** On entry, KD =               -1.\n ** Constraint: KD >= 0.\n"},
    {"F04BFF", [](Args& a) { a.nrhs = -4; }, -4, " ** On entry, NRHS =               -4.\n ** Constraint: NRHS >= 0.\n"},
    {"F04BFF", [](Args& a) { a.ldab = 1; }, -6,
     " ** On entry, LDAB =                1 and KD =                1.\n ** Constraint: LDAB >= KD+1.\n"},
    {"F04CFF", [](Args& a) { a.ldb = 2; }, -8,
     " ** On entry, LDB =                2 and N =                3.\n ** Constraint: LDB >= max(1,N).\n"},
    {"F04BGF", [](Args& a) { a.n = -1; }, -1, " ** On entry, N =               -1.\n ** Constraint: N >= 0.\n"},
    {"F04CGF", [](Args& a) { a.nrhs = -1; }, -2, " ** On entry, NRHS =               -1.\n ** Constraint: NRHS >= 0.\n"},
    {"F04BGF", [](Args& a) { a.ldb = 2; }, -6,
     " ** On entry, LDB =                2 and N =                3.\n ** Constraint: LDB >= max(1,N).\n"},
    {"F04BHF", [](Args& a) { a.uplo = "x"; a.n = -1; }, -1,
     " ** On entry, UPLO not one of 'U' or 'u' or 'L' or 'l': UPLO = 'x'.\n"},
    {"F04CHF", [](Args& a) { a.n = -2; }, -2, " ** On entry, N =               -2.\n ** Constraint: N >= 0.\n"},
    {"F04DHF", [](Args& a) { a.nrhs = -1; }, -3, " ** On entry, NRHS =               -1.\n ** Constraint: NRHS >= 0.\n"},
    {"F04BHF", [](Args& a) { a.lda = 1; }, -5,
     " ** On entry, LDA =                1 and N =                3.\n ** Constraint: LDA >= max(1,N).\n"},
    {"F04DHF", [](Args& a) { a.ldb = 1; }, -8,
     " ** On entry, LDB =                1 and N =                3.\n ** Constraint: LDB >= max(1,N).\n"},
    {"F04BJF", [](Args& a) { a.uplo = " "; }, -1,
     " ** On entry, UPLO not one of 'U' or 'u' or 'L' or 'l': UPLO = '_'.\n"},
    {"F04CJF", [](Args& a) { a.uplo = "="; }, -1, " ** On entry, UPLO /= 'U' or 'L': UPLO = '_'.\n"},
    {"F04DJF", [](Args& a) { a.uplo = "z"; }, -1, " ** On entry, UPLO /= 'U' or 'L': UPLO = 'z'.\n"},
    {"F04DJF", [](Args& a) { a.ldb = 2; }, -7,
     " ** On entry, LDB =                2 and N =                3.\n ** Constraint: LDB >= max(1,N).\n"},
};

TEST(F04Expert, BadCallsReportTheFirstFailingCheck) {
    for (const BadCall& bc : kBadCalls) {
        SCOPED_TRACE(std::string(bc.routine) + ": " + bc.message);
        Args args;
        bc.set(args);
        std::vector<double> a(200, 3.0), b(200, 4.0), c(200, 5.0), d(200, 6.0);
        std::vector<int> ipiv(50, 7);
        const auto a0 = a, b0 = b, c0 = c, d0 = d;
        double rcond = -7, errbnd = -8;
        int ifail = -1;
        const std::string out = qv::testing::capture_stdout([&] {
            drivers().at(bc.routine)(args, a.data(), b.data(), c.data(), ipiv.data(), d.data(), &rcond, &errbnd,
                                     &ifail);
        });
        EXPECT_EQ(errbnd, -8);
        EXPECT_EQ(ifail, bc.ifail);
        EXPECT_EQ(out, bc.message + soft_tail(bc.routine, bc.ifail));
        EXPECT_TRUE(same_bits(a, a0) && same_bits(b, b0) && same_bits(c, c0) && same_bits(d, d0));
        EXPECT_EQ(ipiv, std::vector<int>(50, 7));
        EXPECT_EQ(rcond, -7);
    }
}

// N = 0 after every check: RCOND = 1, ERRBND = 0, no array referenced.
TEST(F04Expert, EmptySystemTouchesNoArray) {
    for (const auto& [name, drive] : drivers()) {
        SCOPED_TRACE(name);
        Args args;
        args.n = 0;
        args.lda = args.ldb = 1;
        args.kl = args.ku = args.kd = 0;
        args.ldab = 1;
        double rcond = -7, errbnd = -8;
        int ifail = -1;
        const std::string out = qv::testing::capture_stdout(
            [&] { drive(args, nullptr, nullptr, nullptr, nullptr, nullptr, &rcond, &errbnd, &ifail); });
        EXPECT_EQ(errbnd, 0.0);
        EXPECT_EQ(ifail, 0);
        EXPECT_EQ(out, "");
        EXPECT_EQ(rcond, 1.0);
    }
}

// NRHS = 0 still factorises A and estimates RCOND from the factors.
template <class T>
void no_rhs_factorises() {
    auto s = make_general<T>(Case::Good);
    auto r = s;
    int zero = 0, info = 0, ifail = 0;
    double rcond = 0, errbnd = 0;
    run_general<T>(s.n, zero, s.a, s.lda, s.ipiv, s.b, s.ldb, &rcond, &errbnd, &ifail);
    const double ref = reference_general<T>(r.n, r.nrhs, r.a, r.lda, r.ipiv, r.b, r.ldb, &info);
    EXPECT_EQ(ifail, 0);
    EXPECT_TRUE(same_bits(s.a, r.a));
    EXPECT_EQ(s.ipiv, r.ipiv);
    EXPECT_EQ(rcond, ref);
}
TEST(F04baf, NoRightHandSidesStillFactorises) { no_rhs_factorises<double>(); }
TEST(F04caf, NoRightHandSidesStillFactorises) { no_rhs_factorises<cplx>(); }

// The identity: RCOND = 1 and ERRBND = ε; NRHS = 0 still factorises.
TEST(F04baf, IdentityAndNoRightHandSides) {
    int n = 4, nrhs = 0, lda = 4, ldb = 4, ifail = 0;
    std::vector<double> a(16, 0.0);
    for (int i = 0; i < 4; ++i) a[i * 5] = 1.0;
    std::vector<int> ipiv(4, 0);
    double b[1] = {9}, rcond = 0, errbnd = 0;
    f04baf_(&n, &nrhs, a.data(), &lda, ipiv.data(), b, &ldb, &rcond, &errbnd, &ifail);
    EXPECT_EQ(ifail, 0);
    EXPECT_EQ(rcond, 1.0);
    EXPECT_EQ(errbnd, kEps);
    EXPECT_EQ(ipiv, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(b[0], 9);
}

// The engine as the matrix exponential calls it: its own record, the error
// number only.
TEST(F04bafn, DirectCallersSeeTheErrorNumber) {
    int n = 2, ierr = 99;
    double a[4] = {1, 0, 0, 1e-17}, b[4] = {1, 2, 3, 4}, rcond = 0, errbnd = 0;
    int ipiv[2];
    char errbuf[200];
    f04bafn_(&n, &n, a, &n, ipiv, b, &n, &rcond, &errbnd, errbuf, &ierr, 200);
    EXPECT_EQ(ierr, 3);
    EXPECT_EQ(errbuf[199], '\0');
    EXPECT_EQ(b[1], 2e17);
    cplx za[4] = {0, 0, 0, 0}, zb[4] = {1, 2, 3, 4};
    f04cafn_(&n, &n, za, &n, ipiv, zb, &n, &rcond, &errbnd, errbuf, &ierr, 200);
    EXPECT_EQ(ierr, 1);
    EXPECT_EQ(zb[0], cplx(1));
}

std::string trimmed(const char* eb) {
    std::string s(eb);
    return s.substr(0, s.find_last_not_of(' ') + 1);
}

// The warning with IFAIL = 0 is a hard failure after the message.
void warning_hard() {
    int n = 2, nrhs = 1, ifail = 0;
    double a[4] = {1, 0, 0, 1e-17}, b[2] = {1, 1}, rcond = 0, errbnd = 0;
    int ipiv[2];
    f04baf_(&n, &nrhs, a, &n, ipiv, b, &n, &rcond, &errbnd, &ifail);
    std::exit(3);
}

TEST(F04baf, WarningWithIfailZeroStops) {
    const std::string path = ::testing::TempDir() + "/f04baf_hard.txt";
    EXPECT_EXIT((std::freopen(path.c_str(), "w", stdout), warning_hard()), ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(qv::testing::read_file(path),
              " ** A solution has been computed, but RCOND is less than machine precision\n"
              " ** so that the matrix A is numerically singular.\n"
              " ** ABNORMAL EXIT from QEV Library routine F04BAF: IFAIL =     3\n"
              " ** QEV hard failure - execution terminated\n");
}

// The singular-factor message names the column; the warning record of
// f04baf carries N+1 and that of f04caf nothing.
TEST(F04Expert, SingularMessageAndWarningRecords) {
    int n = 2, nrhs = 1, ifail = -1, ierr = 0;
    double a[4] = {0, 0, 1, 1}, b[2] = {1, 1}, rcond = 0, errbnd = 0;
    int ipiv[2];
    const std::string out =
        qv::testing::capture_stdout([&] { f04baf_(&n, &nrhs, a, &n, ipiv, b, &n, &rcond, &errbnd, &ifail); });
    EXPECT_EQ(out, " ** Diagonal element                1 of the upper triangular factor is zero.\n"
                   " ** The factorization has been completed, but the solution could not\n"
                   " ** be computed.\n" +
                       soft_tail("F04BAF", 1));
    char eb[200];
    double t[4] = {1, 0, 0, 1e-17}, tb[2] = {1, 1};
    f04bafn_(&n, &nrhs, t, &n, ipiv, tb, &n, &rcond, &errbnd, eb, &ierr, 200);
    EXPECT_EQ(trimmed(eb), "     3     6     1                    3");
    cplx z[4] = {1, 0, 0, 1e-17}, zb[2] = {1, 1};
    f04cafn_(&n, &nrhs, z, &n, ipiv, zb, &n, &rcond, &errbnd, eb, &ierr, 200);
    EXPECT_EQ(trimmed(eb), "     3     6     0");
}

// ------------------------------------------------------------------ positive definite

enum class Form { Full, Packed, Band, Tri };

// A Hermitian (symmetric) band matrix with KD off-diagonals: diagonally
// dominant with a real diagonal, or with a negative diagonal entry at row 3
// (not positive definite), or diag(1, ..., 1, 1e-20).
template <class T>
qv::testing::Mat<T> definite_matrix(int n, int kd, Case c) {
    qv::testing::Mat<T> m(n, n);
    Rng r(41);
    for (int j = 0; j < n; ++j) {
        for (int i = std::max(0, j - kd); i < j; ++i) {
            const T v = c == Case::Tiny ? T(0) : r.value<T>();
            m(i, j) = v;
            if constexpr (std::is_same_v<T, double>) m(j, i) = v;
            else m(j, i) = std::conj(v);
        }
        m(j, j) = T(c == Case::Tiny ? (j == n - 1 ? 1e-20 : 1.0) : 2.0 * kd + 2.0);
    }
    if (c == Case::Singular) m(2, 2) = T(-1);
    return m;
}

template <class T>
struct PdState {
    std::vector<T> a;        // full (LDA = N+1), packed, band (LDAB = KD+2) or E
    std::vector<double> d;   // tridiagonal diagonal
    std::vector<T> b;
    std::vector<int> ipiv;   // unused, compared empty
};

constexpr int kPdN = 6, kPdKd = 2, kPdNrhs = 2;

template <class T>
PdState<T> make_definite(Form f, bool upper, Case c) {
    const int n = kPdN;
    const int kd = f == Form::Band ? kPdKd : f == Form::Tri ? 1 : n - 1;
    const auto m = definite_matrix<T>(n, kd, c);
    PdState<T> s;
    s.b = random_vec<T>(static_cast<std::size_t>(n) * kPdNrhs, 42);
    switch (f) {
    case Form::Full:
        s.a.assign(static_cast<std::size_t>(n + 1) * n, T(-99));
        for (int j = 0; j < n; ++j)
            for (int i = 0; i < n; ++i)
                if (upper ? i <= j : i >= j) s.a[i + static_cast<std::size_t>(j) * (n + 1)] = m(i, j);
        break;
    case Form::Packed: s.a = qv::testing::to_packed(m, upper); break;
    case Form::Band: s.a = qv::testing::to_sym_band(m, upper, kd, kd + 2).v; break;
    case Form::Tri:
        for (int i = 0; i < n; ++i) s.d.push_back(std::real(m(i, i)));
        for (int i = 0; i + 1 < n; ++i) s.a.push_back(m(i + 1, i));
        break;
    }
    return s;
}

template <class T>
void ours_definite(Form f, const char* uplo, PdState<T>& s, double* rc, double* eb, int* ifail) {
    const int n = kPdN, nrhs = kPdNrhs, lda = n + 1, kd = kPdKd, ldab = kPdKd + 2;
    constexpr bool real = std::is_same_v<T, double>;
    switch (f) {
    case Form::Full:
        if constexpr (real) f04bdf_(uplo, &n, &nrhs, s.a.data(), &lda, s.b.data(), &n, rc, eb, ifail, 1);
        else f04cdf_(uplo, &n, &nrhs, s.a.data(), &lda, s.b.data(), &n, rc, eb, ifail, 1);
        break;
    case Form::Packed:
        if constexpr (real) f04bef_(uplo, &n, &nrhs, s.a.data(), s.b.data(), &n, rc, eb, ifail, 1);
        else f04cef_(uplo, &n, &nrhs, s.a.data(), s.b.data(), &n, rc, eb, ifail, 1);
        break;
    case Form::Band:
        if constexpr (real) f04bff_(uplo, &n, &kd, &nrhs, s.a.data(), &ldab, s.b.data(), &n, rc, eb, ifail, 1);
        else f04cff_(uplo, &n, &kd, &nrhs, s.a.data(), &ldab, s.b.data(), &n, rc, eb, ifail, 1);
        break;
    case Form::Tri:
        if constexpr (real) f04bgf_(&n, &nrhs, s.d.data(), s.a.data(), s.b.data(), &n, rc, eb, ifail);
        else f04cgf_(&n, &nrhs, s.d.data(), s.a.data(), s.b.data(), &n, rc, eb, ifail);
        break;
    }
}

// The direct calls: the norm first, then factorise-and-solve, then the estimate.
template <class T>
double reference_definite(Form f, const char* uplo, PdState<T>& s, int* info) {
    const int n = kPdN, nrhs = kPdNrhs, lda = n + 1, kd = kPdKd, ldab = kPdKd + 2;
    constexpr bool real = std::is_same_v<T, double>;
    std::vector<double> w(3 * n), rw(n);
    std::vector<int> iw(n);
    std::vector<cplx> zw(2 * n);
    double anorm = 0, rcond = -1;
    int ci = 0;
    switch (f) {
    case Form::Full:
        if constexpr (real) {
            anorm = f06rcfn_("1", uplo, &n, s.a.data(), &lda, w.data(), 1, 1);
            dposv_(uplo, &n, &nrhs, s.a.data(), &lda, s.b.data(), &n, info, 1);   // the library's own
            if (*info == 0) qv::vendor::dpocon(uplo, &n, s.a.data(), &lda, &anorm, &rcond, w.data(), iw.data(), &ci, 1);
        } else {
            anorm = f06ucfn_("1", uplo, &n, s.a.data(), &lda, rw.data(), 1, 1);
            zposv_(uplo, &n, &nrhs, s.a.data(), &lda, s.b.data(), &n, info, 1);
            if (*info == 0) qv::vendor::zpocon(uplo, &n, s.a.data(), &lda, &anorm, &rcond, zw.data(), rw.data(), &ci, 1);
        }
        break;
    case Form::Packed:
        if constexpr (real) {
            anorm = f06rdfn_("1", uplo, &n, s.a.data(), w.data(), 1, 1);
            qv::vendor::dppsv(uplo, &n, &nrhs, s.a.data(), s.b.data(), &n, info, 1);
            if (*info == 0) qv::vendor::dppcon(uplo, &n, s.a.data(), &anorm, &rcond, w.data(), iw.data(), &ci, 1);
        } else {
            anorm = f06udfn_("1", uplo, &n, s.a.data(), rw.data(), 1, 1);
            qv::vendor::zppsv(uplo, &n, &nrhs, s.a.data(), s.b.data(), &n, info, 1);
            if (*info == 0) qv::vendor::zppcon(uplo, &n, s.a.data(), &anorm, &rcond, zw.data(), rw.data(), &ci, 1);
        }
        break;
    case Form::Band:
        if constexpr (real) {
            anorm = f06refn_("1", uplo, &n, &kd, s.a.data(), &ldab, w.data(), 1, 1);
            qv::vendor::dpbsv(uplo, &n, &kd, &nrhs, s.a.data(), &ldab, s.b.data(), &n, info, 1);
            if (*info == 0)
                qv::vendor::dpbcon(uplo, &n, &kd, s.a.data(), &ldab, &anorm, &rcond, w.data(), iw.data(), &ci, 1);
        } else {
            anorm = f06uefn_("1", uplo, &n, &kd, s.a.data(), &ldab, rw.data(), 1, 1);
            qv::vendor::zpbsv(uplo, &n, &kd, &nrhs, s.a.data(), &ldab, s.b.data(), &n, info, 1);
            if (*info == 0)
                qv::vendor::zpbcon(uplo, &n, &kd, s.a.data(), &ldab, &anorm, &rcond, zw.data(), rw.data(), &ci, 1);
        }
        break;
    case Form::Tri:
        if constexpr (real) {
            anorm = f06rpfn_("1", &n, s.d.data(), s.a.data(), 1);
            qv::vendor::dptsv(&n, &nrhs, s.d.data(), s.a.data(), s.b.data(), &n, info);
            if (*info == 0) qv::vendor::dptcon(&n, s.d.data(), s.a.data(), &anorm, &rcond, w.data(), &ci);
        } else {
            anorm = f06upfn_("1", &n, s.d.data(), s.a.data(), 1);
            qv::vendor::zptsv(&n, &nrhs, s.d.data(), s.a.data(), s.b.data(), &n, info);
            if (*info == 0) qv::vendor::zptcon(&n, s.d.data(), s.a.data(), &anorm, &rcond, rw.data(), &ci);
        }
        break;
    }
    return rcond;
}

template <class T>
void definite_outcomes(Form f) {
    for (const char* uplo : {"U", "l"}) {
        for (Case c : {Case::Good, Case::Singular, Case::Tiny}) {
            SCOPED_TRACE(std::string(uplo) + " case " + std::to_string(static_cast<int>(c)));
            auto s1 = make_definite<T>(f, *uplo == 'U', c);
            auto s2 = s1;
            const auto b_in = s1.b;
            int info = 0;
            const double rcond_ref = reference_definite<T>(f, uplo, s2, &info);
            const Outcome o = soft([&](double* rc, double* eb, int* ifail) { ours_definite<T>(f, uplo, s1, rc, eb, ifail); });
            EXPECT_TRUE(same_bits(s1.a, s2.a));
            EXPECT_TRUE(same_bits(s1.d, s2.d));
            if (c == Case::Singular) {
                EXPECT_EQ(info, 3);
                EXPECT_EQ(o.ifail, 3);
                EXPECT_EQ(o.rcond, -7.0);    // not assigned
                EXPECT_EQ(o.errbnd, -8.0);
                EXPECT_TRUE(same_bits(s1.b, b_in));
                EXPECT_NE(o.out.find(" ** The principal minor of order                3 of the matrix A is not\n"
                                     " ** positive definite. The factorization has not been completed and the solution\n"
                                     " ** could not be computed.\n"),
                          std::string::npos)
                    << o.out;
                continue;
            }
            EXPECT_EQ(info, 0);
            EXPECT_TRUE(same_bits(s1.b, s2.b));
            EXPECT_EQ(o.rcond, rcond_ref);
            if (c == Case::Good) {
                EXPECT_EQ(o.ifail, 0);
                EXPECT_EQ(o.errbnd, kEps / rcond_ref);
            } else {
                EXPECT_EQ(o.ifail, kPdN + 1);
                EXPECT_EQ(o.errbnd, 1.0);
            }
        }
    }
}

TEST(F04bdf, OutcomesMatchTheDirectCalls) { definite_outcomes<double>(Form::Full); }
TEST(F04cdf, OutcomesMatchTheDirectCalls) { definite_outcomes<cplx>(Form::Full); }
TEST(F04bef, OutcomesMatchTheDirectCalls) { definite_outcomes<double>(Form::Packed); }
TEST(F04cef, OutcomesMatchTheDirectCalls) { definite_outcomes<cplx>(Form::Packed); }
TEST(F04bff, OutcomesMatchTheDirectCalls) { definite_outcomes<double>(Form::Band); }
TEST(F04cff, OutcomesMatchTheDirectCalls) { definite_outcomes<cplx>(Form::Band); }
TEST(F04bgf, OutcomesMatchTheDirectCalls) { definite_outcomes<double>(Form::Tri); }
TEST(F04cgf, OutcomesMatchTheDirectCalls) { definite_outcomes<cplx>(Form::Tri); }

// NRHS = 0 still factorises and estimates RCOND from the factor.
template <class T>
void definite_no_rhs() {
    auto s = make_definite<T>(Form::Full, false, Case::Good);
    auto r = s;
    const int n = kPdN, zero = 0, lda = n + 1;
    double rc = 0, eb = 0;
    int ifail = 0, info = 0;
    if constexpr (std::is_same_v<T, double>) {
        f04bdf_("L", &n, &zero, s.a.data(), &lda, s.b.data(), &n, &rc, &eb, &ifail, 1);
        dpotrf_("L", &n, r.a.data(), &lda, &info, 1);
    } else {
        f04cdf_("L", &n, &zero, s.a.data(), &lda, s.b.data(), &n, &rc, &eb, &ifail, 1);
        zpotrf_("L", &n, r.a.data(), &lda, &info, 1);
    }
    EXPECT_EQ(ifail, 0);
    EXPECT_TRUE(same_bits(s.a, r.a));
    EXPECT_GT(rc, 0.1);
}
TEST(F04bdf, NoRightHandSidesStillFactorises) { definite_no_rhs<double>(); }
TEST(F04cdf, NoRightHandSidesStillFactorises) { definite_no_rhs<cplx>(); }

// The Hermitian norm reads the real parts of the diagonal only.
TEST(F04cdf, ImaginaryDiagonalPartsLeaveTheNormAlone) {
    auto s1 = make_definite<cplx>(Form::Full, true, Case::Good);
    auto s2 = s1;
    for (int i = 0; i < kPdN; ++i) s2.a[i * (kPdN + 2)] += cplx(0, 5);
    const int n = kPdN, nrhs = kPdNrhs, lda = n + 1;
    double r1 = 0, r2 = 0, e = 0;
    int f1 = -1, f2 = -1;
    f04cdf_("U", &n, &nrhs, s1.a.data(), &lda, s1.b.data(), &n, &r1, &e, &f1, 1);
    f04cdf_("U", &n, &nrhs, s2.a.data(), &lda, s2.b.data(), &n, &r2, &e, &f2, 1);
    EXPECT_EQ(f1, 0);
    EXPECT_EQ(f2, 0);
    EXPECT_EQ(r1, r2);
}

// The warning records: f04bdf carries N+1, f04cdf nothing; the messages agree.
TEST(F04bdf, WarningRecordsDifferButNotTheMessages) {
    int n = 2, nrhs = 1, ierr = 0;
    double a[4] = {1, 0, 0, 1e-20}, b[2] = {1, 1}, rc = 0, eb = 0;
    char buf[200];
    f04bdfn_("U", &n, &nrhs, a, &n, b, &n, &rc, &eb, buf, &ierr, 1, 200);
    EXPECT_EQ(ierr, 3);
    EXPECT_EQ(trimmed(buf), "     3     7     1                    3");
    EXPECT_EQ(b[1], 1e20);
    cplx z[4] = {1, 0, 0, 1e-20}, zb[2] = {1, 1};
    f04cdfn_("U", &n, &nrhs, z, &n, zb, &n, &rc, &eb, buf, &ierr, 1, 200);
    EXPECT_EQ(ierr, 3);
    EXPECT_EQ(trimmed(buf), "     3     7     0");
}

// ------------------------------------------------------------------ indefinite

enum class Kind { Real, Herm, Sym };

// Symmetric (Kind::Sym: complex symmetric) or Hermitian matrices with
// diagonal entries of both signs, the zero matrix, or diag(-1, 1, ..., 1e-17).
template <class T>
qv::testing::Mat<T> indefinite_matrix(Kind k, int n, Case c) {
    qv::testing::Mat<T> m(n, n);
    Rng r(51);
    for (int j = 0; j < n; ++j) {
        for (int i = 0; i < j; ++i) {
            const T v = c == Case::Good ? r.value<T>() : T(0);
            m(i, j) = v;
            if constexpr (std::is_same_v<T, double>) m(j, i) = v;
            else m(j, i) = k == Kind::Herm ? std::conj(v) : v;
        }
        T dj = T((j % 2 ? -1.0 : 1.0) * (n + 1));
        if constexpr (!std::is_same_v<T, double>)
            if (k == Kind::Sym) dj += T(0, 0.5);
        if (c == Case::Singular) dj = T(0);
        if (c == Case::Tiny) dj = T(j == 0 ? -1.0 : j == n - 1 ? 1e-17 : 1.0);
        m(j, j) = dj;
    }
    return m;
}

constexpr int kSyN = 5, kSyNrhs = 2;

template <class T>
struct SyState {
    std::vector<T> a, b;
    std::vector<int> ipiv;
};

template <class T>
SyState<T> make_indefinite(Kind k, bool packed, bool upper, Case c) {
    const int n = kSyN;
    const auto m = indefinite_matrix<T>(k, n, c);
    SyState<T> s;
    s.b = random_vec<T>(static_cast<std::size_t>(n) * kSyNrhs, 52);
    s.ipiv.assign(n, 0);
    if (packed) {
        s.a = qv::testing::to_packed(m, upper);
    } else {
        s.a.assign(static_cast<std::size_t>(n + 1) * n, T(-99));
        for (int j = 0; j < n; ++j)
            for (int i = 0; i < n; ++i)
                if (upper ? i <= j : i >= j) s.a[i + static_cast<std::size_t>(j) * (n + 1)] = m(i, j);
    }
    return s;
}

template <class T>
void ours_indefinite(Kind k, bool packed, const char* uplo, SyState<T>& s, double* rc, double* eb, int* f) {
    const int n = kSyN, nrhs = kSyNrhs, lda = n + 1;
    if constexpr (std::is_same_v<T, double>) {
        if (packed) f04bjf_(uplo, &n, &nrhs, s.a.data(), s.ipiv.data(), s.b.data(), &n, rc, eb, f, 1);
        else f04bhf_(uplo, &n, &nrhs, s.a.data(), &lda, s.ipiv.data(), s.b.data(), &n, rc, eb, f, 1);
    } else if (k == Kind::Herm) {
        if (packed) f04cjf_(uplo, &n, &nrhs, s.a.data(), s.ipiv.data(), s.b.data(), &n, rc, eb, f, 1);
        else f04chf_(uplo, &n, &nrhs, s.a.data(), &lda, s.ipiv.data(), s.b.data(), &n, rc, eb, f, 1);
    } else {
        if (packed) f04djf_(uplo, &n, &nrhs, s.a.data(), s.ipiv.data(), s.b.data(), &n, rc, eb, f, 1);
        else f04dhf_(uplo, &n, &nrhs, s.a.data(), &lda, s.ipiv.data(), s.b.data(), &n, rc, eb, f, 1);
    }
}

template <class T>
double reference_indefinite(Kind k, bool packed, const char* uplo, SyState<T>& s, int* info) {
    const int n = kSyN, nrhs = kSyNrhs, lda = n + 1;
    std::vector<double> rw(n);
    std::vector<int> iw(n);
    double anorm = 0, rcond = -1;
    int ci = 0;
    if constexpr (std::is_same_v<T, double>) {
        if (packed) {
            anorm = f06rdfn_("1", uplo, &n, s.a.data(), rw.data(), 1, 1);
            qv::vendor::dspsv(uplo, &n, &nrhs, s.a.data(), s.ipiv.data(), s.b.data(), &n, info, 1);
            std::vector<double> w(2 * n);
            if (*info == 0)
                qv::vendor::dspcon(uplo, &n, s.a.data(), s.ipiv.data(), &anorm, &rcond, w.data(), iw.data(), &ci, 1);
        } else {
            double q = 0;
            int ask = -1;
            qv::vendor::dsysv(uplo, &n, &nrhs, s.a.data(), &lda, s.ipiv.data(), s.b.data(), &n, &q, &ask, &ci, 1);
            int lw = std::max(2 * n, static_cast<int>(q));
            std::vector<double> w(lw);
            anorm = f06rcfn_("1", uplo, &n, s.a.data(), &lda, rw.data(), 1, 1);
            qv::vendor::dsysv(uplo, &n, &nrhs, s.a.data(), &lda, s.ipiv.data(), s.b.data(), &n, w.data(), &lw, info, 1);
            if (*info == 0)
                qv::vendor::dsycon(uplo, &n, s.a.data(), &lda, s.ipiv.data(), &anorm, &rcond, w.data(), iw.data(), &ci,
                                   1);
        }
    } else {
        const bool h = k == Kind::Herm;
        if (packed) {
            anorm = h ? f06udfn_("1", uplo, &n, s.a.data(), rw.data(), 1, 1)
                      : f06ugfn_("1", uplo, &n, s.a.data(), rw.data(), 1, 1);
            if (h) qv::vendor::zhpsv(uplo, &n, &nrhs, s.a.data(), s.ipiv.data(), s.b.data(), &n, info, 1);
            else qv::vendor::zspsv(uplo, &n, &nrhs, s.a.data(), s.ipiv.data(), s.b.data(), &n, info, 1);
            std::vector<cplx> w(2 * n);
            if (*info == 0) {
                if (h) qv::vendor::zhpcon(uplo, &n, s.a.data(), s.ipiv.data(), &anorm, &rcond, w.data(), &ci, 1);
                else qv::vendor::zspcon(uplo, &n, s.a.data(), s.ipiv.data(), &anorm, &rcond, w.data(), &ci, 1);
            }
        } else {
            cplx q = 0;
            int ask = -1;
            if (h) qv::vendor::zhesv(uplo, &n, &nrhs, s.a.data(), &lda, s.ipiv.data(), s.b.data(), &n, &q, &ask, &ci, 1);
            else qv::vendor::zsysv(uplo, &n, &nrhs, s.a.data(), &lda, s.ipiv.data(), s.b.data(), &n, &q, &ask, &ci, 1);
            int lw = std::max(2 * n, static_cast<int>(q.real()));
            std::vector<cplx> w(lw);
            anorm = h ? f06ucfn_("1", uplo, &n, s.a.data(), &lda, rw.data(), 1, 1)
                      : f06uffn_("1", uplo, &n, s.a.data(), &lda, rw.data(), 1, 1);
            if (h)
                qv::vendor::zhesv(uplo, &n, &nrhs, s.a.data(), &lda, s.ipiv.data(), s.b.data(), &n, w.data(), &lw, info, 1);
            else
                qv::vendor::zsysv(uplo, &n, &nrhs, s.a.data(), &lda, s.ipiv.data(), s.b.data(), &n, w.data(), &lw, info, 1);
            if (*info == 0) {
                if (h) qv::vendor::zhecon(uplo, &n, s.a.data(), &lda, s.ipiv.data(), &anorm, &rcond, w.data(), &ci, 1);
                else qv::vendor::zsycon(uplo, &n, s.a.data(), &lda, s.ipiv.data(), &anorm, &rcond, w.data(), &ci, 1);
            }
        }
    }
    return rcond;
}

template <class T>
void indefinite_outcomes(Kind k, bool packed) {
    for (const char* uplo : {"u", "L"}) {
        for (Case c : {Case::Good, Case::Singular, Case::Tiny}) {
            SCOPED_TRACE(std::string(uplo) + " case " + std::to_string(static_cast<int>(c)));
            auto s1 = make_indefinite<T>(k, packed, *uplo == 'u', c);
            auto s2 = s1;
            const auto b_in = s1.b;
            int info = 0;
            const double rcond_ref = reference_indefinite<T>(k, packed, uplo, s2, &info);
            const Outcome o =
                soft([&](double* rc, double* eb, int* ifail) { ours_indefinite<T>(k, packed, uplo, s1, rc, eb, ifail); });
            EXPECT_TRUE(same_bits(s1.a, s2.a));
            EXPECT_EQ(s1.ipiv, s2.ipiv);
            if (c == Case::Singular) {
                ASSERT_GT(info, 0);
                EXPECT_EQ(o.ifail, info);
                EXPECT_EQ(o.rcond, 0.0);
                EXPECT_EQ(o.errbnd, 1.0);
                EXPECT_TRUE(same_bits(s1.b, b_in));
                EXPECT_NE(o.out.find(" of the block diagonal matrix is zero.\n"), std::string::npos) << o.out;
                continue;
            }
            EXPECT_EQ(info, 0);
            EXPECT_TRUE(same_bits(s1.b, s2.b));
            EXPECT_EQ(o.rcond, rcond_ref);
            EXPECT_EQ(o.ifail, c == Case::Good ? 0 : kSyN + 1);
            EXPECT_EQ(o.errbnd, c == Case::Good ? kEps / rcond_ref : 1.0);
        }
    }
}

TEST(F04bhf, OutcomesMatchTheDirectCalls) { indefinite_outcomes<double>(Kind::Real, false); }
TEST(F04bjf, OutcomesMatchTheDirectCalls) { indefinite_outcomes<double>(Kind::Real, true); }
TEST(F04chf, OutcomesMatchTheDirectCalls) { indefinite_outcomes<cplx>(Kind::Herm, false); }
TEST(F04cjf, OutcomesMatchTheDirectCalls) { indefinite_outcomes<cplx>(Kind::Herm, true); }
TEST(F04dhf, OutcomesMatchTheDirectCalls) { indefinite_outcomes<cplx>(Kind::Sym, false); }
TEST(F04djf, OutcomesMatchTheDirectCalls) { indefinite_outcomes<cplx>(Kind::Sym, true); }

// Zero diagonal, unit off-diagonal: indefinite but perfectly conditioned.
TEST(F04bhf, IndefiniteButWellConditioned) {
    int n = 2, nrhs = 1, ifail = 0;
    double a[4] = {0, 1, 1, 0}, b[2] = {3, 4}, rc = 0, eb = 0;
    int ipiv[2];
    f04bhf_("L", &n, &nrhs, a, &n, ipiv, b, &n, &rc, &eb, &ifail, 1);
    EXPECT_EQ(ifail, 0);
    EXPECT_EQ(rc, 1.0);
    EXPECT_EQ(eb, kEps);
    EXPECT_EQ(b[0], 4);
    EXPECT_EQ(b[1], 3);
}

}  // namespace

namespace {

// The trace blocks: the outputs (IPIV, RCOND, ERRBND) on exit only, UPLO as
// one character, ERRBUF and the error number under IFAIL.
TEST(F04Expert, TraceBlocks) {
    int n = 2, nrhs = 1, ifail = 0;
    double a[4] = {2, 1, 1, 3}, b[2] = {1, 1}, rc = 0, eb = 0;
    int ipiv[2];
    std::string out;
    {
        qv::testing::TraceOn on;
        out = qv::testing::capture_stdout([&] { f04baf_(&n, &nrhs, a, &n, ipiv, b, &n, &rc, &eb, &ifail); });
    }
    EXPECT_EQ(ifail, 0);
    const auto entry = out.find("Arguments on entry:"), exit = out.find("Arguments on exit:");
    ASSERT_NE(entry, std::string::npos);
    ASSERT_NE(exit, std::string::npos);
    EXPECT_NE(out.find("F04BAFT"), std::string::npos);
    EXPECT_EQ(out.substr(entry, exit - entry).find("IPIV"), std::string::npos);
    EXPECT_NE(out.find("IPIV(2)", exit), std::string::npos);
    EXPECT_NE(out.find("RCOND", exit), std::string::npos);
    EXPECT_NE(out.find("ERRBUF", exit), std::string::npos);
    EXPECT_NE(out.find("IFAIL", exit), std::string::npos);
    double p[3] = {4, 1, 5}, pb[2] = {1, 1};
    {
        qv::testing::TraceOn on;
        out = qv::testing::capture_stdout([&] { f04bef_("L", &n, &nrhs, p, pb, &n, &rc, &eb, &ifail, 1); });
    }
    EXPECT_NE(out.find("F04BEFT"), std::string::npos);
    EXPECT_NE(out.find("UPLO"), std::string::npos);
    EXPECT_NE(out.find("AP(3)"), std::string::npos);
}

}  // namespace
