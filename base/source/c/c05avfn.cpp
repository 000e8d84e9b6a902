// The search for a sign change from a starting point, by reverse
// communication: a step that doubles at every evaluation, turning back when
// the values do not improve, inside [BOUNDL, BOUNDU], with up to three
// restarts on a finer step. All state lives in the caller's C(1..11).
#include <cmath>

#include "c/c05_failures.hpp"
#include "qorvex/c05.h"
#include "qorvex/frame.h"
#include "qv/record.hpp"

namespace {

using namespace qv::c05::av;

enum class Placed { Request, Failed };

struct Search {
    double* x;
    double* h;
    double bl, bu;
    double* y;
    double* c;

    // Puts the trial point t in X (on a bound at most once per bound and pass),
    // restarting the pass when t lies beyond a bound already used.
    Placed place(double t) {
        for (;;) {
            const double st = c[6];
            if (t <= bl) {
                if (st == -1.0 || st == -2.0 || st == 2.0) {
                    if (!restart(t)) return Placed::Failed;
                    continue;
                }
                *x = bl;
                c[6] = st == 0.0 ? -1.0 : -2.0;
            } else if (t >= bu) {
                if (st == 1.0 || st == -2.0 || st == 2.0) {
                    if (!restart(t)) return Placed::Failed;
                    continue;
                }
                *x = bu;
                c[6] = st == 0.0 ? 1.0 : 2.0;
            } else {
                *x = t;
            }
            return Placed::Request;
        }
    }

    // The start of a pass from X0 = C(3); returns the first trial point.
    double start() {
        const double x0 = c[2];
        double t = x0 + *h;
        if (x0 == bl) {
            c[6] = -1.0;
            if (t < bl) {
                *h = -*h;
                t = x0 + *h;
            }
        } else if (x0 == bu) {
            c[6] = 1.0;
            if (t > bu) {
                *h = -*h;
                t = x0 + *h;
            }
        }
        return t;
    }

    // A new pass with a tenth of the step, turned; false when none is left.
    bool restart(double& t) {
        if (c[5] >= 2.5) return false;
        const double k = c[5] + 1.0;
        c[5] = k;
        *h = c[4] * std::pow(-0.1, k);
        const double x0 = c[2];
        if (x0 + *h == x0) return false;
        *y = x0;
        c[7] = c[9] = x0;
        c[6] = 0.0;
        c[0] = c[8] = c[10] = c[3];
        t = start();
        return true;
    }
};

}  // namespace

extern "C" void c05avfn_(double* x, const double* fx, double* h, const double* boundl, const double* boundu,
                         double* y, double* c, int* ind, char* errbuf, int* ierr, int errbuf_len) {
    qv::Record<Set> rec(errbuf, errbuf_len, ierr);
    const double bl = *boundl, bu = *boundu;
    int code = *ind;
    if (code != 2 && code != 3) {
        *ind = 0;
        if (!(bl < bu)) return rec.fail<kBounds>(bl, bu);
        if (!(*x >= bl && *x <= bu)) return rec.fail<kOutside>(*x, bl, bu);
        const double up = *x + *h, down = *x - *h;
        if ((up < bl || up > bu) && (down < bl || down > bu)) return rec.fail<kSteps>(*x, *h, bl, bu);
        if (x02ajfn_() * std::fabs(*x) >= std::fabs(*h)) return rec.fail<kSmallH>(*x, *h);
        if (code != -1 && code != 1) return rec.fail<kInd>(code);
        c[2] = *x;
        c[4] = *h;
        c[5] = 0.0;
        c[6] = 0.0;
        c[7] = c[9] = *x;
        *y = *x;
        if (code == 1) {
            *ind = 2;
            return;
        }
        code = 2;
    }
    Search s{x, h, bl, bu, y, c};
    auto finish_failed = [&] {
        *ind = 0;
        if (c[7] > c[9]) {
            *x = c[9];
            *y = c[7];
            c[0] = c[8];
        } else {
            *x = c[7];
            *y = c[9];
            c[0] = c[10];
        }
        rec.fail<kNotFound>();
    };
    if (*fx == 0.0) {
        *y = *x;
        *ind = 0;
        return;
    }
    double t;
    if (code == 2) {
        c[0] = c[3] = c[8] = c[10] = *fx;
        t = s.start();
    } else {
        const double v = *fx;
        c[1] = v;
        if ((v > 0.0 && c[0] < 0.0) || (v < 0.0 && c[0] > 0.0)) {
            *y = c[7];
            c[0] = c[8];
            if (std::fabs(*x - c[7]) > std::fabs(*x - c[9])) {
                *y = c[9];
                c[0] = c[10];
            }
            *ind = 0;
            return;
        }
        if (std::fabs(*x - bl) <= std::fabs(c[7] - bl)) {
            c[7] = *x;
            c[8] = v;
        } else if (std::fabs(*x - bu) <= std::fabs(c[9] - bu)) {
            c[9] = *x;
            c[10] = v;
        }
        if (std::fabs(v) < std::fabs(c[0])) {
            *y = *x;
            c[0] = v;
            *h = 2.0 * *h;
        } else {
            *h = -2.0 * *h;
        }
        t = *x + *h;
    }
    if (s.place(t) == Placed::Failed) return finish_failed();
    *ind = 3;
}
