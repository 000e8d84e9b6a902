// Sparse matrix-vector products in coordinate storage: y = A x for general
// matrices by rows, and the parallel scatter product for y = A^T x (A^H x)
// and for symmetric and Hermitian matrices held by their lower triangle.
//
// y = A x splits the entries among threads at row boundaries, so every
// element of y is summed by one thread in storage order: the same bits for
// every thread count. The scatter product cannot split rows; each of T
// partitions of the entries is scattered into its own partial vector, and the
// partial vectors are added by a matrix-vector product with a vector of ones.
#include <omp.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstdlib>

#include "f/f11_coo.hpp"
#include "qorvex/f06_complex.h"
#include "qorvex/f06_real.h"
#include "qorvex/services.h"
#include "qv/field.hpp"
#include "qv/vendor_level2.hpp"

namespace qv::f11::testing {
// Makes every workspace request of the scatter products fail (hidden; the
// tests of the serial fallback set it).
std::atomic<bool> g_refuse_workspace{false};
void refuse_workspace(bool on) { g_refuse_workspace.store(on); }
}  // namespace qv::f11::testing

namespace {

using cplx = std::complex<double>;
using namespace qv::f11;

// ---------------------------------------------------------------- kernels

// Scatter of `count` entries into target(1..n): target(ICOL) += op(A)·X(IROW),
// op conjugating for the complex transposed product.
template <class T, bool Conj>
void scatter_kernel(int n, int count, const T* a, const int* irow, const int* icol, const T* x, T* target) {
    std::fill(target, target + std::max(n, 0), T(0));
    for (int k = 0; k < count; ++k) {
        const int j = icol[k] - 1;
        const T ax = Conj ? qv::mulc(a[k], x[irow[k] - 1]) : qv::mul(a[k], x[irow[k] - 1]);
        target[j] = ax + target[j];
    }
}

// Lower-triangle kernel: each off-diagonal entry is read once and used for
// both of its elements; the mirrored one is conjugated for Hermitian A. A
// diagonal entry is used as stored.
template <class T, bool Herm>
void symmetric_kernel(int n, int count, const T* a, const int* irow, const int* icol, const T* x, T* target) {
    std::fill(target, target + std::max(n, 0), T(0));
    for (int k = 0; k < count; ++k) {
        const int i = irow[k] - 1, j = icol[k] - 1;
        target[i] = qv::mul(x[j], a[k]) + target[i];
        if (j != i) target[j] = (Herm ? qv::mulc(a[k], x[i]) : qv::mul(x[i], a[k])) + target[j];
    }
}

// ---------------------------------------------------------------- members

enum class Member { Xa, Xn, Xe, Xs };

template <Member M>
struct Traits;
template <>
struct Traits<Member::Xa> {
    using T = double;
    static constexpr auto kernel = scatter_kernel<double, false>;
};
template <>
struct Traits<Member::Xn> {
    using T = cplx;
    static constexpr auto kernel = scatter_kernel<cplx, true>;
};
template <>
struct Traits<Member::Xe> {
    using T = double;
    static constexpr auto kernel = symmetric_kernel<double, false>;
};
template <>
struct Traits<Member::Xs> {
    using T = cplx;
    static constexpr auto kernel = symmetric_kernel<cplx, true>;
};

// The workspace request and release, each under the member's own named
// critical section, so that concurrent calls of one product take turns.
void* take(std::size_t bytes) {
    return qv::f11::testing::g_refuse_workspace.load() ? nullptr : std::malloc(bytes);
}
template <Member M>
void* request(std::size_t bytes) {
    void* p = nullptr;
    if constexpr (M == Member::Xa) {
#pragma omp critical(qorvex_f11xaf_cs1)
        p = take(bytes);
    } else if constexpr (M == Member::Xn) {
#pragma omp critical(qorvex_f11xnf_cs1)
        p = take(bytes);
    } else if constexpr (M == Member::Xe) {
#pragma omp critical(qorvex_f11xef_cs1)
        p = take(bytes);
    } else {
#pragma omp critical(qorvex_f11xsf_cs1)
        p = take(bytes);
    }
    return p;
}
template <Member M>
void release(void* p) {
    if constexpr (M == Member::Xa) {
#pragma omp critical(qorvex_f11xaf_cs2)
        std::free(p);
    } else if constexpr (M == Member::Xn) {
#pragma omp critical(qorvex_f11xnf_cs2)
        std::free(p);
    } else if constexpr (M == Member::Xe) {
#pragma omp critical(qorvex_f11xef_cs2)
        std::free(p);
    } else {
#pragma omp critical(qorvex_f11xsf_cs2)
        std::free(p);
    }
}

// The static block of `total` items of partition t among `parts`: its first
// index (from 0) and its count.
struct Block {
    int first, count;
};
Block block_of(int t, int parts, int total) {
    return {t * (total / parts) + std::min(t, total % parts), (total + parts - 1 - t) / parts};
}

void row_sums(const char* trans, int rows, int cols, const double* w, int ldw, const double* ones, double* y) {
    const double one = 1.0, zero = 0.0;
    const int inc = 1;
    qv::vendor::dgemv(trans, &rows, &cols, &one, w, &ldw, ones, &inc, &zero, y, &inc, 1);
}
void row_sums(const char* trans, int rows, int cols, const cplx* w, int ldw, const cplx* ones, cplx* y) {
    const cplx one(1.0, 0.0), zero(0.0, 0.0);
    const int inc = 1;
    qv::vendor::zgemv(trans, &rows, &cols, &one, w, &ldw, ones, &inc, &zero, y, &inc, 1);
}

// The parallel scatter: partition t of the entries into column t+1 of W
// (leading dimension N128, from element D of the workspace), then rows of y
// as W times ones. A region with fewer than T threads still does all T
// partitions: thread b takes t = b, b+P, ..., so each partition's arithmetic,
// and with it the result, is that of a T-thread region.
template <Member M, class T = typename Traits<M>::T>
void scatter_worker(int n, int nnz, const T* a, const int* irow, const int* icol, const T* x, T* y, T* work, int t,
                    int n128, int d) {
    std::fill(work, work + t, T(1));
    T* w = work + d;
#pragma omp parallel
    {
        int p = 1, b = 0;
        w01aayn_(&p);
        w01aaxn_(&b, &b);
        for (int part = b; part < t; part += p) {
            const Block e = block_of(part, t, nnz);
            Traits<M>::kernel(n, e.count, a + e.first, irow + e.first, icol + e.first, x,
                              w + static_cast<long long>(part) * n128);
        }
#pragma omp barrier
        for (int part = b; part < t; part += p) {
            const Block r = block_of(part, t, n);
            if (r.count > 0) row_sums("N", r.count, t, w + r.first, n128, work, y + r.first);
        }
    }
}

// Chooses the number of partitions, takes the workspace (halving on each
// refusal, at most 100 requests) and runs the parallel or the serial scatter.
// An allocation failure is never reported: the product always completes.
template <Member M, class T = typename Traits<M>::T>
void scatter_product(int n, int nnz, const T* a, const int* irow, const int* icol, const T* x, T* y) {
    const long long probe = w01aazn_();
    const long long blocks = (static_cast<long long>(n) + 127) / 128;
    const long long n128 = 128 * blocks;
    const long long spans = (static_cast<long long>(n) + (static_cast<long long>(nnz) + 1) / 2 - 1) / n;
    long long t = std::min({probe, blocks, spans});
    void* ws = nullptr;
    if (t > 1 && n128 <= INT_MAX) {
        for (int attempt = 0; attempt < 100; ++attempt) {
            const long long d = (t + 127) / 128 * 128;
            const long long count = d + t * n128;   // 64-bit: no product wraps
            ws = request<M>(count > 0 ? static_cast<std::size_t>(count) * sizeof(T) : 1);
            if (ws != nullptr) break;
            t /= 2;
        }
    }
    if (ws != nullptr && t > 1) {
        const int d = static_cast<int>((t + 127) / 128 * 128);
        scatter_worker<M>(n, nnz, a, irow, icol, x, y, static_cast<T*>(ws), static_cast<int>(t),
                          static_cast<int>(n128), d);
    } else {
        Traits<M>::kernel(n, nnz, a, irow, icol, x, y);
    }
    release<M>(ws);
}

// y = A x by rows. Each thread's static block of entries is moved to row
// boundaries: it skips a leading run of the row an earlier thread owns and
// runs on to the end of its last row, so every row is summed by one thread,
// in storage order, from zero.
template <class T>
void row_product(int n, int nnz, const T* a, const int* irow, const int* icol, const T* x, T* y) {
    const int one = 1;
    if constexpr (qv::is_complex_v<T>) {
        const T zero(0.0, 0.0);
        f06hbfn_(&n, &zero, y, &one);
    } else {
        const double zero = 0.0;
        f06fbfn_(&n, &zero, y, &one);
    }
#pragma omp parallel
    {
        int p = 1, b = 0;
        w01aayn_(&p);
        w01aaxn_(&b, &b);
        const Block e = block_of(b, p, nnz);
        int first = e.first, last = e.first + e.count - 1;   // from 0
        if (p >= 2 && first <= last) {
            if (first > 0)
                while (first <= last && irow[first] == irow[e.first - 1]) ++first;
            if (first <= last && last < nnz - 1)
                while (last < nnz - 1 && irow[last + 1] == irow[e.first + e.count - 1]) ++last;
        }
        for (int k = first; k <= last;) {
            const int r = irow[k];
            T acc = y[r - 1];
            for (; k <= last && irow[k] == r; ++k) acc = qv::mul(a[k], x[icol[k] - 1]) + acc;
            y[r - 1] = acc;
        }
    }
}

template <Member M, class Set, auto& kDup, class T = typename Traits<M>::T>
int general_product(const char* trans, const int* n, const int* nnz, const T* a, const int* irow, const int* icol,
                    const char* check, const T* x, T* y, char* errbuf, int* ierr, int trans_len, int check_len,
                    int errbuf_len) {
    qv::Record<Set> rec(errbuf, errbuf_len, ierr);
    const char c = upper_letter(check, check_len);
    if (c == 'C') {
        if (!storage_ok<kNnzSquare, kIcol, kDup>(rec, n, nnz, irow, icol, false)) return *ierr;
    } else if (c != 'N') {
        return rec.template fail<kCheck>(letter_token(check, check_len)), *ierr;
    }
    switch (upper_letter(trans, trans_len)) {
    case 'N': row_product(*n, *nnz, a, irow, icol, x, y); break;
    case 'T': scatter_product<M>(*n, *nnz, a, irow, icol, x, y); break;
    default: return rec.template fail<kTrans>(letter_token(trans, trans_len)), *ierr;
    }
    return *ierr;
}

template <Member M, class Set, auto& kDup, class T = typename Traits<M>::T>
int lower_product(const int* n, const int* nnz, const T* a, const int* irow, const int* icol, const char* check,
                  const T* x, T* y, char* errbuf, int* ierr, int check_len, int errbuf_len) {
    qv::Record<Set> rec(errbuf, errbuf_len, ierr);
    const char c = upper_letter(check, check_len);
    if (c == 'C') {
        if (!storage_ok<kNnzTriangle, kIcolLower, kDup>(rec, n, nnz, irow, icol, true)) return *ierr;
    } else if (c != 'N') {
        return rec.template fail<kCheck>(letter_token(check, check_len)), *ierr;
    }
    scatter_product<M>(*n, *nnz, a, irow, icol, x, y);
    return *ierr;
}

}  // namespace

