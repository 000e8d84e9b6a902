// The matrix exponential by scaling and squaring with diagonal Pade
// approximants (f01ecfn real, f01fcfn complex): the 1-norm alone picks the
// degree (3, 5, 7, 9 or 13) and, beyond theta_13, how often A is halved
// before the approximant and the result squared after it. The Pade core
// (f01ecyn, f01fcyn) forms U and V by level-3 products and solves
// (V - U) X = V + U by the one-call driver; f01ecxn and f01eczn hold the
// coefficients and thresholds.
#include <atomic>
#include <cmath>
#include <complex>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "f/f01_failures.hpp"
#include "qorvex/f01.h"
#include "qorvex/f04.h"
#include "qorvex/f06_matrix.h"
#include "qv/field.hpp"
#include "qv/record.hpp"
#include "qv/vendor.hpp"

namespace qv::f01::testing {
// The allocation the next exponential makes, counted from 1, that fails (0: none).
std::atomic<int> g_fail_allocation{0};
void fail_allocation(int k) { g_fail_allocation.store(k); }
}  // namespace qv::f01::testing

namespace {

using idx = std::ptrdiff_t;
constexpr int kDegrees[5] = {3, 5, 7, 9, 13};

// One allocation of count elements from the C allocator: null when it fails,
// when the byte count does not fit in 64 bits, or when a test asks for it.
struct Allocations {
    int made = 0;
    int fail_at = qv::f01::testing::g_fail_allocation.exchange(0);
    template <class T>
    T* take(std::int64_t count) {
        ++made;
        if (made == fail_at) return nullptr;
        if (count < 0 || count > INT64_MAX / static_cast<std::int64_t>(sizeof(T))) return nullptr;
        return static_cast<T*>(std::malloc(static_cast<std::size_t>(count > 0 ? count : 1) * sizeof(T)));
    }
};
struct Free {
    void operator()(void* p) const { std::free(p); }
};
template <class T>
using Buffer = std::unique_ptr<T[], Free>;

// b_j = (2m-j)! / (j! (m-j)!), exact in 64-bit integers and in doubles.
constexpr double pade_coefficient(int m, int j) {
    std::uint64_t num = 1;
    for (int k = m - j + 1; k <= 2 * m - j; ++k) num *= static_cast<std::uint64_t>(k);
    for (int k = 2; k <= j; ++k) num /= static_cast<std::uint64_t>(k);
    return static_cast<double>(num);
}
static_assert(pade_coefficient(3, 0) == 120 && pade_coefficient(3, 1) == 60 && pade_coefficient(3, 2) == 12 &&
              pade_coefficient(3, 3) == 1);
static_assert(pade_coefficient(13, 0) == 64764752532480000.0);

// C := A B, n by n, A with leading dimension lda.
template <class T>
void product(int n, const T* a, int lda, const T* b, int ldb, T* c, int ldc) {
    if constexpr (qv::is_complex_v<T>) {
        static const T one(1.0, 0.0), zero(0.0, 0.0);
        qv::vendor::zgemm("N", "N", &n, &n, &n, &one, a, &lda, b, &ldb, &zero, c, &ldc, 1, 1);
    } else {
        static const double one = 1.0, zero = 0.0;
        qv::vendor::dgemm("N", "N", &n, &n, &n, &one, a, &lda, b, &ldb, &zero, c, &ldc, 1, 1);
    }
}

template <class T>
T scaled(double b, const T& x) {
    if constexpr (qv::is_complex_v<T>) return qv::rscale(b, x);
    else return b * x;
}
template <class T>
void add_to_diagonal(T* w, int n, double b) {
    for (idx i = 0; i < n; ++i) {
        T& d = w[i + i * n];
        if constexpr (qv::is_complex_v<T>) d = T(d.real() + b, d.imag());
        else d = d + b;
    }
}

// The Pade core: the leading block of A becomes r_m(A) (result 0), or V + U
// (result 1: V - U exactly singular), or the computed r_m(A) with V - U
// nearly singular (2); -999 for a failed allocation, another negative value
// when the arguments or the solve are refused.
template <class T>
int pade_core(int n, int m, T* a, int lda, T* w1, T* w2, int* ipiv, char* errbuf, int errbuf_len, Allocations& mem) {
    if (errbuf_len > 0) errbuf[0] = '\0';
    if (n < 0) return -1;
    bool known = false;
    for (const int d : kDegrees) known = known || d == m;
    if (!known) return -2;
    if (lda < n) return -4;
    if (n == 0) return 0;
    Buffer<double> b(mem.take<double>(m + 1));
    if (!b) return -999;
    f01ecxn_(&m, b.get());
    const std::int64_t nn = static_cast<std::int64_t>(n) * n;
    auto at = [&](idx i, idx j) -> T& { return a[i + j * lda]; };
    if (m <= 9) {
        const int k = (m - 1) / 2;
        Buffer<T> powers[4];
        for (int j = 0; j < k; ++j) {
            powers[j].reset(mem.take<T>(nn));
            if (!powers[j]) return -999;
        }
        product(n, a, lda, a, lda, powers[0].get(), n);
        for (int j = 1; j < k; ++j) product(n, powers[j - 1].get(), n, powers[0].get(), n, powers[j].get(), n);
        for (std::int64_t e = 0; e < nn; ++e) w2[e] = T(0);
        for (int j = k; j >= 1; --j)
            for (std::int64_t e = 0; e < nn; ++e) w2[e] = w2[e] + scaled(b[2 * j + 1], powers[j - 1][e]);
        add_to_diagonal(w2, n, b[1]);
        product(n, a, lda, w2, n, w1, n);   // U
        for (std::int64_t e = 0; e < nn; ++e) w2[e] = T(0);
        for (int j = k; j >= 1; --j)
            for (std::int64_t e = 0; e < nn; ++e) w2[e] = w2[e] + scaled(b[2 * j], powers[j - 1][e]);
        add_to_diagonal(w2, n, b[0]);   // V
    } else {
        Buffer<T> a2(mem.take<T>(nn));
        if (!a2) return -999;
        Buffer<T> a4(mem.take<T>(nn));
        if (!a4) return -999;
        Buffer<T> a6(mem.take<T>(nn));
        if (!a6) return -999;
        product(n, a, lda, a, lda, a2.get(), n);
        product(n, a2.get(), n, a2.get(), n, a4.get(), n);
        product(n, a2.get(), n, a4.get(), n, a6.get(), n);
        for (std::int64_t e = 0; e < nn; ++e)
            w1[e] = scaled(b[13], a6[e]) + scaled(b[11], a4[e]) + scaled(b[9], a2[e]);
        product(n, a6.get(), n, w1, n, w2, n);
        for (std::int64_t e = 0; e < nn; ++e)
            w2[e] = w2[e] + scaled(b[7], a6[e]) + scaled(b[5], a4[e]) + scaled(b[3], a2[e]);
        add_to_diagonal(w2, n, b[1]);
        product(n, a, lda, w2, n, w1, n);   // U
        for (idx j = 0; j < n; ++j)
            for (idx i = 0; i < n; ++i) {
                const idx e = i + j * n;
                at(i, j) = scaled(b[12], a6[e]) + scaled(b[10], a4[e]) + scaled(b[8], a2[e]);
            }
        product(n, a6.get(), n, a, lda, w2, n);
        for (std::int64_t e = 0; e < nn; ++e)
            w2[e] = w2[e] + scaled(b[6], a6[e]) + scaled(b[4], a4[e]) + scaled(b[2], a2[e]);
        add_to_diagonal(w2, n, b[0]);   // V
    }
    for (idx j = 0; j < n; ++j)
        for (idx i = 0; i < n; ++i) {
            const idx e = i + j * n;
            const T u = w1[e], v = w2[e];
            at(i, j) = v + u;
            w1[e] = v - u;
        }
    double rcond = 0.0, errbnd = 0.0;
    int info = 0;
    if constexpr (qv::is_complex_v<T>)
        f04cafn_(&n, &n, w1, &n, ipiv, a, &lda, &rcond, &errbnd, errbuf, &info, errbuf_len);
    else
        f04bafn_(&n, &n, w1, &n, ipiv, a, &lda, &rcond, &errbnd, errbuf, &info, errbuf_len);
    if (errbuf_len > 0) errbuf[errbuf_len - 1] = '\0';
    if (info == 0 || info == -999) return info;
    if (info >= 1 && info <= n) return 1;
    if (info == n + 1) return 2;
    return info < 0 ? info : -2;
}

// Allocation-failure codes per site: thresholds, work matrices and pivots,
// the core without scaling, the core with scaling, the squaring matrix.
struct Codes {
    int thresholds, work, core, scaled_core, squaring;
};

template <class T, class Set, bool Bare>
void exponential(const int* pn, T* a, const int* plda, char* errbuf, int* ierr, int errbuf_len, const Codes& codes) {
    using namespace qv::f01::ex;
    qv::Record<Set> rec(errbuf, errbuf_len, ierr);
    const int n = *pn, lda = *plda;
    if (n < 0) {
        if constexpr (Bare) return rec.template fail<kNBare>();
        else return rec.template fail<kN>(n);
    }
    if (lda < n) {
        if constexpr (Bare) return rec.template fail<kLdaBare>();
        else return rec.template fail<kLda>(lda, n);
    }
    if (n == 0) return;
    Allocations mem;
    Buffer<double> theta(mem.take<double>(5));
    if (!theta) return rec.alloc_failed_at(codes.thresholds);
    static const int five = 5;
    f01eczn_(&five, kDegrees, theta.get());
    // The 1-norm of the leading block.
    double nu = 0.0;
    if constexpr (qv::is_complex_v<T>) {
        double work[1];
        nu = f06uafn_("1", pn, pn, a, plda, work, 1);
    } else {
        Buffer<double> work(mem.take<double>(1));
        if (!work) return rec.alloc_failed_at(codes.thresholds);
        nu = f06rafn_("1", pn, pn, a, plda, work.get(), 1);
    }
    auto at = [&](idx i, idx j) -> T& { return a[i + j * lda]; };
    if (!std::isfinite(nu)) {
        // No scaling count has a meaning: the result is NaN, nothing is computed.
        for (idx j = 0; j < n; ++j)
            for (idx i = 0; i < n; ++i) at(i, j) = T(std::nan(""));
        if constexpr (Bare) return rec.template fail<kNearlySingularC>();
        else return rec.template fail<kNearlySingular>();
    }
    const std::int64_t nn = static_cast<std::int64_t>(n) * n;
    Buffer<T> w1(mem.take<T>(nn));
    Buffer<T> w2(w1 ? mem.take<T>(nn) : nullptr);
    Buffer<int> ipiv(w2 ? mem.take<int>(n) : nullptr);
    if (!ipiv) return rec.alloc_failed_at(codes.work);
    int core = 0;
    if (theta[4] >= nu) {
        int m = 13;
        for (int k = 4; k >= 0; --k)
            if (theta[k] >= nu) m = kDegrees[k];
        core = pade_core(n, m, a, lda, w1.get(), w2.get(), ipiv.get(), errbuf, errbuf_len, mem);
        if (core == -999) return rec.alloc_failed_at(codes.core);
    } else {
        const double rho = nu / theta[4];
        const double x = std::log10(rho) / 0.3010299956639812;
        double t = std::trunc(x);
        if (t < x) t += 1.0;
        int s = static_cast<int>(t);
        if (rho / std::ldexp(1.0, s) == 0.5) --s;
        const double scale = std::ldexp(1.0, s);
        for (idx j = 0; j < n; ++j)
            for (idx i = 0; i < n; ++i) {
                T& v = at(i, j);
                if constexpr (qv::is_complex_v<T>) v = T(v.real() / scale, v.imag() / scale);
                else v = v / scale;
            }
        core = pade_core(n, 13, a, lda, w1.get(), w2.get(), ipiv.get(), errbuf, errbuf_len, mem);
        if (core == -999) return rec.alloc_failed_at(codes.scaled_core);
        if (core == 0) {
            // The squarings, once the core has given its matrices back.
            w1.reset();
            w2.reset();
            Buffer<T> w3(mem.take<T>(nn));
            if (!w3) return rec.alloc_failed_at(codes.squaring);
            for (int k = 0; k < s; ++k) {
                product(n, a, lda, a, lda, w3.get(), n);
                for (idx j = 0; j < n; ++j)
                    for (idx i = 0; i < n; ++i) at(i, j) = w3[i + j * n];
            }
        }
    }
    if constexpr (Bare) {
        if (core == 1) return rec.template fail<kSingularC>();
        if (core == 2) return rec.template fail<kNearlySingularC>();
        if (core < 0) return rec.template fail<kInternalC>();
    } else {
        if (core == 1) return rec.template fail<kSingular>();
        if (core == 2) return rec.template fail<kNearlySingular>();
        if (core < 0) return rec.template fail<kInternal>();
    }
}

}  // namespace

