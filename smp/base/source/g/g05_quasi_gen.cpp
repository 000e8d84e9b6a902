// Quasi-random point generation: the Sobol-type, Niederreiter-type and
// Faure-type generators, the point generator of the current interface, the
// generators of the older interface and the normal and log-normal transform.
#include <omp.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "g/g05_cont.hpp"
#include "g/g05_quasi.hpp"
#include "g/g05_quasi_failures.hpp"
#include "qorvex/g05_quasi.h"
#include "qorvex/services.h"
#include "qv/isa.hpp"
#include "qv/record.hpp"

using namespace qv::g05q;

namespace {

// Runs dims(first, last) (1-based, inclusive) for the static partition of
// `d` dimensions over the region's team. The team is no larger than the
// dimensions and the work (about 2^16 coordinates a thread) ask for; small
// requests stay on the calling thread. Every coordinate is computed alone, so
// the team size never changes a result.
template <class F>
void split_dims(int d, long long npts, F&& dims) {
    const long long want = std::min<long long>(d, std::max<long long>(1, npts * d >> 16));
    const int nth = static_cast<int>(std::min<long long>(omp_get_max_threads(), want));
    if (nth <= 1 || omp_in_parallel()) return dims(1, d);
#pragma omp parallel num_threads(nth)
    {
        int t = 1, tid = 0, first = 1, last = 0;
        w01aayn_(&t);
        w01aaxn_(&t, &tid);
        w01aawn_(&t, &tid, &d, &first, &last);
        if (first <= last) dims(first, last);
    }
}

// One Gray-code sequence over packed 31-bit generator words: the words of
// step c at g + c·d; the coordinate of index m + 1 is that of index m
// combined with the word of the lowest zero bit of m.

// Point per column: the points one after another, each for all dimensions,
// by the same blocks of 16 indices as the rows below; tab holds T(t) for all
// dimensions (16 d words).
[[gnu::always_inline]] inline void cols_body(int npts, double* q, int ld, int* x, const int* g, int d, unsigned k0,
                                             unsigned first_idx, const int* tab, double scale) {
    auto step = [&](unsigned m) {
        const int* gc = g + static_cast<long long>(low_zero(m)) * d;
        for (int j = 0; j < d; ++j) x[j] ^= gc[j];
    };
    unsigned m = k0;  // x holds the point of index m
    int i = 0;
    while (i < npts) {
        const unsigned idx = first_idx + static_cast<unsigned>(i);
        if (tab && (idx & 15u) == 0 && npts - i >= 16) {
            if (m != idx) step(m);
            for (int t = 0; t < 16; ++t) {
                double* qi = q + static_cast<long long>(i + t) * ld;
                const int* tt = tab + static_cast<long long>(t) * d;
                for (int j = 0; j < d; ++j) qi[j] = (x[j] ^ tt[j]) * scale;
            }
            const int* t15 = tab + 15LL * d;
            for (int j = 0; j < d; ++j) x[j] ^= t15[j];
            m = idx + 15u;
            i += 16;
            continue;
        }
        if (m != idx) {
            step(m);
            m = idx;
        }
        double* qi = q + static_cast<long long>(i) * ld;
        for (int j = 0; j < d; ++j) qi[j] = x[j] * scale;
        ++i;
    }
    const unsigned end = k0 + static_cast<unsigned>(npts);
    while (m != end) step(m++);
}

// Point per row, dimensions first to last - 1 (0-based), each running through
// all its points. Within an aligned block of 16 indices b..b+15 the
// coordinate is the one of index b combined with T(t), the combination of
// the first four generator words that the Gray code of t selects, so a block
// is 16 independent values.
[[gnu::always_inline]] inline void rows_body(int first, int last, int npts, double* q, int ld, int* x, const int* g,
                                             int d, unsigned k0, unsigned first_idx, double scale) {
    for (int j = first; j < last; ++j) {
        const int* gj = g + j;
        auto word = [&](unsigned m) { return gj[static_cast<long long>(low_zero(m)) * d]; };
        int tab[16];
        tab[0] = 0;
        for (unsigned t = 1; t < 16; ++t) tab[t] = tab[t - 1] ^ word(t - 1);
        double* qj = q + static_cast<long long>(j) * ld;
        int xv = x[j];  // the coordinate of index m
        unsigned m = k0;
        int i = 0;
        while (i < npts) {
            const unsigned idx = first_idx + static_cast<unsigned>(i);
            if ((idx & 15u) == 0 && npts - i >= 16) {
                if (m != idx) xv ^= word(m);  // one step reaches the block's first index
                for (int t = 0; t < 16; ++t) qj[i + t] = (xv ^ tab[t]) * scale;
                xv ^= tab[15];
                m = idx + 15u;
                i += 16;
                continue;
            }
            if (m != idx) {
                xv ^= word(m);
                m = idx;
            }
            qj[i] = xv * scale;
            ++i;
        }
        // The stored point: index k0 + N for both kinds.
        const unsigned end = k0 + static_cast<unsigned>(npts);
        while (m != end) {
            xv ^= word(m);
            ++m;
        }
        x[j] = xv;
    }
}

// The same loops compiled for each path of the ISA switch (integer exclusive
// or, exact conversion, a power-of-two scale: every path gives the same bits).
#define QV_QUASI_PATH(suffix, attr)                                                                               \
    attr void cols_##suffix(int npts, double* q, int ld, int* x, const int* g, int d, unsigned k0,                \
                            unsigned first_idx, const int* tab, double scale) {                                 \
        cols_body(npts, q, ld, x, g, d, k0, first_idx, tab, scale);                                              \
    }                                                                                                            \
    attr void rows_##suffix(int first, int last, int npts, double* q, int ld, int* x, const int* g, int d,       \
                            unsigned k0, unsigned first_idx, double scale) {                                    \
        rows_body(first, last, npts, q, ld, x, g, d, k0, first_idx, scale);                                      \
    }
