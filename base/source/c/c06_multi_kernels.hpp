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

// The f-point transform y(r) = sum_s a(s) exp(-2 pi i r s / f) written out
// for the factors 2 to 6 (sums, differences and the constants of each).
template <int F>
inline void dft(const double* ar, const double* ai, double* yr, double* yi);

template <>
inline void dft<2>(const double* ar, const double* ai, double* yr, double* yi) {
    yr[0] = ar[0] + ar[1], yi[0] = ai[0] + ai[1];
    yr[1] = ar[0] - ar[1], yi[1] = ai[0] - ai[1];
}

inline void dft3(double a0r, double a0i, double a1r, double a1i, double a2r, double a2i, double* yr, double* yi) {
    constexpr double v = 0.8660254037844386;
    const double sr = a1r + a2r, si = a1i + a2i;
    yr[0] = a0r + sr, yi[0] = a0i + si;
    const double tr = a0r - 0.5 * sr, ti = a0i - 0.5 * si;
    const double ur = v * (a1r - a2r), ui = v * (a1i - a2i);
    yr[1] = tr + ui, yi[1] = ti - ur;   // t - i u
    yr[2] = tr - ui, yi[2] = ti + ur;   // t + i u
}

template <>
inline void dft<3>(const double* ar, const double* ai, double* yr, double* yi) {
    dft3(ar[0], ai[0], ar[1], ai[1], ar[2], ai[2], yr, yi);
}

template <>
inline void dft<4>(const double* ar, const double* ai, double* yr, double* yi) {
    const double pr = ar[0] + ar[2], pi = ai[0] + ai[2], mr = ar[0] - ar[2], mi = ai[0] - ai[2];
    const double qr = ar[1] + ar[3], qi = ai[1] + ai[3], dr = ar[1] - ar[3], di = ai[1] - ai[3];
    yr[0] = pr + qr, yi[0] = pi + qi;
    yr[2] = pr - qr, yi[2] = pi - qi;
    yr[1] = mr + di, yi[1] = mi - dr;   // (a0 - a2) - i (a1 - a3)
    yr[3] = mr - di, yi[3] = mi + dr;   // (a0 - a2) + i (a1 - a3)
}

template <>
inline void dft<5>(const double* ar, const double* ai, double* yr, double* yi) {
    constexpr double c25 = 0.25, c1 = 0.5590169943749475, g = 0.9510565162951535, h = 0.6180339887498949;
    const double t1r = ar[1] + ar[4], t1i = ai[1] + ai[4], t2r = ar[2] + ar[3], t2i = ai[2] + ai[3];
    const double d1r = ar[1] - ar[4], d1i = ai[1] - ai[4], d2r = ar[2] - ar[3], d2i = ai[2] - ai[3];
    yr[0] = ar[0] + (t1r + t2r), yi[0] = ai[0] + (t1i + t2i);
    const double c0r = ar[0] - c25 * (t1r + t2r), c0i = ai[0] - c25 * (t1i + t2i);
    const double k1r = c1 * (t1r - t2r), k1i = c1 * (t1i - t2i);
    const double g1r = g * d1r, g1i = g * d1i, g2r = g * d2r, g2i = g * d2i;
    const double e1r = g1r + h * g2r, e1i = g1i + h * g2i;
    const double e2r = h * g1r - g2r, e2i = h * g1i - g2i;
    const double pr = c0r + k1r, pi = c0i + k1i, mr = c0r - k1r, mi = c0i - k1i;
    yr[1] = pr + e1i, yi[1] = pi - e1r;   // (c0 + c1) - i e1
    yr[4] = pr - e1i, yi[4] = pi + e1r;
    yr[2] = mr + e2i, yi[2] = mi - e2r;   // (c0 - c1) - i e2
    yr[3] = mr - e2i, yi[3] = mi + e2r;
}

