// Triangular and band storage with IFAIL, matrix sums, the product with
// overwriting and the in-place transposition of chapter f01.
#include <gtest/gtest.h>
#include <omp.h>

#include <cmath>
#include <complex>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "common/qv_test.hpp"
#include "qorvex/f01.h"
#include "qv/vendor.hpp"

namespace {

using C = std::complex<double>;
using Vec = std::vector<double>;
using qv::testing::capture_stdout;
using qv::testing::lines;
using qv::testing::same_bits;

std::vector<std::string> soft(std::vector<std::string> text, const std::string& routine, int ifail) {
    text.push_back(" ** ABNORMAL EXIT from QEV Library routine " + routine + ": IFAIL = " +
                   std::string(5 - std::to_string(ifail).size(), ' ') + std::to_string(ifail));
    text.push_back(" ** QEV soft failure - control returned");
    return text;
}

// ---- triangular matrices between full and packed storage

TEST(F01Triangle, PackAndUnpackWithEveryDiagonalTreatment) {
    const int n = 3, lda = 4;
    Vec a(12), b(6, -1.0);
    for (int k = 0; k < 12; ++k) a[static_cast<std::size_t>(k)] = k + 1;   // A(i,j) = i + 4(j-1)
    int ifail = 1;
    f01zaf_("p", "u", "n", &n, a.data(), &lda, b.data(), &ifail, 1, 1, 1);
    EXPECT_EQ(ifail, 0);
    EXPECT_EQ(b, (Vec{1, 5, 6, 9, 10, 11}));
    f01zaf_("P", "L", "U", &n, a.data(), &lda, b.data(), &ifail, 1, 1, 1);
    EXPECT_EQ(b, (Vec{1, 2, 3, 1, 7, 1}));
    b = Vec(6, -1.0);
    f01zaf_("P", "L", "B", &n, a.data(), &lda, b.data(), &ifail, 1, 1, 1);
    EXPECT_EQ(b, (Vec{-1, 2, 3, -1, 7, -1})) << "diagonal positions of B untouched";
    // Unpacking the lower triangle never touches the strictly upper one.
    Vec u(12, 0.0);
    const Vec p{10, 20, 30, 40, 50, 60};
    f01zaf_("U", "L", "U", &n, u.data(), &lda, const_cast<double*>(p.data()), &ifail, 1, 1, 1);
    EXPECT_EQ(u, (Vec{1, 20, 30, 0, 0, 1, 50, 0, 0, 0, 1, 0}));
    // Complex values are copied without conjugation.
    std::vector<C> ca{C(1, 1), C(2, 2), C(3, 3), C(4, 4)}, cb(3);
    const int two = 2;
    f01zbf_("P", "U", "N", &two, ca.data(), &two, cb.data(), &ifail, 1, 1, 1);
    EXPECT_EQ(cb, (std::vector<C>{C(1, 1), C(3, 3), C(4, 4)}));
}

TEST(F01Triangle, Failures) {
    struct Case {
        const char *job, *uplo, *diag;
        int n, lda, ifail;
        std::vector<std::string> text;
    } const cases[] = {
        {"X", "Q", "Q", 0, 0, 1, {" ** On entry, JOB /= 'P' or 'U': JOB = 'X'."}},
        {"P", "Q", "Q", 0, 0, 2, {" ** On entry, UPLO /= 'U' or 'L': UPLO = 'Q'."}},
        {"U", "L", " ", 0, 0, 3, {" ** On entry, DIAG /= 'N', 'U' or 'B': DIAG = '_'."}},
        {"U", "L", "b", 0, 0, 4, {" ** On entry, N =                0.", " ** Constraint: N >= 1."}},
        {"U", "L", "b", 3, 2, 5, {" ** On entry, LDA =                2 and N =                3.", " ** Constraint: LDA >= N."}},
    };
    for (const Case& c : cases) {
        Vec a(9, 5.0), b(6, 6.0);
        int ifail = -1;
        const std::string out = capture_stdout(
            [&] { f01zaf_(c.job, c.uplo, c.diag, &c.n, a.data(), &c.lda, b.data(), &ifail, 1, 1, 1); });
        EXPECT_EQ(ifail, c.ifail);
        EXPECT_EQ(lines(out), soft(c.text, "F01ZAF", c.ifail));
        EXPECT_EQ(a, Vec(9, 5.0));
        EXPECT_EQ(b, Vec(6, 6.0));
    }
}

// ---- band matrices between full and band storage

TEST(F01Band, PackUnpackShapes) {
    struct Shape {
        int m, n, kl, ku;
    } const shapes[] = {{4, 4, 0, 0}, {5, 5, 1, 2}, {3, 6, 1, 1}, {7, 3, 2, 0}, {4, 4, 3, 3}};
    for (const Shape& s : shapes) {
        SCOPED_TRACE(std::to_string(s.m) + "x" + std::to_string(s.n));
        const int lda = s.m + 1, ldb = s.kl + s.ku + 2;
        Vec a(static_cast<std::size_t>(lda * s.n)), b(static_cast<std::size_t>(ldb * s.n), -9.0);
        for (std::size_t k = 0; k < a.size(); ++k) a[k] = 1.0 + static_cast<double>(k);
        int ifail = 1;
        f01zcf_("P", &s.m, &s.n, &s.kl, &s.ku, a.data(), &lda, b.data(), &ldb, &ifail, 1);
        ASSERT_EQ(ifail, 0);
        Vec back(a.size(), 77.0);
        f01zcf_("u", &s.m, &s.n, &s.kl, &s.ku, back.data(), &lda, b.data(), &ldb, &ifail, 1);
        ASSERT_EQ(ifail, 0);
        for (int j = 1; j <= s.n; ++j) {
            for (int i = 1; i <= s.m; ++i) {
                const std::size_t k = static_cast<std::size_t>(i - 1 + (j - 1) * lda);
                const bool in = i >= j - s.ku && i <= j + s.kl;
                EXPECT_EQ(back[k], in ? a[k] : 0.0) << i << "," << j;
                const int row = s.ku + 1 + i - j;   // its band position
                if (in) EXPECT_EQ(b[static_cast<std::size_t>(row - 1 + (j - 1) * ldb)], a[k]);
            }
            EXPECT_EQ(back[static_cast<std::size_t>(s.m + (j - 1) * lda)], 77.0) << "row M+1 untouched";
            for (int r = 1; r <= ldb; ++r) {   // corners and the extra row keep their values
                const int i = r - s.ku - 1 + j;
                if (i < 1 || i > s.m || r > s.kl + s.ku + 1)
                    EXPECT_EQ(b[static_cast<std::size_t>(r - 1 + (j - 1) * ldb)], -9.0) << r << "," << j;
            }
        }
    }
}

TEST(F01Band, Failures) {
    Vec a(4, 1.0), b(4, 2.0);
    const int m = 2, n = 2, lda = 2;
    auto call = [&](const char* job, int kl, int ku, int ldb, int ld) {
        int ifail = -1;
        const std::string out =
            capture_stdout([&] { f01zcf_(job, &m, &n, &kl, &ku, a.data(), &ld, b.data(), &ldb, &ifail, 1); });
        return std::make_pair(ifail, lines(out)[0]);
    };
    EXPECT_EQ(call("Z", -1, 0, 0, lda), std::make_pair(1, std::string(" ** On entry, JOB = 'Z'.")));
    EXPECT_EQ(call("P", -1, 0, 0, lda), std::make_pair(2, std::string(" ** On entry, KL =               -1.")));
    EXPECT_EQ(call("P", 0, -2, 0, lda), std::make_pair(3, std::string(" ** On entry, KU =               -2.")));
    EXPECT_EQ(call("P", 0, 0, 0, 1), std::make_pair(4, std::string(" ** On entry, LDA =                1 and M =                2.")));
    EXPECT_EQ(call("P", 1, 2, 3, lda), std::make_pair(5, std::string(" ** On entry, LDB =          3, KL =          1 and KU =          2.")));
    EXPECT_EQ(a, Vec(4, 1.0));
    EXPECT_EQ(b, Vec(4, 2.0));
}

// ---- matrix sums

// C = ALPHA op(A) + BETA op(B) by the case table, element by element.
template <class T>
T model(char ta, char tb, int i, int j, T alpha, const std::vector<T>& a, int lda, T beta, const std::vector<T>& b,
        int ldb) {
    auto op = [](char t, const std::vector<T>& x, int ld, int r, int c) {
        T v = t == 'N' ? x[static_cast<std::size_t>(r + c * ld)] : x[static_cast<std::size_t>(c + r * ld)];
        if constexpr (std::is_same_v<T, C>)
            if (t == 'C') v = T(v.real(), -v.imag());
        return v;
    };
    auto cls = [](T s) {
        if constexpr (std::is_same_v<T, C>) {
            if (s.imag() != 0.0) return 3;
            const double r = s.real();
            return r == 1.0 ? 0 : r == -1.0 ? 1 : r == 0.0 ? 2 : 3;
        } else {
            return s == 1.0 ? 0 : s == -1.0 ? 1 : s == 0.0 ? 2 : 3;
        }
    };
    auto mul = [](T x, T y) {
        if constexpr (std::is_same_v<T, C>)
            return C(x.real() * y.real() - x.imag() * y.imag(), x.real() * y.imag() + x.imag() * y.real());
        else return x * y;
    };
    const int ca = cls(alpha), cb = cls(beta);
    auto av = [&] { return op(ta, a, lda, i, j); };
    auto bv = [&] { return op(tb, b, ldb, i, j); };
    const T A = ca == 2 ? T(0) : ca == 3 ? mul(alpha, av()) : av();
    if (ca == 2 && cb == 2) return T(0);
    if (ca == 2) return cb == 0 ? bv() : cb == 1 ? -bv() : mul(beta, bv());
    if (cb == 2) return ca == 1 ? -A : A;
    if (ca == 1) return cb == 0 ? bv() - A : cb == 1 ? -A - bv() : mul(beta, bv()) - A;
    return cb == 0 ? A + bv() : cb == 1 ? A - bv() : A + mul(beta, bv());
}

template <class T>
void sums_against_the_case_table(const std::vector<T>& scalars, const char* letters) {
    const int m = 5, n = 3, lda = 7, ldb = 6, ldc = 8;
    std::mt19937 g(3);
    std::uniform_real_distribution<double> u(-2, 2);
    auto fill = [&](std::size_t k) {
        std::vector<T> v(k);
        for (T& x : v) {
            if constexpr (std::is_same_v<T, C>) x = C(u(g), u(g));
            else x = u(g);
        }
        return v;
    };
    const std::vector<T> a = fill(lda * 5), b = fill(ldb * 5);
    for (const char* ta = letters; *ta; ++ta)
        for (const char* tb = letters; *tb; ++tb)
            for (const T& alpha : scalars)
                for (const T& beta : scalars) {
                    std::vector<T> c(ldc * n, T(-3));
                    int ifail = 0;
                    if constexpr (std::is_same_v<T, C>)
                        f01cwf_(ta, tb, &m, &n, &alpha, a.data(), &lda, &beta, b.data(), &ldb, c.data(), &ldc,
                                &ifail, 1, 1);
                    else
                        f01ctf_(ta, tb, &m, &n, &alpha, a.data(), &lda, &beta, b.data(), &ldb, c.data(), &ldc,
                                &ifail, 1, 1);
                    ASSERT_EQ(ifail, 0);
                    const char rta = (std::is_same_v<T, double> && *ta == 'C') ? 'T' : *ta;
                    const char rtb = (std::is_same_v<T, double> && *tb == 'C') ? 'T' : *tb;
                    std::vector<T> want(c.size(), T(-3));
                    for (int j = 0; j < n; ++j)
                        for (int i = 0; i < m; ++i)
                            want[static_cast<std::size_t>(i + j * ldc)] =
                                model<T>(rta, rtb, i, j, alpha, a, lda, beta, b, ldb);
                    ASSERT_TRUE(same_bits(c, want)) << *ta << *tb;
                }
}

TEST(F01Sum, EveryCaseAgainstTheTable) {
    sums_against_the_case_table<double>({1.0, -1.0, 0.0, -0.0, 2.5}, "NTC");
    sums_against_the_case_table<C>({C(1, 0), C(-1, 0), C(0, 0), C(0, 1), C(-0.5, 2)}, "NTC");
}

TEST(F01Sum, ZeroFactorsNeverReadTheirOperand) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const int m = 2, n = 2, ld = 2;
    const Vec a(4, nan), b{1, 2, 3, 4};
    Vec c(4);
    int ifail = 0;
    for (const double alpha : {0.0, -0.0}) {
        const double beta = 3.0;
        f01ctf_("N", "N", &m, &n, &alpha, a.data(), &ld, &beta, b.data(), &ld, c.data(), &ld, &ifail, 1, 1);
        EXPECT_EQ(c, (Vec{3, 6, 9, 12}));
    }
    const double zero = 0.0;
    f01ctf_("T", "N", &m, &n, &zero, a.data(), &ld, &zero, a.data(), &ld, c.data(), &ld, &ifail, 1, 1);
    for (const double v : c) EXPECT_TRUE(v == 0.0 && !std::signbit(v));
    // Negation flips the sign bit: -(+0) is -0.
    const double one = 1.0, mone = -1.0;
    const Vec z(4, 0.0);
    f01ctf_("N", "N", &m, &n, &mone, z.data(), &ld, &zero, b.data(), &ld, c.data(), &ld, &ifail, 1, 1);
    for (const double v : c) EXPECT_TRUE(v == 0.0 && std::signbit(v));
    // In place: A := A - B.
    Vec x{10, 20, 30, 40};
    f01ctf_("N", "N", &m, &n, &one, x.data(), &ld, &mone, b.data(), &ld, x.data(), &ld, &ifail, 1, 1);
    EXPECT_EQ(x, (Vec{9, 18, 27, 36}));
}

