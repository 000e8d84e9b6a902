// What d02bgfn and d02bhfn share: the engine's settings and the root search
// on the interpolant, on t in [1, 2] with x(t) = (b - a)t + 2a - b.
#pragma once
#include "qorvex/c05.h"
#include "qorvex/d02_merson.h"

namespace qv::d02m {

inline double sgn(double v) { return v < 0.0 || (v == 0.0 && __builtin_signbit(v)) ? -1.0 : 1.0; }

// The engine's arrays, kept by the driver between its calls.
struct Engine {
    double ctrl[6] = {1.0, 0.0, 0.0, 0.0, 0.0, 0.0};
    double watch[5] = {0.0, 0.0, 0.0, 0.0, 0.0};
    double stepk[3] = {0.0, 0.0, 0.0};
    double stats[14] = {};
    int first = 1;
};

enum class Found { Yes, ZeroFinder, Interpolation };

// The zero of a function known at a (fa) and b (fb) of opposite signs.
// value(x, ok) returns the function at x and clears ok when the
// interpolation failed. xr receives the last abscissa.
template <class Value>
Found locate(double a, double fa, double b, double fb, double eps, Value&& value, double& xr) {
    double t = 1.0, u = 2.0, ft = fa, c[17] = {};
    c[0] = fb;
    const double tolx = 5.0 * eps;
    const int ir = 2;
    int ind = -1;
    char eb[200];
    for (;;) {
        int ze = 0;
        c05azfn_(&t, &u, &ft, &tolx, &ir, c, &ind, eb, &ze, 200);
        xr = (b - a) * t + 2.0 * a - b;
        if (ind == 4) {
            bool ok = true;
            ft = value(xr, ok);
            if (!ok) return Found::Interpolation;
            continue;
        }
        if (ind == 0 && ze == 0) return Found::Yes;
        return Found::ZeroFinder;
    }
}

// At most three times as many accepted steps as steps at the largest length
// or ending at XEND: the sign of TOL tells the caller.
inline void tol_sign_rule(const double* stats, double* tol) {
    if (stats[7] <= 3.0 * stats[2]) *tol = -*tol;
}

}  // namespace qv::d02m
