// Sine, cosine and quarter-wave transforms of many sequences: pre- and
// post-processing regions of their own around one multiple real (or
// Hermitian) transform of length N. Every value is formed by one thread in
// one order, so the results do not depend on the team.
#include <cmath>
#include <cstddef>

#include "c/c06_multi_open.hpp"
#include "qorvex/c06_multi.h"
#include "qorvex/frame.h"
#include "qorvex/services.h"
#include "qv/vendor.hpp"

using namespace qv::c06m;

namespace {

using Index = std::ptrdiff_t;
constexpr double kRoot2 = 1.4142135623730951;
constexpr double kHalfRoot2 = 0.7071067811865475;

// This thread's part lo..hi (inclusive, from `from`) of `count` items.
struct Part {
    long long lo = 0, hi = -1;
};
inline Part my_part(int count, int from) {
    int t = 1, b = 0, first = 1, last = 0;
    w01aayn_(&t);
    w01aaxn_(&t, &b);
    if (count > 0) w01aawn_(&t, &b, &count, &first, &last);
    return {static_cast<long long>(from) + first - 1, static_cast<long long>(from) + last - 1};
}

// Column j (from 1) of an array with leading dimension m.
inline double* col(double* a, Index m, long long j) { return a + (j - 1) * m; }

bool valid_direct(const char* d, int len) {
    const char c = len > 0 ? d[0] : ' ';
    return c == 'F' || c == 'f' || c == 'B' || c == 'b';
}

}  // namespace

extern "C" {

void c06hafn_(const int* m, const int* n, double* x, const char* init, double* trig, double* work, char* errbuf,
              int* ierr, int init_len, int errbuf_len) {
    qv::Record<TableFailures> rec(errbuf, errbuf_len, ierr);
    Factors f;
    if (!open_table(rec, *m, *n, init, init_len, trig, f)) return;
    const int mm = *m, nn = *n;
    if (nn == 1) {
        for (Index i = 0; i < mm; ++i) x[i] = 0.0;
        return;
    }
    const double step = x01aafn_() / static_cast<double>(nn);
    for (Index i = 0; i < mm; ++i) work[i] = 0.0;
#pragma omp parallel default(none) shared(mm, nn, x, work, step)
    {
        const Part p = my_part(nn - 1, 1);
        for (long long i = p.lo; i <= p.hi; ++i) {
            const double s = std::sin(static_cast<double>(i) * step);
            const double *a = col(x, mm, i), *b = col(x, mm, nn - i);
            double* w = col(work, mm, i + 1);
            for (Index r = 0; r < mm; ++r) w[r] = (0.5 + s) * a[r] + (s - 0.5) * b[r];
        }
    }
    c06fphn_(work, x, m, n, f.ifac, &f.nf, trig);
#pragma omp parallel default(none) shared(mm, nn, x, work)
    {
        // Even coefficients from the imaginary parts, by columns.
        const Part p = my_part((nn - 1) / 2, 1);
        for (long long k = p.lo; k <= p.hi; ++k) {
            double* y = col(x, mm, 2 * k);
            const double* w = col(work, mm, nn - k + 1);
            for (Index r = 0; r < mm; ++r) y[r] = -kRoot2 * w[r];
        }
        // Odd coefficients from the real parts, a running sum along rows.
        // The sums run along the rows; they are walked column by column over
        // the thread's rows, each row still summed in the order of k.
        const Part rows = my_part(mm, 0);
        for (long long r = rows.lo; r <= rows.hi; ++r) x[r] = work[r] * kHalfRoot2;
        for (long long k = 1; k <= (nn - 2) / 2; ++k)
            for (long long r = rows.lo; r <= rows.hi; ++r)
                x[r + 2 * k * mm] = x[r + (2 * k - 2) * mm] + kRoot2 * work[r + k * mm];
        for (long long r = rows.lo; r <= rows.hi; ++r) x[r + static_cast<Index>(nn - 1) * mm] = 0.0;
    }
}

void c06hbfn_(const int* m, const int* n, double* x, const char* init, double* trig, double* work, char* errbuf,
              int* ierr, int init_len, int errbuf_len) {
    qv::Record<TableFailures> rec(errbuf, errbuf_len, ierr);
    Factors f;
    if (!open_table(rec, *m, *n, init, init_len, trig, f)) return;
    const int mm = *m, nn = *n;
    const double d = x01aafn_() / static_cast<double>(nn);
    const double scale = kRoot2 / std::sqrt(static_cast<double>(nn));
    double* last = col(x, mm, nn + 1);
    for (Index r = 0; r < mm; ++r) work[r] = 0.5 * (x[r] + last[r]);
#pragma omp parallel default(none) shared(mm, nn, x, work, d, scale, last)
    {
        const Part p = my_part(nn - 1, 1);
        for (long long i = p.lo; i <= p.hi; ++i) {
            const double s = std::sin(static_cast<double>(i) * d);
            const double *a = col(x, mm, i + 1), *b = col(x, mm, nn - i + 1);
            double* w = col(work, mm, i + 1);
            for (Index r = 0; r < mm; ++r) w[r] = (0.5 - s) * a[r] + (0.5 + s) * b[r];
        }
#pragma omp barrier
        // y(1) summed directly, the cosines of a chunk shared by the rows.
        const Part rows = my_part(mm, 0);
        for (long long r = rows.lo; r <= rows.hi; ++r) last[r] = scale * 0.5 * (x[r] - last[r]);
        double c[100];
        for (long long j0 = 1; j0 <= nn - 1; j0 += 100) {
            const long long len = std::min<long long>(100, nn - j0);
            for (long long j = 0; j < len; ++j) c[j] = scale * std::cos(static_cast<double>(j0 + j) * d);
            for (long long j = 0; j < len; ++j)
                for (long long r = rows.lo; r <= rows.hi; ++r) last[r] = last[r] + x[r + (j0 + j) * mm] * c[j];
        }
    }
    c06fphn_(work, x, m, n, f.ifac, &f.nf, trig);
    const int one = 1;
    qv::vendor::dcopy(m, last, &one, col(x, mm, 2), &one);
#pragma omp parallel sections default(none) shared(mm, nn, x, work)
    {
#pragma omp section
        for (long long k = 1; k <= (nn - 1) / 2; ++k) {
            const double* w = col(work, mm, nn - k + 1);
            const double* prev = col(x, mm, 2 * k);
            double* y = col(x, mm, 2 * k + 2);
            for (Index r = 0; r < mm; ++r) y[r] = prev[r] - kRoot2 * w[r];
        }
#pragma omp section
        for (long long i = 0; i <= nn / 2; ++i) {
            const double* w = col(work, mm, i + 1);
            double* y = col(x, mm, 2 * i + 1);
            for (Index r = 0; r < mm; ++r) y[r] = kRoot2 * w[r];
        }
    }
}

}  // extern "C"

