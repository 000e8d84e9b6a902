// One zero's Laguerre walk, shared by the complex (c02afzn) and real
// (c02agzn) iterations: the state between evaluations of the polynomial,
// the move of z before an evaluation (a full step, a halved step, or a turn
// on the starting circle) and the bookkeeping after one. The callers
// evaluate the polynomial and the Laguerre root themselves.
#pragma once
#include <algorithm>
#include <cmath>
#include <complex>

#include "c/c02_laguerre.hpp"
#include "qorvex/services.h"
#include "qv/field.hpp"

namespace qv::c02 {

// The Laguerre step from the smaller root w of the local quadratic and
// G = P/P': w / ((nu - 1) + ((nu - 2)/nu)·G·w).
inline std::complex<double> laguerre_step(double nu, const std::complex<double>& w, const std::complex<double>& g) {
    using cplx = std::complex<double>;
    const double nu1 = nu - 1.0, cnu2 = (nu - 2.0) / nu;
    const cplx den = cplx(nu1, 0.0) + qv::rscale(cnu2, qv::mul(g, w));
    double qr, qi;
    const double wr = w.real(), wi = w.imag(), dr = den.real(), di = den.imag();
    a02acfn_(&wr, &wi, &dr, &di, &qr, &qi);
    return cplx(qr, qi);
}

// Steps 6 and 7 after the first Laguerre step d0 from the root w0: the
// start radius r (at most g), the Newton lower bound of the zeros' moduli
// from it (`newton(r, &rho, &rho1)`), and from these the step bound L and the
// starting circle's radius R. False when r is too large to move and the
// start quadratic failed (`qfail`): the caller scales down and starts again.
template <class Newton>
bool walk_start(double nu, double rnu, double g, const std::complex<double>& w0, const std::complex<double>& d0,
                double eps, bool qfail, Newton newton, double* L, double* R) {
    double r = 1.0001 * std::min(modulus(w0), rnu * modulus(d0));
    if (g < r) r = g;
    double rho, rho1;
    if (1.0001 * r > r && eps < 1.0) {
        newton(r, &rho, &rho1);
    } else if (qfail) {
        return false;
    } else {
        rho = 1.0001 * r;
        rho1 = r;
    }
    const double l = 1.445 * nu * rho1;
    *L = std::isnan(l) ? r : std::min(l, r);
    *R = 0.99999 * rho;
    return true;
}

struct Walk {
    using cplx = std::complex<double>;
    enum class Move { evaluate, converged, stuck };

    double nu, rnu, R;
    cplx zz{0.0, 0.0}, zprev{0.0, 0.0}, d;
    double p, pprev, ell, lam, lam1, q;
    double hh = 0.0, cturn = 0.0;
    bool stepped = false, placed = false;

    // Starts at the origin with |P(0)| = p0, the first step d0, the step
    // length bound L and the starting circle's radius R.
    Walk(double nu_, double rnu_, double R_, const cplx& d0, double p0, double L)
        : nu(nu_), rnu(rnu_), R(R_), d(d0), p(p0), pprev(p0), ell(modulus(d0)), lam(L), lam1(L), q(ell / L) {}

    // Moves z before the next evaluation. `converged`: a halved step no
    // longer moves z and |P| is below nu² times the rounding bound `eb` of
    // the last evaluation; `stuck`: the same with |P| above it.
    Move move(double eb) {
        if (q <= 2.0) {
            if (q > 1.0) {
                d = cplx(d.real() / q, d.imag() / q);
                ell /= q;
            }
            zprev = zz;
            pprev = p;
            zz += d;
            lam = lam1;
            hh = ell;
            stepped = true;
        } else if (stepped) {
            hh /= 2.0;
            d = cplx(d.real() / 2.0, d.imag() / 2.0);
            const double az = std::fabs(zz.real()) + std::fabs(zz.imag());
            if (hh + az == az) return p >= nu * nu * eb ? Move::stuck : Move::converged;
            zz = zprev + d;
        } else if (placed) {
            zz = qv::mul(cplx(cturn, 1.0), zz);
        } else {
            zz = cplx(R * d.real() / ell, R * d.imag() / ell);
            hh = R / (nu * nu);
            cturn = -1.25 / nu;
            placed = true;
        }
        return Move::evaluate;
    }
    // `move`, with the hang guard: a generous cap on the evaluations for one
    // zero (`count` of them so far) makes the walk stuck.
    Move move(double eb, long long& count, long long cap) {
        const Move m = move(eb);
        if (m == Move::evaluate && ++count > cap) return Move::stuck;
        return m;
    }

    // After an evaluation giving |P| = p: true when |P| did not fall since
    // the last step, which is then halved at the next move.
    bool rising() {
        if (p >= pprev && stepped) {
            q = 2.0002;
            return true;
        }
        return false;
    }

    // Takes the new step from the Laguerre root w and G = P/P'; true when
    // the step no longer moves z (the walk ends there).
    bool take(const cplx& w, const cplx& g) {
        lam1 = modulus(w);
        d = laguerre_step(nu, w, g);
        ell = modulus(d);
        q = ell / lam;
        lam1 = std::min(lam1, rnu * ell);
        // The new step starts from this point: a halving (q > 2) shortens
        // it from here, and the next value is compared with this one.
        zprev = zz;
        pprev = p;
        const double az = std::fabs(zz.real()) + std::fabs(zz.imag());
        return ell + az == az;
    }
};

}  // namespace qv::c02
