// Two- and three-dimensional complex transforms: the first dimension where
// it lies, the later ones made contiguous by the frame's transpositions. In
// three dimensions each plane goes whole to one thread (the serial
// two-dimensional driver), then the third dimension through one pair of
// transpositions.
#include <algorithm>
#include <cstddef>

#include "c/c06_multi_open.hpp"
#include "qorvex/c06_multi.h"
#include "qorvex/services.h"

using namespace qv::c06m;

namespace {

using Index = std::ptrdiff_t;

struct Share {
    int t = 1, b = 0, first = 1, count = 0;
};
inline Share team_share(int n) {
    Share s;
    w01aayn_(&s.t);
    w01aaxn_(&s.t, &s.b);
    int first = 1, last = 0;
    w01aawn_(&s.t, &s.b, &n, &first, &last);
    s.first = first;
    s.count = std::max(0, last - first + 1);
    return s;
}
inline Share alone(int n) { return {1, 0, 1, n}; }
inline Share same_team(const Share& s, int n) {
    if (s.t == 1) return alone(n);
    Share r = s;
    int first = 1, last = 0;
    w01aawn_(&r.t, &r.b, &n, &first, &last);
    r.first = first;
    r.count = std::max(0, last - first + 1);
    return r;
}

inline void transpose_to(const Share& s, int m, int n, const double* a, double* b) {
    const int nb = 64, one_chunk = std::max(m, n);
    w06abzn_(&s.t, &s.b, &m, &n, &nb, &one_chunk, a, &m, b, &n);
}
inline void transpose_in_place(const Share& s, int n, double* a) {
    const int nb = 32;
    w06aazn_(&s.t, &s.b, &nb, &n, a, &n);
}
inline void barrier(const Share& s) {
    if (s.t > 1) {
#pragma omp barrier
    }
}

// The steps of both drivers, for the team s (a team of one in c06fuxn).
void two_dim(const Share& s, int m, int n, double* x, double* y, const double* trigm, const double* trign,
             const int* fm, const int* nfm, const int* fn, const int* nfn, double* work) {
    const Index mn = static_cast<Index>(m) * n;
    const Share cols = same_team(s, n);
    const Index oc = static_cast<Index>(cols.first - 1) * m;
    if (cols.count > 0) c06frnn_(&m, &cols.count, x + oc, y + oc, work + oc, work + mn + oc, fm, nfm, trigm);
    barrier(s);
    if (m == n) {
        transpose_in_place(s, n, x);
        transpose_in_place(s, n, y);
        barrier(s);
        if (cols.count > 0) c06frnn_(&n, &cols.count, x + oc, y + oc, work + oc, work + mn + oc, fn, nfn, trign);
        barrier(s);
        transpose_in_place(s, n, x);
        transpose_in_place(s, n, y);
        return;
    }
    transpose_to(s, m, n, x, work);
    transpose_to(s, m, n, y, work + mn);
    barrier(s);
    const Share rows = same_team(s, m);
    const Index orow = static_cast<Index>(rows.first - 1) * n;
    if (rows.count > 0)
        c06frnn_(&n, &rows.count, work + orow, work + mn + orow, x + orow, y + orow, fn, nfn, trign);
    barrier(s);
    transpose_to(s, n, m, work, x);
    transpose_to(s, n, m, work + mn, y);
}

}  // namespace