QV_QUASI_PATH(base, )
QV_QUASI_PATH(avx2, [[gnu::target("avx2")]])
QV_QUASI_PATH(avx512, [[gnu::target("avx512f,avx512dq,avx512vl")]])
#undef QV_QUASI_PATH

template <bool Before>
void gray_points(int npts, int code, double* q, int ld, int* x, const int* g, int d, unsigned k0, double scale) {
    const qv::Isa isa = qv::current_isa();
    const unsigned first_idx = Before ? k0 : k0 + 1u;
    if (code == 2) {
        // The block table; without it the points go one by one.
        int* tab = static_cast<int*>(std::malloc(static_cast<std::size_t>(d) * 16 * sizeof(int)));
        if (tab) {
            for (int j = 0; j < d; ++j) tab[j] = 0;
            for (int t = 1; t < 16; ++t) {
                const int* gc = g + static_cast<long long>(low_zero(static_cast<unsigned>(t - 1))) * d;
                for (int j = 0; j < d; ++j) tab[static_cast<long long>(t) * d + j] = tab[static_cast<long long>(t - 1) * d + j] ^ gc[j];
            }
        }
        if (isa == qv::Isa::Avx512) cols_avx512(npts, q, ld, x, g, d, k0, first_idx, tab, scale);
        else if (isa == qv::Isa::Avx2) cols_avx2(npts, q, ld, x, g, d, k0, first_idx, tab, scale);
        else cols_base(npts, q, ld, x, g, d, k0, first_idx, tab, scale);
        std::free(tab);
        return;
    }
    split_dims(d, npts, [&](int first, int last) {
        if (isa == qv::Isa::Avx512) return rows_avx512(first - 1, last, npts, q, ld, x, g, d, k0, first_idx, scale);
        if (isa == qv::Isa::Avx2) return rows_avx2(first - 1, last, npts, q, ld, x, g, d, k0, first_idx, scale);
        return rows_base(first - 1, last, npts, q, ld, x, g, d, k0, first_idx, scale);
    });
}

}  // namespace

