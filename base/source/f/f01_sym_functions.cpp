// Functions of real symmetric and complex Hermitian matrices from their
// spectral factorisation: f(A) = Q diag(f(lambda)) Q^T (Q^H). The exponential
// (f01edfn, f01fdfn) and a caller's function (f01effn, f01fffn) share one
// engine: the triangle is copied, factorised by the vendor's eigen driver,
// the square roots of nonnegative values folded into the eigenvectors and the
// triangle of A formed by one rank-k update (a rank-2k update through V when
// some value is negative). A is untouched on every failure.
#include <cmath>
#include <complex>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "f/f01_failures.hpp"
#include "qorvex/f01.h"
#include "qv/field.hpp"
#include "qv/record.hpp"
#include "qv/selector.hpp"
#include "qv/vendor_f01.hpp"
#include "f/f06_l3_vendor.hpp"
#include "qv/vendor_level3.hpp"

namespace {

using idx = std::ptrdiff_t;
using namespace qv::f01::fn;

struct Free {
    void operator()(void* p) const { std::free(p); }
};
template <class T>
using Buffer = std::unique_ptr<T[], Free>;

// count elements of T from the C allocator; null when it fails or when the
// byte count does not fit in 64 bits.
template <class T>
Buffer<T> take(std::int64_t count) {
    constexpr std::int64_t limit = qv::is_complex_v<T> ? (std::int64_t{1} << 60) - 1 : (std::int64_t{1} << 61) - 1;
    if (count > limit) return Buffer<T>(nullptr);
    return Buffer<T>(static_cast<T*>(std::malloc(static_cast<std::size_t>(count) * sizeof(T))));
}

// Allocation-failure codes per site: Q, W, FX, RWORK, WORK (V as Q).
struct Codes {
    int q, w, fx, rwork, work;
};

// The eigen driver, with its workspace query, on the N by N matrix Q.
struct Eigen {
    const char* uplo;
    int n;
    // Returns INFO, or a positive allocation code through *alloc.
    template <class T>
    int run(T* q, double* w, double* rwork, int work_code, int* alloc) const {
        static const int query = -1;
        int info = 0, lwork = 0;
        T probe{};
        if constexpr (qv::is_complex_v<T>) {
            qv::vendor::zheev("Vectors", uplo, &n, q, &n, w, &probe, &query, rwork, &info, 7, 1);
            lwork = static_cast<int>(probe.real());
        } else {
            qv::vendor::dsyev("Vectors", uplo, &n, q, &n, w, &probe, &query, &info, 7, 1);
            lwork = static_cast<int>(probe);
        }
        lwork = lwork > 1 ? lwork : 1;
        Buffer<T> work = take<T>(lwork);
        if (!work) return *alloc = work_code, 0;
        if constexpr (qv::is_complex_v<T>)
            qv::vendor::zheev("Vectors", uplo, &n, q, &n, w, work.get(), &lwork, rwork, &info, 7, 1);
        else
            qv::vendor::dsyev("Vectors", uplo, &n, q, &n, w, work.get(), &lwork, &info, 7, 1);
        return info;
    }
};

// Column j of the n by n matrix x scaled by s(j); complex columns by the
// full product with (s(j), 0).
template <class T>
void scale_columns(T* dst, const T* src, const double* s, int n) {
    for (idx j = 0; j < n; ++j)
        for (idx i = 0; i < n; ++i) {
            const T v = src[i + j * n];
            if constexpr (qv::is_complex_v<T>) dst[i + j * n] = qv::mul(v, T(s[j], 0.0));
            else dst[i + j * n] = v * s[j];
        }
}

// The triangle of A := X X^T (X^H).
template <class T>
void rank_k(const char* uplo, int n, const T* x, T* a, int lda) {
    if constexpr (qv::is_complex_v<T>) {
        static const double one = 1.0, zero = 0.0;
        qv::vendor::zherk(uplo, "No transpose", &n, &n, &one, x, &n, &zero, a, &lda, 1, 12);
    } else {
        static const double one = 1.0, zero = 0.0;
        qv::vendor::dsyrk(uplo, "No transpose", &n, &n, &one, x, &n, &zero, a, &lda, 1, 12);
    }
}

// The triangle of A := V X^T + X V^T (Hermitian: V X^H + X V^H).
template <class T>
void rank_2k(const char* uplo, int n, const T* v, const T* x, T* a, int lda) {
    if constexpr (qv::is_complex_v<T>) {
        static const T one(1.0, 0.0);
        static const double zero = 0.0;
        qv::vendor::zher2k(uplo, "No transpose", &n, &n, &one, v, &n, x, &n, &zero, a, &lda, 1, 12);
    } else {
        static const double one = 1.0, zero = 0.0;
        qv::vendor::dsyr2k(uplo, "No transpose", &n, &n, &one, v, &n, x, &n, &zero, a, &lda, 1, 12);
    }
}

// The engine. User: a caller's function through its hook, else the
// exponential. Set: the routine's failures (the Hermitian exponential's
// argument failures carry no values).
template <class T, bool User, class Set>
void matrix_function(const int* sorder, const char* uplo, const int* pn, T* a, const int* plda, qv_proc f,
                     qv_f01_fun_hook fh, int* iuser, double* ruser, int* iflag, char* errbuf, int* ierr, int uplo_len,
                     int errbuf_len, const Codes& codes) {
    if constexpr (User) *iflag = 0;
    qv::Record<Set> rec(errbuf, errbuf_len, ierr);
    const char u = qv::sel::letter(uplo);
    const int n = *pn, lda = *plda;
    constexpr bool bare = std::is_same_v<Set, HermExpSet>;
    if (!qv::sel::valid_uplo(u)) {
        if constexpr (bare) return rec.template fail<kUploBare>();
        else return rec.template fail<kUplo>(qv::Token{uplo, uplo_len});
    }
    if (n < 0) {
        if constexpr (bare) return rec.template fail<kNBare>();
        else return rec.template fail<kN>(n);
    }
    if (lda < n) {
        if constexpr (bare) return rec.template fail<kLdaBare>();
        else return rec.template fail<kLda>(lda, n);
    }
    if (n == 0) return;
    // The triangle the vendor routines see: the caller's letter for the
    // exponential; for a caller's function the effective upper-case letter
    // (a row-stored upper triangle is the lower one by columns).
    char tri[2] = {uplo[0], '\0'};
    if constexpr (User) tri[0] = (u == 'U') != (*sorder == 2) ? 'U' : 'L';
    const bool upper = (tri[0] == 'U' || tri[0] == 'u');

    const std::int64_t nn = static_cast<std::int64_t>(n) * n;
    Buffer<T> q = take<T>(nn);
    if (!q) return rec.alloc_failed_at(codes.q);
    Buffer<double> w = take<double>(n);
    if (!w) return rec.alloc_failed_at(codes.w);
    Buffer<double> fx;
    if constexpr (User) {
        fx = take<double>(n);
        if (!fx) return rec.alloc_failed_at(codes.fx);
    }
    Buffer<double> rwork;
    if constexpr (qv::is_complex_v<T>) {
        rwork = take<double>(3 * static_cast<std::int64_t>(n) - 2 > 1 ? 3 * static_cast<std::int64_t>(n) - 2 : 1);
        if (!rwork) return rec.alloc_failed_at(codes.rwork);
    }
    for (idx j = 0; j < n; ++j)
        for (idx i = upper ? 0 : j; i <= (upper ? j : n - 1); ++i) q[i + j * n] = a[i + j * lda];

    int alloc = 0;
    const int info = Eigen{tri, n}.run(q.get(), w.get(), rwork.get(), codes.work, &alloc);
    rwork.reset();
    if (alloc != 0) return rec.alloc_failed_at(alloc);
    if (info > 0) return rec.template fail_numbered<kConverge>(info);
    if (info < 0) return rec.template fail<kInternal>();

    if constexpr (!User) {
        for (int i = 0; i < n; ++i) w[i] = std::exp(0.5 * w[i]);
        scale_columns(q.get(), q.get(), w.get(), n);
        rank_k(tri, n, q.get(), a, lda);
    } else {
        *iflag = 0;
        fh(f, iflag, pn, w.get(), fx.get(), iuser, ruser);
        if (*iflag != 0) return rec.template fail<kIflag>();
        bool negative = false;
        for (int i = 0; i < n && !negative; ++i) negative = fx[i] < 0.0;
        if (!negative) {
            for (int i = 0; i < n; ++i) w[i] = std::sqrt(fx[i]);
            scale_columns(q.get(), q.get(), w.get(), n);
            rank_k(tri, n, q.get(), a, lda);
        } else {
            for (int i = 0; i < n; ++i) w[i] = 0.5 * fx[i];
            Buffer<T> v = take<T>(nn);
            if (!v) return rec.alloc_failed_at(codes.q);
            scale_columns(v.get(), q.get(), w.get(), n);
            rank_2k(tri, n, v.get(), q.get(), a, lda);
        }
    }
}

}  // namespace

