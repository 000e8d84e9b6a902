// The continuation method with a user function: the reverse-communication
// engine driven with a mixed error test and a scale from X, at most NFMAX
// evaluations of f.
#include <cmath>

#include "c/c05_failures.hpp"
#include "qorvex/c05.h"
#include "qorvex/frame.h"
#include "qv/record.hpp"

extern "C" void c05awfn_(double* x, const double* eps, const double* eta, qv_proc f, qv_c05_hook hook,
                         const int* nfmax, int* iuser, double* ruser, char* errbuf, int* ierr, int errbuf_len) {
    using namespace qv::c05::aw;
    qv::Record<Set> rec(errbuf, errbuf_len, ierr);
    if (!(*eps > 0.0)) return rec.fail<kEps>(*eps);
    if (*nfmax < 1) return rec.fail<kNfmax>(*nfmax);
    const double scal = std::sqrt(std::sqrt(x02ajfn_())) * std::fmax(1.0, std::fabs(*x));
    const int ir = 0;
    int ind = -1, inner = 0, count = 0;
    double c[26] = {};
    char buf[200];
    for (;;) {
        const double fx = hook(f, x, iuser, ruser);
        if (*eta > std::fabs(fx) || fx == 0.0) return;
        if (++count >= *nfmax) return rec.fail<kCalls>();
        c05axfn_(x, &fx, eps, &ir, &scal, c, &ind, buf, &inner, 200);
        if (ind == 0) break;
    }
    switch (inner) {
    case 0: return;
    case 3: return rec.fail<kScale>();
    case 4:
    case 5:
    case 6: return rec.fail<kNoZero>();
    default: return rec.fail<kInternal>();
    }
}
