// Norms of every storage form against the same norms of the dense matrix.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <functional>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "common/qv_test.hpp"
#include "qorvex/f06_matrix.h"

namespace {

using cplx = std::complex<double>;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kMark = -777.0;

// A dense m by n matrix (complex; real matrices have zero imaginary parts).
struct Dense {
    int m = 0, n = 0;
    std::vector<cplx> a;
    Dense(int m_, int n_) : m(m_), n(n_), a(static_cast<std::size_t>(std::max(m_, 0) * std::max(n_, 0))) {}
    cplx& at(int i, int j) { return a[i + static_cast<std::size_t>(j) * m]; }
    cplx at(int i, int j) const { return a[i + static_cast<std::size_t>(j) * m]; }
};

// The four norms of a dense matrix, sums in long double.
double dense_norm(char norm, const Dense& d) {
    if (d.m <= 0 || d.n <= 0) return 0.0;
    long double v = 0;
    switch (norm) {
    case 'M':
        for (const cplx& z : d.a) v = std::max<long double>(v, std::abs(z));
        break;
    case 'O':
        for (int j = 0; j < d.n; ++j) {
            long double s = 0;
            for (int i = 0; i < d.m; ++i) s += std::abs(d.at(i, j));
            v = std::max(v, s);
        }
        break;
    case 'I':
        for (int i = 0; i < d.m; ++i) {
            long double s = 0;
            for (int j = 0; j < d.n; ++j) s += std::abs(d.at(i, j));
            v = std::max(v, s);
        }
        break;
    case 'F':
        for (const cplx& z : d.a) v += static_cast<long double>(std::norm(z));
        v = std::sqrt(v);
        break;
    }
    return static_cast<double>(v);
}

// A norm routine bound to its stored matrix: (NORM, WORK) -> value.
using Call = std::function<double(const char*, double*)>;

struct Bound {
    std::string name;
    Dense dense;
    Call call;
    int work_len;
};

std::mt19937 g_rng(20261217);
double rnd() { return std::uniform_real_distribution<double>(-4.0, 4.0)(g_rng); }
template <class T> T rnd_elem();
template <> double rnd_elem<double>() { return rnd(); }
template <> cplx rnd_elem<cplx>() { return {rnd(), rnd()}; }
cplx as_cplx(double v) { return {v, 0}; }
cplx as_cplx(cplx v) { return v; }

// ---------------------------------------------------------------- builders
// Each builder fills the stored array with random values (garbage outside the
// stored part, which the routine must not read) and the dense equivalent.

template <class T>
std::vector<T> garbage(std::size_t n) { return std::vector<T>(n, T(kNaN)); }

template <class T, class F>
Bound general(const char* name, F fn, int m, int n) {
    const int lda = std::max(m, 1) + 1;
    auto a = std::make_shared<std::vector<T>>(garbage<T>(static_cast<std::size_t>(lda) * std::max(n, 1)));
    Dense d(m, n);
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < m; ++i) d.at(i, j) = as_cplx((*a)[i + j * lda] = rnd_elem<T>());
    return {std::string(name) + " " + std::to_string(m) + "x" + std::to_string(n), d,
            [=](const char* nm, double* w) { return fn(nm, &m, &n, a->data(), &lda, w, 1); }, std::max(m, 1)};
}

template <class T, class F>
Bound band(const char* name, F fn, int n, int kl, int ku) {
    const int ldab = kl + ku + 2;
    auto ab = std::make_shared<std::vector<T>>(garbage<T>(static_cast<std::size_t>(ldab) * std::max(n, 1)));
    Dense d(n, n);
    for (int j = 0; j < n; ++j)
        for (int i = std::max(0, j - ku); i <= std::min(n - 1, j + kl); ++i)
            d.at(i, j) = as_cplx((*ab)[ku + i - j + j * ldab] = rnd_elem<T>());
    return {std::string(name) + " n=" + std::to_string(n) + " kl=" + std::to_string(kl) + " ku=" + std::to_string(ku),
            d, [=](const char* nm, double* w) { return fn(nm, &n, &kl, &ku, ab->data(), &ldab, w, 1); },
            std::max(n, 1)};
}

template <class T, class F>
Bound hessenberg(const char* name, F fn, int n) {
    const int lda = std::max(n, 1);
    auto a = std::make_shared<std::vector<T>>(garbage<T>(static_cast<std::size_t>(lda) * lda));
    Dense d(n, n);
    for (int j = 0; j < n; ++j)
        for (int i = 0; i <= std::min(n - 1, j + 1); ++i) d.at(i, j) = as_cplx((*a)[i + j * lda] = rnd_elem<T>());
    return {std::string(name) + " n=" + std::to_string(n), d,
            [=](const char* nm, double* w) { return fn(nm, &n, a->data(), &lda, w, 1); }, std::max(n, 1)};
}

