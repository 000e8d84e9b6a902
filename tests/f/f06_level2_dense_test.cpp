// Every option combination of the matrix-vector kernels against the vendor's
// routine of the same operation (through each trace layer's CALL_VENDOR
// switch), on random data in every storage form, with positive and negative
// increments. The vendor is an independent dense reference; results agree to
// rounding.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <vector>

#include "common/qv_test.hpp"
#include "f06_level2_util.hpp"
#include "qorvex/f06_level2.h"
#include "qorvex/services.h"

using namespace l2test;

namespace {

const int kOff = 0, kOn = 1, kSorder = 1;

// The vendor's parallel team would spin on these tiny problems: the calls of
// this thread run on one thread, set through the library's thread service.
const bool kOneThread = [] {
    const int one = 1;
    w01aatn_(&one);
    return true;
}();
constexpr double kTol = 1e-12;

template <class T>
double dist(const std::vector<T>& a, const std::vector<T>& b) {
    double d = 0, s = 1;
    for (std::size_t i = 0; i < a.size(); ++i) {
        d = std::max(d, std::abs(a[i] - b[i]));
        s = std::max(s, std::abs(b[i]));
    }
    return d / s;
}

template <class T>
T scalar_of(int k) {
    // alpha/beta choices: zero, one, a general value
    if constexpr (std::is_same_v<T, cplx>) {
        const cplx v[] = {cplx(0, 0), cplx(1, 0), cplx(0.7, -0.4)};
        return v[k];
    } else {
        const double v[] = {0.0, 1.0, -0.6};
        return v[k];
    }
}

// Makes the diagonal of a triangular matrix safe to divide by.
template <class T>
void lift_diagonal(std::vector<T>& a, Store s, bool upper, int n, int k, int lda) {
    for (int j = 0; j < n; ++j) a[static_cast<std::size_t>(pos(s, upper, n, k, lda, j, j))] += T(4.0);
}

const char* kTrans[] = {"N", "t", "C"};
const char* kUplo[] = {"U", "l"};
const char* kDiag[] = {"N", "u"};
const int kIncs[][2] = {{1, 1}, {-2, 3}, {2, -1}};

template <class T, class F>
void gemv_cases(F call) {
    for (const char* tr : kTrans)
        for (int m : {0, 1, 6, 9})
            for (int n : {0, 1, 5, 11})
                for (int band = 0; band < 2; ++band)
                    for (const auto& inc : kIncs)
                        for (int ab = 0; ab < 9; ++ab) {
                            const int kl = band ? 2 : 0, ku = band ? 1 : 0;
                            const int lda = band ? kl + ku + 2 : std::max(1, m) + 1;
                            const bool nt = *tr == 'N';
                            const int lenx = nt ? n : m, leny = nt ? m : n;
                            auto a = rvec<T>(static_cast<std::size_t>(lda) * std::max(n, 1));
                            auto x = rvec<T>(static_cast<std::size_t>(vlen(lenx, inc[0])));
                            auto y = rvec<T>(static_cast<std::size_t>(vlen(leny, inc[1])));
                            if (lenx > 2) x[static_cast<std::size_t>(vpos(lenx, inc[0], 1))] = T(0);
                            const T alpha = scalar_of<T>(ab / 3), beta = scalar_of<T>(ab % 3);
                            auto yv = y;
                            call(band, tr, m, n, kl, ku, alpha, a.data(), lda, x.data(), inc[0], beta, y.data(),
                                 inc[1], kOff);
                            call(band, tr, m, n, kl, ku, alpha, a.data(), lda, x.data(), inc[0], beta, yv.data(),
                                 inc[1], kOn);
                            ASSERT_LE(dist(y, yv), kTol) << tr << " m=" << m << " n=" << n << " band=" << band;
                        }
}

}  // namespace

TEST(Level2Dense, GeneralAndBandProducts) {
    gemv_cases<double>([](int band, const char* tr, int m, int n, int kl, int ku, double al, const double* a,
                          int lda, const double* x, int ix, double be, double* y, int iy, int cv) {
        if (band)
            f06pbft_(&cv, &kSorder, tr, &m, &n, &kl, &ku, &al, a, &lda, x, &ix, &be, y, &iy, "F06PBF/DGBMV", 1, 12);
        else
            f06paft_(&cv, &kSorder, tr, &m, &n, &al, a, &lda, x, &ix, &be, y, &iy, "F06PAF/DGEMV", 1, 12);
    });
    gemv_cases<cplx>([](int band, const char* tr, int m, int n, int kl, int ku, cplx al, const cplx* a, int lda,
                        const cplx* x, int ix, cplx be, cplx* y, int iy, int cv) {
        if (band)
            f06sbft_(&cv, &kSorder, tr, &m, &n, &kl, &ku, &al, a, &lda, x, &ix, &be, y, &iy, "F06SBF/ZGBMV", 1, 12);
        else
            f06saft_(&cv, &kSorder, tr, &m, &n, &al, a, &lda, x, &ix, &be, y, &iy, "F06SAF/ZGEMV", 1, 12);
    });
}