namespace {

// The quarter-wave transforms share everything but the four regions.
enum class Kind { Sine, Cosine };

template <Kind K>
void quarter(const char* direct, const int* m, const int* n, double* x, const char* init, double* trig,
             double* work, char* errbuf, int* ierr, int direct_len, int init_len, int errbuf_len) {
    qv::Record<QuarterFailures> rec(errbuf, errbuf_len, ierr);
    if (!check_args(rec, *m, *n, init, init_len)) return;
    Factors f;
    int table = 0;
    c06fpqn_(m, n, init, trig, f.ifac, &f.nf, &table, init_len);
    const double pi = x01aafn_();
    if (!valid_direct(direct, direct_len)) return rec.fail<kDirect>(qv::Token{direct, direct_len});
    if (table != 0) return rec.fail<kTable>(qv::Token{init, init_len});
    const bool forward = direct[0] == 'F' || direct[0] == 'f';
    const int mm = *m, nn = *n;
    const double d = pi / static_cast<double>(2LL * nn);
    // x(j) and w(i) as in the definitions: X(m, j) and WORK(m, i+1).
    auto X = [&](long long j) { return col(x, mm, j); };
    auto W = [&](long long i) { return col(work, mm, i + 1); };
    // Sine numbers X from 1, cosine from 0: column of element j.
    constexpr long long o = K == Kind::Sine ? 0 : 1;
    if (forward) {
#pragma omp parallel default(none) shared(mm, nn, d, X, W)
        {
            const Part rows = my_part(mm, 0);
            const double* src = X(K == Kind::Sine ? nn : 1);
            for (long long r = rows.lo; r <= rows.hi; ++r) W(0)[r] = src[r];
            const Part p = my_part(nn - 1, 1);
            for (long long i = p.lo; i <= p.hi; ++i) {
                const double a = static_cast<double>(i) * d, c = std::cos(a), s = std::sin(a);
                const double *u = X(i + o), *v = X(nn - i + o);
                double* w = W(i);
                const double cu = c + s, cv = K == Kind::Sine ? c - s : s - c;
                for (Index r = 0; r < mm; ++r) w[r] = cu * u[r] + cv * v[r];
            }
        }
        c06fphn_(work, x, m, n, f.ifac, &f.nf, trig);
#pragma omp parallel default(none) shared(mm, nn, X, W)
        {
            const Part p = my_part((nn - 1) / 2, 1);
            for (long long k = p.lo; k <= p.hi; ++k) {
                const double *a = W(k), *b = W(nn - k);
                double *ev = X(2 * k), *od = X(2 * k + 1);
                for (Index r = 0; r < mm; ++r) {
                    if constexpr (K == Kind::Sine) {
                        ev[r] = -(a[r] + b[r]) * 0.5;
                        od[r] = (a[r] - b[r]) * 0.5;
                    } else {
                        ev[r] = (a[r] - b[r]) * 0.5;
                        od[r] = (a[r] + b[r]) * 0.5;
                    }
                }
            }
            const Part rows = my_part(mm, 0);
            for (long long r = rows.lo; r <= rows.hi; ++r) {
                if (nn % 2 == 0) X(nn)[r] = (K == Kind::Sine ? -W(nn / 2)[r] : W(nn / 2)[r]) * 0.5;
                X(1)[r] = W(0)[r] * 0.5;
            }
        }
        return;
    }
#pragma omp parallel default(none) shared(mm, nn, X, W)
    {
        const Part rows = my_part(mm, 0);
        for (long long r = rows.lo; r <= rows.hi; ++r) {
            W(0)[r] = 2.0 * X(1)[r];
            if (nn % 2 == 0) W(nn / 2)[r] = (K == Kind::Sine ? -2.0 : 2.0) * X(nn)[r];
        }
        const Part p = my_part((nn - 1) / 2, 1);
        for (long long k = p.lo; k <= p.hi; ++k) {
            const double *ev = X(2 * k), *od = X(2 * k + 1);
            double *a = W(k), *b = W(nn - k);
            for (Index r = 0; r < mm; ++r) {
                if constexpr (K == Kind::Sine) {
                    a[r] = od[r] - ev[r];
                    b[r] = od[r] + ev[r];
                } else {
                    a[r] = od[r] + ev[r];
                    b[r] = ev[r] - od[r];
                }
            }
        }
    }
    c06fqhn_(work, x, m, n, f.ifac, &f.nf, trig);
#pragma omp parallel default(none) shared(mm, nn, d, X, W)
    {
        const Part p = my_part(nn - 1, 1);
        for (long long j = p.lo; j <= p.hi; ++j) {
            const double a = static_cast<double>(j) * d, c = std::cos(a), s = std::sin(a);
            const double *u = W(j), *v = W(nn - j);
            double* y = X(j + o);
            const double cu = 0.5 * (c + s), cv = K == Kind::Sine ? 0.5 * (s - c) : 0.5 * (c - s);
            for (Index r = 0; r < mm; ++r) y[r] = cu * u[r] + cv * v[r];
        }
        const Part rows = my_part(mm, 0);
        double* dst = X(K == Kind::Sine ? nn : 1);
        for (long long r = rows.lo; r <= rows.hi; ++r) dst[r] = W(0)[r];
    }
}

}  // namespace

extern "C" {

void c06hcfn_(const char* direct, const int* m, const int* n, double* x, const char* init, double* trig,
              double* work, char* errbuf, int* ierr, int direct_len, int init_len, int errbuf_len) {
    quarter<Kind::Sine>(direct, m, n, x, init, trig, work, errbuf, ierr, direct_len, init_len, errbuf_len);
}

void c06hdfn_(const char* direct, const int* m, const int* n, double* x, const char* init, double* trig,
              double* work, char* errbuf, int* ierr, int direct_len, int init_len, int errbuf_len) {
    quarter<Kind::Cosine>(direct, m, n, x, init, trig, work, errbuf, ierr, direct_len, init_len, errbuf_len);
}

}  // extern "C"