template <class T, class F>
Bound tridiag(const char* name, F fn, int n) {
    auto v = std::make_shared<std::vector<T>>(3 * std::max(n, 1), T(kNaN));
    T *dl = v->data(), *dd = dl + std::max(n, 1), *du = dd + std::max(n, 1);
    Dense d(n, n);
    for (int i = 0; i < n; ++i) {
        d.at(i, i) = as_cplx(dd[i] = rnd_elem<T>());
        if (i + 1 < n) {
            d.at(i + 1, i) = as_cplx(dl[i] = rnd_elem<T>());
            d.at(i, i + 1) = as_cplx(du[i] = rnd_elem<T>());
        }
    }
    return {std::string(name) + " n=" + std::to_string(n), d,
            [=](const char* nm, double*) { return v->empty() ? 0.0 : fn(nm, &n, dl, dd, du, 1); }, 1};
}

// Symmetric kinds: how the mirrored element and the diagonal read.
enum class Kind { Real, Hermitian, Complex };

template <class T>
void put_sym(Dense& d, Kind kind, int i, int j, T v) {
    cplx z = as_cplx(v);
    if (i == j) {
        d.at(i, i) = kind == Kind::Hermitian ? cplx(z.real(), 0) : z;
        return;
    }
    d.at(i, j) = z;
    d.at(j, i) = kind == Kind::Hermitian ? std::conj(z) : z;
}

// Column-major positions of the stored triangle (i, j): full, packed, band.
enum class Store { Full, Packed, Band };

std::size_t sym_pos(Store s, bool upper, int n, int k, int ld, int i, int j) {
    switch (s) {
    case Store::Full: return i + static_cast<std::size_t>(j) * ld;
    case Store::Packed:
        return upper ? i + static_cast<std::size_t>(j) * (j + 1) / 2
                     : i + static_cast<std::size_t>(j) * (2 * n - j - 1) / 2;
    case Store::Band: return (upper ? k + i - j : i - j) + static_cast<std::size_t>(j) * ld;
    }
    return 0;
}

// Fills a stored triangle (random values, a chosen band width) and its dense
// symmetric or Hermitian equivalent; the Hermitian diagonal is given nonzero
// imaginary parts, which must not count.
template <class T>
std::vector<T> sym_fill(Store s, Kind kind, bool upper, int n, int k, int ld, Dense& d) {
    const std::size_t len = s == Store::Packed ? std::max(n * (n + 1) / 2, 1) : std::max(ld * n, 1);
    std::vector<T> a = garbage<T>(len);
    for (int j = 0; j < n; ++j) {
        const int lo = upper ? std::max(0, j - k) : j, hi = upper ? j : std::min(n - 1, j + k);
        for (int i = lo; i <= hi; ++i) {
            const T v = rnd_elem<T>();
            a[sym_pos(s, upper, n, k, ld, i, j)] = v;
            put_sym(d, kind, i, j, v);
        }
    }
    return a;
}

const char* uplo_name(bool upper) { return upper ? "U" : "l"; }

template <class T, class F>
Bound sym_full(const char* name, Kind kind, F fn, bool upper, int n) {
    const int lda = std::max(n, 1) + 1;
    Dense d(n, n);
    auto a = std::make_shared<std::vector<T>>(sym_fill<T>(Store::Full, kind, upper, n, n, lda, d));
    return {std::string(name) + " " + uplo_name(upper) + " n=" + std::to_string(n), d,
            [=](const char* nm, double* w) { return fn(nm, uplo_name(upper), &n, a->data(), &lda, w, 1, 1); },
            std::max(n, 1)};
}

template <class T, class F>
Bound sym_packed(const char* name, Kind kind, F fn, bool upper, int n) {
    Dense d(n, n);
    auto a = std::make_shared<std::vector<T>>(sym_fill<T>(Store::Packed, kind, upper, n, n, 0, d));
    return {std::string(name) + " " + uplo_name(upper) + " n=" + std::to_string(n), d,
            [=](const char* nm, double* w) { return fn(nm, uplo_name(upper), &n, a->data(), w, 1, 1); },
            std::max(n, 1)};
}