template <>
inline void dft<6>(const double* ar, const double* ai, double* yr, double* yi) {
    double Ar[3], Ai[3], Br[3], Bi[3];
    dft3(ar[0], ai[0], ar[2], ai[2], ar[4], ai[4], Ar, Ai);
    dft3(ar[3], ai[3], ar[5], ai[5], ar[1], ai[1], Br, Bi);
    yr[0] = Ar[0] + Br[0], yi[0] = Ai[0] + Bi[0];
    yr[3] = Ar[0] - Br[0], yi[3] = Ai[0] - Bi[0];
    yr[1] = Ar[1] - Br[1], yi[1] = Ai[1] - Bi[1];
    yr[4] = Ar[1] + Br[1], yi[4] = Ai[1] + Bi[1];
    yr[2] = Ar[2] + Br[2], yi[2] = Ai[2] + Bi[2];
    yr[5] = Ar[2] - Br[2], yi[5] = Ai[2] - Bi[2];
}

// The butterflies 1 <= k < K/2 of a factor known when compiled: twiddles
// loaded once per k, no branch inside the loop over the groups, which runs
// innermost with unit stride. Element k + K q of a sequence of length f K
// lies in the lower half exactly when 2q < f.
template <int F>
inline void real_interior(const double* a, double* b, Index p, Index kk, Index k, const double* c,
                          const double* s) {
    const Index n = F * kk;
    double wr[F], wi[F];
    for (int r = 1; r < F; ++r) wr[r] = c[(r - 1) * kk + k], wi[r] = s[(r - 1) * kk + k];
    const double* re[F];
    const double* im[F];
    for (int r = 0; r < F; ++r) re[r] = a + p * (r + F * k), im[r] = a + p * (r + F * (kk - k));
    double* lo[F];
    double* hi[F];
    for (int q = 0; q < F; ++q) lo[q] = b + p * (k + kk * q), hi[q] = b + p * (n - k - kk * q);
    for (Index j = 0; j < p; ++j) {
        double tr[F], ti[F], zr[F], zi[F];
        tr[0] = re[0][j], ti[0] = im[0][j];
        for (int r = 1; r < F; ++r) {
            const double yr = re[r][j], yi = im[r][j];
            tr[r] = wr[r] * yr - wi[r] * yi;
            ti[r] = wr[r] * yi + wi[r] * yr;
        }
        dft<F>(tr, ti, zr, zi);
        for (int q = 0; q < F; ++q) {
            if (2 * q < F) lo[q][j] = zr[q], hi[q][j] = zi[q];
            else hi[q][j] = zr[q], lo[q][j] = -zi[q];
        }
    }
}

template <int F>
inline void herm_interior(const double* a, double* b, Index p, Index kk, Index k, const double* c,
                          const double* s) {
    const Index n = F * kk;
    double wr[F], wi[F];
    for (int r = 1; r < F; ++r) wr[r] = c[(r - 1) * kk + k], wi[r] = s[(r - 1) * kk + k];
    const double* lo[F];
    const double* hi[F];
    for (int q = 0; q < F; ++q) lo[q] = a + p * (k + kk * q), hi[q] = a + p * (n - k - kk * q);
    double* re[F];
    double* im[F];
    for (int r = 0; r < F; ++r) re[r] = b + p * (r + F * k), im[r] = b + p * (r + F * (kk - k));
    for (Index j = 0; j < p; ++j) {
        double yr[F], yi[F], vr[F], vi[F];
        for (int q = 0; q < F; ++q) {
            if (2 * q < F) yr[q] = lo[q][j], yi[q] = hi[q][j];
            else yr[q] = hi[q][j], yi[q] = -lo[q][j];
        }
        dft<F>(yr, yi, vr, vi);
        re[0][j] = vr[0], im[0][j] = vi[0];
        for (int r = 1; r < F; ++r) {
            re[r][j] = wr[r] * vr[r] - wi[r] * vi[r];
            im[r][j] = wr[r] * vi[r] + wi[r] * vr[r];
        }
    }
}