namespace {

// Symmetric/Hermitian products in the three storage forms.
template <class T, class F>
void symv_cases(F call) {
    for (Store s : {Store::Full, Store::Band, Store::Packed})
        for (const char* ul : kUplo)
            for (int n : {0, 1, 4, 10})
                for (int k : {0, 2, 12})
                    for (const auto& inc : kIncs)
                        for (int ab = 0; ab < 9; ++ab) {
                            if (s != Store::Band && k != 2) continue;
                            const int lda = s == Store::Band ? k + 2 : std::max(1, n) + 2;
                            const std::size_t asz = s == Store::Packed
                                                        ? static_cast<std::size_t>(std::max(1, n * (n + 1) / 2))
                                                        : static_cast<std::size_t>(lda) * std::max(1, n);
                            auto a = rvec<T>(asz);
                            auto x = rvec<T>(static_cast<std::size_t>(vlen(n, inc[0])));
                            auto y = rvec<T>(static_cast<std::size_t>(vlen(n, inc[1])));
                            const T alpha = scalar_of<T>(ab / 3), beta = scalar_of<T>(ab % 3);
                            auto yv = y;
                            call(s, ul, n, k, alpha, a.data(), lda, x.data(), inc[0], beta, y.data(), inc[1], kOff);
                            call(s, ul, n, k, alpha, a.data(), lda, x.data(), inc[0], beta, yv.data(), inc[1], kOn);
                            ASSERT_LE(dist(y, yv), kTol) << ul << " n=" << n << " k=" << k << " store=" << int(s);
                        }
}

}  // namespace

TEST(Level2Dense, SymmetricAndHermitianProducts) {
    symv_cases<double>([](Store s, const char* ul, int n, int k, double al, const double* a, int lda,
                          const double* x, int ix, double be, double* y, int iy, int cv) {
        const int* so = &kSorder;
        if (s == Store::Full)
            f06pcft_(&cv, so, ul, &n, &al, a, &lda, x, &ix, &be, y, &iy, "F06PCF/DSYMV", 1, 12);
        else if (s == Store::Band)
            f06pdft_(&cv, so, ul, &n, &k, &al, a, &lda, x, &ix, &be, y, &iy, "F06PDF/DSBMV", 1, 12);
        else
            f06peft_(&cv, so, ul, &n, &al, a, x, &ix, &be, y, &iy, "F06PEF/DSPMV", 1, 12);
    });
    symv_cases<cplx>([](Store s, const char* ul, int n, int k, cplx al, const cplx* a, int lda, const cplx* x,
                        int ix, cplx be, cplx* y, int iy, int cv) {
        const int* so = &kSorder;
        if (s == Store::Full)
            f06scft_(&cv, so, ul, &n, &al, a, &lda, x, &ix, &be, y, &iy, "F06SCF/ZHEMV", 1, 12);
        else if (s == Store::Band)
            f06sdft_(&cv, so, ul, &n, &k, &al, a, &lda, x, &ix, &be, y, &iy, "F06SDF/ZHBMV", 1, 12);
        else
            f06seft_(&cv, so, ul, &n, &al, a, x, &ix, &be, y, &iy, "F06SEF/ZHPMV", 1, 12);
    });
}