TEST(F01Sum, ThreadCountsGiveTheSameBits) {
    const int m = 37, n = 29, ld = 41;
    std::mt19937 g(5);
    std::uniform_real_distribution<double> u(-1, 1);
    Vec a(ld * 41), b(ld * 41);
    for (double& v : a) v = u(g);
    for (double& v : b) v = u(g);
    const double alpha = 0.3, beta = -1.7;
    std::vector<Vec> results;
    const int saved = omp_get_max_threads();
    for (const int t : {1, 3, 8, 64}) {
        omp_set_num_threads(t);
        Vec c(ld * n, 0.0);
        int ifail = 0;
        f01ctf_("T", "N", &m, &n, &alpha, a.data(), &ld, &beta, b.data(), &ld, c.data(), &ld, &ifail, 1, 1);
        results.push_back(c);
    }
    omp_set_num_threads(saved);
    for (const Vec& r : results) EXPECT_TRUE(same_bits(r, results[0]));
}

TEST(F01Sum, Failures) {
    struct Case {
        const char *ta, *tb;
        int m, n, lda, ldb, ldc, ifail;
        std::vector<std::string> text;
    } const cases[] = {
        {"X", "N", -1, 1, 1, 1, 1, 1, {" ** On entry, TRANSA = 'X'.", " ** Constraint: TRANSA = 'N', 'T' or 'C'."}},
        {" ", "N", 1, 1, 1, 1, 1, 1, {" ** On entry, TRANSA = '_'.", " ** Constraint: TRANSA = 'N', 'T' or 'C'."}},
        {"N", "q", 1, 1, 1, 1, 1, 1, {" ** On entry, TRANSB = 'q'.", " ** Constraint: TRANSB = 'N', 'T' or 'C'."}},
        {"N", "N", -1, -2, 1, 1, 1, 2,
         {" ** On entry, M =           -1 and N =           -2.", " ** Constraint: M >= 0 and N >= 0."}},
        {"t", "N", 2, 3, 2, 2, 2, 3,
         {" ** On entry, LDA =          2 and N =          3.", " ** Constraint: if TRANSA = 't', LDA >= max(1,N)."}},
        {"N", "N", 3, 1, 2, 3, 3, 3,
         {" ** On entry, LDA =          2 and M =          3.", " ** Constraint: if TRANSA = 'N', LDA >= max(1,M)."}},
        {"N", "C", 3, 4, 3, 3, 3, 4,
         {" ** On entry, LDB =          3 and N =          4.", " ** Constraint: if TRANSB = 'C', LDB >= max(1,N)."}},
        {"N", "N", 0, 2, 1, 1, 0, 5, {" ** On entry, LDC =          0 and M =          0.", " ** Constraint: LDC >= max(1,M)."}},
    };
    for (const Case& k : cases) {
        Vec a(16, 1.0), b(16, 1.0), c(16, 4.0);
        const double alpha = 1.0, beta = 2.0;
        int ifail = -1;
        const std::string out = capture_stdout([&] {
            f01ctf_(k.ta, k.tb, &k.m, &k.n, &alpha, a.data(), &k.lda, &beta, b.data(), &k.ldb, c.data(), &k.ldc,
                    &ifail, 1, 1);
        });
        EXPECT_EQ(ifail, k.ifail);
        EXPECT_EQ(lines(out), soft(k.text, "F01CTF", k.ifail));
        EXPECT_EQ(c, Vec(16, 4.0));
    }
}