template <int F>
inline void cplx_interior(const double* xa, const double* ya, double* xb, double* yb, Index p, Index kk, Index q,
                          const double* c, const double* s) {
    double wr[F], wi[F];
    for (int r = 1; r < F; ++r) wr[r] = c[(r - 1) * kk + q], wi[r] = s[(r - 1) * kk + q];
    const Index in = p * q, pk = p * kk, out = p * F * q;
    for (Index j = 0; j < p; ++j) {
        double ar[F], ai[F], vr[F], vi[F];
        for (int t = 0; t < F; ++t) ar[t] = xa[in + j + pk * t], ai[t] = ya[in + j + pk * t];
        dft<F>(ar, ai, vr, vi);
        xb[out + j] = vr[0], yb[out + j] = vi[0];
        for (int r = 1; r < F; ++r) {
            xb[out + j + p * r] = wr[r] * vr[r] - wi[r] * vi[r];
            yb[out + j + p * r] = wr[r] * vi[r] + wi[r] * vr[r];
        }
    }
}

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
        if constexpr (F > 0) {
            if (!edge) {
                real_interior<F>(a, b, p, kk, k, c, s);
                continue;
            }
        }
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
            if constexpr (F > 0) {
                double tr[F], ti[F], zr[F], zi[F];
                for (int r = 0; r < F; ++r) load(r, tr[r], ti[r]);
                dft<F>(tr, ti, zr, zi);
                for (int q = 0; q < F; ++q) {
                    const Index m = k + kk * q;
                    if (!(edge && 2 * m > n)) put(j, m, zr[q], zi[q]);
                }
                continue;
            }
            for (int q = 0; q < f; ++q) {
                const Index m = k + kk * q;
                if (edge && 2 * m > n) continue;
                double zr = 0.0, zi = 0.0;
                for (int r = 0; r < f; ++r) {
                    double xr, xi;
                    load(r, xr, xi);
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
        if constexpr (F > 0) {
            if (!edge) {
                herm_interior<F>(a, b, p, kk, k, c, s);
                continue;
            }
        }
        for (Index j = 0; j < p; ++j) {
            // y(m) in full from the packed, half-weight store.
            auto get = [&](Index m, double& yr, double& yi) {
                if (m == 0 || 2 * m == n) yr = 2.0 * a[j + p * m], yi = 0.0;
                else if (2 * m < n) yr = a[j + p * m], yi = a[j + p * (n - m)];
                else yr = a[j + p * (n - m)], yi = -a[j + p * m];
            };
            double yr[F > 0 ? F : 1], yi[F > 0 ? F : 1], sr[F > 0 ? F : 1], si[F > 0 ? F : 1];
            if constexpr (F > 0) {
                for (int q = 0; q < F; ++q) get(k + kk * q, yr[q], yi[q]);
                dft<F>(yr, yi, sr, si);
            }
            for (int r = 0; r < f; ++r) {
                double vr = 0.0, vi = 0.0;
                if constexpr (F > 0) {
                    vr = sr[r], vi = si[r];
                } else {
                    for (int q = 0; q < f; ++q) {
                        double xr, xi;
                        get(k + kk * q, xr, xi);
                        const int e = static_cast<int>((static_cast<long long>(r) * q) % f);
                        const double er = w.re(e), ei = w.im(e);
                        vr += er * xr - ei * xi;
                        vi += er * xi + ei * xr;
                    }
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
        if constexpr (F > 0) {
            if (q > 0) {
                cplx_interior<F>(xa, ya, xb, yb, p, kk, q, c, s);
                continue;
            }
        }
        for (Index j = 0; j < p; ++j) {
            const Index in = j + p * q;
            double ar[F > 0 ? F : 1], ai[F > 0 ? F : 1], sr[F > 0 ? F : 1], si[F > 0 ? F : 1];
            if constexpr (F > 0) {
                for (int t = 0; t < F; ++t) ar[t] = xa[in + pk * t], ai[t] = ya[in + pk * t];
                dft<F>(ar, ai, sr, si);
            }
            const Index out = j + p * f * q;
            for (int r = 0; r < f; ++r) {
                double vr = 0.0, vi = 0.0;
                if constexpr (F > 0) {
                    vr = sr[r], vi = si[r];
                } else {
                    for (int t = 0; t < f; ++t) {
                        const double xr = xa[in + pk * t], xi = ya[in + pk * t];
                        const int e = static_cast<int>((static_cast<long long>(r) * t) % f);
                        const double er = w.re(e), ei = w.im(e);
                        vr += er * xr - ei * xi;
                        vi += er * xi + ei * xr;
                    }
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
