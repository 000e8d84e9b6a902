// Entry, trace layer and hook of d01asf (Fourier integrals over a
// semi-infinite range).
#include "d01_routines.hpp"
#include "qorvex/d01.h"

namespace {
using namespace qv::desc;
using namespace qv::d01;

constexpr qv::Routine kD01asf{
    .name = "D01ASF",
    .args = cat(procedure("G"),
                args(in<double>("A"), in<double>("OMEGA"), in<int>("KEY"), in<double>("EPSABS"), out<double>("RESULT"),
                     out<double>("ABSERR"), in<int>("LIMLST"), out<int>("LST"), out<double>("ERLST", qv::ext::max0("LIMLST")),
                     out<double>("RSLST", qv::ext::max0("LIMLST")), out<int>("IERLST", qv::ext::max0("LIMLST")),
                     out<double>("W", qv::ext::max0("LW")), in<int>("LW"), out<int>("IW", qv::ext::max0("LIW")), in<int>("LIW")),
                unused_user(), args(errbuf(), ifail())),
    .messages = as::Set::messages,
};
}  // namespace

extern "C" {
double d01asf_gh_(qv_proc g, const double* x, int* iuser, double* ruser) {
    return qv::hooks::plain<qv_d01_fun>(g, x, iuser, ruser);
}

void d01asft_(qv_proc g, qv_d01_hook hook, const double* a, const double* omega, const int* key, const double* epsabs,
              double* result, double* abserr, const int* limlst, int* lst, double* erlst, double* rslst, int* ierlst,
              double* w, const int* lw, int* iw, const int* liw, int* iuser, double* ruser, char* eb, int* ie,
              int eb_len) {
    qv::trace<kD01asf>(d01asfn_, g, hook, a, omega, key, epsabs, result, abserr, limlst, lst, erlst, rslst, ierlst, w,
                       lw, iw, liw, iuser, ruser, eb, ie, eb_len);
}

void d01asf_(qv_d01_fun g, const double* a, const double* omega, const int* key, const double* epsabs, double* result,
             double* abserr, const int* limlst, int* lst, double* erlst, double* rslst, int* ierlst, double* w,
             const int* lw, int* iw, const int* liw, int* ifail) {
    qv::UnusedUser u;
    qv::entry<kD01asf>(d01asft_, ifail, reinterpret_cast<qv_proc>(g), d01asf_gh_, a, omega, key, epsabs, result,
                       abserr, limlst, lst, erlst, rslst, ierlst, w, lw, iw, liw, u.iuser, u.ruser);
}
}  // extern "C"
