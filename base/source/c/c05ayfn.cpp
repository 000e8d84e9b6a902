// A zero of f in [A, B]: the ends are evaluated first, then Brent's engine is
// driven with an absolute test, f evaluated at every point it asks for.
#include <cmath>

#include "c/c05_failures.hpp"
#include "qorvex/c05.h"
#include "qv/record.hpp"

extern "C" void c05ayfn_(const double* a, const double* b, const double* eps, const double* eta, qv_proc f,
                         qv_c05_hook hook, double* x, int* iuser, double* ruser, char* errbuf, int* ierr,
                         int errbuf_len) {
    using namespace qv::c05::ay;
    qv::Record<Set> rec(errbuf, errbuf_len, ierr);
    if (!(*eps > 0.0)) return rec.fail<kEps>(*eps);
    if (*a == *b) return rec.fail<kEnds>(*a, *b);
    auto accepted = [&](double v) { return *eta > std::fabs(v) || v == 0.0; };
    *x = *a;
    const double fa = hook(f, x, iuser, ruser);
    if (accepted(fa)) return;
    *x = *b;
    const double fb = hook(f, x, iuser, ruser);
    if (accepted(fb)) return;
    if ((fa > 0.0 && fb > 0.0) || (fa < 0.0 && fb < 0.0)) return rec.fail<kSign>(fa, fb);

    double c[17] = {};
    c[0] = fa;
    double y = *a, fx = fb;
    const int ir = 1;
    int ind = -1, inner = 0;
    char buf[200];
    for (;;) {
        c05azfn_(x, &y, &fx, eps, &ir, c, &ind, buf, &inner, 200);
        if (ind == 0) break;
        fx = hook(f, x, iuser, ruser);
        if (accepted(fx)) return;
    }
    if (inner == 4) return rec.fail<kPole>();
    if (inner == 5) return rec.fail<kTiny>(*eps);
}
