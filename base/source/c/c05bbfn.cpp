// The Lambert W function of a complex argument on any branch: closed forms
// near the branch point and near zero, otherwise a rational or asymptotic
// start and Halley's iteration (at most 36 steps); RESID = |W e^W - z|.
#include <cfloat>
#include <cmath>
#include <complex>

#include "c/c05_failures.hpp"
#include "c/c05_lambert.hpp"
#include "qorvex/c05.h"
#include "qorvex/frame.h"
#include "qorvex/s.h"
#include "qv/field.hpp"
#include "qv/record.hpp"

namespace {
using cplx = std::complex<double>;

cplx expz(const cplx& w) {
    char buf[200];
    int ie = 0;
    return s01eafn_(&w, buf, &ie, 200);
}
}  // namespace

extern "C" void c05bbfn_(const int* branch, const int* ioffset, const qv_complex* zin, qv_complex* w, double* resid,
                         char* errbuf, int* ierr, int errbuf_len) {
    using namespace qv::c05::bb;
    using namespace qv::c05::lambert;
    *w = 0.0;
    qv::Record<Set> rec(errbuf, errbuf_len, ierr);
    const double eps = x02ajfn_();
    const int k = *branch;
    const cplx zz = *zin;
    const cplx z = *ioffset == 1 ? cplx(zz.real() - kE1, zz.imag()) : zz;
    const cplx zeta = *ioffset == 1 ? zz : cplx(zz.real() + kE1, zz.imag());
    cplx result;
    auto finish = [&] {
        *w = result;
        *resid = std::abs(qv::mul(result, expz(result)) - z);
    };
    if (k != 0 && z == cplx(0.0, 0.0)) {
        result = cplx(-x02alfn_(), -0.0);
        return finish();
    }
    if (*ioffset == 1 && kE2 * std::abs(zeta) < (2.0 * eps) * (2.0 * eps)) rec.fail<kNearOff>(zz.real(), zz.imag());
    if (*ioffset == 0 && std::abs(zeta) < std::sqrt(2.0 * eps)) rec.fail<kNearPlain>(z.real(), z.imag());
    if (zeta == cplx(0.0, 0.0)) {
        result = cplx(-1.0, -0.0);
        return finish();
    }
    const bool near_branch = k == 0 || (k == -1 && z.imag() >= 0.0) || (k == 1 && z.imag() < 0.0);
    cplx w0;
    bool start = false;
    if (near_branch) {
        if (std::abs(zeta) <= 0.0002107214711301042) {
            result = branch_series(zeta, k == 0 ? 1.0 : -1.0);
            return finish();
        }
        if (k == 0 && std::abs(z) <= kZeroZone) {
            result = zero_series(z);
            return finish();
        }
        if (k == 0 && std::abs(zeta) <= 20.367879441171443) {
            w0 = rational_start(z, 4.5254, 0.5222);
            start = true;
        }
    }
    if (!start) {
        const cplx u = std::log(z) + cplx(0.0, 2.0 * x01aafn_() * k);
        w0 = u == cplx(0.0, 0.0) ? cplx(0.0, 0.0) : u - std::log(u);
    }
    // Halley's iteration on f(w) = w e^w - z.
    cplx wk = w0;
    bool converged = false;
    for (int it = 0; it < 36 && !converged; ++it) {
        const cplx ew = expz(wk);
        const cplx f = qv::mul(wk, ew) - z;
        const bool at_minus_one = wk == cplx(-1.0, 0.0);
        const cplx w1 = at_minus_one ? wk : wk + 1.0;
        const cplx w2 = at_minus_one ? qv::rscale(2.0, wk) : qv::rscale(2.0, wk) + 2.0;
        const cplx den = qv::mul(ew, w1) - qv::divide(qv::mul(wk + 2.0, f), w2);
        const cplx delta = qv::divide(f, den);
        wk = wk - delta;
        converged = std::abs(delta) < (std::abs(wk) + 2.0) * eps;
    }
    result = wk;
    if (!converged) rec.fail<kNoConv>(36);
    finish();
}
