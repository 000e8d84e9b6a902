// Integration to output points: the step core to and past TWANT, then the
// interpolant (METHOD 1 and 2), or the end point moved to TWANT (METHOD 3).
#include <cmath>

#include "d/d02p_failures.hpp"
#include "d/d02p_state.hpp"
#include "qorvex/d02.h"

namespace qv::d02p::pc {
// An internal failure of the interpolant or the end-point reset: a pair the
// entry does not know, shown as the unexpected-error line.
inline constexpr Failure<> kInternal{1, 99989, "** Internal failure."};
using InternalSet = Failures<kInternal>;
}  // namespace qv::d02p::pc

extern "C" void d02pcfn_(qv_proc f, qv_d02p_hook hook, const double* twant, double* tgot, double* ygot,
                         double* ypgot, double* ymax, double* work, int* iuser, double* ruser, char* cwsav,
                         qv_logical* lwsav, int* iwsav, double* rwsav, char* errbuf, int* ierr, int cwsav_len,
                         int errbuf_len) {
    using namespace qv::d02p;
    using namespace qv::d02p::pc;
    const Save s{lwsav, iwsav, rwsav};
    bool internal = false;
    {
        qv::Record<Set> rec(errbuf, errbuf_len, ierr);
        const auto done = [&] { put(s, kPC, *ierr); };
        const int pv = ask(s, kPV);
        const int pcw = ask(s, kPC);
        if (pv == 1) return rec.fail<kBlocked>(), done();
        if (pv == -1) return rec.fail<kNoSetup>(), done();
        if (!s.L(1)) return rec.fail<kWrongTask>(), done();
        if (pcw == 5 || pcw == 6) return rec.fail<kAfterError>(), done();
        put(s, kPC, -2);

        const int n = s.n();
        const double d = s.R(3);
        const double tw = *twant;
        bool first = false;
        if (!s.L(3)) {
            if (s.R(311) == s.R(310)) return rec.fail<kAtEnd>(), done();
        } else {
            first = true;
            s.R(310) = s.R(2);
            if (!s.L(7)) s.R(2) = tw;
            s.R(311) = s.R(1);
            *tgot = s.R(1);
            const double* y = work + (s.I(22) - 1);
            for (int i = 0; i < n; ++i) ymax[i] = std::fabs(y[i]);
            if (s.R(4) == 0.0)
                s.R(18) = std::fmax(s.hmin(s.R(2), s.R(1)), std::fmin(std::fabs(s.R(18)), std::fabs(tw - s.R(1))));
        }
        const double e = s.R(310);
        const double last = s.R(311);
        if (d * (tw - last) <= 0.0) return rec.fail<kDirection>(tw), done();
        if (d * (tw - e) > 0.0) {
            const double hmin = s.hmin(e, tw);
            if (std::fabs(tw - e) < hmin) return rec.fail<kNearEnd>(std::fabs(tw - e)), done();
            return rec.fail<kBeyondEnd>(tw, e), done();
        }
        if (!s.L(7)) {
            const double hmin = s.hmin(last, tw);
            if (std::fabs(tw - last) < hmin) return rec.fail<kTooClose>(hmin, std::fabs(tw - last)), done();
            if (!first) {
                char eb[200];
                int pe = -1;
                d02pwfn_(&tw, cwsav, lwsav, iwsav, rwsav, eb, &pe, cwsav_len, 200);
                internal = pe > 0;
            }
        }
        while (!internal) {
            const double t = s.R(17);
            bool reached = false;
            if (s.L(7)) {
                if ((t - tw) * d >= 0.0) {
                    char eb[200];
                    int pe = -1;
                    static constexpr char kBoth[] = "Both solution and derivative";
                    d02pxfn_(&tw, kBoth, &n, ygot, ypgot, f, hook, work, work + (s.I(25) - 1), &s.I(26), iuser,
                             ruser, cwsav, lwsav, iwsav, rwsav, eb, &pe, static_cast<int>(sizeof kBoth - 1),
                             cwsav_len, 200);
                    if (pe > 0) {
                        internal = true;
                        break;
                    }
                    *tgot = tw;
                    reached = true;
                }
            } else if (t == tw) {
                *tgot = tw;
                reached = true;
            }
            if (t != s.R(1))
                for (int i = 0; i < n; ++i) ymax[i] = std::fmax(ymax[i], std::fabs(ygot[i]));
            if (reached) break;
            double tnow = 0.0;
            char eb[200];
            int se = 0;
            const int driver = 0;
            d02pdnn_(&driver, f, hook, &tnow, ygot, ypgot, work, iuser, ruser, lwsav, iwsav, rwsav, eb, &se, 200);
            if (se == 0) continue;
            if (se == 1) {
                internal = true;
                break;
            }
            const double tn = s.R(17);
            *tgot = tn;
            for (int i = 0; i < n; ++i) ymax[i] = std::fmax(ymax[i], std::fabs(ygot[i]));
            if (se == 2) rec.fail<kInefficient>();
            else if (se == 3) rec.fail<kEvals>(5000);
            else if (se == 4) rec.fail<kStiff>(s.R(349));
            else if (se == 5) rec.fail<kSmallStep>(s.R(18), tn, s.hmin(tn, tn + s.R(18)));
            else if (s.I(8) < 1) rec.fail<kGlobalFirst>();
            else rec.fail<kGlobalLater>(tn);
            break;
        }
        if (!internal) {
            s.R(311) = *tgot;
            return done();
        }
    }
    qv::Record<InternalSet> rec(errbuf, errbuf_len, ierr);
    rec.fail<kInternal>();
    put(s, kPC, 1);
}