// ---- product with overwriting

TEST(F01Product, EveryOptionAgainstTheVendorProduct) {
    const int n = 4, m = 4, p = 4;
    std::mt19937 g(9);
    std::uniform_real_distribution<double> u(-1, 1);
    Vec b(n * m), c(m * p);
    for (double& v : b) v = u(g);
    for (double& v : c) v = u(g);
    Vec want(n * p);
    const double one = 1.0, zero = 0.0;
    qv::vendor::dgemm("N", "N", &n, &p, &m, &one, b.data(), &n, c.data(), &m, &zero, want.data(), &n, 1, 1);
    Vec a(n * p), z(m);
    int ifail = 0, iz = 0, opt = 1;
    f01ckf_(a.data(), b.data(), c.data(), &n, &p, &m, z.data(), &iz, &opt, &ifail);
    EXPECT_EQ(ifail, 0);
    EXPECT_EQ(a, want);
    iz = m;
    for (opt = 2; opt <= 3; ++opt) {
        Vec bb = b, cc = c;
        f01ckf_(a.data(), bb.data(), cc.data(), &n, &p, &m, z.data(), &iz, &opt, &ifail);
        EXPECT_EQ(ifail, 0);
        const Vec& got = opt == 2 ? bb : cc;
        for (std::size_t k = 0; k < want.size(); ++k) EXPECT_NEAR(got[k], want[k], 1e-14);
    }
    // Any other OPT with a long enough Z does nothing.
    opt = 5;
    Vec bb = b;
    f01ckf_(a.data(), bb.data(), c.data(), &n, &p, &m, z.data(), &iz, &opt, &ifail);
    EXPECT_EQ(ifail, 0);
    EXPECT_EQ(bb, b);
    // y := y + A x with increment 0 uses x(1) for every column.
    Vec y{1, 1};
    const Vec mat{1, 2, 3, 4}, x{2, 100};
    const int two = 2, inc0 = 0;
    f01ckzn_(mat.data(), &two, &two, &two, x.data(), &inc0, y.data());
    EXPECT_EQ(y, (Vec{9, 13}));
}

