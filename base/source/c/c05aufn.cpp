// A zero of f from a starting point: a search for a sign change within
// 256|H| of X, then the zero in the bracket found.
#include <cmath>
#include <utility>

#include "c/c05_failures.hpp"
#include "qorvex/c05.h"
#include "qorvex/frame.h"
#include "qv/record.hpp"

extern "C" void c05aufn_(double* x, const double* h, const double* eps, const double* eta, qv_proc f,
                         qv_c05_hook hook, double* a, double* b, int* iuser, double* ruser, char* errbuf, int* ierr,
                         int errbuf_len) {
    using namespace qv::c05::au;
    qv::Record<Set> rec(errbuf, errbuf_len, ierr);
    if (!(*eps > 0.0)) return rec.fail<kEps>(*eps);
    if (!(x02ajfn_() * std::fabs(*x) < std::fabs(*h))) return rec.fail<kSmallH>(*x, *h);
    auto done_at_x = [&] { *a = *b = *x; };
    double fx = hook(f, x, iuser, ruser);
    if (std::fabs(fx) <= *eta) return done_at_x();

    double step = *h;
    const double bl = *x - 256.0 * std::fabs(*h), bu = *x + 256.0 * std::fabs(*h);
    double c[11] = {};
    int ind = -1, inner = 0;
    char buf[200];
    for (;;) {
        c05avfn_(x, &fx, &step, &bl, &bu, a, c, &ind, buf, &inner, 200);
        if (ind == 0) break;
        fx = hook(f, x, iuser, ruser);
        if (std::fabs(fx) <= *eta) return done_at_x();
    }
    if (inner != 0) {
        *a = c[7];
        *b = c[9];
        return rec.fail<kNotFound>();
    }
    if (*x == *a) return done_at_x();
    *b = *x;
    c05ayfn_(a, b, eps, eta, f, hook, x, iuser, ruser, buf, &inner, 200);
    fx = hook(f, x, iuser, ruser);
    if (std::fabs(fx) <= *eta) {
        *a = *b = *x;
    } else if (*a >= *b) {
        std::swap(*a, *b);
    }
    if (inner == 3) return rec.fail<kPole>();
    if (inner == 2) return rec.fail<kTiny>(*eps);
}