template <class T, class F>
Bound sym_band(const char* name, Kind kind, F fn, bool upper, int n, int k) {
    const int ldab = k + 2;
    Dense d(n, n);
    auto a = std::make_shared<std::vector<T>>(sym_fill<T>(Store::Band, kind, upper, n, k, ldab, d));
    return {std::string(name) + " " + uplo_name(upper) + " n=" + std::to_string(n) + " k=" + std::to_string(k), d,
            [=](const char* nm, double* w) { return fn(nm, uplo_name(upper), &n, &k, a->data(), &ldab, w, 1, 1); },
            std::max(n, 1)};
}

template <class T, class F>
Bound sym_tridiag(const char* name, F fn, int n) {
    auto dv = std::make_shared<std::vector<double>>(std::max(n, 1), kNaN);
    auto ev = std::make_shared<std::vector<T>>(std::max(n, 1), T(kNaN));
    Dense d(n, n);
    const Kind kind = sizeof(T) == sizeof(double) ? Kind::Real : Kind::Hermitian;
    for (int i = 0; i < n; ++i) {
        put_sym(d, kind, i, i, (*dv)[i] = rnd());
        if (i + 1 < n) put_sym(d, kind, i + 1, i, (*ev)[i] = rnd_elem<T>());
    }
    return {std::string(name) + " n=" + std::to_string(n), d,
            [=](const char* nm, double*) { return fn(nm, &n, dv->data(), ev->data(), 1); }, 1};
}

// Triangular and trapezoidal forms; a unit diagonal is stored as NaN, which
// must never be read.
template <class T>
Dense tri_dense(bool upper, bool unit, int m, int n, const std::function<T(int, int)>& stored) {
    Dense d(m, n);
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < m; ++i) {
            const bool in = upper ? i <= j : i >= j;
            if (!in) continue;
            d.at(i, j) = unit && i == j ? cplx(1, 0) : as_cplx(stored(i, j));
        }
    return d;
}

template <class T, class F>
Bound trapezoid(const char* name, F fn, bool upper, bool unit, int m, int n) {
    const int lda = std::max(m, 1) + 1;
    auto a = std::make_shared<std::vector<T>>(garbage<T>(static_cast<std::size_t>(lda) * std::max(n, 1)));
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < m; ++i)
            if ((upper ? i <= j : i >= j) && !(unit && i == j)) (*a)[i + j * lda] = rnd_elem<T>();
    const Dense d = tri_dense<T>(upper, unit, m, n, [&](int i, int j) { return (*a)[i + j * lda]; });
    const char* u = uplo_name(upper);
    const char* dg = unit ? "u" : "N";
    return {std::string(name) + " " + u + dg + " " + std::to_string(m) + "x" + std::to_string(n), d,
            [=](const char* nm, double* w) { return fn(nm, u, dg, &m, &n, a->data(), &lda, w, 1, 1, 1); },
            std::max(m, 1)};
}

template <class T, class F>
Bound tri_packed(const char* name, F fn, bool upper, bool unit, int n) {
    auto a = std::make_shared<std::vector<T>>(garbage<T>(std::max(n * (n + 1) / 2, 1)));
    auto pos = [=](int i, int j) { return sym_pos(Store::Packed, upper, n, 0, 0, i, j); };
    for (int j = 0; j < n; ++j)
        for (int i = upper ? 0 : j; i <= (upper ? j : n - 1); ++i)
            if (!(unit && i == j)) (*a)[pos(i, j)] = rnd_elem<T>();
    const Dense d = tri_dense<T>(upper, unit, n, n, [&](int i, int j) { return (*a)[pos(i, j)]; });
    const char* u = uplo_name(upper);
    const char* dg = unit ? "U" : "x";
    return {std::string(name) + " " + u + dg + " n=" + std::to_string(n), d,
            [=](const char* nm, double* w) { return fn(nm, u, dg, &n, a->data(), w, 1, 1, 1); }, std::max(n, 1)};
}

template <class T, class F>
Bound tri_band(const char* name, F fn, bool upper, bool unit, int n, int k) {
    const int ldab = k + 2;
    auto a = std::make_shared<std::vector<T>>(garbage<T>(static_cast<std::size_t>(ldab) * std::max(n, 1)));
    auto pos = [=](int i, int j) { return sym_pos(Store::Band, upper, n, k, ldab, i, j); };
    Dense d(n, n);
    for (int j = 0; j < n; ++j)
        for (int i = upper ? std::max(0, j - k) : j; i <= (upper ? j : std::min(n - 1, j + k)); ++i) {
            if (unit && i == j) {
                d.at(i, j) = 1;
                continue;
            }
            d.at(i, j) = as_cplx((*a)[pos(i, j)] = rnd_elem<T>());
        }
    const char* u = uplo_name(upper);
    const char* dg = unit ? "U" : "N";
    return {std::string(name) + " " + u + dg + " n=" + std::to_string(n) + " k=" + std::to_string(k), d,
            [=](const char* nm, double* w) { return fn(nm, u, dg, &n, &k, a->data(), &ldab, w, 1, 1, 1); },
            std::max(n, 1)};
}

