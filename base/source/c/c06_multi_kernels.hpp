// One combining (real), splitting (Hermitian) or self-sorting (complex) step
// of the multiple-sequence transforms, for a factor F known when compiled
// (2 to 6, the f-point transform unrolled) or, with F = 0, for any prime f
// whose roots are read from the first position of each block of the table.
//
// Positions are formed in 64 bits. A pass views its buffer as P groups
// (contiguous within a group index j) of f K values; the twiddle of block r,
// position k of the factor's region is (c[(r-1)K + k], s[(r-1)K + k]).
#pragma once
#include <cstddef>

namespace qv::c06m {

using Index = std::ptrdiff_t;

// The roots exp(-2 pi i q / f), q = 0..f-1, of the factors 2 to 6.
template <int F>
struct Roots;
template <>
struct Roots<2> {
    static constexpr double re[2] = {1.0, -1.0};
    static constexpr double im[2] = {0.0, 0.0};
};
template <>
struct Roots<3> {
    static constexpr double re[3] = {1.0, -0.5, -0.5};
    static constexpr double im[3] = {0.0, -0.8660254037844386, 0.8660254037844386};
};
template <>
struct Roots<4> {
    static constexpr double re[4] = {1.0, 0.0, -1.0, 0.0};
    static constexpr double im[4] = {0.0, -1.0, 0.0, 1.0};
};
template <>
struct Roots<5> {
    static constexpr double re[5] = {1.0, 0.30901699437494745, -0.8090169943749475, -0.8090169943749475,
                                     0.30901699437494745};
    static constexpr double im[5] = {0.0, -0.9510565162951535, -0.5877852522924731, 0.5877852522924731,
                                     0.9510565162951535};
};
template <>
struct Roots<6> {
    static constexpr double re[6] = {1.0, 0.5, -0.5, -1.0, -0.5, 0.5};
    static constexpr double im[6] = {0.0, -0.8660254037844386, -0.8660254037844386, 0.0, 0.8660254037844386,
                                     0.8660254037844386};
};

// Root q (0 <= q < f) of a factor: the constants above, or the table.
template <int F>
struct Root {
    int f;
    Index k;
    const double* c;
    const double* s;
    double re(int q) const {
        if constexpr (F > 0) return Roots<F>::re[q];
        else return q == 0 ? 1.0 : c[(q - 1) * k];
    }
    double im(int q) const {
        if constexpr (F > 0) return Roots<F>::im[q];
        else return q == 0 ? 0.0 : s[(q - 1) * k];
    }
};

// Real data to Hermitian: the sub-spectra Y(r) of length K at j + P(r + f k)
// become the spectrum of length f K at j + P m, packed.
template <int F>
void real_step(const double* a, double* b, Index p, int fr, Index kk, const double* c, const double* s) {
    const int f = F > 0 ? F : fr;
    const Root<F> w{f, kk, c, s};
    const Index n = f * kk;
    auto put = [&](Index j, Index q, double re, double im) {
        if (q == 0 || 2 * q == n) b[j + p * q] = re;
        else if (2 * q < n) b[j + p * q] = re, b[j + p * (n - q)] = im;
        else b[j + p * (n - q)] = re, b[j + p * q] = -im;
    };
    for (Index k = 0; 2 * k <= kk; ++k) {
        const bool edge = k == 0 || 2 * k == kk;
        for (Index j = 0; j < p; ++j) {
            // T(r) = w(r, k) Y(r)(k), formed once per r when f is known.
            auto load = [&](int r, double& tr, double& ti) {
                const double yr = a[j + p * (r + f * k)];
                const double yi = edge ? 0.0 : a[j + p * (r + f * (kk - k))];
                if (k == 0 || r == 0) return void((tr = yr, ti = yi));
                const double wr = c[(r - 1) * kk + k], wi = s[(r - 1) * kk + k];
                tr = wr * yr - wi * yi;
                ti = wr * yi + wi * yr;
            };
            double tr[F > 0 ? F : 1], ti[F > 0 ? F : 1];
            if constexpr (F > 0)
                for (int r = 0; r < F; ++r) load(r, tr[r], ti[r]);
            for (int q = 0; q < f; ++q) {
                const Index m = k + kk * q;
                if (edge && 2 * m > n) continue;
                double zr = 0.0, zi = 0.0;
                for (int r = 0; r < f; ++r) {
                    double xr, xi;
                    if constexpr (F > 0) xr = tr[r], xi = ti[r];
                    else load(r, xr, xi);
                    const int e = static_cast<int>((static_cast<long long>(r) * q) % f);
                    const double er = w.re(e), ei = w.im(e);
                    zr += er * xr - ei * xi;
                    zi += er * xi + ei * xr;
                }
                put(j, m, zr, zi);
            }
        }
    }
}

// Hermitian to sub-sequences: element m of the packed sequence y of length
// f K at j + P m (self-conjugate elements at half value) becomes the
// sub-sequences u(r) of length K at j + P(r + f k), in the same convention.
template <int F>
void herm_step(const double* a, double* b, Index p, int fr, Index kk, const double* c, const double* s) {
    const int f = F > 0 ? F : fr;
    const Root<F> w{f, kk, c, s};
    const Index n = f * kk;
    for (Index k = 0; 2 * k <= kk; ++k) {
        const bool edge = k == 0 || 2 * k == kk;
        for (Index j = 0; j < p; ++j) {
            // y(m) in full from the packed, half-weight store.
            auto get = [&](Index m, double& yr, double& yi) {
                if (m == 0 || 2 * m == n) yr = 2.0 * a[j + p * m], yi = 0.0;
                else if (2 * m < n) yr = a[j + p * m], yi = a[j + p * (n - m)];
                else yr = a[j + p * (n - m)], yi = -a[j + p * m];
            };
            double yr[F > 0 ? F : 1], yi[F > 0 ? F : 1];
            if constexpr (F > 0)
                for (int q = 0; q < F; ++q) get(k + kk * q, yr[q], yi[q]);
            for (int r = 0; r < f; ++r) {
                double vr = 0.0, vi = 0.0;
                for (int q = 0; q < f; ++q) {
                    double xr, xi;
                    if constexpr (F > 0) xr = yr[q], xi = yi[q];
                    else get(k + kk * q, xr, xi);
                    const int e = static_cast<int>((static_cast<long long>(r) * q) % f);
                    const double er = w.re(e), ei = w.im(e);
                    vr += er * xr - ei * xi;
                    vi += er * xi + ei * xr;
                }
                if (edge) {
                    // u(r)(0) and u(r)(K/2) are real: the twiddle of K/2
                    // turns V(r) onto the real axis.
                    double ur = vr;
                    if (k != 0 && r != 0) {
                        const double wr = c[(r - 1) * kk + k], wi = s[(r - 1) * kk + k];
                        ur = wr * vr - wi * vi;
                    }
                    b[j + p * (r + f * k)] = 0.5 * ur;
                    continue;
                }
                double ur = vr, ui = vi;
                if (r != 0) {
                    const double wr = c[(r - 1) * kk + k], wi = s[(r - 1) * kk + k];
                    ur = wr * vr - wi * vi;
                    ui = wr * vi + wi * vr;
                }
                b[j + p * (r + f * k)] = ur;
                b[j + p * (r + f * (kk - k))] = ui;
            }
        }
    }
}

// Complex: a(p, q, s) at j + P q + P K s becomes
// b(j, r, q) = w(r, q) sum_s a(j, q, s) exp(-2 pi i r s / f) at j + P r + P f q.
template <int F>
void cplx_step(const double* xa, const double* ya, double* xb, double* yb, Index p, int fr, Index kk,
               const double* c, const double* s) {
    const int f = F > 0 ? F : fr;
    const Root<F> w{f, kk, c, s};
    const Index pk = p * kk;
    for (Index q = 0; q < kk; ++q) {
        for (Index j = 0; j < p; ++j) {
            const Index in = j + p * q;
            double ar[F > 0 ? F : 1], ai[F > 0 ? F : 1];
            if constexpr (F > 0)
                for (int t = 0; t < F; ++t) ar[t] = xa[in + pk * t], ai[t] = ya[in + pk * t];
            const Index out = j + p * f * q;
            for (int r = 0; r < f; ++r) {
                double vr = 0.0, vi = 0.0;
                for (int t = 0; t < f; ++t) {
                    double xr, xi;
                    if constexpr (F > 0) xr = ar[t], xi = ai[t];
                    else xr = xa[in + pk * t], xi = ya[in + pk * t];
                    const int e = static_cast<int>((static_cast<long long>(r) * t) % f);
                    const double er = w.re(e), ei = w.im(e);
                    vr += er * xr - ei * xi;
                    vi += er * xi + ei * xr;
                }
                if (q != 0 && r != 0) {
                    const double wr = c[(r - 1) * kk + q], wi = s[(r - 1) * kk + q];
                    const double tr = wr * vr - wi * vi;
                    vi = wr * vi + wi * vr;
                    vr = tr;
                }
                xb[out + p * r] = vr;
                yb[out + p * r] = vi;
            }
        }
    }
}

}  // namespace qv::c06m