extern "C" {

// ---- engines
int f11xafn_(const char* trans, const int* n, const int* nnz, const double* a, const int* irow, const int* icol,
             const char* check, const double* x, double* y, char* errbuf, int* ierr, int trans_len, int check_len,
             int errbuf_len) {
    return general_product<Member::Xa, F11xafFailures, kDuplicateZa>(trans, n, nnz, a, irow, icol, check, x, y,
                                                                      errbuf, ierr, trans_len, check_len, errbuf_len);
}
int f11xnfn_(const char* trans, const int* n, const int* nnz, const qv_complex* a, const int* irow, const int* icol,
             const char* check, const qv_complex* x, qv_complex* y, char* errbuf, int* ierr, int trans_len,
             int check_len, int errbuf_len) {
    return general_product<Member::Xn, F11xnfFailures, kDuplicateZn>(trans, n, nnz, a, irow, icol, check, x, y,
                                                                      errbuf, ierr, trans_len, check_len, errbuf_len);
}
int f11xefn_(const int* n, const int* nnz, const double* a, const int* irow, const int* icol, const char* check,
             const double* x, double* y, char* errbuf, int* ierr, int check_len, int errbuf_len) {
    return lower_product<Member::Xe, F11xefFailures, kDuplicateZb>(n, nnz, a, irow, icol, check, x, y, errbuf, ierr,
                                                                    check_len, errbuf_len);
}
int f11xsfn_(const int* n, const int* nnz, const qv_complex* a, const int* irow, const int* icol,
             const char* check, const qv_complex* x, qv_complex* y, char* errbuf, int* ierr, int check_len,
             int errbuf_len) {
    return lower_product<Member::Xs, F11xsfFailures, kDuplicateZp>(n, nnz, a, irow, icol, check, x, y, errbuf, ierr,
                                                                    check_len, errbuf_len);
}

// ---- transposed-product drivers
void f11xazn_(const int* n, const int* nnz, const double* a, const int* irow, const int* icol, const double* x,
              double* y) {
    scatter_product<Member::Xa>(*n, *nnz, a, irow, icol, x, y);
}
void f11xnzn_(const int* n, const int* nnz, const qv_complex* a, const int* irow, const int* icol,
              const qv_complex* x, qv_complex* y) {
    scatter_product<Member::Xn>(*n, *nnz, a, irow, icol, x, y);
}

// ---- parallel scatter workers
void f11xaxn_(const int* n, const int* nnz, const double* a, const int* irow, const int* icol, const double* x,
              double* y, double* work, const int* t, const int* n128, const int* d) {
    scatter_worker<Member::Xa>(*n, *nnz, a, irow, icol, x, y, work, *t, *n128, *d);
}
void f11xnxn_(const int* n, const int* nnz, const qv_complex* a, const int* irow, const int* icol,
              const qv_complex* x, qv_complex* y, qv_complex* work, const int* t, const int* n128, const int* d) {
    scatter_worker<Member::Xn>(*n, *nnz, a, irow, icol, x, y, work, *t, *n128, *d);
}
void f11xeyn_(const int* n, const int* nnz, const double* a, const int* irow, const int* icol, const double* x,
              double* y, double* work, const int* t, const int* n128, const int* d) {
    scatter_worker<Member::Xe>(*n, *nnz, a, irow, icol, x, y, work, *t, *n128, *d);
}
void f11xsyn_(const int* n, const int* nnz, const qv_complex* a, const int* irow, const int* icol,
              const qv_complex* x, qv_complex* y, qv_complex* work, const int* t, const int* n128, const int* d) {
    scatter_worker<Member::Xs>(*n, *nnz, a, irow, icol, x, y, work, *t, *n128, *d);
}

// ---- serial kernels
void f11xayn_(const int* n, const int* count, const double* a, const int* irow, const int* icol, const double* x,
              double* target) {
    scatter_kernel<double, false>(*n, *count, a, irow, icol, x, target);
}
void f11xnyn_(const int* n, const int* count, const qv_complex* a, const int* irow, const int* icol,
              const qv_complex* x, qv_complex* target) {
    scatter_kernel<cplx, true>(*n, *count, a, irow, icol, x, target);
}
void f11xezn_(const int* n, const int* count, const double* a, const int* irow, const int* icol, const double* x,
              double* target) {
    symmetric_kernel<double, false>(*n, *count, a, irow, icol, x, target);
}
void f11xszn_(const int* n, const int* count, const qv_complex* a, const int* irow, const int* icol,
              const qv_complex* x, qv_complex* target) {
    symmetric_kernel<cplx, true>(*n, *count, a, irow, icol, x, target);
}

}  // extern "C"