namespace {

// Triangular products and solves; solve = true runs the solves.
template <class T, class F>
void tri_cases(bool solve, F call) {
    for (Store s : {Store::Full, Store::Band, Store::Packed})
        for (const char* ul : kUplo)
            for (const char* tr : kTrans)
                for (const char* dg : kDiag)
                    for (int n : {0, 1, 5, 13})
                        for (int k : {0, 3, 15})
                            for (int inc : {1, -1, 3}) {
                                if (s != Store::Band && k != 3) continue;
                                const bool upper = *ul == 'U';
                                const int lda = s == Store::Band ? k + 1 : std::max(1, n);
                                const std::size_t asz = s == Store::Packed
                                                            ? static_cast<std::size_t>(std::max(1, n * (n + 1) / 2))
                                                            : static_cast<std::size_t>(lda) * std::max(1, n);
                                auto a = rvec<T>(asz);
                                if (solve) lift_diagonal(a, s, upper, n, k, lda);
                                auto x = rvec<T>(static_cast<std::size_t>(vlen(n, inc)));
                                if (n > 3) x[static_cast<std::size_t>(vpos(n, inc, 2))] = T(0);
                                auto xv = x;
                                call(s, ul, tr, dg, n, k, a.data(), lda, x.data(), inc, kOff);
                                call(s, ul, tr, dg, n, k, a.data(), lda, xv.data(), inc, kOn);
                                ASSERT_LE(dist(x, xv), kTol) << ul << tr << dg << " n=" << n << " k=" << k
                                                             << " store=" << int(s) << " inc=" << inc;
                            }
}

}  // namespace

TEST(Level2Dense, TriangularProducts) {
    tri_cases<double>(false, [](Store s, const char* u, const char* t, const char* d, int n, int k, const double* a,
                                int lda, double* x, int ix, int cv) {
        const int* so = &kSorder;
        if (s == Store::Full)
            f06pfft_(&cv, so, u, t, d, &n, a, &lda, x, &ix, "F06PFF/DTRMV", 1, 1, 1, 12);
        else if (s == Store::Band)
            f06pgft_(&cv, so, u, t, d, &n, &k, a, &lda, x, &ix, "F06PGF/DTBMV", 1, 1, 1, 12);
        else
            f06phft_(&cv, so, u, t, d, &n, a, x, &ix, "F06PHF/DTPMV", 1, 1, 1, 12);
    });
    tri_cases<cplx>(false, [](Store s, const char* u, const char* t, const char* d, int n, int k, const cplx* a,
                              int lda, cplx* x, int ix, int cv) {
        const int* so = &kSorder;
        if (s == Store::Full)
            f06sfft_(&cv, so, u, t, d, &n, a, &lda, x, &ix, "F06SFF/ZTRMV", 1, 1, 1, 12);
        else if (s == Store::Band)
            f06sgft_(&cv, so, u, t, d, &n, &k, a, &lda, x, &ix, "F06SGF/ZTBMV", 1, 1, 1, 12);
        else
            f06shft_(&cv, so, u, t, d, &n, a, x, &ix, "F06SHF/ZTPMV", 1, 1, 1, 12);
    });
}

TEST(Level2Dense, TriangularSolves) {
    tri_cases<double>(true, [](Store s, const char* u, const char* t, const char* d, int n, int k, const double* a,
                               int lda, double* x, int ix, int cv) {
        const int* so = &kSorder;
        if (s == Store::Full)
            f06pjft_(&cv, so, u, t, d, &n, a, &lda, x, &ix, "F06PJF/DTRSV", 1, 1, 1, 12);
        else if (s == Store::Band)
            f06pkft_(&cv, so, u, t, d, &n, &k, a, &lda, x, &ix, "F06PKF/DTBSV", 1, 1, 1, 12);
        else
            f06plft_(&cv, so, u, t, d, &n, a, x, &ix, "F06PLF/DTPSV", 1, 1, 1, 12);
    });
    tri_cases<cplx>(true, [](Store s, const char* u, const char* t, const char* d, int n, int k, const cplx* a,
                             int lda, cplx* x, int ix, int cv) {
        const int* so = &kSorder;
        if (s == Store::Full)
            f06sjft_(&cv, so, u, t, d, &n, a, &lda, x, &ix, "F06SJF/ZTRSV", 1, 1, 1, 12);
        else if (s == Store::Band)
            f06skft_(&cv, so, u, t, d, &n, &k, a, &lda, x, &ix, "F06SKF/ZTBSV", 1, 1, 1, 12);
        else
            f06slft_(&cv, so, u, t, d, &n, a, x, &ix, "F06SLF/ZTPSV", 1, 1, 1, 12);
    });
}

