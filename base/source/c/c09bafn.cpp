// Engine of the continuous wavelet transform c09baf and its auxiliaries:
// the wavelet functions, the integrated wavelet on a 4096-point grid and the
// transform driver (convolution with the integrated wavelet at each scale's
// spacing, then central first differences).
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "c/c09_failures.hpp"
#include "c/c09_simd.hpp"
#include "qorvex/c09.h"
#include "qorvex/frame.h"
#include "qv/record.hpp"

using namespace qv::c09;

namespace {

constexpr int kMorlet = 11, kDgauss = 12, kMexhat = 13;
constexpr int kGrid = 4096;

}  // namespace

extern "C" {

void c09baxn_(const int* omega0, const int* m, const double* x, double* psi, int* status) {
    *status = 0;
    const double w0 = *omega0;
    const double shift = std::exp(-w0 * w0 / 2.0);
    for (int i = 0; i < *m; ++i)
        psi[i] = 0.7511255444649425 * std::exp(-x[i] * x[i] / 2.0) * (std::cos(w0 * x[i]) - shift);
}

// The p-th derivative of exp(-x^2) is (-1)^p H_p(x) exp(-x^2), H_p the
// Hermite polynomials (H_(k+1) = 2x H_k - 2k H_(k-1)).
void c09bawn_(const int* order, const int* m, const double* x, double* psi, int* status) {
    const int p = *order;
    if (p < 1 || p > 8) {
        *status = 1;
        return;
    }
    *status = 0;
    double dfact = 1.0;
    for (int k = 3; k <= 2 * p - 1; k += 2) dfact *= k;
    static constexpr int kSign[9] = {0, 1, -1, -1, 1, 1, -1, -1, 1};
    const double parity = (p & 1) != 0 ? -1.0 : 1.0;
    const double norm = kSign[p] * parity * std::pow(2.0 / x01aafn_(), 0.25) / std::sqrt(dfact);
    for (int i = 0; i < *m; ++i) {
        const double t = x[i];
        double h0 = 1.0, h1 = 2.0 * t;
        for (int k = 1; k < p; ++k) {
            const double h2 = 2.0 * t * h1 - 2.0 * k * h0;
            h0 = h1;
            h1 = h2;
        }
        psi[i] = norm * h1 * std::exp(-t * t);
    }
}

void c09bavn_(const int* m, const double* x, double* psi, int* status) {
    *status = 0;
    const double a = 2.0 / (std::sqrt(3.0) * std::pow(x01aafn_(), 0.25));
    for (int i = 0; i < *m; ++i) psi[i] = a * (1.0 - x[i] * x[i]) * std::exp(-x[i] * x[i] / 2.0);
}

// Psi_i = h * (psi(g_0) + ... + psi(g_i)), h = g_1 - g_0.
void c09bayn_(const int* wavid, const int* wparam, const int* m, const double* grid, double* psi, int* status) {
    switch (*wavid) {
    case kMorlet: c09baxn_(wparam, m, grid, psi, status); break;
    case kDgauss: c09bawn_(wparam, m, grid, psi, status); break;
    case kMexhat: c09bavn_(m, grid, psi, status); break;
    default: *status = 1; return;
    }
    if (*status != 0) return;
    const double h = grid[1] - grid[0];
    double sum = 0.0;
    for (int i = 0; i < *m; ++i) {
        sum += psi[i];
        psi[i] = sum * h;
    }
}

void c09bazn_(const int* wavid, const int* wparam, const int* n, const double* x, const int* nscal,
              const int* scales, const int* m, double* grid, double* psi, const double* lb, const double* ub,
              double* c, const int*, double* conv, int* ind, int* status) {
    const int nn = *n, ns = *nscal, mm = *m;
    std::memset(c, 0, sizeof(double) * static_cast<std::size_t>(ns) * static_cast<std::size_t>(nn));
    const double delta = (*ub - *lb) / (mm - 1);
    grid[0] = *lb;
    for (int i = 1; i < mm - 1; ++i) grid[i] = grid[i - 1] + delta;
    grid[mm - 1] = *ub;
    c09bayn_(wavid, wparam, m, grid, psi, status);
    if (*status != 0) return;
    const long u = std::lround(grid[mm - 1] - grid[0]);
    for (int i = 0; i < ns; ++i) {
        const int s = scales[i];
        const long len = u * s;  // n of the scale
        const double step = s * delta;
        for (long l = 0; l <= len; ++l) ind[l] = 1 + static_cast<int>(std::floor(static_cast<double>(l) / step));
        // w[q] = sum_l Psi(J_l) x[q - n + l] over the samples that exist, l
        // increasing; only q = c - 1 .. c + N - 1 are needed (c = n/2), kept
        // in conv[q - c + 1]. Where every sample exists, sixteen q at a time.
        const long half = len / 2;
        const long qa = half - 1, qb = half + nn - 1;
        auto one = [&](long q) {
            const long lo = std::max(0L, len - q), hi = std::min(len, nn - 1 - q + len);
            double acc = 0.0;
            for (long l = lo; l <= hi; ++l) acc += psi[ind[l] - 1] * x[q - len + l];
            conv[q - qa] = acc;
        };
        const long ia = std::max(qa, len), ib = std::min(qb, static_cast<long>(nn) - 1);  // full range of l
        long q = qa;
        for (; q < std::min(ia, qb + 1); ++q) one(q);
        if (ib + 1 - q >= 16) {
            const long count = (ib + 1 - q) / 16 * 16;
            simd_kernels().cwt_block(psi, ind, len, x + (q - len), count, conv + (q - qa));
            q += count;
        }
        for (; q <= qb; ++q) one(q);
        const double root = -std::sqrt(static_cast<double>(s));
        for (long t = 0; t < nn; ++t) c[i + static_cast<long>(ns) * t] = root * (conv[t + 1] - conv[t]);
    }
}

void c09bafn_(const int* wavid, const int* wparam, const int* n, const double* x, const int* nscal,
              const int* scales, double* c, char* errbuf, int* ierr, int errbuf_len) {
    qv::Record<ba::Set> rec(errbuf, errbuf_len, ierr);
    if (*wavid != kMorlet && *wavid != kDgauss && *wavid != kMexhat) return rec.fail<ba::kDiscrete>(*wavid);
    if (*wavid == kMorlet && (*wparam < 5 || *wparam > 20)) return rec.fail<ba::kMorlet>(*wparam);
    if (*wavid == kDgauss && (*wparam < 1 || *wparam > 8)) return rec.fail<ba::kDgauss>(*wparam);
    if (*n < 2) return rec.fail<ba::kN>(*n);
    if (*nscal < 1) return rec.fail<ba::kNscal>(*nscal);
    int smax = 0;
    for (int i = 0; i < *nscal; ++i) {
        if (scales[i] < 1) return rec.fail<ba::kScale>(i + 1, scales[i]);
        smax = std::max(smax, scales[i]);
    }
    const double lb = *wavid == kDgauss ? -5.0 : -8.0, ub = -lb;
    const long long u = *wavid == kDgauss ? 10 : 16;
    const long long lind = u * smax + 1, lconv = *n + u * smax;
    const int m = kGrid;
    double* grid = static_cast<double*>(std::malloc(sizeof(double) * kGrid));
    double* psi = static_cast<double*>(std::malloc(sizeof(double) * kGrid));
    int* ind = static_cast<int*>(std::malloc(sizeof(int) * static_cast<std::size_t>(lind)));
    double* conv = static_cast<double*>(std::malloc(sizeof(double) * static_cast<std::size_t>(std::max(lconv, lind))));
    if (grid == nullptr || psi == nullptr || ind == nullptr || conv == nullptr) {
        std::free(grid);
        std::free(psi);
        std::free(ind);
        std::free(conv);
        return rec.alloc_failed();
    }
    const int li = static_cast<int>(std::min<long long>(lind, 2147483647));
    int status = 0;
    c09bazn_(wavid, wparam, n, x, nscal, scales, &m, grid, psi, &lb, &ub, c, &li, conv, ind, &status);
    std::free(grid);
    std::free(psi);
    std::free(ind);
    std::free(conv);
}

}  // extern "C"