extern "C" {

void f01edfn_(const char* uplo, const int* n, double* a, const int* lda, char* errbuf, int* ierr, int uplo_len,
              int errbuf_len) {
    matrix_function<double, false, ExpSet>(nullptr, uplo, n, a, lda, nullptr, nullptr, nullptr, nullptr, nullptr,
                                           errbuf, ierr, uplo_len, errbuf_len, {9999, 9998, 0, 0, 9997});
}

void f01fdfn_(const char* uplo, const int* n, qv_complex* a, const int* lda, char* errbuf, int* ierr, int uplo_len,
              int errbuf_len) {
    matrix_function<qv_complex, false, HermExpSet>(nullptr, uplo, n, a, lda, nullptr, nullptr, nullptr, nullptr,
                                                   nullptr, errbuf, ierr, uplo_len, errbuf_len,
                                                   {9999, 9998, 0, 9998, 9997});
}

void f01effn_(const int* sorder, const char* uplo, const int* n, double* a, const int* lda, qv_proc f,
              qv_f01_fun_hook fh, int* iuser, double* ruser, int* iflag, char* errbuf, int* ierr, int uplo_len,
              int errbuf_len) {
    matrix_function<double, true, UserSet>(sorder, uplo, n, a, lda, f, fh, iuser, ruser, iflag, errbuf, ierr, uplo_len,
                                           errbuf_len, {9999, 9998, 9997, 0, 9996});
}

void f01fffn_(const int* sorder, const char* uplo, const int* n, qv_complex* a, const int* lda, qv_proc f,
              qv_f01_fun_hook fh, int* iuser, double* ruser, int* iflag, char* errbuf, int* ierr, int uplo_len,
              int errbuf_len) {
    matrix_function<qv_complex, true, UserSet>(sorder, uplo, n, a, lda, f, fh, iuser, ruser, iflag, errbuf, ierr,
                                               uplo_len, errbuf_len, {9999, 9998, 9997, 9996, 9995});
}

}  // extern "C"