std::vector<Bound> all_forms() {
    std::vector<Bound> v;
    for (auto [m, n] : {std::pair{0, 3}, {3, 0}, {1, 1}, {4, 3}, {3, 5}, {7, 7}}) {
        v.push_back(general<double>("f06raf", f06raf_, m, n));
        v.push_back(general<cplx>("f06uaf", f06uaf_, m, n));
    }
    for (int n : {0, 1, 2, 6})
        for (auto [kl, ku] : {std::pair{0, 0}, {1, 2}, {2, 0}, {0, 3}, {7, 7}}) {
            v.push_back(band<double>("f06rbf", f06rbf_, n, kl, ku));
            v.push_back(band<cplx>("f06ubf", f06ubf_, n, kl, ku));
        }
    for (int n : {0, 1, 2, 5}) {
        v.push_back(hessenberg<double>("f06rmf", f06rmf_, n));
        v.push_back(hessenberg<cplx>("f06umf", f06umf_, n));
        v.push_back(tridiag<double>("f06rnf", f06rnf_, n));
        v.push_back(tridiag<cplx>("f06unf", f06unf_, n));
        v.push_back(sym_tridiag<double>("f06rpf", f06rpf_, n));
        v.push_back(sym_tridiag<cplx>("f06upf", f06upf_, n));
        for (bool up : {true, false}) {
            v.push_back(sym_full<double>("f06rcf", Kind::Real, f06rcf_, up, n));
            v.push_back(sym_full<cplx>("f06ucf", Kind::Hermitian, f06ucf_, up, n));
            v.push_back(sym_full<cplx>("f06uff", Kind::Complex, f06uff_, up, n));
            v.push_back(sym_packed<double>("f06rdf", Kind::Real, f06rdf_, up, n));
            v.push_back(sym_packed<cplx>("f06udf", Kind::Hermitian, f06udf_, up, n));
            v.push_back(sym_packed<cplx>("f06ugf", Kind::Complex, f06ugf_, up, n));
            for (int k : {0, 1, 3, 6}) {
                v.push_back(sym_band<double>("f06ref", Kind::Real, f06ref_, up, n, k));
                v.push_back(sym_band<cplx>("f06uef", Kind::Hermitian, f06uef_, up, n, k));
                v.push_back(sym_band<cplx>("f06uhf", Kind::Complex, f06uhf_, up, n, k));
            }
            for (bool unit : {false, true}) {
                v.push_back(tri_packed<double>("f06rkf", f06rkf_, up, unit, n));
                v.push_back(tri_packed<cplx>("f06ukf", f06ukf_, up, unit, n));
                for (int k : {0, 1, 3, 6}) {
                    v.push_back(tri_band<double>("f06rlf", f06rlf_, up, unit, n, k));
                    v.push_back(tri_band<cplx>("f06ulf", f06ulf_, up, unit, n, k));
                }
            }
        }
    }
    for (auto [m, n] : {std::pair{0, 2}, {2, 0}, {1, 1}, {3, 5}, {5, 3}, {4, 4}})
        for (bool up : {true, false})
            for (bool unit : {false, true}) {
                v.push_back(trapezoid<double>("f06rjf", f06rjf_, up, unit, m, n));
                v.push_back(trapezoid<cplx>("f06ujf", f06ujf_, up, unit, m, n));
            }
    return v;
}

constexpr double kSumTol = 1e-14;    // relative, for sums in another order

TEST(MatrixNorms, AgreeWithTheDenseMatrix) {
    for (const Bound& b : all_forms()) {
        SCOPED_TRACE(b.name);
        std::vector<double> work(b.work_len + 1, kMark);
        for (char c : std::string("MOIF")) {
            const double want = dense_norm(c, b.dense);
            const char nm[2] = {c, 0};
            const double got = b.call(nm, work.data());
            if (c == 'M') EXPECT_EQ(got, want) << c;
            else EXPECT_NEAR(got, want, kSumTol * want + 1e-300) << c;
        }
        EXPECT_EQ(work[b.work_len], kMark) << "WORK written beyond its rows";
    }
}

