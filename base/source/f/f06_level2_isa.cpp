// Unit-stride level-2 kernels for 2 (baseline SSE2), 4 (AVX2) and 8 (AVX-512)
// double lanes. A complex element occupies two lanes (real, imaginary); its
// product t*c is formed as (tr*cr - ti*ci, tr*ci + ti*cr) by one multiply of
// c by tr, one of c with its parts swapped by ti, and a subtract in the real
// lanes and an add in the imaginary lanes: the scalar formula, lane by lane.
#include "f06_level2_isa.hpp"
#include "qv/isa.hpp"

#include <type_traits>

#pragma GCC diagnostic ignored "-Wpsabi"

namespace qv::l2 {
namespace {

using idx = std::ptrdiff_t;
using cplx = std::complex<double>;

template <int W>
struct V {
    typedef double type __attribute__((vector_size(W * sizeof(double))));
    typedef long long mask __attribute__((vector_size(W * sizeof(long long))));
};

template <class Vt>
[[gnu::always_inline]] inline Vt load(const double* p) {
    Vt v;
    __builtin_memcpy(&v, p, sizeof(Vt));
    return v;
}
template <class Vt>
[[gnu::always_inline]] inline void store(double* p, Vt v) {
    __builtin_memcpy(p, &v, sizeof(Vt));
}
template <class Vt>
[[gnu::always_inline]] inline Vt bcast(double a) {
    Vt v;
    for (unsigned k = 0; k < sizeof(Vt) / sizeof(double); ++k) v[k] = a;
    return v;
}

// Real: y := y +/- t[k]*c[k] for k = 0..NC-1, in k order. Four vectors of y
// are in flight, so that their chains through the columns overlap.
template <int W, int NC, bool Sub>
[[gnu::always_inline]] inline void daxpy_body(idx n, const double* t, const double* const* c, double* y) {
    using Vt = typename V<W>::type;
    constexpr int U = 4;
    Vt vt[NC];
#pragma GCC unroll 4
    for (int k = 0; k < NC; ++k) vt[k] = bcast<Vt>(t[k]);
    idx i = 0;
    for (; i + U * W <= n; i += U * W) {
        Vt v[U];
#pragma GCC unroll 4
        for (int u = 0; u < U; ++u) v[u] = load<Vt>(y + i + u * W);
#pragma GCC unroll 4
        for (int k = 0; k < NC; ++k) {
#pragma GCC unroll 4
            for (int u = 0; u < U; ++u) {
                const Vt p = vt[k] * load<Vt>(c[k] + i + u * W);
                v[u] = Sub ? v[u] - p : v[u] + p;
            }
        }
#pragma GCC unroll 4
        for (int u = 0; u < U; ++u) store(y + i + u * W, v[u]);
    }
    for (; i + W <= n; i += W) {
        Vt v = load<Vt>(y + i);
#pragma GCC unroll 4
        for (int k = 0; k < NC; ++k) {
            const Vt p = vt[k] * load<Vt>(c[k] + i);
            v = Sub ? v - p : v + p;
        }
        store(y + i, v);
    }
    for (; i < n; ++i) {
        double v = y[i];
        for (int k = 0; k < NC; ++k) v = Sub ? v - t[k] * c[k][i] : v + t[k] * c[k][i];
        y[i] = v;
    }
}

// The scalar ends of the complex kernels run in baseline code, never inlined
// into a target-specific function: there GCC would contract the complex
// products into fused multiply-adds despite -ffp-contract=off.
[[gnu::noinline]] void zaxpy_tail(idx from, idx n, int nc, bool sub, const cplx* t, const cplx* const* c,
                                  cplx* yc) {
    for (idx e = from; e < n; ++e) {
        double re = yc[e].real(), im = yc[e].imag();
        for (int k = 0; k < nc; ++k) {
            const double cr = c[k][e].real(), ci = c[k][e].imag();
            const double pr = t[k].real() * cr - t[k].imag() * ci, pi = t[k].real() * ci + t[k].imag() * cr;
            if (sub)
                re = re - pr, im = im - pi;
            else
                re = re + pr, im = im + pi;
        }
        yc[e] = cplx(re, im);
    }
}

[[gnu::noinline]] void zdots8_base(idx len, const cplx* const* c, const cplx* x, cplx* t, bool sub, bool down,
                                   bool conj) {
    for (idx n = 0; n < len; ++n) {
        const idx i = down ? len - 1 - n : n;
        const double xr = x[i].real(), xi = x[i].imag();
        for (int k = 0; k < 8; ++k) {
            const double ar = c[k][i].real(), ai = conj ? -c[k][i].imag() : c[k][i].imag();
            const double pr = ar * xr - ai * xi, pi = ar * xi + ai * xr;
            t[k] = sub ? cplx(t[k].real() - pr, t[k].imag() - pi) : cplx(t[k].real() + pr, t[k].imag() + pi);
        }
    }
}

// Complex, on interleaved parts; W lanes hold W/2 elements.
template <int W, bool Sub, class Vt, class M>
[[gnu::always_inline]] inline Vt zstep(Vt v, Vt tr, Vt ti, Vt ck, M swap, M even) {
    const Vt p1 = tr * ck, p2 = ti * __builtin_shuffle(ck, swap);
    const Vt p = __builtin_shuffle(p1 - p2, p1 + p2, even);
    return Sub ? v - p : v + p;
}

template <int W, int NC, bool Sub>
[[gnu::always_inline]] inline void zaxpy_body(idx n, const cplx* t, const cplx* const* c, cplx* yc) {
    using Vt = typename V<W>::type;
    using M = typename V<W>::mask;
    constexpr int U = 4;
    M swap, even;
    for (int l = 0; l < W; ++l) swap[l] = l ^ 1, even[l] = (l & 1) ? W + l : l;
    Vt tr[NC], ti[NC];
    const double* cd[NC];
#pragma GCC unroll 4
    for (int k = 0; k < NC; ++k) {
        tr[k] = bcast<Vt>(t[k].real()), ti[k] = bcast<Vt>(t[k].imag());
        cd[k] = reinterpret_cast<const double*>(c[k]);
    }
    double* y = reinterpret_cast<double*>(yc);
    const idx len = 2 * n;
    idx i = 0;
    for (; i + U * W <= len; i += U * W) {
        Vt v[U];
#pragma GCC unroll 4
        for (int u = 0; u < U; ++u) v[u] = load<Vt>(y + i + u * W);
#pragma GCC unroll 4
        for (int k = 0; k < NC; ++k) {
#pragma GCC unroll 4
            for (int u = 0; u < U; ++u)
                v[u] = zstep<W, Sub>(v[u], tr[k], ti[k], load<Vt>(cd[k] + i + u * W), swap, even);
        }
#pragma GCC unroll 4
        for (int u = 0; u < U; ++u) store(y + i + u * W, v[u]);
    }
    for (; i + W <= len; i += W) {
        Vt v = load<Vt>(y + i);
#pragma GCC unroll 4
        for (int k = 0; k < NC; ++k) v = zstep<W, Sub>(v, tr[k], ti[k], load<Vt>(cd[k] + i), swap, even);
        store(y + i, v);
    }
    zaxpy_tail(i / 2, n, NC, Sub, t, c, yc);
}

// Transposes W vectors of W lanes: q[r] lane k = p[k] lane r.
template <int W, class Vt>
[[gnu::always_inline]] inline void transpose(Vt* p, Vt* q) {
    using M = typename V<W>::mask;
    if constexpr (W == 4) {
        const M lo{0, 4, 2, 6}, hi{1, 5, 3, 7}, l2{0, 1, 4, 5}, h2{2, 3, 6, 7};
        const Vt a0 = __builtin_shuffle(p[0], p[1], lo), a1 = __builtin_shuffle(p[0], p[1], hi);
        const Vt a2 = __builtin_shuffle(p[2], p[3], lo), a3 = __builtin_shuffle(p[2], p[3], hi);
        q[0] = __builtin_shuffle(a0, a2, l2), q[2] = __builtin_shuffle(a0, a2, h2);
        q[1] = __builtin_shuffle(a1, a3, l2), q[3] = __builtin_shuffle(a1, a3, h2);
    } else {
        const M lo{0, 8, 2, 10, 4, 12, 6, 14}, hi{1, 9, 3, 11, 5, 13, 7, 15};
        const M l2{0, 1, 8, 9, 4, 5, 12, 13}, h2{2, 3, 10, 11, 6, 7, 14, 15};
        const M l4{0, 1, 2, 3, 8, 9, 10, 11}, h4{4, 5, 6, 7, 12, 13, 14, 15};
        Vt a[8], b[8];
#pragma GCC unroll 8
        for (int k = 0; k < 8; k += 2)
            a[k] = __builtin_shuffle(p[k], p[k + 1], lo), a[k + 1] = __builtin_shuffle(p[k], p[k + 1], hi);
#pragma GCC unroll 8
        for (int g = 0; g < 8; g += 4) {
            b[g] = __builtin_shuffle(a[g], a[g + 2], l2), b[g + 2] = __builtin_shuffle(a[g], a[g + 2], h2);
            b[g + 1] = __builtin_shuffle(a[g + 1], a[g + 3], l2),
                  b[g + 3] = __builtin_shuffle(a[g + 1], a[g + 3], h2);
        }
#pragma GCC unroll 8
        for (int r = 0; r < 4; ++r)
            q[r] = __builtin_shuffle(b[r], b[r + 4], l4), q[r + 4] = __builtin_shuffle(b[r], b[r + 4], h4);
    }
}

// Eight columns in 8/W groups of W lanes; rows in blocks of W, their
// products transposed so that each lane adds its column's terms in order.
template <int W, bool Sub, bool Down>
[[gnu::always_inline]] inline void ddots8_body(idx len, const double* const* c, const double* x, double* t) {
    using Vt = typename V<W>::type;
    constexpr int G = 8 / W;
    Vt acc[G];
#pragma GCC unroll 8
    for (int g = 0; g < G; ++g) acc[g] = load<Vt>(t + g * W);
    const idx nb = len / W;
    // Rows of the blocks: [0, nb*W) ascending, or [len - nb*W, len) descending.
    const idx base = Down ? len - nb * W : 0;
    for (idx b = 0; b < nb; ++b) {
        const idx i = Down ? base + (nb - 1 - b) * W : b * W;
        const Vt xv = load<Vt>(x + i);
#pragma GCC unroll 8
        for (int g = 0; g < G; ++g) {
            Vt p[W], q[W];
#pragma GCC unroll 8
            for (int k = 0; k < W; ++k) p[k] = load<Vt>(c[g * W + k] + i) * xv;
            transpose<W>(p, q);
#pragma GCC unroll 8
            for (int r = 0; r < W; ++r) {
                const Vt v = q[Down ? W - 1 - r : r];
                acc[g] = Sub ? acc[g] - v : acc[g] + v;
            }
        }
    }
#pragma GCC unroll 8
    for (int g = 0; g < G; ++g) store(t + g * W, acc[g]);
    const idx rest = len - nb * W;
    for (idx n = 0; n < rest; ++n) {
        const idx i = Down ? rest - 1 - n : nb * W + n;
        const double xi = x[i];
#pragma GCC unroll 8
        for (int k = 0; k < 8; ++k) t[k] = Sub ? t[k] - c[k][i] * xi : t[k] + c[k][i] * xi;
    }
}

void ddots8_base(idx len, const double* const* c, const double* x, double* t, bool sub, bool down) {
    for (idx n = 0; n < len; ++n) {
        const idx i = down ? len - 1 - n : n;
        const double xi = x[i];
        for (int k = 0; k < 8; ++k) t[k] = sub ? t[k] - c[k][i] * xi : t[k] + c[k][i] * xi;
    }
}

// Complex: eight columns in two groups of four; each element is a (real,
// imaginary) lane pair, so after a transpose of 128-bit blocks a zmm holds
// one row of four columns. The product a*x is (ar*xr - ai*xi, ar*xi + ai*xr)
// lane by lane, the scalar formula; conj negates ai first.
template <bool Sub, bool Down, bool Conj>
[[gnu::always_inline]] inline void zdots8_body(idx len, const cplx* const* c, const cplx* x, cplx* t) {
    using Vt = typename V<8>::type;
    using M = typename V<8>::mask;
    const M l2{0, 1, 8, 9, 4, 5, 12, 13}, h2{2, 3, 10, 11, 6, 7, 14, 15};
    const M l4{0, 1, 2, 3, 8, 9, 10, 11}, h4{4, 5, 6, 7, 12, 13, 14, 15};
    const M swap{1, 0, 3, 2, 5, 4, 7, 6}, even{0, 9, 2, 11, 4, 13, 6, 15};
    Vt acc[2] = {load<Vt>(reinterpret_cast<const double*>(t)), load<Vt>(reinterpret_cast<const double*>(t + 4))};
    const idx nb = len / 4;
    const idx base = Down ? len - nb * 4 : 0;
    for (idx b = 0; b < nb; ++b) {
        const idx i = Down ? base + (nb - 1 - b) * 4 : b * 4;
        Vt R[2][4];
#pragma GCC unroll 2
        for (int g = 0; g < 2; ++g) {
            Vt L[4], a[4];
#pragma GCC unroll 4
            for (int k = 0; k < 4; ++k) L[k] = load<Vt>(reinterpret_cast<const double*>(c[4 * g + k] + i));
            a[0] = __builtin_shuffle(L[0], L[1], l2), a[1] = __builtin_shuffle(L[0], L[1], h2);
            a[2] = __builtin_shuffle(L[2], L[3], l2), a[3] = __builtin_shuffle(L[2], L[3], h2);
            R[g][0] = __builtin_shuffle(a[0], a[2], l4), R[g][2] = __builtin_shuffle(a[0], a[2], h4);
            R[g][1] = __builtin_shuffle(a[1], a[3], l4), R[g][3] = __builtin_shuffle(a[1], a[3], h4);
        }
#pragma GCC unroll 4
        for (int q = 0; q < 4; ++q) {
            const int r = Down ? 3 - q : q;
            const Vt xr = bcast<Vt>(x[i + r].real()), xi = bcast<Vt>(x[i + r].imag());
#pragma GCC unroll 2
            for (int g = 0; g < 2; ++g) {
                Vt A = R[g][r];
                if (Conj) A = __builtin_shuffle(A, -A, even);
                const Vt p1 = A * xr, p2 = __builtin_shuffle(A, swap) * xi;
                const Vt p = __builtin_shuffle(p1 - p2, p1 + p2, even);
                acc[g] = Sub ? acc[g] - p : acc[g] + p;
            }
        }
    }
    store(reinterpret_cast<double*>(t), acc[0]);
    store(reinterpret_cast<double*>(t + 4), acc[1]);
    // The rest: the first elements downwards, or the last ones upwards.
    const idx rest = len - nb * 4, from = Down ? 0 : nb * 4;
    const cplx* cs[8];
    for (int k = 0; k < 8; ++k) cs[k] = c[k] + from;
    zdots8_base(rest, cs, x + from, t, Sub, Down, Conj);
}

// Each kernel's flags chosen once, the body inlined into each target
// function below so that it is compiled for that target (a lambda or a
// plain template would not inherit it).
template <int W>
[[gnu::always_inline]] inline void ddots8_any(idx len, const double* const* c, const double* x, double* t, bool sub,
                                             bool down) {
    if (sub)
        down ? ddots8_body<W, true, true>(len, c, x, t) : ddots8_body<W, true, false>(len, c, x, t);
    else
        down ? ddots8_body<W, false, true>(len, c, x, t) : ddots8_body<W, false, false>(len, c, x, t);
}

[[gnu::always_inline]] inline void zdots8_any(idx len, const cplx* const* c, const cplx* x, cplx* t, bool sub,
                                             bool down, bool conj) {
    if (sub) {
        if (down)
            conj ? zdots8_body<true, true, true>(len, c, x, t) : zdots8_body<true, true, false>(len, c, x, t);
        else
            conj ? zdots8_body<true, false, true>(len, c, x, t) : zdots8_body<true, false, false>(len, c, x, t);
    } else {
        if (down)
            conj ? zdots8_body<false, true, true>(len, c, x, t) : zdots8_body<false, true, false>(len, c, x, t);
        else
            conj ? zdots8_body<false, false, true>(len, c, x, t) : zdots8_body<false, false, false>(len, c, x, t);
    }
}

// The axpy body of T with the column count (1 to 4; more counts as 4) and
// the sign as template arguments.
template <int W, bool Sub, int NC, class T>
[[gnu::always_inline]] inline void axpy_body(idx n, const T* t, const T* const* c, T* y) {
    if constexpr (std::is_same_v<T, double>)
        daxpy_body<W, NC, Sub>(n, t, c, y);
    else
        zaxpy_body<W, NC, Sub>(n, t, c, y);
}
template <int W, bool Sub, class T>
[[gnu::always_inline]] inline void axpy_nc(idx n, int nc, const T* t, const T* const* c, T* y) {
    switch (nc) {
        case 1: return axpy_body<W, Sub, 1>(n, t, c, y);
        case 2: return axpy_body<W, Sub, 2>(n, t, c, y);
        case 3: return axpy_body<W, Sub, 3>(n, t, c, y);
        default: return axpy_body<W, Sub, 4>(n, t, c, y);
    }
}
template <int W, class T>
[[gnu::always_inline]] inline void axpy_any(idx n, int nc, const T* t, const T* const* c, T* y, bool sub) {
    sub ? axpy_nc<W, true>(n, nc, t, c, y) : axpy_nc<W, false>(n, nc, t, c, y);
}

#define QV_AVX2 [[gnu::target("avx2")]]
#define QV_AVX512 [[gnu::target("avx512f,avx512vl")]]
QV_AVX2 void ddots8_avx2(idx len, const double* const* c, const double* x, double* t, bool sub, bool down) {
    ddots8_any<4>(len, c, x, t, sub, down);
}
QV_AVX512 void ddots8_avx512(idx len, const double* const* c, const double* x, double* t, bool sub, bool down) {
    ddots8_any<8>(len, c, x, t, sub, down);
}
QV_AVX512 void zdots8_avx512(idx len, const cplx* const* c, const cplx* x, cplx* t, bool sub, bool down,
                             bool conj) {
    zdots8_any(len, c, x, t, sub, down, conj);
}
template <class T>
void axpy_base(idx n, int nc, const T* t, const T* const* c, T* y, bool sub) {
    axpy_any<2>(n, nc, t, c, y, sub);
}
template <class T>
QV_AVX2 void axpy_avx2(idx n, int nc, const T* t, const T* const* c, T* y, bool sub) {
    axpy_any<4>(n, nc, t, c, y, sub);
}
template <class T>
QV_AVX512 void axpy_avx512(idx n, int nc, const T* t, const T* const* c, T* y, bool sub) {
    axpy_any<8>(n, nc, t, c, y, sub);
}
#undef QV_AVX2
#undef QV_AVX512

constexpr IsaTables<Kernels> kTables{
    {{ddots8_base, zdots8_base}, {axpy_base<double>}, {axpy_base<cplx>}},
    {{ddots8_avx2, zdots8_base}, {axpy_avx2<double>}, {axpy_avx2<cplx>}},
    {{ddots8_avx512, zdots8_avx512}, {axpy_avx512<double>}, {axpy_avx512<cplx>}},
};

}  // namespace

const Kernels& kernels() { return kTables.current(); }

}  // namespace qv::l2
