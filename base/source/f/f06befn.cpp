#include "qorvex/f06_real.h"
#include "qv/f06_real.hpp"
#include "qv/selector.hpp"

using qv::f06::kBig;
using qv::f06::kRho;
using qv::f06::kRhoInv;
using qv::f06::kSafmin;

// The rotation that diagonalises (x y; y z). JOB 'S' always swaps the two
// eigenvalues, 'M' puts the one of larger magnitude in X, anything else keeps
// the natural order. Y returns the rotation's tangent.
extern "C" void f06befn_(const char* job, double* px, double* py, double* pz, double* c, double* s,
                         int job_len) {
    const double twoy = 2.0 * *py, diff = *px - *pz;
    int fail = 0;
    const double t0 = f06blfn_(&twoy, &diff, &fail);
    const double a0 = std::fabs(t0);
    double t;
    if (a0 < kRho)
        t = 0.5 * t0;
    else if (a0 > kRhoInv)
        t = t0 / (a0 + 1.0);
    else
        t = t0 / (1.0 + std::sqrt(1.0 + t0 * t0));
    const double p = t * *py;
    *px = *px + p;
    *pz = *pz - p;
    const char j = job_len > 0 ? qv::sel::letter(job) : ' ';
    bool swap = false;
    if (j == 'S')
        swap = true;
    else if (j == 'M')
        swap = std::fabs(*pz) > std::fabs(*px);
    if (swap) {
        t = std::fabs(t) < kSafmin ? std::copysign(kBig, t) : -1.0 / t;
        const double w = *px;
        *px = *pz;
        *pz = w;
    }
    f06bcfn_(&t, c, s);
    *py = t;
}