TEST(MatrixNorms, SelectorSpellingsAgreeBitForBit) {
    for (const Bound& b : all_forms()) {
        SCOPED_TRACE(b.name);
        std::vector<double> work(b.work_len, kMark);
        for (const char* same : {"Mm", "Oo1", "Ii", "FfEe"}) {
            const char first[2] = {same[0], 0};
            const double want = b.call(first, work.data());
            for (const char* p = same + 1; *p; ++p) {
                const std::string word = std::string(1, *p) + "orm";    // only the first character counts
                EXPECT_EQ(b.call(word.c_str(), work.data()), want) << word;
            }
        }
        std::vector<double> w2(b.work_len, kMark);
        EXPECT_EQ(b.call("X", w2.data()), 0.0);
        EXPECT_EQ(b.call(" ", w2.data()), 0.0);
        for (double w : w2) EXPECT_EQ(w, kMark) << "an unknown NORM touched WORK";
    }
}

// Other engines call the engines directly with selector words and their
// true lengths; only the first character counts.
TEST(MatrixNorms, EnginesReadTheFirstCharacterOfWords) {
    const int n = 3, lda = 3;
    const double a[] = {1, -2, 3, 0, 4, -5, 0, 0, 6};
    double w[3];
    EXPECT_EQ(f06rcfn_("One-norm", "Lower", &n, a, &lda, w, 8, 5), f06rcf_("O", "L", &n, a, &lda, w, 1, 1));
    EXPECT_EQ(f06rjfn_("Frobenius", "Lower-triangular", "Unit", &n, &n, a, &lda, w, 9, 16, 4),
              f06rjf_("F", "L", "U", &n, &n, a, &lda, w, 1, 1, 1));
    EXPECT_EQ(f06rafn_("Max", &n, &n, a, &lda, w, 3), 6.0);
}

// ---------------------------------------------------------------- special values

TEST(F06raf, NaNAndInfinity) {
    const int m = 2, n = 3, lda = 2;
    double work[2];
    // A NaN in column 2, row 1: its column and row sums are passed over.
    const double a[] = {1, 2, kNaN, 5, 3, 3};
    EXPECT_EQ(f06raf_("M", &m, &n, a, &lda, work, 1), 5.0);
    EXPECT_EQ(f06raf_("O", &m, &n, a, &lda, work, 1), 6.0);
    EXPECT_EQ(f06raf_("I", &m, &n, a, &lda, work, 1), 10.0);
    EXPECT_TRUE(std::isnan(work[0]));
    EXPECT_EQ(work[1], 10.0);
    EXPECT_TRUE(std::isnan(f06raf_("F", &m, &n, a, &lda, work, 1)));
    // Every column holds a NaN: the one-norm is 0.
    const double all[] = {kNaN, 1, 1, kNaN, kNaN, kNaN};
    EXPECT_EQ(f06raf_("1", &m, &n, all, &lda, work, 1), 0.0);
    // One infinity: every norm is +Inf; two: the Frobenius norm is a NaN.
    const double inf1[] = {1, kInf, 2, 3, 4, 5};
    for (const char* nm : {"M", "O", "I", "F"}) EXPECT_EQ(f06raf_(nm, &m, &n, inf1, &lda, work, 1), kInf) << nm;
    const double inf2[] = {-kInf, kInf, 2, 3, 4, 5};
    EXPECT_EQ(f06raf_("M", &m, &n, inf2, &lda, work, 1), kInf);
    EXPECT_TRUE(std::isnan(f06raf_("E", &m, &n, inf2, &lda, work, 1)));
}

TEST(F06raf, FrobeniusNearOverflow) {
    const double big = 1e308;
    const int m = 2, n = 1, lda = 2;
    double work[2];
    const double a[] = {big, -big};
    EXPECT_NEAR(f06raf_("F", &m, &n, a, &lda, work, 1), std::sqrt(2.0) * big, 1e293);
    const double tiny[] = {3e-320, 4e-320};    // subnormals do not underflow to 0
    EXPECT_NEAR(f06raf_("F", &m, &n, tiny, &lda, work, 1), 5e-320, 1e-323);
    const cplx z[] = {{big, big}, {0, -big}};
    EXPECT_NEAR(f06uaf_("M", &m, &n, z, &lda, work, 1), std::sqrt(2.0) * big, 1e293);
    EXPECT_NEAR(f06uaf_("F", &m, &n, z, &lda, work, 1), std::sqrt(3.0) * big, 1e293);
    // Complex symmetric: the off-diagonal element counts twice; the lower
    // triangle is not read.
    const int two = 2;
    const double h = 5e307;
    const cplx s[] = {{h, 0}, {kNaN, kNaN}, {0, h}, {-h, 0}};
    EXPECT_NEAR(f06uff_("F", "U", &two, s, &two, work, 1, 1), 2.0 * h, 1e293);
    EXPECT_EQ(f06uff_("I", "U", &two, s, &two, work, 1, 1), 2.0 * h);
}

