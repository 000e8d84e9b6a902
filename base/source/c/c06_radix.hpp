// Included inside each instruction-set namespace (no include guard).
// R-point butterflies y(k) = sum over r of z(r) exp(-2 pi i r k / R) in
// natural order, the rule by which each radix forms the powers of a twiddle
// factor from one sine-and-cosine pair, and the roots exp(2 pi i k / R) that
// turn the powers of a column into those of its partner column.
#include <cmath>

#include "c/c06_fft.hpp"
#include "qorvex/frame.h"

#ifndef QV_C06_NS
#define QV_C06_NS base
#endif

namespace qv::c06::QV_C06_NS {

struct Pair {   // (cosine, sine) of an angle
    double c, s;
};
inline Pair times(Pair a, Pair b) { return {a.c * b.c - a.s * b.s, a.s * b.c + a.c * b.s}; }
inline Pair doubled(Pair a) { return {a.c * a.c - a.s * a.s, 2.0 * a.s * a.c}; }

inline double two_pi() { return 2.0 * x01aafn_(); }
inline Pair angle(double theta) {
    Pair p;
    sincos(theta, &p.s, &p.c);
    return p;
}

// Natural, or bit-reversed for the radices that stand for grouped 2s.
template <int R>
inline constexpr int kSlot[R] = {};
template <>
inline constexpr int kSlot<2>[2] = {0, 1};
template <>
inline constexpr int kSlot<3>[3] = {0, 1, 2};
template <>
inline constexpr int kSlot<4>[4] = {0, 2, 1, 3};
template <>
inline constexpr int kSlot<5>[5] = {0, 1, 2, 3, 4};
template <>
inline constexpr int kSlot<8>[8] = {0, 4, 2, 6, 1, 5, 3, 7};

struct Radix2 {
    static constexpr int R = 2;
    static constexpr const int* slot = kSlot<2>;
    Pair root[R];
    Radix2() { root[1] = {-1.0, 0.0}; }
    [[gnu::always_inline]] static void powers(Pair* /*w*/) {}
    template <class T>
    [[gnu::always_inline]] static void bfly(const T* zr, const T* zi, T* yr, T* yi) {
        yr[0] = zr[0] + zr[1];
        yi[0] = zi[0] + zi[1];
        yr[1] = zr[0] - zr[1];
        yi[1] = zi[0] - zi[1];
    }
};

struct Radix3 {
    static constexpr int R = 3;
    static constexpr const int* slot = kSlot<3>;
    static constexpr double kSin = 0.8660254037844386;
    Pair root[R];
    Radix3() {
        root[1] = {-0.5, kSin};
        root[2] = {-0.5, -kSin};
    }
    [[gnu::always_inline]] static void powers(Pair* w) { w[2] = doubled(w[1]); }
    template <class T>
    [[gnu::always_inline]] static void bfly(const T* zr, const T* zi, T* yr, T* yi) {
        const T t1r = zr[1] + zr[2], t1i = zi[1] + zi[2];
        const T t2r = zr[0] - 0.5 * t1r, t2i = zi[0] - 0.5 * t1i;
        const T t3r = kSin * (zr[1] - zr[2]), t3i = kSin * (zi[1] - zi[2]);
        yr[0] = zr[0] + t1r;
        yi[0] = zi[0] + t1i;
        yr[1] = t2r + t3i;
        yi[1] = t2i - t3r;
        yr[2] = t2r - t3i;
        yi[2] = t2i + t3r;
    }
};

struct Radix4 {
    static constexpr int R = 4;
    static constexpr const int* slot = kSlot<4>;
    Pair root[R];
    Radix4() {
        root[1] = {0.0, 1.0};
        root[2] = {-1.0, 0.0};
        root[3] = {0.0, -1.0};
    }
    [[gnu::always_inline]] static void powers(Pair* w) {
        w[2] = doubled(w[1]);
        w[3] = times(w[2], w[1]);
    }
    template <class T>
    [[gnu::always_inline]] static void bfly(const T* zr, const T* zi, T* yr, T* yi) {
        const T ar = zr[0] + zr[2], ai = zi[0] + zi[2], br = zr[1] + zr[3], bi = zi[1] + zi[3];
        const T cr = zr[0] - zr[2], ci = zi[0] - zi[2], dr = zr[1] - zr[3], di = zi[1] - zi[3];
        yr[0] = ar + br;
        yi[0] = ai + bi;
        yr[2] = ar - br;
        yi[2] = ai - bi;
        yr[1] = cr + di;
        yi[1] = ci - dr;
        yr[3] = cr - di;
        yi[3] = ci + dr;
    }
};

struct Radix5 {
    static constexpr int R = 5;
    static constexpr const int* slot = kSlot<5>;
    static constexpr double kQ = 0.5590169943749475;
    Pair root[R];
    double s1, s2;
    Radix5() {
        const double tp = two_pi();
        root[1] = angle(tp / 5.0);
        root[2] = angle(2.0 * tp / 5.0);
        root[3] = {root[2].c, -root[2].s};
        root[4] = {root[1].c, -root[1].s};
        s1 = root[1].s;
        s2 = root[2].s;
    }
    [[gnu::always_inline]] static void powers(Pair* w) {
        w[2] = doubled(w[1]);
        w[3] = times(w[1], w[2]);
        w[4] = doubled(w[2]);
    }
    template <class T>
    [[gnu::always_inline]] void bfly(const T* zr, const T* zi, T* yr, T* yi) const {
        const T t1r = zr[1] + zr[4], t1i = zi[1] + zi[4], t2r = zr[2] + zr[3], t2i = zi[2] + zi[3];
        const T t3r = zr[1] - zr[4], t3i = zi[1] - zi[4], t4r = zr[2] - zr[3], t4i = zi[2] - zi[3];
        const T ar = zr[0] - 0.25 * (t1r + t2r), ai = zi[0] - 0.25 * (t1i + t2i);
        const T br = kQ * (t1r - t2r), bi = kQ * (t1i - t2i);
        const T q1r = s1 * t3r + s2 * t4r, q1i = s1 * t3i + s2 * t4i;
        const T q2r = s2 * t3r - s1 * t4r, q2i = s2 * t3i - s1 * t4i;
        yr[0] = zr[0] + t1r + t2r;
        yi[0] = zi[0] + t1i + t2i;
        yr[1] = (ar + br) + q1i;
        yi[1] = (ai + bi) - q1r;
        yr[4] = (ar + br) - q1i;
        yi[4] = (ai + bi) + q1r;
        yr[2] = (ar - br) + q2i;
        yi[2] = (ai - bi) - q2r;
        yr[3] = (ar - br) - q2i;
        yi[3] = (ai - bi) + q2r;
    }
};

struct Radix8 {
    static constexpr int R = 8;
    static constexpr const int* slot = kSlot<8>;
    Pair root[R];
    double c8;
    Radix8() {
        c8 = std::cos(two_pi() * 0.125);
        root[1] = {c8, c8};
        root[2] = {0.0, 1.0};
        root[3] = {-c8, c8};
        root[4] = {-1.0, 0.0};
        root[5] = {-c8, -c8};
        root[6] = {0.0, -1.0};
        root[7] = {c8, -c8};
    }
    [[gnu::always_inline]] static void powers(Pair* w) {
        w[2] = doubled(w[1]);
        w[4] = doubled(w[2]);
        w[3] = times(w[2], w[1]);
        w[5] = times(w[4], w[1]);
        w[6] = times(w[4], w[2]);
        w[7] = times(w[4], w[3]);
    }
    template <class T>
    [[gnu::always_inline]] void bfly(const T* zr, const T* zi, T* yr, T* yi) const {
        T ar[4], ai[4], ur[4], ui[4], er[4], ei[4];
        #pragma GCC unroll 19
        for (int r = 0; r < 4; ++r) {
            ar[r] = zr[r] + zr[r + 4];
            ai[r] = zi[r] + zi[r + 4];
        }
        const T b0r = zr[0] - zr[4], b0i = zi[0] - zi[4], b1r = zr[1] - zr[5], b1i = zi[1] - zi[5];
        const T b2r = zr[2] - zr[6], b2i = zi[2] - zi[6], b3r = zr[3] - zr[7], b3i = zi[3] - zi[7];
        ur[0] = b0r;
        ui[0] = b0i;
        ur[1] = c8 * (b1r + b1i);   // c8 (1 - i) b1
        ui[1] = c8 * (b1i - b1r);
        ur[2] = b2i;                // -i b2
        ui[2] = -b2r;
        ur[3] = c8 * (b3i - b3r);   // c8 (-1 - i) b3
        ui[3] = -(c8 * (b3r + b3i));
        Radix4::bfly(ar, ai, er, ei);
        #pragma GCC unroll 19
        for (int k = 0; k < 4; ++k) {
            yr[2 * k] = er[k];
            yi[2 * k] = ei[k];
        }
        Radix4::bfly(ur, ui, er, ei);
        #pragma GCC unroll 19
        for (int k = 0; k < 4; ++k) {
            yr[2 * k + 1] = er[k];
            yi[2 * k + 1] = ei[k];
        }
    }
};

// Odd radices from 7 to 19 on symmetric sums and differences.
template <int RR>
struct RadixOdd {
    static constexpr int R = RR;
    static constexpr int G = (R - 1) / 2;
    Pair root[R];
    double cc[G + 1][G + 1], ss[G + 1][G + 1];
    RadixOdd() {
        const double tp = two_pi();
        #pragma GCC unroll 19
        for (int k = 1; k <= G; ++k) {
            root[k] = angle(static_cast<double>(k) * tp / static_cast<double>(R));
            root[R - k] = {root[k].c, -root[k].s};
        }
        root[0] = {1.0, 0.0};
        #pragma GCC unroll 19
        for (int k = 1; k <= G; ++k)
            #pragma GCC unroll 19
            for (int r = 1; r <= G; ++r) {
                const int e = (k * r) % R;
                cc[k][r] = root[e].c;
                ss[k][r] = root[e].s;
            }
    }
    [[gnu::always_inline]] static void powers(Pair* w) {
        #pragma GCC unroll 19
        for (int k = 2; k < R; ++k) w[k] = times(w[k - 1], w[1]);
    }
    template <class T>
    [[gnu::always_inline]] void bfly(const T* zr, const T* zi, T* yr, T* yi) const {
        T ar[G + 1], ai[G + 1], br[G + 1], bi[G + 1];
        T y0r = zr[0], y0i = zi[0];
        #pragma GCC unroll 19
        for (int r = 1; r <= G; ++r) {
            ar[r] = zr[r] + zr[R - r];
            ai[r] = zi[r] + zi[R - r];
            br[r] = zr[r] - zr[R - r];
            bi[r] = zi[r] - zi[R - r];
            y0r += ar[r];
            y0i += ai[r];
        }
        yr[0] = y0r;
        yi[0] = y0i;
        #pragma GCC unroll 19
        for (int k = 1; k <= G; ++k) {
            T pr = zr[0], pi = zi[0], qr = ss[k][1] * br[1], qi = ss[k][1] * bi[1];
            #pragma GCC unroll 19
            for (int r = 1; r <= G; ++r) {
                pr += cc[k][r] * ar[r];
                pi += cc[k][r] * ai[r];
            }
            #pragma GCC unroll 19
            for (int r = 2; r <= G; ++r) {
                qr += ss[k][r] * br[r];
                qi += ss[k][r] * bi[r];
            }
            yr[k] = pr + qi;
            yi[k] = pi - qr;
            yr[R - k] = pr - qi;
            yi[R - k] = pi + qr;
        }
    }
};

// The residue held by slot s.
template <class K>
constexpr int residue(int s) {
    if constexpr (K::R == 2 || K::R == 3 || K::R == 4 || K::R == 5 || K::R == 8) return K::slot[s];
    else return s;
}

}  // namespace qv::c06::QV_C06_NS
