// Weighted sampling without replacement: the elements in ascending order of
// weight, their cumulative weights, and one search and one removal per draw.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>

#include "g/g05_cont.hpp"
#include "g/g05_disc.hpp"
#include "g/g05_disc_failures.hpp"
#include "qorvex/frame.h"
#include "qorvex/g05.h"
#include "qorvex/g05_cont.h"
#include "qorvex/g05_disc.h"
#include "qorvex/m01.h"
#include "qv/record.hpp"

using namespace qv::g05;

namespace {
struct Scratch {
    int* p = nullptr;
    double* c = nullptr;
    ~Scratch() {
        std::free(p);
        std::free(c);
    }
};
}  // namespace

extern "C" {

// The codes of the entry's character arguments: IORDER 1 ("A"), 2 ("D"),
// 0 ("U"), -1 otherwise, from the first character of ORDER in its common
// form; LIPOP 0 ("D"), N ("S"), -1 otherwise, from the first character of POP.
void g05nexn_(const char* order, const char* pop, const int* n, int* iorder, int* lipop, int order_len, int pop_len) {
    std::string o(order, order + std::max(order_len, 0));
    if (!o.empty()) e04nsun_(o.data(), static_cast<int>(o.size()));
    const char c = o.empty() ? ' ' : o[0];
    *iorder = c == 'A' ? 1 : c == 'D' ? 2 : c == 'U' ? 0 : -1;
    const char p = pop_len > 0 ? static_cast<char>(std::toupper(static_cast<unsigned char>(pop[0]))) : ' ';
    *lipop = p == 'D' ? 0 : p == 'S' ? *n : -1;
}

// Arranges unordered weights in ascending order (equal weights keep their
// order): c[k], k = 1..n, receives the k-th smallest weight, p[k - 1] its
// population value. Returns the count of nonzero weights in *kn and the
// total in *t; ierr 2 for a negative (or not-a-number) weight.
void g05neyn_(const int* n, const int* supplied, const int* ipop, const int* /*lipop*/, const double* wt, int* p,
              double* c, double* t, int* kn, char* /*errbuf*/, int* ierr) {
    *ierr = 0;
    for (int i = 0; i < *n; ++i)
        if (std::isnan(wt[i])) {
            *ierr = 2;
            return;
        }
    const int one = 1;
    char eb[200];
    int ie = 0;
    m01dafn_(wt, &one, n, "A", p, eb, &ie, 1, 200);
    m01zafn_(p, &one, n, eb, &ie, 200);   // p[k-1]: the index of the k-th smallest
    if (wt[p[0] - 1] < 0.0) {
        *ierr = 2;
        return;
    }
    int z = 0;
    while (z < *n && !(wt[p[z] - 1] > 0.0)) ++z;
    *kn = *n - z;
    c[0] = 0.0;
    for (int k = 1; k <= *n; ++k) c[k] = c[k - 1] + wt[p[k - 1] - 1];
    for (int k = 0; k < *n; ++k) p[k] = *supplied ? ipop[p[k] - 1] : p[k];
    *t = c[*n];
}

void g05nezn_(const int* /*n*/, const int* lo, const int* last, const int* m, double* c, const double* t, int* p,
              int* isampl, qv_g05_uniform_kernel kernel, qv_proc hook, int* state, const int* lstate) {
    int l = *last;
    double total = *t;
    double u[250];
    for (int i0 = 0; i0 < *m; i0 += 250) {
        const int b = std::min(250, *m - i0);
        draw(b, state, u, lstate, kernel, hook);
        for (int j = 0; j < b; ++j) {
            const double key = (1.0 - u[j]) * total;
            // c[i - 1] is C(i - 1): the search over C(LO - 1..L - 1).
            const int k = m01nazn_(c, lo, &l, &key);
            isampl[i0 + j] = p[k - 1];
            const double w = c[k] - c[k - 1];
            for (int s = k; s <= l - 1; ++s) {
                c[s] = c[s + 1] - w;
                p[s - 1] = p[s];
            }
            total = c[l - 1];
            --l;
        }
    }
}

void g05nean_(const int* iorder, const double* wt, const int* ipop, const int* lipop, const int* n, int* isampl,
              const int* m, int* state, const int* lstate, qv_g05_uniform_kernel kernel, qv_proc hook, char* errbuf,
              int* ierr, int errbuf_len) {
    qv::Record<ne::Set> rec(errbuf, errbuf_len, ierr);
    const int nn = *n, mm = *m;
    if (*iorder < 0 || *iorder > 2) return rec.fail<ne::kOrder1>(*iorder);
    if (*lipop != 0 && *lipop != nn) return rec.fail<ne::kPop3>(*lipop, nn);
    if (nn < 1) return rec.fail<ne::kN5>(nn);
    if (mm < 0 || mm > nn) return rec.fail<ne::kM7>(mm, nn);
    if (mm == 0) return;
    const bool supplied = *lipop == nn && *lipop != 0;
    if (mm == nn) {
        for (int i = 0; i < nn; ++i) isampl[i] = supplied ? ipop[i] : i + 1;
        return;
    }
    if (const int res = state_check(state, lstate); res == 1) return rec.fail<ne::kCorrupt8>();
    else if (res == 2) return rec.fail<ne::kLength>(*lstate);
    Scratch s;
    s.p = static_cast<int*>(std::malloc(static_cast<std::size_t>(nn) * sizeof(int)));
    s.c = static_cast<double*>(std::malloc((static_cast<std::size_t>(nn) + 1) * sizeof(double)));
    if (!s.p || !s.c) return rec.alloc_failed();
    double* c = s.c;
    int* p = s.p;
    double t = 0.0;
    int kn = 0, z = 0;
    if (*iorder == 0) {
        const int sup = supplied ? 1 : 0;
        int ie = 0;
        g05neyn_(n, &sup, ipop, lipop, wt, p, c, &t, &kn, errbuf, &ie);
        if (ie != 0) return rec.fail<ne::kNeg2>();
        z = nn - kn;
    } else {
        const bool asc = *iorder == 1;
        c[0] = 0.0;
        for (int k = 1; k <= nn; ++k) {
            const int src = asc ? k : nn + 1 - k;
            c[k] = c[k - 1] + wt[src - 1];
            p[k - 1] = supplied ? ipop[src - 1] : src;
        }
        // A weight that is not a number is refused with the negative ones.
        for (int k = 1; k <= nn; ++k)
            if (std::isnan(c[k])) return rec.fail<ne::kNeg2>();
        for (int k = 1; k <= nn; ++k) {
            if (c[k] > 0.0) break;
            if (c[k] < 0.0) return rec.fail<ne::kNeg2>();
            ++z;
        }
        t = c[nn];
        kn = nn - z;
    }
    if (kn < mm) return rec.fail<ne::kFew21>(mm, kn);
    if (kn == mm) {
        for (int i = 0; i < mm; ++i) isampl[i] = p[nn - 1 - i];
        return;
    }
    const int lo = z + 1;
    g05nezn_(n, &lo, n, m, c, &t, p, isampl, kernel, hook, state, lstate);
}

void g05nefn_(const int* iorder, const double* wt, const int* ipop, const int* lipop, const int* n, int* isampl,
              const int* m, int* state, const int* lstate, char* errbuf, int* ierr, int errbuf_len) {
    const auto kernel = kernel_of(state, lstate);
    if (!kernel) {
        qv::Record<ne::Set> rec(errbuf, errbuf_len, ierr);
        return rec.fail<ne::kCorrupt8>();
    }
    g05nean_(iorder, wt, ipop, lipop, n, isampl, m, state, lstate, kernel, uniform_hook(), errbuf, ierr, errbuf_len);
}

}  // extern "C"