extern "C" {

void c06fuxn_(const int* m, const int* n, double* x, double* y, const double* trigm, const double* trign,
              const int* fm, const int* nfm, const int* fn, const int* nfn, double* work) {
    two_dim(alone(*n), *m, *n, x, y, trigm, trign, fm, nfm, fn, nfn, work);
}

void c06fuyn_(const int* m, const int* n, double* x, double* y, const double* trigm, const double* trign,
              const int* fm, const int* nfm, const int* fn, const int* nfn, double* work) {
#pragma omp parallel default(none) shared(m, n, x, y, trigm, trign, fm, nfm, fn, nfn, work)
    {
        Share s;
        w01aayn_(&s.t);
        w01aaxn_(&s.t, &s.b);
        two_dim(s, *m, *n, x, y, trigm, trign, fm, nfm, fn, nfn, work);
    }
}

void c06fufn_(const int* m, const int* n, double* x, double* y, const char* init, double* trigm, double* trign,
              double* work, char* errbuf, int* ierr, int init_len, int errbuf_len) {
    qv::Record<TwoDimFailures> rec(errbuf, errbuf_len, ierr);
    if (!check_args(rec, *m, *n, init, init_len)) return;
    Factors fm, fn;
    int e = 0;
    c06fpqn_(m, n, init, trign, fn.ifac, &fn.nf, &e, init_len);
    if (e != 0) return rec.fail<kUfTrigN>(qv::Token{init, init_len});
    c06fpqn_(n, m, init, trigm, fm.ifac, &fm.nf, &e, init_len);
    if (e != 0) return rec.fail<kUfTrigM>(qv::Token{init, init_len});
    c06fuyn_(m, n, x, y, trigm, trign, fm.ifac, &fm.nf, fn.ifac, &fn.nf, work);
}

void c06fxfn_(const int* n1, const int* n2, const int* n3, double* x, double* y, const char* init, double* trign1,
              double* trign2, double* trign3, double* work, char* errbuf, int* ierr, int init_len,
              int errbuf_len) {
    qv::Record<ThreeDimFailures> rec(errbuf, errbuf_len, ierr);
    if (*n1 < 1) return rec.fail<kN1>(*n1);
    if (*n2 < 1) return rec.fail<kN2>(*n2);
    if (*n3 < 1) return rec.fail<kN3>(*n3);
    if (!valid_init(init, init_len)) return rec.fail<kXfInit>(qv::Token{init, init_len});
    Factors f[3];
    int e[3] = {0, 0, 0};
    const int* len[3] = {n1, n2, n3};
    double* trig[3] = {trign1, trign2, trign3};
    const int one = 1;
#pragma omp parallel sections default(none) shared(f, e, len, trig, one, init, init_len)
    {
#pragma omp section
        c06fpqn_(&one, len[0], init, trig[0], f[0].ifac, &f[0].nf, &e[0], init_len);
#pragma omp section
        c06fpqn_(&one, len[1], init, trig[1], f[1].ifac, &f[1].nf, &e[1], init_len);
#pragma omp section
        c06fpqn_(&one, len[2], init, trig[2], f[2].ifac, &f[2].nf, &e[2], init_len);
    }
    if (e[0] != 0) return rec.fail<kXfTrig1>(qv::Token{init, init_len});
    if (e[1] != 0) return rec.fail<kXfTrig2>(qv::Token{init, init_len});
    if (e[2] != 0) return rec.fail<kXfTrig3>(qv::Token{init, init_len});
    // Dimensions of length 1 are dropped.
    int keep[3], nk = 0;
    for (int d = 0; d < 3; ++d)
        if (*len[d] > 1) keep[nk++] = d;
    if (nk == 0) return;
    if (nk == 1) {
        const int d = keep[0];
        c06frxn_(x, y, work, work + *len[d], &one, len[d], f[d].ifac, &f[d].nf, trig[d]);
        return;
    }
    if (nk == 2) {
        const int a = keep[0], b = keep[1];
        c06fuyn_(len[a], len[b], x, y, trig[a], trig[b], f[a].ifac, &f[a].nf, f[b].ifac, &f[b].nf, work);
        return;
    }
    const int p1 = *n1, p2 = *n2, p3 = *n3;
    const Index plane = static_cast<Index>(p1) * p2;
    const Index all = plane * p3;
    const int plane_i = static_cast<int>(plane);
#pragma omp parallel default(none) shared(p1, p2, p3, plane, all, plane_i, x, y, work, trig, f)
    {
        Share s;
        w01aayn_(&s.t);
        w01aaxn_(&s.t, &s.b);
        const Share planes = same_team(s, p3);
        double* slice = work + 2 * static_cast<Index>(planes.first - 1) * plane;
        for (int k = planes.first - 1; k < planes.first - 1 + planes.count; ++k)
            c06fuxn_(&p1, &p2, x + k * plane, y + k * plane, trig[0], trig[1], f[0].ifac, &f[0].nf, f[1].ifac,
                     &f[1].nf, slice);
#pragma omp barrier
        transpose_to(s, plane_i, p3, x, work);
        transpose_to(s, plane_i, p3, y, work + all);
#pragma omp barrier
        const Share cols = same_team(s, plane_i);
        const Index o = static_cast<Index>(cols.first - 1) * p3;
        if (cols.count > 0)
            c06frnn_(&p3, &cols.count, work + o, work + all + o, x + o, y + o, f[2].ifac, &f[2].nf, trig[2]);
#pragma omp barrier
        transpose_to(s, p3, plane_i, work, x);
        transpose_to(s, p3, plane_i, work + all, y);
    }
}

}  // extern "C"