TEST(F06raf, InfinityNormLeavesRowSumsInWork) {
    const int m = 3, n = 2, lda = 3;
    const double a[] = {1, -2, 3, -4, 5, -6};
    double work[3];
    EXPECT_EQ(f06raf_("i", &m, &n, a, &lda, work, 1), 9.0);
    EXPECT_EQ(work[0], 5.0);
    EXPECT_EQ(work[1], 7.0);
    EXPECT_EQ(work[2], 9.0);
}

TEST(F06rnf, NaNRules) {
    double dl[] = {1}, d[] = {2, kNaN}, du[] = {3};
    const int n = 2, one = 1;
    // D(N) a NaN: the first subdiagonal modulus replaces the NaN start.
    EXPECT_EQ(f06rnf_("M", &n, dl, d, du, 1), 3.0);
    // N = 1: every norm but the Frobenius is |D(1)|, a NaN included.
    double dn[] = {kNaN};
    for (const char* nm : {"M", "O", "I"}) EXPECT_TRUE(std::isnan(f06rnf_(nm, &one, dl, dn, du, 1))) << nm;
    double dm[] = {-5};
    for (const char* nm : {"M", "O", "I", "F"}) EXPECT_EQ(f06rnf_(nm, &one, dl, dm, du, 1), 5.0) << nm;
    const double e[] = {4};
    EXPECT_TRUE(std::isnan(f06rpf_("M", &one, dn, e, 1)));
    const int zero = 0, neg = -3;
    EXPECT_EQ(f06rnf_("M", &zero, dl, d, du, 1), 0.0);
    EXPECT_EQ(f06rpf_("F", &neg, d, e, 1), 0.0);
}

TEST(F06rcf, NaNOffTheDiagonal) {
    // Symmetric 3x3, upper triangle stored, (1,3) = NaN: columns and rows 1
    // and 3 are NaN and passed over; the norm is column 2's sum.
    const int n = 3, lda = 3;
    const double a[] = {1, 0, 0, 2, 4, 0, kNaN, 5, 6};
    double work[3];
    for (const char* uplo : {"U", "L"}) {
        std::vector<double> s(a, a + 9);
        if (uplo[0] == 'L') s = {1, 2, kNaN, 0, 4, 5, 0, 0, 6};
        SCOPED_TRACE(uplo);
        EXPECT_EQ(f06rcf_("M", uplo, &n, s.data(), &lda, work, 1, 1), 6.0);
        EXPECT_EQ(f06rcf_("O", uplo, &n, s.data(), &lda, work, 1, 1), 11.0);
        EXPECT_TRUE(std::isnan(f06rcf_("F", uplo, &n, s.data(), &lda, work, 1, 1)));
    }
    // A NaN on the diagonal: passed over by the maximum and the one-norm.
    const double b[] = {kNaN, 0, 1, 1};
    const int two = 2;
    EXPECT_EQ(f06rcf_("M", "U", &two, b, &two, work, 1, 1), 1.0);
    EXPECT_EQ(f06rcf_("I", "U", &two, b, &two, work, 1, 1), 2.0);
}

TEST(F06rcf, LowerTriangleWorkHoldsTheLeftPartOfEachRow) {
    const int n = 3, lda = 3;
    const double a[] = {1, -2, 3, 0, 4, -5, 0, 0, 6};
    double work[3];
    EXPECT_EQ(f06rcf_("1", "L", &n, a, &lda, work, 1, 1), 14.0);
    EXPECT_EQ(work[0], 0.0);
    EXPECT_EQ(work[1], 2.0);
    EXPECT_EQ(work[2], 8.0);
    EXPECT_EQ(f06rcf_("1", "U", &n, std::vector<double>{1, 0, 0, -2, 4, 0, 3, -5, 6}.data(), &lda, work, 1, 1), 14.0);
    EXPECT_EQ(work[0], 6.0);
    EXPECT_EQ(work[1], 11.0);
    EXPECT_EQ(work[2], 14.0);
}

