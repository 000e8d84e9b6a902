// The continuation method for a zero of f from one starting point, by reverse
// communication: the problems f(x) = theta*f(x0) are solved by secant steps
// for a decreasing sequence of theta, from 1 down to 0, the spacing adapted to
// the progress. All state lives in the caller's C(1..26) (slot k is c[k-1]).
#include <algorithm>
#include <cmath>

#include "c/c05_failures.hpp"
#include "qorvex/c05.h"
#include "qorvex/frame.h"
#include "qv/record.hpp"

namespace {

using namespace qv::c05::ax;

enum Status { kGoOn = 0, kByStage = 1, kReturn = 2 };

double hundred_eps() { return 100.0 * x02ajfn_(); }

}  // namespace

// The restart with a tenth of the initial theta step.
extern "C" void c05axzn_(double* c9, double* x, double* c4, double* c19, double* c5, double* c6, double* c7,
                         double* c20, int* ierr, int* ind, char* errbuf, int* status, int errbuf_len) {
    qv::Record<Set> rec(errbuf, errbuf_len, ierr);
    *status = kGoOn;
    if (*c4 > 2.0) {
        *status = kByStage;
        return;
    }
    *c19 = *c19 / 10.0;
    if (*c19 < hundred_eps()) {
        *ind = 0;
        *status = kReturn;
        return rec.fail<kStage0>();
    }
    *c4 = 1.0;
    *c5 = 1.0 - *c19 / 2.0;
    *c6 = 1.0;
    *c7 = 0.5;
    *c20 = 0.0;
    *x = *c9;
}

// The next theta once the current problem is solved at X, or the end.
extern "C" void c05axyn_(double* c, double* x, int* ierr, int* ind, char* errbuf, int* status, int errbuf_len) {
    *status = kGoOn;
    if (c[4] == 0.0) {
        *ind = 0;
        *ierr = 0;
        *status = kReturn;
        return;
    }
    const double delta = c[18];
    double theta;
    double factor = c[6];
    if (c[3] == 1.0) {
        theta = 1.0 - delta;
    } else {
        const double r = (c[8] - *x) / c[14];
        const double q = (c[17] / c[15] - r) / (c[14] + c[15]);
        if (std::fabs(r) * delta > std::fabs(c[14]) || q == 0.0 || std::fabs(q) * delta > std::fabs(c[14] + c[15])) {
            theta = c[4] > 0.9 ? 0.9 : c[4] / 2.0;
        } else {
            if (c[2] <= c[0] && c[3] > 2.0) factor = 2.0 * factor;
            if (std::fabs(q) * c[4] <= std::fabs(r - q * c[14]) * factor) {
                theta = 0.0;
            } else {
                theta = c[4] - std::fabs(r / q - c[14]) * factor;
                if (!(theta > 0.0)) theta = 0.0;
            }
        }
    }
    if (theta > 0.0 && (c[5] - theta < hundred_eps() || theta < delta)) {
        c05axzn_(&c[8], x, &c[3], &c[18], &c[4], &c[5], &c[6], &c[19], ierr, ind, errbuf, status, errbuf_len);
        return;
    }
    c[3] = c[3] + 1.0;
    c[5] = c[4];
    c[4] = theta;
    c[19] = theta == 0.0 ? 2.0 : 1.0;
    c[15] = c[14];
    c[16] = c[17] = c[8] - *x;
    c[6] = factor;
}

