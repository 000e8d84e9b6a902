// Definite integrals by Patterson's nested rules of 1, 3, 7, ..., 511
// points, with an optional Legendre expansion of the integrand kept in
// ALPHA and integrated later over subintervals without new values.
#include <cmath>

#include "d/d01_rules_failures.hpp"
#include "qorvex/d01_rules.h"
#include "qorvex/frame.h"
#include "qorvex/services.h"

namespace {

#include "d/d01_patterson_nested.inc"

constexpr int kLen = 256;

// The counts an expansion can hold (ALPHA(390)): one per last level.
bool valid_count(double v) {
    for (int c : {1, 3, 6, 11, 23, 47, 95, 191, 383})
        if (std::floor(v) == c) return true;
    return false;
}

// sum of d(k) P_k(x), k = 1..m, by the backward recurrence.
double legendre_sum(const double* d, int m, double x) {
    double b1 = 0.0, b2 = 0.0;
    for (int k = m; k >= 1; --k) {
        const double b = d[k - 1] + (2.0 * k + 1.0) / (k + 1.0) * x * b1 - (k + 1.0) / (k + 2.0) * b2;
        b2 = b1;
        b1 = b;
    }
    // P_1 = x, and the P_0 term of the recurrence: -(1/2) b_2.
    return b1 * x - 0.5 * b2;
}

}  // namespace

extern "C" void d01arfn_(const double* a, const double* b, qv_proc fun, qv_d01_rhook hook, const double* relacc,
                         const double* absacc, const int* maxrul, const int* iparm, double* acc, double* ans,
                         int* n, double* alpha, int* iuser, double* ruser, char* errbuf, int* ierr,
                         int errbuf_len) {
    using namespace qv::d01::ar;
    qv::Record<Set> rec(errbuf, errbuf_len, ierr);
    const double eps = x02ajfn_();
    const double A = *a, B = *b;
    *ans = 0.0;
    const bool negligible = std::fabs(A - B) <= 10.0 * eps * std::max(std::fabs(A), std::fabs(B));
    double* held = alpha + 388;  // ALPHA(389)

    if (*iparm == 2) {
        if (negligible) return;
        // A count no IPARM = 1 call stores means the expansion is not there.
        if (std::floor(*held) == 0.0 || !valid_count(alpha[389])) {
            *held = 0.25;
            return rec.fail<kNoExpansion>();
        }
        const double a1 = alpha[385], b1 = alpha[386];
        if (std::min(A, B) < std::min(a1, b1) || std::max(a1, b1) < std::max(A, B)) return rec.fail<kOutside>();
        const int m = static_cast<int>(std::floor(alpha[389]));
        alpha[m] = 0.0;
        alpha[m + 1] = 0.0;
        const double c1 = (a1 + b1) / 2.0, h1 = (b1 - a1) / 2.0;
        const double s = (A - c1) / h1, t = (B - c1) / h1;
        double d[kLen + 128];
        for (int k = 1; k <= m; ++k) d[k - 1] = alpha[k - 1] / (2.0 * k - 1.0) - alpha[k + 1] / (2.0 * k + 3.0);
        *ans = legendre_sum(d, m, t) - legendre_sum(d, m, s);
        if (std::floor(alpha[387]) == 1.0) return rec.fail<kCreated>();
        return;
    }
    if (*iparm != 0 && *iparm != 1) {
        *held = 0.25;
        return rec.fail<kIparm>(*iparm);
    }
    if (negligible) {
        *n = 0;
        *acc = 0.0;
        *held = 0.25;
        return;
    }
    const int kmax = *maxrul >= 1 && *maxrul <= 9 ? *maxrul : 9;
    double tr = std::fabs(*relacc);
    const double ta = std::fabs(*absacc);
    if (tr == 0.0 && ta == 0.0) tr = 10.0 * eps;
    const double c = (A + B) / 2.0, h = (B - A) / 2.0;
    double sumv[kLen], difv[kLen];
    double x = c;
    const double f0 = hook(fun, &x, iuser, ruser);
    sumv[kLen - 1] = f0;
    difv[kLen - 1] = 0.0;
    double q = 2.0 * f0 * h, qprev = q;
    int k = 1;
    bool converged = false;
    for (int level = 2; level <= kmax; ++level) {
        k = level;
        const int s = 1 << (9 - level);
        for (int j = s; j < kLen; j += 2 * s) {
            double xp = c + h * kPat[j - 1];
            const double up = hook(fun, &xp, iuser, ruser);
            double xm = c - h * kPat[j - 1];
            const double um = hook(fun, &xm, iuser, ruser);
            sumv[j - 1] = up + um;
            difv[j - 1] = up - um;
        }
        const int half = 1 << (level - 1);
        double sum = 0.0;
        for (int i = 1; i <= half; ++i) sum += kPatW[half - 2 + i] * sumv[i * s - 1];
        qprev = q;
        q = h * sum;
        if (std::fabs(q - qprev) <= std::max(tr * std::fabs(q), ta)) {
            converged = true;
            break;
        }
    }
    *ans = q;
    *n = (1 << k) - 1;
    *acc = k == 1 ? 0.0 : std::fabs(q - qprev);
    const int err = converged ? 0 : 1;
    if (*iparm == 0) {
        *held = 0.25;
        if (!converged) rec.fail<kMaxrul>(*maxrul);
        return;
    }

    // The Legendre expansion from the last level's values.
    const int s = 1 << (9 - k);
    const int half = 1 << (k - 1);
    const int nodes = kLen / s;
    double ws[kLen], wd[kLen], p0[kLen], p1[kLen];
    for (int i = 1; i <= nodes; ++i) {
        const double w = kPatW[half - 2 + i];
        ws[i - 1] = sumv[i * s - 1] * w;
        wd[i - 1] = difv[i * s - 1] * w;
        p0[i - 1] = 0.0;  // P(i-1)
        p1[i - 1] = 1.0;  // P(i)
    }
    const int m = *n == 1 ? 1 : 3 * (*n + 1) / 4;
    const int one = 1;
    const double zero = 0.0;
    const qv_logical off = 0;
    for (int i = 0; i < m; ++i) {
        double d1 = 0.0, d2 = 0.0;
        char eb[200];
        int e = 0;
        x03aafn_(p1, &nodes, i % 2 ? wd : ws, &nodes, &nodes, &one, &one, &zero, &zero, &d1, &d2, &off, eb, &e, 200);
        alpha[i] = h * 0.5 * d1 * (2.0 * i + 1.0);
        for (int j = 0; j < nodes; ++j) {
            const double pn = (2.0 * i + 1.0) / (i + 1.0) * kPat[(j + 1) * s - 1] * p1[j] - i / (i + 1.0) * p0[j];
            p0[j] = p1[j];
            p1[j] = pn;
        }
    }
    const int count = *n > 7 ? 3 * *n / 4 : m;
    alpha[385] = A;
    alpha[386] = B;
    alpha[388] = 1.25;
    alpha[387] = err + 0.25;
    alpha[389] = count + 0.25;
    if (!converged) rec.fail<kMaxrul>(*maxrul);
}