// The same symmetric matrix in full, packed and band storage (K = N-1):
// every norm agrees to the last bit; upper and lower agree for M, O, I.
TEST(SymmetricNorms, StorageFormsAgreeBitForBit) {
    const int n = 5, k = n - 1, ldab = n, lda = n;
    for (bool upper : {true, false}) {
        Dense d(n, n);
        std::vector<cplx> full = sym_fill<cplx>(Store::Full, Kind::Complex, upper, n, n, lda, d);
        std::vector<cplx> packed(n * (n + 1) / 2), bandv(ldab * n);
        for (int j = 0; j < n; ++j)
            for (int i = upper ? 0 : j; i <= (upper ? j : n - 1); ++i) {
                packed[sym_pos(Store::Packed, upper, n, k, 0, i, j)] = full[i + j * lda];
                bandv[sym_pos(Store::Band, upper, n, k, ldab, i, j)] = full[i + j * lda];
            }
        const char* u = uplo_name(upper);
        double w[n];
        for (const char* nm : {"M", "O", "I", "F"}) {
            SCOPED_TRACE(std::string(u) + nm);
            using Fn3 = double (*)(const char*, const char*, const int*, const qv_complex*, const int*, double*, int,
                                   int);
            for (Fn3 full_fn : {Fn3(f06ucf_), Fn3(f06uff_)}) {
                const bool herm = full_fn == Fn3(f06ucf_);
                const double want = full_fn(nm, u, &n, full.data(), &lda, w, 1, 1);
                EXPECT_EQ((herm ? f06udf_ : f06ugf_)(nm, u, &n, packed.data(), w, 1, 1), want);
                EXPECT_EQ((herm ? f06uef_ : f06uhf_)(nm, u, &n, &k, bandv.data(), &ldab, w, 1, 1), want);
            }
        }
    }
}

// The same matrix given by its upper and by its lower triangle: the largest
// modulus, the one-norm and the infinity-norm add the same terms in the same
// order, so they agree to the last bit.
TEST(SymmetricNorms, UpperAndLowerAgreeBitForBit) {
    const int n = 7, lda = 7;
    std::vector<double> up(n * n, kNaN), lo(n * n, kNaN);
    std::vector<cplx> zup(n * n, kNaN), zlo(n * n, kNaN);
    for (int j = 0; j < n; ++j)
        for (int i = 0; i <= j; ++i) {
            up[i + j * lda] = lo[j + i * lda] = rnd() * std::pow(10.0, (i * 7 + j * 3) % 11 - 5);
            zup[i + j * lda] = cplx(rnd(), rnd());
            zlo[j + i * lda] = i == j ? zup[i + j * lda] : std::conj(zup[i + j * lda]);
        }
    double w[n];
    for (const char* nm : {"M", "O", "I"}) {
        EXPECT_EQ(f06rcf_(nm, "U", &n, up.data(), &lda, w, 1, 1), f06rcf_(nm, "L", &n, lo.data(), &lda, w, 1, 1)) << nm;
        EXPECT_EQ(f06ucf_(nm, "U", &n, zup.data(), &lda, w, 1, 1), f06ucf_(nm, "L", &n, zlo.data(), &lda, w, 1, 1))
            << nm;
    }
    EXPECT_NEAR(f06rcf_("F", "U", &n, up.data(), &lda, w, 1, 1), f06rcf_("F", "L", &n, lo.data(), &lda, w, 1, 1),
                1e-14 * f06rcf_("F", "U", &n, up.data(), &lda, w, 1, 1));
}

TEST(F06ucf, HermitianDiagonalImaginaryPartsDoNotCount) {
    const int n = 2, lda = 2;
    const cplx a[] = {{3, 100}, {0, 0}, {1, 1}, {-4, kNaN}};
    double w[2];
    EXPECT_EQ(f06ucf_("M", "U", &n, a, &lda, w, 1, 1), 4.0);
    EXPECT_NEAR(f06ucf_("F", "U", &n, a, &lda, w, 1, 1), std::sqrt(9.0 + 16.0 + 4.0), 1e-15);
    EXPECT_EQ(f06udf_("M", "U", &n, std::vector<cplx>{a[0], a[2], a[3]}.data(), w, 1, 1), 4.0);
    // The complex symmetric matrix of the same array counts the diagonal by modulus.
    EXPECT_EQ(f06uff_("M", "U", &n, a, &lda, w, 1, 1), std::abs(cplx(3, 100)));
    const int one = 1;
    const cplx d1[] = {{-2, 7}};
    for (const char* nm : {"M", "O", "I", "F"}) EXPECT_EQ(f06ucf_(nm, "L", &one, d1, &one, w, 1, 1), 2.0) << nm;
}