extern "C" void c05axfn_(double* x, const double* fx, const double* tol, const int* ir, const double* scal,
                         double* c, int* ind, char* errbuf, int* ierr, int errbuf_len) {
    qv::Record<Set> rec(errbuf, errbuf_len, ierr);
    const int code = *ind;
    if (!(*tol > 0.0)) return *ind = 0, rec.fail<kTol>(*tol);
    if (*ir < 0 || *ir > 2) return *ind = 0, rec.fail<kIr>(*ir);
    if (code < -1 || code > 4) return *ind = 0, rec.fail<kFirst>(code);
    const double eps = x02ajfn_();
    if (!(eps * std::fabs(*x) < std::fabs(*scal))) return *ind = 0, rec.fail<kScal>(*scal);
    if (code == 0) return rec.fail<kLater>(code);
    if (code == 1) {
        *ind = 2;
        return;
    }
    if (*fx == 0.0) {
        *ind = 0;
        return;
    }
    const double wa = *ir == 2 ? 0.0 : 1.0, wr = *ir == 1 ? 0.0 : 1.0;
    auto weight = [&](double v) { return std::max(wa, wr * std::fabs(v)); };
    const double small = hundred_eps();

    // Asks for f at x0 + h, widening h tenfold while x0 + h = x0.
    auto perturb = [&]() -> bool {
        const double x0 = c[21];
        for (;;) {
            if (x0 + c[22] != x0) {
                *x = x0 + c[22];
                *ind = 3;
                return true;
            }
            c[22] = 10.0 * c[22];
            if (std::fabs(c[22]) > std::fabs(*scal)) return false;
        }
    };

    enum Step { SetUp, Correct, Solved, Failed, ByStage } step;
    if (code == -1 || code == 2) {
        const double delta = std::sqrt(eps);
        c[0] = 3.0;
        c[1] = 8.0;
        c[3] = 1.0;
        c[5] = 1.0;
        c[6] = 0.5;
        c[7] = *fx;
        c[18] = delta;
        c[4] = 1.0 - delta / 2.0;
        c[19] = 0.0;
        c[21] = *x;
        c[22] = delta * *scal;
        if (perturb()) return;
        return *ind = 0, rec.fail<kFlat>();
    }
    if (code == 3) {
        *x = c[21];
        const double diff = *fx - c[7];
        if (std::fabs(diff) > small * std::max(std::fabs(c[7]), std::fabs(*fx))) {
            c[11] = c[22] / diff;
            step = SetUp;
        } else {
            c[22] = 10.0 * c[22];
            if (std::fabs(c[22]) <= std::fabs(*scal) && perturb()) return;
            return *ind = 0, rec.fail<kFlat>();
        }
    } else {  // code 4: the secant re-entry
        const double g = *fx - c[20];
        if (eps * std::max({std::fabs(c[20]), std::fabs(g), std::fabs(c[9])}) >= std::fabs(g - c[9])) {
            step = Solved;
        } else {
            c[11] = -c[16] / (g - c[9]);
            c[9] = g;
            c[2] = c[2] + 1.0;
            step = Correct;
        }
    }

    const double f0 = c[7];
    for (;;) {
        switch (step) {
        case SetUp:
            c[13] = c[4] == 0.0 ? *tol : std::sqrt(*tol);
            c[14] = c[5] - c[4];
            c[2] = 0.0;
            c[8] = *x;
            c[12] = c[11];
            if (c[14] < small) {
                step = ByStage;
                break;
            }
            c[9] = c[14] * f0;
            c[20] = c[4] * f0;
            c[10] = c[9];
            c[25] = 0.0;
            step = Correct;
            break;
        case Correct: {
            const double d = c[11] * c[9];
            c[16] = d;
            const bool is_small = std::fabs(d) < c[13] * weight(*x);
            c[25] = is_small ? c[25] + 1.0 : 0.0;
            if (is_small && std::fabs(c[9]) < std::fabs(c[10]) && c[2] >= 2.0) {
                step = Solved;
                break;
            }
            if (c[2] < c[1]) {
                *x = *x - d;
                *ind = 4;
                return;
            }
            if (c[25] >= 6.0) {
                step = Solved;
                break;
            }
            const double theta_x = (c[20] + c[9]) / f0;
            if (c[4] < theta_x && theta_x < c[5]) {
                c[20] = theta_x * f0;
                c[14] = c[5] - theta_x;
                if (c[4] == 0.0 && c[14] < small) {
                    step = ByStage;
                    break;
                }
                c[4] = theta_x;
                step = Solved;
            } else {
                step = Failed;
            }
            break;
        }
        case Solved: {
            int status;
            c05axyn_(c, x, ierr, ind, errbuf, &status, errbuf_len);
            if (status == kReturn) return;
            step = status == kGoOn ? SetUp : ByStage;
            break;
        }
        case Failed: {
            c[6] = c[6] / 2.0;
            c[11] = c[12];
            if (c[5] - c[4] > small) {
                c[4] = (c[4] + c[5]) / 2.0;
                *x = c[8];
                step = SetUp;
                break;
            }
            int status;
            c05axzn_(&c[8], x, &c[3], &c[18], &c[4], &c[5], &c[6], &c[19], ierr, ind, errbuf, &status, errbuf_len);
            if (status == kReturn) return;
            step = status == kGoOn ? SetUp : ByStage;
            break;
        }
        case ByStage:
            *ind = 0;
            if (c[19] == 0.0) return rec.fail<kStage0>();
            if (c[19] == 1.0) return rec.fail<kStage1>();
            return rec.fail<kStage2>();
        }
    }
}