TEST(Level2Dense, RankOneUpdates) {
    for (int m : {0, 1, 7})
        for (int n : {0, 1, 6})
            for (const auto& inc : kIncs)
                for (int which = 0; which < 3; ++which) {
                    const int lda = std::max(1, m) + 1;
                    const int* so = &kSorder;
                    if (which == 0) {
                        auto a = rvec<double>(static_cast<std::size_t>(lda) * std::max(1, n));
                        auto x = rvec<double>(static_cast<std::size_t>(vlen(m, inc[0])));
                        auto y = rvec<double>(static_cast<std::size_t>(vlen(n, inc[1])));
                        auto av = a;
                        const double al = -0.8;
                        f06pmft_(&kOff, so, &m, &n, &al, x.data(), &inc[0], y.data(), &inc[1], a.data(), &lda,
                                 "F06PMF/DGER", 11);
                        f06pmft_(&kOn, so, &m, &n, &al, x.data(), &inc[0], y.data(), &inc[1], av.data(), &lda,
                                 "F06PMF/DGER", 11);
                        ASSERT_LE(dist(a, av), kTol);
                    } else {
                        auto a = rvec<cplx>(static_cast<std::size_t>(lda) * std::max(1, n));
                        auto x = rvec<cplx>(static_cast<std::size_t>(vlen(m, inc[0])));
                        auto y = rvec<cplx>(static_cast<std::size_t>(vlen(n, inc[1])));
                        auto av = a;
                        const cplx al(0.3, 0.9);
                        auto f = which == 1 ? f06smft_ : f06snft_;
                        f(&kOff, so, &m, &n, &al, x.data(), &inc[0], y.data(), &inc[1], a.data(), &lda,
                          "F06SMF/ZGERU", 12);
                        f(&kOn, so, &m, &n, &al, x.data(), &inc[0], y.data(), &inc[1], av.data(), &lda,
                          "F06SMF/ZGERU", 12);
                        ASSERT_LE(dist(a, av), kTol) << which;
                    }
                }
}

namespace {

// Symmetric/Hermitian rank-one and rank-two updates, full and packed.
template <class T, class F>
void syr_cases(F call) {
    for (bool packed : {false, true})
        for (bool two : {false, true})
            for (const char* ul : kUplo)
                for (int n : {0, 1, 5, 9})
                    for (const auto& inc : kIncs) {
                        const int lda = std::max(1, n) + 1;
                        const std::size_t asz = packed ? static_cast<std::size_t>(std::max(1, n * (n + 1) / 2))
                                                       : static_cast<std::size_t>(lda) * std::max(1, n);
                        auto a = rvec<T>(asz);
                        auto x = rvec<T>(static_cast<std::size_t>(vlen(n, inc[0])));
                        auto y = rvec<T>(static_cast<std::size_t>(vlen(n, inc[1])));
                        if (n > 3) x[static_cast<std::size_t>(vpos(n, inc[0], 1))] = T(0);
                        auto av = a;
                        call(packed, two, ul, n, x.data(), inc[0], y.data(), inc[1], a.data(), lda, kOff);
                        call(packed, two, ul, n, x.data(), inc[0], y.data(), inc[1], av.data(), lda, kOn);
                        ASSERT_LE(dist(a, av), kTol) << packed << two << ul << " n=" << n;
                    }
}

}  // namespace

TEST(Level2Dense, SymmetricAndHermitianUpdates) {
    syr_cases<double>([](bool p, bool two, const char* u, int n, const double* x, int ix, const double* y, int iy,
                         double* a, int lda, int cv) {
        const int* so = &kSorder;
        const double al = 0.55;
        if (!two && !p) f06ppft_(&cv, so, u, &n, &al, x, &ix, a, &lda, "F06PPF/DSYR", 1, 11);
        if (!two && p) f06pqft_(&cv, so, u, &n, &al, x, &ix, a, "F06PQF/DSPR", 1, 11);
        if (two && !p) f06prft_(&cv, so, u, &n, &al, x, &ix, y, &iy, a, &lda, "F06PRF/DSYR2", 1, 12);
        if (two && p) f06psft_(&cv, so, u, &n, &al, x, &ix, y, &iy, a, "F06PSF/DSPR2", 1, 12);
    });
    syr_cases<cplx>([](bool p, bool two, const char* u, int n, const cplx* x, int ix, const cplx* y, int iy,
                       cplx* a, int lda, int cv) {
        const int* so = &kSorder;
        const double ar = 0.55;
        const cplx al(0.55, -0.2);
        if (!two && !p) f06spft_(&cv, so, u, &n, &ar, x, &ix, a, &lda, "F06SPF/ZHER", 1, 11);
        if (!two && p) f06sqft_(&cv, so, u, &n, &ar, x, &ix, a, "F06SQF/ZHPR", 1, 11);
        if (two && !p) f06srft_(&cv, so, u, &n, &al, x, &ix, y, &iy, a, &lda, "F06SRF/ZHER2", 1, 12);
        if (two && p) f06ssft_(&cv, so, u, &n, &al, x, &ix, y, &iy, a, "F06SSF/ZHPR2", 1, 12);
    });
}