TEST(TriangularNorms, UnitDiagonalIsNeverRead) {
    // Zero off-diagonal part, NaN and huge values on the stored diagonal.
    for (auto [m, n] : {std::pair{3, 5}, {5, 3}, {4, 4}, {1, 1}}) {
        const int lda = m;
        std::vector<double> a(m * n, 0.0);
        for (int i = 0; i < std::min(m, n); ++i) a[i + i * lda] = i % 2 ? kNaN : 1e300;
        std::vector<double> work(m, kMark);
        for (const char* uplo : {"U", "L", "x"}) {
            SCOPED_TRACE(std::to_string(m) + "x" + std::to_string(n) + uplo);
            for (const char* nm : {"M", "O", "I"}) EXPECT_EQ(f06rjf_(nm, uplo, "U", &m, &n, a.data(), &lda,
                                                                      work.data(), 1, 1, 1), 1.0) << nm;
            EXPECT_EQ(f06rjf_("F", uplo, "U", &m, &n, a.data(), &lda, work.data(), 1, 1, 1),
                      std::sqrt(static_cast<double>(std::min(m, n))));
        }
    }
    // Lower trapezoid, M > N, unit: rows below N start at 0 in WORK.
    const int m = 4, n = 2, lda = 4;
    const double a[] = {kNaN, 1, 2, 3, 0, kNaN, 4, 5};
    double work[4];
    EXPECT_EQ(f06rjf_("I", "L", "U", &m, &n, a, &lda, work, 1, 1, 1), 8.0);
    EXPECT_EQ(work[0], 1.0);
    EXPECT_EQ(work[1], 2.0);
    EXPECT_EQ(work[2], 6.0);
    EXPECT_EQ(work[3], 8.0);
    // Band with K = 0 and a unit diagonal.
    const int nb = 3, k0 = 0, ld1 = 1;
    const double ab[] = {kNaN, kNaN, kNaN};
    EXPECT_EQ(f06rlf_("F", "U", "U", &nb, &k0, ab, &ld1, work, 1, 1, 1), std::sqrt(3.0));
    EXPECT_EQ(f06rlf_("I", "L", "u", &nb, &k0, ab, &ld1, work, 1, 1, 1), 1.0);
    EXPECT_EQ(f06rlf_("M", "L", "n", &nb, &k0, ab, &ld1, work, 1, 1, 1), 0.0);    // NaNs passed over
}

TEST(TriangularNorms, NegativeOrdersReadNothing) {
    const int neg = -2, three = 3;
    double a[1] = {kNaN}, work[1] = {kMark};
    for (const char* nm : {"M", "O", "I", "F"}) {
        SCOPED_TRACE(nm);
        EXPECT_FALSE(std::isnan(f06rjf_(nm, "U", "U", &neg, &three, a, &three, work, 1, 1, 1)));
        EXPECT_FALSE(std::isnan(f06rkf_(nm, "L", "U", &neg, a, work, 1, 1, 1)));
        EXPECT_EQ(f06raf_(nm, &neg, &three, a, &three, work, 1), 0.0);
        EXPECT_EQ(f06rcf_(nm, "U", &neg, a, &three, work, 1, 1), 0.0);
    }
    EXPECT_EQ(work[0], kMark);
}

// ---------------------------------------------------------------- traces

std::vector<std::string> work_lines(const std::string& out) {
    std::vector<std::string> got;
    for (const std::string& l : qv::testing::lines(out))
        if (l.rfind("    WORK(", 0) == 0) got.push_back(l.substr(4, l.find(')') - 3));
    return got;
}

TEST(F06rcf, TraceShowsWorkAsTheNormWroteIt) {
    const int n = 3, lda = 3;
    const double a[] = {1, 2, 3, 0, 4, 5, 0, 0, 6};
    double work[3];
    std::string out;
    for (auto [nm, want] : {std::pair{"O", std::vector<std::string>{"WORK(1)"}},
                            {"1", {"WORK(1)", "WORK(2)", "WORK(3)"}},
                            {"i", {"WORK(1)", "WORK(2)", "WORK(3)"}}}) {
        {
            qv::testing::TraceOn on(2);
            out = qv::testing::capture_stdout([&] { f06rcf_(nm, "L", &n, a, &lda, work, 1, 1); });
        }
        EXPECT_EQ(work_lines(out), want) << nm;
        EXPECT_NE(out.find("F06RCFT"), std::string::npos);
    }
    // The tridiagonal norms take no SORDER.
    const double d[] = {1, 2, 3}, e[] = {4, 5};
    {
        qv::testing::TraceOn on;
        out = qv::testing::capture_stdout([&] { f06rpf_("M", &n, d, e, 1); });
    }
    EXPECT_EQ(out.find("SORDER"), std::string::npos);
    EXPECT_NE(out.find("F06RPFT"), std::string::npos);
}

}  // namespace
