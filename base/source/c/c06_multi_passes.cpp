// Radix kernels and the serial pass and group drivers of the multiple real,
// Hermitian and complex transforms. The passes are self-sorting: each reads
// one buffer and writes the other, and the final scale goes into the copy
// back when the result ends in the scratch buffer.
#include <cmath>

#include "c/c06_multi_kernels.hpp"
#include "qorvex/c06_multi.h"

using qv::c06m::Index;

namespace {

// Twiddle region of a factor: f K (x - 1) from the start of each half.
struct Pass {
    int f;
    Index p, k, at;
};

inline Pass pass_of(const int* ifac, int t, int nf, int n, int mm, bool last_first) {
    const int idx = last_first ? nf - 1 - t : t;
    Index before = 1;
    for (int i = 0; i < idx; ++i) before *= ifac[i];
    const int f = ifac[idx];
    const Index k = static_cast<Index>(n) / (before * f);
    return {f, before * mm, k, f * k * (before - 1)};
}

void scale_back(double* a, const double* b, Index len, double s, bool from_b) {
    if (from_b)
        for (Index i = 0; i < len; ++i) a[i] = s * b[i];
    else
        for (Index i = 0; i < len; ++i) a[i] = s * a[i];
}

}  // namespace

extern "C" {

// ---- real kernels
void c06fpwn_(const double* a, double* b, const int* p, const int* k, const double* c, const double* s) {
    qv::c06m::real_step<2>(a, b, *p, 2, *k, c, s);
}
void c06fpvn_(const double* a, double* b, const int* p, const int* k, const double* c, const double* s) {
    qv::c06m::real_step<3>(a, b, *p, 3, *k, c, s);
}
void c06fpun_(const double* a, double* b, const int* p, const int* k, const double* c, const double* s) {
    qv::c06m::real_step<4>(a, b, *p, 4, *k, c, s);
}
void c06fptn_(const double* a, double* b, const int* p, const int* k, const double* c, const double* s) {
    qv::c06m::real_step<5>(a, b, *p, 5, *k, c, s);
}
void c06fpsn_(const double* a, double* b, const int* p, const int* k, const double* c, const double* s) {
    qv::c06m::real_step<6>(a, b, *p, 6, *k, c, s);
}
void c06fprn_(double* a, double* b, const int* p, const int* f, const int* k, const double* c, const double* s) {
    qv::c06m::real_step<0>(a, b, *p, *f, *k, c, s);
}

// ---- Hermitian kernels
void c06fqwn_(const double* a, double* b, const int* p, const int* k, const double* c, const double* s) {
    qv::c06m::herm_step<2>(a, b, *p, 2, *k, c, s);
}
void c06fqvn_(const double* a, double* b, const int* p, const int* k, const double* c, const double* s) {
    qv::c06m::herm_step<3>(a, b, *p, 3, *k, c, s);
}
void c06fqun_(const double* a, double* b, const int* p, const int* k, const double* c, const double* s) {
    qv::c06m::herm_step<4>(a, b, *p, 4, *k, c, s);
}
void c06fqtn_(const double* a, double* b, const int* p, const int* k, const double* c, const double* s) {
    qv::c06m::herm_step<5>(a, b, *p, 5, *k, c, s);
}
void c06fqsn_(const double* a, double* b, const int* p, const int* k, const double* c, const double* s) {
    qv::c06m::herm_step<6>(a, b, *p, 6, *k, c, s);
}
void c06fqrn_(double* a, double* b, const int* p, const int* f, const int* k, const double* c, const double* s) {
    qv::c06m::herm_step<0>(a, b, *p, *f, *k, c, s);
}

// ---- complex kernels
void c06frwn_(const double* xi, const double* yi, double* xo, double* yo, const int* p, const int* k,
              const double* c, const double* s) {
    qv::c06m::cplx_step<2>(xi, yi, xo, yo, *p, 2, *k, c, s);
}
void c06frvn_(const double* xi, const double* yi, double* xo, double* yo, const int* p, const int* k,
              const double* c, const double* s) {
    qv::c06m::cplx_step<3>(xi, yi, xo, yo, *p, 3, *k, c, s);
}
void c06frun_(const double* xi, const double* yi, double* xo, double* yo, const int* p, const int* k,
              const double* c, const double* s) {
    qv::c06m::cplx_step<4>(xi, yi, xo, yo, *p, 4, *k, c, s);
}
void c06frtn_(const double* xi, const double* yi, double* xo, double* yo, const int* p, const int* k,
              const double* c, const double* s) {
    qv::c06m::cplx_step<5>(xi, yi, xo, yo, *p, 5, *k, c, s);
}
void c06frsn_(const double* xi, const double* yi, double* xo, double* yo, const int* p, const int* k,
              const double* c, const double* s) {
    qv::c06m::cplx_step<6>(xi, yi, xo, yo, *p, 6, *k, c, s);
}
void c06frrn_(double* xi, double* yi, double* xo, double* yo, const int* p, const int* f, const int* k,
              const double* c, const double* s) {
    qv::c06m::cplx_step<0>(xi, yi, xo, yo, *p, *f, *k, c, s);
}

// ---- pass drivers
void c06fpxn_(double* a, double* b, const int* mm, const int* n, const int* ifac, const int* nf,
              const double* trig) {
    if (*n == 1) return;
    const double* cs = trig;
    const double* sn = trig + *n;
    for (int t = 0; t < *nf; ++t) {
        const Pass ps = pass_of(ifac, t, *nf, *n, *mm, true);
        double* in = t % 2 == 0 ? a : b;
        double* out = t % 2 == 0 ? b : a;
        const int p = static_cast<int>(ps.p), k = static_cast<int>(ps.k);
        const double* c = cs + ps.at;
        const double* s = sn + ps.at;
        switch (ps.f) {
            case 2: c06fpwn_(in, out, &p, &k, c, s); break;
            case 3: c06fpvn_(in, out, &p, &k, c, s); break;
            case 4: c06fpun_(in, out, &p, &k, c, s); break;
            case 5: c06fptn_(in, out, &p, &k, c, s); break;
            case 6: c06fpsn_(in, out, &p, &k, c, s); break;
            default: c06fprn_(in, out, &p, &ps.f, &k, c, s); break;
        }
    }
    scale_back(a, b, static_cast<Index>(*mm) * *n, 1.0 / std::sqrt(static_cast<double>(*n)), *nf % 2 == 1);
}

void c06fqqn_(double* a, const int* mm, const int* n) {
    const Index m = *mm;
    for (Index i = 0; i < m; ++i) a[i] = 0.5 * a[i];
    if (*n % 2 == 0) {
        const Index h = m * (*n / 2);
        for (Index i = 0; i < m; ++i) a[h + i] = 0.5 * a[h + i];
    }
}

void c06fqxn_(double* a, double* b, const int* mm, const int* n, const int* ifac, const int* nf,
              const double* trig) {
    if (*n == 1) return;
    c06fqqn_(a, mm, n);
    const double* cs = trig;
    const double* sn = trig + *n;
    for (int t = 0; t < *nf; ++t) {
        const Pass ps = pass_of(ifac, t, *nf, *n, *mm, false);
        double* in = t % 2 == 0 ? a : b;
        double* out = t % 2 == 0 ? b : a;
        const int p = static_cast<int>(ps.p), k = static_cast<int>(ps.k);
        const double* c = cs + ps.at;
        const double* s = sn + ps.at;
        switch (ps.f) {
            case 2: c06fqwn_(in, out, &p, &k, c, s); break;
            case 3: c06fqvn_(in, out, &p, &k, c, s); break;
            case 4: c06fqun_(in, out, &p, &k, c, s); break;
            case 5: c06fqtn_(in, out, &p, &k, c, s); break;
            case 6: c06fqsn_(in, out, &p, &k, c, s); break;
            default: c06fqrn_(in, out, &p, &ps.f, &k, c, s); break;
        }
    }
    scale_back(a, b, static_cast<Index>(*mm) * *n, 2.0 / std::sqrt(static_cast<double>(*n)), *nf % 2 == 1);
}

void c06frxn_(double* x, double* y, double* wx, double* wy, const int* mm, const int* n, const int* ifac,
              const int* nf, const double* trig) {
    if (*n == 1) return;
    const double* cs = trig;
    const double* sn = trig + *n;
    for (int t = 0; t < *nf; ++t) {
        const Pass ps = pass_of(ifac, t, *nf, *n, *mm, false);
        const bool even = t % 2 == 0;
        double* xi = even ? x : wx;
        double* yi = even ? y : wy;
        double* xo = even ? wx : x;
        double* yo = even ? wy : y;
        const int p = static_cast<int>(ps.p), k = static_cast<int>(ps.k);
        const double* c = cs + ps.at;
        const double* s = sn + ps.at;
        switch (ps.f) {
            case 2: c06frwn_(xi, yi, xo, yo, &p, &k, c, s); break;
            case 3: c06frvn_(xi, yi, xo, yo, &p, &k, c, s); break;
            case 4: c06frun_(xi, yi, xo, yo, &p, &k, c, s); break;
            case 5: c06frtn_(xi, yi, xo, yo, &p, &k, c, s); break;
            case 6: c06frsn_(xi, yi, xo, yo, &p, &k, c, s); break;
            default: c06frrn_(xi, yi, xo, yo, &p, &ps.f, &k, c, s); break;
        }
    }
    const Index len = static_cast<Index>(*mm) * *n;
    const double sc = 1.0 / std::sqrt(static_cast<double>(*n));
    scale_back(x, wx, len, sc, *nf % 2 == 1);
    scale_back(y, wy, len, sc, *nf % 2 == 1);
}

// ---- group drivers: contiguous sequences one after the other
void c06fpjn_(const int* n, const int* count, double* a, double* b, const int* ifac, const int* nf,
              const double* trig) {
    const int one = 1;
    for (int i = 0; i < *count; ++i) c06fpxn_(a + static_cast<Index>(i) * *n, b, &one, n, ifac, nf, trig);
}
void c06fqjn_(const int* n, const int* count, double* a, double* b, const int* ifac, const int* nf,
              const double* trig) {
    const int one = 1;
    for (int i = 0; i < *count; ++i) c06fqxn_(a + static_cast<Index>(i) * *n, b, &one, n, ifac, nf, trig);
}
void c06frnn_(const int* n, const int* count, double* xs, double* ys, double* wx, double* wy, const int* ifac,
              const int* nf, const double* trig) {
    if (*n < 2) return;
    const int one = 1;
    for (int i = 0; i < *count; ++i) {
        const Index o = static_cast<Index>(i) * *n;
        c06frxn_(xs + o, ys + o, wx, wy, &one, n, ifac, nf, trig);
    }
}

}  // extern "C"