extern "C" {

void g05ymzn_(const int* n, const int* code, double* quas, const int* ldquas, int* iref, const int* idim,
              const int* /*tdquas*/, const int* /*liref*/, char* eb, int* ie, int eb_len) {
    qv::Record<inner::Set> rec(eb, eb_len, ie);
    const int k = iref[4];
    if (too_many(k, *n)) return rec.fail<inner::kCalls>(*n, k);
    gray_points<false>(*n, *code, quas, *ldquas, iref + iref[5], iref + iref[6], *idim, static_cast<unsigned>(k),
                       std::ldexp(1.0, -iref[3]));
    iref[4] = k + *n;
}

void g05yhzn_(const int* n, const int* code, double* quas, const int* ldquas, int* iref, const int* idim,
              const int* /*tdquas*/, const int* /*liref*/, char* eb, int* ie, int eb_len) {
    qv::Record<inner::Set> rec(eb, eb_len, ie);
    int& counter = iref[5 + iref[5]];
    const int k = counter;
    if (too_many(k, *n)) return rec.fail<inner::kCalls>(*n, k);
    gray_points<true>(*n, *code, quas, *ldquas, iref + 6 + iref[4], iref + 6, *idim, static_cast<unsigned>(k),
                      std::ldexp(1.0, -iref[3]));
    counter = k + *n;
}

void g05ydzn_(const int* n, const int* code, double* quas, const int* ldquas, int* r, const int* idim,
              const int* /*tdquas*/, char* eb, int* ie, int eb_len) {
    qv::Record<inner::Set> rec(eb, eb_len, ie);
    long long t = r[2];
    const int p = r[3];
    int idx = r[4], h = r[5];
    if (too_many(idx, *n)) return rec.fail<inner::kCalls>(*n, idx);
    const int* c = r + 6;  // c(i, j) at c[i + 20 j]
    const double w = 1.0 / p;
    const long long ld = *ldquas;
    const bool rows = *code == 1;
    int y[20];
    for (int i = 0; i < *n; ++i) {
        int m = idx;
        for (int k = 0; k <= h; ++k) {
            y[k] = m % p;
            m /= p;
        }
        double v = y[h];
        for (int k = h - 1; k >= 0; --k) v = y[k] + w * v;
        auto at = [&](int dim) -> double& { return rows ? quas[i + dim * ld] : quas[dim + i * ld]; };
        at(0) = v * w;
        for (int dim = 1; dim < *idim; ++dim) {
            double s = 0, wp = w;
            for (int k = 0; k <= h; ++k) {
                long long acc = 0;
                for (int j = k; j <= h; ++j) acc += static_cast<long long>(c[j + 20 * k]) * y[j];
                y[k] = static_cast<int>(acc % p);
                s += y[k] * wp;
                wp *= w;
            }
            at(dim) = s;
        }
        ++idx;
        if (idx == t) {
            ++h;
            // Beyond 2^31 - 1 the index never reaches the next power.
            t = std::min<long long>(t * p, 2147483647LL);
        }
    }
    r[2] = static_cast<int>(t);
    r[4] = idx;
    r[5] = h;
}

void g05ymfn_(const int* n, const int* code, double* quas, const int* ldquas, int* iref, const int* idim,
              const int* tdquas, const int* liref, char* eb, int* ie, int eb_len) {
    {
        qv::Record<ym::Set> rec(eb, eb_len, ie);
        if (*n < 0) return rec.fail<ym::kN>(*n);
        if (*n == 0) return;
        if (*idim < 1) return rec.fail<ym::kIdim>(*idim);
        if (*liref < 10) return rec.fail<ym::kLiref>(*liref);
        if (*code == 2 && *ldquas < *idim) return rec.fail<ym::kLdCol>(*ldquas, *idim);
        if (*code != 1 && *code != 2) return rec.fail<ym::kRcord>(*code);
        if (*code == 1 && *ldquas < *n) return rec.fail<ym::kLdRow>(*ldquas, *n);
        const int kind = iref[2];
        if (!((kind >= 7712 && kind <= 7715) || (kind >= 7812 && kind <= 7815) || (kind >= 8412 && kind <= 8415) ||
              kind == 9342))
            return rec.fail<ym::kKind>();
    }
    const int kind = iref[2];
    if (kind == 9342) return g05ydzn_(n, code, quas, ldquas, iref + 1, idim, tdquas, eb, ie, eb_len);
    if (kind >= 8412) return g05yhzn_(n, code, quas, ldquas, iref, idim, tdquas, liref, eb, ie, eb_len);
    return g05ymzn_(n, code, quas, ldquas, iref, idim, tdquas, liref, eb, ie, eb_len);
}

// Older interface.
void g05ydfn_(const int* n, double* quasi, int* iref, const int* idim, char* eb, int* ie, int eb_len) {
    {
        qv::Record<old::YdSet> rec(eb, eb_len, ie);
        if (iref[0] != -1889) return rec.fail<old::kYdInit>();
    }
    static const int kRows = 1;
    const int ld = std::max(*n, 1);
    g05ydzn_(n, &kRows, quasi, &ld, iref, idim, n, eb, ie, eb_len);
}

void g05yhfn_(const int* n, double* quasi, int* iref, const int* idim, char* eb, int* ie, int eb_len) {
    {
        qv::Record<old::YhSet> rec(eb, eb_len, ie);
        if (iref[2] != -1888) return rec.fail<old::kYhInit>();
    }
    static const int kRows = 1, kLiref = 2000;
    const int ld = std::max(*n, 1);
    g05yhzn_(n, &kRows, quasi, &ld, iref, idim, n, &kLiref, eb, ie, eb_len);
}

void g05yffn_(const int* n, double* quasi, int* iref, const int* idim, char* eb, int* ie, int eb_len) {
    qv::Record<old::YfSet> rec(eb, eb_len, ie);
    if (iref[0] != -1890) return rec.fail<old::kYfInit>();
    const int k0 = iref[1242];
    // 29 direction numbers give 2^29 - 1 points after the origin; a request
    // that would need a 30th is refused like one past the counter's limit.
    if (too_many(k0, *n) || static_cast<long long>(k0) + *n > (1LL << 29) - 1)
        return rec.fail<old::kYfCalls>(*n, k0);
    const double scale = 1.0 / iref[1243];
    int* q = iref + 1202;
    const long long ld = *n;
    for (int i = 0; i < *n; ++i) {
        const int c = low_zero(static_cast<unsigned>(iref[1242]));
        for (int d = 0; d < *idim; ++d) {
            q[d] ^= iref[2 + d + 40 * c];
            quasi[i + d * ld] = q[d] * scale;
        }
        ++iref[1242];
    }
}

void g05yjzn_(const int* flag, const double* xmean, const double* std, const int* n, double* quas, int* iref,
              const int* liref, const int* idim, const int* sorder, const int* ldquas, const int* tdquas, char* eb,
              int* ie, int eb_len) {
    const int d = *idim, np = *n, ld = *ldquas;
    {
        qv::Record<yj::Engine> rec(eb, eb_len, ie);
        if (*sorder == 1) {
            if (ld < np) return rec.fail<yj::kLd1>(ld, np);
            if (*tdquas < d) return rec.fail<yj::kTd1>(*tdquas, d);
        } else if (*sorder == 2) {
            if (ld < d) return rec.fail<yj::kLd2>(ld, d);
            if (*tdquas < np) return rec.fail<yj::kTd2>(*tdquas, np);
        } else {
            return rec.fail<yj::kSorder>(*sorder);
        }
        if (*flag == 1)
            for (int i = 0; i < d; ++i) {
                const double b = std::fabs(qv::g05::kLnTiny - 10.0 * std[i]);
                if (std::fabs(xmean[i]) > b) return rec.fail<yj::kMean>(i + 1, xmean[i], b);
            }
        for (int i = 0; i < d; ++i)
            if (std[i] < 0) return rec.fail<yj::kStdJ>(i + 1, std[i]);
        const bool current = iref[0] >= 0 && iref[2] != -1888;
        if (!current) {
            if (d < 1) return rec.fail<yj::kIdim>(d);
            if (np < 0) return rec.fail<yj::kN>(np);
            if (np == 0) return;
            const int kind = iref[0] < 0 ? iref[0] : iref[2];
            if (kind != -1889 && kind != -1888 && kind != -1890) return rec.fail<yj::kKind>();
            if (kind == -1888 && *liref < 10) return rec.fail<yj::kLiref>(*liref);
        }
    }
    const bool current = iref[0] >= 0 && iref[2] != -1888;
    const int code = *sorder == 1 ? 1 : 2;
    if (current) {
        g05ymfn_(n, &code, quas, ldquas, iref, idim, tdquas, liref, eb, ie, eb_len);
    } else {
        const int kind = iref[0] < 0 ? iref[0] : iref[2];
        if (kind == -1889) {
            g05ydzn_(n, &code, quas, ldquas, iref, idim, tdquas, eb, ie, eb_len);
        } else if (kind == -1888) {
            g05yhzn_(n, &code, quas, ldquas, iref, idim, tdquas, liref, eb, ie, eb_len);
        } else if (*sorder == 1 && ld == np) {
            g05yffn_(n, quas, iref, idim, eb, ie, eb_len);
        } else {
            double* tmp = static_cast<double*>(std::malloc(static_cast<std::size_t>(np) * d * sizeof(double)));
            if (!tmp) {
                qv::Record<yj::Engine> rec(eb, eb_len, ie);
                return rec.alloc_failed();
            }
            g05yffn_(n, tmp, iref, idim, eb, ie, eb_len);
            if (*ie == 0)
                for (int i = 0; i < np; ++i)
                    for (int j = 0; j < d; ++j)
                        (code == 1 ? quas[i + static_cast<long long>(j) * ld] : quas[j + static_cast<long long>(i) * ld]) =
                            tmp[i + static_cast<long long>(j) * np];
            std::free(tmp);
        }
    }
    if (*ie != 0) return;
    const bool logn = *flag == 1;
    // Rows layout: dimensions (columns) shared out; columns layout: points.
    const int span = code == 1 ? d : np;
#pragma omp parallel
    {
        int t = 1, tid = 0;
        w01aayn_(&t);
        w01aaxn_(&t, &tid);
        const long long q = (static_cast<long long>(span) + t - 1) / t;
        const long long lo = std::min<long long>(span, tid * q), hi = std::min<long long>(span, lo + q);
        for (long long c = lo; c < hi; ++c) {
            double* col = quas + c * ld;
            const int len = code == 1 ? np : d;
            for (int r = 0; r < len; ++r) {
                const int j = code == 1 ? static_cast<int>(c) : r;
                const double z = qv::g05::inv_normal(col[r]) * std[j] + xmean[j];
                col[r] = logn ? std::exp(z) : z;
            }
        }
    }
}

void g05yjfn_(const double* xmean, const double* std, const int* n, double* quas, int* iref, const int* liref,
              const int* idim, const int* sorder, const int* ldquas, const int* tdquas, char* eb, int* ie,
              int eb_len) {
    static const int kNormal = 0;
    g05yjzn_(&kNormal, xmean, std, n, quas, iref, liref, idim, sorder, ldquas, tdquas, eb, ie, eb_len);
}

void g05ykfn_(const double* xmean, const double* std, const int* n, double* quas, int* iref, const int* liref,
              const int* idim, const int* sorder, const int* ldquas, const int* tdquas, char* eb, int* ie,
              int eb_len) {
    static const int kLog = 1;
    g05yjzn_(&kLog, xmean, std, n, quas, iref, liref, idim, sorder, ldquas, tdquas, eb, ie, eb_len);
}

}  // extern "C"