extern "C" {

void f01ecxn_(const int* m, double* coefficients) {
    for (const int d : kDegrees)
        if (*m == d)
            for (int j = 0; j <= d; ++j) coefficients[j] = pade_coefficient(d, j);
}

void f01eczn_(const int* count, const int* degrees, double* thresholds) {
    for (int i = 0; i < *count; ++i) {
        switch (degrees[i]) {
            case 3: thresholds[i] = 0.01495585217958292; break;
            case 5: thresholds[i] = 0.253939833006323; break;
            case 7: thresholds[i] = 0.9504178996162932; break;
            case 9: thresholds[i] = 2.097847961257068; break;
            case 13: thresholds[i] = 5.371920351148152; break;
            default: break;
        }
    }
}

void f01ecyn_(const int* n, const int* m, double* a, const int* lda, double* w1, double* w2, int* ipiv, char* errbuf,
              int* ierr, int errbuf_len) {
    Allocations mem;
    *ierr = pade_core(*n, *m, a, *lda, w1, w2, ipiv, errbuf, errbuf_len, mem);
}

void f01fcyn_(const int* n, const int* m, qv_complex* a, const int* lda, qv_complex* w1, qv_complex* w2, int* ipiv,
              char* errbuf, int* ierr, int errbuf_len) {
    Allocations mem;
    *ierr = pade_core(*n, *m, a, *lda, w1, w2, ipiv, errbuf, errbuf_len, mem);
}

void f01ecfn_(const int* n, double* a, const int* lda, char* errbuf, int* ierr, int errbuf_len) {
    exponential<double, qv::f01::ex::RealSet, false>(n, a, lda, errbuf, ierr, errbuf_len,
                                                     {-999, -999, -999, -999, -999});
}

void f01fcfn_(const int* n, qv_complex* a, const int* lda, char* errbuf, int* ierr, int errbuf_len) {
    exponential<qv_complex, qv::f01::ex::ComplexSet, true>(n, a, lda, errbuf, ierr, errbuf_len,
                                                           {9999, 9998, 9997, 9996, 9995});
}

}  // extern "C"
