// End-point reset, statistics and global error report of the one-step suite.
#include <cmath>

#include "d/d02p_failures.hpp"
#include "d/d02p_state.hpp"
#include "qorvex/d02.h"

extern "C" {

void d02pwfn_(const double* tendnu, char*, qv_logical* lwsav, int* iwsav, double* rwsav, char* errbuf, int* ierr,
              int, int errbuf_len) {
    using namespace qv::d02p;
    using namespace qv::d02p::pw;
    qv::Record<Set> rec(errbuf, errbuf_len, ierr);
    const Save s{lwsav, iwsav, rwsav};
    const auto done = [&] { put(s, kPW, *ierr); };
    const int pd = ask(s, kPD);
    if (pd == 1) return rec.fail<kBlocked>(), done();
    if (s.L(1) && ask(s, kPC) != -2) return rec.fail<kRangeTask>(), done();
    if (s.I(100) != kSetupMarker) return rec.fail<kNoSetup>(), done();
    if (pd == -1) return rec.fail<kNoStep>(), done();
    if (pd == 5 || pd == 6) return rec.fail<kAfterError>(), done();
    const double tnow = s.R(17);
    if (s.R(3) > 0.0 && tnow >= *tendnu) return rec.fail<kForward>(*tendnu, tnow), done();
    if (s.R(3) < 0.0 && *tendnu >= tnow) return rec.fail<kBackward>(*tendnu, tnow), done();
    const double d = s.hmin(tnow, *tendnu);
    if (d > std::fabs(*tendnu - tnow)) return rec.fail<kClose>(std::fabs(*tendnu - tnow), d), done();
    s.R(2) = *tendnu;
    s.setL(4, false);
    done();
}

void d02pyfn_(int* totfcn, int* stpcst, double* waste, int* stpsok, double* hnext, char*, qv_logical* lwsav,
              int* iwsav, double* rwsav, char* errbuf, int* ierr, int, int errbuf_len) {
    using namespace qv::d02p;
    using namespace qv::d02p::py;
    qv::Record<Set> rec(errbuf, errbuf_len, ierr);
    const Save s{lwsav, iwsav, rwsav};
    const auto done = [&](int word) { put(s, kPY, word); };
    const int py = ask(s, kPY);
    if (py == 1) return rec.fail<kBlocked>(), done(1);
    if (py == -2) return rec.fail<kOnce>(), done(1);
    const int pd = ask(s, kPD);
    if (pd == -1) return rec.fail<kNoStep>(), done(1);
    const int word = (pd == 5 || pd == 6) ? -2 : 0;
    *totfcn = s.I(6) + s.I(7) + (s.L(5) ? s.I(10) : 0);
    *stpcst = static_cast<int>(s.R(7));
    *stpsok = s.I(8);
    *waste = s.I(8) > 1 ? static_cast<double>(s.I(9)) / static_cast<double>(s.I(8) + s.I(9)) : 0.0;
    *hnext = s.R(18);
    done(word);
}

void d02pzfn_(double* rmserr, double* errmax, double* terrmx, const double* work, char*, qv_logical* lwsav,
              int* iwsav, double* rwsav, char* errbuf, int* ierr, int, int errbuf_len) {
    using namespace qv::d02p;
    using namespace qv::d02p::pz;
    qv::Record<Set> rec(errbuf, errbuf_len, ierr);
    const Save s{lwsav, iwsav, rwsav};
    const auto done = [&](int word) { put(s, kPZ, word); };
    const int pz = ask(s, kPZ);
    if (pz == 1) return rec.fail<kBlocked>(), done(1);
    if (pz == -2) return rec.fail<kOnce>(), done(1);
    const int pd = ask(s, kPD);
    if (pd == -1) return rec.fail<kNoStep>(), done(1);
    const int word = (pd == 5 || pd == 6) ? -2 : 0;
    if (!s.L(5)) return rec.fail<kNotAsked>(), done(1);
    if (s.I(8) == 0) return rec.fail<kNoSteps>(), done(1);
    *errmax = s.R(21);
    *terrmx = s.R(22);
    const double* sums = work + (s.I(15) - 1);
    for (int l = 0; l < s.n(); ++l) rmserr[l] = std::sqrt(sums[l] / s.I(8));
    done(word);
}

}  // extern "C"
