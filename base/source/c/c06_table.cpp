// Trigonometric tables of the multiple-sequence transforms: the factor order,
// the two-chain sine and cosine recurrence, the table build and the check of
// the INIT letter and the check words.
#include <cmath>

#include "qorvex/c06_multi.h"
#include "qorvex/frame.h"

extern "C" {

// C(k) = cos(q + k r), S(k) = sin(q + k r), k = 0..n: the even and the odd
// indices run as two chains, b(k) = S(k) / (2 sin r).
void c06fppn_(const int* n, const double* q, const double* r, double* c, double* s) {
    const double sr = std::sin(*r);
    const double a = 2.0 * sr;
    const double e = a * a;
    double b0 = 0.0, b1 = 0.5;
    if (*q == 0.0) {
        c[0] = 1.0;
        s[0] = 0.0;
        c[1] = std::cos(*r);
        s[1] = sr;
    } else {
        const double cq = std::cos(*q), sq = std::sin(*q), cr = std::cos(*r);
        c[0] = cq;
        s[0] = sq;
        c[1] = cr * cq - sr * sq;
        s[1] = cr * sq + sr * cq;
        b0 = sq / a;
        b1 = s[1] / a;
    }
    // b[k-1] and b[k] carried as (prev, cur).
    double prev = b0, cur = b1;
    for (int k = 1; k < *n; ++k) {
        c[k + 1] = c[k - 1] - e * cur;
        const double next = prev + c[k];
        s[k + 1] = a * next;
        prev = cur;
        cur = next;
    }
}

void c06fpzn_(const int* n, int* nf, int* ifac) {
    int m = *n, k = 0;
    if (m <= 1) {
        ifac[0] = 1;
        *nf = 1;
        return;
    }
    while (m % 6 == 0) ifac[k++] = 6, m /= 6;
    while (m % 4 == 0) ifac[k++] = 4, m /= 4;
    if (m % 2 == 0) ifac[k++] = 2, m /= 2;
    while (m % 3 == 0) ifac[k++] = 3, m /= 3;
    long long d = 5;
    int step = 2;
    while (d * d <= m) {
        while (m % d == 0) ifac[k++] = static_cast<int>(d), m /= static_cast<int>(d);
        d += step;
        step = 6 - step;
    }
    if (m > 1) ifac[k++] = m;
    *nf = k;
}

void c06fpyn_(const int* n, const int* nf, const int* ifac, double* c, double* s) {
    const int nn = *n;
    const double pi = x01aafn_();
    double u = 2.0 * pi / static_cast<double>(nn);
    long long p = 0;
    int r = nn;
    for (int j = 0; j + 1 < *nf; ++j) {
        const int f = ifac[j];
        r /= f;
        if (f < 7) {
            double a = 0.0;
            const int len = r - 1;
            const double zero = 0.0;
            for (int b = 1; b < f; ++b) {
                a = a - u;
                c06fppn_(&len, &zero, &a, c + p, s + p);
                p += r;
            }
        } else {
            double t = 0.0, a = 0.0;
            const int len = r - 2;
            for (int b = 1; b < f; ++b) {
                t = t + static_cast<double>(r) * u;
                a = a - u;
                c[p] = std::cos(t);
                s[p] = -std::sin(t);
                c06fppn_(&len, &a, &a, c + p + 1, s + p + 1);
                p += r;
            }
        }
        u = static_cast<double>(f) * u;
    }
    const int f = ifac[*nf - 1];
    if (f <= 6) {
        for (int k = 0; k < f - 1; ++k) c[p + k] = 1.0, s[p + k] = 0.0;
    } else {
        const int len = f - 2;
        const double a = -u;
        c06fppn_(&len, &a, &a, c + p, s + p);
    }
    c[nn - 1] = static_cast<double>(nn);
    s[nn - 1] = static_cast<double>(nn);
}

// The check words are rounded and compared in double: a NaN or a value
// beyond the integers never matches, and N + 0.4 still does.
void c06fpqn_(const int* m, const int* n, const char* init, double* trig, int* ifac, int* nf, int* ierr,
              int init_len) {
    *ierr = 0;
    if (*m < 1) return void(*ierr = 1);
    if (*n < 1) return void(*ierr = 2);
    const char l = init_len > 0 ? init[0] : ' ';
    const bool build = l == 'I' || l == 'i';
    if (l == 'S' || l == 's' || l == 'R' || l == 'r') {
        const double nn = static_cast<double>(*n);
        const long long n2 = 2LL * *n;
        if (!(std::round(trig[*n - 1]) == nn) || !(std::round(trig[n2 - 1]) == nn)) return void(*ierr = 5);
    } else if (!build) {
        return void(*ierr = 3);
    }
    c06fpzn_(n, nf, ifac);
    if (build) c06fpyn_(n, nf, ifac, trig, trig + *n);
}

}  // extern "C"
