// Unit-stride kernels of the real vector operations, one body per operation
// instantiated for 2 (baseline SSE2), 4 (AVX2) and 8 (AVX-512) lanes. Lanes
// only ever hold independent elements, and every element is computed with the
// same operations in the same order as the scalar tail, so all paths agree bit
// for bit. The sums add their terms one at a time in element order.
#include "qv/f06_real.hpp"
#include "qv/isa.hpp"

#include <type_traits>

// The lane helpers below are always inlined into their target-specific
// callers; no vector crosses a call boundary.
#pragma GCC diagnostic ignored "-Wpsabi"

namespace qv::f06 {
namespace {

template <class T, int W> struct Vec {
    typedef T type __attribute__((vector_size(W * sizeof(T))));
};

template <class V, class T> [[gnu::always_inline]] inline V load(const T* p) {
    V v;
    __builtin_memcpy(&v, p, sizeof(V));
    return v;
}
template <class V, class T> [[gnu::always_inline]] inline void store(T* p, V v) {
    __builtin_memcpy(p, &v, sizeof(V));
}
// Stores that never straddle a cache line: the element-wise kernels run a
// scalar prologue up to the first vector boundary of their output.
template <class V, class T> [[gnu::always_inline]] inline bool aligned(const T* p) {
    return reinterpret_cast<std::uintptr_t>(p) % sizeof(V) == 0;
}
template <class V, class T> [[gnu::always_inline]] inline V bcast(T a) {
    V v;
    for (unsigned k = 0; k < sizeof(V) / sizeof(T); ++k) v[k] = a;
    return v;
}

// y := x*a + y
template <class T, int W> [[gnu::always_inline]] inline void axpy_body(std::int64_t n, T a, const T* x, T* y) {
    using V = typename Vec<T, W>::type;
    const V va = bcast<V>(a);
    std::int64_t i = 0;
    for (; i < n && !aligned<V>(y + i); ++i) y[i] = x[i] * a + y[i];
    for (; i + 4 * W <= n; i += 4 * W) {
        V x0 = load<V>(x + i), x1 = load<V>(x + i + W), x2 = load<V>(x + i + 2 * W), x3 = load<V>(x + i + 3 * W);
        V y0 = load<V>(y + i), y1 = load<V>(y + i + W), y2 = load<V>(y + i + 2 * W), y3 = load<V>(y + i + 3 * W);
        store(y + i, x0 * va + y0);
        store(y + i + W, x1 * va + y1);
        store(y + i + 2 * W, x2 * va + y2);
        store(y + i + 3 * W, x3 * va + y3);
    }
    for (; i + W <= n; i += W) store(y + i, load<V>(x + i) * va + load<V>(y + i));
    for (; i < n; ++i) y[i] = x[i] * a + y[i];
}

// y := x*a (y may be x itself: each element is read before it is stored)
template <class T, int W> [[gnu::always_inline]] inline void copy_scaled_body(std::int64_t n, T a, const T* x, T* y) {
    using V = typename Vec<T, W>::type;
    const V va = bcast<V>(a);
    std::int64_t i = 0;
    for (; i < n && !aligned<V>(y + i); ++i) y[i] = x[i] * a;
    for (; i + 4 * W <= n; i += 4 * W) {
        store(y + i, load<V>(x + i) * va);
        store(y + i + W, load<V>(x + i + W) * va);
        store(y + i + 2 * W, load<V>(x + i + 2 * W) * va);
        store(y + i + 3 * W, load<V>(x + i + 3 * W) * va);
    }
    for (; i + W <= n; i += W) store(y + i, load<V>(x + i) * va);
    for (; i < n; ++i) y[i] = x[i] * a;
}

// x := x*a
template <class T, int W> [[gnu::always_inline]] inline void scal_body(std::int64_t n, T a, T* x) {
    copy_scaled_body<T, W>(n, a, x, x);
}

// Sign flip on the bit pattern (integer lanes, so NaN payloads pass intact).
template <class T, int W> [[gnu::always_inline]] inline void neg_body(std::int64_t n, T* x) {
    using U = std::conditional_t<sizeof(T) == 8, std::uint64_t, std::uint32_t>;
    constexpr int L = W * 8 / int(sizeof(T));
    using V = typename Vec<U, L>::type;
    const V m = bcast<V>(U(U(1) << (8 * sizeof(T) - 1)));
    std::int64_t i = 0;
    for (; i + 2 * L <= n; i += 2 * L) {
        store(x + i, load<V>(x + i) ^ m);
        store(x + i + L, load<V>(x + i + L) ^ m);
    }
    for (; i + L <= n; i += L) store(x + i, load<V>(x + i) ^ m);
    for (; i < n; ++i) x[i] = flip_sign(x[i]);
}

template <int W> [[gnu::always_inline]] inline void fill_body(std::int64_t n, double c, double* x) {
    using V = typename Vec<double, W>::type;
    // +0 is all zero bits: the C library's clear is the fastest store loop
    // there is (it bypasses the caches for long vectors).
    if (n <= 0) return;
    std::uint64_t cb;
    __builtin_memcpy(&cb, &c, 8);
    if (cb == 0) {
        __builtin_memset(x, 0, static_cast<std::size_t>(n) * 8);
        return;
    }
    const V vc = bcast<V>(c);
    std::int64_t i = 0;
    // Whole-line stores: step to a vector boundary first.
    for (; i < n && !aligned<V>(x + i); ++i) x[i] = c;
    for (; i + 4 * W <= n; i += 4 * W) {
        store(x + i, vc);
        store(x + i + W, vc);
        store(x + i + 2 * W, vc);
        store(x + i + 3 * W, vc);
    }
    for (; i + W <= n; i += W) store(x + i, vc);
    for (; i < n; ++i) x[i] = c;
}

// Exchange, as bit patterns.
template <class T, int W> [[gnu::always_inline]] inline void swap_body(std::int64_t n, T* x, T* y) {
    using V = typename Vec<T, W>::type;
    std::int64_t i = 0;
    for (; i + 2 * W <= n; i += 2 * W) {
        V a0 = load<V>(x + i), a1 = load<V>(x + i + W);
        V b0 = load<V>(y + i), b1 = load<V>(y + i + W);
        store(x + i, b0);
        store(x + i + W, b1);
        store(y + i, a0);
        store(y + i + W, a1);
    }
    for (; i + W <= n; i += W) {
        V a = load<V>(x + i), b = load<V>(y + i);
        store(x + i, b);
        store(y + i, a);
    }
    for (; i < n; ++i) {
        T t = x[i];
        x[i] = y[i];
        y[i] = t;
    }
}

// x := c*x + s*y, y := c*y - s*x (old values)
template <int W> [[gnu::always_inline]] inline void rot_body(std::int64_t n, double* x, double* y, double c,
                                                             double s) {
    using V = typename Vec<double, W>::type;
    const V vc = bcast<V>(c), vs = bcast<V>(s);
    std::int64_t i = 0;
    for (; i < n && !aligned<V>(x + i); ++i) {
        const double xi = x[i], yi = y[i];
        x[i] = c * xi + s * yi;
        y[i] = c * yi - s * xi;
    }
    for (; i + 2 * W <= n; i += 2 * W) {
        V x0 = load<V>(x + i), x1 = load<V>(x + i + W);
        V y0 = load<V>(y + i), y1 = load<V>(y + i + W);
        store(x + i, vc * x0 + vs * y0);
        store(x + i + W, vc * x1 + vs * y1);
        store(y + i, vc * y0 - vs * x0);
        store(y + i + W, vc * y1 - vs * x1);
    }
    for (; i + W <= n; i += W) {
        V xv = load<V>(x + i), yv = load<V>(y + i);
        store(x + i, vc * xv + vs * yv);
        store(y + i, vc * yv - vs * xv);
    }
    for (; i < n; ++i) {
        const double xi = x[i], yi = y[i];
        x[i] = c * xi + s * yi;
        y[i] = c * yi - s * xi;
    }
}

// One accumulator, products rounded then added in element order. The adds
// form the critical path; the loads and multiplies run ahead of them, in
// lanes, four elements at a time.
template <int W> [[gnu::always_inline]] inline double dot_body(std::int64_t n, const double* x, const double* y) {
    using V = typename Vec<double, W>::type;
    double s = 0.0;
    std::int64_t i = 0;
    for (; i + 2 * W <= n; i += 2 * W) {
        const V p0 = load<V>(x + i) * load<V>(y + i);
        const V p1 = load<V>(x + i + W) * load<V>(y + i + W);
        for (int k = 0; k < W; ++k) s = s + p0[k];
        for (int k = 0; k < W; ++k) s = s + p1[k];
    }
    for (; i < n; ++i) s = s + x[i] * y[i];
    return s;
}

template <int W> [[gnu::always_inline]] inline double asum_body(std::int64_t n, const double* x) {
    using V = typename Vec<double, W>::type;
    using M = typename Vec<std::int64_t, W>::type;
    const M mag = bcast<M>(std::int64_t(0x7fffffffffffffffLL));
    double s = 0.0;
    std::int64_t i = 0;
    for (; i + 2 * W <= n; i += 2 * W) {
        M b0 = load<M>(reinterpret_cast<const std::int64_t*>(x + i)) & mag;
        M b1 = load<M>(reinterpret_cast<const std::int64_t*>(x + i + W)) & mag;
        const V a0 = (V)b0, a1 = (V)b1;
        for (int k = 0; k < W; ++k) s = s + a0[k];
        for (int k = 0; k < W; ++k) s = s + a1[k];
    }
    for (; i < n; ++i) s = s + std::fabs(x[i]);
    return s;
}

void dsumsq_scalar(std::int64_t n, const double* x, double& scal, double& sumsq) {
    double sc = scal, sq = sumsq;
    for (std::int64_t i = 0; i < n; ++i)
        if (x[i] != 0.0) sumsq_step(std::fabs(x[i]), sc, sq);
    scal = sc;
    sumsq = sq;
}

// Scaled sum of squares in blocks. While no element of a block exceeds the
// current scale, the scale stays fixed through the block and every nonzero
// element contributes (|x|/scal)^2 to the sum: those quotients and squares
// are formed in lanes, zeros become -0 (which leaves any sum unchanged, as
// skipping does), and the terms are added in element order. A block that
// would raise the scale runs element by element.
template <int W> [[gnu::always_inline]] inline void sumsq_body(std::int64_t n, const double* x, double& scal,
                                                               double& sumsq) {
    using V = typename Vec<double, W>::type;
    using M = typename Vec<std::int64_t, W>::type;
    constexpr int B = 4 * W;
    double sc = scal, sq = sumsq;
    const M mag = bcast<M>(std::int64_t(0x7fffffffffffffffLL));
    const V negzero = bcast<V>(-0.0);
    const V zero = bcast<V>(0.0);
    std::int64_t i = 0;
    for (; i + B <= n; i += B) {
        const V vs = bcast<V>(sc);
        V a[4];
        M over = {};
        for (int k = 0; k < 4; ++k) {
            M bits = load<M>(reinterpret_cast<const std::int64_t*>(x + i + k * W)) & mag;
            a[k] = (V)bits;
            over |= (a[k] > vs);
        }
        std::int64_t any = 0;
        for (int k = 0; k < W; ++k) any |= over[k];
        if (any) {
            for (int k = 0; k < B; ++k)
                if (x[i + k] != 0.0) sumsq_step(std::fabs(x[i + k]), sc, sq);
            continue;
        }
        for (int k = 0; k < 4; ++k) {
            const V r = a[k] / vs;
            const V q = (a[k] == zero) ? negzero : r * r;
            for (int l = 0; l < W; ++l) sq = sq + q[l];
        }
    }
    for (; i < n; ++i)
        if (x[i] != 0.0) sumsq_step(std::fabs(x[i]), sc, sq);
    scal = sc;
    sumsq = sq;
}

void daxpy_base(std::int64_t n, double a, const double* x, double* y) { axpy_body<double, 2>(n, a, x, y); }
void saxpy_base(std::int64_t n, float a, const float* x, float* y) { axpy_body<float, 4>(n, a, x, y); }
void dscal_base(std::int64_t n, double a, double* x) { scal_body<double, 2>(n, a, x); }
void sscal_base(std::int64_t n, float a, float* x) { scal_body<float, 4>(n, a, x); }
void dneg_base(std::int64_t n, double* x) { neg_body<double, 2>(n, x); }
void sneg_base(std::int64_t n, float* x) { neg_body<float, 2>(n, x); }
void dfill_base(std::int64_t n, double c, double* x) { fill_body<2>(n, c, x); }
void dswap_base(std::int64_t n, double* x, double* y) { swap_body<double, 2>(n, x, y); }
void sswap_base(std::int64_t n, float* x, float* y) { swap_body<float, 4>(n, x, y); }
void drot_base(std::int64_t n, double* x, double* y, double c, double s) { rot_body<2>(n, x, y, c, s); }
void dcopy_scaled_base(std::int64_t n, double a, const double* x, double* y) {
    copy_scaled_body<double, 2>(n, a, x, y);
}
double ddot_base(std::int64_t n, const double* x, const double* y) { return dot_body<2>(n, x, y); }
double dasum_base(std::int64_t n, const double* x) { return asum_body<2>(n, x); }

#define QV_AVX2 [[gnu::target("avx2")]]
QV_AVX2 void daxpy_avx2(std::int64_t n, double a, const double* x, double* y) { axpy_body<double, 4>(n, a, x, y); }
QV_AVX2 void saxpy_avx2(std::int64_t n, float a, const float* x, float* y) { axpy_body<float, 8>(n, a, x, y); }
QV_AVX2 void dscal_avx2(std::int64_t n, double a, double* x) { scal_body<double, 4>(n, a, x); }
QV_AVX2 void sscal_avx2(std::int64_t n, float a, float* x) { scal_body<float, 8>(n, a, x); }
QV_AVX2 void dneg_avx2(std::int64_t n, double* x) { neg_body<double, 4>(n, x); }
QV_AVX2 void sneg_avx2(std::int64_t n, float* x) { neg_body<float, 4>(n, x); }
QV_AVX2 void dfill_avx2(std::int64_t n, double c, double* x) { fill_body<4>(n, c, x); }
QV_AVX2 void dswap_avx2(std::int64_t n, double* x, double* y) { swap_body<double, 4>(n, x, y); }
QV_AVX2 void sswap_avx2(std::int64_t n, float* x, float* y) { swap_body<float, 8>(n, x, y); }
QV_AVX2 void drot_avx2(std::int64_t n, double* x, double* y, double c, double s) { rot_body<4>(n, x, y, c, s); }
QV_AVX2 void dcopy_scaled_avx2(std::int64_t n, double a, const double* x, double* y) {
    copy_scaled_body<double, 4>(n, a, x, y);
}
QV_AVX2 double ddot_avx2(std::int64_t n, const double* x, const double* y) { return dot_body<4>(n, x, y); }
QV_AVX2 double dasum_avx2(std::int64_t n, const double* x) { return asum_body<4>(n, x); }
QV_AVX2 void dsumsq_avx2(std::int64_t n, const double* x, double& scal, double& sumsq) {
    sumsq_body<4>(n, x, scal, sumsq);
}
#undef QV_AVX2

#define QV_AVX512 [[gnu::target("avx512f,avx512vl")]]
QV_AVX512 void daxpy_avx512(std::int64_t n, double a, const double* x, double* y) {
    axpy_body<double, 8>(n, a, x, y);
}
QV_AVX512 void saxpy_avx512(std::int64_t n, float a, const float* x, float* y) { axpy_body<float, 16>(n, a, x, y); }
QV_AVX512 void dscal_avx512(std::int64_t n, double a, double* x) { scal_body<double, 8>(n, a, x); }
QV_AVX512 void sscal_avx512(std::int64_t n, float a, float* x) { scal_body<float, 16>(n, a, x); }
QV_AVX512 void dneg_avx512(std::int64_t n, double* x) { neg_body<double, 8>(n, x); }
QV_AVX512 void sneg_avx512(std::int64_t n, float* x) { neg_body<float, 8>(n, x); }
QV_AVX512 void dfill_avx512(std::int64_t n, double c, double* x) { fill_body<8>(n, c, x); }
QV_AVX512 void dswap_avx512(std::int64_t n, double* x, double* y) { swap_body<double, 8>(n, x, y); }
QV_AVX512 void sswap_avx512(std::int64_t n, float* x, float* y) { swap_body<float, 16>(n, x, y); }
QV_AVX512 void drot_avx512(std::int64_t n, double* x, double* y, double c, double s) {
    rot_body<8>(n, x, y, c, s);
}
QV_AVX512 void dcopy_scaled_avx512(std::int64_t n, double a, const double* x, double* y) {
    copy_scaled_body<double, 8>(n, a, x, y);
}
QV_AVX512 double ddot_avx512(std::int64_t n, const double* x, const double* y) { return dot_body<8>(n, x, y); }
QV_AVX512 double dasum_avx512(std::int64_t n, const double* x) { return asum_body<8>(n, x); }
QV_AVX512 void dsumsq_avx512(std::int64_t n, const double* x, double& scal, double& sumsq) {
    sumsq_body<8>(n, x, scal, sumsq);
}
#undef QV_AVX512

constexpr RealKernels kBase{daxpy_base, saxpy_base, dscal_base,        sscal_base, dneg_base,
                            sneg_base,  dfill_base, dswap_base,        sswap_base, drot_base,
                            dcopy_scaled_base,      ddot_base,         dasum_base, dsumsq_scalar};
constexpr RealKernels kAvx2{daxpy_avx2, saxpy_avx2, dscal_avx2,        sscal_avx2, dneg_avx2,
                            sneg_avx2,  dfill_avx2, dswap_avx2,        sswap_avx2, drot_avx2,
                            dcopy_scaled_avx2,      ddot_avx2,         dasum_avx2, dsumsq_avx2};
constexpr RealKernels kAvx512{daxpy_avx512, saxpy_avx512, dscal_avx512,  sscal_avx512, dneg_avx512,
                              sneg_avx512,  dfill_avx512, dswap_avx512,  sswap_avx512, drot_avx512,
                              dcopy_scaled_avx512,        ddot_avx512,   dasum_avx512, dsumsq_avx512};

}  // namespace

const RealKernels& real_kernels() {
    static constexpr IsaTables<RealKernels> kTables{kBase, kAvx2, kAvx512};
    return kTables.current();
}

}  // namespace qv::f06