TEST(F01Product, Failures) {
    Vec a(4), b(4, 1.0), c(4, 1.0), z(4);
    auto call = [&](int n, int p, int m, int iz, int opt) {
        int ifail = -1;
        const std::string out =
            capture_stdout([&] { f01ckf_(a.data(), b.data(), c.data(), &n, &p, &m, z.data(), &iz, &opt, &ifail); });
        return std::make_pair(ifail, lines(out)[0]);
    };
    EXPECT_EQ(call(0, 0, 0, 0, 1), std::make_pair(1, std::string(" ** On entry, M =                0.")));
    EXPECT_EQ(call(2, 1, 2, 1, 2).first, 4);
    EXPECT_EQ(call(2, 1, 2, 1, 5), std::make_pair(4, std::string(" ** On entry, OPT =          5, IZ =          1 and M =          2.")));
    EXPECT_EQ(call(2, 1, 2, 2, 2), std::make_pair(2, std::string(" ** On entry, M =                2 and P =                1.")));
    EXPECT_EQ(call(1, 2, 2, 2, 3), std::make_pair(3, std::string(" ** On entry, N =                1 and M =                2.")));
    EXPECT_EQ(b, Vec(4, 1.0));
}

// ---- in-place transposition

TEST(F01Transpose, WorkedExampleAndRandomShapes) {
    Vec a{11, 21, 12, 22, 13, 23};
    std::vector<int> move(6, 9);
    const int m = 2, n = 3, mn = 6;
    int lmove = 6, ifail = 0;
    f01crf_(a.data(), &m, &n, &mn, move.data(), &lmove, &ifail);
    EXPECT_EQ(a, (Vec{11, 12, 13, 21, 22, 23}));
    EXPECT_EQ(move, (std::vector<int>{2, 2, 2, 2, 0, 0}));
    std::mt19937 g(1);
    for (int rows = 1; rows <= 50; rows += 7)
        for (int cols = 1; cols <= 70; cols += 9)
            for (const int lm : {1, 3, 40, 5000}) {
                Vec x(static_cast<std::size_t>(rows * cols)), want(x.size());
                for (double& v : x) v = static_cast<double>(g());
                for (int i = 0; i < rows; ++i)
                    for (int j = 0; j < cols; ++j)
                        want[static_cast<std::size_t>(j + i * cols)] = x[static_cast<std::size_t>(i + j * rows)];
                std::vector<int> mv(static_cast<std::size_t>(lm));
                const int prod = rows * cols;
                int fail = 1;
                f01crf_(x.data(), &rows, &cols, &prod, mv.data(), &lm, &fail);
                ASSERT_EQ(fail, 0);
                ASSERT_EQ(x, want) << rows << "x" << cols << " LMOVE " << lm;
            }
    // Square: MOVE is left alone; a second transposition gives the input back.
    Vec s{1, 2, 3, 4, 5, 6, 7, 8, 9};
    std::vector<int> mv{7};
    const int three = 3, nine = 9, one = 1;
    f01crf_(s.data(), &three, &three, &nine, mv.data(), &one, &ifail);
    EXPECT_EQ(s, (Vec{1, 4, 7, 2, 5, 8, 3, 6, 9}));
    EXPECT_EQ(mv[0], 7);
}

TEST(F01Transpose, Failures) {
    Vec a(6, 1.0);
    std::vector<int> move(2, 5);
    const int m = 2, n = 3, bad = 7, ok = 6, zero = 0;
    int ifail = -1;
    std::string out = capture_stdout([&] { f01crf_(a.data(), &m, &n, &bad, move.data(), &ok, &ifail); });
    EXPECT_EQ(lines(out), soft({" ** On entry, M =          2, N =          3 and MN =          7.",
                                " ** Constraint: MN = M*N."},
                               "F01CRF", 1));
    ifail = 1;
    const int two = 2, four = 4;
    f01crf_(a.data(), &two, &two, &four, move.data(), &zero, &ifail);
    EXPECT_EQ(ifail, 2) << "LMOVE is checked for the square case too";
    const int single = 1;
    ifail = 1;
    f01crf_(a.data(), &single, &n, &bad, move.data(), &zero, &ifail);
    EXPECT_EQ(ifail, 0) << "one row: nothing to do, nothing checked";
    EXPECT_EQ(a, Vec(6, 1.0));
}

}  // namespace
